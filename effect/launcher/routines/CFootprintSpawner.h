#pragma once

#include "foundation/math/Vec3f.h"

#include <functional>

class CDummyEffectLauncher;
class CGameMode;
class CPc;

// Leaves footprint effects behind a walking player character: on every drawn frame with a
// tick its step counter advances, and twice a period (left foot, then right) a footprint
// effect starts where the last one was left, turned along the way walked since.
class CFootprintSpawner
{
public:
    // Starts a footprint effect at the point: effect id, life in frames, direction.
    using Place = std::function<void(const Vec3f& at, int effectId, int lifeFrames, int direction)>;
    // How long a footprint's carrier lives.
    static constexpr int kLifeFrames = 333;

    // One drawn frame of the character for footprints of kind 1 (small, every 12 ticked
    // frames) or kind 2 (large, every 7, only while the frame count effect 442 keeps in
    // the character is past 7).
    static void Spawn(CPc& pc, int kind, int frameTicks, const Place& place);
    // Starts the footprint effect on a carrier of its own in the game mode's world, the
    // footprint turned by the direction.
    static void PlaceInMode(CGameMode& mode, const Vec3f& at, int effectId, int lifeFrames, int direction);
    // Turns the footprint a carrier just started by the direction.
    static void TurnFootprint(CDummyEffectLauncher* carrier, int direction);
    // The footprint's turn for a step (dx, dz) on the ground, 0..359.
    static int Direction(float dx, float dz);
};
