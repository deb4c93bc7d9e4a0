#include "skill/SkillObjectActions.h"

#include "actor/CSkill.h"
#include "effect/CEffect.h"
#include "skill/CSkillActionMgr.h"
#include "skill/SkillActionMoves.h"

using namespace SkillActionMoves;

namespace
{

// A numbered effect on the unit at its position, coloured by the unit's level.
class CSkillObjectAction_LevelEffect : public CSkillObjectAction
{
public:
    explicit CSkillObjectAction_LevelEffect(int effectId) : m_effectId(effectId) {}
    void OnUnitAppear(int level, CSkill* unit, CGameActor*) override
    {
        if (unit)
            LaunchActorEffect(m_effectId, *unit, unit->position, 0, level);
    }

private:
    int m_effectId;
};

class CSkillObjectAction_SKE_TWINKLING_GALAXY : public CSkillObjectAction_LevelEffect
{
public:
    CSkillObjectAction_SKE_TWINKLING_GALAXY() : CSkillObjectAction_LevelEffect(2349) {}
};

class CSkillObjectAction_SKE_STAR_CANNON : public CSkillObjectAction_LevelEffect
{
public:
    CSkillObjectAction_SKE_STAR_CANNON() : CSkillObjectAction_LevelEffect(2350) {}
};

class CSkillObjectAction_NW_GRENADES_DROPPING : public CSkillObjectAction_LevelEffect
{
public:
    CSkillObjectAction_NW_GRENADES_DROPPING() : CSkillObjectAction_LevelEffect(2351) {}
};

// The wind shuriken: an effect of the unit flying from its owner to the unit.
class CSkillObjectAction_NPC_FUUMA : public CSkillObjectAction
{
public:
    void OnUnitAppear(int, CSkill* unit, CGameActor* owner) override
    {
        if (unit && owner)
            LaunchActorEffect(2352, *unit, owner->position, unit->aid, -1);
    }
};

constexpr CSkillObjectAction_Named::Script kBombard = {
    {"mission_bombard", "mission_bombard_fire", "mission_bombard_fire_bottom", nullptr}, {}, {}, {}};
constexpr CSkillObjectAction_Named::Script kTotem = {
    {"totem_of_tutelary_bottom_start", "totem_of_tutelary_bottom_loop", "totem_of_tutelary_start",
     "totem_of_tutelary_loop"},
    {"totem_of_tutelary_bottom_loop", "totem_of_tutelary_loop"},
    {"totem_of_tutelary_bottom_end", "totem_of_tutelary_end"},
    {}};
constexpr CSkillObjectAction_Named::Script kBreeze = {{"hyun_roks_breeze_bottom", "hyun_roks_breeze"}, {}, {}, {}};
constexpr CSkillObjectAction_Named::Script kShadowDouble = {{"shinkirou_idle_start", "shinkirou_idle_loop"},
                                                             {"shinkirou_idle_start", "shinkirou_idle_loop"},
                                                             {nullptr, "shinkirou_idle_end"},
                                                             {}};
constexpr CSkillObjectAction_Named::Script kFrostNova = {{"jack_frost_nova_start_bottom", "jack_frost_nova_start",
                                                          "jack_frost_nova_loop_bottom", "jack_frost_nova_loop"},
                                                         {},
                                                         {"jack_frost_nova_end"},
                                                         {}};
constexpr CSkillObjectAction_Named::Script kGravitation = {
    {"ground_gravitation_bottom_start", "ground_gravitation_start", "ground_gravitation_bottom_loop",
     "ground_gravitation_loop"},
    {},
    {},
    {"ground_gravitation_bottom_loop", "ground_gravitation_loop"}};
constexpr CSkillObjectAction_Named::Script kKunaiTrap = {
    {"kunaiarea_01_start", "kunaiarea_01_loop"}, {"kunaiarea_01_loop"}, {"kunaiarea_01_end"}, {}};

class CSkillObjectAction_NW_MISSION_BOMBARD : public CSkillObjectAction_Named
{
public:
    CSkillObjectAction_NW_MISSION_BOMBARD() : CSkillObjectAction_Named(kBombard) {}
    void OnUnitAppear(int level, CSkill* unit, CGameActor* owner) override
    {
        CSkillObjectAction_Named::OnUnitAppear(level, unit, owner);
        if (unit)
            LaunchActorEffect(2354, *unit, unit->position);
    }
};

#define VK_NAMED_UNIT(Class, script)                                                                   \
    class Class : public CSkillObjectAction_Named                                                      \
    {                                                                                                  \
    public:                                                                                            \
        Class() : CSkillObjectAction_Named(script) {}                                                  \
    };
VK_NAMED_UNIT(CSkillObjectAction_SOA_TOTEM_OF_TUTELARY, kTotem)
VK_NAMED_UNIT(CSkillObjectAction_SH_HYUN_ROKS_BREEZE, kBreeze)
VK_NAMED_UNIT(CSkillObjectAction_SS_SBUNSHIN, kShadowDouble)
VK_NAMED_UNIT(CSkillObjectAction_HN_JACK_FROST_NOVA, kFrostNova)
VK_NAMED_UNIT(CSkillObjectAction_HN_GROUND_GRAVITATION, kGravitation)
VK_NAMED_UNIT(CSkillObjectAction_SS_KUNAITRAP, kKunaiTrap)
#undef VK_NAMED_UNIT

template <typename Action>
using RegisteredUnit = SkillActionRegistration<CSkillObjectAction, Action>;

const RegisteredUnit<CSkillObjectAction_SKE_TWINKLING_GALAXY> kUnitGalaxy(286);
const RegisteredUnit<CSkillObjectAction_SKE_STAR_CANNON> kUnitStarCannon(287);
const RegisteredUnit<CSkillObjectAction_NW_GRENADES_DROPPING> kUnitGrenades(288);
const RegisteredUnit<CSkillObjectAction_NPC_FUUMA> kUnitFuuma(290);
const RegisteredUnit<CSkillObjectAction_NW_MISSION_BOMBARD> kUnitBombard(291);
const RegisteredUnit<CSkillObjectAction_SOA_TOTEM_OF_TUTELARY> kUnitTotem(292);
const RegisteredUnit<CSkillObjectAction_SH_HYUN_ROKS_BREEZE> kUnitBreeze(293);
const RegisteredUnit<CSkillObjectAction_SS_SBUNSHIN> kUnitShadowDouble(294);
const RegisteredUnit<CSkillObjectAction_HN_JACK_FROST_NOVA> kUnitFrostNova(295);
const RegisteredUnit<CSkillObjectAction_HN_GROUND_GRAVITATION> kUnitGravitation(296);
const RegisteredUnit<CSkillObjectAction_SS_KUNAITRAP> kUnitKunaiTrap(298);

} // namespace

void CSkillObjectAction_Named::OnUnitAppear(int, CSkill* unit, CGameActor*)
{
    if (!unit)
        return;
    // A unit's every update comes here: a visual it still shows is not launched again, or
    // its removal, which takes one copy, would leave the others behind.
    for (const char* name : m_script.appear)
        if (name && !FindNamedEffect(name, *unit))
            LaunchNamedEffect(name, *unit);
}

void CSkillObjectAction_Named::OnUnitRemove(CSkill* unit)
{
    if (!unit)
        return;
    // Each loop goes, then its end animation is placed where the unit stood.
    for (int i = 0; i < 2; ++i)
    {
        if (m_script.removed[i])
            RemoveNamedEffect(m_script.removed[i], *unit);
        if (m_script.endPlaced[i])
            PlaceNamedEffect(m_script.endPlaced[i], unit->position);
        if (m_script.fadedOut[i])
            if (CEffect* loop = FindNamedEffect(m_script.fadedOut[i], *unit))
                loop->FadeOut();
    }
}
