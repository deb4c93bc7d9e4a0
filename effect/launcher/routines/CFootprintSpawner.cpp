#include "effect/launcher/routines/CFootprintSpawner.h"

#include "actor/CDummyEffectLauncher.h"
#include "actor/CPc.h"
#include "actor/IVelEffect.h"
#include "effect/launcher/CVelEffect.h"
#include "foundation/math/DegreeTables.h"
#include "game/mode/CGameMode.h"

namespace footprints
{

// The footprint effects: left and right of the small and of the large pair.
constexpr int kSmallLeft = 326;
constexpr int kSmallRight = 327;
constexpr int kLargeLeft = 447;
constexpr int kLargeRight = 448;
// The footprint pictures face this far round from the way walked.
constexpr int kTurn = 135;

} // namespace footprints

int CFootprintSpawner::Direction(float dx, float dz)
{
    const float length = SqrtF(dx * dx + dz * dz);
    int direction = 180;
    if (length > 0.0f)
    {
        const float x = dx / length;
        for (int a = 0; a <= 180; ++a)
            if (CosDeg(a) <= x)
            {
                direction = dz >= 0.0f ? a : 360 - a;
                break;
            }
    }
    direction += footprints::kTurn;
    return direction >= 360 ? direction - 360 : direction;
}

void CFootprintSpawner::Spawn(CPc& pc, int kind, int frameTicks, const Place& place)
{
    const int half = kind == 1 ? 12 : 7;
    const int period = 2 * half;
    if (frameTicks <= 0)
        return;
    int& counter = pc.footprintCounter;
    ++counter;
    if (counter > period)
        counter = 1;
    if (counter < 0)
        counter = 0;
    if (counter == 0)
        pc.footprintLastPos = pc.position;
    if (counter != half && counter != period)
        return;
    const float dx = pc.position.x - pc.footprintLastPos.x;
    const float dz = pc.position.z - pc.footprintLastPos.z;
    pc.footprintLastPos = pc.position;
    const Vec3f at = pc.footprintLastPos;
    if (dx == 0.0f && dz == 0.0f)
        return;
    const int direction = Direction(dx, dz);
    const bool left = counter == half;
    if (kind == 1)
        place(at, left ? footprints::kSmallLeft : footprints::kSmallRight, kLifeFrames, direction);
    // Effect 442 counts its frames into its master's counter as it marks it.
    else if (pc.counter8000 > half)
        place(at, left ? footprints::kLargeLeft : footprints::kLargeRight, kLifeFrames, direction);
}

void CFootprintSpawner::PlaceInMode(CGameMode& mode, const Vec3f& at, int effectId, int lifeFrames, int direction)
{
    TurnFootprint(mode.SpawnEffectLauncher(at, effectId, lifeFrames, direction), direction);
}

void CFootprintSpawner::TurnFootprint(CDummyEffectLauncher* carrier, int direction)
{
    if (!carrier || carrier->GetEffects().empty())
        return;
    // The footprint routine turns its picture by the x of its target; its carrier only
    // faces the direction.
    if (auto* footprint = dynamic_cast<CVelEffect*>(&carrier->GetEffects().back()->Object()))
        footprint->SetTargetPos(Vec3f{static_cast<float>(direction), 0.0f, 0.0f});
}
