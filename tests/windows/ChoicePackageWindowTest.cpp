// The package box choice over a package table made in the test: when each list's scroll
// bar shows, which set a press selects, how far the lists scroll (and that a press on a
// track does not), the question before the choice and the choice sent, and an item row
// past the set's last item.
#include "controls/gauges/UIScrollBar.h"
#include "foundation/data/CChoicePackageMgr.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/windows/ItemWindowFixture.h"
#include "windows/boxes/CChoicePackageItemBoxWnd.h"
#include "windows/crafting/ItemOfferWindows.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

constexpr int kBox = 12500;

class ChoicePackage : public ItemWindowFixture
{
protected:
    ChoicePackage()
    {
        ItemOfferWindows::RegisterWindowClasses();
        CSelectPackageItemMgr::DestroyInstance();
        CSelectPackageItemMgr::CreateInstance();
    }
    ~ChoicePackage() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        UnregisterWindowClasses(ItemOfferWindows::RegisterWindowClasses);
        CSelectPackageItemMgr::DestroyInstance();
    }
    // A box with sets of the given item counts; set ids from 31 on.
    static void Box(std::initializer_list<int> itemCounts)
    {
        CSelectPackageItemMgr::lcPackage* package = g_selectPackageItemMgr->GetOrCreatePackage(kBox);
        int setId = 31;
        for (int items : itemCounts)
        {
            package->GetOrCreateBox(setId, "Set " + std::to_string(setId));
            for (int i = 0; i < items; ++i)
                package->AddItem(setId, 501 + i, i + 1, 0, 0, 0);
            ++setId;
        }
    }
    CChoicePackageItemBoxWnd* Open()
    {
        auto* w = dynamic_cast<CChoicePackageItemBoxWnd*>(g_windowMgr.MakeWindow(WID_CHOICE_PACKAGE_ITEM_BOX));
        if (w)
            w->SendMsg(nullptr, CChoicePackageItemBoxWnd::kTakeMsg,
                       reinterpret_cast<intptr_t>(CChoicePackageMgr::GetSets(kBox)), kBox, 9);
        return w;
    }
    static int RowY(int row) { return CChoicePackageItemBoxWnd::kTop + 5 + CChoicePackageItemBoxWnd::kRowHeight * row; }
};

} // namespace

TEST_F(ChoicePackage, EachListsBarShowsFromTheEighthRow)
{
    EXPECT_EQ(CChoicePackageMgr::GetSets(kBox), nullptr) << "no package box";
    for (const int sets : {7, 8})
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        CSelectPackageItemMgr::DestroyInstance();
        CSelectPackageItemMgr::CreateInstance();
        Box(std::initializer_list<int>{});
        for (int s = 0; s < sets; ++s)
            g_selectPackageItemMgr->GetOrCreatePackage(kBox)->GetOrCreateBox(31 + s, "Set");
        g_selectPackageItemMgr->GetOrCreatePackage(kBox)->AddItem(31, 501, 1, 0, 0, 0);
        for (int i = 0; i < 7; ++i)
            g_selectPackageItemMgr->GetOrCreatePackage(kBox)->AddItem(32, 501, 1, 0, 0, 0);
        auto* w = Open();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->SetBar()->m_show, sets == 8 ? 1 : 0) << sets << " sets";
        w->OnLBtnDown(50, RowY(1));
        EXPECT_EQ(w->SelectedSet(), 1);
        EXPECT_EQ(w->ItemBar()->m_show, 0) << "seven items";
        if (sets == 8)
        {
            g_selectPackageItemMgr->GetOrCreatePackage(kBox)->AddItem(32, 502, 1, 0, 0, 0);
            w->ResetItemScroll();
            EXPECT_EQ(w->ItemBar()->m_show, 1) << "eight items";
        }
    }
}

TEST_F(ChoicePackage, APressBelowTheLastSetSelectsItAndTheListsScrollWithinTheirRows)
{
    Box({1, 9});
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->FirstItemRow(), -1);
    w->OnLBtnDown(50, RowY(5));
    EXPECT_EQ(w->SelectedSet(), 1) << "the last set";
    EXPECT_EQ(w->FirstItemRow(), 0);
    for (const int trackMsg : {9, 10})
        w->SendMsg(w->ItemBar(), trackMsg, 0);
    EXPECT_EQ(w->FirstItemRow(), 0);
    w->SendMsg(w->ItemBar(), 7, 5);
    EXPECT_EQ(w->FirstItemRow(), 2) << "9 items, 7 rows";
    w->SendMsg(w->ItemBar(), 7, -4);
    EXPECT_EQ(w->FirstItemRow(), 0);
    w->SendMsg(w->SetBar(), 7, 1);
    EXPECT_EQ(w->FirstSetRow(), 0) << "the hidden set bar does not scroll";
    w->OnMouseHover(300, 40);
    w->OnWheel(-120);
    EXPECT_EQ(w->FirstItemRow(), 1);
}

