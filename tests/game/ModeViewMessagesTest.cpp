// The game mode's surroundings through messages: the camera shake, the menus, the gauge
// over the player, small requests as the server receives them, the skill shout and the
// typed navigation commands.
#include "actor/CGameActor.h"
#include "actor/CMercenaryAI.h"
#include "actor/CPlayer.h"
#include "actor/SCompanionCommand.h"
#include "game/chatcmd/ChatCommandArgs.h"
#include "game/handlers/SkillActionHooks.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/WindowSessionValues.h"
#include "data/navigation/CNavigationMgr.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"
#include "ui/UINormalMB.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "world/CView.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/game/RecordingActor.h"
#include "tests/game/RequestCapture.h"
#include "tests/support/CNavigationMgrAccess.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

using ViewSent = RequestCapture::Bytes;
using ViewLines = std::vector<std::string>;

// The session's chat lines and boxes, as the navigation's result shows them.
class NavigationHost : public CSessionHost
{
public:
    void AddChatLine(const std::string& text, uint32_t, int) override { lines.push_back(text); }
    int ShowMessageBox(const std::string& text, const std::string&, int, int) override
    {
        boxes.push_back(text);
        return 0;
    }
    ViewLines lines;
    ViewLines boxes;
};

class ModeViewMessagesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(requests.connected);
        ASSERT_TRUE(texts.loaded);
        NumberedMsgStrings::TakeLines();
        TestAccess<CNavigationMgr>::Clear(g_navigationMgr);
    }
    void TearDown() override { TestAccess<CNavigationMgr>::Clear(g_navigationMgr); }
    int Msg(int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0) { return map.mode.SendMsg(msg, a, b, c, 0); }

    ScopedRestore<GameModeHooks> hooks{g_gameModeHooks, GameModeHooks()};
    ScopedRestore<SkillActionHooks> skillHooks{g_skillActionHooks, SkillActionHooks()};
    ScopedRestore<int> shake{g_screenShakeOn, 1};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    NumberedMsgStrings texts{map.data, {{2315, "%s"}}};
    RequestCapture requests;
};

} // namespace

TEST_F(ModeViewMessagesTest, TheShakeLastsByItsCodeAndOnlyWithTheOptionOn)
{
    CView* view = map.mode.GetView();
    ASSERT_NE(view, nullptr);
    for (auto [code, ms] : {std::pair<int, int>{1, 200}, {100, 650}, {1000, 1000}})
    {
        Msg(122, code);
        EXPECT_EQ(view->GetShakeDurationMs(), ms) << code;
    }
    view->StartShake(false, 0, 0, 0, 0);
    g_screenShakeOn = 0;
    Msg(122, 1);
    EXPECT_FALSE(view->IsShaking());
}

TEST_F(ModeViewMessagesTest, MenuEntriesRunOnlyInsideTheListAndNotBesideTheStorage)
{
    map.mode.m_menuTarget = 3001;
    map.mode.m_menuCommands = {42, 65, 4};
    Msg(24, 3); // beyond the list
    g_windowMgr.MakeWindow(33);
    Msg(24, 0); // the storage is open
    g_windowMgr.DeleteWindow(33);
    EXPECT_EQ(requests.Sent(map.mode), ViewSent{});
    Msg(24, 0);
    Msg(24, 1);
    EXPECT_EQ(requests.Sent(map.mode),
              (ViewSent{{0xD6, 0x02, 0xB9, 0x0B, 0, 0}, {0xF9, 0x0A, 0xB9, 0x0B, 0, 0}}));
    // Trading while an NPC talks is refused with a notice.
    map.mode.m_npcDialogActive = 1;
    Msg(24, 2);
    map.mode.m_npcDialogActive = 0;
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), (ViewLines{"m1923"}));

    // The code copy needs a player character: an NPC gives nothing.
    auto* npc = new RecordingActor(3002, 55);
    ASSERT_TRUE(map.mode.GetWorld()->AddActor(npc));
    map.mode.m_menuTarget = 3002;
    map.mode.m_menuCommands = {57};
    Msg(24, 0);
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), ViewLines{});

    // The name menu offers its two commands.
    Msg(101, reinterpret_cast<intptr_t>("Tamsin"));
    EXPECT_EQ(map.mode.m_menuName, "Tamsin");
    EXPECT_EQ(map.mode.m_menuCommands, (std::vector<int>{11, 21}));
}

