#include "effect/classes/missiles/CSpriteMissileEffect.h"

#include "effect/CEffectEnvironment.h"
#include "effect/CSpriteParticle.h"
#include "effect/EffectUtility.h"
#include "effect/classes/common/SpriteCompanions.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr int kMissileRenderFlags = 257;
// Drawn this far above the effect (y grows downwards).
constexpr float kMissileLift = -10.0f;
// From the tenth tick of the effect on, each sprite loses this much opacity a tick.
constexpr int kMissileFadeFromFrame = 9;
constexpr int32_t kMissileFadePerTick = 40;

} // namespace

CSpriteMissileEffect::CSpriteMissileEffect(int effectId, int count, int gap, const char* sprite, const char* action)
    : CEffect(effectId), m_count(count), m_gap(gap), m_spriteName(sprite), m_actionName(action)
{
}

bool CSpriteMissileEffect::Init()
{
    for (int i = 0; i < m_count; ++i)
    {
        CSpriteParticle* missile = TakeEffectSprite(*this, kMissileRenderFlags, i, m_spriteName, m_actionName);
        if (!missile)
            continue;
        StartFlight(*missile);
        // Negative while it waits for its turn.
        missile->age = -m_gap * i;
        m_sprites.push_back(missile);
    }
    m_duration = kFlightTicks;
    return true;
}

void CSpriteMissileEffect::StartFlight(CSpriteParticle& sprite) const
{
    sprite.offset = {};
    const float dx = m_attachPosition.x - m_position.x;
    const float dz = m_attachPosition.z - m_position.z;
    float h = static_cast<float>(std::atan2(static_cast<double>(dx), static_cast<double>(-dz)) * 180.0 / kEffectPi);
    if (h < 0.0f)
        h += 360.0f;
    float heading = 180.0f - h;
    if (heading < 0.0f)
        heading += 360.0f;
    sprite.iparam0 = static_cast<int32_t>(heading);
    sprite.frameDelay = std::sqrt(dx * dx + dz * dz) / static_cast<float>(kFlightTicks);
}

void CSpriteMissileEffect::StepFlight(CSpriteParticle& sprite, float cameraLongitude) const
{
    sprite.angle = static_cast<float>(sprite.iparam0) - cameraLongitude;
    const Vec3f way = m_attachPosition - m_position;
    const float length = std::sqrt(way.x * way.x + way.y * way.y + way.z * way.z);
    // A target on the effect's own place gives no direction: the sprite stays.
    if (length > 0.0f)
        sprite.offset += way * (sprite.frameDelay / length);
    sprite.position = {m_position.x + sprite.offset.x, m_position.y + kMissileLift, m_position.z + sprite.offset.z};
    if (m_frameCounter > kMissileFadeFromFrame)
        sprite.alpha = std::max(0, sprite.alpha - kMissileFadePerTick);
}

void CSpriteMissileEffect::Update()
{
    const float longitude = CEffectEnvironment::Current().GetCameraLongitude();
    for (CSpriteParticle* missile : m_sprites)
    {
        if (missile->age >= 0)
        {
            // The target's place is followed while the target exists.
            SetTarget(m_targetGid);
            StepFlight(*missile, longitude);
        }
        ++missile->age;
    }
}

void CSpriteMissileEffect::Render()
{
    for (CSpriteParticle* missile : m_sprites)
        if (missile->age > 0 && missile->age < kFlightTicks)
            missile->Render();
}

bool CSpriteMissileEffect::IsAlive()
{
    for (const CSpriteParticle* missile : m_sprites)
        if (missile->age < kFlightTicks)
            return true;
    return false;
}

void CSpriteMissileEffect::Release()
{
    FreeEffectSprites(m_sprites);
}
