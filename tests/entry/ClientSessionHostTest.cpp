#include "entry/CClientSessionHost.h"
#include "data/achievement/CAchievementMgr.h"
#include "actor/ActorHooks.h"
#include "tests/game/GameModeOnMap.h"
#include "tests/game/RequestCapture.h"
#include "tests/game/RecordingActor.h"
#include "world/CWorld.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "controls/gauges/UIINT64BarGraph.h"
#include "game/messages/SkillMessages.h"
#include "game/packets/CPacketDispatch.h"
#include "game/handlers/CompanionPackets.h"
#include "game/packets/ChatPacketCases.h"
#include "data/social/CGuildInfo.h"
#include "session/CSessionMgr.h"
#include "tests/support/CAchievementMgrAccess.h"
#include "tests/support/UIWindowFactoryAccess.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/ui/UITestWindows.h"
#include "ui/CCooltimerMgr.h"
#include "ui/UIMessageBox.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/companions/CompanionWindows.h"
#include "windows/companions/UIHomunInfoWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// The session's window calls reach the window manager's windows in the running client.
class ClientSessionHostWindows : public testing::Test
{
protected:
    static constexpr int kSkillWindow = 37;
    static constexpr int kTracingWindow = 271;

    ClientSessionHostWindows()
    {
        for (int id : {kSkillWindow, kTracingWindow, static_cast<int>(WID_NEW_CHAT)})
            UIWindowFactory::Register(id, [](const UIWindowIdRow&) -> UIWindow* { return new ProbeWindow; });
    }
    ~ClientSessionHostWindows() override
    {
        for (int id : {kSkillWindow, kTracingWindow, static_cast<int>(WID_NEW_CHAT)})
        {
            g_windowMgr.DeleteWindow(id);
            TestAccess<UIWindowFactory>::Remove(id);
        }
    }
    static std::vector<int> Messages(int id)
    {
        std::vector<int> out;
        if (auto* probe = dynamic_cast<ProbeWindow*>(g_windowMgr.GetWindow(id)))
            for (const auto& m : probe->messages)
                out.push_back(m.msg);
        return out;
    }

    CClientSessionHost host;
};

TEST_F(ClientSessionHostWindows, MessagesGoOnlyToOpenWindowsAndCloseRemovesThem)
{
    EXPECT_FALSE(host.HasWindow(kSkillWindow));
    host.SendWindowMsg(kSkillWindow, 60, 0, 0, 0, 0); // closed: nothing, no window made
    host.InvalidateWindow(kSkillWindow);
    EXPECT_EQ(g_windowMgr.GetWindow(kSkillWindow), nullptr);

    auto* skills = dynamic_cast<ProbeWindow*>(g_windowMgr.MakeWindow(kSkillWindow));
    ASSERT_NE(skills, nullptr);
    skills->messages.clear(); // the layout message of a made window
    EXPECT_TRUE(host.HasWindow(kSkillWindow));
    host.SendWindowMsg(kSkillWindow, 60, 1, 2, 0, 0);
    EXPECT_EQ(Messages(kSkillWindow), std::vector<int>{60});

    ASSERT_NE(g_windowMgr.MakeWindow(kTracingWindow), nullptr);
    host.CloseWindow(kTracingWindow);
    EXPECT_FALSE(host.HasWindow(kTracingWindow));
}

TEST_F(ClientSessionHostWindows, TheSessionsBoxesAreTheManagersMessageBoxes)
{
    host.ShowMessageBox("Nothing was recorded.", "Notice", 280, 120);
    const auto* box = dynamic_cast<const UIMessageBox*>(g_windowMgr.m_msgBoxWnd);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Text(), "Nothing was recorded.");
    EXPECT_EQ(box->m_width, 280);
    g_windowMgr.m_msgBoxWnd = nullptr;
}

