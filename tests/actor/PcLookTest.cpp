#include "actor/ActorHooks.h"
#include "actor/CPc.h"
#include "actor/SActorEntryInfo.h"
#include "foundation/lua/CLuaBridge.h"
#include "platform/time/Clock.h"
#include "tests/actor/ActorTestFiles.h"
#include "tests/actor/RecordingPcSpriteNames.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

// The names of a character by field, so two sets of names can be compared by field.
std::vector<std::pair<std::string, std::string>> Fields(const CPc::SpriteNames& n)
{
    std::vector<std::pair<std::string, std::string>> out;
    for (int layer = 0; layer < CPc::kLayerCount; ++layer)
    {
        out.emplace_back("act" + std::to_string(layer), n.act[layer]);
        out.emplace_back("spr" + std::to_string(layer), n.spr[layer]);
    }
    out.emplace_back("bodyPalette", n.bodyPalette);
    out.emplace_back("hairPalette", n.hairPalette);
    out.emplace_back("layerOffsets", n.layerOffsets);
    return out;
}

std::set<std::string> Changed(const CPc::SpriteNames& before, const CPc::SpriteNames& after)
{
    std::set<std::string> changed;
    const auto a = Fields(before);
    const auto b = Fields(after);
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].second != b[i].second)
            changed.insert(a[i].first);
    return changed;
}

class PcLookTest : public ::testing::Test
{
protected:
    // A character of job 1 wearing something in every slot.
    void SetUp() override
    {
        SActorEntryInfo entry;
        entry.aid = 7;
        entry.job = 1;
        entry.sex = 1;
        entry.headStyle = 3;
        entry.weapon = 2;
        entry.shield = 4;
        entry.accessory1 = 10;
        entry.accessory2 = 11;
        entry.accessory3 = 12;
        entry.headPalette = 2;
        entry.bodyPalette = 3;
        entry.robe = 5;
        entry.bodyStyle = 1;
        pc.SendMsg(nullptr, CGameActor::MSG_APPEAR, 0, 0, 0, 0, &entry);
    }

    RecordingPcSpriteNames names;
    CPc pc;
};

TEST_F(PcLookTest, AnEntrySetsTheWholeLookAndNamesEveryLayer)
{
    const SCharacterLook look = pc.GetLook();
    EXPECT_EQ(look.job, 1);
    EXPECT_EQ(look.sex, 1);
    EXPECT_EQ(look.hairStyle, 3);
    EXPECT_EQ(look.headgear[2], 12);
    EXPECT_EQ(look.robe, 5);
    EXPECT_EQ(pc.GetBodyStyle(), 1);
    const CPc::SpriteNames& n = pc.GetSpriteNames();
    EXPECT_EQ(n.act[CPc::LAYER_BODY], "body:0:1:1:1");
    EXPECT_EQ(n.spr[CPc::LAYER_HEAD], "head:1:1:1:3");
    EXPECT_EQ(n.spr[CPc::LAYER_HEADGEAR3], "headgear:1:1:1:11");
    EXPECT_EQ(n.spr[CPc::LAYER_WEAPON], "weapon:1:1:1:2");
    EXPECT_EQ(n.spr[CPc::LAYER_SHIELD], "shield:1:1:1:4");
    EXPECT_EQ(n.spr[CPc::LAYER_ROBE], "robe:1:1:1:5");
    EXPECT_EQ(n.bodyPalette, "bodypal:1:1:3:1");
    EXPECT_EQ(n.hairPalette, "hairpal:3:1:1:2");
    EXPECT_EQ(n.layerOffsets, "imf:1:1:0:0");
    EXPECT_EQ(n.spr[CPc::LAYER_WEAPON_GLOW], "glow:1:1:1:2");
}

