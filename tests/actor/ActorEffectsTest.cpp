#include "actor/ActorEffectHooks.h"
#include "actor/ActorHooks.h"
#include "actor/CMsgEffect.h"
#include "actor/CNumEffect.h"
#include "actor/CPlayer.h"
#include "actor/SGroundSkillInfo.h"
#include "actor/SSkillUseInfo.h"
#include "actor/ScreenWave.h"
#include "foundation/lua/CLuaBridge.h"
#include "session/CSessionMgr.h"
#include "tests/actor/ActorWorldFixture.h"
#include "tests/actor/StubVelEffect.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{

// A fake effect manager, effect-class table, skill-action registry and sound player that
// write every call into one log and keep which (owner, effect) pairs run.
struct ActorEffectsRecorder
{
    std::vector<std::string> log;
    std::set<std::pair<int, int>> running;
    int ballCount = 0;
    bool keepsUserState = false;
    bool keepsFacing = false;
    bool hitShownByAction = false;

    void Install()
    {
        ActorEffectHooks& h = g_actorEffectHooks;
        h = ActorEffectHooks{};
        h.launchEffect = [this](int owner, int id, const Vec3f&, int target, int colour) {
            log.push_back("launch " + std::to_string(id) + "@" + std::to_string(owner) +
                          (colour != -1 ? " colour " + std::to_string(colour) : "") +
                          (target ? " target " + std::to_string(target) : ""));
            running.insert({owner, id});
            return true;
        };
        h.hasEffect = [this](int owner, int id) { return running.count({owner, id}) != 0; };
        h.killEffect = [this](int owner, int id) {
            log.push_back("kill " + std::to_string(id) + "@" + std::to_string(owner));
            running.erase({owner, id});
        };
        h.effectCall = [this](int owner, int id, ActorEffectCall call, int a, int b) {
            static const char* const kNames[] = {"SetChargeCount", "Shock",   "SetPosition",
                                                 "SetBallCount",   "SetOrbCount", "AddBall",
                                                 "RemoveBall",     "GetBallCount", "MoveToSlot"};
            std::string line = std::string(kNames[static_cast<int>(call)]) + " " + std::to_string(id) + "@" +
                               std::to_string(owner);
            if (call != ActorEffectCall::GetBallCount && call != ActorEffectCall::Shock)
                line += " " + std::to_string(a);
            if (call == ActorEffectCall::AddBall || call == ActorEffectCall::SetPosition)
                line += " " + std::to_string(b);
            log.push_back(line);
            return call == ActorEffectCall::GetBallCount ? ballCount : 0;
        };
        h.onStatus = [this](int status, bool on, int value, CGameActor& actor) {
            log.push_back("status " + std::to_string(status) + (on ? " on " : " off ") + std::to_string(value) +
                          "@" + std::to_string(actor.aid));
        };
        h.onStatusRestore = [this](int status, int value, CGameActor& player) {
            log.push_back("restore " + std::to_string(status) + " " + std::to_string(value) + "@" +
                          std::to_string(player.aid));
        };
        h.keepsUserState = [this](int, int) { return keepsUserState; };
        h.keepsFacingOnGround = [this](int) { return keepsFacing; };
        h.onHit = [this](CGameActor*, CGameActor&, int) { return hitShownByAction; };
        h.playSound = [this](const char* name, const Vec3f&) { log.push_back(std::string("sound ") + name); };
        g_actorHooks.isRegisteredEffect = [](int) { return true; };
        g_actorHooks.removeEffect = [this](int owner, int id) {
            log.push_back("remove " + std::to_string(id) + "@" + std::to_string(owner));
            running.erase({owner, id});
        };
    }
};

// A launcher effect that writes the messages its master sends it into a shared log.
class ActorEffectsTestVelEffect : public StubVelEffect
{
public:
    static std::vector<std::string>* messages;

    void HandleMsg(CGameObject*, int msg, int64_t a, int64_t b, int64_t) override
    {
        if (messages)
            messages->push_back(std::to_string(effectId) + " msg " + std::to_string(msg) + " " + std::to_string(a) +
                                " " + std::to_string(b));
    }
    static VelEffectMade Make()
    {
        auto* effect = new ActorEffectsTestVelEffect;
        return VelEffectMade{reinterpret_cast<CVelEffect*>(static_cast<IVelEffect*>(effect)), effect};
    }
};
std::vector<std::string>* ActorEffectsTestVelEffect::messages = nullptr;

