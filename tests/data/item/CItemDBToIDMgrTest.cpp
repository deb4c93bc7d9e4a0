// Item DB names turned into ids by the name table script.
#include "data/item/CItemDBToIDMgr.h"

#include "tests/support/CItemDBToIDMgrAccess.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <lua.hpp>

namespace
{

const char* const kTable = "local ids = { Dew_Berry = 501, Tin_Knife = 1201, Odd = '77' }\n"
                           "function ItemDB_To_ItemID(name)\n"
                           "  if name == 'Broken' then error('no such table') end\n"
                           "  if name == 'Text' then return 'plain' end\n"
                           "  return ids[name]\nend\n";

TEST(ItemDBToID, NamesAnswerTheirIdsAndEveryFailureIsZero)
{
    CItemDBToIDMgr mgr;
    EXPECT_EQ(mgr.GetItemId("Dew_Berry"), 0) << "no table loaded yet";
    ASSERT_TRUE(TestAccess<CItemDBToIDMgr>::LoadScript(mgr, kTable));
    const struct
    {
        const char* name;
        int id;
    } cases[] = {{"Dew_Berry", 501}, {"Tin_Knife", 1201}, {"Odd", 77}, {"Unknown", 0}, {"Broken", 0}, {"Text", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(mgr.GetItemId(c.name), c.id) << c.name;
}

TEST(ItemDBToID, ManyQueriesLeaveTheStackAsItWas)
{
    CItemDBToIDMgr mgr;
    ASSERT_TRUE(TestAccess<CItemDBToIDMgr>::LoadScript(mgr, kTable));
    EXPECT_FALSE(TestAccess<CItemDBToIDMgr>::LoadScript(mgr, "this is not lua"));
    ASSERT_TRUE(TestAccess<CItemDBToIDMgr>::LoadScript(mgr, "x = 1"))
        << "a failed load leaves the state usable";
    const int top = lua_gettop(mgr.GetState());
    for (int i = 0; i < 10000; ++i)
        mgr.GetItemId(i % 2 ? "Broken" : "Tin_Knife");
    EXPECT_EQ(lua_gettop(mgr.GetState()), top);
}

TEST(ItemDBToID, TheInstanceLoadsItsFileOrTellsWhy)
{
    ScopedDataFolder data;
    testsupport::MessageBoxRecorder boxes;
    data.Write("data/LuaFiles514/Lua Files/ItemDBNameTbl.lub", kTable);
    CItemDBToIDMgr* mgr = CItemDBToIDMgr::GetInstance();
    EXPECT_EQ(CItemDBToIDMgr::GetInstance(), mgr);
    ASSERT_TRUE(mgr->Load());
    EXPECT_EQ(mgr->GetItemId("Tin_Knife"), 1201);
    CItemDBToIDMgr::DestroyInstance();

    data.Write("data/LuaFiles514/Lua Files/ItemDBNameTbl.lub", "function (");
    EXPECT_FALSE(CItemDBToIDMgr::GetInstance()->Load());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].title, CItemDBToIDMgr::kDataFile);
    CItemDBToIDMgr::DestroyInstance();
}

} // namespace
