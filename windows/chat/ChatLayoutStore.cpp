#include "windows/chat/ChatLayoutStore.h"

#include "foundation/shell/SaveFailures.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/Path.h"
#include "session/CSessionMgr.h"

#include <cstdio>

ChatLayoutStore::Map& ChatLayoutStore::Tabs()
{
    return GetSubChatWndLists().on;
}

ChatLayoutStore::Map& ChatLayoutStore::Floats()
{
    return GetSubChatWndLists().other;
}

int ChatLayoutStore::Total()
{
    return static_cast<int>(Tabs().size() + Floats().size());
}

SubChatWndRecord* ChatLayoutStore::Find(bool tab, int index)
{
    Map& map = Of(tab);
    auto it = map.find(index);
    return it == map.end() ? nullptr : &it->second;
}

int ChatLayoutStore::Append(bool tab, const SubChatWndRecord& record)
{
    Map& map = Of(tab);
    const int index = static_cast<int>(map.size());
    map[index] = record;
    return index;
}

void ChatLayoutStore::Erase(bool tab, int index)
{
    Map& map = Of(tab);
    if (map.erase(index) == 0)
        return;
    Map renumbered;
    int next = 0;
    for (auto& [key, record] : map)
        renumbered[next++] = std::move(record);
    map = std::move(renumbered);
}

bool ChatLayoutStore::CanDrag()
{
    return g_sessionMgr.m_canDragChatWnd != 0;
}

void ChatLayoutStore::SetCanDrag(bool on)
{
    g_sessionMgr.m_canDragChatWnd = on ? 1 : 0;
}

std::string ChatLayoutStore::QuoteName(const std::string& name, bool tab)
{
    bool plain = true;
    for (size_t i = 0; i < name.size() && plain; ++i)
    {
        const auto c = static_cast<unsigned char>(name[i]);
        const char next = i + 1 < name.size() ? name[i + 1] : '\0';
        // Inside [[ ]] a "]]" ends the string, a "[[" is refused by Lua 5.1, and a last
        // "]" would join the closing brackets.
        const bool bracket = (c == ']' && (next == ']' || next == '\0')) || (c == '[' && next == '[');
        plain = c >= 0x20 && c != 0x7F && c != '\\' && c != '"' && !(tab && bracket);
    }
    if (plain)
        return tab ? "[[" + name + "]]" : "\"" + name + "\"";
    std::string out = "\"";
    for (const char ch : name)
    {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\')
            out += '\\', out += ch;
        else if (c < 0x20 || c == 0x7F)
        {
            char code[8];
            std::snprintf(code, sizeof code, "\\%03u", c);
            out += code;
        }
        else
            out += ch;
    }
    return out + "\"";
}

std::string ChatLayoutStore::WriteText()
{
    std::string out = "CanDragWnd = " + std::to_string(CanDrag() ? 1 : 0) + "\r\n\r\n";
    int number = 1;
    auto write = [&](const SubChatWndRecord& r, bool tab)
    {
        out += "ChatSubWnd_" + std::to_string(number++) + " = {\r\n";
        out += "\tXPos = " + std::to_string(tab ? 0 : r.values[0]) + ",\r\n";
        out += "\tYPos = " + std::to_string(tab ? 0 : r.values[1]) + ",\r\n";
        out += "\tWidth = " + std::to_string(tab ? 0 : r.values[2]) + ",\r\n";
        out += "\tHeight = " + std::to_string(tab ? 0 : r.values[3]) + ",\r\n";
        out += tab ? "\tTabState = \"On\",\r\n" : "\tTabState = \"Off\",\r\n";
        out += "\tTabName = " + QuoteName(r.name, tab) + ",\r\n";
        for (int k = 1; k <= kSavedFilters; ++k)
            out +=
                "\toption" + std::to_string(k) + " = " + std::to_string(r.options[k - 1] ? 1 : 0) + ",\r\n";
        out += "}\r\n\r\n";
    };
    for (const auto& [index, record] : Tabs())
        write(record, true);
    for (const auto& [index, record] : Floats())
        write(record, false);
    return out;
}

bool ChatLayoutStore::Save(const std::string& workingFolder)
{
    platform::PathOptions where;
    where.base = workingFolder;
    if (!platform::FileSystem::IsDirectory("SaveData", where) &&
        !platform::FileSystem::MakeDirectory("SaveData", where))
        return false;
    const std::string path = platform::Path::ToHost(kFileName, where);
    return !path.empty() && SaveFailures::WriteWhole(g_sessionMgr.SaveFileTarget(path), WriteText());
}
