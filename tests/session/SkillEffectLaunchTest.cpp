// Skill effects and sounds on the caster, the target and the ground: the answers of the
// skill-effect data files first, the built-in rows for skills they do not describe.
#include "RecordingSkillEffectHost.h"
#include "foundation/lua/CLuaBridge.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"
#include "session/CSkillTargetEffectTable.h"
#include "tests/session/CSkillTargetEffectTableAccess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

using LaunchLines = std::vector<std::string>;

// A session host whose game-mode messages land in the effect host's call list, so one
// list shows the order of sounds, effects and camera shakes.
class ModeHost : public CSessionHost
{
public:
    explicit ModeHost(std::vector<std::string>& calls) : m_calls(calls) {}
    bool gameMode = true;
    bool IsGameMode() override { return gameMode; }
    void SendGameModeMsg(int msg, int a, int b, int c, int d) override
    {
        m_calls.push_back("mode " + std::to_string(msg) + " " + std::to_string(a + b + c + d));
    }

private:
    std::vector<std::string>& m_calls;
};

constexpr const char* kDataScript = R"(
local info = {
  [5001] = { wave = "effect\\cast.wav", caster = { 900, 901, -1, 902 }, onTarget = true,
             twave = "hit.wav", target = { 910, -1, 911 }, ground = { 920, 921 }, begin = 930 },
  [5002] = { caster = { 905 } },
  [14]   = { target = {} },
  [5003] = { wave = "effect\\broken.wav" },
  [5004] = { many = true },
}
probes = 0
function HaveSkillEffectInfo(id) return info[id] ~= nil end
function GetEffectWaveFileName(id) return info[id].wave or "" end
function GetTargetEffectWaveFileName(id) return info[id].twave or "" end
function GetEffectNum(id)
  if id == 5003 then error("broken count") end
  if info[id].many then return 1000000000 end
  return #(info[id].caster or {})
end
function GetEffectID(id, i)
  probes = probes + 1
  if info[id].many then return -1 end
  return info[id].caster[i]
end
function IsOnTarget(id) return info[id].onTarget == true end
function GetTargetEffectNum(id)
  if id == 5003 then error("broken count") end
  return #(info[id].target or {})
end
function GetTargetEffectID(id, i) return info[id].target[i] end
function GetGroundEffectNum(id)
  if id == 5003 then error("broken count") end
  return #(info[id].ground or {})
end
function GetGroundEffectID(id, i) return info[id].ground[i] end
function GetBeginEffectID(id) return info[id].begin or -1 end
)";

class SkillEffects : public ::testing::Test
{
protected:
    void SetUp() override
    {
        session = std::make_unique<CSessionMgr>();
        session->SetHost(&mode);
        session->SetSkillEffectHost(&fx);
        caster.gid = 100;
        caster.pos = Vec3f(10, 0, 20);
        target.gid = 200;
        target.pos = Vec3f(40, -3, 60);
    }
    void UseDataScripts()
    {
        auto* lua = new CLuaBridge();
        lua->Open();
        ASSERT_TRUE(
            lua->RunBuffer(kDataScript, static_cast<int>(std::char_traits<char>::length(kDataScript))));
        session->m_sessionLua = lua;
    }
    void Hit(int skillId, int hitCount = 1)
    {
        session->LaunchSkillTargetEffects(skillId, hitCount, C(), T());
    }
    CGameActor* C() { return caster.Handle(); }
    CGameActor* T() { return target.Handle(); }

    RecordingSkillEffectHost fx;
    ModeHost mode{fx.calls};
    std::unique_ptr<CSessionMgr> session;
    FakeActor caster;
    FakeActor target;
    // The player a test gives the host (fx.localPlayer): a member, so that it outlives
    // every call the session makes through the host.
    FakeActor player;
};

// ---- The data-driven layer ---------------------------------------------------------------

