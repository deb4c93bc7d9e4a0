#include "data/item/CItemDBToIDMgr.h"

#include "foundation/lua/LuaNumberToInt.h"

#include <lua.hpp>

#include <memory>

namespace
{

std::unique_ptr<CItemDBToIDMgr>& NameTableInstance()
{
    static std::unique_ptr<CItemDBToIDMgr> instance;
    return instance;
}

} // namespace

CItemDBToIDMgr* CItemDBToIDMgr::GetInstance()
{
    if (!NameTableInstance())
        NameTableInstance() = std::make_unique<CItemDBToIDMgr>();
    return NameTableInstance().get();
}

void CItemDBToIDMgr::DestroyInstance()
{
    NameTableInstance().reset();
}

bool CItemDBToIDMgr::Load()
{
    return m_lua.RunFile(kDataFile);
}

int CItemDBToIDMgr::GetItemId(const std::string& dbName) const
{
    lua_State* L = m_lua.GetState();
    if (!L || !lua_checkstack(L, 2))
        return 0;
    const int top = lua_gettop(L);
    lua_getglobal(L, "ItemDB_To_ItemID");
    lua_pushlstring(L, dbName.data(), dbName.size());
    int id = 0;
    if (lua_pcall(L, 1, 1, 0) == 0)
        id = LuaNumberToInt(lua_tonumber(L, -1));
    lua_settop(L, top);
    return id;
}
