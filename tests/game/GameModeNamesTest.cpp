// Name colours and balloons over actors and how long the balloons of the input live,
// the actor windows the mode lists, and the actor's context menu entries in their order.
#include "actor/CGameActor.h"
#include "app/CClientConfig.h"
#include "app/CMouse.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "data/social/CClanInfo.h"
#include "data/social/CGuildInfo.h"
#include "data/social/CGuildMgr.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/shell/CShellHooks.h"
#include "game/chatcmd/CChatCommandExecutor.h"
#include "game/chatcmd/CCmdSwitchTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/INameBalloon.h"
#include "game/packets/CPacketDispatch.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "platform/ui/WindowMessages.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"
#include "session/CSessionOptions.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "world/CActorPickNode.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/game/ScopedChatSwitches.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopeExit.h"
#include "tests/ui/UIChatWindowStub.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace
{

// A balloon that keeps what it was given and stands at a fixed size.
class NamesTestBalloon : public UIWindow, public INameBalloon
{
public:
    NamesTestBalloon()
    {
        m_width = 40;
        m_height = 20;
    }
    UIWindow& Window() override { return *this; }
    void AddUniqueLine(const std::string& line) override { lines.push_back(line); }
    void SetName(const std::string& path, bool guild) override
    {
        emblem = path;
        guildEmblem = guild;
    }
    void SetLines(const CActorNameCard& card, bool cut, uint8_t lineStyle) override
    {
        lines = {card.name};
        cutAtHash = cut;
        style = lineStyle;
    }
    void SetColours(uint32_t first, uint32_t second) override
    {
        colour = first;
        secondColour = second;
    }

    std::vector<std::string> lines;
    std::string emblem;
    bool guildEmblem = false;
    bool cutAtHash = false;
    uint8_t style = 0;
    uint32_t colour = 0, secondColour = 0;
};

// The session asks the world of the mode for the sprite jobs of actors.
class NamesTestHost : public CSessionHost
{
public:
    explicit NamesTestHost(CWorld* world) : m_world(world) {}
    bool GetActorSpriteJob(int actorId, int* job) override
    {
        const CGameActor* actor = m_world->GetActorByAID(actorId);
        if (!actor)
            return false;
        *job = actor->GetSpriteJob();
        return true;
    }
    // The characters in view, with the names their cards give.
    bool IsGameMode() override { return true; }
    bool HasActor(int actorId) override { return m_world->GetActorByAID(actorId) != nullptr; }
    ActorInfo GetActorInfo(int actorId) override
    {
        ActorInfo info;
        const CGameActor* actor = m_world->GetActorByAID(actorId);
        if (!actor || !m_cards)
            return info;
        info.found = true;
        info.level = actor->level;
        info.job = actor->GetJob();
        m_cards->GetName(info.nameCardName, actorId);
        return info;
    }
    const CActorNameCardHolder* m_cards = nullptr;

private:
    CWorld* m_world;
};

class GameModeNamesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(map.mode.GetWorld(), nullptr);
        g_gameModeHooks.makeNameBalloon = [this](bool) -> INameBalloon* {
            balloons.push_back(std::make_unique<NamesTestBalloon>());
            return balloons.back().get();
        };
        g_shellHooks.render.screenWidth = [] { return 640; };
        g_shellHooks.render.screenHeight = [] { return 480; };
    }
    void TearDown() override
    {
        map.mode.m_hoverBalloon = nullptr;
        map.mode.m_targetBalloon = nullptr;
        g_sessionMgr.SetHost(previousHost);
        g_mouse = CMouse();
    }

    CGameActor* AddActor(int aid, int job, const std::string& name, float x = 320, float y = 240)
    {
        auto* actor = new CGameActor;
        actor->aid = aid;
        actor->SetJob(job);
        actor->isPc = CSessionMgr::IsPcJob(job) ? 1 : 0;
        actor->screenX = x;
        actor->screenY = y;
        map.mode.GetWorld()->AddActor(actor);
        map.mode.GetNameCards().SetNameInfo(aid, name, "", "", "", "", "", 0);
        return actor;
    }
    NamesTestBalloon* Hover() { return static_cast<NamesTestBalloon*>(map.mode.m_hoverBalloon); }

    ScopedRestore<decltype(GameModeHooks::makeNameBalloon)> hook{g_gameModeHooks.makeNameBalloon};
    ScopedRestore<std::function<int()>> width{g_shellHooks.render.screenWidth};
    ScopedRestore<std::function<int()>> height{g_shellHooks.render.screenHeight};
    ScopedRestore<int> account{g_sessionMgr.m_accountId, 2000001};
    ScopedRestore<int> level{g_sessionMgr.m_baseLevel, 50};
    ScopedRestore<std::vector<int>> admins{g_clientConfig.adminAids};
    ScopedRestore<std::vector<int>> yellows{g_clientConfig.yellowAids};
    ScopedRestore<int> serverType{g_serverType, 0};
    ScopedRestore<int> serviceType{g_serviceType, 0};
    CSessionHost* previousHost = &g_sessionMgr.Host();
    ScopedRestore<std::function<CGameObject*()>> makePlayer{g_worldHooks.makePlayer, [] {
                                                                auto* player = new CGameActor;
                                                                player->aid = 2000001;
                                                                return static_cast<CGameObject*>(player);
                                                            }};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    std::vector<std::unique_ptr<NamesTestBalloon>> balloons;
};

} // namespace

