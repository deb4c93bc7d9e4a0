// The item description window: the toggle of a second right click, the refresh that
// never closes, the option texts a data script gives (filled only when they are plain
// integer formats), the sizing rule, the card row, the book buttons and the pet egg line,
// and the window opened from the inventory and the equipment window by a right click.
#include "data/item/ItemTables.h"
#include "platform/text/CodePage.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/windows/EquipSideWindowFixture.h"
#include "ui/UIRectInfo.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/UIItemMoveInfo.h"
#include "controls/buttons/UISpriteButton.h"
#include "controls/text/UITextViewer.h"
#include "windows/equipment/EquipWindows.h"
#include "windows/equipment/UIEquipWnd.h"
#include "windows/items/UIItemCollectionWnd.h"
#include "windows/items/UIItemWnd.h"
#include "foundation/text/MsgStringTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class ItemDescription : public ItemWindowFixture
{
protected:
    ItemDescription() { EquipWindows::RegisterWindowClasses(); }
    ~ItemDescription() override
    {
        g_windowMgr.Reset();
        EquipWindows::UnregisterWindowClasses();
    }
    static ITEM_RECORD Item(int itemId, int type = 3, bool identified = true)
    {
        ITEM_RECORD item;
        item.index = 7;
        item.SetItemId(itemId);
        item.typeCode = type;
        item.count = 1;
        item.identified = identified;
        return item;
    }
    UIItemCollectionWnd* Show(const ITEM_RECORD& item, int refresh = 0) { return ShowItemDescription(item, refresh); }
};

TEST(ItemOptionText, OnlyPlainIntegerFormatsAreFilledAndEverythingElseShowsAsText)
{
    struct Case
    {
        const char* format;
        std::string shown;
    } cases[] = {
        {"Attack +%d", "Attack +12"},
        {"%d%% more damage to size %d", "12% more damage to size 3"},
        {"Level %3d", "Level  12"},
        {"%+d hit", "+12 hit"},
        {"Plain words", "Plain words"},
        {"Name %s here", "Name %s here"},          // a text conversion would read a pointer
        {"%d %d %d", "%d %d %d"},                  // a third conversion has no value
        {"Count %n", "Count %n"},                  // writes through a pointer
        {"%ld wide", "%ld wide"},                  // a long reads past the int
        {"ends with %", "ends with %"},
        {"%hd short", "12 short"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIItemCollectionWnd::FormatOptionText(c.format, 12, 3), c.shown) << c.format;
    EXPECT_EQ(UIItemCollectionWnd::FormatOptionText(nullptr, 1, 2), "");
}

TEST_F(ItemDescription, ASecondRightClickOnTheSameItemClosesAndARefreshOrAChangedItemKeepsItOpen)
{
    const ITEM_RECORD plain = Item(501);
    ASSERT_NE(Show(plain), nullptr);
    EXPECT_EQ(Show(plain), nullptr);
    ASSERT_NE(Show(plain), nullptr);
    EXPECT_NE(Show(plain, 1), nullptr);
    ITEM_RECORD refined = plain;
    refined.refineLevel = 4;
    EXPECT_NE(Show(refined), nullptr);
    ITEM_RECORD carded = refined;
    carded.cards[1] = 4001;
    UIItemCollectionWnd* w = Show(carded);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Item().cards[1], 4001);
}

TEST_F(ItemDescription, EquipmentGetsTheCardRowAndTheHeightStaysWithinItsLimits)
{
    UIItemCollectionWnd* w = Show(Item(1201, 4));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->HasCardRow());
    EXPECT_GE(w->m_height, 175);
    w->FitHeight(2000);
    EXPECT_EQ(w->m_height, UIItemCollectionWnd::kMaxHeight);
    w->FitHeight(10);
    EXPECT_EQ(w->m_height, 175);
    // The viewer and the grip follow the height.
    EXPECT_EQ(w->Viewer()->m_height, 175 - 69);
    // The text area is painted in the window's own colour, not the viewer's default.
    EXPECT_EQ(w->Viewer()->m_bgColor, 0xFF000000u | UIFrameWnd::SkinColorChip(2, 2));

    UIItemCollectionWnd* plain = Show(Item(501));
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->HasCardRow());
    EXPECT_EQ(plain->m_height, UIItemCollectionWnd::kHeight);
    // Unidentified equipment and the reserved ids have no card row.
    EXPECT_FALSE(Show(Item(1202, 4, false))->HasCardRow());
    EXPECT_FALSE(Show(Item(9100, 4))->HasCardRow());
}

