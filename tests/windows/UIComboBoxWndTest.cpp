#include "windows/common/UIComboBoxWnd.h"
#include "tests/controls/ControlFixture.h"
#include "tests/support/UIWindowFactoryAccess.h"
#include "ui/UIWindowFactory.h"
#include "windows/common/UIComboBoxIDWnd.h"
#include "controls/lists/UINewComboBoxCtrl.h"
#include "controls/text/UIStaticText.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace
{

// The pop-up combo windows made by id as the running client makes them.
class ComboPopupTest : public ControlFixture
{
protected:
    ComboPopupTest()
    {
        UIWindowFactory::Register(WID_COMBO_BOX, [](const UIWindowIdRow&) -> UIWindow* { return new UIComboBoxWnd; });
        UIWindowFactory::Register(WID_COMBO_BOX_ID,
                                  [](const UIWindowIdRow&) -> UIWindow* { return new UIComboBoxIDWnd; });
    }
    ~ComboPopupTest() override
    {
        TestAccess<UIWindowFactory>::Remove(WID_COMBO_BOX);
        TestAccess<UIWindowFactory>::Remove(WID_COMBO_BOX_ID);
    }
    static void Add(UIWindow* popup, const char* text, intptr_t b = 0, intptr_t c = 0)
    {
        popup->SendMsg(nullptr, 31, reinterpret_cast<intptr_t>(text), b, c);
    }
    static std::vector<ProbeWindow::Message> Choices(const ProbeWindow* w)
    {
        std::vector<ProbeWindow::Message> out;
        for (const auto& m : w->messages)
            if (m.msg == 39)
                out.push_back(m);
        return out;
    }
};

} // namespace

TEST_F(ComboPopupTest, APopupFilledByMessagesReportsTheReleasedLineToItsOwnerAndCloses)
{
    ProbeWindow* opener = Open(1, 0, 0, 200, 200);
    auto* popup = dynamic_cast<UIComboBoxWnd*>(g_windowMgr.MakeWindow(WID_COMBO_BOX));
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->m_list, nullptr);
    EXPECT_EQ(popup->m_list->m_width, popup->m_width) << "the list fills the pop-up";
    EXPECT_EQ(popup->m_list->m_transparent, 1);
    popup->Resize(120, 64);
    popup->m_list->Resize(120, 64);
    for (const char* line : {"first", "second", "third"})
        Add(popup, line);
    popup->SendMsg(nullptr, 40, 1);
    popup->SendMsg(nullptr, 83, 1);
    popup->SetOwner(opener);
    EXPECT_EQ(popup->m_list->LineCount(), 3);
    EXPECT_EQ(popup->m_list->m_selected, 1);
    EXPECT_EQ(popup->m_list->m_ownerId, 1);

    popup->m_list->OnMouseMove(5, 2 * 16 + 4);
    popup->m_list->OnLBtnUp(5, 2 * 16 + 4);
    const auto choices = Choices(opener);
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0].a, 2);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_COMBO_BOX), nullptr) << "the choice closes the pop-up";
}

TEST_F(ComboPopupTest, TheChoiceGoesToTheOwnerThroughThePopupOnlyWhileTheOwnerLives)
{
    ProbeWindow* opener = Open(1, 0, 0, 200, 200);
    auto* popup = dynamic_cast<UIComboBoxWnd*>(g_windowMgr.MakeWindow(WID_COMBO_BOX));
    ASSERT_NE(popup, nullptr);
    popup->SendMsg(nullptr, 39, 4);
    EXPECT_TRUE(Choices(opener).empty()) << "no owner: the list takes it";
    popup->SetOwner(opener);
    popup->SendMsg(nullptr, 39, 4);
    ASSERT_EQ(Choices(opener).size(), 1u);
    EXPECT_EQ(Choices(opener)[0].sender, popup);

    // The list's own report (no window of its owner id) reaches the owner the same way.
    Add(popup, "only");
    popup->m_list->OnLBtnUp(5, 4);
    ASSERT_EQ(Choices(opener).size(), 2u);
    EXPECT_EQ(Choices(opener)[1].a, 0);

    popup->SetOwner(nullptr); // keeps the owner
    popup->SendMsg(nullptr, 39, 5);
    ASSERT_EQ(Choices(opener).size(), 3u);
}

