#include "ui/windows/ChatLogFiles.h"

#include "platform/fs/DiskFile.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/Path.h"
#include "platform/text/CodePage.h"
#include "ui/UIWindowMgr.h"
#include "ui/controls/UIChatHisBox.h"

#include <cstdio>
#include <cstring>

ChatLogFiles::ChatLogFiles(const std::string& workingFolder, const char* folder)
{
    platform::PathOptions where;
    where.base = workingFolder;
    if (!platform::FileSystem::IsDirectory(folder, where) && !platform::FileSystem::MakeDirectory(folder, where))
        return;
    m_folderHost = platform::Path::ToHost(folder, where);
    m_ready = !m_folderHost.empty();
}

std::string ChatLogFiles::CleanName(const std::string& name)
{
    std::string out;
    const char* p = name.data();
    const char* end = p + name.size();
    while (p < end)
    {
        const auto c = static_cast<unsigned char>(*p);
        const bool lead = platform::CodePage::IsLeadByte(c, 949) && p + 1 < end;
        const size_t step = lead ? 2 : 1;
        if (out.size() + step > kMaxNameBytes)
            break;
        if (lead)
            out.append(p, 2);
        else if (c < 0x20 || c == 0x7F || std::strchr("\\/:*?\"<>|", c))
            out += '_';
        else
            out += static_cast<char>(c);
        p += step;
    }
    if (out.find_first_not_of(". ") == std::string::npos)
        return "";
    return out;
}

std::string ChatLogFiles::WriteNew(const std::string& prefix, const std::string& name, const std::string& text) const
{
    const std::string clean = CleanName(name);
    if (!m_ready || clean.empty())
        return "";
    const std::string stem = m_folderHost + "/" + prefix + clean;
    for (int k = 0; k < 100000; ++k)
    {
        char suffix[16] = "";
        if (k > 0)
            std::snprintf(suffix, sizeof suffix, "_%03d", k);
        const std::string path = stem + suffix + ".txt";
        platform::DiskFile file;
        if (!file.OpenHost(path, platform::DiskFile::kWrite, platform::DiskFile::Disposition::CreateNew))
        {
            // Another name is tried only while this one is taken.
            platform::DiskFile taken;
            if (taken.OpenHost(path, platform::DiskFile::kRead, platform::DiskFile::Disposition::OpenExisting))
                continue;
            return "";
        }
        if (!file.Write(text.data(), text.size()) || !file.Close())
            return "";
        return path;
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
        return false;
    const std::string shown = platform::CodePage::FromUtf8(path) + " is Saved.";
    g_windowMgr.SendMsg(3);
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(shown.c_str()), kSavedColour, 0);
    return true;
}
