#include "data/enchant/CEnchantMgr.h"

#include "data/item/CItemDBToIDMgr.h"
#include "data/item/ItemTables.h"
#include "foundation/language/CodePageMessageBox.h"
#include "foundation/lua/LuaNumberToInt.h"

#include <lua.hpp>

#include <memory>
#include <optional>

namespace
{

std::unique_ptr<CEnchantMgr>& EnchantInstance()
{
    static std::unique_ptr<CEnchantMgr> instance;
    return instance;
}

int32_t EnchantItemId(const std::string& dbName)
{
    return CItemDBToIDMgr::GetInstance()->GetItemId(dbName);
}

// A script number as an unsigned 64-bit integer: the fraction dropped, values of 2^63
// and more kept exact, negative ones wrapped as their 64-bit form, NaN as 0.
uint64_t ToU64(double n)
{
    if (n != n)
        return 0;
    if (n >= 18446744073709551615.0)
        return UINT64_MAX;
    if (n >= 0)
        return static_cast<uint64_t>(n);
    if (n <= -9223372036854775807.0)
        return static_cast<uint64_t>(INT64_MIN);
    return static_cast<uint64_t>(static_cast<int64_t>(n));
}

enum class ArgType
{
    Number,
    String,
    Boolean,
    Table
};

// One call of a C function: its arguments counted from the last one.
class Call
{
public:
    Call(lua_State* L, int count)
        : L(L)
        , m_base(lua_gettop(L) - count)
    {
    }

    // The stack index of argument n (from 1); 0 when the call has no such argument.
    int At(int n) const { return m_base + n >= 1 ? m_base + n : 0; }

    bool Is(int n, ArgType type) const
    {
        const int i = At(n);
        if (i == 0)
            return false;
        switch (type)
        {
        case ArgType::Number: return lua_isnumber(L, i) != 0;
        case ArgType::String: return lua_isstring(L, i) != 0;
        case ArgType::Boolean: return lua_type(L, i) == LUA_TBOOLEAN;
        case ArgType::Table: return lua_type(L, i) == LUA_TTABLE;
        }
        return false;
    }

    double Number(int n) const { return lua_tonumber(L, At(n)); }
    uint64_t U64(int n) const { return ToU64(Number(n)); }
    uint32_t U32(int n) const { return static_cast<uint32_t>(U64(n)); }
    bool Boolean(int n) const { return lua_toboolean(L, At(n)) != 0; }
    std::string Text(int n) const { return TextAt(L, At(n)); }

    // A string or number copied as text without changing the value on the stack.
    static std::string TextAt(lua_State* L, int index)
    {
        lua_pushvalue(L, index);
        size_t length = 0;
        const char* text = lua_tolstring(L, -1, &length);
        std::string out = text ? std::string(text, length) : std::string();
        lua_pop(L, 1);
        return out;
    }

    // The pairs of the table argument, key read by keyOf and value by valueOf.
    template <typename K, typename V, typename KeyOf, typename ValueOf>
    std::map<K, V> Pairs(int n, KeyOf keyOf, ValueOf valueOf) const
    {
        std::map<K, V> out;
        const int table = At(n);
        lua_pushnil(L);
        while (lua_next(L, table) != 0)
        {
            out[keyOf(L, -2)] = valueOf(L, -1);
            lua_pop(L, 1);
        }
        return out;
    }
    std::map<std::string, int32_t> Materials(int n) const
    {
        return Pairs<std::string, int32_t>(
            n, [](lua_State* s, int i) { return TextAt(s, i); },
            [](lua_State* s, int i) { return static_cast<int32_t>(LuaNumberToInt(lua_tonumber(s, i))); });
    }

