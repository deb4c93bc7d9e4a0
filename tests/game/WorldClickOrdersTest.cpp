// Clicks on what the map draws, from the frame to the bytes the server gets: the game
// mode draws the real actors, ground item and player, each files the box it drew, and a
// left click at the middle of a box talks to the NPC, attacks the monster, picks the item
// up or uses the aimed skill on the target, through the player's orders.
#include "actor/ActorHooks.h"
#include "actor/CGameActor.h"
#include "actor/CItem.h"
#include "actor/CPlayer.h"
#include "actor/IPcSpriteNames.h"
#include "actor/GROUND_ITEM_INFO.h"
#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/CMouse.h"
#include "app/net/PacketReader.h"
#include "foundation/text/MsgStringTable.h"
#include "game/chatcmd/CCmdSwitchTable.h"
#include "game/handlers/SkillActionHooks.h"
#include "game/mode/CGameMode.h"
#include "game/mode/ItemWindowHooks.h"
#include "platform/ime/KeyboardState.h"
#include "platform/time/Clock.h"
#include "platform/ui/WindowMessages.h"
#include "session/CSessionMgr.h"
#include "ui/UIMessageBox.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "world/CActorPickNode.h"
#include "world/CView.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include "tests/3dlib/RenderTestRig.h"
#include "tests/game/GameModeOnMap.h"
#include "tests/game/ScopedChatSwitches.h"
#include "tests/support/ActWriter.h"
#include "tests/support/IPcSpriteNamesAccess.h"
#include "tests/support/ImfWriter.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ManualClock.h"
#include "tests/support/MapClientConnection.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/SprWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr int kClickAccount = 2000001;

// "data\\sprite\\<name>.spr" and ".act": one width x height picture of a single colour
// (palette entry 1), standing on the point in every action.
void WriteStandingSprite(ScopedDataFolder& data, const std::string& name, int width, int height, uint8_t red,
                         uint8_t green, uint8_t blue)
{
    fixtures::SprWriter spr;
    fixtures::SprWriter::PaletteImage image;
    image.width = width;
    image.height = height;
    image.indexes.assign(static_cast<size_t>(width) * height, 1);
    spr.paletteImages.push_back(image);
    spr.palette[4] = red;
    spr.palette[5] = green;
    spr.palette[6] = blue;
    fixtures::ActWriter act;
    fixtures::ActWriter::Clip clip;
    clip.y = -height / 2;
    fixtures::ActWriter::Motion motion;
    motion.clips.push_back(clip);
    act.actions.assign(104, {motion});
    act.delays.assign(104, 4.0f);
    const auto sprBytes = spr.Bytes();
    const auto actBytes = act.Bytes();
    data.Write("data\\sprite\\" + name + ".spr", std::string(sprBytes.begin(), sprBytes.end()));
    data.Write("data\\sprite\\" + name + ".act", std::string(actBytes.begin(), actBytes.end()));
}

// One 16 x 24 sprite whose every action shows it standing on the point; the player's
// body, 12 x 40, narrower and taller, standing on the point as well.
void WriteClickSprite(ScopedDataFolder& data)
{
    WriteStandingSprite(data, "clicktest", 16, 24, 200, 200, 200);
    WriteStandingSprite(data, "clickbody", 12, 40, 120, 0, 120);
    // The body is the one layer drawn (priority 1; the head's 0 has no files).
    fixtures::ImfWriter imf;
    imf.layers = {std::vector<std::vector<fixtures::ImfWriter::Entry>>(104, {{1, 0, 0}}),
                  std::vector<std::vector<fixtures::ImfWriter::Entry>>(104, {{0, 0, 0}})};
    const auto imfBytes = imf.Bytes();
    data.Write("data\\imf\\clickbody.imf", std::string(imfBytes.begin(), imfBytes.end()));
}

