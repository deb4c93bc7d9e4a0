#include "controls/text/UIStaticText.h"
#include "controls/text/UIStaticText2.h"
#include "controls/text/UIStaticText3.h"
#include "tests/controls/ControlFixture.h"
#include "tests/support/UIWindowMgrAccess.h"

#include <gtest/gtest.h>

namespace
{

class LabelTest : public ControlFixture
{
protected:
    template <typename Label = UIStaticText> Label* MakeLabel(int width)
    {
        window = Open(1, 100, 50, 300, 100);
        auto* label = new Label;
        label->Create(width, 14);
        label->Move(10, 20);
        window->AddChild(label);
        return label;
    }
    ProbeWindow* window = nullptr;
};

} // namespace

TEST_F(LabelTest, AWideTextIsCutAndShownWholeOnHover)
{
    UIStaticText* label = MakeLabel(50);
    const std::string wide = "abcdefghijklmn"; // 84 pixels
    label->SetTextEllipsis(wide.c_str());
    EXPECT_EQ(label->m_truncated, 1);
    EXPECT_EQ(label->m_shownText, "abcde...");
    EXPECT_LE(FakeText::Width(label->m_shownText, 12, false), 50);
    label->OnMouseHover(0, 0);
    ASSERT_EQ(balloons.size(), 1u);
    EXPECT_EQ(balloons[0].text, wide);
    EXPECT_EQ(balloons[0].x, 100 + 10 - 6);
    EXPECT_EQ(balloons[0].y, 50 + 20 - 4);

    label->SetTextEllipsis("short");
    EXPECT_EQ(label->m_truncated, 0);
    EXPECT_EQ(label->m_shownText, "short");
    label->OnMouseHover(0, 0);
    EXPECT_EQ(balloons.size(), 1u) << "a text that fits shows no balloon";
}

TEST_F(LabelTest, EllipsisStepsWholeCodePageCharacters)
{
    // Trail bytes of 949 may lie below 0x80: "\xB0\x41" is one character.
    struct Case
    {
        std::string text, shown;
    };
    const Case cases[] = {
        {"ab\xB0\x41\xB0\x41\xB0\x41", "ab\xB0\x41..."},
        {"\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1", "\xB0\xA1\xB0\xA1..."},
        {"x", "x"},
    };
    for (const Case& c : cases)
    {
        UIStaticText* label = MakeLabel(42);
        label->SetTextEllipsis(c.text.c_str());
        EXPECT_EQ(label->m_shownText, c.shown) << c.text;
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    }
    // One character left: shown with "..." whether it fits or not.
    UIStaticText* narrow = MakeLabel(4);
    narrow->SetTextEllipsis("xy");
    EXPECT_EQ(narrow->m_shownText, "x...");
}

TEST_F(LabelTest, ANeverCreatedLabelKeepsTheWholeText)
{
    UIStaticText label;
    label.SetTextEllipsis("a very long text that would not fit");
    EXPECT_EQ(label.m_truncated, 0);
    EXPECT_EQ(label.m_shownText, label.m_fullText);
}

TEST_F(LabelTest, WideEllipsisDropsOneUnitAtATime)
{
    UIStaticText* label = MakeLabel(42);
    label->SetTextEllipsisWide("\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1");
    EXPECT_EQ(label->m_shownText, "\xB0\xA1\xB0\xA1...");
    EXPECT_EQ(label->m_truncated, 1);
}

TEST_F(LabelTest, ClicksReachTheParentAtTheSameScreenPoint)
{
    UIStaticText* label = MakeLabel(50);
    label->OnLBtnDown(3, 4);
    label->OnRBtnDown(1, 1);
    label->OnWheel(-120);
    EXPECT_EQ(window->events, (std::vector<std::string>{"down 13,24", "rdown 11,21", "wheel -120"}));
}

