#include "skill/SkillStatusActions.h"

#include "actor/CGameActor.h"
#include "actor/IVelEffect.h"
#include "effect/CEffectMgr.h"
#include "effect/classes/auras/CTalismanMarkEffect.h"
#include "skill/CSkillActionMgr.h"
#include "skill/SkillActionMoves.h"

#include <cstdio>

using namespace SkillActionMoves;

namespace
{

// A registered class: the pattern's base with the names of one status.
#define VK_SINGLE_AURA(Class, id, name)                                                                \
    class Class : public CEfstAction_SingleAura                                                        \
    {                                                                                                  \
    public:                                                                                            \
        Class() : CEfstAction_SingleAura(name) {}                                                      \
    };                                                                                                 \
    const SkillActionRegistration<CEfstAction, Class> k##Class(id);
#define VK_START_AND_LOOP(Class, id, start, loop)                                                      \
    class Class : public CEfstAction_StartAndLoop                                                      \
    {                                                                                                  \
    public:                                                                                            \
        Class() : CEfstAction_StartAndLoop(start, loop) {}                                             \
    };                                                                                                 \
    const SkillActionRegistration<CEfstAction, Class> k##Class(id);
#define VK_GOD_MARKS(Class, id, marks)                                                                 \
    class Class : public CEfstAction_GodMarks                                                          \
    {                                                                                                  \
    public:                                                                                            \
        Class() : CEfstAction_GodMarks(marks) {}                                                       \
    };                                                                                                 \
    const SkillActionRegistration<CEfstAction, Class> k##Class(id);

VK_SINGLE_AURA(CEfstAction_HIDDEN_CARD, 1354, "hiddencard_thunder")
VK_SINGLE_AURA(CEfstAction_T_FIVETH_GOD, 1364, "circle_directions_elements_loop")
VK_SINGLE_AURA(CEfstAction_HEAVEN_AND_EARTH, 1365, "soul_of_heaven_and_earth_buff")
VK_SINGLE_AURA(CEfstAction_HOGOGONG, 1366, "howling_of_chul_ho_scared")
VK_SINGLE_AURA(CEfstAction_BREAKINGLIMIT, 1383, "breakinglimit_buff")
VK_SINGLE_AURA(CEfstAction_RULEBREAK, 1384, "rulebreak_buff")
VK_SINGLE_AURA(CEfstAction_NIGHTMARE, 1395, "efst_nightmare")

VK_START_AND_LOOP(CEfstAction_RISING_SUN, 1385, "ske_rising_sun_00", "ske_rising_sun_01")
VK_START_AND_LOOP(CEfstAction_NOON_SUN, 1386, "ske_rising_sun_02", "ske_rising_sun_03")
VK_START_AND_LOOP(CEfstAction_SUNSET_SUN, 1387, "ske_rising_sun_04", "ske_rising_sun_05")
VK_START_AND_LOOP(CEfstAction_RISING_MOON, 1388, "ske_rising_moon_00", "ske_rising_moon_01")
VK_START_AND_LOOP(CEfstAction_MIDNIGHT_MOON, 1389, "ske_rising_moon_02", "ske_rising_moon_03")
VK_START_AND_LOOP(CEfstAction_DAWN_MOON, 1390, "ske_rising_moon_04", "ske_rising_moon_05")
VK_START_AND_LOOP(CEfstAction_SKY_ENCHANT, 1392, "ske_enchanting_sky_00", "ske_enchanting_sky_01")

VK_GOD_MARKS(CEfstAction_T_FIRST_GOD, 1360, 1)
VK_GOD_MARKS(CEfstAction_T_SECOND_GOD, 1361, 2)
VK_GOD_MARKS(CEfstAction_T_THIRD_GOD, 1362, 3)
VK_GOD_MARKS(CEfstAction_T_FOURTH_GOD, 1363, 4)

#undef VK_SINGLE_AURA
#undef VK_START_AND_LOOP
#undef VK_GOD_MARKS

// The two auras of the communion, laid and lifted in the same order.
class CEfstAction_TEMPORARY_COMMUNION : public CEfstAction
{
public:
    void OnStatusOn(int, int, CGameActor* actor) override
    {
        NamedEffectOn(actor, "temporary_communion_buff_bottom");
        NamedEffectOn(actor, "temporary_communion_buff");
    }
    void OnStatusOff(int, int, CGameActor* actor) override
    {
        if (!actor)
            return;
        RemoveNamedEffect("temporary_communion_buff_bottom", *actor);
        RemoveNamedEffect("temporary_communion_buff", *actor);
    }
    void OnStatusRestore(int efstId, int value, CGameActor* actor) override { OnStatusOn(efstId, value, actor); }
};
const SkillActionRegistration<CEfstAction, CEfstAction_TEMPORARY_COMMUNION> kEfstCommunion(1377);

// The festivals play once; their visual is not taken away with the status.
class CEfstAction_MARINE_FESTIVAL : public CEfstAction
{
public:
    void OnStatusOn(int, int, CGameActor* actor) override { NamedEffectOn(actor, "marine_festival_of_ki_sul"); }
};
const SkillActionRegistration<CEfstAction, CEfstAction_MARINE_FESTIVAL> kEfstMarine(1367);

class CEfstAction_SANDY_FESTIVAL : public CEfstAction
{
public:
    void OnStatusOn(int, int, CGameActor* actor) override { NamedEffectOn(actor, "sandy_festival_of_ki_sul"); }
};
const SkillActionRegistration<CEfstAction, CEfstAction_SANDY_FESTIVAL> kEfstSandy(1368);

class CEfstAction_STAR_BURST : public CEfstAction
{
public:
    static constexpr int kEffect = 2348;
    void OnStatusOn(int, int, CGameActor* actor) override
    {
        if (actor)
            LaunchActorEffect(kEffect, *actor);
    }
    void OnStatusOff(int, int, CGameActor* actor) override
    {
        if (actor)
            RemoveActorEffect(kEffect, *actor);
    }
    void OnStatusRestore(int efstId, int value, CGameActor* actor) override { OnStatusOn(efstId, value, actor); }
};
const SkillActionRegistration<CEfstAction, CEfstAction_STAR_BURST> kEfstStarBurst(1391);

// Takes every aim counter and the full mark off the actor.
void RemoveAimCounters(CGameActor& actor)
{
    for (int count = 0; count <= 10; ++count)
    {
        char name[32];
        std::snprintf(name, sizeof name, "intensive_aim_%02d", count);
        RemoveNamedEffect(name, actor);
    }
    RemoveNamedEffect("intensiveaim_full", actor);
}

class CEfstAction_INTENSIVE_AIM : public CEfstAction
{
public:
    void OnStatusOff(int, int, CGameActor* actor) override
    {
        if (actor)
            RemoveAimCounters(*actor);
    }
};
const SkillActionRegistration<CEfstAction, CEfstAction_INTENSIVE_AIM> kEfstAim(1345);

// The aim count shown over the actor, with the full mark at ten.
class CEfstAction_INTENSIVE_AIM_COUNT : public CEfstAction
{
public:
    void OnStatusOn(int, int value, CGameActor* actor) override
    {
        if (!actor)
            return;
        RemoveAimCounters(*actor);
        char name[32];
        std::snprintf(name, sizeof name, "intensive_aim_%02d", value);
        LaunchNamedEffect(name, *actor);
        if (value == 10)
            LaunchNamedEffect("intensiveaim_full", *actor);
    }
    void OnStatusRestore(int efstId, int value, CGameActor* actor) override { OnStatusOn(efstId, value, actor); }
};
const SkillActionRegistration<CEfstAction, CEfstAction_INTENSIVE_AIM_COUNT> kEfstAimCount(1346);

class CEfstAction_SHADOW_CLOCK : public CEfstAction
{
public:
    static constexpr int kShadow = 963;
    void OnStatusOn(int, int, CGameActor* actor) override
    {
        if (!actor)
            return;
        PlaceNamedEffect("kagekakusi", actor->position);
        LaunchLauncherEffect(kShadow, *actor);
    }
    void OnStatusOff(int, int, CGameActor* actor) override
    {
        if (!actor)
            return;
        // One removal for each shadow the actor carries, counted first, so that a shadow
        // the message cannot remove does not keep the loop going.
        int shadows = 0;
        for (const IVelEffect* effect : actor->GetEffects())
            shadows += effect && effect->GetEffectId() == kShadow ? 1 : 0;
        for (int i = 0; i < shadows && actor->HasEffect(kShadow); ++i)
            actor->SendMsg(nullptr, CAbleToMakeEffect::MSG_REMOVE_EFFECT, kShadow);
    }
    void OnStatusRestore(int, int, CGameActor* actor) override
    {
        if (actor)
            LaunchLauncherEffect(kShadow, *actor);
    }
};
const SkillActionRegistration<CEfstAction, CEfstAction_SHADOW_CLOCK> kEfstShadowClock(1393);

} // namespace

