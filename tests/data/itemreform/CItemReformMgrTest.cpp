// The item reform rules: their fields and the messages of wrong fields, in field order,
// with loading going on; the tools' reform lists.
#include "data/itemreform/CItemReformMgr.h"

#include "data/item/CItemDBToIDMgr.h"
#include "tests/support/CItemDBToIDMgrAccess.h"
#include "tests/support/CItemReformMgrAccess.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

const char* const kNames = "local ids = { Tin_Knife = 1201, Iron_Knife = 1202, Dewberry = 501, Hammer = 6001, "
                           "Ore = 7001, Ore2 = 7002, Ore3 = 7003, Ore4 = 7004, Ore5 = 7005, Ore6 = 7006, Ore7 = 7007 }\n"
                           "function ItemDB_To_ItemID(name) return ids[name] end\n";

// A whole reform whose fields the case may replace.
std::string Reform(int id, const std::string& fields)
{
    return "ReformInfo = ReformInfo or {}\nReformInfo[" + std::to_string(id) +
           "] = { BaseItem = 'Tin_Knife', ResultItem = 'Iron_Knife', Material = { Ore = 2 },"
           " NeedRefineMin = 0, NeedRefineMax = 10, NeedOptionNumMin = 0, IsEmptySocket = true,"
           " ChangeRefineValue = 0, RandomOptionCode = 'keep', PreserveSocketItem = true, PreserveGrade = false " +
           fields + "}\n";
}

class ItemReform : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TestAccess<CItemDBToIDMgr>::LoadScript(*CItemDBToIDMgr::GetInstance(), kNames));
    }
    void TearDown() override { CItemDBToIDMgr::DestroyInstance(); }

    // The boxes a script's tables give.
    std::vector<std::string> Messages(const std::string& script)
    {
        testsupport::MessageBoxRecorder boxes;
        EXPECT_TRUE(TestAccess<CItemReformMgr>::InitFromText(mgr, script));
        std::vector<std::string> out;
        for (const auto& box : boxes.Boxes())
        {
            EXPECT_EQ(box.title, "Error");
            out.push_back(box.text);
        }
        return out;
    }

    CItemReformMgr mgr;
};

TEST_F(ItemReform, WrongFieldsAreToldInFieldOrderAndTheRecordIsKept)
{
    const struct
    {
        const char* fields;
        std::vector<std::string> messages;
    } cases[] = {
        {"", {}},
        {", ChangeRefineValue = -3", {}},
        {", ChangeRefineValue = 21", {"ReformInfo[ 5 ].ChangeRefineValue can't be less than 0 and more than 20"}},
        {", ChangeRefineValue = -21", {"ReformInfo[ 5 ].ChangeRefineValue can't be less than 0 and more than 20"}},
        {", NeedRefineMax = 25", {"ReformInfo[ 5 ].needRefineMax must be between needRefineMin and 20"}},
        {", NeedRefineMin = 4, NeedRefineMax = 4", {}},
        {", NeedRefineMin = -1, NeedOptionNumMin = -2",
         {"ReformInfo[ 5 ].NeedRefineMin can't be less than 0", "ReformInfo[ 5 ].needRanOptNum can't be less than 0"}},
        {", BaseItem = {}, Material = 3, PreserveGrade = 1, IsEmptySocket = 'yes'",
         {"ReformInfo[ 5 ] : Can't find BaseItem", "ReformInfo[ 5 ] : Can't find Material",
          "ReformInfo[ 5 ] : Can't find IsEmptySocket", "ReformInfo[ 5 ] : Can't find PreserveGrade"}},
        {", Material = { Ore = 1, Ore2 = 1, Ore3 = 1, Ore4 = 1, Ore5 = 1, Ore6 = 1, Ore7 = 1 }",
         {"Num of ReformInfo[ 5 ].Material can't be more than 6"}},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Messages(Reform(5, c.fields) + "ReformItemList = { Hammer = { 5 } }\n"), c.messages) << c.fields;
        EXPECT_NE(mgr.FindReform(6001, mgr.GetBaseItemIds(6001).at(0)), nullptr) << c.fields;
    }
    const CItemReformMgr::lcReformInfo* seven = mgr.FindReform(6001, 1201);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->materials.size(), 7u) << "the material past the limit is stored anyway";
    EXPECT_EQ(seven->resultItemId, 1202);
    EXPECT_EQ(seven->randomOptionCode, "keep");
    EXPECT_TRUE(seven->preserveSocketItem);
}