TEST_F(PcLookTest, EachSetterChangesExactlyTheNamesThatFollowIt)
{
    struct Case
    {
        const char* name;
        std::function<void(CPc&)> set;
        std::set<std::string> changed;
    };
    const std::vector<Case> cases = {
        {"hair style", [](CPc& p) { p.SetHairStyle(6); }, {"act1", "spr1"}},
        {"weapon pair", [](CPc& p) { p.SetWeaponPair(8, 9); }, {"act5", "spr5", "act6", "spr6"}},
        {"weapon", [](CPc& p) { p.SetWeapon(8); }, {"act5", "spr5", "act6", "spr6"}},
        {"shield", [](CPc& p) { p.SetShield(6); }, {"act7", "spr7"}},
        {"headgear 2", [](CPc& p) { p.SetHeadgearLayer2(20); }, {"act2", "spr2"}},
        {"headgear 3", [](CPc& p) { p.SetHeadgearLayer3(20); }, {"act3", "spr3"}},
        {"headgear 4", [](CPc& p) { p.SetHeadgearLayer4(20); }, {"act4", "spr4"}},
        {"look kind 9", [](CPc& p) { p.SetLookKind9(4); }, {}},
        {"aux value", [](CPc& p) { p.SetAuxValue(4); }, {}},
        {"body palette", [](CPc& p) { p.SetBodyPalette(7); }, {"bodyPalette"}},
        {"hair palette", [](CPc& p) { p.SetHairPalette(7); }, {"hairPalette"}},
        {"robe", [](CPc& p) { p.SetRobe(9, 0); }, {"act8", "spr8"}},
        {"body style", [](CPc& p) { p.SetBodyStyle(2, true); }, {"act0", "spr0", "bodyPalette"}},
        {"body style kept", [](CPc& p) { p.SetBodyStyle(2, false); }, {}},
        {"sprite variant", [](CPc& p) { p.SetSpriteVariant(1); }, {}},
        {"mount flag", [](CPc& p) { p.SetMountFlag(1); }, {}},
        {"headgear taken off", [](CPc& p) { p.SetHeadgearLayer2(0); }, {"act2", "spr2"}},
        {"unknown headgear", [](CPc& p) { p.SetHeadgearLayer3(RecordingPcSpriteNames::kKnownIds + 1); },
         {"act3", "spr3"}},
        {"negative shield", [](CPc& p) { p.SetShield(-5); }, {"act7", "spr7"}},
        {"hair palette 0", [](CPc& p) { p.SetHairPalette(0); }, {"hairPalette"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CPc::SpriteNames before = pc.GetSpriteNames();
        c.set(pc);
        EXPECT_EQ(Changed(before, pc.GetSpriteNames()), c.changed);
        pc.RebuildLook();
        // Put the look back for the next case.
        SetUp();
    }
}

TEST_F(PcLookTest, ValuesTheTablesDoNotKnowDrawNoLayer)
{
    pc.SetHeadgearLayer2(0);
    pc.SetHeadgearLayer3(RecordingPcSpriteNames::kKnownIds + 1);
    pc.SetShield(-5);
    pc.SetHairStyle(-1);
    pc.SetHairPalette(0);
    const CPc::SpriteNames& n = pc.GetSpriteNames();
    for (int layer : {CPc::LAYER_HEADGEAR2, CPc::LAYER_HEADGEAR3, CPc::LAYER_SHIELD, CPc::LAYER_HEAD})
    {
        EXPECT_TRUE(n.act[layer].empty()) << layer;
        EXPECT_TRUE(n.spr[layer].empty()) << layer;
    }
    EXPECT_TRUE(n.hairPalette.empty());
}

TEST_F(PcLookTest, RebuildersFollowAJobChangeOnlyInWhatTheyRebuild)
{
    pc.SetJob(2);
    const CPc::SpriteNames before = pc.GetSpriteNames();
    pc.RebuildBodyPalette();
    EXPECT_EQ(Changed(before, pc.GetSpriteNames()), std::set<std::string>{"bodyPalette"});
    pc.RebuildHairPalette();
    EXPECT_EQ(pc.GetSpriteNames().hairPalette, "hairpal:3:2:1:2");
    const CPc::SpriteNames palettes = pc.GetSpriteNames();
    pc.RebuildBodySpriteName();
    const std::set<std::string> all = {"act0", "spr0", "act1", "spr1", "act2", "spr2", "act3",        "spr3",
                                       "act4", "spr4", "act5", "spr5", "act6", "spr6", "act7",        "spr7", "act8", "spr8",
                                       "layerOffsets"};
    EXPECT_EQ(Changed(palettes, pc.GetSpriteNames()), all);
    // Nothing of the hair's headgear depends on the job rebuild above.
    const CPc::SpriteNames rebuilt = pc.GetSpriteNames();
    pc.RefreshHairDependentHeadgear();
    EXPECT_EQ(pc.GetSpriteNames(), rebuilt);
}

TEST_F(PcLookTest, MountMessagesRenameTheLayersForTheMountedJob)
{
    EXPECT_EQ(pc.GetLookFlag(), 0);
    pc.SetMountFlag(1);
    EXPECT_EQ(pc.GetLookFlag(), 1); // what window figures of the character take
    EXPECT_EQ(pc.GetSpriteNames().spr[CPc::LAYER_BODY], "body:1:1:1:1");
    pc.SendMsg(nullptr, CPc::MSG_MOUNT_ON);
    const int mounted = pc.GetSpriteJob();
    EXPECT_NE(mounted, 1);
    EXPECT_EQ(pc.GetSpriteNames().spr[CPc::LAYER_BODY], "body:1:" + std::to_string(mounted) + ":1:1");
    EXPECT_EQ(pc.GetSpriteNames().spr[CPc::LAYER_ROBE], "robe:1:" + std::to_string(mounted) + ":1:5m");

    pc.SetMountFlag(0);
    pc.SendMsg(nullptr, CPc::MSG_MOUNT_OFF);
    EXPECT_EQ(pc.GetSpriteNames().spr[CPc::LAYER_BODY], "body:1:1:1:1");

    // The sprite variant counts as a mount as well, until it is cleared.
    pc.SetSpriteVariant(2);
    pc.SendMsg(nullptr, CPc::MSG_MOUNT_ON);
    EXPECT_EQ(pc.GetSpriteJob(), mounted);
    pc.SetSpriteVariant(0);
    pc.SendMsg(nullptr, CPc::MSG_MOUNT_OFF);
    EXPECT_EQ(pc.GetSpriteJob(), 1);
}

TEST_F(PcLookTest, ATransformedCharacterLoadsTheMonsterOfItsLookJob)
{
    pc.SetTransformJob(1002, 0);
    pc.RebuildBodySpriteName();
    EXPECT_EQ(pc.GetDisguiseJob(), 1002);
    EXPECT_EQ(names.monsterAsks, (std::vector<int>{1002, 1002}));
    names.monsterAsks.clear();
    pc.SetTransformJob(-1, 0);
    pc.RebuildBodySpriteName();
    EXPECT_TRUE(names.monsterAsks.empty());
}

// The body's action file times a character's motions: the sprite tables are asked under
// its bare name, and its motion counts advance every layer's frame.
TEST(PcMotionTest, TheBodysActionFileTimesTheCharactersMotions)
{
    ActorTestFiles files;
    // Thirteen actions of eight directions, 6 frames each at 5 ticks.
    const std::string body = files.Write("walker_x", std::vector<int>(104, 6), std::vector<float>(104, 5.0f));
    struct BodyNames : RecordingPcSpriteNames
    {
        std::string act;
        std::string Body(int kind, int job, int sex, int bodyStyle) override
        {
            return kind == 0 ? act : RecordingPcSpriteNames::Body(kind, job, sex, bodyStyle);
        }
    } names;
    names.act = "sprite\\" + body + ".act";
    ScopedRestore hooks(g_actorHooks);
    std::vector<std::pair<std::string, int>> asked;
    g_actorHooks.frameDelay = [&](const std::string& act, int index) {
        asked.emplace_back(act, index);
        return index == 8 ? 3.0f : 0.0f; // walking
    };
    g_actorHooks.frameCount = [](const std::string&, int index) { return index >= 96 ? 2 : 0; };
    testsupport::ManualClock clock{1000};
    {
        CPc pc;
        SActorEntryInfo entry;
        entry.aid = 7;
        entry.job = 1;
        pc.SendMsg(nullptr, CGameActor::MSG_APPEAR, 0, 0, 0, 0, &entry);
        ASSERT_NE(pc.GetAct(), nullptr);

        struct Case
        {
            int index;
            int playMode;
            float delay;
            uint32_t ms;
            int frame;
        } cases[] = {
            {8, 1, 3.0f, 72 * 7, 1},                       // the table's delay, the file's 6 frames
            {0, 1, 5.0f, 120 * 3, 3},                      // the file's delay
            {96, CRenderObject::kPlayOnce, 5.0f, 5000, 1}, // the table's 2 frames, then held
            {96, 1, 5.0f, 120 * 4, 4},                     // looping: the file's count
        };
        for (const Case& c : cases)
        {
            asked.clear();
            pc.SetAction(c.index, 0, c.playMode);
            EXPECT_FLOAT_EQ(pc.GetFrameDelay(), c.delay) << c.index;
            EXPECT_EQ(asked, (std::vector<std::pair<std::string, int>>{{"walker_x.act", c.index}}));
            clock.Advance(c.ms);
            pc.UpdateMotion();
            EXPECT_EQ(pc.motionIndex, c.frame) << c.index << " after " << c.ms << " ms";
        }
    }
}

// A frozen character (darkened, held, a freezing status) keeps the frame it shows while
// time runs; unfrozen, it moves on with its motion.
TEST(PcMotionTest, AFrozenCharacterKeepsItsFrame)
{
    ActorTestFiles files;
    const std::string body = files.Write("still_x", std::vector<int>(104, 6), std::vector<float>(104, 5.0f));
    struct BodyNames : RecordingPcSpriteNames
    {
        std::string act;
        std::string Body(int kind, int job, int sex, int bodyStyle) override
        {
            return kind == 0 ? act : RecordingPcSpriteNames::Body(kind, job, sex, bodyStyle);
        }
    } names;
    names.act = "sprite\\" + body + ".act";
    ScopedRestore hooks(g_actorHooks);
    g_actorHooks.frameDelay = [](const std::string&, int) { return 0.0f; };
    testsupport::ManualClock clock{1000};
    CPc pc;
    SActorEntryInfo entry;
    entry.aid = 7;
    entry.job = 1;
    pc.SendMsg(nullptr, CGameActor::MSG_APPEAR, 0, 0, 0, 0, &entry);
    ASSERT_NE(pc.GetAct(), nullptr);
    pc.SetAction(0, 0, 1);
    clock.Advance(120);
    pc.UpdateMotion();
    ASSERT_EQ(pc.motionIndex, 1);

    pc.frameFreeze = 1;
    clock.Advance(120 * 2);
    pc.UpdateMotion();
    EXPECT_EQ(pc.motionIndex, 1) << "a frozen character keeps its frame";
    pc.frameFreeze = 0;
    pc.UpdateMotion();
    EXPECT_EQ(pc.motionIndex, 3);
}

TEST_F(PcLookTest, Value4SendsItsMessageAndTheBitsAreKept)
{
    pc.SetValue4AndBits(-3, 0x40);
    EXPECT_EQ(pc.GetValue4(), -3);
    EXPECT_EQ(pc.GetValue4Bits(), 0x40u);
    pc.SetValue4(5);
    EXPECT_EQ(pc.GetValue4(), 5);
    EXPECT_EQ(pc.GetValue4Bits(), 0x40u);
    EXPECT_EQ(CPc().GetAuxValue(), 0);
}

} // namespace

#include "actor/ActorHooks.h"
#include "actor/CActorSnapshotHost.h"
#include "actor/CPlayer.h"
#include "session/CSessionMgr.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

namespace
{

TEST(PlayerSetupTest, TheSessionGivesThePlayerItsIdentityJobAndLook)
{
    RecordingPcSpriteNames names;
    CSessionMgr& s = g_sessionMgr;
    s.m_accountId = 2001;
    s.m_charId = 3001;
    s.m_jobId = 4;
    s.m_sexValue = 1;
    s.m_headStyle = 6;
    s.m_headPalette = 2;
    s.m_bodyPalette = 3;
    s.m_robeId = 5;
    s.m_playerStates = {24, 31, 6};
    CPlayer player;
    player.SetupFromSession();
    EXPECT_EQ(player.aid, 2001);
    EXPECT_FLOAT_EQ(player.GetCellPosX(), 24.0f); // placed at the arrival cell
    EXPECT_FLOAT_EQ(player.GetCellPosY(), 31.0f);
    EXPECT_FLOAT_EQ(player.angle, CGameActor::DirectionToAngle(6));
    EXPECT_EQ(player.gid, 3001);
    const SCharacterLook look = player.GetLook();
    EXPECT_EQ(look.job, 4);
    EXPECT_EQ(look.sex, 1);
    EXPECT_EQ(look.hairStyle, 6);
    EXPECT_EQ(player.GetSpriteNames().hairPalette, "hairpal:6:4:1:2");
    EXPECT_EQ(player.GetSpriteNames().bodyPalette, "bodypal:4:1:3:0");
    EXPECT_EQ(player.GetSpriteNames().spr[CPc::LAYER_ROBE], "robe:1:4:1:5");
    s.m_accountId = 0;
    s.m_charId = 0;
    s.m_jobId = 0;
    s.m_sexValue = 0;
    s.m_playerStates = {};
}

TEST(PlayerSetupTest, ARestoredMountFlagReachesTheWorldsPlayer)
{
    RecordingPcSpriteNames names;
    CActorSnapshotHost host;
    g_actorHooks = ActorHooks{};
    EXPECT_FALSE(host.HasPlayerActor());
    host.SetPlayerMountFlag(1); // no world: nothing happens

    CWorld world;
    g_actorHooks.currentWorld = [&world] { return &world; };
    EXPECT_FALSE(host.HasPlayerActor());
    g_worldHooks.makePlayer = [] { return new CPlayer; };
    auto* player = static_cast<CPlayer*>(world.CreatePlayer());
    g_worldHooks.makePlayer = nullptr;
    ASSERT_NE(player, nullptr);
    player->SetJob(1);
    ASSERT_TRUE(host.HasPlayerActor());
    host.SetPlayerMountFlag(1);
    host.SendPlayerActorMsg(CPc::MSG_MOUNT_ON);
    EXPECT_EQ(player->GetMountFlag(), 1);
    EXPECT_NE(player->GetSpriteJob(), 1);
    EXPECT_EQ(player->GetSpriteNames().spr[CPc::LAYER_BODY],
              "body:1:" + std::to_string(player->GetSpriteJob()) + ":0:0");
    g_actorHooks = ActorHooks{};
}

} // namespace

#include "foundation/math/Matrix.h"

namespace
{

TEST(PcDrawTest, FootprintsFollowTheirBitsAndOtherPlayersFadeWhileTheNoticeToggleIsOn)
{
    RecordingPcSpriteNames names;
    g_actorHooks = ActorHooks{};
    std::vector<int> kinds;
    g_actorHooks.spawnFootprints = [&kinds](CGameActor&, int kind) { kinds.push_back(kind); };
    g_sessionMgr.m_accountId = 50;
    CPc other;
    other.aid = 51;
    CPc self;
    self.aid = 50;
    const Matrix view{};

    other.Render(view);
    EXPECT_TRUE(kinds.empty());
    // The effect-state bits of the player's entry ask for the first kind.
    other.SetValue4AndBits(0, CPc::kFootprintStateBit);
    other.Render(view);
    EXPECT_EQ(kinds, (std::vector<int>{1}));
    kinds.clear();
    // Effect 442's draw-style mark asks for the second.
    other.drawStyle = CRenderObject::kStyleCounter8000;
    other.Render(view);
    EXPECT_EQ(kinds, (std::vector<int>{1, 2}));

    other.SetArgb(200, 1, 2, 3);
    g_sessionMgr.m_noticeToggle = 1;
    other.Render(view);
    self.Render(view);
    EXPECT_EQ(other.isFaded, 1);
    EXPECT_EQ(self.isFaded, 0);
    // The fade is for the frame only.
    EXPECT_EQ(other.GetArgb(), 0xC8010203u);
    g_sessionMgr.m_noticeToggle = 0;
    other.Render(view);
    EXPECT_EQ(other.isFaded, 0);
    g_sessionMgr.m_accountId = 0;
    g_actorHooks = ActorHooks{};
}

TEST_F(PcLookTest, OnlyAMountedCharacterAsksWhichHeadgearIgnoresTheRide)
{
    // The layer table says that headgear 600 keeps its place on a mount.
    auto lua = std::make_unique<CLuaBridge>();
    lua->Open();
    const std::string script = "TB_Layer_Priority = { IsIgnoredRidingState = function(id) return id == 600 end }";
    ASSERT_TRUE(lua->RunBuffer(script.data(), static_cast<int>(script.size())));
    ScopedRestore<CLuaBridge*> sessionLua{g_sessionMgr.m_sessionLua, lua.get()};
    constexpr uint32_t kRiding = 1u << 5, kSantaCostume = 1u << 16;
    struct Case
    {
        uint32_t option;
        int mountFlag, baseAction, item;
        bool ignored;
    } cases[] = {
        {kRiding, 0, 0, 600, true},        // riding a mount of the job
        {kRiding, 0, 64, 600, true},
        {0, 1, 16, 600, true},             // the mount flag
        {kRiding, 0, 24, 600, false},      // a pose the rule leaves alone
        {kRiding, 0, 0, 601, false},       // a headgear the table does not name
        {0, 0, 0, 600, false},             // on foot
        {kSantaCostume, 0, 0, 600, false}, // a costume is not a mount
    };
    pc.SetJob(7);
    for (const Case& c : cases)
    {
        pc.option = c.option;
        pc.SetMountFlag(c.mountFlag);
        pc.baseAction = c.baseAction;
        EXPECT_EQ(pc.IsRidingIgnoredLayer(c.item), c.ignored) << c.option << " " << c.mountFlag << " " << c.baseAction;
    }
    pc.option = 0;
    pc.SetMountFlag(0);
}

} // namespace