TEST_F(ItemDescription, TheRestrictionLinkShowsBelowTheTextOnlyForARestrictedItem)
{
    ScopedDataFolder data;
    data.Write("data\\ItemMoveInfoV5.txt", "7001 1 1 0 0 0 1 0 0\r\n");
    LoadItemTables();
    // A short description: the window grows by the link's height and the link stands in it.
    UIItemCollectionWnd* w = Show(Item(7001));
    ASSERT_NE(w, nullptr);
    UIItemMoveInfo* link = w->MoveButton();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(w->m_height, 123 + link->m_height);
    EXPECT_EQ(link->m_itemId, 7001);
    EXPECT_GE(link->m_y, 0);
    EXPECT_LE(link->m_y + link->m_height, w->m_height);
    // The next item shown has no restriction: the link goes away.
    w = Show(Item(501));
    ASSERT_NE(w, nullptr);
    EXPECT_LT(w->MoveButton()->m_y, 0);
    ClearItemTables();
}

TEST_F(ItemDescription, BookButtonsShowOnlyForAHeldItemAndAPetEggNamesItsIntimacy)
{
    UIItemCollectionWnd* w = Show(Item(7001));
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 2; ++i)
        EXPECT_LT(w->BookButton(i)->m_y, 0);
    Hold(12, 7002, 3);
    w = Show(Item(7002));
    ASSERT_NE(w, nullptr);
    // Held, but not in the book table: still out of sight.
    EXPECT_EQ(w->BookButton(0)->m_y, -94);

    struct Case
    {
        int third;
        int word;
    } cases[] = {{0, 2866}, {1, 672}, {3, 669}, {5, 675}, {9, 2866}};
    for (const Case& c : cases)
        EXPECT_STREQ(UIItemCollectionWnd::IntimacyWord(c.third), MsgStr(c.word)) << c.third;
}

TEST_F(ItemDescription, ARightClickInTheInventoryOrOnAWornItemDescribesIt)
{
    Hold(21, 501, 0);
    UIItemWnd* inventory = dynamic_cast<UIItemWnd*>(g_windowMgr.MakeWindow(WID_ITEM));
    ASSERT_NE(inventory, nullptr);
    inventory->OnRBtnDown(UIItemBaseWnd::kGridX + 4, UIItemBaseWnd::kGridY + 4);
    auto* w = dynamic_cast<UIItemCollectionWnd*>(g_windowMgr.GetWindow(WID_ITEM_COLLECTION));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Item().GetItemId(), 501);
    inventory->OnRBtnDown(UIItemBaseWnd::kGridX + 4, UIItemBaseWnd::kGridY + 4);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ITEM_COLLECTION), nullptr);
    g_windowMgr.ProcessInput();

    ITEM_RECORD worn = Item(2301, 4);
    worn.locationBits = worn.wearState = 0x10;
    worn.index = 22;
    g_sessionMgr.EquipItem(worn);
    auto* equipment = dynamic_cast<UIEquipWnd*>(g_windowMgr.MakeWindow(WID_EQUIP));
    ASSERT_NE(equipment, nullptr);
    equipment->OnRBtnDown(200, UIEquipWnd::kContentTop + 47);
    w = dynamic_cast<UIItemCollectionWnd*>(g_windowMgr.GetWindow(WID_ITEM_COLLECTION));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Item().GetItemId(), 2301);
}

TEST_F(ItemDescription, ABadRecordPutsTheWindowAtTheDefaultPlaceScaledByTheScreenHeight)
{
    UIRectInfo& record = g_windowMgr.Layout(LAYOUT_ITEM_COLLECTION);
    record.width = 10;
    UIWindow* w = g_windowMgr.MakeWindow(WID_ITEM_COLLECTION);
    ASSERT_NE(w, nullptr);
    // 800 x 600: x (800 - 640) / 2 + 280, y 126 x 600 / 480 (not x 800 / 640).
    EXPECT_EQ(w->m_x, 360);
    EXPECT_EQ(w->m_y, 157);
    EXPECT_EQ(record.width, 280);
}

} // namespace
