// The game mode's notice balloon as the notice packet (0x020E) leaves it: its text, font
// and colours, drawn, and its place at the top centre.
#include "entry/GameBalloons.h"

#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "controls/balloons/UITransBalloonText.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "game/packets/CPacketDispatch.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "game/handlers/ResultNoticePackets.h"
#include "session/CSessionMgr.h"
#include "platform/text/CodePage.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/ScopedRestore.h"
#include "tests/ui/UIManagerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class NoticeBalloon : public UIManagerFixture
{
protected:
    NoticeBalloon() : UIManagerFixture(640, 480) { g_gameModeHooks.showAnnouncement = ShowAnnouncement; }
    void Notice(int kind, int value)
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(
            mode, PacketReader(PacketWriter(0x020E).Text("Tal", 24).U32(static_cast<uint32_t>(value)).U8(0)
                                   .U8(static_cast<uint32_t>(kind)).Done())));
    }
    UITransBalloonText* Balloon() const { return dynamic_cast<UITransBalloonText*>(mode.m_noticeBalloon); }
    // The balloon's lines as drawn: each line's draw after its shadow's.
    std::vector<TextDraw> DrawnLines()
    {
        text.draws.clear();
        Balloon()->OnDraw();
        std::vector<TextDraw> lines;
        for (size_t i = 1; i < text.draws.size(); i += 2)
            lines.push_back(text.draws[i]);
        return lines;
    }

    ScopedRestore<GameModeHooks> hooks{g_gameModeHooks};
    CGameMode mode;
};

} // namespace

TEST_F(NoticeBalloon, EveryKindTakesTheNoticeFontAndColoursAndAKindWithoutTextKeepsTheLines)
{
    // A kind without a text makes the balloon in the notice's font and colours.
    Notice(5, 0);
    UITransBalloonText* balloon = Balloon();
    ASSERT_NE(balloon, nullptr);
    EXPECT_TRUE(balloon->m_lines.empty());
    EXPECT_EQ(balloon->m_fontHeight, 14);
    EXPECT_EQ(balloon->m_textColor, 0xFFC8C8u);
    EXPECT_EQ(balloon->m_shadowColor, 0u);

    Notice(40, 1234);
    std::vector<TextDraw> lines = DrawnLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "Target HP : 1234");
    EXPECT_EQ(lines[0].height, 14);
    EXPECT_EQ(lines[0].colour, 0xFFC8C8u);
    EXPECT_EQ(balloon->m_x, 320 - balloon->m_width / 2);
    EXPECT_EQ(balloon->m_y, 51);

    // Another font and colours left in the balloon: a kind without a text shows the same
    // line again in the notice's font and colours.
    balloon->SetFontSize(20);
    balloon->m_textColor = 0x00FF00;
    balloon->m_shadowColor = 0x404040;
    Notice(5, 0);
    lines = DrawnLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "Target HP : 1234");
    EXPECT_EQ(lines[0].height, 14);
    EXPECT_EQ(lines[0].colour, 0xFFC8C8u);
    EXPECT_EQ(balloon->m_shadowColor, 0u);
    EXPECT_EQ(balloon->m_x, 320 - balloon->m_width / 2);
}

TEST_F(NoticeBalloon, ThePlayTimeNoticeTellsTheHoursAndWarnsAtTheTopCentreInItsColour)
{
    ScopedRestore<int> service{g_serviceType, 1};
    UIWindow* shown = ShowPlayTimeNotice(nullptr, 3);
    auto* balloon = dynamic_cast<UITransBalloonText*>(shown);
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->m_lines, (std::vector<std::string>{"You have played for 3 hours.",
                                                          "Playing too long can get in the way of your daily life."}));
    EXPECT_EQ(balloon->m_textColor, 0x62B0FFu);
    EXPECT_EQ(balloon->m_shadowColor, 0u);
    EXPECT_EQ(balloon->m_x, 320 - balloon->m_width / 2);
    EXPECT_EQ(balloon->m_y, 51);

    // The next hour shows in the same balloon, its lines replaced.
    EXPECT_EQ(ShowPlayTimeNotice(shown, 4), shown);
    ASSERT_EQ(balloon->m_lines.size(), 2u);
    EXPECT_EQ(balloon->m_lines[0], "You have played for 4 hours.");

    // The home service shows the notice in its own words.
    g_serviceType = 0;
    ShowPlayTimeNotice(shown, 1);
    ASSERT_EQ(balloon->m_lines.size(), 2u);
    EXPECT_EQ(balloon->m_lines[0], platform::AcpLiteral("1 시간이 경과했습니다."));
    EXPECT_EQ(balloon->m_lines[1], platform::AcpLiteral("과도한 게임이용은 정상적인 일상생활에 지장을 줄 수 있습니다."));
}

// The server's rates (0x08CB, 0x097B) show in a balloon of their own at the top centre,
// each line whole and in yellow; the notice balloon standing keeps its place and lines.
TEST_F(NoticeBalloon, TheRatesShowInABalloonOfTheirOwnAtTheTopCentreEachLineWhole)
{
    g_gameModeHooks.showTopLines = ShowTopLines;
    ScopedDataFolder data;
    NumberedMsgStrings texts{data, {{3421, " %.1f@%s+%.2f"}}};
    ScopedRestore<std::string> server{g_sessionMgr.m_serverName, "Ashfall of the Long Northern Marches " +
                                                                     std::string(40, 'x')};
    Notice(5, 0);
    UIWindow* notice = mode.m_noticeBalloon;
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(
        mode, PacketReader(PacketWriter(0x08CB).LengthField().U32(1500).U32(2000).U32(500)
                               .U8(2).U32(250).U32(0).U32(50).Done())));
    auto* rates = dynamic_cast<UITransBalloonText*>(mode.m_rateBalloon);
    ASSERT_NE(rates, nullptr);
    EXPECT_NE(mode.m_rateBalloon, notice);
    EXPECT_EQ(mode.m_noticeBalloon, notice);
    EXPECT_TRUE(Balloon()->m_lines.empty()) << "the notice balloon kept its lines";
    const std::string format = std::string(MsgStr(3421));
    const std::string& name = g_sessionMgr.m_serverName;
    const std::vector<std::string> lines = {
        FormatRateLine(MsgStr(1933) + format, 1.5, name, 0.25),
        FormatRateLine(MsgStr(1934) + format, 0.5, name, 0.05),
        FormatRateLine(MsgStr(1935) + format, 2.0, name, 0.0),
    };
    ASSERT_GT(lines[0].size(), 72u);
    EXPECT_EQ(rates->m_lines, lines);
    EXPECT_EQ(rates->m_lineColors, (std::vector<uint32_t>(3, 0x00FFFF)));
    EXPECT_EQ(rates->m_x, 320 - rates->m_width / 2);
    EXPECT_EQ(rates->m_y, 51);

    // The next rates replace the lines in the same balloon.
    ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(
        mode, PacketReader(PacketWriter(0x097B).LengthField().U32(1000).U32(1000).U32(1000).Done())));
    EXPECT_EQ(mode.m_rateBalloon, rates);
    ASSERT_EQ(rates->m_lines.size(), 3u);
    EXPECT_EQ(rates->m_lines[0], FormatRateLine(MsgStr(1933) + format, 1.0, name, 0.0));
}
