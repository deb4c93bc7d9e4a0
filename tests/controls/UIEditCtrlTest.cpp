#include "controls/text/UIEditCtrl.h"
#include "platform/time/Clock.h"
#include "foundation/data/ITEM_RECORD.h"
#include "session/CSessionMgr.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedRestore.h"
#include "tests/controls/ControlFixture.h"
#include "controls/buttons/UINaviLinkButton.h"
#include "tests/controls/SurfacePixel.h"

#include <gtest/gtest.h>

namespace
{

// One double-byte character of code page 949.
const std::string kWide = "\xB0\xA1";

class EditTest : public ControlFixture
{
protected:
    UIEditCtrl* MakeEdit(int width = 100, int height = 18)
    {
        window = Open(1, 100, 50, 300, 100);
        auto* edit = new UIEditCtrl;
        edit->Create(width, height);
        edit->Move(20, 30);
        window->AddChild(edit);
        return edit;
    }
    ProbeWindow* window = nullptr;
};

} // namespace

TEST_F(EditTest, LengthLimitNeverSplitsADoubleByteCharacter)
{
    struct Case
    {
        int max;
        std::string text, want;
    };
    const Case cases[] = {
        {4, "abc" + kWide, "abc "},
        {4, "ab" + kWide + "c", "ab" + kWide},
        {0, "abc", ""},
        {3, "abc", "abc"},
        {8, "ab", "ab"},
        {1, kWide, " "},
    };
    for (const Case& c : cases)
    {
        UIEditCtrl edit;
        edit.m_maxLength = c.max;
        edit.SetText(c.text.c_str());
        EXPECT_EQ(edit.m_text, c.want) << c.max << " " << c.text;
    }
}

TEST_F(EditTest, SettingTheTextSelectsAllOfIt)
{
    UIEditCtrl* edit = MakeEdit();
    edit->SetText("hello");
    EXPECT_EQ(edit->m_anchor, 0);
    EXPECT_EQ(edit->m_caret, 5);

    g_windowMgr.SetFocusEdit(edit);
    EXPECT_EQ(language.GetInputText(), "hello");
    EXPECT_EQ(language.GetAnchor(), 0);
    EXPECT_EQ(language.GetCaret(), 5);
    language.SetSelection(2, 2);
    edit->SetText("goodbye");
    EXPECT_EQ(language.GetInputText(), "goodbye");
    EXPECT_EQ(language.GetAnchor(), 0);
    EXPECT_EQ(language.GetCaret(), 7);
}

TEST_F(EditTest, TypedTextComesBackFromTheLanguageObject)
{
    UIEditCtrl* edit = MakeEdit();
    edit->m_maxLength = 5;
    g_windowMgr.SetFocusEdit(edit);
    for (char c : std::string("abcdefg"))
        language.OnChar(c);
    EXPECT_EQ(edit->GetText(), "abcde") << "cut to the maximum on the way back";
    EXPECT_EQ(edit->GetTextLength(), 7) << "the language object's own length while focused";
    EXPECT_EQ(edit->m_caret, 5) << "clamped to the text";
    EXPECT_EQ(language.GetCaret(), 5);

    // Keys reach the language object: the control answers 0 to key messages.
    EXPECT_EQ(edit->SendMsg(nullptr, UIEditCtrl::kKeyDownMsg, 0x25, 0), 0);

    UIEditCtrl* other = new UIEditCtrl;
    other->Create(50, 18);
    window->AddChild(other);
    g_windowMgr.SetFocusEdit(other);
    EXPECT_EQ(edit->m_text, "abcde") << "kept on focus loss";
    EXPECT_EQ(edit->GetTextLength(), 5);
}

TEST_F(EditTest, TheCaretScrollsTheTextAtTheRightEdge)
{
    // 60 pixels wide: 6-pixel characters, so the text scrolls past 8 of them.
    UIEditCtrl* edit = MakeEdit(60);
    g_windowMgr.SetFocusEdit(edit);
    std::string typed;
    for (int i = 0; i < 20; ++i)
    {
        language.OnChar('a' + i % 26);
        typed += static_cast<char>('a' + i % 26);
        edit->SyncFromInput();
        // The caret stays inside the control: x = 3 + width(caret) - width(scroll).
        const int caretX = 3 + 6 * edit->m_caret - 6 * edit->m_scrollOffset;
        EXPECT_LE(caretX, 60 - 7) << typed;
    }
    EXPECT_GT(edit->m_scrollOffset, 0);
    const int scrolled = edit->m_scrollOffset;
    // Home brings the start back.
    language.SetSelection(0, 0);
    edit->SyncFromInput();
    EXPECT_EQ(edit->m_scrollOffset, 0);
    EXPECT_GT(scrolled, 10);
}

