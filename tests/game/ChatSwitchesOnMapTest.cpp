// The chat commands that switch an option, typed on a map, and what each changes for the
// player: the lines the chat window shows, the requests that go out or are answered at
// once, the skill-failure lines, minimal effects across the map rules, the screen quake,
// the minimap and the windows that snap together.
#include "app/net/PacketReader.h"
#include "actor/CGameActor.h"
#include "actor/CPlayer.h"
#include "app/net/PacketWriter.h"
#include "game/handlers/PartyGuildPackets.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "game/packets/CPacketDispatch.h"
#include "session/CSessionMgr.h"
#include "ui/UIFrameWnd.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "world/CView.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/game/RequestCapture.h"
#include "tests/game/ScopedChatSwitches.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class ChatSwitchesOnMap : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(texts.loaded);
        ASSERT_TRUE(requests.connected);
        g_sessionMgr.m_chatCommands.BuildCommandTables(0, 0);
        requests.Sent(map.mode);
        NumberedMsgStrings::TakeLines();
    }

    void Type(const std::string& line) { ScopedChatSwitches::Type(map.mode, line); }
    void Receive(const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(bytes)));
    }
    // The chat lines since the last call, the command's own replies left out.
    static std::vector<std::string> Shown()
    {
        std::vector<std::string> out;
        for (const std::string& line : NumberedMsgStrings::TakeLines())
            if (line.rfind("m", 0) != 0 || line.find(' ') != std::string::npos)
                out.push_back(line);
        return out;
    }
    static std::vector<uint8_t> GuildChat(const std::string& text)
    {
        return PacketWriter(0x017F).LengthField().Text(text, text.size()).Done();
    }
    static std::vector<uint8_t> BattlefieldChat(const std::string& text)
    {
        return PacketWriter(0x02DC).LengthField().U32(3001).Text("Sentry", 24).Text(text, text.size()).Done();
    }
    static std::vector<uint8_t> SkillFailed(int cause)
    {
        return PacketWriter(0x0110).U16(28).U32(0).U32(0).U8(0).U8(static_cast<uint32_t>(cause)).Done();
    }
    static int CastEffect(int skill)
    {
        int effect = -1;
        g_sessionMgr.GetSkillCastEffect(skill, &effect, nullptr, 0);
        return effect;
    }

    ScopedChatSwitches switches;
    ScopedRestore<GameModeHooks> hooks{g_gameModeHooks, GameModeHooks()};
    ScopedRestore<party_packets::SPartyState> party{party_packets::g_partyState, {}};
    ScopedRestore<std::string> awayText{g_sessionMgr.m_autoMessageText, " out fishing"};
    ScopedRestore<int8_t> silentAcks{g_sessionMgr.m_silentAckCount, 0};
    ScopedRestore<std::string> pending{g_windowMgr.m_lastChatText, ""};
    ScopedRestore<std::function<CGameObject*()>> makePlayer{g_worldHooks.makePlayer, [] {
                                                                return static_cast<CGameObject*>(new CPlayer);
                                                            }};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    NumberedMsgStrings texts{map.data};
    RequestCapture requests;
};

} // namespace

TEST_F(ChatSwitchesOnMap, TheTalkSwitchesKeepOthersLinesOutOfTheChatWindow)
{
    CCmdSwitchTable::Instance().Set(112, 0);
    CCmdSwitchTable::Instance().Set(146, 0);
    Receive(GuildChat("Wren : north gate"));
    Receive(BattlefieldChat("hold the flag"));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Wren : north gate", "hold the flag"}));

    // "/notalkmsg" hides the lines of others but the guild's; "/notalkmsg2" the guild's too.
    Type("/notalkmsg");
    Receive(GuildChat("Wren : north gate"));
    Receive(BattlefieldChat("hold the flag"));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Wren : north gate"}));
    Type("/notalkmsg");
    Type("/notalkmsg2");
    Receive(GuildChat("Wren : north gate"));
    Receive(BattlefieldChat("hold the flag"));
    EXPECT_EQ(Shown(), std::vector<std::string>{});
    Type("/notalkmsg2");
    Receive(BattlefieldChat("hold the flag"));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"hold the flag"}));
}

TEST_F(ChatSwitchesOnMap, NoTradeAnswersATradeRequestAtOnceWithoutAWindow)
{
    CCmdSwitchTable::Instance().Set(134, 0);
    const auto tradeAsked = PacketWriter(0x01F4).Text("Tam", 24).U32(31).U16(80).Done();
    Type("/notrade");
    Receive(tradeAsked);
    EXPECT_EQ(requests.Sent(map.mode), (RequestCapture::Bytes{{0xE6, 0x00, 4}}));
    Type("/notrade");
    Receive(tradeAsked);
    EXPECT_EQ(requests.Sent(map.mode), RequestCapture::Bytes{});
}

TEST_F(ChatSwitchesOnMap, SkillFailShowsTheLinesOfTheOptionalCauses)
{
    CCmdSwitchTable::Instance().Set(111, 0);
    Receive(SkillFailed(4));
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), std::vector<std::string>{});
    Type("/skillfail");
    NumberedMsgStrings::TakeLines();
    Receive(SkillFailed(4));
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), (std::vector<std::string>{"m1460"}));
}

