#include "controls/balloons/UINameBalloonText.h"
#include "actor/CActorNameCard.h"
#include "app/CClientConfig.h"
#include "controls/balloons/UIVerticalNameBalloonText.h"
#include "controls/common/ControlBitmaps.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/CTextFilter.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "resource/CResMgr.h"
#include "tests/controls/BitmapFolder.h"
#include "tests/controls/ControlFixture.h"
#include "tests/support/GifWriter.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Name balloons with the balloon look of a service type (font height 12, not bold unless
// a case says so) and the fake text metrics: a single-byte character is half the height
// wide.
class NameBalloonTest : public ControlFixture
{
protected:
    NameBalloonTest()
        : m_savedConfig(g_clientConfig), m_savedServiceType(g_serviceType),
          m_savedWords(g_textFilter.GetWords())
    {
        Look(1, false);
    }
    ~NameBalloonTest() override
    {
        g_clientConfig = m_savedConfig;
        g_serviceType = m_savedServiceType;
        g_textFilter.Clear();
        for (const std::string& word : m_savedWords)
            g_textFilter.AddWord(word.c_str());
    }
    static void Look(int serviceType, bool altLayout, int height = 12)
    {
        g_serviceType = serviceType;
        g_clientConfig.nameBalloonA = altLayout;
        g_clientConfig.nameBalloonB = false;
        g_clientConfig.nameBalloonFontHeight = height;
    }
    static CActorNameCard Card(std::string name, std::string party = "", std::string guild = "",
                               std::string position = "")
    {
        CActorNameCard card;
        card.name = std::move(name);
        card.partyName = std::move(party);
        card.guildName = std::move(guild);
        card.guildPosition = std::move(position);
        card.filled = 1;
        return card;
    }
    UINameBalloonText* Balloon()
    {
        auto* balloon = new UINameBalloonText;
        balloon->Create(8, 8);
        g_windowMgr.AddWindow(balloon);
        return balloon;
    }
    // The text runs drawn in the name colour (the outline runs left out).
    std::vector<TextDraw> NameRuns(UIWindow* balloon, uint32_t colour = 0xFFFFFF)
    {
        text.draws.clear();
        balloon->OnDraw();
        std::vector<TextDraw> runs;
        for (const TextDraw& d : text.draws)
            if (d.colour == colour)
                runs.push_back(d);
        return runs;
    }

private:
    CClientConfig m_savedConfig;
    int m_savedServiceType;
    std::vector<std::string> m_savedWords;
};

} // namespace

TEST_F(NameBalloonTest, LinesFollowTheLayoutAndTheService)
{
    struct Case
    {
        const char* what;
        int serviceType;
        bool altLayout;
        CActorNameCard card;
        bool cutAtHash;
        std::vector<std::string> lines;
    };
    CActorNameCard titled = Card("Alice", "Red", "Blue", "Chief");
    titled.title = "Hero";
    titled.sixthText = "Champion";
    const Case cases[] = {
        {"party and guild", 1, false, Card("Alice", "Red", "Blue", "Chief"), false, {"Alice (Red)", "Blue [Chief]"}},
        {"alternative layout", 1, true, Card("Alice", "Red", "Blue", "Chief"), false, {"Chief", "Alice"}},
        {"title and line of its own", 1, false, titled, false, {"Champion", "[Hero] Alice (Red)", "Blue [Chief]"}},
        {"alternative with its own line", 1, true, titled, false, {"Champion", "Chief", "Alice"}},
        {"no party, no guild", 1, false, Card("Alice"), false, {"Alice"}},
        {"cut at the hash", 1, false, Card("Bob#2"), true, {"Bob"}},
        {"kept without the cut", 1, false, Card("Bob#2"), false, {"Bob#2"}},
        {"Korean service brackets", 0, false, Card("Alice", "Red", "Blue", "Chief"), false,
         {platform::AcpLiteral("Alice『Red』"), platform::AcpLiteral("Blue『Chief』")}},
    };
    for (const Case& c : cases)
    {
        Look(c.serviceType, c.altLayout);
        UINameBalloonText* balloon = Balloon();
        balloon->SetLines(c.card, c.cutAtHash, 0);
        EXPECT_EQ(balloon->m_lines, c.lines) << c.what;
    }
}

TEST_F(NameBalloonTest, OtherPlayersTextsAreMaskedButTheNameIsNot)
{
    g_textFilter.AddWord("rude");
    std::string masked = "rude";
    g_textFilter.FilterText(nullptr, &masked);
    ASSERT_NE(masked, "rude");
    UINameBalloonText* balloon = Balloon();
    balloon->SetLines(Card("rude", "rude", "rude", "rude"), false, 0);
    EXPECT_EQ(balloon->m_lines, (std::vector<std::string>{"rude (" + masked + ")", masked + " [" + masked + "]"}));
}