// An actor that keeps the hits queued on it.
class ActorEffectsHitTarget : public CGameActor
{
public:
    void SendMsg(CGameObject* sender, int msg, int64_t a = 0, int64_t b = 0, int64_t c = 0, int64_t d = 0,
                 const CMsgPayload* payload = nullptr) override
    {
        if (msg == MSG_QUEUE_HIT)
            if (const auto* hit = CMsgPayload::As<SHitInfo>(payload))
                hits.push_back(*hit);
        CGameActor::SendMsg(sender, msg, a, b, c, d, payload);
    }
    std::vector<SHitInfo> hits;
};

class ActorEffectsTest : public ActorWorldFixture
{
protected:
    void SetUp() override
    {
        ActorWorldFixture::SetUp();
        fake.Install();
        g_actorHooks.currentWorld = [this] { return &world; };
        g_actorHooks.makeVelEffect = &ActorEffectsTestVelEffect::Make;
        ActorEffectsTestVelEffect::messages = &effectMessages;
        g_screenWave = ScreenWave{};
        savedAccount = g_sessionMgr.m_accountId;
        g_sessionMgr.m_accountId = 0;
        actor = Spawn(7, 1002, 5, 5);
        fake.log.clear();
    }
    void TearDown() override
    {
        ActorEffectsTestVelEffect::messages = nullptr;
        g_actorEffectHooks = ActorEffectHooks{};
        g_screenWave = ScreenWave{};
        g_sessionMgr.m_accountId = savedAccount;
        CPlayer::ActiveStatuses().clear();
        ActorWorldFixture::TearDown();
    }

    using Log = std::vector<std::string>;

    ActorEffectsRecorder fake;
    Log effectMessages;
    CGameActor* actor = nullptr;
    int savedAccount = 0;
};

// ---- Status changes ----------------------------------------------------------------------

struct ActorEffectsStatusCase
{
    const char* name;
    int status;
    int on;
    int value1;
    int value2;
    std::vector<int> runningBefore; // effects of actor 7 that run before the message
    bool localPlayer;
    std::vector<std::string> expected;
};

TEST_F(ActorEffectsTest, EachStatusRowGivesExactlyItsLaunchesRemovalsAndCalls)
{
    const ActorEffectsStatusCase cases[] = {
        {"1193 on, absent", 1193, 1, 0, 0, {}, false, {"launch 1829@7"}},
        {"1193 on, present", 1193, 1, 0, 0, {1829}, false, {}},
        {"1193 off", 1193, 0, 0, 0, {1829}, false, {"kill 1829@7"}},
        {"1196 on", 1196, 1, 5, 0, {}, false, {"launch 1913@7 colour 5"}},
        {"1196 off", 1196, 0, 0, 0, {1913}, false, {"remove 1913@7"}},
        {"1050 on, absent", 1050, 1, 0, 0, {}, false, {"launch 1201@7"}},
        {"1050 on, present", 1050, 1, 0, 0, {1201}, false, {"remove 1201@7", "launch 1201@7"}},
        {"1050 off, present", 1050, 0, 0, 0, {1201}, false, {"remove 1201@7"}},
        {"1050 off, absent", 1050, 0, 0, 0, {}, false, {}},
        {"1208 on, local", 1208, 1, 0, 0, {}, true, {"launch 2272@7"}},
        {"1208 on, local, present", 1208, 1, 0, 0, {2272}, true, {}},
        {"1208 off, local", 1208, 0, 0, 0, {2272}, true, {"remove 2272@7"}},
        {"1208 on, other actor", 1208, 1, 0, 0, {}, false, {}},
        {"1175 on, absent", 1175, 1, 3, 0, {}, false, {"launch 1764@7", "SetChargeCount 1764@7 3"}},
        {"1175 on, present", 1175, 1, 4, 0, {1764}, false, {"SetChargeCount 1764@7 4"}},
        {"1175 off", 1175, 0, 0, 0, {1764}, false, {"remove 1764@7"}},
        {"1175 with a target",
         1175,
         1,
         2,
         8,
         {1764},
         false,
         {"remove 1764@7", "launch 1767@8", "sound effect\\DK_CHARGINGPIERCE3.wav"}},
        {"unknown on", 4242, 1, 9, 0, {}, false, {"status 4242 on 9@7"}},
        {"unknown off", 4242, 0, 9, 0, {}, false, {"status 4242 off 9@7"}},
        {"negative id", -1, 1, 0, 0, {}, false, {"status -1 on 0@7"}},
    };
    Spawn(8, 1002, 7, 7);
    for (const ActorEffectsStatusCase& c : cases)
    {
        fake.log.clear();
        fake.running.clear();
        for (int id : c.runningBefore)
            fake.running.insert({7, id});
        g_sessionMgr.m_accountId = c.localPlayer ? 7 : 0;
        actor->SendMsg(nullptr, CGameActor::MSG_STATUS_CHANGE, c.status, c.on, c.value1, c.value2);
        EXPECT_EQ(fake.log, c.expected) << c.name;
    }
}

