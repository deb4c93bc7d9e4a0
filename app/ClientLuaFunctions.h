#pragma once

#include <map>
#include <string>

struct lua_State;

// The C functions the client registers in every Lua state it opens ("TraceValue",
// "c_GetMsgString", "SetSubChatWndList", "RGB" and the rest). Returns 0 (a Lua
// registrar for CLuaBridge::AddOpenHook).
int RegisterClientLuaFunctions(lua_State* L);

// One chat sub-window record filled by the scripts.
struct SubChatWndRecord
{
    std::string name;
    bool options[16] = {};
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