TEST_F(EditTest, AMaskedControlDrawsOneMaskCharacterPerByteAndMarksTheInput)
{
    testsupport::ManualClock clock(500); // an odd half-second: no caret
    UIEditCtrl* edit = MakeEdit();
    edit->m_maskChar = '*';
    edit->SetText(("ab" + kWide).c_str());
    text.draws.clear();
    edit->OnDraw();
    ASSERT_EQ(text.draws.size(), 1u);
    EXPECT_EQ(text.draws[0].text, "****");

    g_windowMgr.SetFocusEdit(edit);
    EXPECT_TRUE(edit->IsMasked());
    language.SetSelection(4, 4);
    text.draws.clear();
    edit->OnDraw();
    ASSERT_EQ(text.draws.size(), 1u);
    EXPECT_EQ(text.draws[0].text, "****");

    // The next control without a mask clears the language object's masked flag.
    auto* plain = new UIEditCtrl;
    plain->Create(50, 18);
    window->AddChild(plain);
    g_windowMgr.SetFocusEdit(plain);
    language.SetSelection(0, 0);
    EXPECT_EQ(edit->GetEditText(), "ab" + kWide);
}

TEST_F(EditTest, TheCaretBlinksEveryHalfSecond)
{
    testsupport::ManualClock clock(500);
    UIEditCtrl* edit = MakeEdit();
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
    EXPECT_EQ(text.draws[1].y, 2);

    g_uiControlHooks.chatEditIdle = [edit](const UIWindow* focus) { return focus == edit; };
    text.draws.clear();
    edit->OnDraw();
    EXPECT_EQ(text.Texts(), (std::vector<std::string>{"ab"})) << "the idle chat line shows no caret";
}

TEST_F(EditTest, TheTooltipStandsAboveTheControl)
{
    UIEditCtrl* edit = MakeEdit();
    edit->OnMouseHover(1, 1);
    EXPECT_TRUE(balloons.empty());
    edit->m_toolTip = "Your name";
    edit->OnMouseHover(1, 1);
    ASSERT_EQ(balloons.size(), 1u);
    EXPECT_EQ(balloons[0].x, 100 + 20 + 10);
    EXPECT_EQ(balloons[0].y, 50 + 30 - 20);
    edit->m_readOnly = 1;
    edit->OnMouseHover(1, 1);
    EXPECT_EQ(balloons.size(), 1u);
    EXPECT_FALSE(edit->CanGetFocus());
    edit->OnLBtnDown(1, 1);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), nullptr);
}

TEST_F(EditTest, EnterGoesToTheParentAndClearsTheInputUnlessKept)
{
    UIEditCtrl* edit = MakeEdit();
    g_windowMgr.SetFocusEdit(edit);
    language.OnChar('x');
    edit->SendMsg(nullptr, 0);
    ASSERT_FALSE(window->messages.empty());
    EXPECT_EQ(window->messages.back().msg, 0);
    EXPECT_EQ(window->messages.back().sender, edit);
    EXPECT_EQ(language.GetInputText(), "");
    edit->m_keepText = 1;
    language.OnChar('y');
    edit->SendMsg(nullptr, 0);
    EXPECT_EQ(language.GetInputText(), "y");
    // An item link without its item does only the base handling.
    window->messages.clear();
    edit->SendMsg(nullptr, UIEditCtrl::kItemLinkMsg, 459, 0, 0, 0);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ITEM_COLLECTION), nullptr);
}

