#include "skill/CEfstAction.h"
#include "skill/CSkillAction.h"
#include "skill/CSkillActionMgr.h"
#include "skill/CSkillObjectAction.h"
#include "skill/SkillTargeting.h"

#include <gtest/gtest.h>

namespace
{

// Made-up ids far from the client's own registrations.
constexpr int kPlainSkill = 99001;
constexpr int kTunedSkill = 99002;
constexpr int kUnregistered = 99099;
constexpr int kPlainStatus = 99001;
constexpr int kPlainUnit = 99001;

int g_calls = 0;

// Overrides nothing: it answers the defaults, yet counts as found.
class PlainSkillAction : public CSkillAction
{
};

class TunedSkillAction : public CSkillAction
{
public:
    bool IsPlayerTargetSkill() const override { return true; }
    int GetCastState() const override { return 88; }
    int GetUseState() const override { return 89; }
    bool KeepsUserState(int actionType) const override { return actionType == 6; }
    int GetGroundScopeSize() const override { return 5; }
    void OnHit(CGameActor*, CGameActor*) override { ++g_calls; }
};

class OtherSkillAction : public CSkillAction
{
public:
    int GetCastState() const override { return 1; }
};

class CountingStatusAction : public CEfstAction
{
public:
    void OnStatusOn(int, int value, CGameActor*) override { g_calls += value; }
};

class PlainUnitAction : public CSkillObjectAction
{
};

const SkillActionRegistration<CSkillAction, PlainSkillAction> kPlain(kPlainSkill);
const SkillActionRegistration<CSkillAction, TunedSkillAction> kTuned(kTunedSkill);
// A second class for an id already taken is dropped.
const SkillActionRegistration<CSkillAction, OtherSkillAction> kOther(kTunedSkill);
const SkillActionRegistration<CEfstAction, CountingStatusAction> kStatus(kPlainStatus);
const SkillActionRegistration<CSkillObjectAction, PlainUnitAction> kUnit(kPlainUnit);

} // namespace

TEST(CSkillActionMgr, AnswersTheRegisteredClassOrTheDefaultAndSaysWhichItWas)
{
    const CSkillActionMgr& mgr = *CSkillActionMgr::GetInstance();
    using Answer = CSkillActionMgr::StateAnswer;
    EXPECT_EQ(mgr.GetCastState(kUnregistered), (Answer{false, 8}));
    EXPECT_EQ(mgr.GetUseState(kUnregistered), (Answer{false, 7}));
    EXPECT_EQ(mgr.GetCastState(kPlainSkill), (Answer{true, 8}));
    EXPECT_EQ(mgr.GetUseState(kPlainSkill), (Answer{true, 7}));
    // The first registration of an id stays.
    EXPECT_EQ(mgr.GetCastState(kTunedSkill), (Answer{true, 88}));
    EXPECT_EQ(mgr.GetUseState(kTunedSkill), (Answer{true, 89}));
    EXPECT_TRUE(mgr.KeepsUserState(kTunedSkill, 6));
    EXPECT_FALSE(mgr.KeepsUserState(kTunedSkill, 0));
    EXPECT_FALSE(mgr.KeepsUserState(kUnregistered, 6));
    EXPECT_EQ(mgr.GetGroundScopeSize(kTunedSkill), 5);
    EXPECT_EQ(mgr.GetGroundScopeSize(kUnregistered), 0);
    EXPECT_TRUE(mgr.IsPlayerTargetSkill(kTunedSkill));
    EXPECT_FALSE(mgr.IsPlayerTargetSkill(kPlainSkill));
}

TEST(CSkillActionMgr, AnEventRunsWhenAClassIsRegisteredEvenOneThatDrawsNothing)
{
    const CSkillActionMgr& mgr = *CSkillActionMgr::GetInstance();
    g_calls = 0;
    // The caller's own hit effect stays off although the class draws nothing.
    EXPECT_TRUE(mgr.OnHit(kPlainSkill, nullptr, nullptr));
    EXPECT_TRUE(mgr.OnHit(kTunedSkill, nullptr, nullptr));
    EXPECT_FALSE(mgr.OnHit(kUnregistered, nullptr, nullptr));
    EXPECT_EQ(g_calls, 1);
    EXPECT_TRUE(mgr.OnCastBegin(kPlainSkill, 1000, nullptr));
    EXPECT_FALSE(mgr.OnCastBegin(kUnregistered, 1000, nullptr));
    EXPECT_TRUE(mgr.OnStatusOn(kPlainStatus, 5, nullptr));
    EXPECT_EQ(g_calls, 6);
    EXPECT_FALSE(mgr.OnStatusOn(kPlainStatus + 1, 5, nullptr));
    EXPECT_TRUE(mgr.HasEfstAction(kPlainStatus));
    EXPECT_FALSE(mgr.HasEfstAction(kPlainStatus + 1));
    EXPECT_TRUE(mgr.OnUnitRemove(kPlainUnit, nullptr));
    EXPECT_FALSE(mgr.OnUnitRemove(kPlainUnit + 1, nullptr));
}