TEST_F(NameBalloonTest, TheSizeFollowsTheWidestLineAndTheMonsterMark)
{
    BitmapFolder folder;
    ASSERT_TRUE(folder.Add("유저인터페이스/montype_mvp.bmp", 20, 40, 0xFF0000));
    UINameBalloonText* balloon = Balloon();
    balloon->SetLines(Card("Alice", "Red", "Blue", "Chief"), false, 0);
    EXPECT_EQ(balloon->m_textWidth, 12 * 6 + 8) << "\"Blue [Chief]\": 12 characters of 6 pixels";
    EXPECT_EQ(balloon->m_width, 80);
    EXPECT_EQ(balloon->m_height, 2 * 14 + 6);

    balloon->SetLines(Card("Ox"), false, 0);
    EXPECT_EQ(balloon->m_textWidth, 32) << "at least 32";

    CActorNameCard mvp = Card("Ox");
    balloon->SetLines(mvp, false, UINameBalloonText::MONSTER_MVP);
    EXPECT_EQ(balloon->m_width, 20 + 32);
    EXPECT_EQ(balloon->m_height, 40) << "the mark is taller than the line";
    EXPECT_EQ(NameRuns(balloon).at(0).x, 4 + 20) << "the text stands right of the mark";

    mvp.number = 3;
    balloon->SetLines(mvp, false, UINameBalloonText::MONSTER_MVP);
    EXPECT_EQ(balloon->m_width, 32) << "a numbered card leaves the mark out of the size";
    EXPECT_EQ(balloon->m_height, 20);
    EXPECT_EQ(NameRuns(balloon).at(0).x, 24) << "the mark is still drawn";

    balloon->SetLines(Card("A longer name"), false, UINameBalloonText::MONSTER_BOSS);
    EXPECT_EQ(balloon->m_width, 32) << "a boss mark that does not load keeps the size";
}

TEST_F(NameBalloonTest, ASingleLineReplacesTheLinesUnlessItIsTheFirstAlready)
{
    UINameBalloonText* balloon = Balloon();
    balloon->SetLines(Card("Alice", "", "Blue", "Chief"), false, 0);
    balloon->SetSingleLine("Alice");
    EXPECT_EQ(balloon->m_lines, (std::vector<std::string>{"Alice", "Blue [Chief]"})) << "first line already";
    balloon->m_dirty = 0;
    balloon->SetSingleLine("Alice");
    EXPECT_EQ(balloon->m_dirty, 0) << "no redraw";
    balloon->SetSingleLine("A ground item");
    EXPECT_EQ(balloon->m_lines, (std::vector<std::string>{"A ground item"}));
    EXPECT_EQ(balloon->m_width, 13 * 6 + 8);
    EXPECT_EQ(balloon->m_height, 12 + 8);
    EXPECT_EQ(balloon->m_dirty, 1);

    auto* vertical = new UIVerticalNameBalloonText;
    vertical->Create(8, 8);
    g_windowMgr.AddWindow(vertical);
    vertical->SetSingleLine("Ab");
    EXPECT_EQ(vertical->m_width, 20);
    EXPECT_EQ(vertical->m_height, vertical->m_textHeight);
    EXPECT_GE(vertical->m_textHeight, 32);
}

TEST_F(NameBalloonTest, PicturesMoveTheTextAndPreferTheirAnimatedForm)
{
    BitmapFolder folder;
    ASSERT_TRUE(folder.Add("유저인터페이스/group/group_1.bmp", 24, 24, 0x00FF00));
    ASSERT_TRUE(folder.Add("유저인터페이스/group/group_2.bmp", 24, 24, 0x00FF00));
    ASSERT_TRUE(folder.Add("유저인터페이스/group/group_2.gif", 24, 24, 0x00FF00));
    ASSERT_TRUE(folder.Add("유저인터페이스/emblem_frame.bmp", 20, 26, 0x0000FF));
    const std::string group1 = UIPath("group\\group_1.bmp");
    UINameBalloonText* balloon = Balloon();
    balloon->SetLines(Card("Alice"), false, 0);

    balloon->SetImage(UIPath("group\\group_2.bmp"), 0);
    EXPECT_EQ(balloon->m_imageName, UIPath("group\\group_2.gif"));

    balloon->SetImage(group1, 0);
    EXPECT_EQ(balloon->m_imageName, group1);
    EXPECT_EQ(balloon->m_width, 38 + 25) << "\"Alice\" is 30 pixels wide";
    EXPECT_EQ(balloon->m_height, 24) << "at least 24 high";
    EXPECT_EQ(NameRuns(balloon).at(0).x, 4 + 28);

    balloon->SetImage(UIPath("group\\missing.bmp"), 1);
    EXPECT_TRUE(balloon->m_imageName.empty());
    EXPECT_EQ(balloon->m_width, 38 + 29) << "a framed picture that is missing still takes the frame's size";
    EXPECT_EQ(balloon->m_height, 28);
    EXPECT_EQ(NameRuns(balloon).at(0).x, 20 + 4) << "text right of the frame";

    balloon->SetImage(group1, 1);
    EXPECT_EQ(NameRuns(balloon).at(0).x, 24) << "a framed picture sits in the frame";

    balloon->SetImage("", 0);
    EXPECT_TRUE(balloon->m_imageName.empty());
    EXPECT_EQ(NameRuns(balloon).at(0).x, 4);
}