TEST_F(ChoicePackage, SelectAsksAndSendsTheSetOnlyWhenNotCancelled)
{
    Box({2, 3});
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, 6, CChoicePackageItemBoxWnd::kSelectId);
    EXPECT_TRUE(mode.Requests().empty()) << "no set selected";
    w->OnLBtnDown(50, RowY(1));
    mode.modalAnswer = 183;
    w->SendMsg(nullptr, 6, CChoicePackageItemBoxWnd::kSelectId);
    EXPECT_TRUE(mode.Requests().empty()) << "cancelled";
    mode.modalAnswer = 182;
    w->SendMsg(nullptr, 6, CChoicePackageItemBoxWnd::kSelectId);
    ASSERT_EQ(mode.Requests().size(), 1U);
    EXPECT_EQ(mode.Requests()[0].msg, CChoicePackageItemBoxWnd::kModeChoose);
    EXPECT_EQ(mode.Requests()[0].a, 9);
    EXPECT_EQ(mode.Requests()[0].b, kBox);
}

TEST_F(ChoicePackage, ARightPressPastTheSetsLastItemDescribesNothing)
{
    Box({2});
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    w->OnLBtnDown(50, RowY(0));
    w->OnRBtnDown(300, RowY(3));
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ITEM_COLLECTION), nullptr);
    w->OnRBtnDown(300, RowY(1));
    EXPECT_NE(g_windowMgr.GetWindow(WID_ITEM_COLLECTION), nullptr);
}

TEST_F(ChoicePackage, AmountsEndNearTheSameColumn)
{
    const struct
    {
        int amount, x;
    } cases[] = {{1, 198}, {25, 193}, {30000, 178}};
    for (const auto& c : cases)
        EXPECT_EQ(CChoicePackageItemBoxWnd::AmountX(c.amount), c.x) << c.amount;
}

TEST_F(ChoicePackage, ThePackageScriptGivesEachBoxItsSetsAndItems)
{
    ScopedDataFolder data;
    data.Write("data\\LuaFiles514\\Lua Files\\selectpackage\\selectpackageitem.lua",
               "local boxes = { {12500, 31, 'Berries'}, {12500, 32, 'Knives'}, {12501, 40, 'Other'} }\n"
               "local items = { {12500, 31, 501, 5, 0, 0, 0}, {12500, 32, 1201, 1, 3600, 4, 1},\n"
               "                {12501, 41, 501, 1, 0, 0, 0} }\n"
               "function querypackageitemboxname(i) local b = boxes[i] if not b then return 0, 0, '' end\n"
               "  return b[1], b[2], b[3] end\n"
               "function querychoicepackageitemlist(i) local t = items[i] if not t then return 0, 0, 0, 0, 0, 0, 0 end\n"
               "  return t[1], t[2], t[3], t[4], t[5], t[6], t[7] end\n");
    g_selectPackageItemMgr->Load();
    const CChoicePackageMgr::Sets* sets = CChoicePackageMgr::GetSets(12500);
    ASSERT_NE(sets, nullptr);
    ASSERT_EQ(sets->GetBoxCount(), 2U);
    EXPECT_EQ(sets->GetBox(1)->GetName(), "Knives");
    EXPECT_EQ(sets->GetBox(1)->GetBoxId(), 32);
    const ITEM_RECORD* knife = sets->GetBox(1)->GetItem(0);
    ASSERT_NE(knife, nullptr);
    EXPECT_EQ(knife->GetItemId(), 1201);
    EXPECT_EQ(knife->refineLevel, 4);
    EXPECT_EQ(knife->rentalTime, 3600);
    EXPECT_EQ(knife->randomOptionCount, 3);
    // A row naming a set its box never listed adds nothing.
    ASSERT_NE(CChoicePackageMgr::GetSets(12501), nullptr);
    EXPECT_EQ(CChoicePackageMgr::GetSets(12501)->GetBox(0)->GetItemCount(), 0U);
    EXPECT_EQ(CChoicePackageMgr::GetSets(501), nullptr);
}
