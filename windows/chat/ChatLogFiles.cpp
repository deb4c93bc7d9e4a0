#include "windows/chat/ChatLogFiles.h"

#include "controls/text/UIChatHisBox2.h"
#include "platform/fs/DiskFile.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/Path.h"
#include "platform/fs/ReplacementFile.h"
#include "platform/text/CodePage.h"
#include "ui/UIWindowMgr.h"

#include <cstdio>

ChatLogFiles::ChatLogFiles(const std::string& workingFolder, const char* folder)
{
    platform::PathOptions where;
    where.base = workingFolder;
    if (!platform::FileSystem::IsDirectory(folder, where) &&
        !platform::FileSystem::MakeDirectory(folder, where))
        return;
    m_folderHost = platform::Path::ToHost(folder, where);
    m_ready = !m_folderHost.empty();
}

std::string ChatLogFiles::CleanName(const std::string& name)
{
    return UIChatHisBox2::CleanLogName(name);
}

std::string ChatLogFiles::WriteNew(const std::string& prefix, const std::string& name,
                                   const std::string& text, const char* separator) const
{
    std::string clean = CleanName(name);
    // Without a prefix the name starts the file name: leading dots would hide the file.
    if (prefix.empty())
        for (size_t i = 0; i < clean.size() && clean[i] == '.'; ++i)
            clean[i] = '_';
    if (!m_ready || clean.empty())
        return "";
    const std::string stem = m_folderHost + "/" + prefix + clean;
    for (int k = 0; k < 100000; ++k)
    {
        char suffix[16] = "";
        if (k > 0)
            std::snprintf(suffix, sizeof suffix, "%s%03d", separator, k);
        const std::string path = stem + suffix + ".txt";
        // Written whole under a name of its own and linked in only when complete, so a
        // failed write never leaves a cut log; chat logs hold whispers: owner-only.
        if (platform::ReplacementFile::WriteWholeNew(path, text, platform::FileRights::OwnerOnly))
            return path;
        // Another name is tried only while this one is taken.
        platform::DiskFile taken;
        if (!taken.OpenHost(path, platform::DiskFile::kRead, platform::DiskFile::Disposition::OpenExisting))
            return "";
    }
    return "";
}

bool ChatLogFiles::Write(const std::string& name, const UIChatHisBox& box) const
{
    std::string text;
    for (const std::string& line : box.m_lines)
        text += line + "\n";
    const std::string path = WriteNew("Chat_", name, text);
    if (path.empty())
    {
        TellNotSaved(name);
        return false;
    }
    const std::string shown = platform::CodePage::FromUtf8(path) + " is Saved.";
    g_windowMgr.SendMsg(3);
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(shown.c_str()), kSavedColour, 0);
    return true;
}

void ChatLogFiles::TellNotSaved(const std::string& name)
{
    const std::string shown = "The chat log of " + name + " could not be saved.";
    g_windowMgr.SendMsg(3);
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(shown.c_str()), kNotSavedColour, 0);
}