TEST_F(SkillEffects, CasterEffectsFollowTheDataFilesInOrder)
{
    UseDataScripts();
    fx.registered = {901};
    EXPECT_TRUE(session->LaunchSkillEffectInfo(5001, C(), T()));
    EXPECT_EQ(fx.Take(), (LaunchLines{"wave effect\\cast.wav", "effect 100 900", "aim 900 (40,-3,60)",
                                      "managed 901 owner 100 at (10,0,20) target 200 param -1",
                                      "effect 100 902", "aim 902 (40,-3,60)"}));
}

TEST_F(SkillEffects, CasterEffectsWithoutCasterOrOnThemselves)
{
    UseDataScripts();
    fx.registered = {901};
    // No caster: effect-manager effects still start, without owner and at the origin;
    // launcher effects need an actor and are skipped.
    EXPECT_TRUE(session->LaunchSkillEffectInfo(5001, nullptr, T()));
    EXPECT_EQ(fx.Take(),
              (LaunchLines{"wave effect\\cast.wav", "managed 901 owner 0 at (0,0,0) target 200 param -1"}));
    // A skill on oneself names no target.
    EXPECT_TRUE(session->LaunchSkillEffectInfo(5001, C(), C()));
    LaunchLines calls = fx.Take();
    EXPECT_EQ(calls[2], "aim 900 (10,0,20)");
    EXPECT_EQ(calls[3], "managed 901 owner 100 at (10,0,20) target 0 param -1");
    // Without a target the launcher effect is not aimed.
    EXPECT_TRUE(session->LaunchSkillEffectInfo(5002, C(), nullptr));
    EXPECT_EQ(fx.Take(), (LaunchLines{"effect 100 905"}));
}

TEST_F(SkillEffects, LauncherEffectThatCannotBeMadeGetsNoMessage)
{
    UseDataScripts();
    fx.refused = {900};
    EXPECT_TRUE(session->LaunchSkillEffectInfo(5001, C(), T()));
    EXPECT_EQ(fx.Take(), (LaunchLines{"wave effect\\cast.wav", "effect 100 900", "effect 100 901",
                                      "aim 901 (40,-3,60)", "effect 100 902", "aim 902 (40,-3,60)"}));
}

TEST_F(SkillEffects, FailingQueriesKeepTheirPresets)
{
    // No data at all: nothing is described.
    EXPECT_FALSE(session->LaunchSkillEffectInfo(5001, C(), T()));
    EXPECT_FALSE(session->LaunchSkillTargetEffectInfo(5001, T()));
    EXPECT_FALSE(session->LaunchSkillGroundEffectInfo(5001, 1, 2, 3));
    EXPECT_EQ(session->GetLuaBeginEffectId(5001), -1);
    EXPECT_TRUE(fx.Take().empty());

    UseDataScripts();
    EXPECT_FALSE(session->LaunchSkillEffectInfo(77, C(), T()));
    // A described skill whose count cannot be read: the caster side fails after its
    // sound, the target and ground sides count as handled.
    EXPECT_FALSE(session->LaunchSkillEffectInfo(5003, C(), T()));
    EXPECT_EQ(fx.Take(), (LaunchLines{"wave effect\\broken.wav"}));
    EXPECT_TRUE(session->LaunchSkillTargetEffectInfo(5003, T()));
    EXPECT_TRUE(session->LaunchSkillGroundEffectInfo(5003, 1, 2, 3));
    EXPECT_EQ(fx.Take(), (LaunchLines{"wave effect\\broken.wav"}));
    EXPECT_EQ(session->GetLuaBeginEffectId(5001), 930);
    EXPECT_EQ(session->GetLuaBeginEffectId(5002), -1);
}

TEST_F(SkillEffects, HugeEffectCountIsCut)
{
    UseDataScripts();
    EXPECT_TRUE(session->LaunchSkillEffectInfo(5004, C(), T()));
    EXPECT_EQ(session->m_sessionLua->GetGlobalNumber("probes"), 100);
}

