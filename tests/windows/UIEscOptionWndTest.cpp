// The escape menu's three variants and their requests, and the basic-window buttons'
// flow layout, toggles, replay limits, the battle-field button and their drawing.
#include "windows/system/UIEscOptionWnd.h"
#include "controls/buttons/UIBitmapButton.h"
#include "data/queue/CEntryQueueMgr.h"
#include "data/social/CGuildInfo.h"
#include "foundation/lua/CLuaBridge.h"
#include "game/mode/CGameMode.h"
#include "session/CSessionOptions.h"
#include "tests/game/GameModeOnMap.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowFactoryAccess.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/windows/PlayBarFixture.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIWindowId.h"
#include "windows/hud/UIButtonsOfBasicWnd.h"
#include "world/CWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

class EscapeMenu : public PlayBarFixture
{
protected:
    // A menu of a variant as the factory would place it.
    UIEscOptionWnd* Open(int variant)
    {
        auto* menu = new UIEscOptionWnd(variant);
        menu->SetId(WID_ESC_OPTION);
        menu->Create(280, 143);
        g_windowMgr.AddWindow(menu);
        g_windowMgr.m_windowById[WID_ESC_OPTION] = menu;
        g_windowMgr.Dedicated(WID_ESC_OPTION) = menu;
        return menu;
    }
    static std::vector<int> ShownButtons(const UIEscOptionWnd* menu)
    {
        std::vector<int> ids;
        for (int id : {UIEscOptionWnd::kCharSelect, UIEscOptionWnd::kGraphics, UIEscOptionWnd::kHotkeys,
                       UIEscOptionWnd::kQuit, UIEscOptionWnd::kClose, UIEscOptionWnd::kRevive,
                       UIEscOptionWnd::kRestart})
            if (const UIBitmapButton* b = menu->Button(id); b && b->m_x >= 0)
                ids.push_back(id);
        return ids;
    }
};

TEST_F(EscapeMenu, EachVariantShowsItsButtonsInAColumnAndItsHeight)
{
    const struct
    {
        int variant;
        int height;
        std::vector<int> shown;
    } cases[] = {
        {UIEscOptionWnd::ALIVE, 139,
         {UIEscOptionWnd::kCharSelect, UIEscOptionWnd::kGraphics, UIEscOptionWnd::kHotkeys, UIEscOptionWnd::kQuit,
          UIEscOptionWnd::kClose}},
        {UIEscOptionWnd::DEAD, 70, {UIEscOptionWnd::kClose, UIEscOptionWnd::kRestart}},
        {UIEscOptionWnd::DEAD_WITH_REVIVAL, 93,
         {UIEscOptionWnd::kClose, UIEscOptionWnd::kRevive, UIEscOptionWnd::kRestart}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.variant);
        UIEscOptionWnd* menu = Open(c.variant);
        EXPECT_EQ(menu->m_height, c.height);
        EXPECT_EQ(menu->m_width, 280);
        EXPECT_EQ(ShownButtons(menu), c.shown);
        // The first shown button stands under the title bar, the rest 23 pixels apart.
        EXPECT_EQ(menu->Button(c.shown.back())->m_x, 29);
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    }
    // Dead: restart first, close below it.
    UIEscOptionWnd* dead = Open(UIEscOptionWnd::DEAD);
    EXPECT_EQ(dead->Button(UIEscOptionWnd::kRestart)->m_y, 22);
    EXPECT_EQ(dead->Button(UIEscOptionWnd::kClose)->m_y, 45);
}

TEST_F(EscapeMenu, ButtonsSendTheirRequestsAndClose)
{
    const struct
    {
        int button;
        std::vector<int> messages;
        bool closes;
    } cases[] = {
        {UIEscOptionWnd::kCharSelect, {25}, true},
        {UIEscOptionWnd::kQuit, {88}, true},
        {UIEscOptionWnd::kClose, {}, true},
        {UIEscOptionWnd::kRevive, {250}, true},
        {UIEscOptionWnd::kHotkeys, {}, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.button);
        mode.sent.clear();
        UIEscOptionWnd* menu = Open(UIEscOptionWnd::ALIVE);
        menu->SendMsg(nullptr, 6, c.button);
        EXPECT_EQ(mode.Messages(), c.messages);
        EXPECT_EQ(g_windowMgr.GetWindow(WID_ESC_OPTION) == nullptr, c.closes);
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    }
    // Character selection asks for the type-1 request, whose handling saves the
    // character's web-kept settings, and only then withdraws a recruitment on the party
    // board.
    mode.sent.clear();
    int stopped = 0;
    std::vector<int> sentBeforeStop;
    g_gameModeHooks.stopPartyRecruiting = [&] {
        ++stopped;
        sentBeforeStop = mode.Messages();
    };
    Open(UIEscOptionWnd::ALIVE)->SendMsg(nullptr, 6, UIEscOptionWnd::kCharSelect);
    ASSERT_EQ(mode.sent.size(), 1u);
    EXPECT_EQ(mode.sent[0].a, 1);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(sentBeforeStop, std::vector<int>{25});
    g_gameModeHooks.stopPartyRecruiting = nullptr;
}