    lua_State* L;

private:
    int m_base;
};

// The first failing test's message, in argument order; empty when every test passes.
std::string Refusal(const Call& call, const char* luaName, std::initializer_list<ArgType> types)
{
    static const char* const kWords[] = {"number", "string", "boolean", "table"};
    int n = 1;
    for (const ArgType type : types)
    {
        if (!call.Is(n, type))
            return std::string("L_") + (luaName + 2) + " : " + std::to_string(n) + "th argument must be " +
                   kWords[static_cast<int>(type)];
        ++n;
    }
    return {};
}

CEnchantMgr* Mgr(lua_State* L)
{
    return static_cast<CEnchantMgr*>(lua_touserdata(L, lua_upvalueindex(1)));
}

// Runs a C function's body once its arguments passed: the answer is its last two
// arguments, as they stand; a refusal answers false and its message.
template <typename Body>
int Answer(lua_State* L, const char* luaName, int count, std::initializer_list<ArgType> types, Body body)
{
    std::string refusal;
    {
        Call call(L, count);
        refusal = Refusal(call, luaName, types);
        if (refusal.empty())
            body(call, *Mgr(L));
    }
    if (refusal.empty())
        return 2;
    lua_pushboolean(L, 0);
    lua_pushlstring(L, refusal.data(), refusal.size());
    return 2;
}

using T = ArgType;

int SetSlotOrder(lua_State* L)
{
    return Answer(L, "C_SetSlotOrder", 2, {T::Number, T::Table}, [](const Call& c, CEnchantMgr& m) {
        std::vector<int32_t> order;
        const int table = c.At(2);
        lua_pushnil(c.L);
        while (lua_next(c.L, table) != 0)
        {
            order.push_back(static_cast<int32_t>(static_cast<uint32_t>(ToU64(lua_tonumber(c.L, -1)))));
            lua_pop(c.L, 1);
        }
        m.SetSlotOrder(c.U64(1), order);
    });
}

int AddTargetItem(lua_State* L)
{
    return Answer(L, "C_AddTargetItem", 2, {T::Number, T::String},
                  [](const Call& c, CEnchantMgr& m) { m.AddTargetItem(c.U64(1), c.Text(2)); });
}

int SetCondition(lua_State* L)
{
    return Answer(L, "C_SetCondition", 3, {T::Number, T::Number, T::Number},
                  [](const Call& c, CEnchantMgr& m) { m.SetCondition(c.U64(1), c.U32(2), c.U32(3)); });
}

int ApproveRandomOption(lua_State* L)
{
    return Answer(L, "C_ApproveRandomOption", 2, {T::Number, T::Boolean},
                  [](const Call& c, CEnchantMgr& m) { m.ApproveRandomOption(c.U64(1), c.Boolean(2)); });
}

int SetReset(lua_State* L)
{
    return Answer(L, "C_SetReset", 5, {T::Number, T::Boolean, T::Number, T::Number, T::Table},
                  [](const Call& c, CEnchantMgr& m) {
                      m.SetReset(c.U64(1), c.Boolean(2), c.U64(3), c.U64(4),
                                 CEnchantMgr::ToItemIdMap(c.Materials(5)));
                  });
}

int SetCaution(lua_State* L)
{
    return Answer(L, "C_SetCaution", 2, {T::Number, T::String},
                  [](const Call& c, CEnchantMgr& m) { m.SetCaution(c.U64(1), c.Text(2)); });
}

int SetRequire(lua_State* L)
{
    return Answer(L, "C_SetRequire", 4, {T::Number, T::Number, T::Number, T::Table}, [](const Call& c, CEnchantMgr& m) {
        m.SetRequire(c.U64(1), c.U32(2), c.U64(3), CEnchantMgr::ToItemIdMap(c.Materials(4)));
    });
}

int SetSuccessRate(lua_State* L)
{
    return Answer(L, "C_SetSuccessRate", 3, {T::Number, T::Number, T::Number},
                  [](const Call& c, CEnchantMgr& m) { m.SetSuccessRate(c.U64(1), c.U32(2), c.U64(3)); });
}

int SetGradeBonus(lua_State* L)
{
    return Answer(L, "C_SetGradeBonus", 3, {T::Number, T::Number, T::Table}, [](const Call& c, CEnchantMgr& m) {
        m.SetGradeBonus(c.U64(1), c.U32(2),
                        c.Pairs<uint32_t, uint64_t>(
                            3, [](lua_State* s, int i) { return static_cast<uint32_t>(ToU64(lua_tonumber(s, i))); },
                            [](lua_State* s, int i) { return ToU64(lua_tonumber(s, i)); }));
    });
}

int SetEnchant(lua_State* L)
{
    return Answer(L, "C_SetEnchant", 4, {T::Number, T::Number, T::Number, T::Table}, [](const Call& c, CEnchantMgr& m) {
        m.SetEnchant(c.U64(1), c.U32(2), c.U32(3),
                     c.Pairs<std::string, uint64_t>(
                         4, [](lua_State* s, int i) { return Call::TextAt(s, i); },
                         [](lua_State* s, int i) { return ToU64(lua_tonumber(s, i)); }));
    });
}

int AddPerfectEnchant(lua_State* L)
{
    return Answer(L, "C_AddPerfectEnchant", 5, {T::Number, T::Number, T::String, T::Number, T::Table},
                  [](const Call& c, CEnchantMgr& m) {
                      m.AddPerfectEnchant(c.U64(1), c.U32(2), c.Text(3), c.U64(4),
                                          CEnchantMgr::ToItemIdMap(c.Materials(5)));
                  });
}

int AddUpgradeEnchant(lua_State* L)
{
    return Answer(L, "C_AddUpgradeEnchant", 6, {T::Number, T::Number, T::String, T::String, T::Number, T::Table},
                  [](const Call& c, CEnchantMgr& m) {
                      m.AddUpgradeEnchant(c.U64(1), c.U32(2), c.Text(3), c.Text(4), c.U64(5),
                                          CEnchantMgr::ToItemIdMap(c.Materials(6)));
                  });
}

int GetSlotCount(lua_State* L)
{
    int slots = -1;
    const int top = lua_gettop(L);
    if (top >= 1 && lua_isstring(L, top))
    {
        const int32_t id = EnchantItemId(Call::TextAt(L, top));
        if (id != 0)
            slots = GetItemDesc(id)->slotCount;
    }
    lua_pushnumber(L, slots);
    return 1;
}

struct Function
{
    const char* name;
    lua_CFunction function;
};
constexpr Function kFunctions[] = {
    {"C_SetSlotOrder", SetSlotOrder},         {"C_AddTargetItem", AddTargetItem},
    {"C_SetCondition", SetCondition},         {"C_ApproveRandomOption", ApproveRandomOption},
    {"C_SetReset", SetReset},                 {"C_SetCaution", SetCaution},
    {"C_SetRequire", SetRequire},             {"C_SetSuccessRate", SetSuccessRate},
    {"C_SetGradeBonus", SetGradeBonus},       {"C_SetEnchant", SetEnchant},
    {"C_AddPerfectEnchant", AddPerfectEnchant}, {"C_AddUpgradeEnchant", AddUpgradeEnchant},
    {"C_GetSlotCount", GetSlotCount},
};

} // namespace