TEST_F(GameModeNamesTest, NameColoursFollowTheFirstRuleThatApplies)
{
    g_clientConfig.yellowAids = {5001};
    map.mode.m_markedActors = {5002, 5001};
    const struct
    {
        int job, id;
        uint32_t colour;
    } cases[] = {
        {1002, 5001, 0x00FFFF}, // yellow before everything
        {1002, 5002, 0x6A6DEE}, // marked before the job
        {100, 5003, 0xF7B895},  // NPC
        {1002, 5004, 0xC3C3FF}, {20021, 5004, 0xC3C3FF}, {3999, 5004, 0xFFFFFF},
        {0, 5005, 0xFFFFFF},
    };
    for (const auto& c : cases)
        EXPECT_EQ(map.mode.GetNameColor(c.job, c.id), c.colour) << c.job << " " << c.id;
}

TEST_F(GameModeNamesTest, BalloonsSitBesideTheActorByLayoutWithinTheScreen)
{
    CGameActor* pc = AddActor(6001, 1, "Ardent");
    CGameActor* npc = AddActor(6002, 100, "Keeper");
    const struct
    {
        int layout;
        CGameActor* actor;
        float x, y;
        int wantX, wantY;
    } cases[] = {
        {0, pc, 320, 240, 300, 260},  {1, pc, 320, 240, 300, 140}, {2, pc, 320, 240, 270, 205},
        {3, pc, 320, 240, 330, 205},  {2, npc, 320, 240, 300, 260}, // NPCs keep layout 0
        {0, pc, 630, 475, 603, 463},  {1, pc, 5, 20, -3, -3},
    };
    NamesTestBalloon balloon;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.layout);
        map.mode.m_nameBalloonPos = c.layout;
        c.actor->screenX = c.x;
        c.actor->screenY = c.y;
        map.mode.PlaceNameBalloon(balloon, *c.actor);
        EXPECT_EQ(balloon.m_x, c.wantX);
        EXPECT_EQ(balloon.m_y, c.wantY);
    }
}

// The balloon layout command steps the player characters' balloons through the four
// layouts and back to the first: below, above, left, right, below again, each made in
// the form of its layout (side by side for below and above, stacked for left and right).
TEST_F(GameModeNamesTest, TheLayoutCommandStepsThroughTheFourLayoutsAndBack)
{
    std::vector<bool> vertical;
    g_gameModeHooks.makeNameBalloon = [this, &vertical](bool stacked) -> INameBalloon* {
        vertical.push_back(stacked);
        balloons.push_back(std::make_unique<NamesTestBalloon>());
        return balloons.back().get();
    };
    CGameActor* pc = AddActor(6001, 1, "Ardent");
    const struct
    {
        bool stacked;
        int wantX, wantY;
    } steps[] = {{false, 300, 140}, {true, 270, 205}, {true, 330, 205}, {false, 300, 260}, {false, 300, 140}};
    map.mode.m_nameBalloonPos = 0;
    int press = 0;
    for (const auto& step : steps)
    {
        SCOPED_TRACE(++press);
        map.mode.ExecuteChatCommand(89, nullptr);
        map.mode.m_hoverBalloon = nullptr;
        map.mode.ShowHoverNameBalloon(*pc);
        ASSERT_NE(Hover(), nullptr);
        ASSERT_FALSE(vertical.empty());
        EXPECT_EQ(vertical.back(), step.stacked);
        EXPECT_EQ(Hover()->m_x, step.wantX);
        EXPECT_EQ(Hover()->m_y, step.wantY);
    }
    map.mode.m_nameBalloonPos = 0;
}

