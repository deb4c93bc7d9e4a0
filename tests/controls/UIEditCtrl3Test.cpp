#include "controls/text/UIEditCtrl3.h"
#include "controls/buttons/UIItemTagButton.h"
#include "controls/gauges/UIScrollBar.h"
#include "controls/text/ItemLinkCode.h"
#include "foundation/data/ITEM_RECORD.h"
#include "platform/ime/KeyboardState.h"
#include "platform/ui/WindowMessages.h"
#include "tests/controls/ControlFixture.h"

#include <gtest/gtest.h>

namespace
{

class MultiLineTest : public ControlFixture
{
protected:
    // 200 wide: lines of at most 32 characters of 6 pixels; three 14-pixel lines show.
    UIEditCtrl3* MakeEdit(const std::string& text)
    {
        window = Open(1, 0, 0, 400, 300);
        auto* edit = new UIEditCtrl3;
        edit->m_maxLength = 4000;
        edit->Create(200, 42);
        window->AddChild(edit);
        g_windowMgr.SetFocusEdit(edit);
        language.ClearInput();
        language.InsertText(text.c_str());
        return edit;
    }
    void Key(UIEditCtrl3* edit, int vk) { EXPECT_EQ(edit->SendMsg(nullptr, 256, vk), 3); }
    ProbeWindow* window = nullptr;
};

} // namespace

TEST_F(MultiLineTest, BackspaceAtALineStartTakesTheWholeBreak)
{
    UIEditCtrl3* edit = MakeEdit("abc\r\ndef");
    language.SetSelection(5, 5); // the start of "def"
    Key(edit, platform::VK_BACK);
    language.OnChar(8); // the character message that follows the key
    EXPECT_EQ(language.GetInputText(), "abcdef");

    language.SetSelection(0, 0);
    Key(edit, platform::VK_BACK);
    language.OnChar(8);
    EXPECT_EQ(language.GetInputText(), "abcdef") << "nothing before the start";
}

TEST_F(MultiLineTest, EndStopsBeforeTheBreakAndRightStepsOverIt)
{
    UIEditCtrl3* edit = MakeEdit("abc\r\ndef");
    language.SetSelection(1, 1);
    Key(edit, platform::VK_END);
    EXPECT_EQ(language.GetCaret(), 3) << "before the CR";
    Key(edit, platform::VK_RIGHT);
    EXPECT_EQ(language.GetCaret(), 5) << "over CR and LF at once";
    Key(edit, platform::VK_LEFT);
    EXPECT_EQ(language.GetCaret(), 3) << "and back over both";
    Key(edit, platform::VK_HOME);
    EXPECT_EQ(language.GetCaret(), 0);
    Key(edit, 'Q');
    EXPECT_EQ(language.GetInputText(), "abc\r\ndef") << "other keys are taken and do nothing";
}

TEST_F(MultiLineTest, UpAndDownKeepTheColumnAndComeBackExactly)
{
    UIEditCtrl3* edit = MakeEdit("abcdefgh\r\nab\r\nabcdefgh");
    language.SetSelection(20, 20); // column 6 of the third line
    edit->SendMsg(nullptr, 18);
    EXPECT_EQ(language.GetCaret(), 12) << "the end of the short line";
    edit->SendMsg(nullptr, 19);
    EXPECT_EQ(language.GetCaret(), 20) << "a Down right after an Up returns exactly";
    edit->SendMsg(nullptr, 18);
    edit->SendMsg(nullptr, 18);
    EXPECT_EQ(language.GetCaret(), 2) << "the nearest column in the first line";
    language.SetSelection(4, 4);
    edit->SendMsg(nullptr, 19);
    edit->SendMsg(nullptr, 19);
    EXPECT_EQ(language.GetCaret(), 16) << "column 2 of the last line, by the pixel column";
}

TEST_F(MultiLineTest, EnterInsertsABreakOrTellsTheParentOnTheExtraLine)
{
    UIEditCtrl3* edit = MakeEdit("ab");
    edit->SendMsg(nullptr, 0);
    EXPECT_EQ(language.GetInputText(), "ab\r\n");
    edit->m_extraLine = 1;
    window->messages.clear();
    edit->SendMsg(nullptr, 0);
    EXPECT_EQ(language.GetInputText(), "ab\r\n") << "the extra line sends Enter on";
    ASSERT_EQ(window->messages.size(), 1u);
    EXPECT_EQ(window->messages[0].msg, 0);
    platform::KeyboardState::SetDown(platform::VK_SHIFT, true);
    edit->SendMsg(nullptr, 0);
    platform::KeyboardState::SetDown(platform::VK_SHIFT, false);
    EXPECT_EQ(language.GetInputText(), "ab\r\n\r\n") << "Shift+Enter breaks the line";
}

