#pragma once

#include "foundation/math/Vec3f.h"

#include <cstdint>
#include <functional>
#include <map>
#include <type_traits>

class CEfstAction;
class CGameActor;
class CSkill;
class CSkillAction;
class CSkillObjectAction;

// The registry of the skill, status and ground-unit action classes. Each class registers a
// factory under its id while the program starts (a SkillActionRegistration object in its
// source file); the packet handlers, actors and game mode then ask the manager to run one
// operation of the class registered for an id. For an id without a class the manager
// answers the base class's default and reports that nothing ran, so the caller keeps its
// own handling. Used from the main thread only.
class CSkillActionMgr
{
public:
    using SkillFactory = std::function<CSkillAction*()>;
    using EfstFactory = std::function<CEfstAction*()>;
    using ObjectFactory = std::function<CSkillObjectAction*()>;

    // An answer that may come from no class: found is false and value the default then.
    struct StateAnswer
    {
        bool found = false;
        int value = 0;
        bool operator==(const StateAnswer&) const = default;
    };

    virtual ~CSkillActionMgr();

    // The one manager, made on first use with every registration of the action classes.
    static CSkillActionMgr* GetInstance();
    // Deletes the manager (at shutdown); a later GetInstance makes it anew.
    static void DestroyInstance();
    // Kept for every manager made from now on, and applied to the current one: how the
    // action classes register while the program starts.
    static void AddStartupRegistration(std::function<void(CSkillActionMgr&)> registration);

    // The first factory registered for an id stays; a later one is dropped.
    void RegisterSkillAction(int skillId, SkillFactory factory);
    void RegisterEfstAction(int efstId, EfstFactory factory);
    void RegisterSkillObjectAction(int unitKind, ObjectFactory factory);

    // A new action of the class registered for the id (the caller deletes it); null when none.
    CSkillAction* CreateSkillAction(int skillId) const;
    CEfstAction* CreateEfstAction(int efstId) const;
    CSkillObjectAction* CreateSkillObjectAction(int unitKind) const;
    bool HasEfstAction(int efstId) const { return m_efstActions.count(efstId) != 0; }
    size_t SkillActionCount() const { return m_skillActions.size(); }
    size_t EfstActionCount() const { return m_efstActions.size(); }
    size_t SkillObjectActionCount() const { return m_objectActions.size(); }

    // Dispatch: a fresh action of the id's class runs one operation. The question forms
    // answer the default without a class; the event forms return whether an action ran.
    bool IsPlayerTargetSkill(int skillId) const;
    StateAnswer GetCastState(int skillId) const;
    StateAnswer GetUseState(int skillId) const;
    bool KeepsUserState(int skillId, int actionType) const;
    bool KeepsMotionSpeed(int skillId) const;
    bool KeepsFacingOnGround(int skillId) const;
    int GetGroundScopeSize(int skillId) const;
    bool OnCastBegin(int skillId, int castTimeMs, CGameActor* caster) const;
    bool OnCastTarget(int skillId, CGameActor* caster, CGameActor* target) const;
    bool OnCastAt(int skillId, int castTimeMs, CGameActor* target, int cellX, int cellY) const;
    bool OnSkillEffect(int skillId, int level, CGameActor* source, CGameActor* target) const;
    bool OnGroundSkill(int skillId, int cellX, int cellY, int level, CGameActor* user) const;
    bool OnSkillUse(int skillId, CGameActor* source, CGameActor* target, CSkill* targetUnit) const;
    bool OnHit(int skillId, CGameActor* attacker, CGameActor* target) const;
    bool OnStatusOn(int efstId, int value, CGameActor* actor) const;
    bool OnStatusOff(int efstId, int value, CGameActor* actor) const;
    bool OnStatusRestore(int efstId, int value, CGameActor* actor) const;
    bool OnUnitAppear(int unitKind, int level, CSkill* unit, CGameActor* owner) const;
    bool OnUnitRemove(int unitKind, CSkill* unit) const;

    // The centre of a map cell in world units with the ground height there; (0, 0, 0)
    // while no map with attributes is loaded.
    static Vec3f CellToWorldPos(int cellX, int cellY);

private:
    CSkillActionMgr() = default;

    std::map<int, SkillFactory> m_skillActions;
    std::map<int, EfstFactory> m_efstActions;
    std::map<int, ObjectFactory> m_objectActions;
};

extern CSkillActionMgr* g_skillActionMgr;

// One static object per action class registers the class while the program starts.
template <typename Base, typename Action>
struct SkillActionRegistration
{
    explicit SkillActionRegistration(int id)
    {
        CSkillActionMgr::AddStartupRegistration([id](CSkillActionMgr& mgr) {
            if constexpr (std::is_same_v<Base, CSkillAction>)
                mgr.RegisterSkillAction(id, [] { return static_cast<Base*>(new Action()); });
            else if constexpr (std::is_same_v<Base, CEfstAction>)
                mgr.RegisterEfstAction(id, [] { return static_cast<Base*>(new Action()); });
            else
                mgr.RegisterSkillObjectAction(id, [] { return static_cast<Base*>(new Action()); });
        });
    }
};

// The registration of a skill action class under its skill id.
template <typename Action>
using RegisteredSkillAction = SkillActionRegistration<CSkillAction, Action>;