// The player drawn as the body above alone.
class ClickBodyNames : public IPcSpriteNames
{
public:
    std::string Body(int kind, int, int, int) override { return kind == 0 ? "clickbody.act" : "clickbody.spr"; }
    std::string BodyPalette(int, int, int, int) override { return {}; }
    std::string Head(int, int, int, int) override { return {}; }
    std::string HairPalette(int, int, int, int) override { return {}; }
    std::string Headgear(int, int, int, int) override { return {}; }
    std::string Weapon(int, int, int, int) override { return {}; }
    std::string WeaponGlow(int, int, int, int) override { return {}; }
    std::string Shield(int, int, int, int) override { return {}; }
    std::string Robe(int, int, int, int, bool) override { return {}; }
    std::string LayerOffsets(int, int) override { return "clickbody.imf"; }
    std::string Monster(int, int) override { return {}; }
};

class WorldClickOrdersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(rig.result, S_OK);
        ASSERT_NE(map, nullptr);
        g_actorPickNode.SetArea(0, 0, 0, 640, 480);
        g_mouse = CMouse();
        // As start-up wires it: the player's orders reach the game mode.
        g_actorHooks.gameModeMsg = [this](int msg, int64_t a, int64_t b, int64_t c, int64_t d) {
            Mode().SendMsg(msg, static_cast<intptr_t>(a), static_cast<intptr_t>(b), static_cast<intptr_t>(c),
                           static_cast<intptr_t>(d));
        };
        server.SetIdMode(LoopbackServer::IdMode::Raw);
        server.Start();
        ASSERT_TRUE(mapclient::Connect(server));
    }
    void TearDown() override
    {
        mapclient::Close();
        g_actorHooks.gameModeMsg = nullptr;
        platform::KeyboardState::ReleaseAll();
        g_actorPickNode.Clear();
        g_mouse = CMouse();
    }

    CGameMode& Mode() { return map->mode; }

    template <typename Object> Object* Dress(Object* object)
    {
        object->SetSpr("clicktest.spr");
        object->SetAct("clicktest.act");
        return object;
    }
    CGameActor* AddActor(int aid, int job, int cellX, int cellY)
    {
        auto* actor = Dress(new CGameActor);
        actor->aid = aid;
        actor->SetJob(job);
        Mode().GetWorld()->AddActor(actor);
        actor->PlaceAtCell(cellX, cellY);
        return actor;
    }
    CItem* AddItem(int id, int cellX, int cellY)
    {
        auto* item = new CItem;
        Mode().GetWorld()->AddItem(item);
        GROUND_ITEM_INFO info;
        std::strcpy(info.idText, "501");
        info.objectId = id;
        info.cellX = cellX;
        info.cellY = cellY;
        info.subX = info.subY = 8;
        info.amount = 1;
        info.identified = 1;
        item->SendMsg(nullptr, CItem::kMsgItemAppear, 0, 0, 0, 0, &info);
        return Dress(item);
    }

    // Draws a frame and answers the middle of the box the object filed.
    bool DrawnAt(int id, int* x, int* y)
    {
        Mode().GetView()->OnUpdate();
        Mode().GetView()->OnRender();
        for (const CActorPickNode::lcPick& pick : g_actorPickNode.GetPicks())
            if (pick.objectId == id)
            {
                *x = static_cast<int>((pick.left + pick.right) / 2);
                *y = static_cast<int>((pick.top + pick.bottom) / 2);
                return true;
            }
        return false;
    }
    // A left press and release over the point, a frame each; the next press is no
    // double click.
    void Click(int x, int y)
    {
        g_mouse.OnMessage(platform::WM_MOUSEMOVE, 0, x, y);
        g_mouse.OnMessage(platform::WM_LBUTTONDOWN, 0, x, y);
        Mode().ProcessInput();
        g_mouse.OnMessage(platform::WM_LBUTTONUP, 0, x, y);
        Mode().ProcessInput();
        clock.Advance(1000);
    }
    // What reached the server since the last look, one packet each.
    std::vector<std::vector<uint8_t>> Sent(size_t count)
    {
        mapclient::PumpUntil([&] { return server.Received().size() >= seen + count; });
        std::vector<std::vector<uint8_t>> out;
        const auto received = server.Received();
        for (size_t i = seen; i < received.size(); ++i)
            out.push_back(received[i].bytes);
        seen = received.size();
        return out;
    }

    RenderRig rig{2, 640, 480};
    ScopedRestore<std::function<CGameObject*()>> makePlayer{g_worldHooks.makePlayer,
                                                            [] { return static_cast<CGameObject*>(new CPlayer); }};
    ScopedRestore<int> account{g_sessionMgr.m_accountId, kClickAccount};
    testsupport::ManualClock clock{100000};
    std::unique_ptr<GameModeOnMap> map =
        std::make_unique<GameModeOnMap>(std::vector<std::string>(8, "........"), WriteClickSprite);
    LoopbackServer server;
    size_t seen = 0;
};

} // namespace

