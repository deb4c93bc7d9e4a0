#pragma once

#include "actor/CActorSkillEffectHost.h"

// The session's skill effects as the running map answers them: the actor part of its
// base, and the arrows, effect launchers, camera, cells and ground height of the game
// mode. Without a game mode the answers are the neutral ones of the session's host.
class CGameSkillEffectHost : public CActorSkillEffectHost
{
public:
    void StartEffect(int effectId, CGameActor* owner, CGameActor* target, int parameter) override;
    void NewArrowEffect(const Vec3f& from, const Vec3f& to, float speed) override;
    // 1 when a launcher was made, else 0.
    int SpawnEffectLauncher(const Vec3f& position, int effectId, int lifetimeFrames, int parameter) override;
    float GetCameraAngle() override;
    void WorldToCell(float x, float z, int* cellX, int* cellY) override;
    void CellToWorld(int cellX, int cellY, float* x, float* z) override;
    float GetGroundHeight(float x, float z) override;
};