void CEfstAction_SingleAura::OnStatusOn(int, int, CGameActor* actor)
{
    NamedEffectOn(actor, m_name);
}

void CEfstAction_SingleAura::OnStatusOff(int, int, CGameActor* actor)
{
    if (actor)
        RemoveNamedEffect(m_name, *actor);
}

void CEfstAction_SingleAura::OnStatusRestore(int efstId, int value, CGameActor* actor)
{
    OnStatusOn(efstId, value, actor);
}

void CEfstAction_StartAndLoop::OnStatusOn(int, int, CGameActor* actor)
{
    NamedEffectOn(actor, m_start);
    NamedEffectOn(actor, m_loop);
}

void CEfstAction_StartAndLoop::OnStatusOff(int, int, CGameActor* actor)
{
    if (actor)
        RemoveNamedEffect(m_loop, *actor);
}

void CEfstAction_StartAndLoop::OnStatusRestore(int, int, CGameActor* actor)
{
    NamedEffectOn(actor, m_loop);
}

void CEfstAction_GodMarks::OnStatusOn(int, int, CGameActor* actor)
{
    if (!actor)
        return;
    // A new count replaces the marks shown before.
    RemoveActorEffect(CTalismanMarkEffect::kEffectId, *actor);
    LaunchActorEffect(CTalismanMarkEffect::kEffectId, *actor, actor->position, 0, m_marks);
}

void CEfstAction_GodMarks::OnStatusOff(int, int, CGameActor* actor)
{
    if (!actor || !g_effectMgr)
        return;
    if (auto* marks = dynamic_cast<CTalismanMarkEffect*>(
            g_effectMgr->FindEffect(actor->aid, CTalismanMarkEffect::kEffectId)))
        marks->PlayEndAnimation();
}

void CEfstAction_GodMarks::OnStatusRestore(int efstId, int value, CGameActor* actor)
{
    OnStatusOn(efstId, value, actor);
}
