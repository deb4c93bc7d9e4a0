#pragma once

#include "foundation/lua/CLuaInstance.h"
#include "platform/system/TestAccess.h"

#include <string>

// Item DB names (the text keys some data scripts name items by) turned into item ids by
// the name table script's "ItemDB_To_ItemID", kept loaded in a state of its own for the
// whole run. The enchant and item reform tables ask it for every item name.
class CItemDBToIDMgr
{
public:
    static constexpr const char* kDataFile = "LuaFiles514\\Lua Files\\ItemDBNameTbl.lub";

    virtual ~CItemDBToIDMgr() = default;

    // Made on first use; kept until DestroyInstance.
    static CItemDBToIDMgr* GetInstance();
    static void DestroyInstance();

    // Runs the name table (archives first); false, after a box captioned with the path,
    // when it does not load.
    bool Load();

    // The item id of the name; 0 when there is no state or the call fails. The state's
    // stack is left as it was.
    int GetItemId(const std::string& dbName) const;
    // The name table's state (null when none could be made).
    lua_State* GetState() const { return m_lua.GetState(); }

private:
    template <class> friend struct ::TestAccess;

    CLuaInstance m_lua;
};