TEST_F(WorldClickOrdersTest, ClicksOnTheDrawnNpcMonsterAndItemSendTalkAttackAndPickUp)
{
    ASSERT_NE(Mode().GetWorld()->GetPlayer(), nullptr);
    AddActor(3002, 100, 1, 4);  // an NPC
    AddActor(3001, 1002, 4, 1); // a monster
    AddItem(3004, 3, 3);
    const struct
    {
        const char* what;
        int id;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"npc", 3002, {0x90, 0x00, 0xBA, 0x0B, 0x00, 0x00, 1}},
        // 0x0437: the target and action 0, a single attack.
        {"monster", 3001, {0x37, 0x04, 0xB9, 0x0B, 0x00, 0x00, 0}},
        // 0x0362: the ground item's object id.
        {"ground item", 3004, {0x62, 0x03, 0xBC, 0x0B, 0x00, 0x00}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        int x = 0, y = 0;
        ASSERT_TRUE(DrawnAt(c.id, &x, &y));
        Click(x, y);
        // The player turning toward the NPC goes too (0x0361), ahead of the talk and
        // perhaps in a read of its own, so both are waited for; a walk (0x035F) would not go.
        const bool npc = std::string(c.what) == "npc";
        std::vector<std::vector<uint8_t>> sent = Sent(npc ? 2 : 1);
        const size_t turns = static_cast<size_t>(std::erase_if(
            sent, [](const std::vector<uint8_t>& p) { return p.size() >= 2 && p[0] == 0x61 && p[1] == 0x03; }));
        EXPECT_EQ(turns, npc ? 1u : 0u);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], c.bytes);
    }
}

// A plain click attacks once (action 0); with Ctrl held or "/noctrl" on (the graphics
// settings' box sets it) the attack goes on (action 7).
TEST_F(WorldClickOrdersTest, APlainClickAttacksOnceAndCtrlOrNoCtrlKeepsTheAttackGoing)
{
    AddActor(3001, 1002, 4, 1);
    ScopedChatSwitches switches;
    const struct
    {
        const char* what;
        int noCtrl;
        bool ctrl;
        uint8_t action;
    } cases[] = {
        {"plain click", 0, false, 0},
        {"ctrl held", 0, true, 7},
        {"noctrl on", 1, false, 7},
        {"noctrl on and ctrl held", 1, true, 7},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        CCmdSwitchTable::Instance().Set(107, c.noCtrl);
        if (c.ctrl)
            platform::KeyboardState::SetDown(platform::VK_CONTROL, true);
        int x = 0, y = 0;
        ASSERT_TRUE(DrawnAt(3001, &x, &y));
        Click(x, y);
        platform::KeyboardState::ReleaseAll();
        const std::vector<std::vector<uint8_t>> sent = Sent(1);
        std::vector<std::vector<uint8_t>> attacks;
        for (const auto& packet : sent)
            if (packet.size() >= 2 && packet[0] == 0x37 && packet[1] == 0x04)
                attacks.push_back(packet);
        ASSERT_EQ(attacks.size(), 1u);
        EXPECT_EQ(attacks[0], (std::vector<uint8_t>{0x37, 0x04, 0xB9, 0x0B, 0x00, 0x00, c.action}));
    }
}