CEnchantMgr::CEnchantMgr() = default;

CEnchantMgr* CEnchantMgr::GetInstance()
{
    if (!EnchantInstance())
        EnchantInstance() = std::make_unique<CEnchantMgr>();
    return EnchantInstance().get();
}

void CEnchantMgr::DestroyInstance()
{
    EnchantInstance().reset();
}

void CEnchantMgr::Prepare()
{
    lua_State* L = m_lua.GetState();
    if (!L)
        return;
    m_lua.SetGlobalNumber("MAX_REFINE_LEVEL", 20);
    m_lua.SetGlobalNumber("MAX_GRADE_LEVEL", 7);
    m_lua.SetGlobalNumber("MAX_SLOT_NUM", 4);
    m_lua.SetGlobalNumber("MAX_MATERIAL_NUM", 8);
    m_lua.SetGlobalBool("IS_CLIENT", true);
    for (const Function& f : kFunctions)
    {
        lua_pushlightuserdata(L, this);
        lua_pushcclosure(L, f.function, 1);
        lua_setglobal(L, f.name);
    }
}

bool CEnchantMgr::Init()
{
    Prepare();
    if (!m_lua.RunFile(kFirstFile) || !m_lua.RunFile(kSecondFile))
        return false;
    return CallLuaCheck("CheckFile") && CallLuaCheck("LoadAllData");
}