TEST_F(EditTest, NavigationLinksShowAsBracketedLabelsWithAButton)
{
    UIEditCtrl* edit = MakeEdit(200);
    edit->SetText("go ");
    const std::string link = NaviLink("harbour", 12, 34);
    edit->SendMsg(nullptr, UIEditCtrl::kInsertNaviLinkMsg, reinterpret_cast<intptr_t>(link.c_str()));
    EXPECT_EQ(edit->m_text, "go <harbour 12,34>");
    EXPECT_EQ(edit->m_caret, static_cast<int>(edit->m_text.size()));
    ASSERT_EQ(edit->m_naviLinks.size(), 1u);
    auto* button = dynamic_cast<UINaviLinkButton*>(edit->m_naviLinks.front());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->m_id, 433);
    EXPECT_EQ(button->GetLinkText(), link);
    EXPECT_EQ(button->m_caption, "<harbour 12,34>");

    edit->OnDraw();
    EXPECT_EQ(edit->GetEncodedText(), "go " + link);
    EXPECT_EQ(button->m_x, 2 + 3 * 6);
    EXPECT_EQ(button->m_y, 1);

    // Scrolled sideways the button follows what is left of the text before the tag, and
    // leaves the box once the tag's start is scrolled out.
    edit->m_scrollOffset = 1;
    edit->OnDraw();
    EXPECT_EQ(button->m_x, 2 + 2 * 6);
    edit->m_scrollOffset = 3;
    edit->OnDraw();
    EXPECT_EQ(button->m_x, 1000);
    edit->m_scrollOffset = 0;
    edit->OnDraw();

    // A second link replaces the first in place.
    const std::string other = NaviLink("mill", 1, 2);
    edit->SendMsg(nullptr, UIEditCtrl::kInsertNaviLinkMsg, reinterpret_cast<intptr_t>(other.c_str()));
    EXPECT_EQ(edit->m_text, "go <mill 1,2>");
    ASSERT_EQ(edit->m_naviLinks.size(), 1u);
    EXPECT_EQ(edit->m_children.size(), 1u) << "the old button is gone";
}

TEST_F(EditTest, ALinkShownInAnUnfocusedBoxLeavesTheCaretOfTheFocusedOneAlone)
{
    // A letter with a place link opens in a read-only box while the player types a line.
    UIEditCtrl* letter = MakeEdit(200);
    letter->m_readOnly = 1;
    auto* line = new UIEditCtrl;
    line->Create(200, 18);
    window->AddChild(line);
    g_windowMgr.SetFocusEdit(line);
    language.InsertText("hello there");
    language.SetSelection(2, 2);

    const std::string link = NaviLink("harbour", 12, 34);
    letter->SendMsg(nullptr, UIEditCtrl::kInsertNaviLinkMsg, reinterpret_cast<intptr_t>(link.c_str()));
    EXPECT_EQ(letter->m_text, "<harbour 12,34>");
    EXPECT_EQ(letter->m_caret, static_cast<int>(letter->m_text.size()));
    line->OnDraw();
    EXPECT_EQ(line->GetText(), "hello there");
    EXPECT_EQ(language.GetCaret(), 2) << "the caret stays where the player put it";
    EXPECT_EQ(language.GetAnchor(), 2);

    // In the focused box the caret goes to the end of the text with the link.
    line->SendMsg(nullptr, UIEditCtrl::kInsertNaviLinkMsg, reinterpret_cast<intptr_t>(link.c_str()));
    EXPECT_EQ(line->GetText(), "hello there<harbour 12,34>");
    EXPECT_EQ(language.GetCaret(), static_cast<int>(line->GetText().size()));
    EXPECT_EQ(language.GetAnchor(), language.GetCaret());
}

// The box the player sees: filled plainly or framed, darker while read-only.
TEST_F(EditTest, TheBackgroundIsPlainOrFramedAndDarkerWhileReadOnly)
{
    struct Case
    {
        const char* what;
        int plain;
        uint8_t readOnly;
        uint32_t edge, inside; // 0xRRGGBB
    } cases[] = {
        {"plain", 1, 0, 0xC86414, 0xC86414},
        {"framed", 0, 0, 0x0A141E, 0xC86414},
        {"plain, read-only: each part above 30 lowered by 30", 1, 1, 0xAA4614, 0xAA4614},
        {"framed, read-only: the frame keeps its colour", 0, 1, 0x0A141E, 0xAA4614},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        UIEditCtrl* edit = MakeEdit(40, 18);
        edit->m_plainBackground = c.plain;
        edit->m_readOnly = c.readOnly;
        edit->SetBackColor(200, 100, 20);
        edit->SetBorderColor(10, 20, 30);
        edit->OnDraw();
        EXPECT_EQ(SurfacePixel(*edit, 0, 0), c.edge);
        EXPECT_EQ(SurfacePixel(*edit, 39, 17), c.edge);
        EXPECT_EQ(SurfacePixel(*edit, 1, 1), c.inside);
        EXPECT_EQ(SurfacePixel(*edit, 38, 16), c.inside);
        EXPECT_EQ(edit->m_bgRed, 200) << "the darkening is for the drawing only";
    }
}

