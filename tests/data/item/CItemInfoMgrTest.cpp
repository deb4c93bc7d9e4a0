// The item information script: its functions' checks and messages, its main's answer
// and the merge into the item description table.
#include "data/item/CItemInfoMgr.h"

#include "data/item/ItemTables.h"
#include "foundation/language/LanguageGlobals.h"
#include "tests/support/CItemInfoMgrAccess.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

const char* const kMainGood = "function main() return true, 'good' end\n";

// One script line's answer as the script sees it: "true good" or "false <message>".
std::string Answer(const std::string& call)
{
    CItemInfoMgr mgr;
    const std::string failure = TestAccess<CItemInfoMgr>::LoadScript(
        mgr, "local ok, text = " + call + "\nfunction main() return ok, tostring(text) end\n");
    return failure.empty() ? "true good" : failure;
}

TEST(ItemInfo, FunctionsCheckTheirArgumentsFromTheLastOne)
{
    const struct
    {
        const char* call;
        const char* answer;
    } cases[] = {
        {"AddItem(501, 'u', 'ur', 'i', 'ir', 2, 7)", "true good"},
        {"AddItem('501', 'u', 'ur', 'i', 'ir', '2', 7)", "true good"},
        {"AddItem('herb', 'u', 'ur', 'i', 'ir', 2, 7)", "error found :1st argment is must number [itemID:0]"},
        {"AddItem('herb', 'u', 'ur', 'i', 'ir', 2)", "error found :7th argment is must number"},
        {"AddItem(501, 'u', 'ur', 'i', 'ir', 'two', 7)", "error found :6th argment is must number [itemID:501]"},
        {"AddItem(501, 'u', 'ur', 'i', {}, 2, 7)", "error found :5th argment is must string [itemID:501]"},
        {"AddItem(501, nil, 'ur', nil, 'ir', 2, 7)", "error found :4th argment is must string [itemID:501]"},
        {"AddItem(501, 'u', true, 'i', 'ir', 2, 7)", "error found :3th argment is must string [itemID:501]"},
        {"AddItem(501, 5, 'ur', 'i', 'ir', 2, 7)", "true good"},
        {"AddItemIdentifiedDesc(501)", "error found :2nd argment is must string"},
        {"AddItemIdentifiedDesc('x', 'line')", "error found :1st argment is must number"},
        {"AddItemUnidentifiedDesc(501, 'line')", "true good"},
        {"AddItemEffectInfo(501, 'x')", "error found :2nd argment is must number"},
        {"AddItemIsCostume(501, 1)", "error found :2nd argment is must boolean"},
        {"AddItemIsCostume(501, false)", "true good"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Answer(c.call), c.answer) << c.call;
}

TEST(ItemInfo, MainsAnswerDecidesTheLoad)
{
    CItemInfoMgr mgr;
    EXPECT_EQ(TestAccess<CItemInfoMgr>::LoadScript(mgr, "function main() return true, 5 end"), "")
        << "a number counts as a string";
    EXPECT_EQ(TestAccess<CItemInfoMgr>::LoadScript(mgr, "function main() return true, {} end"),
              "second return value is not string...");
    EXPECT_EQ(TestAccess<CItemInfoMgr>::LoadScript(mgr, "function main() return false, 'x' end"),
              "error found :x");
    EXPECT_NE(TestAccess<CItemInfoMgr>::LoadScript(mgr, "function main( end"), "");
    EXPECT_NE(TestAccess<CItemInfoMgr>::LoadScript(mgr, "AddItem(501, 'u', 'ur', 'i', 'ir', 2, 7)"), "")
        << "a script without main fails";
}

TEST(ItemInfo, RecordsAnswerEffectsAndCostumes)
{
    CItemInfoMgr mgr;
    ASSERT_EQ(TestAccess<CItemInfoMgr>::LoadScript(
                  mgr, "AddItem(501, 'u', 'ur', 'i', 'ir', 2, 7)\n"
                       "AddItemEffectInfo(502, 33)\nAddItemIsCostume(503, true)\n" +
                           std::string(kMainGood)),
              "");
    EXPECT_EQ(mgr.GetEffectId(501), 0);
    EXPECT_EQ(mgr.GetEffectId(502), 33);
    EXPECT_EQ(mgr.GetEffectId(504), -1);
    EXPECT_EQ(mgr.IsCostume(503), 1);
    EXPECT_EQ(mgr.IsCostume(504), 0);
    EXPECT_EQ(mgr.GetEffectId(504), 0) << "asking for the costume flag made the record";
}

TEST(ItemInfo, TheItemTablesTakeTheRecordsWithoutAnItemFile)
{
    ScopedDataFolder data;
    testsupport::MessageBoxRecorder boxes;
    const int service = g_serviceType;
    g_serviceType = 1;
    data.Write("data\\ItemMoveInfoV5.txt", "// none\r\n");
    data.Write("data\\EventIdNum2itemDescTable.txt", "501#\r\nFrom the table.\r\n#\r\n");
    data.Write("data\\EventIdNum2ItemResNameTable.txt", "501#herb_picture#\r\n");
    data.Write("System/iteminfo_Ziv.lub", "AddItem(501, 'Leaf', 'leaf', 'Herb', 'herb', 2, 7)\n"
                                          "AddItemIdentifiedDesc(501, 'From the script.')\n"
                                          "AddItemEffectInfo(502, 33)\n" +
                                              std::string(kMainGood));
    ASSERT_TRUE(CItemInfoMgr::CreateInstance());
    EXPECT_FALSE(CItemInfoMgr::CreateInstance());
    ASSERT_TRUE(g_itemInfoMgr->Load());
    LoadItemTables();
    const ITEM_DESC* herb = GetItemDesc(501);
    EXPECT_STREQ(herb->identifiedDisplayName, "Herb");
    EXPECT_STREQ(herb->unidentifiedDisplayName, "Leaf");
    EXPECT_STREQ(herb->identifiedResourceName, "herb_picture") << "the resource tables come after the merge";
    ASSERT_EQ(herb->identifiedDescription.size(), 2u);
    EXPECT_STREQ(herb->identifiedDescription[0], "From the table.");
    EXPECT_STREQ(herb->identifiedDescription[1], "From the script.");
    EXPECT_EQ(herb->slotCount, 2);
    EXPECT_EQ(herb->viewNumber, 7);
    EXPECT_STREQ(GetItemDesc(502)->identifiedDisplayName, "") << "a record made by another call has empty names";

    data.Write("System/iteminfo_Ziv.lub", "function main() return false, 'broken' end\n");
    EXPECT_FALSE(g_itemInfoMgr->Load());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].title, "CItemInfoMgr");
    EXPECT_EQ(boxes.Boxes()[0].text, "error found :broken");

    CItemInfoMgr::DestroyInstance();
    ClearItemTables();
    g_serviceType = service;
}

} // namespace