TEST_F(SkillEffects, TargetEffectsOfTheDataFilesReplaceTheBuiltInRow)
{
    UseDataScripts();
    fx.registered = {911};
    Hit(5001, 3);
    EXPECT_EQ(fx.Take(), (LaunchLines{"wave hit.wav", "effect 200 910",
                                      "managed 911 owner 200 at (40,-3,60) target 0 param -1"}));
    // Skill 14 has a built-in row, but the data files describe it with no effects.
    Hit(14, 3);
    EXPECT_TRUE(fx.Take().empty());
    // Neither described nor a key of the table.
    Hit(13, 3);
    EXPECT_TRUE(fx.Take().empty());
    // Both actors are needed; nothing happens without one, not even the sound.
    session->LaunchSkillTargetEffects(5001, 1, nullptr, T());
    session->LaunchSkillTargetEffects(5001, 1, C(), nullptr);
    EXPECT_TRUE(fx.Take().empty());
}

TEST_F(SkillEffects, GroundEffectsStartAtThePosition)
{
    UseDataScripts();
    fx.registered = {920};
    fx.durations[921] = 45;
    EXPECT_TRUE(session->LaunchSkillGroundEffectInfo(5001, 1.5f, 2, 3));
    EXPECT_EQ(fx.Take(),
              (LaunchLines{"wave effect\\cast.wav", "managed 920 owner 0 at (1.5,2,3) target 0 param -1",
                           "spawn 921 at (1.5,2,3) for 55 0"}));
    // A launcher object lives in the game mode's world.
    mode.gameMode = false;
    EXPECT_TRUE(session->LaunchSkillGroundEffectInfo(5001, 1.5f, 2, 3));
    EXPECT_EQ(fx.Take(),
              (LaunchLines{"wave effect\\cast.wav", "managed 920 owner 0 at (1.5,2,3) target 0 param -1"}));
    EXPECT_FALSE(session->LaunchSkillGroundEffectInfo(6, 0, 0, 0));
}

// ---- The built-in rows -------------------------------------------------------------------

TEST(SkillTargetEffectKeys, TableHasItsKeysInOrder)
{
    const auto keys = TestAccess<CSkillTargetEffectTable>::Keys();
    EXPECT_EQ(keys.size(), 218u);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());
    EXPECT_EQ(keys.front(), 14);
    EXPECT_EQ(keys.back(), 8442);
    for (int id : {14, 2233, 5004, 8036, 8037, 8038, 8442})
        EXPECT_TRUE(TestAccess<CSkillTargetEffectTable>::HasKey(id)) << id;
    for (int id : {0, 13, 16, 8035, 8039, 8443})
        EXPECT_FALSE(TestAccess<CSkillTargetEffectTable>::HasKey(id)) << id;
}

struct RowCase
{
    int skillId;
    int hitCount;
    bool minEffect;
    LaunchLines calls;
};

