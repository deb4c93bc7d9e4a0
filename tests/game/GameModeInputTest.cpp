// The input of a frame on a small map: what a click on each kind of picked object does,
// walking on the ground and its repeat, the cursor, and the camera on the right button
// and the wheel with their limits.
#include "3dlib/ViewGlobals.h"
#include "actor/CGameActor.h"
#include "actor/CMercenaryAI.h"
#include "actor/SCompanionCommand.h"
#include "app/CMouse.h"
#include "game/chatcmd/CChatCommandExecutor.h"
#include "game/chatcmd/CCmdSwitchTable.h"
#include "game/handlers/SkillActionHooks.h"
#include "game/messages/CGameMsgHandlers.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/shell/CShellHooks.h"
#include "game/mode/CGameMode.h"
#include "game/mode/CScreenCounters.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/SkillSessionValues.h"
#include "platform/ime/KeyboardState.h"
#include "platform/time/Clock.h"
#include "platform/ui/WindowMessages.h"
#include "data/social/CGuildInfo.h"
#include "maps/CMapPropertyMgr.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"
#include "session/PARTY_MEMBER.h"
#include "session/CSessionOptions.h"
#include "ui/UIFrameWnd.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowMgr.h"
#include "world/CActorPickNode.h"
#include "world/CView.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include "tests/3dlib/RenderTestRig.h"
#include "tests/game/GameModeOnMap.h"
#include "tests/support/ActWriter.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ManualClock.h"
#include "tests/support/MapClientConnection.h"
#include "tests/game/ScopedChatSwitches.h"
#include "tests/game/StubbedGameMessages.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/SprWriter.h"
#include "tests/support/UIWindowFactoryAccess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include <memory>
#include <string>
#include <vector>

namespace
{

// The player as the input sees it: every actor message it gets is kept.
class InputTestPlayer : public CGameActor
{
public:
    static std::vector<std::string>* log;
    void SendMsg(CGameObject* sender, int msg, int64_t a = 0, int64_t b = 0, int64_t c = 0, int64_t d = 0,
                 const CMsgPayload* payload = nullptr) override
    {
        if (log)
            log->push_back(std::to_string(msg) + "(" + std::to_string(a) + "," + std::to_string(b) + "," +
                           std::to_string(c) + "," + std::to_string(d) + ")");
        CGameActor::SendMsg(sender, msg, a, b, c, d, payload);
    }
};
std::vector<std::string>* InputTestPlayer::log = nullptr;

void InputTestMouse(uint32_t msg, int x, int y, uint32_t wParam = 0)
{
    g_mouse.OnMessage(msg, wParam, x, y);
}

// The mode messages that reached the game mode without work behind them, as "n(a,b)".
std::vector<std::string> InputTestModeMessages()
{
    std::vector<std::string> out;
    for (const auto& call : CGameMsgHandlers::Instance().StubCalls())
        out.push_back(std::to_string(call.msg) + "(" + std::to_string(call.a) + "," + std::to_string(call.b) + ")");
    return out;
}

class GameModeInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InputTestPlayer::log = &playerLog;
        ASSERT_EQ(rig.result, S_OK);
        ASSERT_NE(map, nullptr);
        g_actorPickNode.SetArea(0, 0, 0, 640, 480);
        g_mouse = CMouse();
        CGameMsgHandlers::Instance().ClearStubCalls();
        playerLog.clear();
    }
    void TearDown() override
    {
        InputTestPlayer::log = nullptr;
        platform::KeyboardState::ReleaseAll();
        g_actorPickNode.Clear();
        g_mouse = CMouse();
    }

    CGameMode& Mode() { return map->mode; }
    CView& View() { return *map->mode.GetView(); }

    // A screen point over the cell as the camera sees it now.
    bool CellOnScreen(int col, int row, int* x, int* y)
    {
        View().OnUpdate();
        for (int sy = 2; sy < 480; sy += 4)
            for (int sx = 2; sx < 640; sx += 4)
            {
                int cx = -1, cy = -1;
                if (View().PickCellAt(sx, sy, &cx, &cy) && cx == col && cy == row)
                {
                    *x = sx;
                    *y = sy;
                    return true;
                }
            }
        return false;
    }
    void AddPick(int id, int kind, int jobOrUnit)
    {
        CActorPickNode::lcPick pick;
        pick.left = 300, pick.top = 200, pick.right = 340, pick.bottom = 260;
        pick.rhw = 1.0f;
        pick.objectId = id;
        pick.kind = kind;
        pick.jobOrUnit = jobOrUnit;
        g_actorPickNode.Add(pick);
    }
    CGameActor* AddActor(int aid, int job, int cellX, int cellY)
    {
        auto* actor = new CGameActor;
        actor->aid = aid;
        actor->SetJob(job);
        Mode().GetWorld()->AddActor(actor);
        actor->PlaceAtCell(cellX, cellY);
        return actor;
    }
    // One frame with a left press at the point, then the release.
    void LeftClick(int x, int y)
    {
        InputTestMouse(platform::WM_MOUSEMOVE, x, y);
        InputTestMouse(platform::WM_LBUTTONDOWN, x, y);
        Mode().ProcessInput();
    }

    RenderRig rig{2, 640, 480};
    std::vector<std::string> playerLog;
    // The requests the input sends the mode are read from the stub log.
    // The click marker's message (5) is watched too.
    StubbedGameMessages requests{{GameMsgTable::ITEM, GameMsgTable::NPC, GameMsgTable::SKILL}, {5}};
    ScopedRestore<std::function<CGameObject*()>> makePlayer{g_worldHooks.makePlayer, [] {
                                                                auto* player = new InputTestPlayer;
                                                                player->aid = 2000001;
                                                                return static_cast<CGameObject*>(player);
                                                            }};
    ScopedRestore<int> account{g_sessionMgr.m_accountId, 2000001};
    testsupport::ManualClock clock{100000};
    std::unique_ptr<GameModeOnMap> map = std::make_unique<GameModeOnMap>(
        std::vector<std::string>{"........", "........", "........", "....#...", "........", "........",
                                 "........", "........"});
};

} // namespace