TEST_F(EditTest, PlacesFarOffShowOnlyTheirName)
{
    UIEditCtrl* edit = MakeEdit(200);
    const std::string link = NaviLink("cove", 1000, 1000);
    edit->SendMsg(nullptr, UIEditCtrl::kInsertNaviLinkMsg, reinterpret_cast<intptr_t>(link.c_str()));
    EXPECT_EQ(edit->m_text, "<cove>");
}

TEST_F(EditTest, ALinkThatWouldPassTheMaximumIsRefused)
{
    UIEditCtrl* edit = MakeEdit(200);
    edit->m_maxLength = 10;
    const std::string link = NaviLink("harbour", 12, 34);
    edit->SendMsg(nullptr, UIEditCtrl::kInsertNaviLinkMsg, reinterpret_cast<intptr_t>(link.c_str()));
    EXPECT_EQ(edit->m_text, "");
    EXPECT_TRUE(edit->m_naviLinks.empty());
}

TEST_F(EditTest, ACaretMovedIntoALinkTagLandsOutsideIt)
{
    UIEditCtrl* edit = MakeEdit(200);
    edit->SetText("go ");
    const std::string link = NaviLink("harbour", 12, 34);
    edit->SendMsg(nullptr, UIEditCtrl::kInsertNaviLinkMsg, reinterpret_cast<intptr_t>(link.c_str()));
    g_windowMgr.SetFocusEdit(edit);
    const int tagStart = 3;
    const int tagEnd = static_cast<int>(edit->m_text.size());

    language.SetSelection(tagStart, tagStart);
    language.MoveCaretRight();
    edit->OnDraw();
    EXPECT_EQ(language.GetCaret(), tagEnd) << "moved right: after the tag";

    language.MoveCaretLeft();
    edit->OnDraw();
    EXPECT_EQ(language.GetCaret(), tagStart) << "moved left: before it";

    // A caret put inside the tag "<harbour 12,34>" (a label of 13 bytes) goes out of it:
    // up to six bytes past the tag's "<" it goes after the tag, from seven on before it.
    language.SetSelection(tagStart + 6, tagStart + 6);
    edit->OnDraw();
    EXPECT_EQ(language.GetCaret(), tagEnd);
    language.SetSelection(tagStart + 7, tagStart + 7);
    edit->OnDraw();
    EXPECT_EQ(language.GetCaret(), tagStart);
}

TEST_F(EditTest, DeletingABracketWithTheCaretThereErasesTheTag)
{
    UIEditCtrl* edit = MakeEdit(200);
    edit->SetText("go ");
    const std::string link = NaviLink("harbour", 12, 34);
    edit->SendMsg(nullptr, UIEditCtrl::kInsertNaviLinkMsg, reinterpret_cast<intptr_t>(link.c_str()));
    g_windowMgr.SetFocusEdit(edit);
    language.SetSelection(static_cast<int>(edit->m_text.size()), static_cast<int>(edit->m_text.size()));
    language.OnChar('\b'); // the closing bracket goes; the caret stands after the label
    edit->OnDraw();
    EXPECT_EQ(language.GetInputText(), "go ");
    EXPECT_TRUE(edit->m_naviLinks.empty());
}

TEST_F(EditTest, ABrokenTagAwayFromTheCaretDropsTheLinkAndKeepsTheText)
{
    UIEditCtrl* edit = MakeEdit(200);
    const std::string link = NaviLink("harbour", 12, 34);
    edit->SendMsg(nullptr, UIEditCtrl::kInsertNaviLinkMsg, reinterpret_cast<intptr_t>(link.c_str()));
    g_windowMgr.SetFocusEdit(edit);
    // The opening bracket deleted with the caret left at the end of the text.
    language.SetSelection(0, 1);
    language.OnChar('\b');
    language.SetSelection(static_cast<int>(language.GetInputText().size()),
                          static_cast<int>(language.GetInputText().size()));
    edit->OnDraw();
    EXPECT_EQ(language.GetInputText(), "harbour 12,34>");
    EXPECT_TRUE(edit->m_naviLinks.empty());
    EXPECT_EQ(edit->GetEncodedText(), "harbour 12,34>");
    edit->OnDraw();
    EXPECT_EQ(language.GetInputText(), "harbour 12,34>") << "the same state is not checked again";
    // Text typed after the link is gone goes as it is typed, not as the last encoded form.
    language.OnChar('x');
    edit->OnDraw();
    EXPECT_EQ(edit->GetEncodedText(), "");
}