TEST_F(ClientSessionHostWindows, ANameNoticeGoesToTheChatWindow)
{
    ASSERT_NE(g_windowMgr.MakeWindow(WID_NEW_CHAT), nullptr);
    host.SendNameNotice("Tamsin");
    const std::vector<int> got = Messages(WID_NEW_CHAT);
    EXPECT_EQ(std::count(got.begin(), got.end(), 154), 1);
}

// A window that shows the player's own values.
class CharacterProbe : public ProbeWindow
{
public:
    bool WantsCharacterRefresh() override { return true; }
};

TEST_F(ClientSessionHostWindows, UpdatesRedrawTheWindowsOfThePlayersValuesAndTheSwapPanel)
{
    auto* own = new CharacterProbe;
    auto* other = new ProbeWindow;
    g_windowMgr.AddWindow(own);
    g_windowMgr.AddWindow(other);
    own->m_dirty = other->m_dirty = 0;
    g_windowMgr.m_characterRefreshDone = 0;
    host.UpdateAllWindows();
    EXPECT_EQ(own->m_dirty, 1);
    EXPECT_EQ(other->m_dirty, 0);

    // The swap panel lives inside the equipment window: a refresh redraws it there, and
    // without an equipment window nothing is made.
    host.RefreshSwapWindow();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_EQUIP), nullptr);
    UIWindowFactory::Register(WID_EQUIP, [](const UIWindowIdRow&) -> UIWindow* { return new ProbeWindow; });
    UIWindow* equipment = g_windowMgr.MakeWindow(WID_EQUIP);
    ASSERT_NE(equipment, nullptr);
    auto* panel = new ProbeWindow;
    equipment->AddChild(panel);
    panel->m_dirty = 0;
    host.RefreshSwapWindow();
    EXPECT_EQ(panel->m_dirty, 1);
    g_windowMgr.DeleteWindow(WID_EQUIP);
    TestAccess<UIWindowFactory>::Remove(WID_EQUIP);
    g_windowMgr.RemoveWindow(own);
    g_windowMgr.RemoveWindow(other);
}

TEST_F(ClientSessionHostWindows, APartyRefreshMakesTheMiniPartyWindowsAgain)
{
    // A window of a member the session no longer lists goes.
    auto* stale = new ProbeWindow;
    g_windowMgr.AddMiniPartyWnd(stale);
    ASSERT_EQ(g_windowMgr.m_miniPartyWnds.size(), 1u);
    host.RefreshPartyWindowList();
    EXPECT_TRUE(g_windowMgr.m_miniPartyWnds.empty());
}

// Records the whispers the game mode is asked for, with the outgoing text of each.
class WhisperRecorder : public CMode
{
public:
    int SendMsg(int msg, intptr_t a = 0, intptr_t /*b*/ = 0, intptr_t /*c*/ = 0, intptr_t /*d*/ = 0) override
    {
        if (msg == 11 && a)
            whispers.push_back(std::string(reinterpret_cast<const char*>(a)) + ": " + g_windowMgr.m_lastChatText);
        return 0;
    }
    std::vector<std::string> whispers;
};

TEST(ClientSessionHostWhisper, GreetingsReachTheGameModeAsWhispersToEveryFriend)
{
    CClientSessionHost host;
    WhisperRecorder game;
    g_sessionMgr.SetHost(&host);
    g_sessionMgr.ClearFriends();
    for (const char* name : {"Orsolya", "Brannoc"})
    {
        PARTY_MEMBER f;
        f.name = name;
        g_sessionMgr.AddFriend(f);
    }

    // Outside the game mode nothing is whispered and the outgoing text stays.
    g_windowMgr.m_lastChatText = "typed";
    g_sessionMgr.GreetFriends("all well");
    EXPECT_EQ(g_windowMgr.m_lastChatText, "typed");

    g_modeMgr.SetCurMode(&game, CModeMgr::MODE_GAME);
    g_sessionMgr.GreetFriends("all well");
    g_sessionMgr.GreetFriends(nullptr);
    EXPECT_EQ(game.whispers, (std::vector<std::string>{"Orsolya: (Hi) all well", "Brannoc: (Hi) all well",
                                                       "Orsolya: *^_^*", "Brannoc: *^_^*"}));

    g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
    g_sessionMgr.ClearFriends();
    g_sessionMgr.SetHost(nullptr);
    g_windowMgr.m_lastChatText.clear();
}