TEST_F(ActorEffectsTest, StatusIdsBeyondThirtyTwoBitsStillGoToTheSkillActions)
{
    actor->SendMsg(nullptr, CGameActor::MSG_STATUS_CHANGE, int64_t{1} << 40, 1, 2, 0);
    EXPECT_EQ(fake.log, Log{"status 2147483647 on 2@7"});
}

TEST_F(ActorEffectsTest, TransformationStatusesFillTheirSlotsAndTheirEndClearsThem)
{
    actor->SendMsg(nullptr, CGameActor::MSG_STATUS_CHANGE, 621, 1, 1100);
    EXPECT_EQ(actor->GetDisguiseIndex(), 1100);
    actor->SendMsg(nullptr, CGameActor::MSG_STATUS_CHANGE, 665, 1, 1300);
    EXPECT_EQ(actor->GetDisguiseIndex(), 1300) << "slot 2 goes before slot 0";
    actor->SendMsg(nullptr, CGameActor::MSG_STATUS_CHANGE, 665, 0, 0);
    EXPECT_EQ(actor->GetDisguiseIndex(), 1100);
    actor->SendMsg(nullptr, CGameActor::MSG_STATUS_CHANGE, 621, 0, 0);
    EXPECT_EQ(actor->GetDisguiseIndex(), -1);
    EXPECT_TRUE(fake.log.empty());
}

TEST_F(ActorEffectsTest, TheScreenWaveStatusHoldsTheWaveUntilSwitchedOff)
{
    actor->SendMsg(nullptr, CGameActor::MSG_STATUS_CHANGE, 34, 1);
    EXPECT_TRUE(g_screenWave.IsHeld());
    actor->SendMsg(nullptr, CGameActor::MSG_STATUS_CHANGE, 34, 0);
    EXPECT_FALSE(g_screenWave.IsHeld());
    EXPECT_EQ(g_screenWave.counter, 0);
}

TEST_F(ActorEffectsTest, MessageSeventyThreeMovesTheFallenAngelEffect)
{
    actor->SendMsg(nullptr, CGameActor::MSG_FALLEN_ANGEL_POSITION, 12, 34);
    EXPECT_EQ(fake.log, Log{"SetPosition 1140@7 12 34"});
}

// ---- The player's kept statuses ----------------------------------------------------------

TEST_F(ActorEffectsTest, MapEntryStartsTheKeptStatusEffectsThatAreAbsent)
{
    struct Case
    {
        const char* name;
        std::vector<int> runningBefore;
        Log expected;
    };
    const Case cases[] = {
        {"all absent",
         {},
         {"launch 1913@7 colour 5", "launch 2272@7", "launch 2109@7", "SetBallCount 2109@7 3"}},
        {"all present", {2272, 1913, 2109}, {}},
        {"abyss present", {2109}, {"launch 1913@7 colour 5", "launch 2272@7"}},
    };
    auto* player = new CPlayer;
    player->aid = 7;
    world.AddActor(player);
    for (const Case& c : cases)
    {
        CPlayer::ActiveStatuses() = {{1208, 0}, {1196, 5}, {1244, 3}, {4242, 1}};
        fake.log.clear();
        fake.running.clear();
        for (int id : c.runningBefore)
            fake.running.insert({7, id});
        player->ReapplyMapEntryStatuses();
        EXPECT_EQ(fake.log, c.expected) << c.name;
    }
}

