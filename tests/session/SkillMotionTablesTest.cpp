// The casting and use tables of skills and the two hit-effect maps, read through the
// session as the actor and packet code asks them.
#include "RecordingSessionHost.h"
#include "RecordingSkillEffectHost.h"
#include "foundation/lua/CLuaBridge.h"
#include "session/CSessionMgr.h"
#include "session/CSkillCastTable.h"
#include "session/CSkillHitEffectTables.h"
#include "session/CSkillMotionTable.h"
#include "session/CSkillUseTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class SkillMotionTables : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        session->SetSkillEffectHost(&fx);
    }
    void UseLua(const std::string& script)
    {
        auto* lua = new CLuaBridge();
        lua->Open();
        ASSERT_TRUE(lua->RunBuffer(script.c_str(), static_cast<int>(script.size())));
        session->m_sessionLua = lua;
    }
    std::pair<int, int> Cast(int skillId, int element = 0)
    {
        int effect = 0, motion = 0;
        session->GetSkillCastEffect(skillId, &effect, &motion, element);
        return {effect, motion};
    }
    std::pair<int, int> Use(int skillId)
    {
        int effect = 0, motion = 0;
        session->GetSkillUseEffect(skillId, &effect, &motion);
        return {effect, motion};
    }
    RecordingSkillEffectHost fx;
};

TEST(SkillMotionTableCounts, EveryListedSkillIdBelongsToExactlyOneGroup)
{
    // The casting table lists 801 ids in 117 groups; the use table 830 ids in 58 groups.
    EXPECT_EQ(CSkillCastTable::Table().GroupCount(), 117u);
    EXPECT_EQ(CSkillCastTable::Table().IdCount(), 801u);
    EXPECT_EQ(CSkillCastTable::Table().DuplicateCount(), 0u);
    EXPECT_EQ(CSkillUseTable::Table().GroupCount(), 58u);
    EXPECT_EQ(CSkillUseTable::Table().IdCount(), 830u);
    EXPECT_EQ(CSkillUseTable::Table().DuplicateCount(), 0u);

    // Range ends are members, the ids just outside are not.
    const CSkillMotionTable& cast = CSkillCastTable::Table();
    for (int id : {158, 192, 5214, 5218, 8603, 8605})
        EXPECT_NE(cast.Find(id), nullptr) << id;
    for (int id : {193, 5219, 8606, 0, 3006, 5401})
        EXPECT_EQ(cast.Find(id), nullptr) << id;
}

struct CastCase
{
    int skillId;
    int element;
    bool minEffect;
    int effect;
    int motion;
    std::vector<std::string> calls;
};

TEST_F(SkillMotionTables, CastEffectsByGroupElementAndMinimalEffects)
{
    const std::vector<CastCase> cases = {
        {1, 3, false, 16, 8, {}}, // effect 16 ignores the element
        {9, 0, false, 12, 8, {}}, // element circle without an element
        {9, 1, false, 54, 8, {}},
        {9, 2, false, 56, 8, {}},
        {9, 3, false, 55, 8, {}},
        {9, 4, false, 57, 8, {}},
        {9, 5, false, 59, 8, {}},
        {9, 6, false, 58, 8, {}},
        {9, 7, false, 12, 8, {}},
        {736, 2, false, 56, -1, {}},
        {34, 6, false, 58, 0, {}},
        {45, 0, false, 43, 8, {}},
        {2222, 0, false, 1260, 7, {"wave effect\\EF_BeginSpell.wav"}},
        {2229, 0, true, 1430, 7, {"wave effect\\EF_BeginSpell.wav"}},
        {2352, 0, false, 840, 16, {"wave effect\\달빛세레나데.wav"}},
        {2419, 0, false, 840, 16, {"wave effect\\나락의노래.wav"}},
        {2431, 0, false, 843, 16, {"wave effect\\레라드의이슬.wav"}},
        {5321, 0, false, -1, -1, {"wave effect\\EF_BeginSpell.wav"}},
        {2350, 0, false, 840, 16, {}},
        {5388, 0, false, 2255, 8, {}},
        {8605, 0, false, -1, 8, {}},
        {2564, 0, false, -1, 46, {}},
        {3006, 0, false, 16, 36, {}},
        {3009, 0, false, 16, 36, {}},
        {3011, 0, false, 16, 37, {}},
        {3029, 0, false, 16, 37, {}},
        {3010, 0, false, 16, 8, {}},
        {5401, 0, false, -1, 8, {}},
        {5498, 0, false, -1, 8, {}},
        {6006, 0, false, -1, 8, {}},
        {6007, 0, false, 16, 8, {}},
        {99999, 0, false, 16, 8, {}},
        {-5, 0, false, 16, 8, {}},
    };
    for (const CastCase& c : cases)
    {
        session->m_isMinEffect = c.minEffect ? 1 : 0;
        EXPECT_EQ(Cast(c.skillId, c.element), std::make_pair(c.effect, c.motion))
            << c.skillId << " " << c.element;
        EXPECT_EQ(fx.Take(), c.calls) << c.skillId;
    }
}

TEST_F(SkillMotionTables, UseEffectsByGroupWithoutElementRule)
{
    const std::vector<std::pair<int, std::pair<int, int>>> cases = {
        {9, {12, 7}},      {65, {12, 7}},     {2279, {12, 2}},  {2278, {12, 12}}, {3004, {16, 9}},
        {3005, {16, 36}},  {3006, {-1, 36}},  {3009, {16, 36}}, {3023, {16, 36}}, {3013, {16, 37}},
        {2520, {548, -1}}, {2270, {548, 44}}, {8424, {16, 7}},  {8457, {-1, 7}},  {5021, {-1, 49}},
        {2580, {-1, 51}},  {2032, {771, 7}},  {5401, {-1, 7}},  {6001, {-1, 7}},  {3003, {16, 7}},
        {2222, {16, 7}},   {100000, {16, 7}},
    };
    for (const auto& [skillId, expected] : cases)
        EXPECT_EQ(Use(skillId), expected) << skillId;
    EXPECT_TRUE(fx.Take().empty());
}

