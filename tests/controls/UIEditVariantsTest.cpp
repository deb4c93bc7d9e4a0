#include "controls/text/UIEditCtrl2.h"
#include "platform/time/Clock.h"
#include "platform/ui/WindowMessages.h"
#include "tests/controls/ControlFixture.h"
#include "controls/text/UIEditCtrl4.h"
#include "controls/text/UIEditCtrlVarId.h"
#include "controls/text/UIEditCtrl_Currency.h"
#include "controls/text/UIEditCtrl_Custom.h"
#include "controls/text/UIEditCtrl_OldList.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

namespace
{

class EditVariantsTest : public ControlFixture
{
protected:
    template <typename Edit> Edit* Add(int id)
    {
        if (!window)
            window = Open(1, 0, 0, 300, 200);
        auto* edit = new Edit;
        edit->Create(100, 18);
        edit->SetId(id);
        window->AddChild(edit);
        return edit;
    }
    ProbeWindow* window = nullptr;
};

} // namespace

TEST_F(EditVariantsTest, EnterMovesTheFocusOnAndWrapsToTheFirstBox)
{
    auto* first = Add<UIEditCtrl2>(11);
    auto* second = Add<UIEditCtrl2>(12);
    g_windowMgr.SetFocusEdit(first);
    first->SendMsg(nullptr, 0);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), second);
    second->SendMsg(nullptr, 0);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), first) << "the last box hands the focus back to the first";
    int enters = 0;
    for (const auto& m : window->messages)
        enters += m.msg == 0;
    EXPECT_EQ(enters, 2) << "Enter still reaches the window";
}

TEST_F(EditVariantsTest, PlaceholderEmptiesOnFocusAndShowsItsHintWhenEmpty)
{
    auto* box = Add<UIEditCtrl4>(11);
    box->SetHintText("name");
    box->SetHintColor(0x808080);
    box->SetHintMode(1);
    box->OnDraw();
    ASSERT_FALSE(text.draws.empty());
    EXPECT_EQ(text.draws.back().text, "name");
    EXPECT_EQ(text.draws.back().colour, 0x808080u);
    box->SetText("typed");
    box->OnDraw();
    EXPECT_EQ(text.draws.back().text, "typed");
    EXPECT_EQ(text.draws.back().colour, 0x808080u) << "hint mode 1 draws the text in the hint colour too";
    box->SetHintMode(0);
    box->SetTextColor(10, 20, 30, -1);
    box->OnDraw();
    EXPECT_EQ(text.draws.back().colour, 0x1E140Au) << "hint mode 0 keeps the text colour";
    g_windowMgr.SetFocusEdit(box);
    EXPECT_EQ(language.GetInputText(), "") << "gaining the focus empties the box";
}