TEST(CSkillActionMgr, AManagerMadeAgainAfterShutdownHasEveryRegistration)
{
    const size_t skills = CSkillActionMgr::GetInstance()->SkillActionCount();
    const size_t statuses = CSkillActionMgr::GetInstance()->EfstActionCount();
    CSkillActionMgr::DestroyInstance();
    EXPECT_EQ(g_skillActionMgr, nullptr);
    const CSkillActionMgr& mgr = *CSkillActionMgr::GetInstance();
    EXPECT_EQ(mgr.SkillActionCount(), skills);
    EXPECT_EQ(mgr.EfstActionCount(), statuses);
    EXPECT_EQ(mgr.GetCastState(kTunedSkill).value, 88);
}

TEST(CSkillActionMgr, ACellHasNoPositionWithoutAMap)
{
    const Vec3f at = CSkillActionMgr::CellToWorldPos(10, 20);
    EXPECT_EQ(at.x, 0.0f);
    EXPECT_EQ(at.y, 0.0f);
    EXPECT_EQ(at.z, 0.0f);
}

TEST(CSkillActionMgr, TheGenericStatusActionsAreRegistered)
{
    const CSkillActionMgr& mgr = *CSkillActionMgr::GetInstance();
    for (int status : {1420, 1421, 1422, 1423, 1424})
        EXPECT_TRUE(mgr.HasEfstAction(status)) << status;
    EXPECT_FALSE(mgr.HasEfstAction(1419));
    EXPECT_FALSE(mgr.HasEfstAction(1344));
}

TEST(SkillTargeting, TheFixedSetsHoldTheirIdsAndNoOthers)
{
    const struct
    {
        int skillId;
        bool playerTarget, shiftTarget, showsUseEffect;
    } cases[] = {
        {4, true, false, true},      {28, true, true, true},     {30, false, true, false},
        {459, false, false, true},   {458, true, false, true},   {460, true, false, true},
        {2611, false, false, true},  {2612, true, false, true},  {2535, false, false, true},
        {2536, false, false, false}, {8240, true, false, true},  {8241, false, false, true},
        {0, false, false, true},     {-1, false, false, true},   {11, false, false, false},
        {21, false, false, false},   {22, false, false, true},   {8221, false, true, true},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(SkillTargeting::IsPlayerTargetSkill(c.skillId), c.playerTarget) << c.skillId;
        EXPECT_EQ(SkillTargeting::IsShiftTargetSkill(c.skillId), c.shiftTarget) << c.skillId;
        EXPECT_EQ(SkillTargeting::ShowsSkillUseEffect(c.skillId), c.showsUseEffect) << c.skillId;
    }
    // The sets' sizes: 142 player-aimed, 60 shift-aimed and 26 without a use effect among
    // the older skills (newer ones answer through their registered actions).
    int player = 0, shift = 0, silent = 0;
    for (int id = 0; id < 9000; ++id)
    {
        if (SkillTargeting::IsPlayerTargetSkill(id) && !CSkillActionMgr::GetInstance()->IsPlayerTargetSkill(id))
            ++player;
        shift += SkillTargeting::IsShiftTargetSkill(id) ? 1 : 0;
        silent += SkillTargeting::ShowsSkillUseEffect(id) ? 0 : 1;
    }
    EXPECT_EQ(player, 142);
    EXPECT_EQ(shift, 60);
    EXPECT_EQ(silent, 26);
    // A registered newer skill joins the player-aimed set through its action.
    EXPECT_TRUE(SkillTargeting::IsPlayerTargetSkill(kTunedSkill));
    EXPECT_FALSE(SkillTargeting::IsPlayerTargetSkill(kPlainSkill));
}
