#include "controls/buttons/UIBitmapButton.h"
#include "controls/lists/UIComboBox.h"
#include "controls/lists/UIComboBoxDef2Wnd.h"
#include "controls/lists/UIComboBoxDefWnd.h"
#include "controls/lists/UIComboBoxEx.h"
#include "controls/lists/UIComboBoxID.h"
#include "controls/lists/UIComboBoxV2Wnd.h"
#include "controls/lists/UIItemStoreComboBox.h"
#include "controls/lists/UIItemStoreComboBoxWnd.h"
#include "controls/lists/UINewComboBoxCtrl.h"
#include "controls/text/UIStaticText.h"
#include "tests/controls/BitmapFolder.h"
#include "tests/controls/ControlFixture.h"
#include "tests/controls/SurfacePixel.h"

#include <gtest/gtest.h>

namespace
{

class ComboTest : public ControlFixture
{
protected:
    template <typename List> List* MakeList(int lines)
    {
        window = Open(1, 0, 0, 300, 300);
        auto* list = new List;
        list->Create(0, 0, 100, 80, 1); // five rows of 16 pixels
        window->AddChild(list);
        for (int i = 0; i < lines; ++i)
        {
            const std::string line = "line" + std::to_string(i);
            list->SendMsg(nullptr, 31, reinterpret_cast<intptr_t>(line.c_str()), 0x10 + i, i == 2 ? 5 : 0);
        }
        return list;
    }
    std::vector<ProbeWindow::Message> Choices(const ProbeWindow* w) const
    {
        std::vector<ProbeWindow::Message> out;
        for (const auto& m : w->messages)
            if (m.msg == 39)
                out.push_back(m);
        return out;
    }
    ProbeWindow* window = nullptr;
};

} // namespace

TEST_F(ComboTest, ReleaseReportsTheLineToTheParentWhileNoOwnerWindowExists)
{
    auto* list = MakeList<UIComboBox>(4);
    EXPECT_EQ(list->m_ownerId, 10007);
    Open(26); // the pop-up combo window
    list->OnMouseMove(5, 2 * 16 + 3);
    EXPECT_EQ(list->m_selected, 2);
    list->OnMouseMove(5, 3 * 16 + 3);
    EXPECT_EQ(list->m_selected, 3) << "the highlight follows the mouse";
    EXPECT_TRUE(Choices(window).empty()) << "nothing is told before the release";
    list->OnLBtnUp(5, 3 * 16 + 3);
    ASSERT_EQ(Choices(window).size(), 1u);
    EXPECT_EQ(Choices(window)[0].a, 3);
    EXPECT_EQ(g_windowMgr.GetWindow(26), nullptr) << "the choice closes the pop-up";

    list->OnLBtnUp(5, 70); // below the last line
    ASSERT_EQ(Choices(window).size(), 2u);
    EXPECT_EQ(Choices(window)[1].a, -1);
}

TEST_F(ComboTest, EnterReportsOnlyToTheOwnerWindow)
{
    auto* list = MakeList<UIComboBoxEx>(3);
    Open(26);
    list->SendMsg(nullptr, 40, 1);
    list->SendMsg(nullptr, 0);
    EXPECT_TRUE(Choices(window).empty()) << "no fallback to the parent";
    EXPECT_EQ(g_windowMgr.GetWindow(26), nullptr);

    ProbeWindow* owner = Open(77);
    list->SendMsg(nullptr, 83, 77);
    list->SendMsg(nullptr, 0);
    ASSERT_EQ(Choices(owner).size(), 1u);
    EXPECT_EQ(Choices(owner)[0].a, 1);
    list->OnLBtnUp(5, 3);
    ASSERT_EQ(Choices(owner).size(), 2u) << "a release goes to the owner too";
    EXPECT_EQ(Choices(owner)[1].a, 0);
}

TEST_F(ComboTest, SelectionMessagesClampAndScroll)
{
    auto* list = MakeList<UIComboBox>(5);
    struct Case
    {
        intptr_t index;
        int want;
    };
    for (const Case c : {Case{7, 4}, Case{-3, 0}, Case{2, 2}})
    {
        list->SendMsg(nullptr, 40, c.index);
        EXPECT_EQ(list->m_selected, c.want) << c.index;
    }
    list->SendMsg(nullptr, 18);
    list->SendMsg(nullptr, 18);
    list->SendMsg(nullptr, 18);
    EXPECT_EQ(list->m_selected, 0);

    auto* empty = MakeList<UIComboBox>(0);
    empty->SendMsg(nullptr, 40, 3);
    EXPECT_EQ(empty->m_selected, 0) << "an empty list keeps its index";

    auto* longList = MakeList<UIComboBox>(12);
    longList->SendMsg(nullptr, 40, 4);
    longList->SendMsg(nullptr, 19);
    EXPECT_EQ(longList->m_selected, 5);
    EXPECT_EQ(longList->m_firstLine, 1) << "the new selection is the last visible row";
    longList->Resize(100, 80);
    EXPECT_EQ(longList->m_firstLine, 0);
    EXPECT_EQ(longList->m_vScrollBar->m_pos, 0);
}