TEST_F(GameModeNamesTest, MonstersFarAboveOrBelowThePlayerAreColouredByLevel)
{
    NamesTestHost host(map.mode.GetWorld());
    g_sessionMgr.SetHost(&host);
    const struct
    {
        int level;
        uint32_t colour;
    } cases[] = {{61, 0x0000FF}, {60, 0xC3C3FF}, {35, 0xC3C3FF}, {34, 0x9B9B9B}, {0, 0xC3C3FF}};
    int id = 7000;
    for (const auto& c : cases)
    {
        CGameActor* monster = AddActor(++id, 1002, "Slime");
        monster->level = static_cast<uint16_t>(c.level);
        map.mode.ShowHoverNameBalloon(*monster);
        ASSERT_NE(Hover(), nullptr);
        EXPECT_EQ(Hover()->colour, c.colour) << c.level;
        EXPECT_TRUE(Hover()->cutAtHash);
    }
    // The player's own companion is drawn grey whatever its level.
    CGameActor* pet = AddActor(7100, 1002, "Pet");
    pet->ownerId = 2000001;
    pet->level = 90;
    map.mode.ShowHoverNameBalloon(*pet);
    EXPECT_EQ(Hover()->colour, 0xC8C8C8u);
    EXPECT_EQ(balloons.size(), 1u); // one hover balloon, filled again
}

// The style byte the entry brings with a monster reaches both balloons' lines; the hover
// balloon of job 20269 draws its lines plain.
TEST_F(GameModeNamesTest, TheEntrysStyleByteStylesAMonstersBalloonLines)
{
    NamesTestHost host(map.mode.GetWorld());
    g_sessionMgr.SetHost(&host);
    const struct
    {
        int aid, job, style, hoverStyle;
    } cases[] = {{7201, 1002, 2, 2}, {7202, 1002, 0, 0}, {7203, 20269, 1, 0}};
    for (const auto& c : cases)
    {
        const std::vector<uint8_t> entry = PacketWriter(0x09FF).LengthField().U8(5).U32(c.aid).U32(0).U16(200)
                                               .Zero(8).U16(static_cast<uint32_t>(c.job)).Zero(56)
                                               .U8(static_cast<uint32_t>(c.style)).U16(0).Text("Bramble", 7).Done();
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(entry)));
        CGameActor* monster = map.mode.GetWorld()->GetActorByAID(c.aid);
        ASSERT_NE(monster, nullptr);
        map.mode.GetNameCards().SetNameInfo(c.aid, "Bramble", "", "", "", "", "", 0);
        map.mode.ShowHoverNameBalloon(*monster);
        map.mode.ShowTargetNameBalloon(*monster);
        ASSERT_NE(Hover(), nullptr);
        ASSERT_NE(map.mode.m_targetBalloon, nullptr);
        EXPECT_EQ(Hover()->style, c.hoverStyle) << c.aid;
        EXPECT_EQ(static_cast<NamesTestBalloon*>(map.mode.m_targetBalloon)->style, c.style) << c.aid;
    }
}

TEST_F(GameModeNamesTest, HoveringShowsBalloonsExceptOverWarpsAndHidesNamesWhereTheMapSays)
{
    AddActor(8001, 45, "Portal");
    map.mode.SetMouseOverObject(8001);
    EXPECT_TRUE(balloons.empty());

    CGameActor* pc = AddActor(8002, 1, "Quiet#tag");
    map.mode.m_hoverObjectId = 0;
    map.mode.SetMouseOverObject(8002);
    ASSERT_NE(Hover(), nullptr);
    EXPECT_EQ(Hover()->lines, (std::vector<std::string>{"Quiet#tag"}));
    EXPECT_FALSE(Hover()->cutAtHash); // a player's name is shown whole

    // Another object hovered meanwhile only marks the change until the next call.
    map.mode.SetMouseOverObject(8001);
    EXPECT_EQ(map.mode.m_hoverChanged, 1);

    pc->hideName = 1;
    map.mode.GetWorld()->siegeFlag = 1;
    map.mode.ShowHoverNameBalloon(*pc);
    EXPECT_EQ(Hover()->lines, (std::vector<std::string>{"??????"}));

    // A companion's forbidden name is masked; the longest name is copied whole.
    CGameActor* homun = AddActor(8003, 6001, std::string(24, 'b'));
    homun->objectType = 8;
    map.mode.ShowHoverNameBalloon(*homun);
    EXPECT_EQ(Hover()->lines, (std::vector<std::string>{std::string(24, 'b')}));
}

