#pragma once

#include "app/ClientLuaFunctions.h"

#include <map>
#include <string>

// The chat layout the session keeps: the tabs of the chat window and the floating chat
// windows, each a map from index (0..n-1, in order) to its record, and the layout lock.
// Removals renumber the rest so the indexes stay 0..n-1; together the maps hold at most
// ten records. Look-ups never create a record. The layout is written as the Lua text
// that the start-up reads back ("SaveData\ChatWndInfo_U.lua").
class ChatLayoutStore
{
public:
    using Map = std::map<int, SubChatWndRecord>;
    static constexpr int kWindowLimit = 10;
    static constexpr int kSavedFilters = 22;
    static constexpr const char* kFileName = "SaveData\\ChatWndInfo_U.lua";

    static Map& Tabs();
    static Map& Floats();
    static Map& Of(bool tab) { return tab ? Tabs() : Floats(); }
    static int Total();
    // The record of the index, or null; nothing is added for a missing index.
    static SubChatWndRecord* Find(bool tab, int index);
    // Appends under the next index and answers it.
    static int Append(bool tab, const SubChatWndRecord& record);
    // Removes the index (when present) and renumbers the rest 0, 1, ... in their order.
    static void Erase(bool tab, int index);
    // Unlocked: tabs may be added, removed, detached and attached and windows dragged.
    static bool CanDrag();
    static void SetCanDrag(bool on);

    // The layout as the Lua text of the layout file. A name that Lua would not read back
    // as written (quotes, brackets, backslashes, control bytes) is written as an escaped
    // quoted string, so a typed name can never end its string and add code to the file.
    static std::string WriteText();
    // A name as a Lua string literal: [[name]] (tabs) or "name" (floating windows) when
    // that reads back unchanged, otherwise an escaped "..." literal.
    static std::string QuoteName(const std::string& name, bool tab);
    // Writes the layout file below the working folder, crash-safe; false when it could
    // not be written (the previous file then stays).
    static bool Save(const std::string& workingFolder);
};
