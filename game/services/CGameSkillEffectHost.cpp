#include "game/services/CGameSkillEffectHost.h"

#include "app/CModeMgr.h"
#include "game/mode/CGameMode.h"
#include "world/CWorld.h"

namespace
{

CGameMode* SkillEffectHostMode()
{
    return dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode());
}

} // namespace

void CGameSkillEffectHost::StartEffect(int effectId, CGameActor* owner, CGameActor* target, int parameter)
{
    if (CGameMode* mode = SkillEffectHostMode())
        mode->StartEffect(effectId, owner, target, parameter);
}

void CGameSkillEffectHost::NewArrowEffect(const Vec3f& from, const Vec3f& to, float speed)
{
    if (CGameMode* mode = SkillEffectHostMode())
        mode->NewArrowEffect(from, to, speed);
}

int CGameSkillEffectHost::SpawnEffectLauncher(const Vec3f& position, int effectId, int lifetimeFrames,
                                              int parameter)
{
    CGameMode* mode = SkillEffectHostMode();
    return mode && mode->SpawnEffectLauncher(position, effectId, lifetimeFrames, parameter) ? 1 : 0;
}

float CGameSkillEffectHost::GetCameraAngle()
{
    CGameMode* mode = SkillEffectHostMode();
    return mode ? mode->GetCameraAngle() : 0.0f;
}

void CGameSkillEffectHost::WorldToCell(float x, float z, int* cellX, int* cellY)
{
    CGameMode* mode = SkillEffectHostMode();
    if (mode && mode->GetWorld())
        mode->WorldToCell(x, z, cellX, cellY);
}

void CGameSkillEffectHost::CellToWorld(int cellX, int cellY, float* x, float* z)
{
    CGameMode* mode = SkillEffectHostMode();
    if (mode && mode->GetWorld())
        mode->CellToWorld(cellX, cellY, x, z);
}

float CGameSkillEffectHost::GetGroundHeight(float x, float z)
{
    CGameMode* mode = SkillEffectHostMode();
    return mode && mode->GetWorld() ? mode->GetWorld()->GetHeight(x, z) : 0.0f;
}
