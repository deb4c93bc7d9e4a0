#include "foundation/data/CSelectPackageItemMgr.h"

#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "tests/support/LuaChunkWriter.h"
#include "tests/support/MemoryScriptSource.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ScopeExit.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using testsupport::CompileLuaChunk;
using testsupport::MemoryScriptSource;
using testsupport::MessageBoxRecorder;

const char kScriptName[] = "LuaFiles514\\Lua Files\\selectpackage\\selectpackageitem";

// The script's file name with an extension, joined in place (GCC 12 takes a joined
// temporary here for a copy out of bounds).
std::string ScriptFile(const char* extension)
{
    std::string name = kScriptName;
    name += extension;
    return name;
}

// Rows of box names and box contents, each list ended by a row with package id 0.
const char kPackages[] = R"(
local boxes = {
  {12000, 1, "Weapons"}, {12000, 2, "Armours"}, {12000, 1, "Renamed"}, {12001, 5, nil}, {0, 0, ""},
}
local items = {
  {12000, 1, 1101, 1, 0, 0, 0},
  {12000, 1, 1102, 2, 0, 7, 0},
  {12000, 2, 2301, 1, 3600, 4, 1},
  {12000, 9, 9999, 1, 0, 0, 0},
  {55555, 1, 9999, 1, 0, 0, 0},
  {12001, 5, 501, 30, 0, 0, 1},
  {0, 0, 0, 0, 0, 0, 0},
}
function querypackageitemboxname(i)
  local r = boxes[i]
  return r[1], r[2], r[3]
end
function querychoicepackageitemlist(i)
  return unpack(items[i])
end
)";

class SelectPackageItems : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(CSelectPackageItemMgr::CreateInstance()); }
    void TearDown() override
    {
        CSelectPackageItemMgr::DestroyInstance();
        EXPECT_EQ(g_selectPackageItemMgr, nullptr);
    }

    MessageBoxRecorder boxes;
    MemoryScriptSource files;
};

TEST_F(SelectPackageItems, BoxesAndItemsComeFromTheTwoQueries)
{
    files.AddArchiveFile(ScriptFile(".lub"), CompileLuaChunk(kPackages));
    EXPECT_FALSE(CSelectPackageItemMgr::CreateInstance());
    g_selectPackageItemMgr->Load();
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(g_selectPackageItemMgr->GetPackageCount(), 2u);
    EXPECT_EQ(g_selectPackageItemMgr->FindPackage(55555), nullptr);

    CSelectPackageItemMgr::lcPackage* package = g_selectPackageItemMgr->FindPackage(12000);
    ASSERT_NE(package, nullptr);
    ASSERT_EQ(package->GetBoxCount(), 2u);
    EXPECT_EQ(package->GetBox(0)->GetName(), "Weapons"); // a repeated box id keeps the first name
    EXPECT_EQ(package->GetBox(2), nullptr);
    const CSelectPackageItemMgr::lcBox* weapons = package->FindBox(1);
    ASSERT_EQ(weapons->GetItemCount(), 2u);
    EXPECT_EQ(weapons->GetItem(1)->GetItemId(), 1102);
    EXPECT_EQ(weapons->GetItem(1)->typeCode, 4);
    EXPECT_EQ(weapons->GetItem(1)->refineLevel, 7);
    EXPECT_EQ(weapons->GetItem(0)->typeCode, 0);
    EXPECT_TRUE(weapons->GetItem(0)->identified);
    EXPECT_EQ(weapons->GetItem(2), nullptr);

    const ITEM_RECORD* rented = package->FindBox(2)->GetItem(0);
    ASSERT_NE(rented, nullptr);
    EXPECT_EQ(rented->typeCode, 21);
    EXPECT_EQ(rented->rental, 1);
    EXPECT_EQ(rented->rentalTime, 3600);
    EXPECT_EQ(rented->randomOptionCount, 3);
    EXPECT_EQ(rented->randomOptions[0].id, 9999);

    const CSelectPackageItemMgr::lcBox* unnamed = g_selectPackageItemMgr->FindPackage(12001)->FindBox(5);
    ASSERT_NE(unnamed, nullptr);
    EXPECT_EQ(unnamed->GetName(), "");
    EXPECT_EQ(unnamed->GetItem(0)->count, 30);
}

TEST_F(SelectPackageItems, FirstRowOfZeroLeavesTheTableEmptyWithoutABox)
{
    files.AddDiskFile(ScriptFile(".lua"),
                      "function querypackageitemboxname(i) return 0, 0, '' end\n"
                      "function querychoicepackageitemlist(i) return 0, 0, 0, 0, 0, 0, 0 end");
    g_selectPackageItemMgr->Load();
    EXPECT_EQ(g_selectPackageItemMgr->GetPackageCount(), 0u);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(SelectPackageItems, FailingQueryStopsItsListAndKeepsEarlierRows)
{
    files.AddDiskFile(ScriptFile(".lua"),
                      "function querypackageitemboxname(i) if i == 1 then return 7, 1, 'one' end error('x') end");
    g_selectPackageItemMgr->Load();
    ASSERT_NE(g_selectPackageItemMgr->FindPackage(7), nullptr);
    EXPECT_EQ(g_selectPackageItemMgr->FindPackage(7)->GetBoxCount(), 1u);
    bool sawBoxFail = false, sawListFail = false;
    for (const auto& box : boxes.Boxes())
    {
        sawBoxFail |= box.text == "querypackageitemboxname // 2 Read fail" && box.title == "Error";
        sawListFail |= box.text == "querychoicepackageitemlist // 1 Read fail";
    }
    EXPECT_TRUE(sawBoxFail);
    EXPECT_TRUE(sawListFail);
}

TEST_F(SelectPackageItems, MissingScriptShowsTheLoadFailureOnce)
{
    // The built-in message texts of service type 0.
    const int savedServiceType = g_serviceType;
    ScopeExit restore([savedServiceType] {
        g_serviceType = savedServiceType;
        LoadMsgStringTable();
    });
    g_serviceType = 0;
    LoadMsgStringTable();

    g_selectPackageItemMgr->Load();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(g_selectPackageItemMgr->GetPackageCount(), 0u);
    // The box says what failed and is titled as an error.
    EXPECT_EQ(boxes.Boxes()[0].text, "Failed to read the package item data.");
    EXPECT_EQ(boxes.Boxes()[0].title, "Error");
}

} // namespace