TEST_F(WorldClickOrdersTest, AnAimedSkillClickedOnADrawnActorSendsItsLevelSkillAndTarget)
{
    AddActor(3101, 1002, 5, 5);
    int x = 0, y = 0;
    ASSERT_TRUE(DrawnAt(3101, &x, &y));
    // The level rides with the order: a level set for an earlier skill is not used.
    Mode().GetWorld()->GetPlayer()->SendMsg(nullptr, CPlayer::MSG_SKILL_LEVEL, 9);
    Mode().m_targeting = {2, 28, 3};
    Click(x, y);
    // 0x0438: level 3, skill 28, target 3101.
    EXPECT_EQ(Sent(1), (std::vector<std::vector<uint8_t>>{{0x38, 0x04, 3, 0, 28, 0, 0x1D, 0x0C, 0, 0}}));
    Mode().m_targeting = {};

    // A click where nothing was drawn aims at nothing.
    Mode().m_targeting = {2, 28, 3};
    Mode().GetWorld()->GetActorByAID(3101)->isVisible = 0;
    Mode().GetView()->OnRender();
    Click(x, y);
    for (const auto& packet : Sent(0))
        EXPECT_FALSE(packet.size() >= 2 && packet[0] == 0x38 && packet[1] == 0x04);
    Mode().m_targeting = {};
}