// A whisper from the guild's master is labelled as a member's even before the member list
// arrived; a stranger who took the guild's name is not.
TEST(ClientSessionHostWhisper, TheGuildMastersWhisperIsAMembersLineAndTheGuildsNameIsNot)
{
    CClientSessionHost host;
    g_sessionMgr.SetHost(&host);
    g_sessionMgr.ClearFriends();
    g_guildInfo.Clear();
    g_guildInfo.guildName = "Ironveil";
    g_guildInfo.masterName = "Brannock";

    EXPECT_EQ(WhisperChatLine(0, "Brannock", "hi", false), "[ Member Brannock ] : hi");
    EXPECT_EQ(WhisperChatLine(0, "Ironveil", "hi", false), "( From Ironveil ) : hi");

    // Out of a guild there is no master to match, not even an empty name.
    g_guildInfo.Clear();
    EXPECT_EQ(WhisperChatLine(0, "", "hi", false), "( From  ) : hi");
    g_sessionMgr.SetHost(nullptr);
}

TEST(ClientSessionHostActors, AChatBanRecordTakesTheBannedActorsNameCardName)
{
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    ScopedRestore<std::function<CWorld*()>> world{g_actorHooks.currentWorld, [&map] { return map.mode.GetWorld(); }};
    CClientSessionHost host;
    g_sessionMgr.SetHost(&host);
    g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
    auto* actor = new RecordingActor(6200);
    ASSERT_TRUE(map.mode.GetWorld()->AddActor(actor));
    map.mode.GetNameCards().SetName(6200, "Brannoc");

    const CSessionHost::ActorInfo info = host.GetActorInfo(6200);
    EXPECT_TRUE(info.found);
    EXPECT_EQ(info.nameCardName, "Brannoc");
    EXPECT_FALSE(host.GetActorInfo(6201).found);

    g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
    g_sessionMgr.SetHost(nullptr);
}

// A mode that only stands for the game mode being there.
class IdleGameMode : public CMode
{
public:
    int SendMsg(int, intptr_t = 0, intptr_t = 0, intptr_t = 0, intptr_t = 0) override { return 0; }
};

TEST(ClientSessionHostCompanions, TheCompanionWindowsShowTheValuesTheServerSentInTheGame)
{
    CClientSessionHost host;
    IdleGameMode game;
    g_sessionMgr.SetHost(&host);
    CompanionWindows::RegisterWindowClasses();
    g_sessionMgr.m_homunId = 5001;
    g_sessionMgr.m_mercId = 5002;
    g_sessionMgr.m_homun = HomunRecord();
    g_sessionMgr.m_homun.job = 6001;
    g_sessionMgr.m_homun.expMax = 5000;
    auto* homun = dynamic_cast<UIHomunInfoWnd*>(g_windowMgr.MakeWindow(WID_HOMUN_INFO));
    ASSERT_NE(homun, nullptr);
    UIWindow* merc = g_windowMgr.MakeWindow(WID_MER_INFO);
    ASSERT_NE(merc, nullptr);

    // Outside the game the open window keeps what it shows.
    g_sessionMgr.m_homun.exp = 999;
    g_sessionMgr.RefreshHomunWindow();
    EXPECT_EQ(homun->ExpBar()->m_curValue, 0);

    g_modeMgr.SetCurMode(&game, CModeMgr::MODE_GAME);
    g_sessionMgr.RefreshHomunWindow();
    EXPECT_EQ(homun->ExpBar()->m_curValue, 999);
    // The homunculus's experience from the server fills the bar.
    CompanionPackets::RecvHomunExtra(PacketReader(PacketWriter(0x07DB).U16(1).U32(1234).Done()), false);
    EXPECT_EQ(homun->ExpBar()->m_curValue, 1234);
    EXPECT_EQ(homun->ExpBar()->m_maxValue, 5000);

    // A mercenary value redraws the mercenary's window, not the homunculus's.
    g_sessionMgr.m_merc.present = true;
    merc->m_dirty = homun->m_dirty = 0;
    CompanionPackets::RecvMercValue(PacketReader(PacketWriter(0x02A2).U16(5).U32(321).Done()));
    EXPECT_EQ(merc->m_dirty, 1);
    EXPECT_EQ(homun->m_dirty, 0);

    g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    UnregisterWindowClasses(CompanionWindows::RegisterWindowClasses);
    g_sessionMgr.m_homunId = g_sessionMgr.m_mercId = -1;
    g_sessionMgr.ResetHomunInfo();
    g_sessionMgr.ResetMercInfo();
    g_sessionMgr.SetHost(nullptr);
}