TEST_F(ActorEffectsTest, MapEntryShowsTheShadowBallsTheStatusIconCounts)
{
    // The status came with 3 balls; the servant-weapon count has made them 4 since, on
    // the status's icon.
    ScopedRestore<std::vector<CSessionMgr::PlayerStatus>> icons(g_sessionMgr.m_playerStatusList);
    CSessionMgr::PlayerStatus abyss;
    abyss.statusId = 1244;
    abyss.value = 4;
    g_sessionMgr.m_playerStatusList = {abyss};
    ScopedRestore<std::map<int, int32_t>> kept(CPlayer::ActiveStatuses());
    auto* player = new CPlayer;
    player->aid = 7;
    world.AddActor(player);
    CPlayer::ActiveStatuses() = {{1244, 3}};
    fake.log.clear();
    fake.running.clear();
    player->ReapplyMapEntryStatuses();
    EXPECT_EQ(fake.log, (Log{"launch 2109@7", "SetBallCount 2109@7 4"}));
}

TEST_F(ActorEffectsTest, TheKeptStatusesOutliveThePlayerAndAreRestoredWithItsLook)
{
    g_sessionMgr.m_accountId = 7;
    const int savedChar = g_sessionMgr.m_charId;
    g_sessionMgr.m_charId = 70;
    auto* first = new CPlayer;
    world.AddActor(first);
    first->SetupFromSession();
    first->SendMsg(nullptr, CGameActor::MSG_STATUS_CHANGE, 4242, 1, 6);
    first->SendMsg(nullptr, CGameActor::MSG_STATUS_CHANGE, 4343, 1, 2);
    first->SendMsg(nullptr, CGameActor::MSG_STATUS_CHANGE, 4343, 0, 0);
    fake.log.clear();

    // A map change makes the player anew; the statuses come back with its look.
    auto* second = new CPlayer;
    world.AddActor(second);
    second->SetupFromSession();
    EXPECT_EQ(fake.log, Log{"restore 4242 6@7"});

    // Another character starts with none.
    g_sessionMgr.m_charId = 71;
    fake.log.clear();
    auto* third = new CPlayer;
    world.AddActor(third);
    third->SetupFromSession();
    EXPECT_TRUE(fake.log.empty());
    EXPECT_TRUE(CPlayer::ActiveStatuses().empty());
    g_sessionMgr.m_charId = savedChar;
}

// ---- Spheres and balls -------------------------------------------------------------------

TEST_F(ActorEffectsTest, SpheresOfEachKindAndCount)
{
    const Log removals = {"remove 735@7", "remove 736@7", "remove 737@7", "remove 738@7"};
    const int ids[] = {0, 737, 738, 735, 736, 228};
    for (int kind = 1; kind <= 6; ++kind)
        for (int count : {0, 1, 5})
        {
            actor->SetElementSpheres(0, 0);
            fake.log.clear();
            actor->SetElementSpheres(kind, count);
            Log expected = removals;
            if (count >= 1 && kind <= 5)
            {
                expected.push_back("launch " + std::to_string(ids[kind]) + "@7");
                expected.push_back("SetOrbCount " + std::to_string(ids[kind]) + "@7 " + std::to_string(count));
            }
            EXPECT_EQ(fake.log, expected) << "kind " << kind << " count " << count;
            EXPECT_EQ(actor->GetSphereCount(), count >= 1 ? count : 0);
        }
}

TEST_F(ActorEffectsTest, ANewSphereEndsTheFifthKindsEffectToo)
{
    actor->SetElementSpheres(5, 2);
    fake.log.clear();
    actor->SetElementSpheres(1, 1);
    EXPECT_EQ(fake.log, (Log{"remove 735@7", "remove 736@7", "remove 737@7", "remove 738@7", "remove 228@7",
                             "launch 737@7", "SetOrbCount 737@7 1"}));
}