TEST_F(ChatSwitchesOnMap, AnAwayPlayerAnswersWhispersUntilTheSwitchGoesOff)
{
    CCmdSwitchTable::Instance().Set(151, 0);
    const auto whisper = PacketWriter(0x0097).LengthField().Text("Brannock", 24).U32(0).Text("there?", 6).Done();
    Receive(whisper);
    EXPECT_EQ(requests.Sent(map.mode), RequestCapture::Bytes{});
    Type("/automsg");
    Receive(whisper);
    const std::string answer = "m941 out fishing";
    EXPECT_EQ(requests.Sent(map.mode),
              (RequestCapture::Bytes{
                  PacketWriter(0x0096).LengthField().Text("Brannock", 24).Text(answer, answer.size() + 1).Done()}));
    Type("/automsg");
    Receive(whisper);
    EXPECT_EQ(requests.Sent(map.mode), RequestCapture::Bytes{});
}

TEST_F(ChatSwitchesOnMap, MinimalEffectsHoldAcrossMapsThatDoNotForceThem)
{
    g_sessionMgr.m_minEffectOption = 0;
    CCmdSwitchTable::Instance().Set(227, 0);
    const auto mapType = [](int type) { return PacketWriter(0x01D6).U16(static_cast<uint32_t>(type)).Done(); };
    const auto mapRule = [](int kind) { return PacketWriter(0x0199).U16(static_cast<uint32_t>(kind)).Done(); };
    EXPECT_EQ(CastEffect(2222), 1260);
    Type("/mineffect");
    EXPECT_EQ(CastEffect(2222), 1430);
    Receive(mapType(0));
    EXPECT_EQ(CastEffect(2222), 1430) << "the player's choice holds on the next map";

    // A siege map forces them; the next plain map gives the player's choice back.
    Type("/mineffect");
    EXPECT_EQ(CastEffect(2222), 1260);
    Receive(mapRule(3));
    EXPECT_EQ(CastEffect(2222), 1430);
    Receive(mapType(0));
    EXPECT_EQ(CastEffect(2222), 1260);

    // The option scripts set the choice the same way.
    CGameMode::SetCmdOnOff("/mineffect", 1);
    Receive(mapType(0));
    EXPECT_EQ(CastEffect(2222), 1430);
}

TEST_F(ChatSwitchesOnMap, QuakeSwitchesTheScreenShakeOfTheGame)
{
    CView* view = map.mode.GetView();
    ASSERT_NE(view, nullptr);
    CCmdSwitchTable::Instance().Set(219, 1);
    Type("/quake");
    map.mode.SendMsg(122, 1);
    EXPECT_FALSE(view->IsShaking());
    Type("/quake");
    map.mode.SendMsg(122, 1);
    EXPECT_TRUE(view->IsShaking());
}

TEST_F(ChatSwitchesOnMap, TheMinimapOptionSwitchesTheMinimapOverlay)
{
    CGameObject* player = map.mode.GetWorld()->GetPlayer();
    ASSERT_NE(player, nullptr);
    player->AsActor()->PlaceAtCell(1, 1);
    int draws = 0;
    g_gameModeHooks.drawMinimap = [&draws](const SMinimapDraw&) { ++draws; };
    CCmdSwitchTable::Instance().Set(221, 1);
    map.mode.DrawMinimap();
    EXPECT_GT(draws, 0);
    // The option's command word is the text of a message string the sample's numbered
    // strings do not start with "/"; the command runs by its number as windows run it.
    const auto toggle = [this] { map.mode.SendMsg(CChatCommandExecutor::MSG_RUN_CHAT_COMMAND, 221, 0); };
    toggle();
    draws = 0;
    map.mode.DrawMinimap();
    EXPECT_EQ(draws, 0);
    toggle();
    map.mode.DrawMinimap();
    EXPECT_GT(draws, 0);
}

TEST_F(ChatSwitchesOnMap, WindowSnappingPullsAMovedWindowOntoItsNeighboursEdge)
{
    CCmdSwitchTable::Instance().Set(139, 0);
    auto* left = new UIFrameWnd;
    auto* right = new UIFrameWnd;
    for (UIFrameWnd* w : {left, right})
    {
        w->Create(100, 100);
        g_windowMgr.AddWindow(w);
    }
    left->Move(100, 100);
    right->Move(204, 100);
    EXPECT_EQ(right->m_x, 204) << "without snapping the window stays where it was put";

    Type("/window");
    left->Move(100, 100);
    right->Move(204, 100);
    EXPECT_EQ(right->m_x, 200) << "snapped against the left window's right edge";
    g_windowMgr.RemoveWindow(left);
    g_windowMgr.RemoveWindow(right);
    g_windowMgr.ProcessInput();
}

TEST_F(ChatSwitchesOnMap, ShowShopHidesAndShowsTheOpenShopSigns)
{
    ScopedRestore<uint8_t> shown{g_windowMgr.m_shopTitlesShown, 1};
    auto* sign = new UIFrameWnd;
    sign->Create(100, 20);
    sign->m_id = WID_MERCHANT_SHOP_TITLE;
    g_windowMgr.AddWindow(sign);
    ASSERT_EQ(sign->m_show, 1);

    Type("/showshop");
    EXPECT_EQ(sign->m_show, 0) << "the sign of the shop in view goes";
    Type("/showshop");
    EXPECT_EQ(sign->m_show, 1) << "and comes back";
    g_windowMgr.RemoveWindow(sign);
    g_windowMgr.ProcessInput();
}
