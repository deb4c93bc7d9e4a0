#include "game/chatcmd/CChatLog.h"

#include "platform/fs/FileSystem.h"
#include "platform/fs/Path.h"
#include "session/CSessionMgr.h"

#include <cerrno>
#include <cstdio>

CChatLog& CChatLog::Instance()
{
    static CChatLog log;
    return log;
}

CChatLog::~CChatLog()
{
    Close();
}

void CChatLog::Close()
{
    if (!m_file.IsOpen())
        return;
    m_file.Sync();
    m_file.Close();
}

void CChatLog::Flush()
{
    if (m_file.IsOpen())
        m_file.Sync();
}

bool CChatLog::PickFileName(const std::string& baseFolder)
{
    Close();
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

bool CChatLog::OpenNew()
{
    constexpr int kAttempts = 8;
    for (int attempt = 0; attempt < kAttempts; ++attempt)
    {
        const std::string host = platform::Path::ToHost(m_name, platform::PathOptions{m_base, false});
        if (host.empty())
            return false;
        // An exclusive create never follows a link: one planted at the name counts as taken.
        if (m_file.OpenHost(host, platform::DiskFile::kWrite, platform::DiskFile::Disposition::CreateNew,
                            platform::FileRights::OwnerOnly))
            return true;
        if (errno != EEXIST || !PickFileName(m_base))
            return false;
    }
    return false;
}

bool CChatLog::WriteLine(const std::string& text)
{
    if (m_name.empty() || !g_sessionMgr.HasAccountPrivilege(kPrivilege))
        return false;
    if (!m_file.IsOpen() && !OpenNew())
        return false;
    const std::string line = text + "\r\n";
    return m_file.Write(line.data(), line.size());
}