TEST_F(ModeViewMessagesTest, SmallRequestsAndTheirGuards)
{
    const uint32_t first = 7, second = 9;
    // The repair answer carries the chosen 24-byte entry as it is, zero bytes included.
    uint8_t entry[24] = {5, 0, 0xB1, 0x04, 0, 0};
    entry[23] = 0x7A;
    Msg(174, -1);
    Msg(174, reinterpret_cast<intptr_t>(entry));
    Msg(265, reinterpret_cast<intptr_t>(&second), reinterpret_cast<intptr_t>(&first));
    Msg(323, 11);
    Msg(323, 4);
    g_windowMgr.MakeWindow(22);
    Msg(323, 4);
    g_windowMgr.DeleteWindow(22);
    std::vector<uint8_t> unnamed = {0x66, 0x0B, 0xFF, 0xFF};
    unnamed.resize(26, 0);
    std::vector<uint8_t> named = {0x66, 0x0B};
    named.insert(named.end(), entry, entry + 24);
    EXPECT_EQ(requests.Sent(map.mode), (ViewSent{unnamed,
                                                  named,
                                                  {0xE6, 0x0A, 7, 0, 0, 0, 9, 0, 0, 0},
                                                  {0x6D, 0x0B, 0, 0, 0, 0},
                                                  {0x6D, 0x0B, 4, 0, 0, 0}}));

    Msg(12, 3001, 4, 5);
    EXPECT_EQ(map.mode.m_actorCells[3001], (std::pair<int, int>{4, 5}));
    Msg(13, 3001);
    EXPECT_EQ(map.mode.m_actorCells.count(3001), 0u);
}

TEST_F(ModeViewMessagesTest, TheGaugeOverThePlayerComesAndGoes)
{
    Msg(41); // no gauge maker: nothing
    EXPECT_EQ(map.mode.m_hpSpGauge, nullptr);
    int made = 0;
    g_gameModeHooks.makeHpSpGauge = [&made]() -> UIWindow* {
        ++made;
        auto* gauge = new UIWindow;
        gauge->Create(62, 22);
        return gauge;
    };
    Msg(41);
    ASSERT_NE(map.mode.m_hpSpGauge, nullptr);
    Msg(41);
    EXPECT_EQ(map.mode.m_hpSpGauge, nullptr);
    EXPECT_EQ(made, 1);
}

namespace
{

// The screen wave held (mode 2 with a counter) or not.
class WaveHost : public CSessionHost
{
public:
    int GetScreenWaveCounter() override { return held ? 5 : 0; }
    int GetScreenWaveMode() override { return 2; }
    bool held = false;
};

} // namespace

TEST(GaugeUnderThePlayer, FollowsThePlayersFeetAndRisesAboveThemWhileTheScreenWaveIsHeld)
{
    ScopedRestore<GameModeHooks> hooks{g_gameModeHooks, GameModeHooks()};
    ScopedRestore<std::function<CGameObject*()>> makePlayer{g_worldHooks.makePlayer,
                                                            [] { return static_cast<CGameObject*>(new CPlayer); }};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    ScopedRestore<int> screenHeight{g_windowMgr.m_screenHeight, 480};
    g_gameModeHooks.makeHpSpGauge = []() -> UIWindow* {
        auto* gauge = new UIWindow;
        gauge->Create(62, 22);
        return gauge;
    };
    auto* player = dynamic_cast<CGameActor*>(map.mode.GetWorld()->GetPlayer());
    ASSERT_NE(player, nullptr);
    player->screenX = 400.7f;
    player->screenY = 300.0f;
    player->scale = 1.5f;
    WaveHost host;
    CSessionHost* before = &g_sessionMgr.Host();
    g_sessionMgr.SetHost(&host);
    // The default screen is 480 high: the gauge sits 9 x 1.5 = 13 px under the feet.
    map.mode.SendMsg(41);
    UIWindow* gauge = map.mode.m_hpSpGauge;
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->m_x, 369);
    EXPECT_EQ(gauge->m_y, 313);
    player->screenX = 100.0f;
    host.held = true;
    map.mode.UpdateMapWindows();
    EXPECT_EQ(gauge->m_x, 69);
    EXPECT_EQ(gauge->m_y, 287);
    host.held = false;
    player->scale = 1.0f;
    map.mode.UpdateMapWindows();
    EXPECT_EQ(gauge->m_y, 309);
    g_sessionMgr.SetHost(before);
}