TEST_F(WorldClickOrdersTest, AnotherCharacterTakesOnlyASkillAimedAtPlayersOrAShiftSkillWithShiftOrNoShift)
{
    // Where players may not fight: a heal (28) is aimed at players; a lowering (30) only
    // with Shift held or "/noshift" on; a strike (5) never.
    ScopedRestore<std::function<bool(int)>> playerSkill{g_skillActionHooks.isPlayerTargetSkill,
                                                        [](int id) { return id == 28; }};
    ScopedRestore<std::function<bool(int)>> shiftSkill{g_skillActionHooks.isShiftTargetSkill,
                                                       [](int id) { return id == 28 || id == 30; }};
    ScopedChatSwitches switches;
    const auto listed = g_sessionMgr.m_playerSkills.skillList;
    const ScopeExit restoreList([&] { g_sessionMgr.m_playerSkills.skillList = listed; });
    // The player knows these three skills only, at level 3.
    g_sessionMgr.m_playerSkills.skillList.clear();
    for (int id : {5, 28, 30})
    {
        CSkillInfo skill;
        skill.skillId = id;
        skill.level = 3;
        skill.type = 16;
        g_sessionMgr.m_playerSkills.AppendSkill(skill);
    }
    AddActor(3301, 7, 5, 5);
    int x = 0, y = 0;
    ASSERT_TRUE(DrawnAt(3301, &x, &y));
    const struct
    {
        const char* what;
        int skillId;
        bool shift, noShift;
        bool used;
    } cases[] = {
        {"strike", 5, false, false, false},
        {"strike with Shift", 5, true, true, false},
        {"heal", 28, false, false, true},
        {"lowering", 30, false, false, false},
        {"lowering with Shift", 30, true, false, true},
        {"lowering with /noshift", 30, false, true, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        CCmdSwitchTable::Instance().Set(103, c.noShift ? 1 : 0);
        if (c.shift)
            platform::KeyboardState::SetDown(platform::VK_SHIFT, true);
        const CSkillInfo skill = g_sessionMgr.m_playerSkills.GetSkillInfo(c.skillId);
        Mode().SendMsg(72, 2, reinterpret_cast<intptr_t>(&skill), 0);
        Click(x, y);
        platform::KeyboardState::ReleaseAll();
        // 0x0438: level 3, the skill, target 3301.
        const std::vector<uint8_t> use{0x38, 0x04, 3, 0, static_cast<uint8_t>(c.skillId), 0, 0xE5, 0x0C, 0, 0};
        const auto sent = Sent(c.used ? 1 : 0);
        EXPECT_EQ(std::count(sent.begin(), sent.end(), use), c.used ? 1 : 0);
        Mode().SendMsg(71);
    }
}

TEST_F(WorldClickOrdersTest, ATamingAimClickedOnADrawnMonsterOpensTheSlotMachineAndEndsTheAim)
{
    AddActor(3201, 1002, 5, 5);
    int x = 0, y = 0;
    ASSERT_TRUE(DrawnAt(3201, &x, &y));
    g_windowMgr.DeleteWindow(WID_PET_TAMING_DECEIVE);
    g_windowMgr.OnProcess();
    // As the server's request to choose a taming target leaves it.
    Mode().m_targeting = {2, 10000, 5};
    Click(x, y);
    EXPECT_NE(g_windowMgr.GetWindow(WID_PET_TAMING_DECEIVE), nullptr);
    EXPECT_EQ(Mode().m_targeting.mode, 0);
    // The choice walks nowhere and attacks nothing: the slot machine's click asks the server.
    for (const auto& packet : Sent(0))
    {
        ASSERT_GE(packet.size(), 2u);
        const int id = packet[0] | packet[1] << 8;
        EXPECT_NE(id, 0x0437);
        EXPECT_NE(id, 0x035F);
    }
    g_windowMgr.DeleteWindow(WID_PET_TAMING_DECEIVE);
    g_windowMgr.OnProcess();
}

namespace
{

// A mode whose frames answer the open box Yes (or No) at the second frame.
class AnsweringMode : public CMode
{
public:
    void OnUpdate() override
    {
        g_windowMgr.OnProcess();
        if (++frames == 2 && g_windowMgr.m_modalWnd)
        {
            if (const auto* box = dynamic_cast<const UIMessageBox*>(g_windowMgr.m_modalWnd))
                question = box->Text();
            g_windowMgr.m_modalWnd->SendMsg(nullptr, 6, answer);
        }
    }
    int answer = UIMessageBox::kYes;
    int frames = 0;
    std::string question;
};

} // namespace

TEST_F(WorldClickOrdersTest, AStallCellIsMarkedChosenWithAClickAndAskedAbout)
{
    // The set-up window of a stall placed on a cell, as far as the world clicks see it.
    struct Stall
    {
        bool choosing = true;
        int x = -1, y = -1;
        std::vector<bool> answers;
    } stall;
    ScopedRestore choosing{g_itemWindowHooks.isChoosingStallCell,
                           std::function<bool(UIWindow*)>([&](UIWindow*) { return stall.choosing; })};
    ScopedRestore chosen{g_itemWindowHooks.chosenStallCell, std::function<bool(UIWindow*, int*, int*)>(
                                                                [&](UIWindow*, int* x, int* y) {
                                                                    *x = stall.x;
                                                                    *y = stall.y;
                                                                    return stall.x >= 0;
                                                                })};
    ScopedRestore choose{g_itemWindowHooks.chooseStallCell,
                         std::function<void(UIWindow*, int, int)>([&](UIWindow*, int x, int y) {
                             stall.choosing = false;
                             stall.x = x;
                             stall.y = y;
                         })};
    ScopedRestore answer{g_itemWindowHooks.answerStallCell,
                         std::function<void(UIWindow*, bool)>([&](UIWindow*, bool yes) {
                             stall.answers.push_back(yes);
                             if (!yes)
                             {
                                 stall.choosing = true;
                                 stall.x = stall.y = -1;
                             }
                         })};
    AnsweringMode answering;
    g_modeMgr.SetCurMode(&answering, CModeMgr::MODE_GAME);
    struct ModeGuard
    {
        ~ModeGuard() { g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN); }
    } modeGuard;

    CView& view = *Mode().GetView();
    int cellX = -1, cellY = -1;
    // Without a set-up window nothing is marked.
    view.OnUpdate();
    view.OnRender();
    g_mouse.OnMessage(platform::WM_MOUSEMOVE, 0, 320, 300);
    Mode().ProcessInput();
    EXPECT_FALSE(view.GetMarkedCell(&cellX, &cellY));

    // The window hides while it waits for the click, as the set-up window does.
    UIWindow* make = g_windowMgr.MakeWindow(WID_MERCHANT_SHOP_MAKE);
    ASSERT_NE(make, nullptr);
    make->SetShow(0);
    int pickedX = -1, pickedY = -1;
    ASSERT_TRUE(Mode().PickCellUnderCursor(&pickedX, &pickedY));
    Mode().ProcessInput();
    ASSERT_TRUE(view.GetMarkedCell(&cellX, &cellY)) << "the cell under the mouse is marked while choosing";
    EXPECT_EQ(cellX, pickedX);
    EXPECT_EQ(cellY, pickedY);

    // No: the choice starts again and nothing reached the server.
    answering.answer = UIMessageBox::kNo;
    Click(320, 300);
    ASSERT_EQ(stall.answers, std::vector<bool>{false});
    EXPECT_NE(answering.question.find(MsgStr(2915)), std::string::npos) << answering.question;
    EXPECT_TRUE(stall.choosing);

    // Yes: the window keeps the cell, which stays marked once the choice has ended.
    answering.answer = UIMessageBox::kYes;
    answering.frames = 0;
    Click(320, 300);
    ASSERT_EQ(stall.answers, (std::vector<bool>{false, true}));
    EXPECT_FALSE(stall.choosing);
    EXPECT_EQ(stall.x, pickedX);
    EXPECT_EQ(stall.y, pickedY);
    g_mouse.OnMessage(platform::WM_MOUSEMOVE, 0, 10, 10);
    Mode().ProcessInput();
    ASSERT_TRUE(view.GetMarkedCell(&cellX, &cellY));
    EXPECT_EQ(cellX, pickedX);
    EXPECT_EQ(cellY, pickedY);
    // The clicks chose the cell only: the player walked nowhere.
    for (const auto& packet : Sent(0))
        EXPECT_FALSE(packet.size() >= 2 && packet[0] == 0x5F && packet[1] == 0x03);

    // The opening request carries the chosen cell after its title.
    g_sessionMgr.m_shopMakeItems.clear();
    Mode().SendMsg(296, reinterpret_cast<intptr_t>("stall"));
    const auto sent = Sent(1);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 88u);
    EXPECT_EQ(PacketReader(sent[0]).U16(84), static_cast<uint32_t>(pickedX));
    EXPECT_EQ(PacketReader(sent[0]).U16(86), static_cast<uint32_t>(pickedY));

    // The window gone, the mark goes with it.
    g_windowMgr.DeleteWindow(WID_MERCHANT_SHOP_MAKE);
    g_windowMgr.OnProcess();
    Mode().ProcessInput();
    EXPECT_FALSE(view.GetMarkedCell(&cellX, &cellY));
}

