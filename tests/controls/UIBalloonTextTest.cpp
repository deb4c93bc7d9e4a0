#include "controls/balloons/UIAchBalloonText.h"
#include "controls/balloons/UIColorTransBalloonText.h"
#include "controls/balloons/UIIMGBalloon.h"
#include "controls/balloons/UIModeBalloons.h"
#include "controls/balloons/UITransBalloonText.h"
#include "controls/text/TextSplit.h"
#include "tests/controls/BitmapFolder.h"
#include "tests/controls/ControlFixture.h"

#include <gtest/gtest.h>

namespace
{

class BalloonTest : public ControlFixture
{
protected:
    UITransBalloonText* MakeBalloon()
    {
        auto* b = new UITransBalloonText;
        b->Create(8, 8);
        g_windowMgr.AddWindowToList(b);
        return b;
    }
};

} // namespace

TEST_F(BalloonTest, LayoutIsTheWidestLineAndFourPixelsPerLine)
{
    UITransBalloonText* b = MakeBalloon();
    EXPECT_EQ(b->m_box.argb, 0x66000000u);
    b->AddLine("abcd");
    b->AddLine("ab");
    EXPECT_EQ(b->m_width, 24 + 12);
    EXPECT_EQ(b->m_height, 4 + (12 + 4) * 2);
    b->SetFontSize(20);
    EXPECT_EQ(b->m_height, 4 + (20 + 4) * 2);
    b->Move(30, 40);
    UIBackgroundBox box;
    ASSERT_TRUE(b->GetBackgroundBox(box));
    EXPECT_EQ(box.x, 30);
    EXPECT_EQ(box.y, 40);
    EXPECT_EQ(box.width, b->m_width);
    EXPECT_EQ(box.height, b->m_height);
}

TEST_F(BalloonTest, LineColoursFollowTheirLines)
{
    UITransBalloonText* b = MakeBalloon();
    b->SetColorLine("red", 0x0000FF);
    b->AddLine("plain");
    text.draws.clear();
    b->OnDraw();
    // Each line: its shadow, then the line.
    ASSERT_EQ(text.draws.size(), 4u);
    EXPECT_EQ(text.draws[1].colour, 0x0000FFu);
    EXPECT_EQ(text.draws[1].x, 6);
    EXPECT_EQ(text.draws[1].y, 4);
    EXPECT_EQ(text.draws[3].colour, 0xFFFFFFu);
    EXPECT_EQ(text.draws[3].y, 4 + 12 + 4);

    // A new text keeps the old colours for its first lines.
    b->SetText("one two", 4);
    ASSERT_EQ(b->m_lines.size(), 2u);
    text.draws.clear();
    b->OnDraw();
    EXPECT_EQ(text.draws[1].colour, 0x0000FFu);
}

TEST_F(BalloonTest, EmptyTextsAndEmptyLinesChangeNothing)
{
    UITransBalloonText* b = MakeBalloon();
    b->SetText("keep", 72);
    b->SetText("", 72);
    EXPECT_EQ(b->m_lines, (std::vector<std::string>{"keep"}));
    b->AddLine("");
    b->SetLine("new", -1);
    EXPECT_EQ(b->m_lines.back(), "");
    b->SetLine("kept", 0);
    EXPECT_EQ(b->m_lines[0], "kept");
}

TEST_F(BalloonTest, BalloonsNeverTakeTheMouse)
{
    ProbeWindow* below = Open(1, 0, 0, 200, 200);
    UITransBalloonText* b = MakeBalloon();
    b->AddLine("over");
    b->Move(10, 10);
    EXPECT_EQ(g_windowMgr.HitTest(15, 15), below);
}

