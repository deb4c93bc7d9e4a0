#pragma once

#include "effect/CParticle.h"

class CActRes;
class CSprRes;

// A particle that plays one action of a sprite and action pair: every draw it advances
// the motion (by its frame delay) and queues one quad per sprite clip of the motion,
// billboarded and projected through the camera. It holds a lock on the sprite and the
// action while it keeps them.
class CSpriteParticle : public CParticle
{
public:
    // What happens when the action has played its last motion.
    enum PlayMode
    {
        PLAY_LOOP = 0,
        PLAY_ONCE = 1, // life becomes -1 and nothing more is drawn
        PLAY_HOLD = 2, // stays on the last motion
        PLAY_FROZEN = 3 // the motion never changes
    };

    CSpriteParticle(const Vec3f& position, int renderFlags);
    ~CSpriteParticle() override;

    // CParticle::Reset, then the sprite fields cleared; the held sprite and action are
    // unlocked, so a particle back in its pool keeps no resource from being purged.
    void Reset();

    // Unlock the resource held before, take the named one and lock it; null when it
    // does not load.
    void SetSprite(const char* name);
    void SetAction(const char* name);
    CSprRes* GetSprite() const { return sprite; }
    CActRes* GetAction() const { return action; }

    void Render();

    int32_t effectWords[4] = {}; // free for the owning effect
    float frameDelay = 0.0f;     // advance when age is a multiple of its whole part; 0: every draw
    float effectFloat3 = 0.0f;   // free
    int32_t actionIndex = 0;
    int32_t motionIndex = 0;
    int32_t playMode = PLAY_LOOP;

private:
    void ReleaseResources();

    CSprRes* sprite = nullptr;
    CActRes* action = nullptr;
};