TEST_F(ModeViewMessagesTest, SkillShoutsSayTheSkillUnlessItIsSilent)
{
    g_skillActionHooks.skillName = [](int id) { return id == 5 ? std::string("Cleave") : std::string(); };
    map.mode.GetNameCards().SetName(3003, "Tamsin");
    RecordingActor caster(3001);
    const auto said = [&caster] {
        std::vector<std::string> out;
        for (const auto& m : caster.messages)
            if (m.msg == CGameActor::MSG_SAY && m.text)
                out.push_back(m.text->text);
        caster.messages.clear();
        return out;
    };
    const auto shout = [&](int skill, int target) {
        Msg(CGameMode::MSG_SKILL_SHOUT, skill, reinterpret_cast<intptr_t>(&caster), target);
    };
    shout(5, 0);
    shout(40, 0);  // never shouted
    shout(318, 0); // no shout
    shout(5, -1);  // no target
    shout(77, 0);  // no name known
    shout(334, 3003);
    EXPECT_EQ(said(), (std::vector<std::string>{"Cleave !!", "Tamsin !!  m759"}));

    ScopedRestore<std::string> partner{g_windowSession.partnerName, "Vesk"};
    g_skillActionHooks.skillName = [](int) { return std::string("Vow"); };
    shout(336, 0);
    EXPECT_EQ(said(), (std::vector<std::string>{"Vesk !!  Vow \xA2\xBD"}));
}

TEST_F(ModeViewMessagesTest, TypedNavigationNeedsACellAndValidFlags)
{
    NavigationHost host;
    CSessionHost* before = &g_sessionMgr.Host();
    g_sessionMgr.SetHost(&host);
    const auto run = [this](int command, const ChatCommandArgs& args) { map.mode.ExecuteChatCommand(command, &args); };
    run(207, {"harbour", "600/10", ""});
    run(208, {"harbour", "10/10", "1/2/0"});
    EXPECT_EQ(host.lines, (ViewLines{"m2315m2294", "m2315m2294"}));
    EXPECT_FALSE(g_navigationMgr.IsActive());

    run(207, {"harbour", "120/33", ""});
    EXPECT_EQ(g_navigationMgr.Current().targetName, "harbour");
    EXPECT_EQ(g_navigationMgr.Current().kind, 0) << "a place on the map";
    EXPECT_EQ(g_navigationMgr.Current().flags, 5);
    EXPECT_EQ(g_navigationMgr.Current().value, 1) << "quiet";
    EXPECT_EQ(g_navigationMgr.Current().coordinates[0], 120);
    EXPECT_EQ(g_navigationMgr.Current().coordinates[1], 33);
    EXPECT_EQ(g_navigationMgr.Current().coordinates[2], 1002);
    run(208, {"harbour", "1/2", "1/0/1"});
    EXPECT_EQ(g_navigationMgr.Current().flags, 6) << "f2 + 2 f1 + 4 f3";
    g_sessionMgr.SetHost(before);

    // The result texts by code, with 9 and 10 crossed and unknown codes plain.
    NavigationHost boxes;
    g_sessionMgr.SetHost(&boxes);
    for (int code : {0, 9, 10, 11, -92, 12})
        CNavigationMgr::ShowResultMessage(code, 2);
    CNavigationMgr::ShowResultMessage(1, 3);
    g_sessionMgr.SetHost(before);
    EXPECT_EQ(boxes.boxes, (ViewLines{"m2303", "m2313", "m2312", "m2314", "m2302", "NoMsg."}));
    EXPECT_TRUE(boxes.lines.empty());
}

