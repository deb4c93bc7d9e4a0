#include "windows/items/UIRoundBoxTooltipWnd.h"

#include "app/CMouse.h"
#include "controls/common/UIItemMoveInfo.h"
#include "controls/text/UIColoringTextViewer.h"
#include "data/item/ItemTables.h"
#include "tests/controls/SurfacePixel.h"
#include "tests/support/ScopedRestore.h"
#include "tests/windows/MapAndQuestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class UIRoundBoxTooltipWndTest : public MapAndQuestFixture
{
protected:
    UIRoundBoxTooltipWndTest()
        : MapAndQuestFixture({{2788, "No dropping"},
                              {2789, "No storage"},
                              {2790, "No cart"},
                              {2791, "No mail"},
                              {2792, "No trading"},
                              {2794, "No guild storage"},
                              {2795, "No selling"}})
    {
        // id, then drop, trade, storage, cart, sell to an NPC, mail, auction, guild storage.
        data.Write("data\\ItemMoveInfoV5.txt", "501 1 1 0 0 0 1 0 0\r\n"
                                               "502 0 0 0 0 0 0 1 0\r\n"
                                               "503 1 1 1 1 1 1 1 1\r\n");
        LoadItemTables();
        g_mouse.SetX(300);
        g_mouse.SetY(200);
    }
    ~UIRoundBoxTooltipWndTest() override { ClearItemTables(); }

    // The tooltip as the item collection's link asks for it.
    static UIRoundBoxTooltipWnd* Hover(int itemId)
    {
        UIItemMoveInfo link;
        link.m_itemId = itemId;
        link.OnMouseHover(0, 0);
        return dynamic_cast<UIRoundBoxTooltipWnd*>(g_windowMgr.GetWindow(WID_ROUND_BOX_TOOLTIP));
    }

    ScopedRestore<CMouse> mouse{g_mouse, CMouse()};
};

} // namespace

TEST_F(UIRoundBoxTooltipWndTest, ListsTheRestrictionsInItsOrderBesideThePointer)
{
    UIRoundBoxTooltipWnd* w = Hover(501);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->m_viewer, nullptr);
    // Each line keeps the line feed that ended it (drawn as nothing).
    EXPECT_EQ(w->m_viewer->m_lines, (std::vector<std::string>{"No dropping\n", "No mail\n", "No trading"}));
    EXPECT_EQ(w->m_viewer->m_forcedLines, 3);
    EXPECT_EQ(w->m_viewer->m_currentColour, 0x803B1Au);
    EXPECT_EQ(w->m_show, 1);
    // Sized to the widest line and three rows 4.8 pixels apart, the box 2 pixels larger.
    const int width = w->GetTextWidth("No dropping", 11, 0, 12, false, false);
    const int line = w->GetTextHeight("No dropping", 11, 0, 12, false, false);
    EXPECT_EQ(w->m_viewer->m_width, width + 15);
    EXPECT_EQ(w->m_viewer->m_height, static_cast<int>(static_cast<float>(3 * line + 10) + 2 * 4.8f + 1.0f));
    EXPECT_EQ((std::vector<int>{w->m_width, w->m_height}),
              (std::vector<int>{w->m_viewer->m_width + 2, w->m_viewer->m_height + 2}));
    EXPECT_EQ((std::vector<int>{w->m_x, w->m_y}), (std::vector<int>{326, 200}));

    // Every flag but the auction's has its line, in the tooltip's own order.
    std::string widest;
    int lines = 0;
    EXPECT_EQ(UIRoundBoxTooltipWnd::RestrictionText(503, &widest, &lines),
              "No dropping\nNo storage\nNo cart\nNo mail\nNo trading\nNo guild storage\nNo selling");
    EXPECT_EQ(widest, "No guild storage");
    EXPECT_EQ(lines, 7);

    w->OnDraw();
    EXPECT_EQ(SurfacePixel(*w, w->m_width / 2, 0), 0xB8B8EFu) << "the outer box";
    EXPECT_EQ(SurfacePixel(*w, 2, w->m_height / 2), 0xE7E7EFu) << "the inner box";
}

TEST_F(UIRoundBoxTooltipWndTest, NoRestrictionHidesItItemZeroChangesNothingAndCloseDeletesIt)
{
    UIRoundBoxTooltipWnd* w = Hover(501);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Hover(502), w) << "the same tooltip is reused";
    EXPECT_EQ(w->m_show, 0) << "only the auction flag: nothing to list";
    EXPECT_TRUE(w->m_viewer->m_lines.empty());

    Hover(501);
    const std::vector<int> place{w->m_x, w->m_y, w->m_width, w->m_height};
    g_mouse.SetX(10);
    EXPECT_EQ(w->SendMsg(nullptr, UIRoundBoxTooltipWnd::kShowMoveInfoMsg, 0), 0);
    EXPECT_EQ((std::vector<int>{w->m_x, w->m_y, w->m_width, w->m_height}), place);
    EXPECT_EQ(w->m_viewer->m_lines.size(), 3u);

    w->SendMsg(nullptr, 6, UIRoundBoxTooltipWnd::kCloseId);
    EXPECT_FALSE(WindowOpen(WID_ROUND_BOX_TOOLTIP));
}
