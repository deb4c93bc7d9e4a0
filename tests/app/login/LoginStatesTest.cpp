#include "app/CClientConfig.h"
#include "app/CModeMgr.h"
#include "app/login/CLoginMode.h"
#include "app/login/CLoginSession.h"
#include "app/login/LoginGlobals.h"
#include "app/net/CVelConnection.h"
#include "app/net/PacketWriter.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/shell/CShellHooks.h"
#include "foundation/text/XmlDocument.h"

#include "tests/support/CLoginModeAccess.h"
#include "tests/support/LoginTestEnvironment.h"
#include "tests/support/RecordWriters.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScriptedCharServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{

class LoginStates : public testing::Test
{
protected:
    void SetUp() override
    {
        g_loginServices.msgStr = [](int id) { return "M" + std::to_string(id); };
    }

    void Receive(CLoginMode& mode, const std::vector<uint8_t>& bytes)
    {
        InstanceCVelConnection()->PushFrontRecv(static_cast<int>(bytes.size()), bytes.data());
        mode.RunPass();
    }

    void Goto(CLoginMode& mode, int state)
    {
        mode.SendMsg(CLoginMode::LOGIN_MSG_SET_STATE, state);
        mode.RunPass();
    }

    LoginTestEnvironment env;
};

} // namespace

TEST_F(LoginStates, FirstModeStartsWhereStartUpSaysAndLaterOnesAtTheLoginWindow)
{
    g_loginStartState = 0;
    {
        CLoginMode first;
        first.OnInit("login.rsw");
        EXPECT_EQ(first.GetState(), 0);
        ASSERT_FALSE(env.windows.wallpapers.empty());
        EXPECT_NE(env.windows.wallpapers.back().find("warning.bmp"), std::string::npos);
        EXPECT_TRUE(env.windows.IsWindowOpen(CLoginMode::WND_NOTICE_CONFIRM));
        first.SendMsg(CLoginMode::LOGIN_MSG_AGREEMENT, 0, 213);
        EXPECT_EQ(first.GetPendingState(), 2);
    }
    CLoginMode second;
    second.OnInit("login.rsw");
    EXPECT_EQ(second.GetState(), 3);
    EXPECT_TRUE(env.windows.IsWindowOpen(CLoginMode::WND_LOGIN));
}

// The services that start at the licence show it in a dialog of its own size and place,
// with a button to agree and one to leave.
TEST_F(LoginStates, TheLicenceDialogShowsTheLicenceFileWithItsTwoButtons)
{
    // The licence's text itself is read through the file layer (LoginLicence shows it).
    for (const int service : {4, 6})
    {
        ScopedRestore<int> serviceType{g_serviceType, service};
        env.windows.messages.clear();
        env.windows.windowTexts.clear();
        env.windows.placements.clear();
        g_loginStartState = 1;
        CLoginMode mode;
        mode.OnInit("login.rsw");
        EXPECT_TRUE(env.windows.IsWindowOpen(CLoginMode::WND_SAY_DIALOG));
        // 400 x 300 at (120, 90) of the 640 x 480 login frame.
        EXPECT_EQ(env.windows.placements,
                  (std::vector<RecordingLoginWindows::Placement>{{CLoginMode::WND_SAY_DIALOG, 120, 90, 400, 300}}));
        std::vector<std::pair<intptr_t, intptr_t>> buttons;
        intptr_t width = 0;
        for (const auto& m : env.windows.messages)
        {
            if (m.msg == 85)
                buttons.emplace_back(m.a, 0);
            if (m.msg == 26)
                width = m.b;
        }
        EXPECT_EQ(buttons, (std::vector<std::pair<intptr_t, intptr_t>>{{196, 0}, {213, 0}}));
        EXPECT_EQ(width, service == 6 ? 53 : 58);
        mode.SendMsg(CLoginMode::LOGIN_MSG_AGREEMENT, 0, 213);
        EXPECT_EQ(mode.GetPendingState(), 2);
    }
}

