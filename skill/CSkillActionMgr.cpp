#include "skill/CSkillActionMgr.h"

#include "app/CModeMgr.h"
#include "game/mode/CGameMode.h"
#include "resource/C3dAttr.h"
#include "skill/CEfstAction.h"
#include "skill/CSkillAction.h"
#include "skill/CSkillObjectAction.h"
#include "world/CWorld.h"

#include <memory>
#include <vector>

CSkillActionMgr* g_skillActionMgr = nullptr;

namespace
{

// Runs one operation of a fresh action (made by one of the Create operations) and deletes
// it; false when no class is registered for the id or the action could not be made.
template <typename Base, typename Call> bool RunAction(Base* made, Call&& call)
{
    const std::unique_ptr<Base> action(made);
    if (!action)
        return false;
    call(*action);
    return true;
}

std::vector<std::function<void(CSkillActionMgr&)>>& StartupRegistrations()
{
    static std::vector<std::function<void(CSkillActionMgr&)>> registrations;
    return registrations;
}

} // namespace

CSkillActionMgr::~CSkillActionMgr() = default;

CSkillActionMgr* CSkillActionMgr::GetInstance()
{
    if (!g_skillActionMgr)
    {
        g_skillActionMgr = new CSkillActionMgr();
        for (const auto& registration : StartupRegistrations())
            registration(*g_skillActionMgr);
    }
    return g_skillActionMgr;
}

void CSkillActionMgr::AddStartupRegistration(std::function<void(CSkillActionMgr&)> registration)
{
    StartupRegistrations().push_back(registration);
    if (g_skillActionMgr)
        registration(*g_skillActionMgr);
    else
        GetInstance();
}

void CSkillActionMgr::DestroyInstance()
{
    delete g_skillActionMgr;
    g_skillActionMgr = nullptr;
}

void CSkillActionMgr::RegisterSkillAction(int skillId, SkillFactory factory)
{
    m_skillActions.emplace(skillId, std::move(factory));
}

void CSkillActionMgr::RegisterEfstAction(int efstId, EfstFactory factory)
{
    m_efstActions.emplace(efstId, std::move(factory));
}

void CSkillActionMgr::RegisterSkillObjectAction(int unitKind, ObjectFactory factory)
{
    m_objectActions.emplace(unitKind, std::move(factory));
}

CSkillAction* CSkillActionMgr::CreateSkillAction(int skillId) const
{
    const auto it = m_skillActions.find(skillId);
    return it == m_skillActions.end() ? nullptr : it->second();
}

CEfstAction* CSkillActionMgr::CreateEfstAction(int efstId) const
{
    const auto it = m_efstActions.find(efstId);
    return it == m_efstActions.end() ? nullptr : it->second();
}

CSkillObjectAction* CSkillActionMgr::CreateSkillObjectAction(int unitKind) const
{
    const auto it = m_objectActions.find(unitKind);
    return it == m_objectActions.end() ? nullptr : it->second();
}

bool CSkillActionMgr::IsPlayerTargetSkill(int skillId) const
{
    bool answer = false;
    RunAction(CreateSkillAction(skillId), [&](CSkillAction& a) { answer = a.IsPlayerTargetSkill(); });
    return answer;
}

CSkillActionMgr::StateAnswer CSkillActionMgr::GetCastState(int skillId) const
{
    StateAnswer answer{false, 8};
    answer.found =
        RunAction(CreateSkillAction(skillId), [&](CSkillAction& a) { answer.value = a.GetCastState(); });
    return answer;
}

CSkillActionMgr::StateAnswer CSkillActionMgr::GetUseState(int skillId) const
{
    StateAnswer answer{false, 7};
    answer.found =
        RunAction(CreateSkillAction(skillId), [&](CSkillAction& a) { answer.value = a.GetUseState(); });
    return answer;
}

bool CSkillActionMgr::KeepsUserState(int skillId, int actionType) const
{
    bool answer = false;
    RunAction(CreateSkillAction(skillId), [&](CSkillAction& a) { answer = a.KeepsUserState(actionType); });
    return answer;
}

bool CSkillActionMgr::KeepsMotionSpeed(int skillId) const
{
    bool answer = false;
    RunAction(CreateSkillAction(skillId), [&](CSkillAction& a) { answer = a.KeepsMotionSpeed(); });
    return answer;
}