TEST_F(EditTest, MalformedNavigationLinksNeverBreakTheControl)
{
    UIEditCtrl* edit = MakeEdit(120);
    g_windowMgr.SetFocusEdit(edit);
    const char* links[] = {
        "<NAVIL>",
        "</NAVIL>",
        "<NAVIL></NAVIL>",
        "<NAVIL>x</NAVIL>",
        "</NAVIL>harbour0c0d<NAVIL>",
        "<NAVIL>harbour\xB0</NAVIL>",
        "plain text",
    };
    for (const char* link : links)
    {
        edit->SendMsg(nullptr, UIEditCtrl::kInsertNaviLinkMsg, reinterpret_cast<intptr_t>(link));
        edit->OnDraw();
        EXPECT_LE(edit->m_text.size(), static_cast<size_t>(edit->m_maxLength)) << link;
        EXPECT_LE(edit->m_naviLinks.size(), 1u) << link;
    }
    edit->SendMsg(nullptr, UIEditCtrl::kInsertNaviLinkMsg, 0);
    edit->OnDraw();
}

TEST_F(EditTest, AnItemLinkShowsTheItemAndWithTheOptionTheEquippedOne)
{
    UIEditCtrl* edit = MakeEdit();
    ScopedRestore<CSessionMgr::TenItems> equipment(g_sessionMgr.m_equipment);
    ScopedRestore<uint8_t> option(g_sessionMgr.m_itemCompare);
    g_sessionMgr.m_equipment[0].count = 1; // worn at location 1
    ITEM_RECORD item;
    item.locationBits = 1;
    item.count = 1;
    const auto link = reinterpret_cast<intptr_t>(&item);
    struct Case
    {
        const char* what;
        uint8_t option;
        intptr_t noCompare;
        int wornCount;
        bool compared;
    } cases[] = {
        {"option off", 0, 0, 1, false},
        {"option on", 1, 0, 1, true},
        {"the link asks for no comparison", 1, 1, 1, false},
        {"nothing worn there", 1, 0, 0, false},
    };
    for (const Case& c : cases)
    {
        g_sessionMgr.m_itemCompare = c.option;
        g_sessionMgr.m_equipment[0].count = c.wornCount;
        edit->SendMsg(nullptr, UIEditCtrl::kItemLinkMsg, 459, 0, link, c.noCompare);
        EXPECT_NE(g_windowMgr.GetWindow(WID_ITEM_COLLECTION), nullptr) << c.what;
        EXPECT_EQ(g_windowMgr.GetWindow(WID_ITEM_COLLECTION_COMPARISON) != nullptr, c.compared) << c.what;
        g_windowMgr.DeleteWindow(WID_ITEM_COLLECTION);
        g_windowMgr.DeleteWindow(WID_ITEM_COLLECTION_COMPARISON);
    }
}

// The window manager's input pass draws the focused control and its window again when
// what the control shows changes (a typed letter, a moved caret, the caret's blink), and
// leaves them alone on a pass that changes nothing.
TEST_F(EditTest, TheFocusedControlIsDrawnAgainOnlyWhenItsLookChanges)
{
    testsupport::ManualClock clock(1000);
    UIEditCtrl* edit = MakeEdit();
    edit->SetText("ab");
    g_windowMgr.SetFocusEdit(edit);
    language.SetSelection(2, 2);
    auto passRedraws = [&] {
        edit->m_dirty = 0;
        window->m_dirty = 0;
        g_windowMgr.ProcessInput();
        EXPECT_EQ(edit->m_dirty, window->m_dirty) << "the control's window goes with it";
        return edit->m_dirty != 0;
    };
    passRedraws();
    EXPECT_FALSE(passRedraws()) << "nothing changed";
    clock.Advance(100);
    EXPECT_FALSE(passRedraws()) << "the caret is still on";
    language.OnChar('x');
    EXPECT_TRUE(passRedraws()) << "a letter typed";
    edit->OnDraw();
    EXPECT_FALSE(passRedraws());
    language.SetSelection(1, 1);
    EXPECT_TRUE(passRedraws()) << "the caret moved";
    edit->OnDraw();
    EXPECT_FALSE(passRedraws());
    clock.Advance(400);
    EXPECT_TRUE(passRedraws()) << "the caret blinked off";
    EXPECT_FALSE(passRedraws());
    text.draws.clear();
    edit->OnDraw();
    EXPECT_EQ(text.Texts(), (std::vector<std::string>{"abx"}));
    clock.Advance(500);
    EXPECT_TRUE(passRedraws()) << "the caret blinked on";
}