// Menu entries 39 and 41 stop the homunculus's and the mercenary's AI only while it runs.
TEST_F(ModeViewMessagesTest, TheCompanionMenuEntriesStopOnlyARunningAI)
{
    ScopedRestore<int> homunId{g_sessionMgr.m_homunId, 3201};
    ScopedRestore<int> mercId{g_sessionMgr.m_mercId, 3202};
    auto* homun = new RecordingActor(3201, 6001);
    auto* merc = new RecordingActor(3202, 6017);
    homun->objectType = 8;
    merc->objectType = 9;
    ASSERT_TRUE(map.mode.GetWorld()->AddActor(homun));
    ASSERT_TRUE(map.mode.GetWorld()->AddActor(merc));
    homun->SetHomunAI(std::make_unique<CMercenaryAI>());
    merc->SetMercAI(std::make_unique<CMercenaryAI>());
    map.mode.m_menuCommands = {39, 41};
    Msg(24, 0);
    Msg(24, 1);
    EXPECT_TRUE(homun->GetHomunAI()->GetPending().empty()) << "an AI that does not run gets nothing";
    EXPECT_TRUE(merc->GetMercAI()->GetPending().empty());

    homun->GetHomunAI()->SetActive(true);
    merc->GetMercAI()->SetActive(true);
    Msg(24, 0);
    Msg(24, 1);
    ASSERT_EQ(homun->GetHomunAI()->GetPending().size(), 1u);
    EXPECT_EQ(homun->GetHomunAI()->GetPending()[0].command.command, SCompanionCommand::kCompanion);
    EXPECT_EQ(homun->GetHomunAI()->GetPending()[0].command.companion, 0);
    ASSERT_EQ(merc->GetMercAI()->GetPending().size(), 1u);
    EXPECT_EQ(merc->GetMercAI()->GetPending()[0].command.companion, 1);
}

// Menu entries 29 and 38 ask before the pet or the homunculus is let go: a box that does
// not hold the game up, whose yes answer sends the command, or a notice while a trade runs.
TEST_F(ModeViewMessagesTest, LettingACompanionGoAsksInABoxThatDoesNotHoldTheGameUp)
{
    CurrentGameMode current(map.mode);
    auto openBox = [] {
        UINormalMB* found = nullptr;
        const auto& going = g_windowMgr.m_deleteQueue;
        for (UIWindow* window : g_windowMgr.m_windowList)
            if (auto* box = dynamic_cast<UINormalMB*>(window))
                if (std::find(going.begin(), going.end(), window) == going.end())
                    found = box;
        return found;
    };
    struct Case
    {
        int command;
        bool trading;
        int answer;
        ViewSent sent;
        ViewLines lines;
    };
    const Case cases[] = {
        {29, false, 182, {{0xA1, 0x01, 1}}, {}},
        {38, false, 182, {{0x2D, 0x02, 0, 0, 1}}, {}},
        {29, false, 183, {}, {}},
        {29, true, 182, {}, {"m3550"}},
        {38, true, 182, {}, {"m3551"}},
    };
    for (const Case& c : cases)
    {
        map.mode.m_menuCommands = {c.command};
        Msg(24, 0);
        UINormalMB* box = openBox();
        ASSERT_NE(box, nullptr) << c.command;
        EXPECT_EQ(box->Text(), "m601");
        EXPECT_EQ(box->Buttons(), (std::vector<int>{182, 183}));
        EXPECT_FALSE(g_windowMgr.IsModalLoopRunning()) << "the game goes on while the box stands";
        EXPECT_EQ(requests.Sent(map.mode), ViewSent{}) << "nothing is sent before the answer";
        if (c.trading)
            g_windowMgr.MakeWindow(31);
        box->SendMsg(nullptr, 6, c.answer);
        if (c.trading)
            g_windowMgr.DeleteWindow(31);
        EXPECT_EQ(openBox(), nullptr) << "the answer closes the box";
        EXPECT_EQ(requests.Sent(map.mode), c.sent) << c.command << " " << c.answer;
        EXPECT_EQ(NumberedMsgStrings::TakeLines(), c.lines);
    }

    // While a letter is being written no box opens.
    g_windowMgr.MakeWindow(264);
    map.mode.m_menuCommands = {29};
    Msg(24, 0);
    g_windowMgr.DeleteWindow(264);
    EXPECT_EQ(openBox(), nullptr);
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), (ViewLines{"m2985"}));
}
