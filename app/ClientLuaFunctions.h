#pragma once

#include <map>
#include <string>

struct lua_State;

// The C functions the client registers in every Lua state it opens ("TraceValue",
// "c_GetMsgString", "SetSubChatWndList", "RGB" and the rest). Returns 0 (a Lua
// registrar for CLuaBridge::AddOpenHook).
int RegisterClientLuaFunctions(lua_State* L);

// One chat tab or floating chat window filled by the scripts: its name, a filter byte per
// chat line kind (not 0: lines of that kind are shown) and, for a floating window, its
// rectangle (x, y, width, height).
struct SubChatWndRecord
{
    static constexpr int kFilterCount = 24;
    std::string name;
    bool options[kFilterCount] = {};
    int extra[2] = {};
    int values[4] = {};
};

// The two chat sub-window lists ("On" and the other); at most 10 records together.
struct SubChatWndLists
{
    std::map<int, SubChatWndRecord> on;
    std::map<int, SubChatWndRecord> other;
};

SubChatWndLists& GetSubChatWndLists();