TEST_F(MultiLineTest, EveryByteStaysInALineHoweverLongTheText)
{
    std::string text;
    for (int i = 0; i < 60; ++i)
        text += "line" + std::to_string(i) + " with some words to wrap around here\r\n";
    UIEditCtrl3* edit = MakeEdit(text);
    edit->BuildLines();
    std::string joined;
    for (const std::string& line : edit->m_lines)
    {
        joined += line;
        EXPECT_LE(FakeText::Width(line.substr(0, line.find('\r')), 12, false), 194) << line;
    }
    EXPECT_EQ(joined, text);
    EXPECT_GT(edit->m_lines.size(), 100u);

    edit->OnDraw();
    EXPECT_EQ(edit->m_scrollActive, 1);
    const int top = edit->m_topLine;
    EXPECT_EQ(edit->SendMsg(nullptr, 7, -2), -2);
    EXPECT_EQ(edit->m_topLine, top - 2);
    EXPECT_EQ(edit->SendMsg(nullptr, 9), -2) << "a page is the visible lines less one";
    EXPECT_EQ(edit->m_scrolled, 1);
}

TEST_F(MultiLineTest, WheelDoesNothingWhileTheLinesFit)
{
    UIEditCtrl3* edit = MakeEdit("one\r\ntwo");
    edit->OnDraw();
    EXPECT_EQ(edit->m_scrollActive, 0);
    edit->OnWheel(-120);
    EXPECT_EQ(edit->m_topLine, 0);
    EXPECT_EQ(edit->m_scrolled, 0);
}

// The lines drawn at the box's top, as the player sees them.
static std::vector<std::string> DrawnTexts(const FakeText& text)
{
    std::vector<std::string> out;
    for (const TextDraw& d : text.draws)
        if (d.text != "|")
            out.push_back(d.text);
    return out;
}