TEST_F(ActorEffectsTest, BallSlotsDriveOneBallEffect)
{
    struct Step
    {
        int slot;
        int code;
        int ballCount; // what the effect answers when asked
        Log expected;
    };
    const Step steps[] = {
        {0, 1, 0, {"launch 1264@7", "MoveToSlot 1264@7 0"}},   // wind into an empty actor
        {2, 4, 1, {"AddBall 1264@7 1262 2"}},                  // fire (4 & 3 = 0) into slot 2
        {2, 8, 2, {}},                                         // another code of the same element
        {2, 6, 2, {"AddBall 1264@7 1263 2"}},                  // water replaces fire
        {4, 3, 2, {"AddBall 1264@7 1265 4"}},                  // earth
        {2, 0, 3, {"GetBallCount 1264@7", "RemoveBall 1264@7 2"}},
        {4, 0, 2, {"GetBallCount 1264@7", "RemoveBall 1264@7 4"}},
        {3, 0, 1, {}},                                         // an empty slot cleared again
        {0, 0, 1, {"GetBallCount 1264@7", "kill 1264@7"}},     // the last ball ends the effect
        {5, 1, 0, {}},                                         // no such slot
        {-1, 1, 0, {}},
        {1, 2, 0, {"launch 1263@7", "MoveToSlot 1263@7 1"}},   // a new effect after the end
    };
    for (const Step& s : steps)
    {
        fake.log.clear();
        fake.ballCount = s.ballCount;
        actor->SetBallSlot(s.slot, s.code);
        EXPECT_EQ(fake.log, s.expected) << "slot " << s.slot << " code " << s.code;
    }
    EXPECT_EQ(actor->GetBallSlot(1), 2);
}

// ---- Job effects -------------------------------------------------------------------------

TEST_F(ActorEffectsTest, ClearJobEffectsRemovesEachJobEffect)
{
    actor->ClearJobEffects();
    EXPECT_EQ(fake.log, (Log{"remove 976@7", "remove 977@7", "remove 978@7", "remove 979@7", "remove 1022@7",
                             "remove 1023@7", "remove 1226@7", "remove 1227@7"}));
}

// The fourth jobs' aura pair that the service's settings name is removed with the fixed
// list, so a job change or a new level leaves no old aura behind.
TEST_F(ActorEffectsTest, ClearJobEffectsAlsoRemovesTheConfiguredFourthJobAuras)
{
    ScopedRestore<CExternalSettings> settings(g_sessionMgr.m_externalSettings);
    CLuaBridge lua;
    lua.Open();
    const std::string script = "function GetTableBoolValueForC(t, k) return true end\n"
                               "function GetTableIntValueForC(t, k)\n"
                               "  if k == 'MaxLevelEffect4th' then return 1100 end\n"
                               "  if k == 'MaxLevelEffect4th_sub' then return 1101 end\n"
                               "  return 0 end";
    ASSERT_TRUE(lua.RunBuffer(script.c_str(), static_cast<int>(script.size())));
    g_sessionMgr.m_externalSettings.Load(lua, 9, 0, "");
    ASSERT_EQ(g_sessionMgr.GetExternalSetting("MaxLevelEffect4th_sub"), 1101);
    actor->ClearJobEffects();
    EXPECT_EQ(fake.log, (Log{"remove 976@7", "remove 977@7", "remove 978@7", "remove 979@7", "remove 1022@7",
                             "remove 1023@7", "remove 1226@7", "remove 1227@7", "remove 1100@7",
                             "remove 1101@7"}));
}

TEST(ActorLevelAura, TheAuraPairFollowsTheLevelAndTheJobKind)
{
    struct Case
    {
        int job;
        int level;
        bool boss;
        int maxBase;
        int homunMax;
        const char* main;
        const char* sub;
    };
    const Case cases[] = {
        {7, 98, false, 150, 0, nullptr, nullptr},
        {7, 99, false, 150, 0, "Default99LvAura", "Default99LvAura_sub"},
        {7, 149, false, 150, 0, "Default99LvAura", "Default99LvAura_sub"},
        {7, 150, false, 150, 0, "Default150LvAura", "Default150LvAura_sub"},
        {7, 160, false, 160, 0, "Default160LvAura", "Default160LvAura_sub"},
        {7, 185, false, 185, 0, "Default185LvAura", "Default185LvAura_sub"},
        {7, 175, false, 175, 0, "Default99LvAura", "Default99LvAura_sub"},
        {7, 99, false, 99, 0, "Default99LvAura", "Default99LvAura_sub"},
        {7, 120, false, -1, 0, "Default99LvAura", "Default99LvAura_sub"},
        {4252, 200, false, 200, 0, "MaxLevelEffect4th", "MaxLevelEffect4th_sub"},
        {4023, 99, false, 150, 0, "Baby99LvAura", "Baby99LvAura_sub"},
        {4001, 99, false, 150, 0, "SecondHigh99LvAura", "SecondHigh99LvAura_sub"},
        {1002, 99, true, 150, 0, nullptr, "Boss99LvAura_sub"},
        {6001, 150, false, 150, 150, "HomunMaxLvAura", "HomunMaxLvAura_sub"},
        {6001, 99, false, 150, 150, "Homun99LvAura", "Homun99LvAura_sub"},
        {6001, 50, false, 150, 150, nullptr, nullptr},
    };
    for (const Case& c : cases)
    {
        const CGameActor::LevelAura aura = CGameActor::ChooseLevelAura(c.job, c.level, c.boss, c.maxBase, c.homunMax);
        const std::string where = std::to_string(c.job) + " at " + std::to_string(c.level);
        EXPECT_EQ(aura.main ? std::string(aura.main) : "", c.main ? std::string(c.main) : "") << where;
        EXPECT_EQ(aura.sub ? std::string(aura.sub) : "", c.sub ? std::string(c.sub) : "") << where;
    }
}