TEST_F(LoginStates, TheArabicServiceTakesItsDataLanguageFromTheAccountServerChosen)
{
    CLanguage language;
    ScopedRestore<CLanguage*> current{g_language, &language};
    ScopedRestore<bool> multi{g_multiLanguage, false};
    ScopedRestore<std::function<void()>> reload{g_shellHooks.session.reloadLanguageTables};
    std::vector<std::string> reloads;
    g_shellHooks.session.reloadLanguageTables = [&] { reloads.push_back(language.GetLanguageFolder()); };
    // The interface's direction: -1 while the choice left it alone.
    int arabicInterface = -1;
    g_loginServices.setArabicInterface = [&](bool arabic) { arabicInterface = arabic ? 1 : 0; };
    const struct
    {
        int service, server;
        std::vector<std::string> reloads; // the folder each reload found
        uint16_t folderId;
        bool multiAfter; // the message texts carry charset tags once the login mode ends
        int arabicInterface;
    } cases[] = {
        {19, 1, {"uae\\"}, 1, true, 1},
        {19, 0, {"english\\"}, 9, false, 0},
        {19, 2, {"english\\"}, 9, false, 0},
        {0, 1, {}, 77, false, -1},
    };
    for (const auto& c : cases)
    {
        ScopedRestore<int> service{g_serviceType, c.service};
        language.SetLanguageFolder("start\\");
        language.SetFolderLanguageId(77);
        reloads.clear();
        arabicInterface = -1;
        {
            CLoginMode mode;
            mode.OnInit("login.rsw");
            mode.SendMsg(CLoginMode::LOGIN_MSG_SELECT_ACCOUNT_SERVER, c.server);
            EXPECT_EQ(mode.GetPendingState(), 3);
            EXPECT_FALSE(g_multiLanguage) << "off while the login mode runs";
        }
        EXPECT_EQ(reloads, c.reloads) << c.service << " " << c.server;
        EXPECT_EQ(language.GetFolderLanguageId(), c.folderId) << c.service << " " << c.server;
        EXPECT_EQ(g_multiLanguage, c.multiAfter) << c.service << " " << c.server;
        EXPECT_EQ(arabicInterface, c.arabicInterface) << c.service << " " << c.server;
        g_multiLanguage = false;
    }
}

// "hideaccountlist" in the client information keeps the list of account servers from the
// player: the login window follows at once. Without it the list shows each connection's name.
TEST_F(LoginStates, TheHiddenAccountListSwitchOfTheClientInformationSkipsTheServerList)
{
    ScopedRestore<CClientConfig> config{g_clientConfig, CClientConfig{}};
    for (const bool hidden : {false, true})
    {
        const std::string xml = std::string("<clientinfo><connection><servicetype>korea</servicetype>"
                                            "<servertype>primary</servertype><display>North</display>") +
                                (hidden ? "<hideaccountlist/>" : "") +
                                "</connection><connection><display>South</display></connection></clientinfo>";
        g_clientConfig = CClientConfig{};
        ASSERT_TRUE(g_xmlDocument.Parse(xml.data(), xml.data() + xml.size()));
        g_clientConfig.ReadConnection(0);
        g_loginConfig = LoginConfig{};
        g_loginConfig.LoadFromClientConfig();
        env.windows.made.clear();
        env.windows.listItems.clear();
        CLoginMode mode;
        mode.OnInit("login.rsw");
        Goto(mode, 2);
        const bool listShown = std::find(env.windows.made.begin(), env.windows.made.end(),
                                         CLoginMode::WND_SELECT_SERVER) != env.windows.made.end();
        EXPECT_EQ(listShown, !hidden) << hidden;
        const std::vector<std::string> shown =
            hidden ? std::vector<std::string>() : std::vector<std::string>({"North", "South"});
        EXPECT_EQ(env.windows.listItems, shown) << hidden;
        EXPECT_EQ(mode.GetPendingState(), hidden ? 3 : -1) << hidden;
    }
    g_xmlDocument.Clear();
}

TEST_F(LoginStates, LauncherTokenSkipsTheLoginWindowAndARefusalEndsTheProgram)
{
    std::strcpy(g_loginSession.signInToken, "launcher-token");
    g_loginSession.launcherDataPresent = true;
    CLoginMode mode;
    mode.OnInit("login.rsw");
    EXPECT_FALSE(env.windows.IsWindowOpen(CLoginMode::WND_LOGIN));
    EXPECT_EQ(mode.GetPendingState(), 4);
    EXPECT_FALSE(g_loginSession.loginWindowShown);
    mode.SendMsg(CLoginMode::LOGIN_MSG_SET_STATE, -1); // stay, as if the account server answered at once
    Receive(mode, PacketWriter(0x006A).U8(0).Zero(20).Done());
    EXPECT_FALSE(g_modeMgr.IsRunning());
}

TEST_F(LoginStates, ButtonsAndCancelDependOnTheState)
{
    CLoginMode mode;
    mode.OnInit("login.rsw");
    Goto(mode, 8);
    mode.SendMsg(CLoginMode::LOGIN_MSG_BUTTON, 10006);
    EXPECT_EQ(mode.GetPendingState(), -1);
    Goto(mode, 7);
    mode.SendMsg(CLoginMode::LOGIN_MSG_BUTTON, 10006);
    EXPECT_EQ(mode.GetPendingState(), 6);
    Goto(mode, 30);
    mode.SendMsg(CLoginMode::LOGIN_MSG_CANCEL);
    EXPECT_EQ(mode.GetPendingState(), 7);
    mode.RunPass();
    mode.SendMsg(CLoginMode::LOGIN_MSG_SELECT_SERVER, -1);
    EXPECT_EQ(mode.GetPendingState(), -1);
    for (auto [button, state] : {std::pair{10001, 8}, std::pair{10002, 9}, std::pair{10004, 7}, std::pair{10010, 11}})
    {
        mode.SendMsg(CLoginMode::LOGIN_MSG_BUTTON, button);
        EXPECT_EQ(mode.GetPendingState(), state);
    }
}