TEST_F(ComboPopupTest, ANewWindowWhereTheClosedOwnerWasNeverGetsTheChoice)
{
    std::optional<ProbeWindow> slot;
    slot.emplace(0, 0, 200, 200);
    g_windowMgr.AddWindow(&*slot);
    auto* popup = dynamic_cast<UIComboBoxWnd*>(g_windowMgr.MakeWindow(WID_COMBO_BOX));
    ASSERT_NE(popup, nullptr);
    popup->SetOwner(&*slot);
    g_windowMgr.m_windowList.remove(&*slot); // closed since: never called
    popup->SendMsg(nullptr, 39, 1);
    EXPECT_TRUE(Choices(&*slot).empty());
    slot.emplace(0, 0, 200, 200); // the same address, another window
    g_windowMgr.AddWindow(&*slot);
    popup->SendMsg(nullptr, 39, 2);
    EXPECT_TRUE(Choices(&*slot).empty());
    g_windowMgr.m_windowList.remove(&*slot);
}

TEST_F(ComboPopupTest, TheIdPopupReportsIdsAndForgetsOldExtraValues)
{
    ProbeWindow* opener = Open(1, 0, 0, 200, 200);
    auto* popup = dynamic_cast<UIComboBoxIDWnd*>(g_windowMgr.MakeWindow(WID_COMBO_BOX_ID));
    ASSERT_NE(popup, nullptr);
    popup->SetOwner(opener);
    Add(popup, "kept", 70, 5);
    popup->m_list->OnLBtnUp(5, 4);
    ASSERT_EQ(Choices(opener).size(), 1u);
    EXPECT_EQ(Choices(opener)[0].a, 70);
    EXPECT_EQ(Choices(opener)[0].b, 5);
    EXPECT_NE(g_windowMgr.GetWindow(WID_COMBO_BOX_ID), nullptr) << "its opener closes it";

    popup->m_list->ClearItems();
    Add(popup, "fresh", 80, 0);
    popup->m_list->OnLBtnUp(5, 4);
    ASSERT_EQ(Choices(opener).size(), 2u);
    EXPECT_EQ(Choices(opener)[1].a, 80);
    EXPECT_EQ(Choices(opener)[1].b, 0) << "a line without an extra value never reports an old one";
}

// Both pop-ups are frame windows of their own: put down with an edge within 10 pixels of
// the screen's, they land flush with it, 4 pixels in from past the right edge and 6 down
// onto the bottom one. Message 173 to the combo pop-up decides by its argument: non-zero
// leaves the pop-up where it is put, 0 lets it snap again.
TEST_F(ComboPopupTest, PopupsSnapOntoTheScreenEdgesUnlessMessage173AsksThemNotTo)
{
    const struct
    {
        int id;
        std::vector<intptr_t> noSnap; // the arguments of the messages 173 sent before the move
        int x, y;
    } cases[] = {
        {WID_COMBO_BOX, {}, 680, 552},     {WID_COMBO_BOX_ID, {}, 680, 552},  {WID_COMBO_BOX, {0}, 680, 552},
        {WID_COMBO_BOX, {1}, 684, 546},    {WID_COMBO_BOX, {7}, 684, 546},    {WID_COMBO_BOX, {1, 0}, 680, 552},
        {WID_COMBO_BOX, {0, 1}, 684, 546},
    };
    for (const auto& c : cases)
    {
        UIWindow* popup = g_windowMgr.MakeWindow(c.id);
        ASSERT_NE(popup, nullptr);
        for (const char* line : {"first", "second", "third"})
            Add(popup, line);
        popup->Resize(120, 48);
        for (intptr_t a : c.noSnap)
            popup->SendMsg(nullptr, 173, a);
        popup->Move(800 - 120 + 4, 600 - 48 - 6);
        EXPECT_EQ(popup->m_x, c.x) << c.id << " " << c.noSnap.size();
        EXPECT_EQ(popup->m_y, c.y) << c.id << " " << c.noSnap.size();
        g_windowMgr.DeleteWindow(c.id);
        g_windowMgr.ProcessInput();
    }
}