TEST_F(ActorEffectsTest, ApplyJobEffectWithoutAConfiguredAuraClearsTheRefreshFlag)
{
    actor->level = 99;
    actor->jobEffectRefresh = 1;
    actor->ApplyJobEffect();
    EXPECT_EQ(actor->jobEffectRefresh, 0);
    EXPECT_TRUE(fake.log.empty());
}

// ---- Slots, numbers, tint, smoke -----------------------------------------------------------

TEST_F(ActorEffectsTest, CastEffectTwiceReplacesTheSlotsEffectAndHandsItTheDuration)
{
    actor->SendMsg(nullptr, CGameActor::MSG_CAST_EFFECT, 60, 30);
    IVelEffect* first = actor->castEffect;
    ASSERT_NE(first, nullptr);
    actor->SendMsg(nullptr, CGameActor::MSG_CAST_EFFECT, 61, 45);
    ASSERT_NE(actor->castEffect, nullptr);
    EXPECT_NE(actor->castEffect, first);
    EXPECT_EQ(actor->castEffect->GetEffectId(), 61);
    EXPECT_EQ(CountEffects(*actor, 60), 0) << "the replaced one is let go of";
    EXPECT_EQ(CountEffects(*actor, 61), 1);
    EXPECT_EQ(effectMessages, (Log{"60 msg 80 30 0", "60 msg 24 0 0", "61 msg 80 45 0"}));
}

TEST_F(ActorEffectsTest, TargetEffectSlotIsFilledAndEmptiedApartFromTheCastSlot)
{
    actor->SendMsg(nullptr, CGameActor::MSG_CAST_EFFECT, 60, 30);
    actor->SendMsg(nullptr, CGameActor::MSG_TARGET_EFFECT, 70, 10);
    ASSERT_NE(actor->targetEffect, nullptr);
    EXPECT_EQ(actor->targetEffect->GetEffectId(), 70);
    actor->SendMsg(nullptr, CGameActor::MSG_CLEAR_TARGET_EFFECT);
    EXPECT_EQ(actor->targetEffect, nullptr);
    EXPECT_EQ(CountEffects(*actor, 70), 0);
    ASSERT_NE(actor->castEffect, nullptr);
    EXPECT_EQ(actor->castEffect->GetEffectId(), 60);
    actor->SendMsg(nullptr, CGameActor::MSG_CLEAR_TARGET_EFFECT);
    EXPECT_EQ(actor->castEffect->GetEffectId(), 60);
}

TEST_F(ActorEffectsTest, CastTargetIsStored)
{
    actor->SendMsg(nullptr, CGameActor::MSG_SET_CAST_TARGET, 1234);
    EXPECT_EQ(actor->castTarget, 1234);
}

TEST_F(ActorEffectsTest, ShowNumberFilesAFloatingNumberOverTheActor)
{
    actor->SendMsg(nullptr, CGameActor::MSG_SHOW_NUMBER, -250, 0xFF00FF00, 114, 0);
    CNumEffect* number = nullptr;
    for (CGameObject* object : world.GetGameObjects())
        if (auto* found = dynamic_cast<CNumEffect*>(object))
            number = found;
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->GetValue(), -250);
    EXPECT_EQ(number->GetKind(), 114);
    EXPECT_EQ(number->GetDigits(), "250");
    EXPECT_EQ(number->position.x, actor->position.x);
}