TEST_F(WorldClickOrdersTest, AnItemLyingUnderThePlayersOwnFigureIsPickedUpByAClickOnIt)
{
    ClickBodyNames names;
    TestAccess<IPcSpriteNames>::Install(&names);
    struct NamesGuard
    {
        ~NamesGuard() { TestAccess<IPcSpriteNames>::Install(nullptr); }
    } namesGuard;
    auto* player = dynamic_cast<CPlayer*>(Mode().GetWorld()->GetPlayer());
    ASSERT_NE(player, nullptr);
    // As start-up's set-up hook does: the player takes the account id and its look.
    player->SetupFromSession();
    // A drop on the player's own cell, drawn behind the figure, wider than it at its feet.
    constexpr int kDrop = 3301;
    AddItem(kDrop, 1, 1);
    // One frame: the clicks below read the boxes it filed.
    int itemX = 0, itemY = 0;
    ASSERT_TRUE(DrawnAt(kDrop, &itemX, &itemY));
    CActorPickNode::lcPick item, figure;
    for (const CActorPickNode::lcPick& pick : g_actorPickNode.GetPicks())
    {
        if (pick.objectId == kDrop)
            item = pick;
        else if (pick.objectId == kClickAccount)
            figure = pick;
    }
    // The figure covers the item's middle and stands taller: a click there lands on both.
    ASSERT_TRUE(figure.Contains(static_cast<float>(itemX), static_cast<float>(itemY)));
    ASSERT_LT(figure.top, item.top);

    const struct
    {
        const char* where;
        int x, y;
    } clicks[] = {
        {"the item's middle, over the figure", itemX, itemY},
        {"the item's edge beside the figure", static_cast<int>(item.right) - 1, itemY},
    };
    for (const auto& click : clicks)
    {
        SCOPED_TRACE(click.where);
        Click(click.x, click.y);
        // 0x0362 with the item's id; no walk to the player's own cell.
        EXPECT_EQ(Sent(1), (std::vector<std::vector<uint8_t>>{{0x62, 0x03, 0xE5, 0x0C, 0x00, 0x00}}));
    }

    // Above the item, on the figure alone: the player's own cell is walked to, nothing picked.
    Click(static_cast<int>((figure.left + figure.right) / 2), static_cast<int>(figure.top) + 2);
    const auto sent = Sent(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(PacketReader(sent[0]).U16(0), 0x035Fu);
}
