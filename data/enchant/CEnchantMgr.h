#pragma once

#include "foundation/lua/CLuaInstance.h"
#include "platform/system/TestAccess.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The enchantment rules by 64-bit group id: which items a group takes and under which
// conditions, the order its card slots are filled, and per slot the price, materials,
// rates and the enchants it can receive. Filled once at start-up by the enchant list
// scripts through the manager's own C functions; the enchant window reads the records
// it finds here while it is open (they never move or go away).
class CEnchantMgr
{
public:
    using Materials = std::map<int32_t, int32_t>;

    struct lcPerfectEnchant
    {
        uint64_t price = 0;
        Materials materials;
    };
    struct lcUpgradeEnchant
    {
        int32_t resultItemId = 0;
        uint64_t price = 0;
        Materials materials;
    };
    struct lcSlot
    {
        uint64_t price = 0;
        Materials materials;
        uint64_t successRate = 0;
        std::map<uint32_t, uint64_t> gradeBonus;
        // Per item grade: the enchant items and their weights.
        std::map<uint32_t, std::map<int32_t, uint64_t>> enchants;
        std::map<int32_t, lcPerfectEnchant> perfectEnchants;
        std::map<int32_t, lcUpgradeEnchant> upgradeEnchants;
    };
    struct lcGroup
    {
        std::vector<int32_t> targetItems;
        uint32_t minRefine = 0;
        uint32_t minGrade = 0;
        bool allowRandomOption = false;
        std::vector<int32_t> slotOrder;
        bool resetEnabled = false;
        uint64_t resetRate = 0;
        uint64_t resetPrice = 0;
        Materials resetMaterials;
        std::string caution;
        std::map<uint32_t, lcSlot> slots;
    };

    static constexpr const char* kFirstFile = "LuaFiles514\\Lua Files\\Enchant\\EnchantList_f.lub";
    static constexpr const char* kSecondFile = "LuaFiles514\\Lua Files\\Enchant\\EnchantList.lub";

    CEnchantMgr();
    virtual ~CEnchantMgr() = default;

    // Made on first use; kept until DestroyInstance.
    static CEnchantMgr* GetInstance();
    static void DestroyInstance();

    // Sets the scripts' constants, registers the C functions, runs both list files and
    // then the scripts' "CheckFile" and "LoadAllData"; false at the first step that fails
    // (what was stored so far stays).
    bool Init();

    const lcGroup* FindGroup(uint64_t groupId) const;

    // Item DB names to ids; names without an id are dropped, a later name of the same id
    // wins.
    static Materials ToItemIdMap(const std::map<std::string, int32_t>& byName);

    // The table operations the C functions call.
    void AddTargetItem(uint64_t groupId, const std::string& dbName);
    void ApproveRandomOption(uint64_t groupId, bool allowed);
    void SetCaution(uint64_t groupId, const std::string& text);
    void SetCondition(uint64_t groupId, uint32_t minRefine, uint32_t minGrade);
    void SetSlotOrder(uint64_t groupId, const std::vector<int32_t>& order);
    void SetReset(uint64_t groupId, bool enabled, uint64_t rate, uint64_t price, const Materials& materials);
    void SetRequire(uint64_t groupId, uint32_t slot, uint64_t price, const Materials& materials);
    void SetSuccessRate(uint64_t groupId, uint32_t slot, uint64_t rate);
    void SetGradeBonus(uint64_t groupId, uint32_t slot, const std::map<uint32_t, uint64_t>& bonuses);
    void SetEnchant(uint64_t groupId, uint32_t slot, uint32_t grade, const std::map<std::string, uint64_t>& items);
    void AddPerfectEnchant(uint64_t groupId, uint32_t slot, const std::string& dbName, uint64_t price,
                           const Materials& materials);
    void AddUpgradeEnchant(uint64_t groupId, uint32_t slot, const std::string& sourceName,
                           const std::string& resultName, uint64_t price, const Materials& materials);

    lua_State* GetState() const { return m_lua.GetState(); }

private:
    template <class> friend struct ::TestAccess;

    void Prepare();
    // Calls a global for (bool, text); a refusal or an error is shown in a box.
    bool CallLuaCheck(const char* name);

    std::map<uint64_t, lcGroup> m_groups;
    CLuaInstance m_lua;
};