// Character selection closes the party-seeking and agency windows with the menu; the
// graphics and hotkey buttons open their settings window anew (a fresh one, even when one
// is open) and leave the menu standing.
TEST_F(EscapeMenu, CharacterSelectionClosesThePartyWindowsAndSettingsOpenAnew)
{
    constexpr int kSeekParty = 164, kAgency = 269, kGraphics = 305, kHotkeys = 156;
    ScopedRestore creators(TestAccess<UIWindowFactory>::Creators());
    // The settings windows take their size and place from the interface script.
    CLuaBridge lua;
    lua.Open();
    const std::string script = "function GetWindowInfo(id) return 40, 40, 0, 0 end\n"
                               "function l_GetOptionValue(name) return -1 end\n";
    lua.RunBuffer(script.c_str(), static_cast<int>(script.size()));
    ScopedRestore<CLuaBridge*> sessionLua{g_sessionMgr.m_sessionLua, &lua};
    for (int id : {kSeekParty, kAgency, kGraphics, kHotkeys})
        UIWindowFactory::Register(id, [](const UIWindowIdRow&) {
            auto* w = new UIWindow;
            w->Create(40, 40);
            return w;
        });
    for (int id : {kSeekParty, kAgency})
    {
        g_windowMgr.MakeWindow(id);
        ASSERT_NE(g_windowMgr.GetWindow(id), nullptr) << id;
    }
    Open(UIEscOptionWnd::ALIVE)->SendMsg(nullptr, 6, UIEscOptionWnd::kCharSelect);
    EXPECT_EQ(mode.Messages(), std::vector<int>{25});
    for (int id : {static_cast<int>(WID_ESC_OPTION), kSeekParty, kAgency})
        EXPECT_EQ(g_windowMgr.GetWindow(id), nullptr) << id;
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);

    for (auto [button, window] : {std::pair<int, int>{UIEscOptionWnd::kGraphics, kGraphics},
                                  std::pair<int, int>{UIEscOptionWnd::kHotkeys, kHotkeys}})
    {
        SCOPED_TRACE(button);
        mode.sent.clear();
        UIEscOptionWnd* menu = Open(UIEscOptionWnd::ALIVE);
        menu->SendMsg(nullptr, 6, button);
        UIWindow* first = g_windowMgr.GetWindow(window);
        ASSERT_NE(first, nullptr) << "the settings window opens";
        menu->SendMsg(nullptr, 6, button);
        UIWindow* second = g_windowMgr.GetWindow(window);
        ASSERT_NE(second, nullptr);
        EXPECT_NE(second, first) << "made again, not only brought up";
        const auto& queue = g_windowMgr.m_deleteQueue;
        EXPECT_NE(std::find(queue.begin(), queue.end(), first), queue.end()) << "the old one goes";
        EXPECT_EQ(g_windowMgr.GetWindow(WID_ESC_OPTION), menu);
        EXPECT_TRUE(mode.Messages().empty());
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    }
}

TEST_F(EscapeMenu, TheDeadPlayerIsOfferedRevivalByAnItemTheMapAllowsOrByTheStatus)
{
    GameModeOnMap map{{"....", "...."}};
    ASSERT_NE(map.mode.GetWorld(), nullptr);
    g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
    ScopedRestore<std::vector<CSessionMgr::PlayerStatus>> statuses{g_sessionMgr.m_playerStatusList, {}};
    const struct
    {
        const char* what;
        int dead;
        bool reviveItem, battleMap, reviveStatus;
        int variant;
    } cases[] = {
        {"alive", 0, true, false, false, UIEscOptionWnd::ALIVE},
        {"dead", 1, false, false, false, UIEscOptionWnd::DEAD},
        {"dead with the item", 1, true, false, false, UIEscOptionWnd::DEAD_WITH_REVIVAL},
        {"dead with the item on a battle map", 1, true, true, false, UIEscOptionWnd::DEAD},
        {"dead with the status on a battle map", 1, false, true, true, UIEscOptionWnd::DEAD_WITH_REVIVAL},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        map.mode.m_playerDead = c.dead;
        g_sessionMgr.ClearInventoryAndEquipment();
        if (c.reviveItem)
            Hold(50, 7621, 2);
        map.mode.GetWorld()->pvpFlag = c.battleMap ? 1 : 0;
        g_sessionMgr.m_playerStatusList.clear();
        if (c.reviveStatus)
            g_sessionMgr.m_playerStatusList.push_back({580});
        EXPECT_EQ(UIEscOptionWnd::CurrentVariant(), c.variant);
    }
    g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_GAME);
}