TEST_F(GameModeInputTest, EachKindOfPickedObjectHasItsCursorAndItsClick)
{
    AddActor(3001, 1002, 6, 6); // a monster
    AddActor(3002, 100, 2, 7);  // an NPC
    const struct
    {
        const char* what;
        int id, kind, job;
        int siege;
        int cursor;
        std::vector<std::string> player;
        std::vector<std::string> mode;
    } cases[] = {
        {"monster", 3001, CActorPickNode::kActor, 1002, 0, CGameMode::CURSOR_ATTACK, {"10(3001,1,0,0)"},
         {"26(1,0)", "71(0,0)"}},
        {"warp", 3003, CActorPickNode::kActor, 45, 0, CGameMode::CURSOR_WARP, {}, {"5(0,0)", "71(0,0)"}},
        {"npc", 3002, CActorPickNode::kActor, 100, 0, CGameMode::CURSOR_TALK, {"16(2,7,0,0)"}, {"71(0,0)"}},
        {"ground item", 3004, CActorPickNode::kGroundItem, 0, 0, CGameMode::CURSOR_PICK_UP, {"18(3004,0,0,0)"},
         {"5(0,0)", "71(0,0)"}},
        {"trap", 3005, CActorPickNode::kSkillUnit, 141, 0, CGameMode::CURSOR_ATTACK, {"103(3005,0,0,0)"},
         {"26(1,0)", "5(0,0)", "71(0,0)"}},
        // A siege unit is only attacked under the siege rule.
        {"siege unit, no siege", 3006, CActorPickNode::kSkillUnit, 144, 0, CGameMode::CURSOR_NORMAL, {},
         {"5(0,0)", "71(0,0)"}},
        {"siege unit", 3006, CActorPickNode::kSkillUnit, 144, 1, CGameMode::CURSOR_ATTACK, {"103(3006,0,0,0)"},
         {"26(1,0)", "5(0,0)", "71(0,0)"}},
        // Another character where players may not fight is neither attacked nor walked to.
        {"character", 3007, CActorPickNode::kActor, 7, 0, CGameMode::CURSOR_NORMAL, {}, {"5(0,0)", "71(0,0)"}},
        // A companion with a monster's job is fought only under the map's rules.
        {"pet", 3008, CActorPickNode::kOwnedObject, 1002, 0, CGameMode::CURSOR_NORMAL, {}, {"5(0,0)", "71(0,0)"}},
        {"pet on a siege map", 3008, CActorPickNode::kOwnedObject, 1002, 1, CGameMode::CURSOR_ATTACK,
         {"10(3008,1,0,0)"}, {"26(1,0)", "5(0,0)", "71(0,0)"}},
    };
    LoopbackServer server;
    server.SetIdMode(LoopbackServer::IdMode::Raw);
    server.Start();
    ASSERT_TRUE(mapclient::Connect(server));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Mode().GetWorld()->siegeFlag = c.siege;
        g_actorPickNode.Clear();
        AddPick(c.id, c.kind, c.job);
        playerLog.clear();
        CGameMsgHandlers::Instance().ClearStubCalls();
        LeftClick(320, 230);
        EXPECT_EQ(Mode().GetCursorType(), c.cursor);
        std::vector<std::string> player;
        for (const std::string& m : playerLog)
            if (m.rfind("15(", 0) != 0 && m.rfind("17(", 0) != 0)
                player.push_back(m);
        EXPECT_EQ(player, c.player);
        std::vector<std::string> mode;
        for (const std::string& m : InputTestModeMessages())
            if (m.rfind("4(", 0) != 0 && m.rfind("17(", 0) != 0)
                mode.push_back(m);
        EXPECT_EQ(mode, c.mode);
        InputTestMouse(platform::WM_LBUTTONUP, 320, 230);
        Mode().ProcessInput();
        clock.Advance(1000); // the next press is no double click
    }
    // The NPC click asked the server to talk: 0x0090 with the NPC's id and 1.
    ASSERT_TRUE(mapclient::PumpUntil([&server] { return !server.Received().empty(); }));
    ASSERT_EQ(server.Received().size(), 1u);
    EXPECT_EQ(server.Received()[0].id, CGameMode::kTalkPacket);
    EXPECT_EQ(server.Received()[0].bytes, (std::vector<uint8_t>{0x90, 0x00, 0xBA, 0x0B, 0x00, 0x00, 1}));
    mapclient::Close();
}

TEST_F(GameModeInputTest, AClickOnTheGroundWalksAndHoldingRepeatsAtMostEvery600Ms)
{
    int x = 0, y = 0;
    ASSERT_TRUE(CellOnScreen(3, 2, &x, &y));
    LeftClick(x, y);
    EXPECT_EQ(playerLog, (std::vector<std::string>{"17(3,2,0,0)"}));

    // Held: no new walk before 600 ms, one at 600 ms.
    playerLog.clear();
    clock.Advance(300);
    Mode().ProcessInput();
    EXPECT_TRUE(playerLog.empty());
    clock.Advance(300);
    Mode().ProcessInput();
    EXPECT_EQ(playerLog, (std::vector<std::string>{"17(3,2,0,0)"}));

    // A blocked cell walks to a walkable neighbour; Ctrl or trading keep the player still.
    InputTestMouse(platform::WM_LBUTTONUP, x, y);
    Mode().ProcessInput();
    playerLog.clear();
    ASSERT_TRUE(CellOnScreen(4, 3, &x, &y));
    LeftClick(x, y);
    ASSERT_EQ(playerLog.size(), 1u);
    EXPECT_NE(playerLog[0], "17(4,3,0,0)");
    EXPECT_EQ(playerLog[0].rfind("17(", 0), 0u);
    EXPECT_EQ(Mode().GetCursorType(), CGameMode::CURSOR_BLOCKED);

    for (int blocker = 0; blocker < 2; ++blocker)
    {
        InputTestMouse(platform::WM_LBUTTONUP, x, y);
        Mode().ProcessInput();
        clock.Advance(1000);
        playerLog.clear();
        platform::KeyboardState::SetDown(platform::VK_CONTROL, blocker == 0);
        Mode().m_tradingFlag = blocker == 1;
        ASSERT_TRUE(CellOnScreen(6, 6, &x, &y));
        LeftClick(x, y);
        std::vector<std::string> walks;
        for (const std::string& m : playerLog)
            if (m.rfind("17(", 0) == 0)
                walks.push_back(m);
        EXPECT_TRUE(walks.empty()) << blocker;
    }
    Mode().m_tradingFlag = 0;
}

TEST_F(GameModeInputTest, TheRightButtonTurnsTiltsAndZoomsWithinTheMapsLimits)
{
    ASSERT_EQ(Mode().m_outdoorMap, 1);
    ASSERT_EQ(Mode().m_hasMapCamera, 0);
    auto drag = [this](int dy) {
        InputTestMouse(platform::WM_MOUSEMOVE, 320, 240);
        InputTestMouse(platform::WM_RBUTTONDOWN, 320, 240);
        Mode().ProcessInput();
        InputTestMouse(platform::WM_MOUSEMOVE, 320, 240 + dy);
        Mode().ProcessInput();
        InputTestMouse(platform::WM_RBUTTONUP, 320, 240 + dy);
        Mode().ProcessInput();
        clock.Advance(1000); // no double click
    };
    // Shift tilts: outdoors between -65 and -50, up to -25 while Ctrl is held.
    platform::KeyboardState::SetDown(platform::VK_SHIFT, true);
    drag(-200);
    EXPECT_FLOAT_EQ(View().GetTargetLatitude(), -50.0f);
    EXPECT_FLOAT_EQ(g_cameraLatitudeSetting, -50.0f);
    View().SetLatitude(-50.0f);
    drag(200);
    EXPECT_FLOAT_EQ(View().GetTargetLatitude(), -65.0f);
    platform::KeyboardState::SetDown(platform::VK_CONTROL, true);
    View().SetLatitude(-65.0f);
    drag(-200);
    EXPECT_FLOAT_EQ(View().GetTargetLatitude(), -25.0f);
    platform::KeyboardState::SetDown(platform::VK_SHIFT, false);

    // Ctrl zooms between 230 and 400 outdoors.
    View().SetDistance(300.0f);
    drag(-400);
    EXPECT_FLOAT_EQ(View().GetTargetDistance(), 400.0f);
    View().SetDistance(300.0f);
    drag(400);
    EXPECT_FLOAT_EQ(View().GetTargetDistance(), 230.0f);
    EXPECT_FLOAT_EQ(g_cameraDistanceSetting, 230.0f);
    platform::KeyboardState::SetDown(platform::VK_CONTROL, false);

    // A plain drag turns the camera and shows the camera cursor while held.
    const float before = View().GetTargetLongitude();
    InputTestMouse(platform::WM_RBUTTONDOWN, 320, 240);
    Mode().ProcessInput();
    InputTestMouse(platform::WM_MOUSEMOVE, 330, 240);
    Mode().ProcessInput();
    EXPECT_EQ(Mode().GetCursorType(), CGameMode::CURSOR_CAMERA);
    EXPECT_NE(View().GetTargetLongitude(), before);
}

