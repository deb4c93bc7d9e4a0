#include "game/mode/CGameMode.h"

#include "actor/C3dGrannyGameActor.h"
#include "actor/CArrowEffect.h"
#include "actor/CCharacterNpc.h"
#include "actor/CCorpse.h"
#include "actor/CDummyEffectLauncher.h"
#include "actor/CGrannyCorpse3d.h"
#include "actor/CMandraAttackEffect.h"
#include "actor/CNpc.h"
#include "actor/SEffectObjectInfo.h"
#include "actor/SPositionInfo.h"
#include "game/mode/GameModeHooks.h"
#include "session/CSessionMgr.h"
#include "world/CWorld.h"

#include <new>
#include <utility>

namespace GameModeCreators
{

// A new object filed at the end of the world's object list; null without a world or
// when it cannot be made.
template <typename T, typename... Args> T* MakeFiled(CWorld* world, Args&&... args)
{
    if (!world)
        return nullptr;
    T* object = new (std::nothrow) T(std::forward<Args>(args)...);
    if (object)
        world->AddGameObject(object);
    return object;
}

} // namespace GameModeCreators

CGameActor* CGameMode::NewNpcActor(int job)
{
    if (CSessionMgr::IsPcJob(job))
        return new (std::nothrow) CCharacterNpc;
    const std::string name = CNpc::JobName(job);
    if (name.find(".gr2") != std::string::npos)
        return new (std::nothrow) C3dGrannyGameActor(name);
    return new (std::nothrow) CNpc;
}

void CGameMode::CreateMousePointer()
{
    m_mousePointer = nullptr;
    if (!m_world || !g_gameModeHooks.makeMousePointer)
        return;
    m_mousePointer = g_gameModeHooks.makeMousePointer(*m_world);
    AddWorldObject(m_mousePointer);
}

CCorpse* CGameMode::NewCorpse(float x, float y, float z, const char* actName, const char* sprName, int action,
                              int motion, float angle)
{
    auto* corpse = GameModeCreators::MakeFiled<CCorpse>(m_world);
    if (corpse)
        corpse->Place(Vec3f(x, y, z), actName, sprName, action, motion, angle);
    return corpse;
}

CGrannyCorpse3d* CGameMode::NewGrannyCorpse3d(float x, float y, float z, float angle, const std::string& modelName)
{
    auto* corpse = GameModeCreators::MakeFiled<CGrannyCorpse3d>(m_world, modelName);
    if (corpse)
        corpse->PlaceModel(Vec3f(x, y, z), angle);
    return corpse;
}

CArrowEffect* CGameMode::NewArrowEffect(const Vec3f& start, const Vec3f& end, float param)
{
    auto* arrow = GameModeCreators::MakeFiled<CArrowEffect>(m_world);
    if (!arrow)
        return nullptr;
    SEffectObjectInfo path;
    path.start = start;
    path.end = end;
    path.param = param;
    arrow->SendMsg(nullptr, CArrowEffect::MSG_TO_POINT, 0, 0, 0, 0, &path);
    return arrow;
}

CArrowEffect* CGameMode::NewArrowEffectToActor(const Vec3f& start, CGameObject* target, float param, int job)
{
    if (!target)
        return nullptr;
    auto* arrow = GameModeCreators::MakeFiled<CArrowEffect>(m_world);
    if (!arrow)
        return nullptr;
    SEffectObjectInfo path;
    path.start = start;
    path.param = param;
    arrow->SendMsg(nullptr, CArrowEffect::MSG_TO_TARGET, 0, target->aid, 0, job, &path);
    return arrow;
}

CMandraAttackEffect* CGameMode::NewMandraAttackEffect(CGameObject* object, int value, float param)
{
    auto* effect = GameModeCreators::MakeFiled<CMandraAttackEffect>(m_world);
    if (!effect)
        return nullptr;
    SEffectObjectInfo info;
    info.param = param;
    effect->SendMsg(nullptr, CMandraAttackEffect::kMsgStart, object ? object->aid : 0, 0, value, 0, &info);
    return effect;
}

CDummyEffectLauncher* CGameMode::SpawnEffectLauncher(const Vec3f& position, int effectId, int lifetimeFrames,
                                                     int param)
{
    if (effectId <= 0 || lifetimeFrames <= 0)
        return nullptr;
    auto* launcher = GameModeCreators::MakeFiled<CDummyEffectLauncher>(m_world);
    if (!launcher)
        return nullptr;
    SPositionInfo place;
    place.position = position;
    launcher->SendMsg(nullptr, CDummyEffectLauncher::kMsgStart, effectId, lifetimeFrames, param, 0, &place);
    return launcher;
}