// "/cn", typed by an administrator, switches on copying the name of the player under the
// pointer into the chat window's whisper-name box, and typed again switches it off; the
// command does nothing for another account.
TEST_F(GameModeNamesTest, CopyNameMakesTheHoveredPlayerTheAdministratorsWhisperTarget)
{
    ScopedChatSwitches switches;
    g_sessionMgr.m_chatCommands.BuildCommandTables(0, 0);
    auto* chat = new ChatWindowStub;
    g_windowMgr.AddWindow(chat);
    g_windowMgr.m_windowById[WID_NEW_CHAT] = chat;
    if (UIWindowMgr::HasDedicated(WID_NEW_CHAT))
        g_windowMgr.Dedicated(WID_NEW_CHAT) = chat;
    AddActor(8102, 1, "Rowan");
    AddActor(8103, 1, "Sable");
    const auto hover = [this](int aid) {
        map.mode.m_hoverObjectId = 0;
        map.mode.SetMouseOverObject(aid);
    };
    g_clientConfig.adminAids = {2000001};

    hover(8102);
    EXPECT_TRUE(chat->names.empty()) << "off until switched on";
    ScopedChatSwitches::Type(map.mode, "/cn");
    hover(8102);
    EXPECT_EQ(chat->names, (std::vector<std::string>{"Rowan"}));
    EXPECT_EQ(chat->index, 0);

    ScopedChatSwitches::Type(map.mode, "/cn");
    hover(8103);
    EXPECT_EQ(chat->names, (std::vector<std::string>{"Rowan"})) << "switched off again";

    g_clientConfig.adminAids.clear();
    ScopedChatSwitches::Type(map.mode, "/cn");
    g_clientConfig.adminAids = {2000001};
    hover(8103);
    EXPECT_EQ(chat->names, (std::vector<std::string>{"Rowan"})) << "another account's /cn switches nothing";
}

TEST_F(GameModeNamesTest, BalloonEmblemsFollowTheFirstRuleThatApplies)
{
    ScopedRestore<uint8_t> hasClan{g_clanInfo.hasClan, 1};
    ScopedRestore<int> clanId{g_clanInfo.clanId, 3};
    const int emblemSwitch = CCmdSwitchTable::Instance().Get(64);
    g_guildMgr.SetEmblemVersion(77, 2);

    // The player's own emblem is its clan's, from the clan record.
    CGameActor* player = map.mode.GetWorld()->GetPlayer()->AsActor();
    ASSERT_NE(player, nullptr);
    map.mode.GetNameCards().SetNameInfo(player->aid, "Self", "", "", "", "", "", 0);
    map.mode.ShowHoverNameBalloon(*player);
    ASSERT_NE(Hover(), nullptr);
    EXPECT_EQ(Hover()->emblem, platform::AcpLiteral("유저인터페이스\\clan_system\\clan_emblem03.bmp"));
    g_clanInfo.hasClan = 0;
    map.mode.ShowHoverNameBalloon(*player);
    EXPECT_EQ(Hover()->emblem, "");

    // A guild member shows the guild's emblem while the "/emblem" switch is on.
    CGameActor* member = AddActor(9101, 1, "Member");
    member->SetGuildId(77);
    CCmdSwitchTable::Instance().Set(64, 0);
    map.mode.ShowHoverNameBalloon(*member);
    EXPECT_EQ(Hover()->emblem, "");
    CCmdSwitchTable::Instance().Set(64, 1);
    map.mode.ShowHoverNameBalloon(*member);
    const std::string shown = Hover()->emblem;
    EXPECT_NE(shown.find("_77_2"), std::string::npos) << shown;
    EXPECT_FALSE(Hover()->guildEmblem);
    // The target balloon follows the same rules.
    map.mode.ShowTargetNameBalloon(*member);
    ASSERT_NE(map.mode.m_targetBalloon, nullptr);
    EXPECT_EQ(static_cast<NamesTestBalloon*>(map.mode.m_targetBalloon)->emblem, shown);

    // An NPC's group number comes before everything.
    CGameActor* npc = AddActor(9102, 100, "Keeper");
    npc->SetGuildId(77);
    map.mode.GetNameCards().SetNameInfo(9102, "Keeper", "", "", "", "", "", 4);
    map.mode.ShowHoverNameBalloon(*npc);
    EXPECT_EQ(Hover()->emblem, platform::AcpLiteral("유저인터페이스\\group\\group_4.bmp"));

    CCmdSwitchTable::Instance().Set(64, emblemSwitch);
    g_guildMgr.ClearEmblemVersions();
}