bool CEnchantMgr::CallLuaCheck(const char* name)
{
    lua_State* L = m_lua.GetState();
    if (!L)
        return false;
    const int top = lua_gettop(L);
    lua_getglobal(L, name);
    // A refusal is shown even when its text is empty: the box tells that the load stopped.
    std::optional<std::string> box;
    bool ok = false;
    if (lua_pcall(L, 0, 2, 0) != 0)
    {
        const char* error = lua_tostring(L, -1);
        box = error ? error : "error";
    }
    else if (lua_type(L, -2) == LUA_TBOOLEAN && lua_type(L, -1) == LUA_TSTRING)
    {
        ok = lua_toboolean(L, -2) != 0;
        if (!ok)
            box = Call::TextAt(L, -1);
    }
    lua_settop(L, top);
    if (box)
        ShowCodePageMessageBox(*box, "CEnchantMgr");
    return ok;
}

const CEnchantMgr::lcGroup* CEnchantMgr::FindGroup(uint64_t groupId) const
{
    const auto it = m_groups.find(groupId);
    return it == m_groups.end() ? nullptr : &it->second;
}

CEnchantMgr::Materials CEnchantMgr::ToItemIdMap(const std::map<std::string, int32_t>& byName)
{
    Materials out;
    for (const auto& [name, count] : byName)
        if (const int32_t id = EnchantItemId(name))
            out[id] = count;
    return out;
}

void CEnchantMgr::AddTargetItem(uint64_t groupId, const std::string& dbName)
{
    lcGroup& group = m_groups[groupId];
    if (const int32_t id = EnchantItemId(dbName))
        group.targetItems.push_back(id);
}

void CEnchantMgr::ApproveRandomOption(uint64_t groupId, bool allowed)
{
    m_groups[groupId].allowRandomOption = allowed;
}

void CEnchantMgr::SetCaution(uint64_t groupId, const std::string& text)
{
    m_groups[groupId].caution = text;
}

void CEnchantMgr::SetCondition(uint64_t groupId, uint32_t minRefine, uint32_t minGrade)
{
    lcGroup& group = m_groups[groupId];
    group.minRefine = minRefine;
    group.minGrade = minGrade;
}

void CEnchantMgr::SetSlotOrder(uint64_t groupId, const std::vector<int32_t>& order)
{
    m_groups[groupId].slotOrder = order;
}

void CEnchantMgr::SetReset(uint64_t groupId, bool enabled, uint64_t rate, uint64_t price, const Materials& materials)
{
    lcGroup& group = m_groups[groupId];
    group.resetEnabled = enabled;
    group.resetRate = rate;
    group.resetPrice = price;
    group.resetMaterials = materials;
}

void CEnchantMgr::SetRequire(uint64_t groupId, uint32_t slot, uint64_t price, const Materials& materials)
{
    lcSlot& s = m_groups[groupId].slots[slot];
    s.price = price;
    s.materials = materials;
}

void CEnchantMgr::SetSuccessRate(uint64_t groupId, uint32_t slot, uint64_t rate)
{
    m_groups[groupId].slots[slot].successRate = rate;
}

void CEnchantMgr::SetGradeBonus(uint64_t groupId, uint32_t slot, const std::map<uint32_t, uint64_t>& bonuses)
{
    m_groups[groupId].slots[slot].gradeBonus = bonuses;
}

void CEnchantMgr::SetEnchant(uint64_t groupId, uint32_t slot, uint32_t grade,
                             const std::map<std::string, uint64_t>& items)
{
    std::map<int32_t, uint64_t> byId;
    for (const auto& [name, weight] : items)
        if (const int32_t id = EnchantItemId(name))
            byId[id] = weight;
    m_groups[groupId].slots[slot].enchants[grade] = byId;
}

void CEnchantMgr::AddPerfectEnchant(uint64_t groupId, uint32_t slot, const std::string& dbName, uint64_t price,
                                    const Materials& materials)
{
    lcSlot& s = m_groups[groupId].slots[slot];
    if (const int32_t id = EnchantItemId(dbName))
        s.perfectEnchants[id] = {price, materials};
}

void CEnchantMgr::AddUpgradeEnchant(uint64_t groupId, uint32_t slot, const std::string& sourceName,
                                    const std::string& resultName, uint64_t price, const Materials& materials)
{
    lcSlot& s = m_groups[groupId].slots[slot];
    const int32_t source = EnchantItemId(sourceName);
    const int32_t result = EnchantItemId(resultName);
    if (source != 0 && result != 0)
        s.upgradeEnchants[source] = {result, price, materials};
}