TEST_F(SkillMotionTables, RegisteredSkillActionGivesTheMotionOfSkillsInNoGroup)
{
    fx.actions[5401] = {11, 13};
    fx.actions[7000] = {21, 22};
    fx.actions[9] = {30, 31}; // grouped skills keep their group's motion
    EXPECT_EQ(Cast(5401), std::make_pair(-1, 11));
    EXPECT_EQ(Use(5401), std::make_pair(-1, 13));
    EXPECT_EQ(Cast(7000), std::make_pair(16, 21));
    EXPECT_EQ(Use(7000), std::make_pair(16, 22));
    EXPECT_EQ(Cast(9, 1), std::make_pair(54, 8));
    EXPECT_EQ(Use(9), std::make_pair(12, 7));
}

TEST_F(SkillMotionTables, BeginEffectOfTheDataFilesWinsAndSkipsSoundAndElement)
{
    UseLua("local begin = { [9] = 12, [3006] = 777, [3013] = 778, [2222] = 779, [2229] = -1 }\n"
           "function HaveSkillEffectInfo(id) return begin[id] ~= nil or id == 2223 end\n"
           "function GetBeginEffectID(id)\n"
           "  if id == 2223 then error('no begin effect') end\n"
           "  return begin[id]\n"
           "end\n");
    EXPECT_EQ(Cast(9, 1), std::make_pair(12, 8));   // no element rule on a begin effect
    EXPECT_EQ(Cast(3006), std::make_pair(777, 36)); // keeps the override motion
    EXPECT_EQ(Cast(3013), std::make_pair(778, 37));
    EXPECT_EQ(Use(3006), std::make_pair(777, 36));
    EXPECT_EQ(Use(3013), std::make_pair(778, 37));
    EXPECT_EQ(Cast(2222), std::make_pair(779, 8)); // no sound either
    EXPECT_TRUE(fx.Take().empty());
    // A begin effect of -1, or a failing query, falls through to the built-in group.
    EXPECT_EQ(Cast(2229), std::make_pair(1260, 7));
    EXPECT_EQ(Cast(2223), std::make_pair(1260, 7));
    EXPECT_EQ(fx.Take().size(), 2u);
    EXPECT_EQ(session->GetLuaBeginEffectId(3006), 777);
    EXPECT_EQ(session->GetLuaBeginEffectId(2223), -1);
    EXPECT_EQ(session->GetLuaBeginEffectId(4), -1);
}

TEST_F(SkillMotionTables, GroupSoundPlaysOncePerCall)
{
    Cast(2222);
    Cast(2222);
    EXPECT_EQ(fx.Take(),
              (std::vector<std::string>{"wave effect\\EF_BeginSpell.wav", "wave effect\\EF_BeginSpell.wav"}));
}

TEST_F(SkillMotionTables, NullOutputsAreIgnored)
{
    session->GetSkillCastEffect(2222, nullptr, nullptr, 1);
    session->GetSkillUseEffect(9, nullptr, nullptr);
    EXPECT_EQ(fx.Take().size(), 1u);
}

TEST_F(SkillMotionTables, HitEffectMapsAnswerTheirEntriesAndMinusOneOtherwise)
{
    CSessionMgr& s = *session;
    EXPECT_EQ(s.GetSkillHitEffectB(0), -1); // empty before the start-up build
    s.BuildSkillHitEffectTables();

    int valuesA = 0;
    for (const auto& [key, value] : s.m_skillHitEffectsA)
        valuesA += value != -1;
    EXPECT_EQ(valuesA, 40);
    int valuesB = 0;
    for (const auto& [key, value] : s.m_skillHitEffectsB)
        valuesB += value != -1;
    EXPECT_EQ(valuesB, 213);

    EXPECT_EQ(s.m_skillHitEffectsA.count(1), 1u); // stored as none
    EXPECT_EQ(s.GetSkillHitEffectA(1), -1);
    EXPECT_EQ(s.GetSkillHitEffectA(999), -1);
    EXPECT_EQ(s.GetSkillHitEffectB(0), 0);

    const std::vector<std::pair<int, int>> a = {{7, 16},     {53, 16},   {5220, 15}, {763, 89},
                                                {724, 1053}, {760, 454}, {175, 185}, {8, -1}};
    for (const auto& [skillId, effect] : a)
        EXPECT_EQ(s.GetSkillHitEffectA(skillId), effect) << skillId;
    const std::vector<std::pair<int, int>> b = {{1, 1},       {53, 1},     {2518, 1},    {7, 17},
                                                {90, 147},    {92, 147},   {2304, 183},  {5308, 2231},
                                                {5341, 2231}, {780, 2308}, {8457, 2012}, {8050, 2325},
                                                {8054, 2325}, {12, -1},    {5220, 1744}, {3000, -1}};
    for (const auto& [skillId, effect] : b)
        EXPECT_EQ(s.GetSkillHitEffectB(skillId), effect) << skillId;

    // A rebuild starts from empty maps.
    s.m_skillHitEffectsA[5000] = 1;
    s.BuildSkillHitEffectTables();
    EXPECT_EQ(s.GetSkillHitEffectA(5000), -1);
    EXPECT_EQ(s.GetSkillHitEffectA(340), 451);
}

} // namespace