// The emblem-frame command flips the graphic settings' emblem option: on a siege map the
// guild emblem of the hover balloon sits in the frame while it is on.
TEST_F(GameModeNamesTest, TheEmblemFrameCommandFramesGuildEmblemsOnSiegeMaps)
{
    CLuaBridge lua;
    std::unique_ptr<CSessionOptions> savedOptions = std::move(g_sessionMgr.m_options);
    g_sessionMgr.m_options = std::make_unique<CSessionOptions>(lua);
    ScopeExit restoreOptions([&savedOptions] { g_sessionMgr.m_options = std::move(savedOptions); });
    ScopedChatSwitches switches;
    ScopedRestore<int32_t> siege{map.mode.GetWorld()->siegeFlag, 1};
    CCmdSwitchTable::Instance().Set(64, 1);
    g_guildMgr.SetEmblemVersion(77, 2);
    ScopeExit clearEmblems([] { g_guildMgr.ClearEmblemVersions(); });
    CGameActor* member = AddActor(9101, 1, "Member");
    member->SetGuildId(77);

    const bool framed[] = {true, false};
    for (bool expected : framed)
    {
        map.mode.SendMsg(CChatCommandExecutor::MSG_RUN_CHAT_COMMAND, 241, 0);
        map.mode.ShowHoverNameBalloon(*member);
        ASSERT_NE(Hover(), nullptr);
        EXPECT_EQ(Hover()->guildEmblem, expected);
    }
}

TEST_F(GameModeNamesTest, EmblemWindowsAreListedAndLeaveTheListWithTheirActor)
{
    CGameActor* a = AddActor(9001, 1, "One");
    CGameActor* b = AddActor(9002, 1, "Two");
    map.mode.MakeEmblemWnd(a, 77);
    map.mode.MakeEmblemWnd(a, 77); // once per actor
    map.mode.MakeEmblemWnd(b, 0);  // no guild, no window
    ASSERT_NE(a->emblemWnd, nullptr);
    EXPECT_EQ(b->emblemWnd, nullptr);
    EXPECT_EQ(map.mode.m_actorWindows, (std::list<UIWindow*>{a->emblemWnd}));
    map.mode.MakeWordDisplayWnd(b);
    EXPECT_EQ(map.mode.m_actorWindows.size(), 1u); // word windows are not listed

    map.mode.RemoveActorWindow(a->emblemWnd);
    map.mode.RemoveActorWindow(a->emblemWnd); // nothing left to remove
    EXPECT_TRUE(map.mode.m_actorWindows.empty());
}