TEST_F(SkillEffects, BuiltInRowsLaunchTheirEffectsAndSounds)
{
    player.gid = 1;
    player.pos = Vec3f(5, 1, 5);
    fx.localPlayer = &player;

    const std::vector<RowCase> cases = {
        {14, 3, false, {"effect 200 26", "count 26 3"}},
        {15, 1, false, {"effect 100 27", "aim 27 (40,-3,60)"}},
        {56, 2, false, {"effect 100 148", "count 148 2", "aim 148 (10,0,20)"}},
        {59, 1, false, {"effect 100 80", "aim 80 (40,-3,60)", "effect 100 151", "aim 151 (10,0,20)"}},
        {152, 1, false, {"start 308 100 200 -1"}},
        {219, 1, false, {"effect 1 227", "aim 227 (10,0,20)"}},
        {674, 1, false, {"effect 1 227", "aim 227 (40,-3,60)"}},
        {271, 1, false, {"mode 122 0", "wave effect\\mon_아수라 패황권.wav", "effect 200 266"}},
        {490, 1, false, {"spawn 537 at (40,-3,60) for 100 0"}},
        {654, 1, false, {"wave effect\\EF_FireWall.wav"}},
        {759, 1, false, {"wave _stonecurse.wav"}},
        {5004, 1, false, {"wave dragon_breath.wav"}},
        {2448, 1, false, {"wave effect\\S포이즌버스터.wav"}},
        {2233,
         1,
         false,
         {"wave arrowstorm.wav", "managed 1293 owner 200 at (0,0,0) target 0 param -1",
          "managed 1294 owner 200 at (0,0,0) target 0 param -1", "intparam 1294 600",
          "managed 1294 owner 200 at (0,0,0) target 0 param -1", "intparam 1294 800",
          "managed 1294 owner 200 at (0,0,0) target 0 param -1", "intparam 1294 1000"}},
        {728,
         1,
         true,
         {"wave arrowstorm.wav", "managed 1457 owner 200 at (0,0,0) target 0 param -1",
          "managed 1458 owner 200 at (0,0,0) target 0 param -1", "intparam 1458 600",
          "managed 1458 owner 200 at (0,0,0) target 0 param -1", "intparam 1458 800",
          "managed 1458 owner 200 at (0,0,0) target 0 param -1", "intparam 1458 1000"}},
        {2040,
         4,
         false,
         {"wave effect\\AB_adoramus.wav", "managed 1258 owner 200 at (40,-3,60) target 200 param 4",
          "managed 1259 owner 200 at (40,-3,60) target 200 param 4"}},
        {2040,
         4,
         true,
         {"wave effect\\AB_adoramus.wav", "managed 1428 owner 200 at (40,-3,60) target 200 param 4",
          "managed 1429 owner 200 at (40,-3,60) target 200 param 4"}},
        {2211, 1, false, {"wave crimson_r.wav at (30,0,40)"}},
        {5265, 1, false, {"wave effect\\IG_SHIELD_SHOOTING.wav at (35,-4,55)"}},
        {5298, 1, false, {"wave effect\\MT_A_MACHINE.wav at (35,-4,55)"}},
        {2257, 1, false, {"mode 122 0", "wave effect\\맹호경파산.wav"}},
        {8437, 1, false, {"wave effect\\맹호경파산.wav"}},
        {8009, 1, false, {"effect 200 565"}},
        {8009, 2, false, {"effect 200 566"}},
        {8009, 36, false, {"effect 200 567"}},
        {8413, 1, false, {"wave effect\\EF_FireWall.wav", "effect 100 936", "effect 200 956"}},
        {8415,
         1,
         false,
         {"wave effect\\EF_FireArrow1.wav", "effect 100 936", "mode 122 0", "effect 200 955"}},
        {8418,
         1,
         false,
         {"wave effect\\EF_IceArrow1.wav", "effect 100 886", "effect 100 894", "effect 200 952"}},
        {8421,
         1,
         false,
         {"wave effect\\EF_LightBolt3.wav", "effect 100 937", "mode 122 0", "effect 200 951"}},
        {8422, 1, false, {"wave _stonecurse.wav", "effect 100 938", "effect 200 957"}},
        {8424,
         1,
         false,
         {"wave effect\\wizard_earthspike.wav", "effect 100 938", "mode 122 0", "effect 200 950"}},
        {8426, 1, false, {"wave effect\\화염진.wav"}},
        {8428, 1, false, {"wave effect\\폭염룡.wav"}},
        {2340, 1, false, {"wave effect\\흡기.wav"}},
        {2344, 1, false, {"wave effect\\mon_탄지신통.wav"}},
        {2034, 1, false, {"wave effect\\mon_맹룡과강.wav"}},
        {8434, 1, false, {"wave effect\\기공포.wav"}},
    };
    for (const RowCase& c : cases)
    {
        session->m_isMinEffect = c.minEffect ? 1 : 0;
        Hit(c.skillId, c.hitCount);
        EXPECT_EQ(fx.Take(), c.calls) << c.skillId << " hit " << c.hitCount;
    }
}

TEST_F(SkillEffects, RowsThatNeedTheGameModeOrTheLocalPlayerWaitForThem)
{
    mode.gameMode = false;
    for (int skillId : {47, 152, 490, 219, 674})
        Hit(skillId);
    EXPECT_TRUE(fx.Take().empty());
}

TEST_F(SkillEffects, ArrowStormOnItselfShowsNothing)
{
    session->LaunchSkillTargetEffects(728, 1, C(), C());
    EXPECT_TRUE(fx.Take().empty());
}

