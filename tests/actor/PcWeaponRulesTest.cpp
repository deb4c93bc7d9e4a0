// What a player character's weapons and shield show: the shield sprite the client's own
// sprite names give (from the job's shield rules and the item's view number), the weapon
// layers a job has no sprite for, the attack action a job and weapon swing, and the sound
// a blow makes where it lands.
#include "actor/ACTSTRUCT.h"
#include "actor/ActorEffectHooks.h"
#include "actor/CPc.h"
#include "actor/SActorEntryInfo.h"
#include "foundation/lua/CLuaBridge.h"
#include "platform/text/CodePage.h"
#include "resource/CSprRes.h"
#include "resource/CUIResourceMgr.h"
#include "session/CHitSoundTable.h"
#include "session/CJobLookTables.h"
#include "session/CSessionMgr.h"
#include "session/CSessionSpriteNameTables.h"
#include "tests/actor/ActorTestFiles.h"
#include "tests/actor/ActorWorldFixture.h"
#include "tests/actor/RecordingPcSpriteNames.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace
{

CPc* Appear(CPc& pc, int job, int sex, int weapon, int shield)
{
    SActorEntryInfo entry;
    entry.aid = 7;
    entry.job = job;
    entry.sex = sex;
    entry.weapon = weapon;
    entry.shield = shield;
    pc.SendMsg(nullptr, CGameActor::MSG_APPEAR, 0, 0, 0, 0, &entry);
    return &pc;
}

// The item descriptions' view numbers: 2101 is a guard (class 1), 2105 a buckler (2),
// 2110 a mirror shield (4), 1201 a dagger (1).
int ShieldTestViewNumber(int itemId)
{
    switch (itemId)
    {
    case 2101: return 1;
    case 2105: return 2;
    case 2110: return 4;
    case 1201: return 1;
    default: return 0;
    }
}

TEST(PcShieldTest, AShieldTheJobCarriesIsDrawnByTheClassOfItsItem)
{
    // The session's look tables and item view numbers behind the client's sprite-path
    // builder, and the sprite files of a novice's guard and a swordsman's buckler.
    ActorTestFiles files;
    files.WriteAt("방패\\초보자\\초보자_남_가드", {8});
    files.WriteAt("방패\\검사\\검사_여_버클러", {8});
    CLuaBridge lua;
    lua.Open();
    ScopedRestore<CJobLookTables> looks{g_sessionMgr.m_jobLooks};
    g_sessionMgr.m_jobLooks.BuildJobSpriteNames(lua);
    ASSERT_FALSE(g_sessionMgr.HasItemViewLookup());
    g_sessionMgr.SetItemViewLookup(ShieldTestViewNumber);
    const CSessionSpriteNameTables tables(g_sessionMgr);
    ASSERT_TRUE(CUIResourceMgr::CreateInstance());
    CUIResourceMgr::GetInstance()->SetTables(&tables);
    ScopeExit restore([] {
        CUIResourceMgr::DestroyInstance();
        g_sessionMgr.SetItemViewLookup(nullptr);
    });

    const struct
    {
        int job, sex, shield;
        const char* spr; // UTF-8; empty: no shield drawn
    } cases[] = {
        {0, 1, 2101, "방패\\초보자\\초보자_남_가드.spr"},
        {1, 0, 2105, "방패\\검사\\검사_여_버클러.spr"},
        // A novice carries guards only; a swordsman has sprites for classes 1 to 4, but
        // not for this mirror shield; the merchant-smith family none at all.
        {0, 1, 2105, ""},
        {1, 0, 2110, ""},
        {13, 1, 2101, ""},
        {0, 1, 0, ""},
    };
    for (const auto& c : cases)
    {
        CPc pc;
        Appear(pc, c.job, c.sex, 0, c.shield);
        const std::string expected = c.spr[0] ? platform::AcpLiteral(c.spr) : std::string();
        EXPECT_EQ(pc.GetSpriteNames().spr[CPc::LAYER_SHIELD], expected) << c.job << " " << c.shield;
        EXPECT_EQ(pc.GetLayerSprRes(CPc::LAYER_SHIELD) != nullptr, c.spr[0] != 0) << c.job << " " << c.shield;
    }

    // Putting the guard on later draws it too.
    CPc later;
    Appear(later, 0, 1, 0, 0);
    later.SetShield(2101);
    EXPECT_EQ(later.GetSpriteNames().spr[CPc::LAYER_SHIELD], platform::AcpLiteral("방패\\초보자\\초보자_남_가드.spr"));
}

TEST(PcWeaponLayerTest, AJobWithoutASpriteForTheWeaponShowsNoWeaponLayers)
{
    RecordingPcSpriteNames names;
    const struct
    {
        int job, weapon, leftHand;
        bool drawn;
    } cases[] = {
        {0, 2, 0, true},     // a novice's sword
        {0, 3, 0, false},    // no novice sprite for the class
        {1, 5, 0, true},     // a swordsman's spear
        {12, 1, 1201, false}, // two weapons in hand
        {12, 27, 0, true},   // the class of two weapons held together
        {4051, 30, 7, true}, // always drawn for this job
        {1002, 1, 0, true},  // every other job draws class 1 only
        {1002, 2, 0, false},
    };
    for (const auto& c : cases)
    {
        CPc pc;
        Appear(pc, c.job, 1, 0, 0);
        pc.SetWeaponPair(c.weapon, c.leftHand);
        const CPc::SpriteNames& n = pc.GetSpriteNames();
        EXPECT_EQ(!n.spr[CPc::LAYER_WEAPON].empty(), c.drawn) << c.job << " " << c.weapon << " " << c.leftHand;
        EXPECT_EQ(!n.spr[CPc::LAYER_WEAPON_GLOW].empty(), c.drawn) << c.job << " " << c.weapon;
    }
    // A job change asks again: the novice's third class shows once the job has it.
    CPc pc;
    Appear(pc, 0, 1, 3, 0);
    EXPECT_TRUE(pc.GetSpriteNames().spr[CPc::LAYER_WEAPON].empty());
    pc.SetJob(1);
    pc.RebuildBodySpriteName();
    EXPECT_FALSE(pc.GetSpriteNames().spr[CPc::LAYER_WEAPON].empty());
}

TEST(PcAttackMotionTest, SomeJobsSexesAndWeaponsSwingTheSecondAttackAction)
{
    RecordingPcSpriteNames names;
    const struct
    {
        int job, sex, weapon;
        int action; // first frame index of the action swung
    } cases[] = {
        {0, 1, 2, 88}, {0, 0, 2, 80}, {0, 0, 1, 88}, {3, 1, 1, 88}, {3, 1, 11, 80},
        {7, 1, 4, 88}, {7, 1, 2, 80}, {1002, 1, 1, 16},
    };
    for (const auto& c : cases)
    {
        CPc pc;
        Appear(pc, c.job, c.sex, c.weapon, 0);
        ACTSTRUCT act;
        act.action = 0;
        act.targetId = 99;
        act.sourceMotionTime = 300;
        pc.SendMsg(nullptr, CGameActor::MSG_ACTION, 0, 0, 0, 0, &act);
        EXPECT_EQ(pc.baseAction, c.action) << c.job << " " << c.sex << " " << c.weapon;
    }
}

// Where blows land: players, a monster and the sounds the actors ask to play.
class HitSoundTest : public ActorWorldFixture
{
protected:
    void SetUp() override
    {
        ActorWorldFixture::SetUp();
        lua.Open();
        const char* const sounds = "function ReqWeaponHitWaveName(w) if w == 2 then return '_hit_sword.wav' end return '' end";
        ASSERT_TRUE(lua.RunBuffer(sounds, static_cast<int>(std::strlen(sounds))));
        g_sessionMgr.m_hitSounds.BuildBodySoundTable();
        g_sessionMgr.m_hitSounds.LoadWeaponHitWaveNames(&lua);
        g_actorEffectHooks.playSound = [this](const char* name, const Vec3f&) { played.emplace_back(name); };
    }

    // The sounds of one blow of the attacker on the target, as it lands.
    std::vector<std::string> Blow(CGameActor* attacker, CGameActor* target, int damage)
    {
        played.clear();
        ACTSTRUCT act;
        act.action = 0;
        act.targetId = static_cast<int>(target->aid);
        act.damage = damage;
        act.startTime = ServerNow();
        act.sourceMotionTime = 300;
        act.targetMotionTime = 200;
        attacker->SendMsg(nullptr, CGameActor::MSG_ACTION, 0, 0, 0, 0, &act);
        clock.Advance(300);
        target->OnProcess();
        return played;
    }

    RecordingPcSpriteNames names;
    CLuaBridge lua;
    ScopedRestore<CHitSoundTable> sounds{g_sessionMgr.m_hitSounds};
    ScopedRestore<ActorEffectHooks> hooks{g_actorEffectHooks};
    std::vector<std::string> played;
};

TEST_F(HitSoundTest, PlayersSoundLikeTheirArmourAndMonstersLikeTheWeaponThatHitsThem)
{
    auto* knight = Spawn<CPc>(1, 7, 5, 5);
    auto* novice = Spawn<CPc>(2, 0, 6, 5);
    CGameActor* monster = Spawn(3, 1002, 8, 5);
    auto* otherMonster = Spawn(4, 1002, 8, 6);

    EXPECT_EQ(Blow(monster, knight, 10), std::vector<std::string>{"player_metal.wav"});
    EXPECT_EQ(Blow(monster, novice, 10), std::vector<std::string>{"player_clothes.wav"});
    knight->SetWeapon(2);
    EXPECT_EQ(Blow(knight, monster, 10), std::vector<std::string>{"_hit_sword.wav"});
    knight->SetWeapon(4); // no sound of its own in the data: the default
    EXPECT_EQ(Blow(knight, monster, 10), std::vector<std::string>{"_hit_mace.wav"});

    const std::set<std::string> fists{"_hit_fist1.wav", "_hit_fist2.wav", "_hit_fist3.wav", "_hit_fist4.wav"};
    const std::vector<std::string> bare = Blow(novice, monster, 10);
    ASSERT_EQ(bare.size(), 1u);
    EXPECT_EQ(fists.count(bare[0]), 1u) << bare[0];
    const std::set<std::string> plain{"_enemy_hit_normal1.wav", "_enemy_hit_normal2.wav", "_enemy_hit_normal3.wav",
                                      "_enemy_hit_normal4.wav"};
    const std::vector<std::string> clash = Blow(otherMonster, monster, 10);
    ASSERT_EQ(clash.size(), 1u);
    EXPECT_EQ(plain.count(clash[0]), 1u) << clash[0];

    // A miss is silent.
    EXPECT_TRUE(Blow(knight, monster, 0).empty());
}

} // namespace