TEST_F(LabelTest, SizingSettersFitTheLabelToItsText)
{
    UIStaticText* label = MakeLabel(100);
    label->SetTextFitWidth("abcd");
    EXPECT_EQ(label->m_width, 24 + 2);
    label->SetTextFitOrEllipsis("abc", 0);
    EXPECT_EQ(label->m_width, 18);
    label->SetNumber(-42);
    EXPECT_EQ(label->m_shownText, "-42");

    auto* centred = MakeLabel<UIStaticText3>(100);
    const std::string thirty = "abcde"; // 30 pixels
    centred->SetTextCentered(thirty.c_str(), 0);
    EXPECT_EQ(centred->m_xOffset, 35);
    text.draws.clear();
    centred->OnDraw();
    ASSERT_FALSE(text.draws.empty());
    EXPECT_EQ(text.draws.back().x, 36);

    auto* autoSized = MakeLabel<UIStaticText2>(100);
    autoSized->SetTextAutoSize("abc", 1);
    EXPECT_EQ(autoSized->m_width, 18 + 2);
}

TEST_F(LabelTest, ShadowAndOutlineAreDrawnUnderTheText)
{
    UIStaticText* label = MakeLabel(100);
    label->SetText("hi", 1);
    label->m_shadow = 1;
    label->SetTextColor(255, 0, 0);
    text.draws.clear();
    label->OnDraw();
    ASSERT_EQ(text.draws.size(), 5u);
    EXPECT_EQ(text.draws[0].colour, 0xFFFFFFu);
    EXPECT_EQ(text.draws[0].x, 1);
    EXPECT_EQ(text.draws[1].colour, 0x969696u);
    EXPECT_EQ(text.draws[4].colour, 0x0000FFu);
    EXPECT_EQ(text.draws[4].x, 0);
}

// The auto-sized label only ever shrinks to its text: a later, longer text that no
// longer fits is cut, even one that would have fitted the first width; the outline needs
// two pixels more; an empty text leaves nothing but that outline room.
TEST_F(LabelTest, AutoSizedLabelShrinksToItsTextAndCutsLaterLongerOnes)
{
    struct Case
    {
        const char* text;
        int outline;
        int widthAfter;
        const char* shown;
        int truncated;
    };
    // Six pixels per character in the fake font.
    const Case steps[] = {
        {"abcdefgh", 0, 48, "abcdefgh", 0}, // 48 < 100: resized
        {"abcd", 1, 24 + 2, "abcd", 0},     // outlined: 2 more
        {"abcdef", 0, 26, "a...", 1},       // 36 > 26: cut, width kept
        {"", 0, 0, "", 0},                  // empty: width 0
    };
    auto* label = MakeLabel<UIStaticText2>(100);
    for (const Case& c : steps)
    {
        label->SetTextAutoSize(c.text, c.outline);
        EXPECT_EQ(label->m_width, c.widthAfter) << c.text;
        EXPECT_EQ(label->m_shownText, c.shown) << c.text;
        EXPECT_EQ(label->m_fullText, c.text) << c.text;
        EXPECT_EQ(label->m_truncated, c.truncated) << c.text;
        EXPECT_EQ(label->m_outline, c.outline) << c.text;
        EXPECT_EQ(label->m_height, 14) << "the height stays";
    }
    auto* outlinedEmpty = MakeLabel<UIStaticText2>(100);
    outlinedEmpty->SetTextAutoSize("", 1);
    EXPECT_EQ(outlinedEmpty->m_width, 2);
}

// Every pass one pixel further in than the plain label: shadow at (2, 2), the outline at
// four sides around (1, 1) and the text at (1, 1), each in the label's bold font.
TEST_F(LabelTest, AutoSizedLabelDrawsItsPassesOnePixelIn)
{
    auto* label = MakeLabel<UIStaticText2>(100);
    label->SetTextAutoSize("hi", 1);
    label->m_shadow = 1;
    label->m_bold = 1;
    text.draws.clear();
    label->OnDraw();
    ASSERT_EQ(text.draws.size(), 6u);
    const std::pair<int, int> at[] = {{2, 2}, {0, 1}, {1, 0}, {2, 1}, {1, 2}, {1, 1}};
    const uint32_t colours[] = {0xFFFFFF, 0x969696, 0x969696, 0x969696, 0x969696, 0x000000};
    for (size_t i = 0; i < 6; ++i)
    {
        EXPECT_EQ(text.draws[i].x, at[i].first) << i;
        EXPECT_EQ(text.draws[i].y, at[i].second) << i;
        EXPECT_EQ(text.draws[i].colour, colours[i]) << i;
        EXPECT_TRUE(text.draws[i].bold) << i;
    }
}