TEST_F(MultiLineTest, TheWheelScrollsAWholeLongTextAndTheBarShowsItsExcess)
{
    UIEditCtrl3* edit = MakeEdit("");
    g_windowMgr.SetFocusEdit(nullptr);
    // One line more than the three that fit, nothing scrolled yet: no bar to use.
    edit->SetText("1\r\n2\r\n3\r\n4");
    edit->OnDraw();
    EXPECT_EQ(edit->m_scrollBar->m_maxPos, 0);
    edit->OnWheel(-120);
    text.draws.clear();
    edit->OnDraw();
    EXPECT_EQ(DrawnTexts(text), (std::vector<std::string>{"1", "2", "3"}));

    edit->SetText("1\r\n2\r\n3\r\n4\r\n5");
    edit->OnDraw();
    EXPECT_EQ(edit->m_scrollBar->m_maxPos, 2) << "five lines, three shown";
    edit->OnWheel(-120);
    text.draws.clear();
    edit->OnDraw();
    EXPECT_EQ(DrawnTexts(text), (std::vector<std::string>{"3", "4", "5"}))
        << "turned towards the player: down";
    EXPECT_EQ(edit->m_scrollBar->m_pos, 2);
    edit->OnWheel(120);
    text.draws.clear();
    edit->OnDraw();
    EXPECT_EQ(DrawnTexts(text), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(MultiLineTest, TheMailBodiesDrawTheirLinesOnePixelLower)
{
    for (const int id : {0, 486, 499})
    {
        UIEditCtrl3* edit = MakeEdit("");
        g_windowMgr.SetFocusEdit(nullptr);
        edit->SetId(id);
        edit->SetText("one\r\ntwo");
        text.draws.clear();
        edit->OnDraw();
        const int drop = id == 0 ? 0 : 1;
        ASSERT_EQ(text.draws.size(), 2u) << id;
        EXPECT_EQ(text.draws[0].y, drop) << id;
        EXPECT_EQ(text.draws[1].y, 14 + drop) << id;
        window->RemoveChild(edit, true);
    }
}

TEST_F(MultiLineTest, ItemLinksBecomeLabelsWithButtonsAndTheLetterKeepsTheText)
{
    g_uiControlHooks.itemName = [](int id) { return id == 1201 ? std::string("Sword") : std::string(); };
    ITEM_RECORD sword;
    sword.SetItemId(1201);
    const std::string known = ItemLinkCode::Encode(sword, 0);
    sword.SetItemId(77);
    const std::string unknown = ItemLinkCode::Encode(sword, 0);
    UIEditCtrl3* edit = MakeEdit("");
    g_windowMgr.SetFocusEdit(nullptr);
    edit->SetText(("see <ITEML>" + known + "</ITEML> and <ITEML>" + unknown + "</ITEML>").c_str());
    int buttons = 0;
    for (UIWindow* child : edit->m_children)
        if (auto* button = dynamic_cast<UIItemTagButton*>(child))
        {
            ++buttons;
            EXPECT_EQ(button->m_caption, "<Sword>");
            EXPECT_EQ(button->m_id, 459);
            EXPECT_EQ(button->m_item.GetItemId(), 1201);
        }
    EXPECT_EQ(buttons, 1) << "an unknown item gets no button";
    EXPECT_EQ(edit->m_text.substr(0, 11), "see <Sword>");
    ASSERT_EQ(edit->m_linkGroups.size(), 1u);
    EXPECT_EQ(edit->m_linkGroups.front()[0].x, FakeText::Width("see ", 12, false));
    edit->OnDraw();
    UIItemTagButton* label = edit->m_linkGroups.front()[0].button;
    EXPECT_EQ(label->m_x, FakeText::Width("see ", 12, false) + 2) << "the button lies over its label";
    EXPECT_EQ(label->m_y, 0);
    EXPECT_EQ(label->m_normalColor, 0x82F2E1u) << "red 225, green 242, blue 130";
    EXPECT_EQ(label->m_hoverColor, 0x82F2E1u);

    // Lines never drawn still reach the letter.
    const std::string body = edit->TakeDrawnText();
    EXPECT_EQ(body, edit->m_text);
    EXPECT_TRUE(edit->m_drawnLines.empty());
}

TEST_F(MultiLineTest, NavigationLinksFollowTheirLineAndHideWhileItIsScrolledOut)
{
    UIEditCtrl3* edit = MakeEdit("");
    edit->SetText("go ");
    const std::string link = NaviLink("harbour", 12, 34);
    edit->SendMsg(nullptr, UIEditCtrl::kInsertNaviLinkMsg, reinterpret_cast<intptr_t>(link.c_str()));
    ASSERT_EQ(edit->m_naviLinks.size(), 1u);
    UIWindow* button = edit->m_naviLinks.front();
    language.SetSelection(5, 5);
    edit->OnDraw();
    EXPECT_EQ(std::pair(button->m_x, button->m_y), std::pair(3 - 1 + 3 * 6, 0)) << "over its tag in line 0";
    EXPECT_EQ(language.GetCaret(), 3 + 13 + 2) << "a caret inside the tag is pushed out of it";

    language.InsertText("\r\nb\r\nc\r\nd");
    language.SetSelection(0, 0);
    edit->OnDraw();
    EXPECT_EQ(std::pair(button->m_x, button->m_y), std::pair(20, 0));
    for (int i = 0; i < 3; ++i)
        edit->SendMsg(nullptr, 19);
    edit->OnDraw();
    EXPECT_EQ(std::pair(button->m_x, button->m_y), std::pair(-1000, -1000)) << "the caret's line 3 scrolled line 0 out";
}

TEST_F(MultiLineTest, AFullBoxKeepsTheCutTextWithoutTheBlankThatStandsForACutCharacter)
{
    UIEditCtrl3* edit = MakeEdit("abc\xB0\xA1"); // "abc" and one double-byte character
    edit->m_maxLength = 4;
    edit->OnDraw();
    EXPECT_EQ(language.GetInputText(), "abc") << "the typing goes on from the cut text";
    edit->OnDraw();
    EXPECT_EQ(edit->GetText(), "abc");
    text.draws.clear();
    edit->OnDraw();
    ASSERT_FALSE(text.draws.empty());
    EXPECT_EQ(text.draws[0].text, "abc");
}

// 32 letters fit a line. The label that the wrap cut moves whole to the next line, which
// then holds 36 letters: its last four run on into the line after it.
TEST_F(MultiLineTest, ALineOverfilledByAMovedLabelRunsOnIntoTheNextLine)
{
    const std::string text28(28, 'x');
    UIEditCtrl3* edit = MakeEdit("");
    g_windowMgr.SetFocusEdit(nullptr);
    edit->SetText((text28 + "<Sword>" + std::string(40, 'y')).c_str());
    text.draws.clear();
    edit->OnDraw();
    EXPECT_EQ(text.Texts(),
              (std::vector<std::string>{text28, "<Sword>" + std::string(25, 'y'), std::string(15, 'y')}));

    // Before a hard break the rest stays a line of its own.
    edit->SetText((text28 + "<Sword>" + std::string(27, 'y') + "\r\nzz").c_str());
    text.draws.clear();
    edit->OnDraw();
    EXPECT_EQ(text.Texts(),
              (std::vector<std::string>{text28, "<Sword>" + std::string(25, 'y'), "yy"}));
}
