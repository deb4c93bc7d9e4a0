// The enchant groups as the enchant list scripts fill them through the C functions.
#include "data/enchant/CEnchantMgr.h"

#include "data/item/CItemDBToIDMgr.h"
#include "data/item/ItemTables.h"
#include "tests/data/enchant/CEnchantMgrAccess.h"
#include "tests/support/CItemDBToIDMgrAccess.h"
#include "tests/support/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <lua.hpp>

#include <string>
#include <vector>

namespace
{

const char* const kEnchantNames = "local ids = { Knife = 1201, Berry = 501, Rune = 4101, Rune2 = 4102, Dust = 7001, "
                                  "Dust2 = 7001 }\n"
                                  "function ItemDB_To_ItemID(name) return ids[name] end\n";
const char* const kChecksPass = "function CheckFile() return true, 'good' end\n"
                                "function LoadAllData() return true, 'good' end\n";

class Enchant : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TestAccess<CItemDBToIDMgr>::LoadScript(*CItemDBToIDMgr::GetInstance(), kEnchantNames));
    }
    void TearDown() override { CItemDBToIDMgr::DestroyInstance(); }

    // The script's lines run as its LoadAllData.
    bool Load(const std::string& lines)
    {
        return TestAccess<CEnchantMgr>::InitFromText(mgr, "function CheckFile() return true, 'good' end\n"
                                                          "function LoadAllData()\n" +
                                                              lines + "\nreturn true, 'good' end\n");
    }

    // What a call answers: its two results as text.
    std::string Call(const std::string& call)
    {
        lua_State* L = mgr.GetState();
        const std::string script = "local a, b = " + call + "\nreturn tostring(a) .. ' ' .. tostring(b)";
        EXPECT_EQ(luaL_loadstring(L, script.c_str()), 0);
        EXPECT_EQ(lua_pcall(L, 0, 1, 0), 0) << lua_tostring(L, -1);
        const std::string out = lua_tostring(L, -1);
        lua_pop(L, 1);
        return out;
    }

    CEnchantMgr mgr;
};

TEST_F(Enchant, GroupsTakeTheScriptsRules)
{
    ASSERT_TRUE(Load("C_SetCaution(9223372036854775808, 'careful')\n"
                     "C_SetSlotOrder(5, {2, 0, 1})\nC_SetSlotOrder(5, {3, 1})\n"
                     "C_AddTargetItem(5, 'Knife')\nC_AddTargetItem(5, 'Knife')\nC_AddTargetItem(5, 'Nobody')\n"
                     "C_SetCondition(5, 7, 2.9)\nC_ApproveRandomOption(5, true)\n"
                     "C_SetReset(5, true, 30, 1000, { Dust = 2, Berry = 1, Nobody = 4 })\n"
                     "C_SetRequire(5, 2, 5000, {})\nC_SetSuccessRate(5, 2, 75)\n"
                     "C_SetGradeBonus(5, 2, { [1] = 10, [3] = 30 })\n"
                     "C_SetEnchant(5, 2, 1, { Rune = 4, Rune2 = 6, Nobody = 1 })\n"
                     "C_AddPerfectEnchant(5, 2, 'Rune', 200, { Dust = 1 })\n"
                     "C_AddUpgradeEnchant(5, 2, 'Rune', 'Rune2', 300, {})\n"
                     "C_AddUpgradeEnchant(5, 2, 'Rune2', 'Nobody', 300, {})\n"));
    const CEnchantMgr::lcGroup* big = mgr.FindGroup(9223372036854775808ull);
    ASSERT_NE(big, nullptr) << "a 2^63 group id is kept exactly";
    EXPECT_EQ(big->caution, "careful");
    EXPECT_TRUE(big->targetItems.empty());
    EXPECT_EQ(mgr.FindGroup(9223372036854775807ull), nullptr);
    EXPECT_EQ(mgr.FindGroup(6), nullptr);

    const CEnchantMgr::lcGroup* g = mgr.FindGroup(5);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->slotOrder, (std::vector<int32_t>{3, 1})) << "a second order replaces the first";
    EXPECT_EQ(g->targetItems, (std::vector<int32_t>{1201, 1201}));
    EXPECT_EQ(g->minRefine, 7u);
    EXPECT_EQ(g->minGrade, 2u);
    EXPECT_TRUE(g->allowRandomOption);
    EXPECT_TRUE(g->resetEnabled);
    EXPECT_EQ(g->resetRate, 30u);
    EXPECT_EQ(g->resetMaterials, (CEnchantMgr::Materials{{501, 1}, {7001, 2}}));
    const CEnchantMgr::lcSlot& slot = g->slots.at(2);
    EXPECT_EQ(slot.price, 5000u);
    EXPECT_TRUE(slot.materials.empty());
    EXPECT_EQ(slot.successRate, 75u);
    EXPECT_EQ(slot.gradeBonus.at(3), 30u);
    EXPECT_EQ(slot.enchants.at(1), (std::map<int32_t, uint64_t>{{4101, 4}, {4102, 6}}));
    EXPECT_EQ(slot.perfectEnchants.at(4101).price, 200u);
    ASSERT_EQ(slot.upgradeEnchants.size(), 1u) << "an upgrade needs both names known";
    EXPECT_EQ(slot.upgradeEnchants.at(4101).resultItemId, 4102);
}