TEST_F(SkillEffects, ArrowVolleyCoversTheCellsAroundTheTarget)
{
    Hit(47);
    // The target stands in cell (4, 6); cells are 10 wide and the ground rises with x.
    EXPECT_EQ(fx.Take(), (LaunchLines{"arrow (10,0,20) (40,-3,60) 18", "arrow (10,0,20) (55,0.55,65) 18",
                                      "arrow (10,0,20) (55,0.55,75) 18", "arrow (10,0,20) (55,0.55,55) 18",
                                      "arrow (10,0,20) (35,0.35,65) 18", "arrow (10,0,20) (35,0.35,75) 18",
                                      "arrow (10,0,20) (35,0.35,55) 18", "arrow (10,0,20) (45,0.45,75) 18",
                                      "arrow (10,0,20) (45,0.45,55) 18"}));
}

TEST_F(SkillEffects, DirectionVariantFollowsCameraPlusFacing)
{
    struct Angle
    {
        float camera, facing;
        int effect;
    };
    const Angle cases[] = {{0, 0, 1647},    {300, 60, 1647}, {10, 35, 1646},  {45, 44.9f, 1646},
                           {45, 45, 1645},  {100, 79, 1645}, {90, 90, 1648},  {200, 69.9f, 1648},
                           {200, 70, 1647}, {350, 9, 1647},  {300, 100, 1646}};
    for (const Angle& a : cases)
    {
        fx.cameraAngle = a.camera;
        caster.facing = a.facing;
        Hit(2236);
        EXPECT_EQ(fx.Take(), (LaunchLines{"managed 1650 owner 200 at (0,0,0) target 0 param -1",
                                          "managed " + std::to_string(a.effect) +
                                              " owner 100 at (0,0,0) target 0 param -1"}))
            << a.camera << " + " << a.facing;
    }
}

TEST_F(SkillEffects, RowsSkipEffectsTheActorAlreadyCarries)
{
    Hit(2320);
    EXPECT_EQ(fx.Take(), (LaunchLines{"effect 100 886", "effect 100 890", "wave effect\\LG_MOONSLASHER.wav",
                                      "effect 100 58", "effect 100 885"}));
    Hit(2320); // the caster carries 890 now
    EXPECT_EQ(fx.Take(), (LaunchLines{"effect 100 58", "effect 100 885"}));

    Hit(8435);
    EXPECT_EQ(fx.Take(), (LaunchLines{"effect 200 466", "effect 200 460"}));
    Hit(8435);
    EXPECT_EQ(fx.Take(), (LaunchLines{"effect 200 466"}));
}

TEST_F(SkillEffects, TheMachineTheCasterStandsOnAttacksBeforeItsSound)
{
    player.gid = 1;
    player.pos = Vec3f(5, 1, 5);
    fx.localPlayer = &player;
    fx.running = {{100, 1839}, {200, 1838}};
    Hit(5298);
    EXPECT_EQ(fx.Take(), (LaunchLines{"skill 5298 to 1839", "wave effect\\MT_A_MACHINE.wav at (35,-4,55)"}));
    // The shield shot hands nothing; a caster without a machine only hears it.
    fx.running = {{100, 1839}};
    Hit(5265);
    EXPECT_EQ(fx.Take(), (LaunchLines{"wave effect\\IG_SHIELD_SHOOTING.wav at (35,-4,55)"}));
    fx.running = {{200, 1839}};
    Hit(5298);
    EXPECT_EQ(fx.Take(), (LaunchLines{"wave effect\\MT_A_MACHINE.wav at (35,-4,55)"}));
}

TEST_F(SkillEffects, EveryKeyRunsAndOtherIdsDoNothing)
{
    fx.localPlayer = &player;
    for (int id = -2; id < 9000; ++id)
    {
        Hit(id, 36);
        const LaunchLines calls = fx.Take();
        if (!TestAccess<CSkillTargetEffectTable>::HasKey(id))
        {
            EXPECT_TRUE(calls.empty()) << id;
        }
        for (const std::string& line : calls)
            EXPECT_EQ(line.find("odd-volume"), std::string::npos) << id << ": " << line;
    }
}

} // namespace