TEST_F(GameModeInputTest, TheWheelStepsOncePer16MsAndStaysWithinItsLimits)
{
    auto wheel = [this](int delta, int inputResult) {
        InputTestMouse(platform::WM_MOUSEWHEEL, 0, 0, static_cast<uint32_t>(static_cast<uint16_t>(delta)) << 16);
        g_mouse.Update();
        Mode().WheelCamera(inputResult);
    };
    View().SetTargetDistance(300.0f);
    wheel(120, 0);
    EXPECT_FLOAT_EQ(View().GetTargetDistance(), 324.3f);
    clock.Advance(15);
    wheel(120, 0); // too soon
    EXPECT_FLOAT_EQ(View().GetTargetDistance(), 324.3f);
    for (int i = 0; i < 10; ++i)
    {
        clock.Advance(16);
        wheel(120, 0);
    }
    EXPECT_FLOAT_EQ(View().GetTargetDistance(), 400.0f);
    EXPECT_FLOAT_EQ(g_cameraDistanceSetting, 400.0f);

    // Over a window the wheel does not zoom unless Ctrl is held; Shift tilts anyway.
    clock.Advance(16);
    wheel(-120, 1);
    EXPECT_FLOAT_EQ(View().GetTargetDistance(), 400.0f);
    platform::KeyboardState::SetDown(platform::VK_SHIFT, true);
    View().SetTargetLatitude(-45.0f);
    for (int i = 0; i < 5; ++i)
    {
        clock.Advance(16);
        wheel(120, 1);
    }
    EXPECT_FLOAT_EQ(View().GetTargetLatitude(), -50.0f);
    for (int i = 0; i < 5; ++i)
    {
        clock.Advance(16);
        wheel(-120, 1);
    }
    EXPECT_FLOAT_EQ(View().GetTargetLatitude(), -65.0f);
    platform::KeyboardState::SetDown(platform::VK_SHIFT, false);

    // While a skill is aimed the wheel leaves the camera alone; the input step asks for a
    // higher or lower skill level instead.
    Mode().m_targeting.mode = 2;
    clock.Advance(16);
    InputTestMouse(platform::WM_MOUSEWHEEL, 0, 0, static_cast<uint32_t>(static_cast<uint16_t>(-120)) << 16);
    Mode().ProcessInput();
    EXPECT_FLOAT_EQ(View().GetTargetLatitude(), -65.0f);
    std::vector<std::string> messages = InputTestModeMessages();
    EXPECT_NE(std::find(messages.begin(), messages.end(), "94(0,0)"), messages.end());
    Mode().m_targeting.mode = 0;
}

namespace
{
// The shortcut bar as the wheel reaches it: the turns it is told of.
class WheelShortcutBar : public UIWindow
{
public:
    explicit WheelShortcutBar(std::vector<intptr_t>& turns) : m_turns(turns) {}
    int64_t SendMsg(UIWindow*, int msg, intptr_t a, intptr_t, intptr_t, intptr_t) override
    {
        if (msg == 41)
            m_turns.push_back(a);
        return 0;
    }

private:
    std::vector<intptr_t>& m_turns;
};
} // namespace

// "/quickspell2" gives the wheel to the shortcut bar's slots; typed again, the wheel zooms.
TEST_F(GameModeInputTest, QuickSpell2TurnsTheWheelToTheShortcutBar)
{
    ScopedChatSwitches switches;
    CCmdSwitchTable::Instance().Set(119, 0);
    g_sessionMgr.m_chatCommands.BuildCommandTables(0, 0);
    std::vector<intptr_t> turns;
    constexpr int kShortcutBar = 36;
    UIWindowFactory::Register(kShortcutBar, [&turns](const UIWindowIdRow&) { return new WheelShortcutBar(turns); });
    g_windowMgr.DeleteWindow(kShortcutBar);
    g_windowMgr.ProcessInput();
    ASSERT_NE(dynamic_cast<WheelShortcutBar*>(g_windowMgr.MakeWindow(kShortcutBar)), nullptr);
    auto wheel = [this](int delta) {
        clock.Advance(16);
        InputTestMouse(platform::WM_MOUSEWHEEL, 0, 0, static_cast<uint32_t>(static_cast<uint16_t>(delta)) << 16);
        g_mouse.Update();
        Mode().WheelCamera(0);
    };
    View().SetTargetDistance(300.0f);
    ScopedChatSwitches::Type(Mode(), "/quickspell2");
    ASSERT_EQ(CCmdSwitchTable::Instance().Get(119), 1);
    wheel(120);
    wheel(-120);
    EXPECT_EQ(turns, (std::vector<intptr_t>{7, 6}));
    EXPECT_FLOAT_EQ(View().GetTargetDistance(), 300.0f);
    ScopedChatSwitches::Type(Mode(), "/quickspell2");
    wheel(120);
    EXPECT_EQ(turns.size(), 2u);
    EXPECT_FLOAT_EQ(View().GetTargetDistance(), 324.3f);
    g_windowMgr.DeleteWindow(kShortcutBar);
    TestAccess<UIWindowFactory>::Remove(kShortcutBar);
}

// The far-camera command lets the wheel zoom out to 480 outdoors, and back to 400.
TEST_F(GameModeInputTest, TheFarCameraCommandMovesTheOutdoorZoomLimit)
{
    ScopedChatSwitches switches;
    ScopedRestore<float> reach{g_maxCameraDistance};
    CCmdSwitchTable::Instance().Set(239, 0);
    auto zoomOut = [this] {
        for (int i = 0; i < 12; ++i)
        {
            clock.Advance(16);
            InputTestMouse(platform::WM_MOUSEWHEEL, 0, 0, static_cast<uint32_t>(static_cast<uint16_t>(120)) << 16);
            g_mouse.Update();
            Mode().WheelCamera(0);
        }
        return View().GetTargetDistance();
    };
    const auto farCamera = [this] { Mode().SendMsg(CChatCommandExecutor::MSG_RUN_CHAT_COMMAND, 239, 0); };
    View().SetTargetDistance(300.0f);
    EXPECT_FLOAT_EQ(zoomOut(), 400.0f);
    farCamera();
    EXPECT_FLOAT_EQ(zoomOut(), 480.0f);
    farCamera();
    View().SetTargetDistance(300.0f);
    EXPECT_FLOAT_EQ(zoomOut(), 400.0f);
}

