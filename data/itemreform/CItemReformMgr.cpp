#include "data/itemreform/CItemReformMgr.h"

#include "data/item/CItemDBToIDMgr.h"
#include "foundation/shell/ErrorBox.h"

#include <lua.hpp>

#include <memory>

namespace
{

std::unique_ptr<CItemReformMgr>& ReformInstance()
{
    static std::unique_ptr<CItemReformMgr> instance;
    return instance;
}

void Tell(const std::string& text)
{
    ShowErrorBox(text.c_str());
}

int32_t ItemIdOf(const std::string& dbName)
{
    return CItemDBToIDMgr::GetInstance()->GetItemId(dbName);
}

// The text of a string or number on the stack (copied: lua_tolstring would turn a number
// key into text in place and spoil a traversal).
std::string TextAt(lua_State* L, int index)
{
    if (lua_type(L, index) == LUA_TSTRING)
    {
        size_t length = 0;
        const char* text = lua_tolstring(L, index, &length);
        return std::string(text, length);
    }
    lua_pushvalue(L, index);
    const char* text = lua_tostring(L, -1);
    std::string out = text ? text : "";
    lua_pop(L, 1);
    return out;
}

// The number's low 32 bits as the integer it is read as; a value beyond any integer (or
// NaN) reads as 0, where a plain cast would be undefined.
int32_t Int32At(lua_State* L, int index)
{
    const double n = lua_tonumber(L, index);
    if (!(n > -9.2e18 && n < 9.2e18))
        return 0;
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(n)));
}

// One field of the record's table pushed while the caller reads it; popped when done.
class Field
{
public:
    Field(lua_State* L, int table, const char* key)
        : m_L(L)
    {
        lua_getfield(L, table, key);
    }
    ~Field() { lua_pop(m_L, 1); }
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    int Type() const { return lua_type(m_L, -1); }
    bool IsString() const { return lua_isstring(m_L, -1) != 0; }
    bool IsNumber() const { return lua_isnumber(m_L, -1) != 0; }

private:
    lua_State* m_L;
};

} // namespace

CItemReformMgr* CItemReformMgr::GetInstance()
{
    if (!ReformInstance())
        ReformInstance() = std::make_unique<CItemReformMgr>();
    return ReformInstance().get();
}

void CItemReformMgr::DestroyInstance()
{
    ReformInstance().reset();
}

bool CItemReformMgr::Init()
{
    if (!m_lua.RunFile(kDataFile))
        return false;
    LoadReformInfo();
    LoadReformItemList();
    return true;
}