// Unfocused, a placeholder box draws as every edit control does: scrolled, masked, and
// with its parent redrawn while its start is fixed.
TEST_F(EditVariantsTest, AnUnfocusedPlaceholderBoxScrollsMasksAndRedrawsItsParent)
{
    struct Case
    {
        const char* what;
        const char* text;
        int mask;
        int scroll;
        int fixed;
        const char* shown;
        int x;
        bool parentRedrawn;
    } cases[] = {
        {"scrolled by two letters", "abcdef", 0, 2, 0, "abcdef", 3 - 12, false},
        {"a fixed start ignores the scroll", "abcdef", 0, 2, 1, "abcdef", 3, true},
        {"masked, one character a byte", "ab\xB0\xA1", '*', 0, 0, "****", 3, false},
        {"empty shows the hint unmasked", "", '*', 0, 0, "name", 3, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto* box = Add<UIEditCtrl4>(11);
        box->SetHintText("name");
        box->SetText(c.text);
        box->m_maskChar = c.mask;
        box->m_scrollOffset = c.scroll;
        box->m_fixedStart = c.fixed;
        window->m_dirty = 0;
        text.draws.clear();
        box->OnDraw();
        ASSERT_EQ(text.draws.size(), 1u);
        EXPECT_EQ(text.draws[0].text, c.shown);
        EXPECT_EQ(text.draws[0].x, c.x);
        EXPECT_EQ(window->m_dirty != 0, c.parentRedrawn);
        window->RemoveChild(box, true);
    }
}

TEST_F(EditVariantsTest, OldEntriesWrapBothWaysAndWaitForTheFirstEntry)
{
    auto* box = Add<UIEditCtrl_OldList>(11);
    box->OnWheel(120);
    EXPECT_EQ(box->GetText(), "") << "no entry yet: the wheel does nothing";
    for (const char* entry : {"a", "b", "c"})
    {
        box->SetText(entry);
        box->AddEntry();
    }
    EXPECT_EQ(box->m_entryPos, 0);
    box->SendMsg(nullptr, 18);
    EXPECT_EQ(box->GetText(), "c");
    box->SendMsg(nullptr, 19);
    EXPECT_EQ(box->GetText(), "a");
    for (const char* entry : {"d", "e", "f"})
    {
        box->SetText(entry);
        box->AddEntry();
    }
    EXPECT_EQ(box->m_entries, (std::vector<std::string>{"b", "c", "d", "e", "f"}));
}

TEST_F(EditVariantsTest, TurningTheWheelOverAnUnfocusedOldListBoxLeavesTheTypedLineAlone)
{
    auto* box = Add<UIEditCtrl_OldList>(11);
    auto* line = Add<UIEditCtrl2>(12);
    for (const char* entry : {"a", "b"})
    {
        box->SetText(entry);
        box->AddEntry();
    }
    g_windowMgr.SetFocusEdit(line);
    language.InsertText("hello");
    box->OnWheel(-120);
    EXPECT_EQ(box->GetText(), "b") << "the box under the wheel shows the next entry";
    EXPECT_EQ(line->GetText(), "hello") << "what the player types in the focused line stays";
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), line);

    // The focused box itself takes the entry into what is typed, all of it selected.
    g_windowMgr.SetFocusEdit(box);
    box->OnWheel(-120);
    EXPECT_EQ(box->GetText(), "a");
    EXPECT_EQ(language.GetInputText(), "a");
    EXPECT_EQ(language.GetAnchor(), 0);
    EXPECT_EQ(language.GetCaret(), 1);
}

TEST_F(EditVariantsTest, LeavingAVarIdBoxAlwaysTellsTheWindow)
{
    auto* box = Add<UIEditCtrlVarId>(179);
    auto* other = Add<UIEditCtrl2>(12);
    for (int i = 0; i < 2; ++i)
    {
        g_windowMgr.SetFocusEdit(box);
        g_windowMgr.SetFocusEdit(other);
    }
    int told = 0;
    for (const auto& m : window->messages)
        told += m.msg == 6 && m.a == 179 && m.sender == box;
    EXPECT_EQ(told, 2);
}

TEST_F(EditVariantsTest, CurrencyGroupsDigitsByThree)
{
    for (const auto& [in, want] : {std::pair<std::string, std::string>{"1234567", "1,234,567"}, {"12,3", "123"},
                                   {"", ""}, {"100", "100"}, {"1000", "1,000"}})
        EXPECT_EQ(UIEditCtrl_Currency::Grouped(in), want) << in;
    auto* box = Add<UIEditCtrl_Currency>(11);
    g_windowMgr.SetFocusEdit(box);
    language.InsertText("12345");
    box->OnProcess();
    EXPECT_EQ(language.GetInputText(), "12,345");
    EXPECT_EQ(language.GetCaret(), 6);
    language.SetSelection(3, 3);
    box->SendMsg(nullptr, 256, platform::VK_BACK);
    EXPECT_EQ(language.GetCaret(), 2) << "Backspace does not stop on a separator";
}

