// The game mode's notice balloon as the notice packet (0x020E) leaves it: its text, font
// and colours, drawn, and its place at the top centre.
#include "entry/GameBalloons.h"

#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "controls/balloons/UITransBalloonText.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "game/packets/CPacketDispatch.h"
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
