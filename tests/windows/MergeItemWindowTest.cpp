// The item merge window over the inventory: its snapped sizes and row counts, the icon
// circle a press must hit, Ctrl selecting every stack of one item, the requests of OK and
// Cancel, and the merged stack's new amount.
#include "controls/buttons/UICheckBox.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/windows/ItemWindowFixture.h"
#include "windows/boxes/CMergeItemWnd.h"
#include "windows/crafting/ItemOfferWindows.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

bool g_mergeCtrl = false;

class MergeItem : public ItemWindowFixture
{
protected:
    MergeItem()
    {
        ItemOfferWindows::RegisterWindowClasses();
        CMergeItemWnd::s_ctrlHeld = [] { return g_mergeCtrl; };
        g_mergeCtrl = false;
    }
    ~MergeItem() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        UnregisterWindowClasses(ItemOfferWindows::RegisterWindowClasses);
    }
    // The window with the stacks at the indices (each held as given: index -> item id).
    CMergeItemWnd* Open(const std::vector<std::pair<int, int>>& stacks)
    {
        std::vector<uint16_t> indices;
        for (const auto& [index, itemId] : stacks)
        {
            Hold(index, itemId, 3, 10);
            indices.push_back(static_cast<uint16_t>(index));
        }
        auto* w = dynamic_cast<CMergeItemWnd*>(g_windowMgr.MakeWindow(WID_MERGE_ITEM));
        if (w)
            w->SendMsg(nullptr, 34, reinterpret_cast<intptr_t>(indices.data()), static_cast<intptr_t>(indices.size()));
        return w;
    }
    // A press on the icon circle of the stack at a grid position.
    static void Press(CMergeItemWnd* w, int position)
    {
        const int column = position % w->Columns(), row = position / w->Columns();
        w->OnLBtnDown(CMergeItemWnd::kGridX + column * CMergeItemWnd::kCell + 15,
                      CMergeItemWnd::kGridY + row * CMergeItemWnd::kCell + 12);
    }
    static std::vector<int> Checks(const CMergeItemWnd* w)
    {
        std::vector<int> out;
        for (const UICheckBox* box : w->Boxes())
            out.push_back(box->GetCheck());
        return out;
    }
};

} // namespace

TEST_F(MergeItem, OpensAt195By155FromTheScreensCentreAndSnapsToWholeCells)
{
    auto* w = Open({{2, 501}, {3, 501}});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_width, 195);
    EXPECT_EQ(w->m_height, 155);
    EXPECT_EQ(w->m_x, 400);
    EXPECT_EQ(w->m_y, 300);
    const struct
    {
        int w, h, width, height, columns, rows;
    } cases[] = {{100, 100, 195, 155, 5, 3}, {300, 200, 300, 190, 8, 4}, {1000, 1000, 370, 260, 10, 6},
                 {230, 259, 230, 225, 6, 5}};
    for (const auto& c : cases)
    {
        w->SendMsg(nullptr, 14, 7, c.w, c.h);
        EXPECT_EQ(w->m_width, c.width) << c.w;
        EXPECT_EQ(w->m_height, c.height) << c.h;
        EXPECT_EQ(w->Columns(), c.columns);
        EXPECT_EQ(w->Rows(), c.rows);
    }
}

TEST_F(MergeItem, TheRowCountAddsOneRowOnlyAboveOneFullRow)
{
    std::vector<std::pair<int, int>> ten, three;
    for (int i = 0; i < 10; ++i)
        ten.push_back({2 + i, 501});
    for (int i = 0; i < 3; ++i)
        three.push_back({2 + i, 501});
    auto* w = Open(ten);
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, 14, 7, 195, 120); // 5 columns, 3 rows: 3 rows in all
    EXPECT_EQ(w->MaxFirstRow(), 0);
    w->SendMsg(nullptr, 7, 1);
    EXPECT_EQ(w->FirstRow(), 0);
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    w = Open(three);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->MaxFirstRow(), 0);
}

TEST_F(MergeItem, APressChecksOnlyInsideTheIconCircle)
{
    auto* w = Open({{2, 501}, {3, 502}});
    ASSERT_NE(w, nullptr);
    const struct
    {
        int x, y, index;
    } cases[] = {{25, 32, 2}, {34, 32, 2}, {35, 32, -1}, {25, 23, 2}, {25, 22, -1}, {60, 32, 3}, {95, 32, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(w->ItemAt(c.x, c.y), c.index) << c.x << "," << c.y;
    Press(w, 1);
    EXPECT_EQ(Checks(w), (std::vector<int>{0, 1}));
}

TEST_F(MergeItem, CtrlChecksEveryStackOfTheItemAndUnchecksTheOthers)
{
    auto* w = Open({{2, 501}, {3, 502}, {4, 501}, {5, 501}});
    ASSERT_NE(w, nullptr);
    Press(w, 1);
    g_mergeCtrl = true;
    Press(w, 0);
    EXPECT_EQ(Checks(w), (std::vector<int>{1, 0, 1, 1}));
    // Again on one of them, all of that item being checked: all go off.
    Press(w, 3);
    EXPECT_EQ(Checks(w), (std::vector<int>{0, 0, 0, 0}));
    Press(w, 2);
    Press(w, 1);
    EXPECT_EQ(Checks(w), (std::vector<int>{0, 1, 0, 0}));
    // Where no icon lies every box goes off.
    w->OnLBtnDown(34, 60);
    EXPECT_EQ(Checks(w), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(MergeItem, OkSendsTheCheckedStacksWithTheirOwnLengthAndCancelEndsTheMerge)
{
    auto* w = Open({{2, 501}, {3, 501}, {4, 501}});
    ASSERT_NE(w, nullptr);
    Press(w, 0);
    w->SendMsg(nullptr, 6, CMergeItemWnd::kOkId);
    EXPECT_TRUE(packets.empty()) << "one stack is not enough";
    Press(w, 2);
    w->SendMsg(nullptr, 6, CMergeItemWnd::kOkId);
    ASSERT_EQ(packets.size(), 1U);
    EXPECT_EQ(packets[0], (std::vector<uint8_t>{0x6E, 0x09, 8, 0, 2, 0, 4, 0}));
    w->SendMsg(nullptr, 6, CMergeItemWnd::kCloseId);
    ASSERT_EQ(packets.size(), 2U);
    EXPECT_EQ(packets[1], (std::vector<uint8_t>{0x74, 0x09}));
    g_windowMgr.ProcessInput();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_MERGE_ITEM), nullptr);
}

TEST_F(MergeItem, AMergedStackTakesItsNewAmountAndAnUnknownIndexAddsNothing)
{
    auto* w = Open({{2, 501}, {3, 501}});
    ASSERT_NE(w, nullptr);
    const int held = g_sessionMgr.GetInventoryCount();
    w->SendMsg(nullptr, 60, 2, 20);
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(2).count, 20);
    w->SendMsg(nullptr, 60, 9, 20);
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(9).index, 0);
    EXPECT_EQ(g_sessionMgr.GetInventoryCount(), held);
}
