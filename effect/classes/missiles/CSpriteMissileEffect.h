#pragma once

#include "effect/CEffect.h"

#include <vector>

class CSpriteParticle;

// Sprites thrown one after another from the effect's place toward its target, each
// flying 16 steps over the ground distance, 10 units above the effect, turned on screen
// toward its heading and fading from the effect's tenth tick on. A sprite keeps its
// heading in iparam0, its step in frameDelay (so its animation advances one frame every
// whole step of ticks) and the way it has come in offset.
class CSpriteMissileEffect : public CEffect
{
public:
    static constexpr int kFlightTicks = 16;

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    // While some sprite is younger than its flight.
    bool IsAlive() override;

    const std::vector<CSpriteParticle*>& GetSprites() const { return m_sprites; }

protected:
    // count sprites of these files, gap ticks apart.
    CSpriteMissileEffect(int effectId, int count, int gap, const char* sprite, const char* action);

private:
    void StartFlight(CSpriteParticle& sprite) const;
    void StepFlight(CSpriteParticle& sprite, float cameraLongitude) const;

    int m_count;
    int m_gap;
    const char* m_spriteName;
    const char* m_actionName;
    std::vector<CSpriteParticle*> m_sprites;
};