// An animated picture left of the name asks the balloon for a redraw only on the frame
// its picture moved on; a still one never does.
TEST_F(NameBalloonTest, AnAnimatedPictureRedrawsTheBalloonWhenItsFrameChanges)
{
    testsupport::ManualClock clock(1000);
    BitmapFolder folder;
    fixtures::GifWriter gif;
    gif.width = 2;
    gif.height = 2;
    gif.colors = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
    fixtures::GifWriter::Frame first;
    first.width = 2;
    first.height = 2;
    first.indexes = {1, 1, 1, 1};
    first.control = true;
    first.delay = 10;
    fixtures::GifWriter::Frame second = first;
    second.indexes = {2, 2, 2, 2};
    gif.frames = {first, second};
    const std::vector<uint8_t> bytes = gif.Bytes();
    ASSERT_TRUE(
        folder.Write("data/texture/유저인터페이스/group/spin.gif", std::string(bytes.begin(), bytes.end())));
    ASSERT_TRUE(folder.Add("유저인터페이스/group/still.bmp", 24, 24, 0x00FF00));

    for (const char* picture : {"group\\spin.gif", "group\\still.bmp"})
    {
        SCOPED_TRACE(picture);
        UINameBalloonText* balloon = Balloon();
        balloon->SetLines(Card("Alice"), false, 0);
        balloon->SetImage(UIPath(picture), 0);
        ASSERT_EQ(balloon->m_imageName, UIPath(picture));
        balloon->OnDraw();
        balloon->m_dirty = 0;
        balloon->OnProcess();
        EXPECT_EQ(balloon->m_dirty, 0) << "no frame has passed";
        clock.Advance(100);
        CResMgr::GetInstance()->UpdateAnimated();
        balloon->OnProcess();
        EXPECT_EQ(balloon->m_dirty, std::string(picture).find(".gif") != std::string::npos ? 1 : 0);
    }
}

TEST_F(NameBalloonTest, LinesAreDrawnOutlinedOneBelowTheOther)
{
    Look(1, false, 13);
    UINameBalloonText* balloon = Balloon();
    balloon->m_textColor = 0x00FFFF;
    balloon->m_shadowColor = 0x123456;
    balloon->SetLines(Card("Alice", "Red", "Blue", "Chief"), false, 0);
    const std::vector<TextDraw> runs = NameRuns(balloon, 0x00FFFF);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].y, 4);
    EXPECT_EQ(runs[1].y, 4 + 15);
    EXPECT_EQ(runs[1].height, 13);
    int outlines = 0;
    for (const TextDraw& d : text.draws)
        outlines += d.colour == 0x123456;
    EXPECT_GT(outlines, 0);
}

// A vertical balloon writes each column a character under the other, in the bold face
// when the balloon look is bold, each character outlined at its four neighbours.
TEST_F(NameBalloonTest, VerticalColumnsAreDrawnInTheBalloonFaceWithTheirOutline)
{
    for (const bool bold : {false, true})
    {
        SCOPED_TRACE(bold ? "bold" : "plain");
        g_clientConfig.nameBalloonB = bold;
        auto* vertical = new UIVerticalNameBalloonText;
        vertical->Create(8, 8);
        g_windowMgr.AddWindow(vertical);
        vertical->m_shadowColor = 0x123456;
        vertical->SetSingleLine("Ab");
        const std::vector<TextDraw> runs = NameRuns(vertical);
        ASSERT_EQ(runs.size(), 2u) << "one character under the other";
        EXPECT_EQ(std::pair(runs[0].x, runs[0].y), std::pair(4, 4));
        EXPECT_EQ(std::pair(runs[1].x, runs[1].y), std::pair(4, 4 + 12));
        ASSERT_EQ(text.draws.size(), 10u) << "four outline runs before each character's own";
        for (const TextDraw& d : text.draws)
            EXPECT_EQ(d.bold, bold) << d.text;
    }
}