TEST_F(LoginStates, ServerListShowsStateAndPropertyOfEachServer)
{
    ServerRecord r;
    std::memcpy(r.name, "Velkaris", 9);
    r.state = 2;
    r.property = 3;
    r.isNew = 1;
    EXPECT_EQ(CLoginMode::ServerListText(r), "^FF0000M3263  ^000000M482VelkarisM3259");
    r.state = 9;
    r.property = 0;
    r.isNew = 0;
    EXPECT_EQ(CLoginMode::ServerListText(r), "Velkaris");

    // A name that fills its 20 bytes without a terminator stays within them.
    uint8_t bytes[ServerRecord::kSize];
    std::memset(bytes, 'N', sizeof bytes);
    ServerRecord full;
    full.Read(bytes);
    EXPECT_EQ(std::strlen(full.name), 20u);
    EXPECT_EQ(std::strlen(full.host), 128u);
    EXPECT_LE(CLoginMode::ServerListText(full).size(), 63u);
}

TEST_F(LoginStates, PopulationAndClientTypeTables)
{
    EXPECT_EQ(CLoginMode::PopulationMessage(1000), 825);
    EXPECT_EQ(CLoginMode::PopulationMessage(1001), 826);
    EXPECT_EQ(CLoginMode::PopulationMessage(10000), 828);
    EXPECT_EQ(CLoginMode::PopulationMessage(10001), 829);
    EXPECT_EQ(CLoginMode::PopulationMessage(65536 + 5), 829) << "the whole count, not its low 16 bits";
    EXPECT_EQ(CLoginMode::GetPopulationText(3000), "M826");

    struct Case
    {
        int service, server, type;
    };
    for (Case c : {Case{2, 0, 3}, Case{2, 1, 9}, Case{2, 5, 28}, Case{16, 0, 0}, Case{16, 1, 2}, Case{16, 5, 0},
                   Case{15, 2, 26}, Case{7, 5, 27}, Case{42, 0, 0}, Case{42, 1, 2}})
    {
        g_serviceType = c.service;
        g_serverType = c.server;
        EXPECT_EQ(CLoginMode::GetClientType(), c.type) << c.service << "/" << c.server;
    }
}

TEST_F(LoginStates, OlderSecondPasswordStateCountsWrongEntriesToTheEnd)
{
    CLoginMode mode;
    mode.OnInit("login.rsw");
    auto wrong = PacketWriter(0x08B9).U32(1).U32(2).U16(8).Done();
    Receive(mode, wrong);
    EXPECT_EQ(env.windows.boxes.back().text, "M1892");
    Receive(mode, wrong);
    Receive(mode, wrong);
    EXPECT_EQ(env.windows.boxes.back().msgId, 1907);
    EXPECT_FALSE(g_modeMgr.IsRunning());
}

TEST_F(LoginStates, ZoneListOffersOnlyOpenMapsAndSendsTheChoice)
{
    CLoginMode mode;
    mode.OnInit("login.rsw");
    Receive(mode, PacketWriter(0x0840).LengthField().U32(1).Text("a.gat", 16).Done());
    EXPECT_EQ(env.windows.boxes.back().msgId, 1811);
    EXPECT_EQ(mode.GetPendingState(), 7);

    Receive(mode, PacketWriter(0x0840).LengthField().U32(1).Text("a.gat", 16).U32(0).Text("b.gat", 16).U32(0)
                      .Text("c.gat", 16).Done());
    EXPECT_EQ(mode.GetPendingState(), 30);
    mode.RunPass();
    EXPECT_EQ(env.windows.listItems, (std::vector<std::string>{"b.rsw", "c.rsw"}));
    mode.SendMsg(CLoginMode::LOGIN_MSG_SELECT_ZONE, 1);
    EXPECT_EQ(mode.GetZoneIndexes(), std::vector<int>{2});
    const unsigned before = InstanceCVelConnection()->GetDroppedSendCount();
    mode.RunPass();
    EXPECT_EQ(InstanceCVelConnection()->GetDroppedSendCount() - before, 1u);

    Receive(mode, PacketWriter(0x0840).LengthField().Zero(7).Done());
    EXPECT_EQ(env.windows.boxes.back().text, "mismatch MapState size(size = 20)");
}

