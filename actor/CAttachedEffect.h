#pragma once

#include "actor/CRenderObject.h"

#include <cstdint>

class CWorld;

// A small effect object of the world: a sprite shown at a place or over an owner object.
// The owner is kept by its object id and looked up in the world at each step, so an
// owner that leaves ends the effect instead of leaving it pointing at nothing.
class CAttachedEffect : public CRenderObject
{
public:
    CAttachedEffect();

    // Binds the effect to the object of the id; 0 leaves it where it stands.
    void SetOwnerId(int ownerId) { m_ownerId = ownerId; }
    int GetOwnerId() const { return m_ownerId; }
    // The owner among the world's actors, the player, ground items and skill units; null
    // without one or once it has gone.
    CGameObject* FindOwner() const;
    // Milliseconds since the effect started.
    uint32_t Age() const;

protected:
    // The effect's time starts again now.
    void Restart();
    // Stands the effect on its owner's position; false when its owner has gone.
    bool FollowOwner();
    // The action set last has been shown to its end once (true without an action file).
    bool ActionPlayed() const;
    // The world the effect is filed in, else the game mode's.
    CWorld* EffectWorld() const;

private:
    int32_t m_ownerId = 0;
    uint32_t m_startTime = 0;
};