TEST_F(Enchant, CallsAnswerTheirLastArgumentsOrTheirRefusal)
{
    ASSERT_TRUE(Load(""));
    ItemDescEntry(1201).slotCount = 3;
    const struct
    {
        const char* call;
        const char* answer;
    } cases[] = {
        {"C_SetCaution(5, 'x')", "5 x"},
        {"C_SetCaution('junk', 5, 'x')", "5 x"},
        {"C_SetSlotOrder(5, 3)", "false L_SetSlotOrder : 2th argument must be table"},
        {"C_AddTargetItem(5, {})", "false L_AddTargetItem : 2th argument must be string"},
        {"C_ApproveRandomOption(5, 1)", "false L_ApproveRandomOption : 2th argument must be boolean"},
        {"C_SetReset(5, 1, 0, 0, {})", "false L_SetReset : 2th argument must be boolean"},
        {"C_SetCondition(5, 1, 'x')", "false L_SetCondition : 3th argument must be number"},
        {"C_SetCondition(5, '1', '2')", "1 2"},
        {"C_AddUpgradeEnchant(5, 1, 'a', 'b', 1, 'x')", "false L_AddUpgradeEnchant : 6th argument must be table"},
        {"C_SetRequire(5, 1)", "false L_SetRequire : 1th argument must be number"},
        {"C_GetSlotCount('Knife')", "3 nil"},
        {"C_GetSlotCount('Nobody')", "-1 nil"},
        {"C_GetSlotCount(nil)", "-1 nil"},
        {"C_GetSlotCount()", "-1 nil"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Call(c.call), c.answer) << c.call;
    EXPECT_EQ(mgr.FindGroup(5)->minRefine, 1u);
    EXPECT_EQ(lua_gettop(mgr.GetState()), 0);
    ClearItemTables();
}

TEST_F(Enchant, TheChecksDecideTheLoad)
{
    testsupport::MessageBoxRecorder boxes;
    EXPECT_FALSE(TestAccess<CEnchantMgr>::InitFromText(
        mgr, "function CheckFile() return false, 'lists differ' end\n"
             "function LoadAllData() C_SetCaution(1, 'x') return true, 'good' end"));
    EXPECT_EQ(mgr.FindGroup(1), nullptr) << "LoadAllData does not run after a failed check";
    EXPECT_FALSE(TestAccess<CEnchantMgr>::InitFromText(
        mgr, "function CheckFile() return true, 'good' end\n"
             "function LoadAllData() C_SetCaution(2, 'x') error('broken') end"));
    EXPECT_NE(mgr.FindGroup(2), nullptr) << "what was stored before the failure stays";
    EXPECT_FALSE(TestAccess<CEnchantMgr>::InitFromText(
        mgr, "function CheckFile() return 1, 'good' end\nfunction LoadAllData() end"));
    ASSERT_EQ(boxes.Boxes().size(), 2u) << "results of other types give no box";
    EXPECT_FALSE(TestAccess<CEnchantMgr>::InitFromText(
        mgr, "function CheckFile() return false, '' end\nfunction LoadAllData() end"));
    ASSERT_EQ(boxes.Boxes().size(), 3u) << "a refusal without words still shows its box";
    EXPECT_EQ(boxes.Boxes()[2].title, "CEnchantMgr");
    EXPECT_EQ(boxes.Boxes()[2].text, "");
    EXPECT_EQ(boxes.Boxes()[0].title, "CEnchantMgr");
    EXPECT_EQ(boxes.Boxes()[0].text, "lists differ");
    EXPECT_NE(boxes.Boxes()[1].text.find("broken"), std::string::npos);
    EXPECT_TRUE(TestAccess<CEnchantMgr>::InitFromText(
        mgr,
        std::string("assert(MAX_SLOT_NUM == 4 and MAX_MATERIAL_NUM == 8 and IS_CLIENT)\n") + kChecksPass));
}

} // namespace