TEST_F(EditVariantsTest, ACustomEditPlacesItsTextByAlignment)
{
    struct Case
    {
        int align, offset;
        int x;
    } cases[] = {
        {UIEditCtrl_Custom::LEFT, 0, 3},
        {UIEditCtrl_Custom::LEFT, 5, 8},
        {UIEditCtrl_Custom::RIGHT, 0, 100 - 3 - 24}, // the right end 3 pixels from the edge
        {UIEditCtrl_Custom::RIGHT, 4, 100 - 7 - 24},
        {UIEditCtrl_Custom::CENTRED, 0, 38},
        {UIEditCtrl_Custom::CENTRED, 9, 38}, // the offset plays no part
    };
    for (const Case& c : cases)
    {
        auto* edit = Add<UIEditCtrl_Custom>(20);
        edit->m_alignment = c.align;
        edit->m_xMargin = c.offset;
        edit->m_yOffset = 2;
        edit->SetText("abcd");
        text.draws.clear();
        edit->OnDraw();
        ASSERT_FALSE(text.draws.empty());
        EXPECT_EQ(text.draws.back().x, c.x) << c.align << " " << c.offset;
        EXPECT_EQ(text.draws.back().y, edit->m_textY + 2);
    }
}

TEST_F(EditVariantsTest, ACustomEditShowsTheCaretEveryOtherHalfSecondAndMasksBytes)
{
    testsupport::ManualClock clock(500);
    auto* edit = Add<UIEditCtrl_Custom>(21);
    edit->SetText("ab");
    g_windowMgr.SetFocusEdit(edit);
    language.SetSelection(2, 2);
    text.draws.clear();
    edit->OnDraw();
    EXPECT_EQ(text.Texts(), (std::vector<std::string>{"ab"}));
    clock.Advance(500);
    text.draws.clear();
    edit->OnDraw();
    ASSERT_EQ(text.Texts(), (std::vector<std::string>{"ab", "|"}));
    EXPECT_EQ(text.draws[1].x, 3 + 12 - 2);

    auto* masked = Add<UIEditCtrl_Custom>(22);
    masked->m_maskChar = '*';
    masked->SetText("abc\xB0\xA1");
    text.draws.clear();
    masked->OnDraw();
    EXPECT_EQ(text.Texts(), (std::vector<std::string>{"*****"})) << "one mask character per byte";

    masked->m_secondColor = 0x123456;
    text.draws.clear();
    masked->OnDraw();
    ASSERT_EQ(text.draws.size(), 2u);
    EXPECT_EQ(text.draws[1].x, text.draws[0].x - 1);
    EXPECT_EQ(text.draws[1].colour, 0x123456u);
}

TEST_F(EditVariantsTest, ACustomEditWithAFixedStartRedrawsItsParentFocusedOrNot)
{
    auto* edit = Add<UIEditCtrl_Custom>(25);
    edit->SetText("ab");
    for (const bool fixed : {false, true})
        for (const bool focused : {false, true})
        {
            SCOPED_TRACE(std::string(fixed ? "fixed" : "free") + (focused ? ", focused" : ", unfocused"));
            g_windowMgr.SetFocusEdit(focused ? edit : nullptr);
            edit->m_fixedStart = fixed ? 1 : 0;
            window->m_dirty = 0;
            edit->OnDraw();
            EXPECT_EQ(window->m_dirty != 0, fixed);
        }
}

TEST_F(EditVariantsTest, ACustomEditCutsWholeCharactersAndKeepsTheBlankOutOfTheInput)
{
    auto* edit = Add<UIEditCtrl_Custom>(23);
    edit->m_maxLength = 5;
    g_windowMgr.SetFocusEdit(edit);
    language.InsertText("abcd\xB0\xA1");
    edit->OnDraw();
    EXPECT_EQ(edit->m_text, "abcd ") << "the fifth and sixth bytes are one character";
    EXPECT_EQ(language.GetInputText(), "abcd");
}

TEST_F(EditVariantsTest, ACustomEditScrollsWithTwelvePixelsOfRoom)
{
    auto* edit = Add<UIEditCtrl_Custom>(24);
    g_windowMgr.SetFocusEdit(edit);
    // 100 wide: 88 pixels of room; 20 letters are 120 pixels.
    for (int i = 0; i < 20; ++i)
        language.OnChar('a');
    edit->OnDraw();
    EXPECT_GT(edit->m_scrollOffset, 0);
    const int plain = edit->m_scrollOffset;
    edit->m_bold = 1;
    language.OnChar('a');
    edit->OnDraw();
    EXPECT_EQ(plain, 20 - 14) << "14 letters and the margin fit in 88 pixels";
    EXPECT_EQ(edit->m_scrollOffset, plain + 1) << "bold letters are wider: one more goes";
}