void CItemReformMgr::LoadReformInfo()
{
    m_reformInfos.clear();
    lua_State* L = m_lua.GetState();
    if (!L || !lua_checkstack(L, 8))
        return;
    const int top = lua_gettop(L);
    lua_getglobal(L, "ReformInfo");
    if (!lua_istable(L, -1))
    {
        lua_settop(L, top);
        Tell("Can't find global table \"ReformInfo\"");
        return;
    }
    const int infos = lua_gettop(L);
    lua_pushnil(L);
    while (lua_next(L, infos) != 0)
    {
        // The key as a 32-bit integer widened with its sign, printed unsigned.
        const uint64_t id = static_cast<uint64_t>(static_cast<int64_t>(Int32At(L, -2)));
        const std::string name = "ReformInfo[ " + std::to_string(id) + " ]";
        if (!lua_istable(L, -1))
        {
            // Not a reform's table: nothing to read in it.
            lua_pop(L, 1);
            continue;
        }
        const int entry = lua_gettop(L);
        lcReformInfo info;
        auto itemField = [&](const char* key, int32_t* out) {
            Field f(L, entry, key);
            if (f.IsString())
                *out = ItemIdOf(TextAt(L, -1));
            else
                Tell(name + " : Can't find " + key);
        };
        itemField("BaseItem", &info.baseItemId);
        itemField("ResultItem", &info.resultItemId);
        {
            Field f(L, entry, "Material");
            if (f.Type() != LUA_TTABLE)
                Tell(name + " : Can't find Material");
            else
            {
                const int materials = lua_gettop(L);
                lua_pushnil(L);
                while (lua_next(L, materials) != 0)
                {
                    if (info.materials.size() >= static_cast<size_t>(materialLimit))
                        Tell("Num of " + name + ".Material can't be more than " + std::to_string(materialLimit));
                    info.materials[ItemIdOf(TextAt(L, -2))] = static_cast<uint32_t>(Int32At(L, -1));
                    lua_pop(L, 1);
                }
            }
        }
        // A number field read as a 32-bit integer widened with its sign; false when missing.
        auto numberField = [&](const char* key, int64_t* out) {
            Field f(L, entry, key);
            if (!f.IsNumber())
            {
                Tell(name + " : Can't find " + key);
                return false;
            }
            *out = Int32At(L, -1);
            return true;
        };
        auto boolField = [&](const char* key, bool* out) {
            Field f(L, entry, key);
            if (f.Type() == LUA_TBOOLEAN)
                *out = lua_toboolean(L, -1) != 0;
            else
                Tell(name + " : Can't find " + key);
        };
        if (numberField("NeedRefineMin", &info.needRefineMin) && info.needRefineMin < 0)
            Tell(name + ".NeedRefineMin can't be less than 0");
        if (numberField("NeedRefineMax", &info.needRefineMax) &&
            (info.needRefineMax < info.needRefineMin || info.needRefineMax > 20))
            Tell(name + ".needRefineMax must be between needRefineMin and 20");
        if (numberField("NeedOptionNumMin", &info.needOptionNumMin) && info.needOptionNumMin < 0)
            Tell(name + ".needRanOptNum can't be less than 0");
        boolField("IsEmptySocket", &info.isEmptySocket);
        if (numberField("ChangeRefineValue", &info.changeRefineValue) &&
            (info.changeRefineValue < -20 || info.changeRefineValue > 20))
            Tell(name + ".ChangeRefineValue can't be less than 0 and more than 20");
        {
            Field f(L, entry, "RandomOptionCode");
            if (f.IsString())
                info.randomOptionCode = TextAt(L, -1);
        }
        boolField("PreserveSocketItem", &info.preserveSocketItem);
        boolField("PreserveGrade", &info.preserveGrade);
        {
            Field f(L, entry, "InformationString");
            if (f.Type() == LUA_TTABLE)
            {
                const int lines = lua_gettop(L);
                lua_pushnil(L);
                while (lua_next(L, lines) != 0)
                {
                    if (lua_isstring(L, -1))
                        info.informationString += TextAt(L, -1) + "\n";
                    lua_pop(L, 1);
                }
                if (!info.informationString.empty())
                    info.informationString.pop_back();
            }
        }
        m_reformInfos[id] = std::move(info);
        lua_pop(L, 1);
    }
    lua_settop(L, top);
}

void CItemReformMgr::LoadReformItemList()
{
    m_reformLists.clear();
    lua_State* L = m_lua.GetState();
    if (!L || !lua_checkstack(L, 8))
        return;
    const int top = lua_gettop(L);
    lua_getglobal(L, "ReformItemList");
    if (!lua_istable(L, -1))
    {
        lua_settop(L, top);
        Tell("Can't find global table \"ReformItemList\"");
        return;
    }
    const int lists = lua_gettop(L);
    lua_pushnil(L);
    while (lua_next(L, lists) != 0)
    {
        const std::string toolName = TextAt(L, -2);
        const int32_t tool = ItemIdOf(toolName);
        if (lua_istable(L, -1))
        {
            const int ids = lua_gettop(L);
            lua_pushnil(L);
            while (lua_next(L, ids) != 0)
            {
                const uint64_t id = static_cast<uint32_t>(Int32At(L, -1));
                if (m_reformInfos.count(id))
                    m_reformLists[tool].push_back(id);
                else
                    Tell("ReformItemList[ " + toolName + " ] : Can't find [ " + std::to_string(id) +
                         " ] in ReformInfo");
                lua_pop(L, 1);
            }
        }
        lua_pop(L, 1);
    }
    lua_settop(L, top);
}

bool CItemReformMgr::HasReformList(int toolItemId) const
{
    return m_reformLists.count(toolItemId) != 0;
}

std::vector<int> CItemReformMgr::GetBaseItemIds(int toolItemId) const
{
    std::vector<int> out;
    const auto list = m_reformLists.find(toolItemId);
    if (list == m_reformLists.end())
        return out;
    for (const uint64_t id : list->second)
    {
        const auto info = m_reformInfos.find(id);
        if (info != m_reformInfos.end())
            out.push_back(info->second.baseItemId);
    }
    return out;
}

const CItemReformMgr::lcReformInfo* CItemReformMgr::FindReform(int toolItemId, int baseItemId) const
{
    const auto list = m_reformLists.find(toolItemId);
    if (list == m_reformLists.end())
        return nullptr;
    for (const uint64_t id : list->second)
    {
        const auto info = m_reformInfos.find(id);
        if (info != m_reformInfos.end() && info->second.baseItemId == baseItemId)
            return &info->second;
    }
    return nullptr;
}