TEST_F(BalloonTest, SplittingNeverCutsADoubleByteCharacter)
{
    struct Case
    {
        std::string text;
        int max;
        std::vector<std::string> lines;
    };
    const std::string wide = "\xB0\xA1";
    const Case cases[] = {
        {"one two three", 8, {"one two ", "three"}},
        {"abc" + wide + "d", 4, {"abc" + wide, "d"}},
        {"line\nnext", 72, {"line", "\nnext"}},
        {"abcdefgh", 3, {"abc", "def", "gh"}},
        {wide, 1, {wide}},
    };
    for (const Case& c : cases)
    {
        std::vector<std::string> lines;
        EXPECT_EQ(SplitTextByLength(c.text, &lines, c.max), static_cast<int>(c.lines.size()));
        EXPECT_EQ(lines, c.lines) << c.text;
    }
    std::vector<std::string> coloured;
    SplitTaggedTextByLength("^FF0000abc^00FF00de", &coloured, 4, false);
    EXPECT_EQ(coloured, (std::vector<std::string>{"^FF0000abc^00FF00", "de"}));

    g_uiControlHooks.itemName = [](int id) { return id == 501 ? std::string("Tonic") : std::string(); };
    std::vector<std::string> named;
    SplitTaggedTextByLength("a ^nItemID^501 b ^nItemID^9", &named, 72, false);
    EXPECT_EQ(named, (std::vector<std::string>{"a ", "Tonic", " b ", " "}));
}

TEST_F(BalloonTest, TheAchievementBannerCentresItsBoldLines)
{
    auto* b = new UIAchBalloonText;
    b->Create(200, 60);
    g_windowMgr.AddWindowToList(b);
    b->SetText("Well done", 72);
    EXPECT_EQ(b->m_width, 200) << "the banner keeps its size";
    text.draws.clear();
    b->OnDraw();
    ASSERT_EQ(text.draws.size(), 2u);
    const int width = FakeText::Width("Well done", 12, true);
    EXPECT_EQ(text.draws[1].x, (200 - width) / 2);
    EXPECT_EQ(text.draws[1].y, (60 - 16 + 4) / 2);
    EXPECT_TRUE(text.draws[1].bold);
}

TEST_F(BalloonTest, TheColourBalloonDrawsItsFirstLineWithColourCodes)
{
    auto* b = new UIColorTransBalloonText;
    b->Create(8, 8);
    g_windowMgr.AddWindowToList(b);
    b->AddLine("^0000FFblue");
    b->AddLine("second");
    text.draws.clear();
    b->OnDraw();
    ASSERT_EQ(text.draws.size(), 1u);
    EXPECT_EQ(text.draws[0].text, "blue");
    EXPECT_EQ(text.draws[0].colour, 0xFF0000u);
}

TEST_F(BalloonTest, TheModeBalloonsAreMadeOnceAndFollowTheMode)
{
    int w = 0, h = 0;
    ASSERT_TRUE(UIModeBalloons::Show(0, "tip text", 0x112233, 0, w, h));
    ASSERT_EQ(g_windowMgr.m_windowList.size(), 1u);
    auto* balloon = dynamic_cast<UITransBalloonText*>(g_windowMgr.m_windowList.back());
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(w, balloon->m_width);
    EXPECT_EQ(h, balloon->m_height);
    EXPECT_EQ(balloon->m_textColor, 0x332211u);
    EXPECT_EQ(balloon->m_box.argb, 0x88000000u);
    EXPECT_EQ(UIModeBalloons::Move(0, 40, 50), 1);
    EXPECT_EQ(balloon->m_x, 40);
    ASSERT_TRUE(UIModeBalloons::Show(0, "again", 0xFFFFFF, 1, w, h));
    EXPECT_EQ(g_windowMgr.m_windowList.size(), 1u) << "one shared balloon";
    EXPECT_TRUE(balloon->m_colorCodes);
    EXPECT_FALSE(UIModeBalloons::Show(0, "", 0, 0, w, h));

    // Every window removed (a mode change): the next show makes a new one.
    g_windowMgr.RemoveAllWindows();
    EXPECT_EQ(UIModeBalloons::Move(0, 1, 1), 0);
    ASSERT_TRUE(UIModeBalloons::Show(0, "new", 0, 0, w, h));
    EXPECT_EQ(g_windowMgr.m_windowList.size(), 1u);
    UIModeBalloons::Remove(0);
    EXPECT_EQ(UIModeBalloons::Move(0, 1, 1), 0);
    UIModeBalloons::Remove(0);

    // A picture balloon takes its picture's size; a missing picture makes none.
    BitmapFolder folder;
    ASSERT_TRUE(folder.Add("icon.bmp", 24, 16, 0x00FF00));
    EXPECT_FALSE(UIModeBalloons::Show(1, "none.bmp", 0, 0, w, h));
    ASSERT_TRUE(UIModeBalloons::Show(1, "icon.bmp", 0, 0, w, h));
    EXPECT_EQ(w, 24);
    EXPECT_EQ(h, 16);
}