TEST_F(EscapeMenu, RestartAsksFirstAndACancelSendsNothing)
{
    for (const int answer : {183, 182})
    {
        mode.sent.clear();
        UIEscOptionWnd* menu = Open(UIEscOptionWnd::DEAD);
        mode.step = [answer](int) {
            if (g_windowMgr.m_modalWnd)
                g_windowMgr.m_modalWnd->SendMsg(nullptr, 6, answer);
        };
        menu->SendMsg(nullptr, 6, UIEscOptionWnd::kRestart);
        if (answer == 182)
        {
            ASSERT_EQ(mode.Messages(), std::vector<int>{25});
            EXPECT_EQ(mode.sent[0].a, 0);
            EXPECT_EQ(g_windowMgr.GetWindow(WID_ESC_OPTION), nullptr);
        }
        else
        {
            EXPECT_TRUE(mode.sent.empty());
            EXPECT_NE(g_windowMgr.GetWindow(WID_ESC_OPTION), nullptr);
        }
        mode.step = nullptr;
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    }
}

class BasicButtons : public PlayBarFixture
{
protected:
    UIButtonsOfBasicWnd* Open(int width)
    {
        auto* w = new UIButtonsOfBasicWnd;
        w->SetId(WID_BUTTONS_OF_BASIC);
        w->Create(width, 20);
        g_windowMgr.AddWindow(w);
        g_windowMgr.m_windowById[WID_BUTTONS_OF_BASIC] = w;
        return w;
    }
};

TEST_F(BasicButtons, ButtonsFlowIntoRowsAsWideAsTheWindow)
{
    // The plain fallback buttons are 24 x 24: four fit a row of 96.
    UIButtonsOfBasicWnd* wide = Open(96);
    EXPECT_EQ(wide->Button(UIButtonsOfBasicWnd::STATUS)->m_x, 0);
    EXPECT_EQ(wide->Button(UIButtonsOfBasicWnd::INFO)->m_x, 24);
    EXPECT_EQ(wide->Button(UIButtonsOfBasicWnd::ITEM)->m_x, 72);
    EXPECT_EQ(wide->Button(UIButtonsOfBasicWnd::BOOKING)->m_y, 24);
    EXPECT_EQ(wide->Button(UIButtonsOfBasicWnd::BATTLE_FIELD)->m_x, -100);
    // Fifteen buttons in rows of four: four rows.
    EXPECT_EQ(wide->m_height, 96);
    // The window and every button fade towards half opacity.
    EXPECT_EQ(wide->m_alphaTarget, 128u);
    EXPECT_EQ(wide->Button(UIButtonsOfBasicWnd::MAIL)->m_alphaTarget, 128u);

    // Switching the player's battle-field option on moves every button after it at the
    // next layout.
    EXPECT_EQ(wide->Button(UIButtonsOfBasicWnd::QUEST)->m_x, 72);
    CLuaBridge optionLua;
    optionLua.Open();
    std::unique_ptr<CSessionOptions> savedOptions = std::move(g_sessionMgr.m_options);
    g_sessionMgr.m_options = std::make_unique<CSessionOptions>(optionLua);
    g_sessionMgr.m_options->showBattleFieldIcon = 1;
    wide->SendMsg(nullptr, UIButtonsOfBasicWnd::kMsgLayout);
    g_sessionMgr.m_options = std::move(savedOptions);
    EXPECT_EQ(wide->Button(UIButtonsOfBasicWnd::BATTLE_FIELD)->m_x, 72);
    EXPECT_EQ(wide->Button(UIButtonsOfBasicWnd::QUEST)->m_x, 0);
    EXPECT_EQ(wide->Button(UIButtonsOfBasicWnd::QUEST)->m_y, 48);

    // Narrower than two buttons: one button a row.
    UIButtonsOfBasicWnd* narrow = Open(30);
    EXPECT_EQ(narrow->Button(UIButtonsOfBasicWnd::ACHIEVEMENT)->m_x, 0);
    EXPECT_EQ(narrow->Button(UIButtonsOfBasicWnd::ACHIEVEMENT)->m_y, 14 * 24);
    EXPECT_GE(narrow->m_height, 15 * 24);
}