// A skill the server put on cooldown is not sent again while its cooldown runs; once the
// server's list no longer holds it, the same use goes out.
TEST(ClientSessionHostCooldowns, ASkillOnTheServersCooldownIsNotSentUntilTheCooldownIsGone)
{
    CClientSessionHost host;
    CSessionHost* previousHost = &g_sessionMgr.Host();
    g_sessionMgr.SetHost(&host);
    const bool made = !CCooltimerMgr::GetInstance() && CCooltimerMgr::CreateInstance();
    {
        GameModeOnMap map{std::vector<std::string>(8, "........")};
        RequestCapture requests;
        ASSERT_TRUE(requests.connected);
        const auto receive = [&map](const std::vector<uint8_t>& bytes) {
            ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(bytes)));
        };
        const auto writeOnGround = [&map] {
            SSkillTextUse use{220, 40, 30, 5, "here"};
            map.mode.SendMsg(131, reinterpret_cast<intptr_t>(&use));
        };
        requests.Sent(map.mode);

        // An hour's cooldown for skill 220.
        receive(PacketWriter(0x0A3A).U16(220).U32(3600000).U32(3600000).Done());
        writeOnGround();
        EXPECT_TRUE(requests.Sent(map.mode).empty());

        // The server's list without it.
        receive(PacketWriter(0x0985).LengthField().Done());
        writeOnGround();
        const auto sent = requests.Sent(map.mode);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0][0] | sent[0][1] << 8, 0x0367);
    }
    if (made)
        CCooltimerMgr::DestroyInstance();
    g_sessionMgr.SetHost(previousHost);
}

} // namespace

TEST(ClientSessionHostAchievements, TracingLinesTakeTheCountNeededAndTheAchievementsKind)
{
    // A condition's first value is the count it needs, its second a linked achievement;
    // how the line reads follows the achievement's display kind.
    CAchievementMgr table;
    ASSERT_EQ(TestAccess<CAchievementMgr>::LoadScript(table, "InsertAchieveInfo(7, 'Seven', 's', 'd', 1)\n"
                                                             "InsertAchieveResource(7, 'Hunt', 10, 8)\n"
                                                             "InsertAchieveUIType(7, 1, 'icon')\n"
                                                             "function main() return true, \"good\" end\n"),
              "");
    CAchievementMgr* const kept = g_achievementMgr;
    g_achievementMgr = &table;
    CClientSessionHost host;
    CSessionHost::AchieveInfo info;
    const bool known = host.GetAchieveInfo(7, &info);
    g_achievementMgr = kept;
    ASSERT_TRUE(known);
    EXPECT_EQ(info.name, "Seven");
    ASSERT_EQ(info.objectives.size(), 1u);
    EXPECT_EQ(info.objectives[0].text, "Hunt");
    EXPECT_EQ(info.objectives[0].target, 10);
    EXPECT_EQ(info.objectives[0].kind, 1);
}