// The opener selects its current line and then sizes the pop-up: a line below the first
// rows is scrolled into view, as the bottom row, and a release on the top row picks the
// line shown there.
TEST_F(ComboPopupTest, APopupOpenedOnALineFarDownShowsThatLine)
{
    ProbeWindow* opener = Open(1, 0, 0, 200, 200);
    const auto openOnLine8 = []
    {
        auto* popup = dynamic_cast<UIComboBoxWnd*>(g_windowMgr.MakeWindow(WID_COMBO_BOX));
        if (popup)
        {
            for (const char* line : {"l0", "l1", "l2", "l3", "l4", "l5", "l6", "l7", "l8", "l9"})
                Add(popup, line);
            popup->SendMsg(nullptr, 40, 8);
            popup->SendMsg(nullptr, 83, 1);
            popup->Resize(120, 5 * 16);
        }
        return popup;
    };
    for (int row : {4, 0})
    {
        UIComboBoxWnd* popup = openOnLine8();
        ASSERT_NE(popup, nullptr);
        popup->m_list->OnLBtnUp(5, row * 16 + 4);
    }
    const auto choices = Choices(opener);
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0].a, 8) << "the bottom row";
    EXPECT_EQ(choices[1].a, 4) << "the top row";
}

// The drop-down control opens the pop-up under itself, filled with its lines and the
// current one selected, its own width and 16 pixels a line; a second press closes it, and
// a line released in the pop-up comes back into the control's label.
TEST_F(ComboPopupTest, TheDropDownControlOpensThePopupAndTakesTheChoiceBack)
{
    UIComboBoxWnd::InstallHooks();
    ProbeWindow* window = Open(1, 100, 50, 300, 200);
    auto* combo = new UINewComboBoxCtrl;
    combo->Create(90, 18);
    combo->Move(20, 30);
    window->AddChild(combo);
    for (const char* line : {"one", "two", "three"})
        combo->AddItem(line);
    combo->SendMsg(nullptr, 6, UINewComboBoxCtrl::kDropButtonId);
    auto* popup = dynamic_cast<UIComboBoxWnd*>(g_windowMgr.GetWindow(WID_COMBO_BOX));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_width, 90);
    EXPECT_EQ(popup->m_height, 3 * 16);
    EXPECT_EQ(popup->m_x, 120);
    EXPECT_EQ(popup->m_y, 50 + 30 + 18) << "just below the control";
    EXPECT_EQ(popup->m_list->LineCount(), 3);
    EXPECT_EQ(popup->m_list->m_selected, 0);

    combo->SendMsg(nullptr, 6, UINewComboBoxCtrl::kDropButtonId);
    g_windowMgr.ProcessInput();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_COMBO_BOX), nullptr) << "the second press closes it";

    combo->OnLBtnDblClk(5, 5);
    popup = dynamic_cast<UIComboBoxWnd*>(g_windowMgr.GetWindow(WID_COMBO_BOX));
    ASSERT_NE(popup, nullptr);
    popup->m_list->OnMouseMove(5, 2 * 16 + 4);
    popup->m_list->OnLBtnUp(5, 2 * 16 + 4);
    EXPECT_EQ(combo->m_label->m_fullText, "three");
    EXPECT_EQ(combo->m_selected, 2);
    g_windowMgr.ProcessInput();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_COMBO_BOX), nullptr) << "the choice closes the pop-up";
    EXPECT_TRUE(Choices(window).empty()) << "the choice is the control's, not its window's";
}