TEST_F(ActorEffectsTest, TintThenUntintRestoresTheExactOriginalColour)
{
    for (int tints : {1, 2})
    {
        actor->SetArgb(200, 10, 20, 30);
        const uint32_t own = actor->GetArgb();
        actor->SendMsg(nullptr, CGameActor::MSG_TINT, 255, 0, 0, 0);
        if (tints == 2)
            actor->SendMsg(nullptr, CGameActor::MSG_TINT, 0, 0, 255, 0);
        EXPECT_TRUE(actor->IsTinted());
        EXPECT_EQ(actor->GetArgb(), tints == 2 ? 0xFF0000FFu : 0xFFFF0000u);
        EXPECT_EQ(actor->GetTintBlue(), tints == 2 ? 255 : 0);
        actor->SendMsg(nullptr, CGameActor::MSG_TINT_OFF);
        EXPECT_EQ(actor->GetArgb(), own) << tints << " tints";
        EXPECT_FALSE(actor->IsTinted());
    }
}

TEST_F(ActorEffectsTest, AColourWritingEffectThatEndsLeavesTheTintOrTheOwnColour)
{
    actor->LaunchEffect(617, 0, 0, 0, 0);
    ASSERT_EQ(CountEffects(*actor, 617), 1);
    actor->SetArgb(50, 0, 0, 0); // what the effect wrote
    actor->SendMsg(&actor->GetEffects()[0]->Object(), CAbleToMakeEffect::MSG_EFFECT_ENDED);
    EXPECT_EQ(actor->GetArgb(), 0xFFFFFFFFu);

    actor->SendMsg(nullptr, CGameActor::MSG_TINT, 0, 128, 0, 0);
    actor->LaunchEffect(809, 0, 0, 0, 0);
    actor->SetArgb(50, 0, 0, 0);
    actor->SendMsg(&actor->GetEffects()[0]->Object(), CAbleToMakeEffect::MSG_EFFECT_ENDED);
    EXPECT_EQ(actor->GetArgb(), 0xFF008000u);
}

// The puff of smoke is the game mode's message effect of kind 5, over the actor.
TEST_F(ActorEffectsTest, SmokeIsTheMessageEffectOfTheSmokeKindOverTheActor)
{
    std::vector<std::pair<int, int>> asked;
    ScopedRestore<decltype(ActorHooks::newMsgEffect)> hook{
        g_actorHooks.newMsgEffect, [&](int kind, int64_t, CGameObject* owner, uint8_t) -> CMsgEffect* {
            asked.emplace_back(kind, owner ? owner->aid : 0);
            return nullptr;
        }};
    actor->SendMsg(nullptr, CGameActor::MSG_SMOKE);
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{5, 7}}));
}

TEST_F(ActorEffectsTest, SizeEffectAndChampionBonusAddToTheDrawingScale)
{
    g_actorEffectHooks.sizeFactor = [](int owner) { return owner == 7 ? 0.5f : 0.0f; };
    g_actorEffectHooks.championSizeBonus = [](int job) { return job == 1002 ? 0.25f : 0.0f; };
    actor->OnProcess();
    EXPECT_FLOAT_EQ(actor->drawSizeBonus, 0.75f);
    g_actorEffectHooks.sizeFactor = nullptr;
    g_actorEffectHooks.championSizeBonus = nullptr;
    actor->OnProcess();
    EXPECT_FLOAT_EQ(actor->drawSizeBonus, 0.0f);
}

TEST_F(ActorEffectsTest, SpherePoseReachesTheOwnEffects)
{
    actor->LaunchEffect(500, 0, 0, 0, 0);
    effectMessages.clear();
    actor->SendMsg(nullptr, CGameActor::MSG_SPHERE_POSE, 736, 1);
    EXPECT_EQ(effectMessages, Log{"500 msg 143 736 1"});
}

// ---- Skill use ---------------------------------------------------------------------------

