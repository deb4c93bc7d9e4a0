#include "game/chatcmd/CChatLog.h"

#include "platform/fs/DiskFile.h"
#include "platform/fs/FileSystem.h"
#include "session/CSessionMgr.h"

#include <cstdio>

CChatLog& CChatLog::Instance()
{
    static CChatLog log;
    return log;
}

bool CChatLog::PickFileName(const std::string& baseFolder)
{
    const platform::PathOptions where{baseFolder, false};
    if (!platform::FileSystem::IsDirectory("Chat", where) && !platform::FileSystem::MakeDirectory("Chat", where))
        return false;
    m_base = baseFolder;
    std::string name = "Chat\\Chat.txt";
    for (int n = 1; platform::FileSystem::Exists(name, where); ++n)
    {
        char numbered[32] = {};
        std::snprintf(numbered, sizeof numbered, "Chat\\Chat%03d.txt", n);
        name = numbered;
    }
    m_name = name;
    return true;
}

bool CChatLog::WriteLine(const std::string& text)
{
    if (m_name.empty() || !g_sessionMgr.HasAccountPrivilege(kPrivilege))
        return false;
    platform::DiskFile file;
    if (!file.Open(m_name, platform::DiskFile::kWrite, platform::DiskFile::Disposition::OpenAlways,
                   platform::PathOptions{m_base, false}))
        return false;
    const std::string line = text + "\r\n";
    const bool written = file.Seek(0, platform::DiskFile::Origin::End) && file.Write(line.data(), line.size()) &&
                         file.Sync();
    return file.Close() && written;
}