TEST_F(ItemReform, InformationLinesJoinWithoutAFinalLineFeed)
{
    ASSERT_TRUE(Messages(Reform(1, ", InformationString = { 'one', 'two', 'three' }") + Reform(2, ", InformationString = {}") +
                         "ReformItemList = { Hammer = { 1, 2 }, Ore = { 2 } }\n")
                    .empty());
    // Both reforms have the same base item: the first of the list answers.
    const CItemReformMgr::lcReformInfo* info = mgr.FindReform(6001, 1201);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->informationString, "one\ntwo\nthree");
    EXPECT_EQ(mgr.GetBaseItemIds(6001), (std::vector<int>{1201, 1201}));
    // An empty list of texts gives no text.
    const CItemReformMgr::lcReformInfo* empty = mgr.FindReform(7001, 1201);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->informationString, "");
}

TEST_F(ItemReform, ListsNameOnlyKnownReforms)
{
    EXPECT_EQ(Messages(Reform(1, ", BaseItem = 'Dewberry'") + "ReformItemList = { Hammer = { 9, 1 }, Ore = { 8 } }\n"),
              (std::vector<std::string>{"ReformItemList[ Hammer ] : Can't find [ 9 ] in ReformInfo",
                                        "ReformItemList[ Ore ] : Can't find [ 8 ] in ReformInfo"}));
    EXPECT_TRUE(mgr.HasReformList(6001));
    EXPECT_FALSE(mgr.HasReformList(7001)) << "a tool naming only missing reforms has no list";
    EXPECT_TRUE(mgr.GetBaseItemIds(7001).empty());
    EXPECT_EQ(mgr.GetBaseItemIds(6001), (std::vector<int>{501}));
    EXPECT_EQ(mgr.FindReform(6001, 1201), nullptr);

    EXPECT_EQ(Messages("ReformInfo = nil\nReformItemList = 5"), (std::vector<std::string>{"Can't find global table \"ReformInfo\"",
                                                          "Can't find global table \"ReformItemList\""}));
}

TEST_F(ItemReform, TheFileLoadsFromTheDataFolderOrLeavesTheTablesEmpty)
{
    ScopedDataFolder data;
    testsupport::MessageBoxRecorder boxes;
    CItemReformMgr fresh;
    EXPECT_FALSE(fresh.Init()) << "no file";
    EXPECT_TRUE(boxes.Boxes().empty());
    data.Write("data/LuaFiles514/Lua Files/ItemReform/ItemReformSystem.lub",
               Reform(3, "") + "ReformItemList = { Hammer = { 3 } }\n");
    EXPECT_TRUE(fresh.Init());
    EXPECT_TRUE(fresh.HasReformList(6001));
    EXPECT_EQ(fresh.materialLimit, 6);

    // A file that does not run: its error in a box captioned with the file's path, and
    // no reform is known.
    data.Write("data/LuaFiles514/Lua Files/ItemReform/ItemReformSystem.lub",
               Reform(3, "") + "ReformItemList = { Hammer = { 3 } }\nerror('broken reform table')\n");
    CItemReformMgr broken;
    EXPECT_FALSE(broken.Init());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].title, CItemReformMgr::kDataFile);
    EXPECT_NE(boxes.Boxes()[0].text.find("broken reform table"), std::string::npos) << boxes.Boxes()[0].text;
    EXPECT_FALSE(broken.HasReformList(6001));
    EXPECT_TRUE(broken.GetBaseItemIds(6001).empty());
}

TEST_F(ItemReform, AReformsIdIsToldAsItsUnsignedWidening)
{
    EXPECT_EQ(Messages(Reform(-1, ", NeedRefineMin = -1, InformationString = {}") +
                       "ReformItemList = { Hammer = { -1 } }\n"),
              (std::vector<std::string>{"ReformInfo[ 18446744073709551615 ].NeedRefineMin can't be less than 0",
                                        "ReformItemList[ Hammer ] : Can't find [ 4294967295 ] in ReformInfo"}));
    // The list reads the id as unsigned 32 bits: it names no reform of the table.
    EXPECT_FALSE(mgr.HasReformList(6001));
}

} // namespace