TEST_F(LoginStates, TheZoneListNamesTheMapsAsTheMapTableDoes)
{
    g_loginServices.mapDisplayName = [](const std::string& rsw) {
        return rsw == "birchbay.rsw" ? std::string("Birch Bay") : std::string();
    };
    CLoginMode mode;
    mode.OnInit("login.rsw");
    Receive(mode, PacketWriter(0x0840).LengthField().U32(0).Text("birchbay.gat", 16).U32(0).Text("unnamed.gat", 16)
                      .Done());
    ASSERT_EQ(mode.GetPendingState(), 30);
    mode.RunPass();
    EXPECT_EQ(env.windows.listItems, (std::vector<std::string>{"Birch Bay", "unnamed.rsw"}));
}

TEST_F(LoginStates, FindsCharactersBySlotAndTheLastOne)
{
    CLoginMode mode;
    mode.OnInit("login.rsw");
    EXPECT_EQ(TestAccess<CLoginMode>::LastCharacter(mode), nullptr);
    EXPECT_EQ(mode.SendMsg(CLoginMode::LOGIN_MSG_LAST_CHARACTER), 0);
    PacketWriter list(0x0448);
    list.LengthField();
    for (auto [id, slot] : {std::pair{1u, 0}, std::pair{2u, 5}, std::pair{3u, 2}})
    {
        uint8_t bytes[CHARACTER_INFO2::kSize];
        fixtures::WriteCharacterRecord(ScriptedCharServer::Character(id, "X", slot, "m.gat"), bytes);
        list.Bytes(bytes, sizeof bytes);
    }
    Receive(mode, list.Done());
    ASSERT_NE(TestAccess<CLoginMode>::LastCharacter(mode), nullptr);
    EXPECT_EQ(TestAccess<CLoginMode>::LastCharacter(mode)->charId, 3u);
    ASSERT_NE(mode.FindCharacterBySlot(5), nullptr);
    EXPECT_EQ(mode.FindCharacterBySlot(5)->charId, 2u);
    EXPECT_EQ(mode.FindCharacterBySlot(4), nullptr);
    EXPECT_EQ(mode.GetHighestUsedSlot(), 5);
}

TEST_F(LoginStates, AChosenReplayPlaysOnItsWorldAndOneThatCantOpenReturnsToTheList)
{
    ScopedRestore<LoginServices::ReplayPlayback> playback{g_loginServices.playback, {}};
    bool opens = false;
    std::string world;
    g_loginServices.playback.listFiles = [] { return std::vector<std::string>{"a.rrf", "b.rrf"}; };
    g_loginServices.playback.openSelected = [&] { return opens; };
    g_loginServices.playback.start = [&] { return world; };
    CLoginMode mode;
    mode.OnInit("login.rsw");

    Goto(mode, 27);
    EXPECT_TRUE(env.windows.IsWindowOpen(CLoginMode::WND_SELECT_REPLAY));
    EXPECT_EQ(env.windows.listItems, (std::vector<std::string>{"a.rrf", "b.rrf"}));

    // The file can't be opened, or names no world: message 3150, back to the list.
    Goto(mode, 25);
    EXPECT_EQ(env.windows.BoxIds(), std::vector<int>{3150});
    EXPECT_EQ(mode.GetPendingState(), 26);
    opens = true;
    Goto(mode, 25);
    EXPECT_EQ(mode.GetPendingState(), 28);
    mode.RunPass();
    EXPECT_EQ(env.windows.BoxIds(), (std::vector<int>{3150, 3150}));
    EXPECT_EQ(mode.GetPendingState(), 26);

    world = "cells.rsw";
    mode.SendMsg(CLoginMode::LOGIN_MSG_REPLAY_START);
    mode.RunPass();
    EXPECT_EQ(g_modeMgr.GetNextModeType(), CModeMgr::MODE_GAME);
    EXPECT_STREQ(g_modeMgr.GetNextWorldName(), "cells.rsw");
}

// Every state the mode enters, the first one included, starts with the session's
// per-connection flags set again.
TEST_F(LoginStates, EveryStateSetsTheSessionsLoginFlagsAgain)
{
    int resets = 0;
    ScopedRestore<std::function<void()>> hook(g_shellHooks.session.resetLoginFlags, [&resets] { ++resets; });
    CLoginMode mode;
    mode.OnInit("login.rsw");
    EXPECT_EQ(resets, 1);
    Goto(mode, 8);
    Goto(mode, 7);
    EXPECT_EQ(resets, 3);
    mode.RunPass();
    EXPECT_EQ(resets, 3) << "a frame without a state change";
}