TEST_F(GameModeNamesTest, TheActorMenuListsItsEntriesInTableOrder)
{
    auto release = [](int x, int y) {
        g_mouse = CMouse();
        g_mouse.OnMessage(platform::WM_MOUSEMOVE, 0, x, y);
        g_mouse.OnMessage(platform::WM_RBUTTONDOWN, 0, x, y);
        g_mouse.Update();
        g_mouse.OnMessage(platform::WM_RBUTTONUP, 0, x, y);
        g_mouse.Update();
    };
    auto pick = [](int id, int job) {
        CActorPickNode::lcPick p;
        p.objectId = id;
        p.jobOrUnit = job;
        p.kind = CActorPickNode::kActor;
        return p;
    };
    AddActor(9101, 1, "Wren");
    map.mode.m_input.rightPressX = 100;
    map.mode.m_input.rightPressY = 120;
    const auto other = pick(9101, 1);

    release(100, 120);
    map.mode.OpenActorMenu(&other, 0);
    EXPECT_EQ(map.mode.m_menuCommands, (std::vector<int>{42, 4, 20, 10, 58, 12}));
    EXPECT_EQ(map.mode.m_menuTarget, 9101);
    EXPECT_NE(g_windowMgr.GetWindow(CGameMode::kMenuWindow), nullptr);

    // A player of level 70 or more who has learned skill 336 may link levels with a party
    // member in view of level 50 or less: the entry follows the whisper entries.
    {
        NamesTestHost host(map.mode.GetWorld());
        host.m_cards = &map.mode.GetNameCards();
        g_sessionMgr.SetHost(&host);
        ScopedRestore<int> learned{g_sessionMgr.m_skill336Learned, 0};
        ScopedRestore<std::list<CSkillInfo>> skills{g_sessionMgr.m_playerSkills.skillList};
        ScopedRestore<int> job{g_sessionMgr.m_jobId, 7};
        ScopedRestore<std::list<PARTY_MEMBER>> party{g_sessionMgr.m_partyMembers, {}};
        PARTY_MEMBER member;
        member.accountId = 9101;
        member.name = "Wren";
        g_sessionMgr.AddPartyMember(member);
        map.mode.GetWorld()->GetActorByAID(9101)->level = 40;
        g_sessionMgr.m_baseLevel = 75;
        map.mode.OpenActorMenu(&other, 0);
        EXPECT_EQ(map.mode.m_menuCommands, (std::vector<int>{42, 4, 20, 10, 58, 12})) << "not learned yet";
        const std::vector<uint8_t> learnt =
            PacketWriter(0x0111).U16(336).U32(4).U16(1).U16(10).U16(1).Zero(24).U8(0).Done();
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(learnt)));
        map.mode.OpenActorMenu(&other, 0);
        EXPECT_EQ(map.mode.m_menuCommands, (std::vector<int>{42, 4, 36, 20, 10, 58, 12}));
        g_sessionMgr.m_baseLevel = 69;
        map.mode.OpenActorMenu(&other, 0);
        EXPECT_EQ(map.mode.m_menuCommands, (std::vector<int>{42, 4, 20, 10, 58, 12}));
        g_sessionMgr.m_baseLevel = 50;
        g_sessionMgr.SetHost(previousHost);
    }

    // Hidden, the player loses the first two entries; the rest keep their order. An
    // administrator sees the extra entries.
    CGameActor* player = map.mode.GetWorld()->GetPlayer() ? map.mode.GetWorld()->GetPlayer()->AsActor() : nullptr;
    ASSERT_NE(player, nullptr);
    player->option = 0x2;
    map.mode.OpenActorMenu(&other, 0);
    EXPECT_EQ(map.mode.m_menuCommands, (std::vector<int>{20, 10, 58, 12}));
    player->option = 0;
    g_clientConfig.adminAids = {2000001};
    map.mode.OpenActorMenu(&other, 0);
    EXPECT_EQ(map.mode.m_menuCommands, (std::vector<int>{28, 42, 4, 20, 10, 58, 12, 44, 23, 24, 35, 34}));
    g_clientConfig.adminAids.clear();

    // No menu: moved mouse, a flag, the own character, an NPC, a held left button.
    const struct
    {
        const char* what;
        CActorPickNode::lcPick picked;
        int x, y, flag;
    } refused[] = {
        {"moved", other, 101, 120, 0},
        {"flag", other, 100, 120, 1},
        {"self", pick(2000001, 1), 100, 120, 0},
        {"npc", pick(9102, 100), 100, 120, 0},
    };
    AddActor(9102, 100, "Keeper");
    for (const auto& c : refused)
    {
        map.mode.m_menuCommands = {-1};
        release(c.x, c.y);
        map.mode.OpenActorMenu(&c.picked, c.flag);
        EXPECT_EQ(map.mode.m_menuCommands, (std::vector<int>{-1})) << c.what;
    }

    // A character that came in by a special entry: a one-entry menu for administrators
    // only.
    CGameActor* special = AddActor(9103, 1, "Guide");
    special->specialEntry = 1;
    const auto specialPick = pick(9103, 1);
    release(100, 120);
    map.mode.m_menuCommands = {-1};
    map.mode.OpenActorMenu(&specialPick, 0);
    EXPECT_EQ(map.mode.m_menuCommands, (std::vector<int>{-1}));
    g_clientConfig.adminAids = {2000001};
    map.mode.OpenActorMenu(&specialPick, 0);
    EXPECT_EQ(map.mode.m_menuCommands, (std::vector<int>{65}));
}