TEST_F(BasicButtons, APressTogglesItsWindowAndAReplayLimitsThem)
{
    UIButtonsOfBasicWnd* buttons = Open(96);
    buttons->SendMsg(nullptr, 6, UIButtonsOfBasicWnd::STATUS);
    EXPECT_NE(g_windowMgr.GetWindow(WID_STATUS), nullptr);
    buttons->SendMsg(nullptr, 6, UIButtonsOfBasicWnd::STATUS);
    g_windowMgr.OnProcess();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_STATUS), nullptr);

    // A replay whose settings hide the basic window lets nothing through; with it shown
    // the map always works and the status window needs its own permission.
    bool basicShown = false;
    g_uiReplayHooks.isPlaying = [] { return true; };
    g_uiReplayHooks.recordedBasicWindowShown = [&basicShown] { return basicShown; };
    g_uiReplayHooks.viewOption = [](int) { return false; };
    buttons->SendMsg(nullptr, 6, UIButtonsOfBasicWnd::MAP);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_VQ_MAP), nullptr);
    basicShown = true;
    buttons->SendMsg(nullptr, 6, UIButtonsOfBasicWnd::STATUS);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_STATUS), nullptr);
    buttons->SendMsg(nullptr, 6, UIButtonsOfBasicWnd::MAP);
    EXPECT_NE(g_windowMgr.GetWindow(WID_VQ_MAP), nullptr);
}

TEST_F(BasicButtons, TheGuildButtonOpensTheGuildWindowOnlyForAGuildMember)
{
    UIButtonsOfBasicWnd* buttons = Open(96);
    ScopedRestore<int> guild{g_guildInfo.guildId, 0};
    buttons->SendMsg(nullptr, 6, UIButtonsOfBasicWnd::GUILD);
    EXPECT_NE(g_windowMgr.GetWindow(WID_GUILD_HELPER), nullptr);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_GUILD), nullptr);
    g_guildInfo.guildId = 12;
    buttons->SendMsg(nullptr, 6, UIButtonsOfBasicWnd::GUILD);
    EXPECT_NE(g_windowMgr.GetWindow(WID_GUILD), nullptr);
}

TEST_F(BasicButtons, TheBattleFieldButtonAsksAboutAStandingApplicationInsteadOfOpeningTheList)
{
    UIButtonsOfBasicWnd* buttons = Open(96);
    CEntryQueueMgr::CreateInstance(nullptr);
    CEntryQueueMgr::AddQueue(7, {"ashfield", "Ashfield Clash", "", "", "", "", ""}, std::vector<int>(9));
    // A chosen queue alone does not stop the button from closing the list again.
    CEntryQueueMgr::GetInstance()->SetCurrent(7);
    buttons->SendMsg(nullptr, 6, UIButtonsOfBasicWnd::BATTLE_FIELD);
    EXPECT_NE(g_windowMgr.GetWindow(WID_ENTRY_QUEUE), nullptr);
    buttons->SendMsg(nullptr, 6, UIButtonsOfBasicWnd::BATTLE_FIELD);
    g_windowMgr.OnProcess();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ENTRY_QUEUE), nullptr);

    CEntryQueueMgr::GetInstance()->SetWaiting(true);
    buttons->SendMsg(nullptr, 6, UIButtonsOfBasicWnd::BATTLE_FIELD);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ENTRY_QUEUE), nullptr);
    CEntryQueueMgr::DestroyInstance();
}

TEST_F(BasicButtons, TheManagerDrawsTheBarThroughItsButtons)
{
    PlayBarWindows::InstallHooks();
    ASSERT_TRUE(g_uiManagerHooks.drawBasicButtons);
    UIButtonsOfBasicWnd* buttons = Open(96);
    EXPECT_TRUE(g_uiManagerHooks.drawBasicButtons(buttons));
    // Any other window is drawn the usual way.
    EXPECT_FALSE(g_uiManagerHooks.drawBasicButtons(UIManagerFixture::Open(WID_STATUS)));
}

} // namespace
