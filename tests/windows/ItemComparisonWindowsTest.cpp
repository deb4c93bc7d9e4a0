// The comparison and card windows around the item description: the worn item shown
// beside the description and glued to it, the card window with the compared card beside
// it, their places, and what closes them (neither comparison has a close button).
#include "controls/buttons/UIBitmapButton.h"
#include "controls/text/UITextViewer.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/windows/EquipSideWindowFixture.h"
#include "ui/UIRectInfo.h"
#include "windows/items/UIItemCollectionWnd.h"

#include <gtest/gtest.h>

#include <array>

namespace
{

class ItemComparison : public EquipSideWindowFixture
{
protected:
    ItemComparison() { g_sessionMgr.m_itemCompare = 1; }

    // A coat of the given id, its cards in the slots.
    static ITEM_RECORD Coat(int itemId, int index, std::array<int, 4> cards = {0, 0, 0, 0})
    {
        ITEM_RECORD item = HeldItemRecord(index, itemId, 4, 1);
        item.locationBits = 16;
        for (size_t i = 0; i < 4; ++i)
            item.cards[i] = cards[i];
        return item;
    }
    static void Wear(ITEM_RECORD item)
    {
        item.wearState = item.locationBits;
        g_sessionMgr.EquipItem(item);
    }
    static UIItemCollectionWnd* Window(int id)
    {
        return dynamic_cast<UIItemCollectionWnd*>(g_windowMgr.GetWindow(id));
    }
    static UIItemCollectionWnd* Describe(const ITEM_RECORD& item) { return ShowItemDescription(item); }
    // A right click on card slot i of the window's card row.
    static void RightClickCard(UIItemCollectionWnd* w, int slot)
    {
        w->OnRBtnDown(3 + 25 * slot + 10, w->m_height - 10);
    }
    static void ExpectBeside(const UIWindow* w, const UIWindow* owner)
    {
        ASSERT_NE(w, nullptr);
        ASSERT_NE(owner, nullptr);
        EXPECT_EQ(w->m_x, owner->m_x - w->m_width);
        EXPECT_EQ(w->m_y, owner->m_y);
    }
};

TEST_F(ItemComparison, TheWornItemStandsGluedBesideTheDescriptionWithoutACloseButtonAndGoesWithIt)
{
    Wear(Coat(2301, 30));
    UIItemCollectionWnd* description = Describe(Coat(2302, 31));
    ASSERT_NE(description, nullptr);
    UIItemCollectionWnd* comparison = Window(WID_ITEM_COLLECTION_COMPARISON);
    ASSERT_NE(comparison, nullptr);
    EXPECT_EQ(comparison->Item().GetItemId(), 2301);
    ExpectBeside(comparison, description);
    ASSERT_NE(comparison->CloseButton(), nullptr);
    EXPECT_TRUE(comparison->CloseButton()->m_disabled);
    EXPECT_EQ(comparison->Viewer()->m_bgColor, 0xFF000000u | UIFrameWnd::SkinColorChip(30, 6));

    // Moving the description takes the comparison along; the comparison does not move alone.
    description->Move(500, 200);
    ExpectBeside(comparison, description);
    comparison->Move(10, 10);
    ExpectBeside(comparison, description);
    comparison->OnLBtnDown(100, 5);
    EXPECT_FALSE(comparison->IsDragging());

    // An item worn nowhere closes it; the comparison setting off as well.
    ITEM_RECORD potion = HeldItemRecord(32, 501, 0, 1);
    Describe(potion);
    g_windowMgr.ProcessInput();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ITEM_COLLECTION_COMPARISON), nullptr);
    Describe(Coat(2302, 31));
    ASSERT_NE(Window(WID_ITEM_COLLECTION_COMPARISON), nullptr);
    g_sessionMgr.m_itemCompare = 0;
    Describe(Coat(2303, 33));
    g_windowMgr.ProcessInput();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ITEM_COLLECTION_COMPARISON), nullptr);

    // Closing the description takes the comparison with it: it could not be closed else.
    g_sessionMgr.m_itemCompare = 1;
    Describe(Coat(2302, 31));
    ASSERT_NE(Window(WID_ITEM_COLLECTION_COMPARISON), nullptr);
    g_windowMgr.DeleteWindow(WID_ITEM_COLLECTION);
    g_windowMgr.ProcessInput();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ITEM_COLLECTION), nullptr);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ITEM_COLLECTION_COMPARISON), nullptr);
}