TEST_F(GameModeNamesTest, GuildEntriesFollowTheInviteRightTheMasterFlagAndTheTargetsGuild)
{
    g_mouse = CMouse();
    g_mouse.OnMessage(platform::WM_MOUSEMOVE, 0, 100, 120);
    g_mouse.OnMessage(platform::WM_RBUTTONDOWN, 0, 100, 120);
    g_mouse.Update();
    g_mouse.OnMessage(platform::WM_RBUTTONUP, 0, 100, 120);
    g_mouse.Update();
    map.mode.m_input.rightPressX = 100;
    map.mode.m_input.rightPressY = 120;
    CGameActor* wren = AddActor(9101, 1, "Wren");
    ASSERT_NE(wren, nullptr);
    CActorPickNode::lcPick picked;
    picked.objectId = 9101;
    picked.jobOrUnit = 1;
    picked.kind = CActorPickNode::kActor;
    const CGuildInfo saved = g_guildInfo;

    const struct
    {
        const char* what;
        int guildId, invite, master, targetGuild;
        std::vector<int> commands;
    } cases[] = {
        {"no guild", 0, 1, 1, 0, {42, 4, 20, 10, 58, 12}},
        {"invite right, target without guild", 77, 1, 0, 0, {42, 4, 22, 20, 10, 58, 12}},
        {"invite right, target in a guild", 77, 1, 0, 5, {42, 4, 20, 10, 58, 12}},
        {"master, target of another guild", 77, 0, 1, 5, {42, 4, 25, 26, 20, 10, 58, 12}},
        {"master, target of the same guild", 77, 0, 1, 77, {42, 4, 20, 10, 58, 12}},
        {"both, target without guild", 77, 1, 1, 0, {42, 4, 22, 25, 26, 20, 10, 58, 12}},
    };
    for (const auto& c : cases)
    {
        g_guildInfo.guildId = c.guildId;
        g_guildInfo.flagBit0 = c.invite;
        g_guildInfo.playerIsMaster = c.master;
        wren->SetGuildId(c.targetGuild);
        map.mode.OpenActorMenu(&picked, 0);
        EXPECT_EQ(map.mode.m_menuCommands, c.commands) << c.what;
    }
    g_guildInfo = saved;
}

