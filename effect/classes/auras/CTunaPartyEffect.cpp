#include "effect/classes/auras/CTunaPartyEffect.h"

#include "effect/CEffectEnvironment.h"
#include "effect/CSpriteParticle.h"
#include "effect/EffectUtility.h"
#include "effect/classes/common/SpriteCompanions.h"
#include "foundation/math/DegreeTables.h"

namespace
{

constexpr int kTunaRenderFlags = 257;
constexpr float kTunaOrbitRadius = 10.0f;
constexpr float kTunaOrbitStep = 0.05f;
// fparam[0]: the orbit angle in radians.
constexpr int kTunaOrbitWord = 0;

// The frame (0..7) of the tuna travelling at orbit angle a, seen from the camera's
// longitude.
int TunaFacingFrame(float orbit, float longitude)
{
    float d = orbit / kEffectPi * 180.0f;
    if (d > 360.0f)
        d -= 360.0f * static_cast<float>(static_cast<int>(d / 360.0f));
    float e = d - longitude;
    if (e < 0.0f)
        e += 360.0f;
    int k = static_cast<int>((e - 157.5f) / 45.0f);
    if (k < 0)
        k += 8;
    return k;
}

} // namespace

CTunaPartyEffect::CTunaPartyEffect() : CEffect(kEffectId) {}

bool CTunaPartyEffect::Init()
{
    m_duration = 9999;
    CSpriteParticle* tuna = TakeEffectSprite(*this, kTunaRenderFlags, 1, "이팩트\\su_tunaparty\\su_tunaparty.spr",
                                             "이팩트\\su_tunaparty\\su_tunaparty.act");
    if (!tuna)
        return true;
    tuna->fparam[kTunaOrbitWord] = 0.0f;
    tuna->playMode = CSpriteParticle::PLAY_FROZEN;
    m_sprites.push_back(tuna);
    return true;
}

void CTunaPartyEffect::Update()
{
    const float longitude = CEffectEnvironment::Current().GetCameraLongitude();
    for (CSpriteParticle* tuna : m_sprites)
    {
        const float orbit = tuna->fparam[kTunaOrbitWord] += kTunaOrbitStep;
        tuna->position = m_position + Vec3f{kTunaOrbitRadius * SinF(orbit), -10.0f, kTunaOrbitRadius * CosF(orbit)};
        tuna->motionIndex = TunaFacingFrame(orbit, longitude);
        ++tuna->age;
    }
}

void CTunaPartyEffect::Render()
{
    for (CSpriteParticle* tuna : m_sprites)
        tuna->Render();
}

void CTunaPartyEffect::Release()
{
    FreeEffectSprites(m_sprites);
}