TEST_F(ActorEffectsTest, SkillUseQueuesTheHitWithItsCountLimitedAndTheHitEffects)
{
    g_sessionMgr.BuildSkillHitEffectTables();
    auto* target = Spawn<ActorEffectsHitTarget>(8, 1002, 7, 7);
    struct Case
    {
        int count;
        int expected;
    };
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{36, 36}, Case{37, 1}, Case{-5, 1}})
    {
        target->hits.clear();
        SSkillUseInfo use;
        use.skillId = 5;
        use.targetId = 8;
        use.count = c.count;
        use.damage = 40;
        use.damageMotionTime = 200;
        actor->SendMsg(nullptr, CGameActor::MSG_SKILL_USED, 0, 0, 0, 0, &use);
        ASSERT_EQ(target->hits.size(), 1u) << c.count;
        EXPECT_EQ(target->hits[0].hitCount, c.expected) << c.count;
        EXPECT_EQ(target->hits[0].skillId, 5);
        EXPECT_EQ(target->hits[0].sourceId, 7);
        EXPECT_EQ(target->hits[0].damage, 40);
        EXPECT_EQ(target->hits[0].effectA, g_sessionMgr.GetSkillHitEffectA(5));
        EXPECT_EQ(target->hits[0].effectB, g_sessionMgr.GetSkillHitEffectB(5));
    }
}

TEST_F(ActorEffectsTest, TheLevelledSkillsSecondHitEffectGrowsWithItsLevel)
{
    g_sessionMgr.BuildSkillHitEffectTables();
    ASSERT_EQ(g_sessionMgr.GetSkillHitEffectB(171), 186);
    auto* target = Spawn<ActorEffectsHitTarget>(8, 1002, 7, 7);
    const int expected[] = {0, 186, 187, 188, 189, 190};
    for (int level = 1; level <= 5; ++level)
    {
        target->hits.clear();
        SSkillUseInfo use;
        use.skillId = 171;
        use.targetId = 8;
        use.level = level;
        actor->SendMsg(nullptr, CGameActor::MSG_SKILL_USED, 0, 0, 0, 0, &use);
        ASSERT_EQ(target->hits.size(), 1u);
        EXPECT_EQ(target->hits[0].effectB, expected[level]) << "level " << level;
    }
    EXPECT_EQ(CGameActor::SkillHitEffectB(171, 6), 186);
}

TEST_F(ActorEffectsTest, SkillUseTurnsTheUserUnlessItsActionKeepsTheState)
{
    Spawn(8, 1002, 9, 5);
    for (bool keeps : {false, true})
    {
        fake.keepsUserState = keeps;
        actor->angle = 0.0f;
        SSkillUseInfo use;
        use.skillId = 5;
        use.targetId = 8;
        use.attackMotionTime = 300;
        actor->SendMsg(nullptr, CGameActor::MSG_SKILL_USED, 0, 0, 0, 0, &use);
        if (keeps)
            EXPECT_FLOAT_EQ(actor->angle, 0.0f);
        else
            EXPECT_NE(actor->angle, 0.0f);
    }
}

TEST_F(ActorEffectsTest, ASkillHitThatLandsShowsItsEffectsUnlessAnActionShowedIt)
{
    for (bool shown : {false, true})
    {
        fake.hitShownByAction = shown;
        auto* target = Spawn(9 + shown, 1002, 7, 7);
        SHitInfo hit;
        hit.time = platform::Clock::Milliseconds();
        hit.sourceId = 7;
        hit.skillId = 5;
        hit.damage = 12;
        hit.effectA = 300;
        hit.effectB = 301;
        target->SendMsg(actor, CGameActor::MSG_QUEUE_HIT, 0, 0, 0, 0, &hit);
        target->OnProcess();
        EXPECT_EQ(CountEffects(*target, 300), shown ? 0 : 1);
        EXPECT_EQ(CountEffects(*target, 301), shown ? 0 : 1);
    }
}

TEST_F(ActorEffectsTest, GroundSkillTurnsToTheCellOrHoldsThePoseOfItsAction)
{
    for (bool keepsFacing : {false, true})
    {
        fake.keepsFacing = keepsFacing;
        actor->angle = 0.0f;
        SGroundSkillInfo use;
        use.skillId = 21;
        use.cellX = 9;
        use.cellY = 5;
        actor->SendMsg(nullptr, CGameActor::MSG_GROUND_SKILL_USED, 0, 0, 0, 0, &use);
        if (keepsFacing)
        {
            EXPECT_FLOAT_EQ(actor->angle, 0.0f);
            EXPECT_EQ(actor->baseAction, 88);
        }
        else
        {
            EXPECT_NE(actor->angle, 0.0f);
        }
    }
}

} // namespace