// A rider sitting on one of the listed mounts zooms out to three times the outdoor limit,
// and the camera stays out there as the view follows.
TEST_F(GameModeInputTest, ASittingRiderZoomsOutPastTheOutdoorLimit)
{
    ScopedRestore<int> job{g_sessionMgr.m_jobId, 4047};
    ASSERT_EQ(g_sessionMgr.GetMountedJob(), 4047);
    CGameObject* object = Mode().GetWorld()->GetPlayer();
    ASSERT_NE(object, nullptr);
    object->AsActor()->ChangeState(CGameActor::STATE_SIT, 0);
    ASSERT_EQ(object->AsActor()->GetActionState(), CGameActor::STATE_SIT);
    View().SetTargetDistance(300.0f);
    View().SetTargetLatitude(-45.0f);
    for (int i = 0; i < 60; ++i)
    {
        clock.Advance(16);
        InputTestMouse(platform::WM_MOUSEWHEEL, 0, 0, static_cast<uint32_t>(static_cast<uint16_t>(120)) << 16);
        g_mouse.Update();
        Mode().WheelCamera(0);
        View().OnUpdate();
    }
    EXPECT_FLOAT_EQ(View().GetTargetDistance(), 1200.0f);
    EXPECT_FLOAT_EQ(View().GetTargetLatitude(), -50.0f) << "past 400 the view tilts to -50";
    EXPECT_GT(View().GetDistance(), 400.0f) << "the camera itself moves out there";
}

TEST_F(GameModeInputTest, AnAimedSkillGoesToTheTargetAndAnOverweightPlayerDoesNotAttack)
{
    AddActor(3101, 1002, 5, 5);
    AddPick(3101, CActorPickNode::kActor, 1002);
    Mode().m_targeting = {2, 28, 3};
    LeftClick(320, 230);
    EXPECT_EQ(Mode().GetCursorType(), CGameMode::CURSOR_AIM_VALID);
    std::vector<std::string> skill;
    for (const std::string& m : playerLog)
        if (m.rfind("41(", 0) == 0 || m.rfind("90(", 0) == 0 || m.rfind("10(", 0) == 0)
            skill.push_back(m);
    EXPECT_EQ(skill, (std::vector<std::string>{"41(3101,28,3,0)", "90(3,0,0,0)"}));

    // At 90 % of the weight limit the attack stops before it reaches the player; the
    // capture skills are let through.
    ScopedRestore<int> weight{g_sessionMgr.m_weight, 90};
    ScopedRestore<int> limit{g_sessionMgr.m_maxWeight, 100};
    for (int skillId : {0, 10000})
    {
        InputTestMouse(platform::WM_LBUTTONUP, 320, 230);
        Mode().ProcessInput();
        clock.Advance(1000);
        playerLog.clear();
        Mode().m_targeting = {skillId ? 2 : 0, skillId, 1};
        LeftClick(320, 230);
        bool attacked = false;
        for (const std::string& m : playerLog)
            attacked = attacked || m.rfind("10(", 0) == 0 || m.rfind("41(", 0) == 0;
        EXPECT_EQ(attacked, skillId != 0) << skillId;
    }
    EXPECT_TRUE(Mode().CheckOverweight());
    g_sessionMgr.m_weight = 89;
    EXPECT_FALSE(Mode().CheckOverweight());
}