TEST_F(ItemComparison, ACardOpensTheCardWindowWithTheComparedCardBesideItAndBothCloseTogether)
{
    Wear(Coat(2301, 30, {4002, 0, 0, 0}));
    UIItemCollectionWnd* description = Describe(Coat(2302, 31, {4001, 4003, 0, 0}));
    ASSERT_NE(description, nullptr);
    ASSERT_NE(Window(WID_ITEM_COLLECTION_COMPARISON), nullptr);

    RightClickCard(description, 0);
    UIItemCollectionWnd* card = Window(WID_COMBINED_CARD_ITEM_COLLECTION);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Item().GetItemId(), 4001);
    EXPECT_EQ(card->Item().typeCode, 6);
    UIItemCollectionWnd* compared = Window(WID_COMBINED_CARD_ITEM_COLLECTION_COMPARISON);
    ASSERT_NE(compared, nullptr);
    EXPECT_EQ(compared->Item().GetItemId(), 4002);
    ExpectBeside(compared, card);
    EXPECT_TRUE(compared->CloseButton()->m_disabled);
    EXPECT_EQ(compared->Viewer()->m_bgColor, 0xFFF7DFC6u);
    card->Move(450, 300);
    ExpectBeside(compared, card);

    // The worn coat has no card in the second slot: no card comparison for it. The slot
    // lies beyond the coat's slot count, so the card window is refreshed, not toggled.
    g_windowMgr.DeleteWindow(WID_COMBINED_CARD_ITEM_COLLECTION);
    g_windowMgr.ProcessInput();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_COMBINED_CARD_ITEM_COLLECTION_COMPARISON), nullptr);
    RightClickCard(description, 1);
    RightClickCard(description, 1);
    g_windowMgr.ProcessInput();
    card = Window(WID_COMBINED_CARD_ITEM_COLLECTION);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Item().GetItemId(), 4003);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_COMBINED_CARD_ITEM_COLLECTION_COMPARISON), nullptr);

    // A card of the comparison window opens the card window but no card comparison.
    g_windowMgr.DeleteWindow(WID_COMBINED_CARD_ITEM_COLLECTION);
    g_windowMgr.ProcessInput();
    RightClickCard(Window(WID_ITEM_COLLECTION_COMPARISON), 0);
    card = Window(WID_COMBINED_CARD_ITEM_COLLECTION);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Item().GetItemId(), 4002);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_COMBINED_CARD_ITEM_COLLECTION_COMPARISON), nullptr);
}

TEST_F(ItemComparison, TheCardWindowKeepsAGoodRecordAndOtherwiseStandsAtItsDefaultScaledByTheWidth)
{
    const struct
    {
        int screenW, screenH;
        int recordX, recordW;
        int x, y;
    } cases[] = {
        {800, 600, 100, 280, 100, 50},
        // A bad record: (screen width - 640) / 2 + 280, 278 x width / 640.
        {800, 600, 100, 10, 360, 347},
        {1280, 1024, 100, 10, 600, 556},
        // A box that leaves the screen is bad as well.
        {800, 600, 700, 280, 360, 347},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.screenW);
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_windowMgr.SetScreenSize(c.screenW, c.screenH);
        UIRectInfo& record = g_windowMgr.Layout(LAYOUT_COMBINED_CARD_ITEM_COLLECTION);
        record = UIRectInfo{c.recordX, 50, c.recordW, 120};
        UIWindow* card = g_windowMgr.MakeWindow(WID_COMBINED_CARD_ITEM_COLLECTION);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->m_x, c.x);
        EXPECT_EQ(card->m_y, c.y);
        card->Move(120, 140);
        card->SaveInfo();
        EXPECT_EQ(record.x, 120);
        EXPECT_EQ(record.y, 140);
    }
}

} // namespace