bool CSkillActionMgr::KeepsFacingOnGround(int skillId) const
{
    bool answer = false;
    RunAction(CreateSkillAction(skillId), [&](CSkillAction& a) { answer = a.KeepsFacingOnGround(); });
    return answer;
}

int CSkillActionMgr::GetGroundScopeSize(int skillId) const
{
    int answer = 0;
    RunAction(CreateSkillAction(skillId), [&](CSkillAction& a) { answer = a.GetGroundScopeSize(); });
    return answer;
}

bool CSkillActionMgr::OnCastBegin(int skillId, int castTimeMs, CGameActor* caster) const
{
    return RunAction(CreateSkillAction(skillId), [&](CSkillAction& a) { a.OnCastBegin(castTimeMs, caster); });
}

bool CSkillActionMgr::OnCastTarget(int skillId, CGameActor* caster, CGameActor* target) const
{
    return RunAction(CreateSkillAction(skillId), [&](CSkillAction& a) { a.OnCastTarget(caster, target); });
}

bool CSkillActionMgr::OnCastAt(int skillId, int castTimeMs, CGameActor* target, int cellX, int cellY) const
{
    // The cell comes from a 16-bit packet field.
    return RunAction(CreateSkillAction(skillId),
                     [&](CSkillAction& a)
                     {
                         a.OnCastAt(castTimeMs, target,
                                    CellToWorldPos(static_cast<int16_t>(cellX), static_cast<int16_t>(cellY)));
                     });
}

bool CSkillActionMgr::OnSkillEffect(int skillId, int level, CGameActor* source, CGameActor* target) const
{
    return RunAction(CreateSkillAction(skillId),
                     [&](CSkillAction& a) { a.OnSkillEffect(level, source, target); });
}

bool CSkillActionMgr::OnGroundSkill(int skillId, int cellX, int cellY, int level, CGameActor* user) const
{
    return RunAction(CreateSkillAction(skillId),
                     [&](CSkillAction& a) { a.OnGroundSkill(CellToWorldPos(cellX, cellY), level, user); });
}

bool CSkillActionMgr::OnSkillUse(int skillId, CGameActor* source, CGameActor* target,
                                 CSkill* targetUnit) const
{
    return RunAction(CreateSkillAction(skillId),
                     [&](CSkillAction& a) { a.OnSkillUse(source, target, targetUnit); });
}

bool CSkillActionMgr::OnHit(int skillId, CGameActor* attacker, CGameActor* target) const
{
    return RunAction(CreateSkillAction(skillId), [&](CSkillAction& a) { a.OnHit(attacker, target); });
}

bool CSkillActionMgr::OnStatusOn(int efstId, int value, CGameActor* actor) const
{
    return RunAction(CreateEfstAction(efstId), [&](CEfstAction& a) { a.OnStatusOn(efstId, value, actor); });
}

bool CSkillActionMgr::OnStatusOff(int efstId, int value, CGameActor* actor) const
{
    return RunAction(CreateEfstAction(efstId), [&](CEfstAction& a) { a.OnStatusOff(efstId, value, actor); });
}

bool CSkillActionMgr::OnStatusRestore(int efstId, int value, CGameActor* actor) const
{
    return RunAction(CreateEfstAction(efstId),
                     [&](CEfstAction& a) { a.OnStatusRestore(efstId, value, actor); });
}

bool CSkillActionMgr::OnUnitAppear(int unitKind, int level, CSkill* unit, CGameActor* owner) const
{
    return RunAction(CreateSkillObjectAction(unitKind),
                     [&](CSkillObjectAction& a) { a.OnUnitAppear(level, unit, owner); });
}

bool CSkillActionMgr::OnUnitRemove(int unitKind, CSkill* unit) const
{
    return RunAction(CreateSkillObjectAction(unitKind), [&](CSkillObjectAction& a) { a.OnUnitRemove(unit); });
}

Vec3f CSkillActionMgr::CellToWorldPos(int cellX, int cellY)
{
    const auto* mode = dynamic_cast<const CGameMode*>(g_modeMgr.GetGameMode());
    const CWorld* world = mode ? mode->GetWorld() : nullptr;
    if (!world || !world->GetAttr())
        return {0.0f, 0.0f, 0.0f};
    float x = 0.0f, z = 0.0f;
    world->CellToWorld(cellX, cellY, &x, &z);
    // The height at the cell's corner; the position is the cell's centre.
    const float height = world->GetAttr()->GetHeight(x, z);
    return {x + 2.5f, height, z + 2.5f};
}