TEST_F(ComboTest, IdListReportsIdsAndExtraValues)
{
    auto* list = MakeList<UIComboBoxID>(4);
    list->OnLBtnUp(5, 2 * 16 + 3);
    list->OnLBtnUp(5, 1 * 16 + 3);
    list->OnLBtnUp(5, 75);
    const auto choices = Choices(window);
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[0].a, 0x12);
    EXPECT_EQ(choices[0].b, 5);
    EXPECT_EQ(choices[1].a, 0x11);
    EXPECT_EQ(choices[1].b, 0);
    EXPECT_EQ(choices[2].a, 0);
    EXPECT_EQ(choices[2].b, 0);
}

// A cleared id list forgets the extra values of its old lines: a new line added without
// one reports 0, not the value the old line at its place had.
TEST_F(ComboTest, AClearedIdListReportsNoOldLinesExtraValue)
{
    auto* list = MakeList<UIComboBoxID>(4); // line 2 carries the extra value 5
    list->ClearItems();
    for (int i = 0; i < 3; ++i)
    {
        const std::string line = "new" + std::to_string(i);
        list->SendMsg(nullptr, 31, reinterpret_cast<intptr_t>(line.c_str()), 0x20 + i, 0);
    }
    list->OnLBtnUp(5, 2 * 16 + 3);
    const auto choices = Choices(window);
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0].a, 0x22);
    EXPECT_EQ(choices[0].b, 0);
}

TEST_F(ComboTest, StoreListReportsToItsParentAndClosesNothing)
{
    auto* list = MakeList<UIItemStoreComboBox>(2);
    EXPECT_EQ(list->m_lineHeight, 15);
    Open(26);
    list->OnLBtnUp(5, 16);
    ASSERT_EQ(Choices(window).size(), 1u);
    EXPECT_EQ(Choices(window)[0].a, 1);
    EXPECT_NE(g_windowMgr.GetWindow(26), nullptr);
}

TEST_F(ComboTest, ComboWindowOpensChoosesAndCloses)
{
    window = Open(1, 0, 0, 300, 300);
    auto* combo = new UIComboBoxDefWnd;
    combo->m_listHeight = 160;
    combo->Create(122, 18);
    window->AddChild(combo);
    EXPECT_EQ(combo->GetText(), "(NO SELECT)");
    for (int i = 0; i < 5; ++i)
        combo->AddItem("entry" + std::to_string(i), 0);
    const int closed = combo->m_height;

    combo->SendMsg(nullptr, 6, 268);
    EXPECT_EQ(combo->m_open, 1);
    EXPECT_EQ(combo->m_height, closed + 160);
    int toggles = 0;
    for (const auto& m : window->messages)
        toggles += m.msg == 23;
    EXPECT_EQ(toggles, 1);

    combo->SendMsg(combo->m_list, 39, 3);
    EXPECT_EQ(combo->GetText(), "entry3");
    EXPECT_EQ(combo->m_height, closed) << "a choice closes the list";
    ASSERT_EQ(Choices(window).size(), 1u);
    EXPECT_EQ(Choices(window)[0].sender, combo);
    EXPECT_EQ(Choices(window)[0].a, 3);

    combo->SendMsg(combo->m_list, 39, -1);
    EXPECT_EQ(Choices(window).size(), 1u) << "no choice is ignored";
    combo->SetCurSel(2);
    EXPECT_EQ(combo->GetText(), "entry2");
    combo->SendMsg(nullptr, 57, -1);
    EXPECT_EQ(combo->GetText(), "entry2");
    combo->SendMsg(nullptr, 57, 4);
    EXPECT_EQ(combo->GetText(), "entry4");
    EXPECT_EQ(Choices(window).size(), 1u) << "neither tells the parent";
    combo->SendMsg(nullptr, 57, 0);
    EXPECT_EQ(combo->GetText(), "entry0") << "the first entry is an entry like the others";

    // Choosing the first entry is a choice, not the lack of one.
    combo->SetCurSel(2);
    combo->SendMsg(nullptr, 6, 268);
    combo->SendMsg(combo->m_list, 39, 0);
    EXPECT_EQ(combo->GetText(), "entry0");
    EXPECT_EQ(combo->m_height, closed);
    ASSERT_EQ(Choices(window).size(), 2u);
    EXPECT_EQ(Choices(window)[1].a, 0);

    combo->OnLBtnUp(3, 3);
    combo->OnLBtnUp(3, 3);
    EXPECT_EQ(combo->m_height, closed) << "two toggles come back to the closed height";
}