TEST_F(GameModeNamesTest, BalloonsOfTheInputLiveWhileTheirCauseLasts)
{
    // A text balloon that keeps its last text, at a fixed size; the test owns it.
    struct TextBalloon : UIWindow
    {
        std::string text;
        uint32_t colour = 0;
    };
    std::vector<std::unique_ptr<TextBalloon>> texts;
    ScopedRestore<decltype(GameModeHooks::showTextBalloon)> textHook{
        g_gameModeHooks.showTextBalloon, [&texts](UIWindow* balloon, const std::string& text, uint32_t colour) {
            auto* shown = dynamic_cast<TextBalloon*>(balloon);
            if (!shown)
            {
                texts.push_back(std::make_unique<TextBalloon>());
                shown = texts.back().get();
                shown->m_width = 100;
                shown->m_height = 16;
            }
            shown->text = text;
            shown->colour = colour;
            return static_cast<UIWindow*>(shown);
        }};
    g_actorPickNode.SetArea(0, 0, 0, 640, 480);
    CGameMode& mode = map.mode;
    CGameActor* monster = AddActor(6101, 1002, "Glimmer", 200, 200);
    AddActor(6102, 1003, "Murk", 400, 300);
    auto hover = [](int id) {
        g_actorPickNode.Clear();
        if (id == 0)
            return;
        CActorPickNode::lcPick pick;
        pick.left = 300, pick.top = 200, pick.right = 340, pick.bottom = 260;
        pick.rhw = 1.0f;
        pick.objectId = id;
        pick.kind = CActorPickNode::kActor;
        pick.jobOrUnit = 1002;
        g_actorPickNode.Add(pick);
    };
    g_mouse.OnMessage(platform::WM_MOUSEMOVE, 0, 320, 230);

    // Hovered: the balloon shows and follows the actor while the pointer stays.
    hover(6101);
    mode.ProcessInput();
    ASSERT_NE(Hover(), nullptr);
    EXPECT_EQ(Hover()->lines, std::vector<std::string>{"Glimmer"});
    NamesTestBalloon* shown = Hover();
    monster->screenX = 260;
    mode.ProcessInput();
    EXPECT_EQ(Hover(), shown);
    EXPECT_EQ(shown->m_x, 240);

    // Another actor under the pointer takes the balloon over one frame later.
    hover(6102);
    mode.ProcessInput();
    mode.ProcessInput();
    ASSERT_NE(Hover(), nullptr);
    EXPECT_EQ(Hover()->lines, std::vector<std::string>{"Murk"});

    // Nothing under the pointer: the balloon goes the frame after.
    hover(0);
    mode.ProcessInput();
    mode.ProcessInput();
    EXPECT_EQ(Hover(), nullptr);

    // The target the player keeps attacking carries its own balloon until the attack stops.
    mode.m_input.clickTarget = 6101;
    mode.m_input.continuousAttack = 1;
    mode.ProcessInput();
    ASSERT_NE(map.mode.m_targetBalloon, nullptr);
    EXPECT_EQ(static_cast<NamesTestBalloon*>(mode.m_targetBalloon)->lines, std::vector<std::string>{"Glimmer"});
    mode.m_input.continuousAttack = 0;
    mode.ProcessInput();
    EXPECT_EQ(mode.m_targetBalloon, nullptr);

    // An aimed skill names itself centred near the top, with the hint near the bottom; a
    // new skill renames the same balloon; the end of the aim takes both away.
    mode.m_targeting = {2, 10000, 1};
    mode.ProcessInput();
    ASSERT_NE(mode.m_skillNameBalloon, nullptr);
    ASSERT_NE(mode.m_skillHintBalloon, nullptr);
    auto* name = static_cast<TextBalloon*>(mode.m_skillNameBalloon);
    EXPECT_EQ(name->text, "Capture Monster");
    EXPECT_EQ(name->colour, 0x32FF32u);
    EXPECT_EQ(name->m_x, 270);
    EXPECT_EQ(name->m_y, 46);
    EXPECT_EQ(mode.m_skillHintBalloon->m_y, 400);
    mode.m_targeting = {2, 20001, 1};
    mode.ProcessInput();
    EXPECT_EQ(mode.m_skillNameBalloon, name);
    EXPECT_EQ(name->text, "Be my Baby");
    mode.m_targeting = {2, 303, 1}; // a skill whose name is kept from the player
    mode.ProcessInput();
    EXPECT_EQ(name->text, "????");
    mode.m_targeting = {};
    mode.ProcessInput();
    EXPECT_EQ(mode.m_skillNameBalloon, nullptr);
    EXPECT_EQ(mode.m_skillHintBalloon, nullptr);
    EXPECT_EQ(texts.size(), 2u);

    // The play-time notice, the announcement and the server's rates go 20 seconds after
    // they were shown, a broadcast after 10.
    testsupport::ManualClock clock{50000};
    UIWindow playTime, notice, broadcast, rates;
    mode.m_playTimeBalloon = &playTime;
    mode.m_noticeBalloon = &notice;
    mode.m_broadcastBalloon = &broadcast;
    mode.m_rateBalloon = &rates;
    mode.m_playTimeBalloonTime = mode.m_noticeBalloonTime = mode.m_broadcastBalloonTime = 50000;
    mode.m_rateBalloonTime = 50000;
    clock.Advance(9999);
    mode.ProcessInput();
    EXPECT_EQ(mode.m_broadcastBalloon, &broadcast);
    clock.Advance(1);
    mode.ProcessInput();
    EXPECT_EQ(mode.m_broadcastBalloon, nullptr);
    clock.Advance(9999);
    mode.ProcessInput();
    EXPECT_EQ(mode.m_playTimeBalloon, &playTime);
    EXPECT_EQ(mode.m_noticeBalloon, &notice);
    EXPECT_EQ(mode.m_rateBalloon, &rates);
    clock.Advance(1);
    mode.ProcessInput();
    EXPECT_EQ(mode.m_playTimeBalloon, nullptr);
    EXPECT_EQ(mode.m_noticeBalloon, nullptr);
    EXPECT_EQ(mode.m_rateBalloon, nullptr);
    g_actorPickNode.Clear();
}