TEST_F(GameModeInputTest, APartyMemberClickedInItsWindowTakesOnlyASkillAimedAtPlayers)
{
    // The party and friend windows hand the member's id over while the left button is down.
    ScopedRestore<std::function<bool(int)>> shiftSkill{g_skillActionHooks.isShiftTargetSkill,
                                                       [](int id) { return id == 30; }};
    ScopedRestore<uint8_t> flag{g_skillSession.playerTargetFlag, 0};
    AddActor(3401, 7, 5, 5);
    const struct
    {
        const char* what;
        int skillId;
        uint8_t playerTarget;
        bool shift;
        bool used;
    } cases[] = {
        {"strike", 5, 0, false, false},
        {"heal", 28, 1, false, true},
        {"lowering", 30, 0, false, false},
        {"lowering with Shift", 30, 0, true, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        playerLog.clear();
        g_skillSession.playerTargetFlag = c.playerTarget;
        Mode().m_targeting = {2, c.skillId, 2};
        if (c.shift)
            platform::KeyboardState::SetDown(platform::VK_SHIFT, true);
        InputTestMouse(platform::WM_LBUTTONDOWN, 10, 10);
        g_mouse.Update();
        Mode().UseAimedSkillOn(3401);
        platform::KeyboardState::ReleaseAll();
        InputTestMouse(platform::WM_LBUTTONUP, 10, 10);
        g_mouse.Update();
        const std::string order = "41(3401," + std::to_string(c.skillId) + ",2,0)";
        EXPECT_EQ(std::count(playerLog.begin(), playerLog.end(), order), c.used ? 1 : 0);
        clock.Advance(1000);
    }
    Mode().m_targeting = {};
}

TEST_F(GameModeInputTest, TheAimSnapsOntoTheTargetOnlyWhileTheSnapOfTheActionIsOn)
{
    CLuaBridge lua;
    std::unique_ptr<CSessionOptions> savedOptions = std::move(g_sessionMgr.m_options);
    g_sessionMgr.m_options = std::make_unique<CSessionOptions>(lua);
    ScopeExit restoreOptions([&savedOptions] { g_sessionMgr.m_options = std::move(savedOptions); });
    std::map<std::string, int> switches;
    ScopedRestore<std::function<int(const std::string&)>> getSwitch{
        g_shellHooks.scripts.getCmdOnOff, [&switches](const std::string& name) {
            const auto it = switches.find(name);
            return it == switches.end() ? -1 : it->second;
        }};
    AddActor(3101, 1002, 5, 5);
    AddPick(3101, CActorPickNode::kActor, 1002); // its box's middle is (320, 230)
    const struct
    {
        int skillSnap, snap, targeting;
        bool snapped;
    } cases[] = {
        {1, 0, 2, true}, {0, 1, 2, false}, {1, 0, 4, true},
        {0, 1, 0, true}, {1, 0, 0, false}, {0, 0, 0, false},
    };
    for (const auto& c : cases)
    {
        switches = {{"/skillsnap", c.skillSnap}, {"/snap", c.snap}};
        Mode().m_targeting = {c.targeting, c.targeting ? 28 : 0, c.targeting ? 3 : 0};
        InputTestMouse(platform::WM_MOUSEMOVE, 310, 215);
        Mode().ProcessInput();
        SCOPED_TRACE(std::to_string(c.skillSnap) + " " + std::to_string(c.snap) + " " + std::to_string(c.targeting));
        EXPECT_EQ(g_sessionMgr.Options()->isMonsterSnapOn, c.snapped ? 1 : 0);
        // The aimed level's digit stands beside the target's middle, or beside the mouse.
        const auto cells = CScreenCounters::SkillLevelCells(3, 310, 215, Mode().m_input.targetOffsetX,
                                                            Mode().m_input.targetOffsetY);
        ASSERT_EQ(cells.size(), 1u);
        EXPECT_EQ(cells[0].x, c.snapped ? 344 : 334);
        EXPECT_EQ(cells[0].y, c.snapped ? 230 : 215);
    }
    Mode().m_targeting = {};
}

TEST_F(GameModeInputTest, AltClicksAndTheCompanionsOwnSkillsOrderTheCompanion)
{
    CGameActor* homunculus = AddActor(3201, 6001, 2, 2);
    homunculus->objectType = 8;
    homunculus->SetHomunAI(std::make_unique<CMercenaryAI>());
    ScopedRestore<int> homunId{g_sessionMgr.m_homunId, 3201};
    AddActor(3202, 1002, 6, 6);
    const CMercenaryAI& ai = *homunculus->GetHomunAI();
    auto rightClick = [this](int x, int y) {
        InputTestMouse(platform::WM_MOUSEMOVE, x, y);
        InputTestMouse(platform::WM_RBUTTONDOWN, x, y);
        Mode().ProcessInput();
        const int cursor = Mode().GetCursorType();
        InputTestMouse(platform::WM_RBUTTONUP, x, y);
        Mode().ProcessInput();
        clock.Advance(1000);
        return cursor;
    };

    // Alt and a right click on an object: the first only chooses it, the second orders the
    // companion on it; with Shift the object goes to the companion at once.
    platform::KeyboardState::SetDown(platform::VK_MENU, true);
    AddPick(3202, CActorPickNode::kActor, 1002);
    EXPECT_EQ(rightClick(320, 230), CGameMode::CURSOR_AIM_VALID);
    EXPECT_TRUE(ai.GetPending().empty());
    rightClick(320, 230);
    ASSERT_EQ(ai.GetPending().size(), 1u);
    EXPECT_FALSE(ai.GetPending()[0].isObject);
    EXPECT_EQ(ai.GetPending()[0].command.targetId, 3202);
    platform::KeyboardState::SetDown(platform::VK_SHIFT, true);
    rightClick(320, 230);
    ASSERT_EQ(ai.GetPending().size(), 2u);
    EXPECT_TRUE(ai.GetPending()[1].isObject);
    EXPECT_EQ(ai.GetPending()[1].objectId, 3202);
    platform::KeyboardState::SetDown(platform::VK_SHIFT, false);

    // On the ground it moves the companion there; the player stays.
    g_actorPickNode.Clear();
    int x = 0, y = 0;
    ASSERT_TRUE(CellOnScreen(3, 2, &x, &y));
    rightClick(x, y);
    ASSERT_EQ(ai.GetPending().size(), 3u);
    EXPECT_EQ(ai.GetPending()[2].command.command, SCompanionCommand::kMove);
    EXPECT_EQ(ai.GetPending()[2].command.x, 3);
    EXPECT_EQ(ai.GetPending()[2].command.y, 2);
    platform::KeyboardState::SetDown(platform::VK_MENU, false);

    // A companion skill aimed: the left click makes the companion use it on the object, or
    // on the cell for a ground skill; the player neither attacks nor walks.
    playerLog.clear();
    AddPick(3202, CActorPickNode::kActor, 1002);
    Mode().m_targeting = {2, 8010, 2};
    LeftClick(320, 230);
    ASSERT_EQ(ai.GetPending().size(), 4u);
    EXPECT_EQ(ai.GetPending()[3].command.command, SCompanionCommand::kSkill);
    EXPECT_EQ(ai.GetPending()[3].command.skillId, 8010);
    EXPECT_EQ(ai.GetPending()[3].command.level, 2);
    EXPECT_EQ(ai.GetPending()[3].command.targetId, 3202);
    InputTestMouse(platform::WM_LBUTTONUP, 320, 230);
    Mode().ProcessInput();
    clock.Advance(1000);
    g_actorPickNode.Clear();
    Mode().m_targeting = {1, 8011, 3};
    LeftClick(x, y);
    ASSERT_EQ(ai.GetPending().size(), 5u);
    EXPECT_EQ(ai.GetPending()[4].command.command, SCompanionCommand::kGroundSkill);
    EXPECT_EQ(ai.GetPending()[4].command.x, 3);
    EXPECT_EQ(ai.GetPending()[4].command.y, 2);
    for (const std::string& m : playerLog)
        EXPECT_TRUE(m.rfind("15(", 0) == 0) << m;
    Mode().m_targeting = {};
}

TEST_F(GameModeInputTest, ADialogADragOrAVendingPlacementKeepsClicksOffTheWorld)
{
    AddActor(3302, 100, 2, 7); // an NPC
    int x = 0, y = 0;
    ASSERT_TRUE(CellOnScreen(6, 6, &x, &y));
    const struct
    {
        const char* what;
        bool npc;
        int dialog, dead, drag, vending;
    } cases[] = {
        {"newer dialog open", true, 1, 0, 0, 0},
        {"player dead", true, 0, 1, 0, 0},
        {"something dragged", false, 0, 0, 1, 0},
        {"vending placement", false, 0, 0, 0, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Mode().m_npcDialogActive = c.dialog;
        Mode().m_playerDead = c.dead;
        Mode().m_drag.sourceKind = c.drag;
        Mode().m_vendingFlag = c.vending;
        g_actorPickNode.Clear();
        if (c.npc)
            AddPick(3302, CActorPickNode::kActor, 100);
        playerLog.clear();
        if (c.npc)
            LeftClick(320, 230);
        else
            LeftClick(x, y);
        for (const std::string& m : playerLog)
            EXPECT_TRUE(m.rfind("16(", 0) != 0 && m.rfind("17(", 0) != 0) << m;
        InputTestMouse(platform::WM_LBUTTONUP, c.npc ? 320 : x, c.npc ? 230 : y);
        Mode().ProcessInput();
        clock.Advance(1000);
    }
    Mode().m_npcDialogActive = Mode().m_playerDead = Mode().m_drag.sourceKind = Mode().m_vendingFlag = 0;

    // With nothing in the way the same click walks.
    playerLog.clear();
    g_actorPickNode.Clear();
    LeftClick(x, y);
    EXPECT_EQ(playerLog, (std::vector<std::string>{"17(6,6,0,0)"}));
}

TEST_F(GameModeInputTest, TheMacroReporterPicksPlayersOrReportsTheCellsAroundTheMouseOnlyWhileItPicks)
{
    std::vector<std::string> calls;
    int mode = 0, range = 1;
    bool picking = false;
    ScopedRestore<GameModeHooks> hooks{g_gameModeHooks, g_gameModeHooks};
    g_gameModeHooks.macroReporterPicking = [&](int& m, int& r) {
        m = mode;
        r = range;
        return picking;
    };
    g_gameModeHooks.macroReportActor = [&](int id) { calls.push_back("actor " + std::to_string(id)); };
    g_gameModeHooks.macroReportRange = [&](int x, int y, int r) {
        calls.push_back("range " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(r));
    };
    const auto release = [&](uint32_t up, int x, int y) {
        InputTestMouse(up, x, y);
        Mode().ProcessInput();
        clock.Advance(1000);
    };

    // Not picking: a click on a player lists nothing and no area is marked.
    AddActor(3101, 7, 5, 5);
    AddPick(3101, CActorPickNode::kActor, 7);
    LeftClick(320, 230);
    release(platform::WM_LBUTTONUP, 320, 230);
    EXPECT_TRUE(calls.empty());
    EXPECT_LT(View().GetMarkedAreaRange(), 0);

    // Character mode: the pressed actor goes to the reporter, the ground is not marked.
    picking = true;
    LeftClick(320, 230);
    release(platform::WM_LBUTTONUP, 320, 230);
    EXPECT_EQ(calls, std::vector<std::string>{"actor 3101"});
    EXPECT_LT(View().GetMarkedAreaRange(), 0);
    // A monster picked for the report is not attacked by the same press.
    calls.clear();
    AddActor(3102, 1002, 6, 6);
    g_actorPickNode.Clear();
    AddPick(3102, CActorPickNode::kActor, 1002);
    playerLog.clear();
    LeftClick(320, 230);
    EXPECT_EQ(calls, std::vector<std::string>{"actor 3102"});
    for (const std::string& m : playerLog)
        EXPECT_NE(m.rfind("10(", 0), 0u) << m;
    release(platform::WM_LBUTTONUP, 320, 230);
    g_actorPickNode.Clear();
    AddPick(3101, CActorPickNode::kActor, 7);

    // Range mode: the cells around the mouse are marked every frame and a right press
    // reports the cell under it with the range.
    calls.clear();
    g_actorPickNode.Clear();
    mode = 1;
    range = 3;
    int x = 0, y = 0;
    ASSERT_TRUE(CellOnScreen(2, 6, &x, &y));
    InputTestMouse(platform::WM_MOUSEMOVE, x, y);
    Mode().ProcessInput();
    EXPECT_EQ(View().GetMarkedAreaRange(), 3);
    EXPECT_TRUE(calls.empty());
    InputTestMouse(platform::WM_RBUTTONDOWN, x, y);
    Mode().ProcessInput();
    release(platform::WM_RBUTTONUP, x, y);
    EXPECT_EQ(calls, std::vector<std::string>{"range 2,6 3"});

    // Once it stops picking the mark goes.
    picking = false;
    Mode().ProcessInput();
    EXPECT_LT(View().GetMarkedAreaRange(), 0);
}

// A monster standing on the player's own cell, at the player's depth and drawn before the
// player's figure that covers most of it: a press where the monster's box holds the point
// attacks it, whether on the edge that shows or behind the figure; only where the figure
// alone stands is the press no attack.
TEST_F(GameModeInputTest, AMonsterOnThePlayersCellIsAttackedWhereverItsBoxHoldsThePress)
{
    AddActor(3001, 1002, 6, 6);
    const auto box = [](int id, float left, float top, float right, float bottom, int job) {
        CActorPickNode::lcPick pick;
        pick.left = left, pick.top = top, pick.right = right, pick.bottom = bottom;
        pick.rhw = 1.0f;
        pick.objectId = id;
        pick.kind = CActorPickNode::kActor;
        pick.jobOrUnit = job;
        return pick;
    };
    const struct
    {
        const char* what;
        int x, y;
        bool attacks;
    } cases[] = {
        {"the monster's edge that shows", 302, 250, true},
        {"behind the player's figure", 320, 240, true},
        {"the player's figure alone", 320, 180, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        g_actorPickNode.Clear();
        g_actorPickNode.Add(box(3001, 300, 220, 340, 260, 1002));
        g_actorPickNode.Add(box(2000001, 305, 150, 335, 258, 0));
        playerLog.clear();
        LeftClick(c.x, c.y);
        const bool attacked = std::find(playerLog.begin(), playerLog.end(), "10(3001,1,0,0)") != playerLog.end();
        EXPECT_EQ(attacked, c.attacks);
        EXPECT_EQ(Mode().GetCursorType() == CGameMode::CURSOR_ATTACK, c.attacks);
        InputTestMouse(platform::WM_LBUTTONUP, c.x, c.y);
        Mode().ProcessInput();
        clock.Advance(1000);
    }
}

// "/aura" and "/aura2" take the player's level auras off and put them on again at once,
// so that the new choice shows without waiting for the next look change.
TEST_F(GameModeInputTest, TheAuraCommandsRestartThePlayersLevelAuras)
{
    CCmdSwitchTable& table = CCmdSwitchTable::Instance();
    const int aura = table.Get(104), aura2 = table.Get(105);
    table.Set(104, 0);
    table.Set(105, 0);
    for (int command : {104, 105})
    {
        playerLog.clear();
        Mode().ExecuteChatCommand(command, nullptr);
        EXPECT_NE(std::find(playerLog.begin(), playerLog.end(), "109(976,0,0,0)"), playerLog.end()) << command;
    }
    table.Set(104, aura);
    table.Set(105, aura2);
}

// While the collection window is open the world's objects take no click: a monster under
// the mouse is neither aimed at nor attacked; the ground still is walked on.
TEST_F(GameModeInputTest, TheOpenCollectionWindowKeepsClicksOffTheWorldsObjects)
{
    constexpr int kCollectionWindow = 196;
    UIWindowFactory::Register(kCollectionWindow, [](const UIWindowIdRow&) { return new UIWindow; });
    UIWindow* collection = g_windowMgr.MakeWindow(kCollectionWindow);
    ASSERT_NE(collection, nullptr);
    collection->Move(600, 440); // away from the click
    AddActor(3001, 1002, 6, 6);
    AddPick(3001, CActorPickNode::kActor, 1002);
    LeftClick(320, 230);
    EXPECT_NE(Mode().GetCursorType(), CGameMode::CURSOR_ATTACK);
    for (const std::string& m : playerLog)
        EXPECT_NE(m.rfind("10(", 0), 0u) << m;
    InputTestMouse(platform::WM_LBUTTONUP, 320, 230);
    Mode().ProcessInput();
    clock.Advance(1000);

    g_windowMgr.DeleteWindow(kCollectionWindow);
    TestAccess<UIWindowFactory>::Remove(kCollectionWindow);
    playerLog.clear();
    LeftClick(320, 230);
    EXPECT_NE(std::find(playerLog.begin(), playerLog.end(), "10(3001,1,0,0)"), playerLog.end());
}

namespace
{

// "data\\sprite\\<name>.spr" and ".act": action 0 with one frame per picture, frame f a
// picture (10 + f) wide and of the given height, so that a drawn quad tells its font by
// its height and its frame by its width.
void WriteCounterFont(ScopedDataFolder& data, const std::string& name, int frames, int height)
{
    fixtures::SprWriter spr;
    fixtures::ActWriter act;
    std::vector<fixtures::ActWriter::Motion> motions;
    for (int f = 0; f < frames; ++f)
    {
        fixtures::SprWriter::PaletteImage image;
        image.width = static_cast<uint16_t>(10 + f);
        image.height = static_cast<uint16_t>(height);
        image.indexes.assign(static_cast<size_t>(image.width) * image.height, 1);
        spr.paletteImages.push_back(image);
        fixtures::ActWriter::Motion motion;
        fixtures::ActWriter::Clip clip;
        clip.sprIndex = f;
        motion.clips.push_back(clip);
        motions.push_back(motion);
    }
    spr.palette[4] = 255;
    act.actions = {motions};
    act.delays = {4.0f};
    const auto sprBytes = spr.Bytes();
    const auto actBytes = act.Bytes();
    data.Write("data\\sprite\\" + name + ".spr", std::string(sprBytes.begin(), sprBytes.end()));
    data.Write("data\\sprite\\" + name + ".act", std::string(actBytes.begin(), actBytes.end()));
}

} // namespace

// Where the session's map rules show them, the player's rank counters are drawn; the
// player in the lead of several also sees the time since taking it and, over its first
// three seconds, the time-attack mark, one frame every third draw. Each drawn quad is
// (font height, frame).
TEST_F(GameModeInputTest, TheLeadOnARankedMapShowsTheCountersTheTimeAndTheTimeAttackMark)
{
    constexpr int kRank = 13, kTime = 17, kMark = 19;
    WriteCounterFont(map->data, "이팩트\\RankFont", 11, kRank);
    WriteCounterFont(map->data, "이팩트\\TimeFont", 11, kTime);
    WriteCounterFont(map->data, "이팩트\\TimeAttack", 2, kMark);
    std::vector<std::pair<int, int>> drawn;
    ScopedRestore<decltype(CShellHooks::Render::addQuad)> quads{
        g_shellHooks.render.addQuad, [&drawn](const CShellHooks::Quad& q, int, const void*) {
            // A quad spans the picture's pixel centres: one less than its size.
            const int h = static_cast<int>(q.y[2] - q.y[0] + 0.5f) + 1;
            if (h == kRank || h == kTime || h == kMark)
                drawn.emplace_back(h, static_cast<int>(q.x[1] - q.x[0] + 0.5f) + 1 - 10);
        }};
    ScopedRestore<int> rules{g_sessionMgr.m_mapRankDisplay, 0};
    ScopedRestore<uint32_t> lead{g_numberOneTime, 0};
    CGameActor* player = Mode().GetWorld()->GetPlayer()->AsActor();
    player->storedNumber = 1; // first
    player->storedExtra = 5;  // of five
    const auto frame = [&] {
        drawn.clear();
        clock.Advance(20);
        Mode().OnUpdate();
        return drawn;
    };
    const auto count = [](const std::vector<std::pair<int, int>>& quads, int font) {
        return std::count_if(quads.begin(), quads.end(), [font](const auto& q) { return q.first == font; });
    };
    // A map without the rules shows no counters.
    EXPECT_EQ(count(frame(), kRank), 0);

    g_sessionMgr.m_mapRankDisplay = 1;
    g_numberOneTime = platform::Clock::Milliseconds();
    std::vector<std::pair<int, int>> first = frame();
    // Five, the separator, one.
    EXPECT_EQ(count(first, kRank), 3);
    EXPECT_NE(std::find(first.begin(), first.end(), std::make_pair(kRank, 5)), first.end());
    EXPECT_NE(std::find(first.begin(), first.end(), std::make_pair(kRank, 10)), first.end());
    EXPECT_GE(count(first, kTime), 2); // the seconds since the lead was taken
    EXPECT_EQ(count(first, kMark), 1);
    EXPECT_NE(std::find(first.begin(), first.end(), std::make_pair(kMark, 0)), first.end());
    frame();
    frame();
    const std::vector<std::pair<int, int>> fourth = frame();
    EXPECT_NE(std::find(fourth.begin(), fourth.end(), std::make_pair(kMark, 1)), fourth.end());
    // After the mark's frames, and once three seconds have passed, no mark.
    frame();
    frame();
    EXPECT_EQ(count(frame(), kMark), 0);
    clock.Advance(3000);
    EXPECT_EQ(count(frame(), kMark), 0);

    // Second of five: the counters, but no time.
    player->storedNumber = 2;
    const std::vector<std::pair<int, int>> second = frame();
    EXPECT_EQ(count(second, kRank), 3);
    EXPECT_EQ(count(second, kTime), 0);
    player->storedNumber = player->storedExtra = 0;
}

// While the storage window is moved by its title, the dragged item's picture is not
// drawn at the mouse, and a drag without a picture is not ended by the frame either.
TEST_F(GameModeInputTest, MovingTheStorageWindowHoldsTheDraggedItemsPicture)
{
    UIWindowFactory::Register(33, [](const UIWindowIdRow&) { return new UIFrameWnd; });
    auto* storage = dynamic_cast<UIFrameWnd*>(g_windowMgr.MakeWindow(33));
    ASSERT_NE(storage, nullptr);
    storage->Move(400, 300);
    InputTestMouse(platform::WM_MOUSEMOVE, 410, 305);
    storage->OnLBtnDown(10, 5);
    ASSERT_TRUE(storage->IsDragging());
    Mode().m_drag.sourceKind = 1;
    Mode().m_drag.resourceName.clear();
    clock.Advance(20);
    Mode().OnUpdate();
    EXPECT_EQ(Mode().m_drag.sourceKind, 1);
    storage->OnLBtnUp(10, 5);
    ASSERT_FALSE(storage->IsDragging());
    clock.Advance(20);
    Mode().OnUpdate();
    EXPECT_EQ(Mode().m_drag.sourceKind, 0);
    g_windowMgr.DeleteWindow(33);
    TestAccess<UIWindowFactory>::Remove(33);
}

// A notice on the screen keeps clicks on the ground from walking: every click of its first
// five seconds, then the click that takes it away; the click after that walks.
TEST_F(GameModeInputTest, ANoticeUpKeepsClicksFromWalkingUntilAClickTakesItAway)
{
    int x = 0, y = 0;
    ASSERT_TRUE(CellOnScreen(6, 6, &x, &y));
    auto* notice = new UIWindow;
    notice->Create(40, 20);
    g_windowMgr.AddWindow(notice);
    Mode().m_noticeBalloon = notice;
    Mode().m_noticeBalloonTime = platform::Clock::Milliseconds();
    const auto click = [&](uint32_t after) {
        InputTestMouse(platform::WM_LBUTTONUP, x, y);
        Mode().ProcessInput();
        clock.Advance(after);
        playerLog.clear();
        LeftClick(x, y);
        std::vector<std::string> walks;
        for (const std::string& m : playerLog)
            if (m.rfind("17(", 0) == 0)
                walks.push_back(m);
        return walks;
    };
    EXPECT_TRUE(click(0).empty());
    EXPECT_TRUE(click(4000).empty());
    EXPECT_TRUE(g_windowMgr.IsListed(notice));
    EXPECT_TRUE(click(1500).empty());
    EXPECT_EQ(Mode().m_noticeBalloon, nullptr);
    EXPECT_EQ(click(1000), (std::vector<std::string>{"17(6,6,0,0)"}));
    EXPECT_FALSE(g_windowMgr.IsListed(notice));
}

// A click on a blocked cell walks to the cell one step from it toward the player.
TEST_F(GameModeInputTest, AClickOnABlockedCellWalksOneStepFromItTowardThePlayer)
{
    CGameActor* player = Mode().GetWorld()->GetPlayer()->AsActor();
    ASSERT_NE(player, nullptr);
    const struct
    {
        int playerX, playerY;
        const char* walk;
    } cases[] = {{7, 1, "17(5,2,0,0)"}, {1, 6, "17(3,4,0,0)"}, {4, 7, "17(4,4,0,0)"}};
    for (const auto& c : cases)
    {
        player->PlaceAtCell(c.playerX, c.playerY);
        int x = 0, y = 0;
        ASSERT_TRUE(CellOnScreen(4, 3, &x, &y));
        playerLog.clear();
        LeftClick(x, y);
        EXPECT_EQ(playerLog, (std::vector<std::string>{c.walk})) << c.playerX << "," << c.playerY;
        InputTestMouse(platform::WM_LBUTTONUP, x, y);
        Mode().ProcessInput();
        clock.Advance(1000);
    }
}

namespace
{

// The shortcut bar as the right button sees it: the uses it is asked for (message 41).
class QuickSpellBar : public UIWindow
{
public:
    std::vector<intptr_t> uses;
    int64_t SendMsg(UIWindow*, int msg, intptr_t a, intptr_t, intptr_t, intptr_t) override
    {
        if (msg == 41)
            uses.push_back(a);
        return 0;
    }
};

} // namespace

// With "/quickspell" on, a right press uses the shortcut bar's ninth slot: its toggled
// skill counts the press, any other skill ends the running toggle first; a right double
// click then leaves the camera turned. Off, the press is the camera's alone.
TEST_F(GameModeInputTest, WithQuickSpellTheRightButtonUsesTheShortcutBarsNinthSlot)
{
    UIWindowFactory::Register(36, [](const UIWindowIdRow&) { return new QuickSpellBar; });
    g_windowMgr.DeleteWindow(36);
    g_windowMgr.MakeWindow(36);
    auto* bar = dynamic_cast<QuickSpellBar*>(g_windowMgr.GetWindow(36));
    ASSERT_NE(bar, nullptr);
    int skill = 2036;
    ScopedRestore<std::function<int(int)>> slot{g_gameModeHooks.slotSkill,
                                                [&skill](int column) { return column == 8 ? skill : 0; }};
    CCmdSwitchTable& switches = CCmdSwitchTable::Instance();
    const int wasOn = switches.Get(118);
    const int count = g_sessionMgr.GetStateFlag(4);
    const auto press = [this] {
        InputTestMouse(platform::WM_RBUTTONDOWN, 320, 240);
        Mode().ProcessInput();
        InputTestMouse(platform::WM_RBUTTONUP, 320, 240);
        Mode().ProcessInput();
        clock.Advance(1000);
    };
    switches.Set(118, 1);
    press();
    EXPECT_EQ(bar->uses, (std::vector<intptr_t>{8}));
    EXPECT_EQ(g_sessionMgr.GetStateFlag(4), count + 1);

    skill = 28;
    g_sessionMgr.SetStateFlag({2, 1, 0}); // the toggled skill runs
    press();
    EXPECT_EQ(bar->uses, (std::vector<intptr_t>{8, 8}));
    EXPECT_EQ(g_sessionMgr.GetStateFlag(2), 0);
    EXPECT_EQ(g_sessionMgr.GetStateFlag(4), count + 1);

    // A double click keeps the camera's turn while the option is on (its first press
    // uses the slot), and turns it back to 0 once the option is off.
    const auto doubleClick = [this] {
        for (int i = 0; i < 2; ++i)
        {
            InputTestMouse(platform::WM_RBUTTONDOWN, 320, 240);
            Mode().ProcessInput();
            InputTestMouse(platform::WM_RBUTTONUP, 320, 240);
            Mode().ProcessInput();
        }
        clock.Advance(1000);
    };
    View().SetTargetLongitude(30.0f);
    doubleClick();
    EXPECT_FLOAT_EQ(View().GetTargetLongitude(), 30.0f);
    EXPECT_EQ(bar->uses.size(), 3u);
    switches.Set(118, 0);
    doubleClick();
    EXPECT_FLOAT_EQ(View().GetTargetLongitude(), 0.0f);
    press();
    EXPECT_EQ(bar->uses.size(), 3u);

    switches.Set(118, wasOn);
    g_sessionMgr.SetStateFlag({4, count, 0});
    g_windowMgr.DeleteWindow(36);
    TestAccess<UIWindowFactory>::Remove(36);
}

TEST_F(GameModeInputTest, AnotherCharacterIsAttackedOnlyWhereTheMapsRuleSetsItAgainstThePlayer)
{
    // The player's guild is 40; guild 60 is its ally, guild 50 neither.
    class GuildHost : public CSessionHost
    {
    public:
        bool GetLocalPlayerGuildId(int* guildId) override
        {
            *guildId = 40;
            return true;
        }
    };
    GuildHost host;
    CSessionHost& savedHost = g_sessionMgr.Host();
    g_sessionMgr.SetHost(&host);
    const bool ownProperties = CMapPropertyMgr::GetInstance() == nullptr;
    CMapPropertyMgr* properties = ownProperties ? CMapPropertyMgr::CreateInstance() : CMapPropertyMgr::GetInstance();
    ASSERT_NE(properties, nullptr);
    const int savedTeam = g_playerTeam;
    const std::vector<CGuildInfo::Relation> savedRelations = g_guildInfo.relations;
    g_guildInfo.relations = {{60, 0, "ally"}, {50, 1, "rival"}};
    const ScopeExit restore([&] {
        g_sessionMgr.ClearParty();
        properties->Clear();
        g_sessionMgr.SetMapPropertyType(0);
        if (ownProperties)
            CMapPropertyMgr::DestroyInstance();
        g_playerTeam = savedTeam;
        g_guildInfo.relations = savedRelations;
        g_sessionMgr.SetHost(&savedHost);
    });

    constexpr int kOther = 3007;
    CGameActor* other = AddActor(kOther, 7, 6, 6);
    constexpr int kMapType = 9;
    enum Party
    {
        kNoParty,
        kLoggedIn,
        kLoggedOut
    };
    const struct
    {
        const char* what;
        std::vector<int> mapProperties;
        int siege, battlefield, pvp;
        int guild, team, playerTeam;
        Party party;
        bool attacked;
    } cases[] = {
        {"no rule", {}, 0, 0, 0, 50, 0, 0, kNoParty, false},
        {"battle map", {}, 0, 0, 1, 40, 0, 0, kLoggedIn, true},
        {"party rule, a stranger", {7}, 0, 0, 0, 40, 0, 0, kNoParty, true},
        {"party rule, a member", {7}, 0, 0, 0, 50, 0, 0, kLoggedIn, false},
        {"party rule, a member logged out", {7}, 0, 0, 0, 50, 0, 0, kLoggedOut, true},
        {"guild rule, another guild", {8}, 0, 0, 0, 50, 0, 0, kLoggedIn, true},
        {"guild rule, the own guild", {8}, 0, 0, 0, 40, 0, 0, kNoParty, false},
        {"siege, another guild", {}, 1, 0, 0, 50, 0, 0, kNoParty, true},
        {"siege, the own guild", {}, 1, 0, 0, 40, 0, 0, kNoParty, false},
        {"siege, an allied guild", {}, 1, 0, 0, 60, 0, 0, kNoParty, false},
        {"battlefield, the other team", {7}, 0, 1, 0, 40, 2, 1, kLoggedIn, true},
        {"battlefield, the own team", {7}, 0, 1, 0, 50, 1, 1, kNoParty, false},
        {"party map flag, a stranger", {16}, 0, 0, 0, 40, 0, 0, kNoParty, true},
        {"party map flag, a member", {16}, 0, 0, 0, 50, 0, 0, kLoggedIn, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        properties->Clear();
        for (int id : c.mapProperties)
            properties->SetProperty(kMapType, id, 1);
        g_sessionMgr.SetMapPropertyType(kMapType);
        CWorld& world = *Mode().GetWorld();
        world.siegeFlag = c.siege;
        world.battlefieldFlag = c.battlefield;
        world.pvpFlag = c.pvp;
        other->SetGuildId(c.guild);
        other->team = c.team;
        g_playerTeam = c.playerTeam;
        g_sessionMgr.ClearParty();
        if (c.party != kNoParty)
        {
            PARTY_MEMBER member;
            member.accountId = kOther;
            member.state = c.party == kLoggedIn ? 0 : 1;
            g_sessionMgr.AddPartyMember(member);
        }

        g_actorPickNode.Clear();
        AddPick(kOther, CActorPickNode::kActor, 7);
        playerLog.clear();
        LeftClick(320, 230);
        EXPECT_EQ(Mode().GetCursorType() == CGameMode::CURSOR_ATTACK, c.attacked);
        const bool attackSent = std::find(playerLog.begin(), playerLog.end(), "10(3007,1,0,0)") != playerLog.end();
        EXPECT_EQ(attackSent, c.attacked);
        InputTestMouse(platform::WM_LBUTTONUP, 320, 230);
        Mode().ProcessInput();
        clock.Advance(1000);
    }
    Mode().GetWorld()->siegeFlag = 0;
    Mode().GetWorld()->battlefieldFlag = 0;
    Mode().GetWorld()->pvpFlag = 0;
}