TEST_F(ComboTest, SkinnedCombosStartWithTheirLabels)
{
    window = Open(1, 0, 0, 400, 400);
    auto* def2 = new UIComboBoxDef2Wnd;
    def2->Create(100, 20);
    window->AddChild(def2);
    EXPECT_EQ(def2->GetText(), "");
    auto* store = new UIItemStoreComboBoxWnd;
    store->Create(80, 20);
    store->Move(214, 200);
    window->AddChild(store);
    EXPECT_EQ(store->GetText(), "(NO SELECT)");
    EXPECT_EQ(store->m_list->m_show, 0);
    store->SendMsg(nullptr, 6, 268);
    EXPECT_EQ(store->m_y, 155) << "opens upward by the list's 45 pixels";
    EXPECT_EQ(store->m_list->m_show, 1);
    store->SendMsg(nullptr, 6, 268);
    EXPECT_EQ(store->m_y, 200);

    auto* fresh = new UINewComboBoxCtrl;
    fresh->Create(90, 18);
    window->AddChild(fresh);
    EXPECT_EQ(fresh->m_label->m_fullText, "(No Select)");
    fresh->AddItem("one");
    fresh->AddItem("two");
    fresh->SendMsg(nullptr, 39, 1);
    EXPECT_EQ(fresh->m_label->m_fullText, "two");
    EXPECT_EQ(fresh->m_selected, 1);
}

TEST_F(ComboTest, WheelComboStepsAndReportsEvenWithoutChange)
{
    window = Open(1, 0, 0, 300, 300);
    auto* combo = new UIComboBoxV2Wnd;
    combo->Create(96, 18, "none_");
    window->AddChild(combo);
    for (const char* line : {"a", "b", "c", "d"})
        combo->AddItem(line, 0);
    EXPECT_EQ(combo->m_list->m_height, 64);
    combo->SetCurSel(2);
    combo->OnWheel(-120);
    combo->OnWheel(-120);
    EXPECT_EQ(combo->GetCurSel(), 3);
    combo->OnWheel(120);
    EXPECT_EQ(combo->GetText(), "c");
    EXPECT_EQ(Choices(window).size(), 3u);
}

TEST_F(ComboTest, ComboWindowDrawsItsEdgeUnlessFlat)
{
    window = Open(1, 0, 0, 300, 300);
    auto* combo = new UIComboBoxDefWnd;
    combo->Create(60, 18);
    window->AddChild(combo);
    combo->m_fillRed = 232, combo->m_fillGreen = 231, combo->m_fillBlue = 230;
    combo->m_edgeRed = 100, combo->m_edgeGreen = 101, combo->m_edgeBlue = 102;
    combo->OnDraw();
    EXPECT_EQ(SurfacePixel(*combo, 0, 0), 0x646566u) << "the edge line";
    EXPECT_EQ(SurfacePixel(*combo, 1, 1), 0xE8E7E6u);
    EXPECT_EQ(SurfacePixel(*combo, 58, 16), 0xE8E7E6u);
    EXPECT_EQ(SurfacePixel(*combo, 59, 10), 0x646566u) << "the right edge is not filled";
    EXPECT_EQ(SurfacePixel(*combo, 10, 17), 0x646566u) << "nor the bottom one";
    combo->m_flat = 1;
    combo->OnDraw();
    EXPECT_EQ(SurfacePixel(*combo, 0, 0), 0xE8E7E6u);
    EXPECT_EQ(SurfacePixel(*combo, 59, 17), 0xE8E7E6u);
}

TEST_F(ComboTest, StoreComboStandsAtItsFixedXAndKeepsItsLabelOnOtherMessages)
{
    window = Open(1, 0, 0, 400, 400);
    auto* store = new UIItemStoreComboBoxWnd;
    store->Create(80, 20);
    store->Move(30, 200);
    window->AddChild(store);
    store->AddItem("first", 0);
    store->AddItem("second", 0);
    const int bh = store->m_dropButton->m_height;
    store->SendMsg(nullptr, 6, 268);
    EXPECT_EQ(store->m_x, 214);
    EXPECT_EQ(store->m_y, 155);
    EXPECT_EQ(store->m_height, 65);
    EXPECT_EQ(store->m_dropButton->m_y, 65 - bh) << "the button stays at the bottom";
    EXPECT_EQ(store->m_label->m_y, 48) << "the label sits under the list";
    int toggles = 0;
    for (const auto& m : window->messages)
        toggles += m.msg == 23;
    EXPECT_EQ(toggles, 0) << "the storage combo sends no message 23";

    store->SendMsg(nullptr, 57, 1);
    EXPECT_EQ(store->GetText(), "(NO SELECT)") << "the storage combo has no show-line message";
    store->SendMsg(store->m_list, 39, -1);
    EXPECT_EQ(store->m_open, 1) << "no line keeps the list open";
    store->SendMsg(store->m_list, 39, 1);
    EXPECT_EQ(store->GetText(), "second");
    EXPECT_EQ(store->m_y, 200);
    EXPECT_EQ(store->m_label->m_y, 3);
    ASSERT_EQ(Choices(window).size(), 1u);
    EXPECT_EQ(Choices(window)[0].sender, store);
    EXPECT_EQ(Choices(window)[0].a, 1);
}

TEST_F(ComboTest, CentredLabelFollowsItsTextOnTheNextDraw)
{
    window = Open(1, 0, 0, 400, 400);
    auto* combo = new UIComboBoxDef2Wnd;
    combo->m_textAlign = 1;
    combo->m_labelY = 2;
    combo->Create(100, 20);
    window->AddChild(combo);
    EXPECT_EQ(combo->m_label->m_x, 50) << "an empty label stands in the middle";
    EXPECT_EQ(combo->m_label->m_y, 5);
    combo->AddItem("abcd", 0);
    combo->SetCurSel(0);
    EXPECT_EQ(combo->m_label->m_x, 50) << "moved only when drawn";
    combo->OnDraw();
    EXPECT_EQ(combo->m_label->m_x, 38) << "100 / 2 - 24 / 2";
    EXPECT_EQ(SurfacePixel(*combo, 1, 1), 0xFF00FFu) << "only the children show";
}

TEST_F(ComboTest, WheelComboTakesAChoiceOfNoLine)
{
    BitmapFolder folder;
    ASSERT_TRUE(folder.Add("combo_normal.bmp", 16, 18, 0x808080));
    window = Open(1, 0, 0, 300, 300);
    auto* combo = new UIComboBoxV2Wnd;
    combo->Create(96, 18, "combo_");
    window->AddChild(combo);
    combo->AddItem("a", 0);
    combo->AddItem("b", 0);
    EXPECT_EQ(combo->m_dropButton->m_x, 80);
    combo->OnLBtnUp(2, 2);
    EXPECT_EQ(combo->m_height, 18 + 32);
    combo->SendMsg(combo->m_list, 39, 1);
    EXPECT_EQ(combo->GetText(), "b");
    combo->OnLBtnUp(2, 2);
    combo->SendMsg(combo->m_list, 39, -1);
    EXPECT_EQ(combo->m_height, 18) << "it closes";
    EXPECT_EQ(combo->GetText(), "");
    ASSERT_EQ(Choices(window).size(), 2u);
    EXPECT_EQ(Choices(window)[1].a, -1);
}

// The agency's combo under a language whose face is three pixels taller (the Latin
// services): the label under an 18-pixel button is a whole line high, so the tail of the
// "y" of "Any" is drawn, not cut at the box's foot.
TEST_F(ComboTest, TheSkinnedComboShowsItsChoiceWithItsDescenders)
{
    BitmapFolder folder;
    for (const char* state : {"out", "over", "press"})
        ASSERT_TRUE(
            folder.Add(std::string("유저인터페이스/UIadventurerAgency/btn_dropdown_") + state + ".bmp", 18, 18, 0x808080));
    text.extraHeight = 3;
    window = Open(1, 0, 0, 300, 300);
    auto* combo = new UIComboBoxDef2Wnd;
    combo->Create(76, 18);
    window->AddChild(combo);
    combo->AddItem("Any", 0);
    combo->SetCurSel(0);
    EXPECT_EQ(combo->m_dropButton->m_height, 18);
    EXPECT_EQ(combo->m_label->m_y, 3);
    EXPECT_EQ(combo->m_label->m_height, 15) << "a whole line, down to the combo's foot";

    text.extraHeight = 0;
    auto* korean = new UIComboBoxDef2Wnd;
    korean->Create(76, 18);
    window->AddChild(korean);
    EXPECT_EQ(korean->m_label->m_height, 12) << "a face of the asked height keeps the box six pixels lower than the button";
}
