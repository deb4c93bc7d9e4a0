#include "effect/classes/auras/CSpriteMableEffect.h"

#include "effect/CEffectEnvironment.h"
#include "effect/CSpriteParticle.h"
#include "effect/EffectUtility.h"
#include "effect/classes/common/SpriteCompanions.h"
#include "foundation/math/DegreeTables.h"
#include "game/chatcmd/CCmdSwitchTable.h"

namespace
{

// The chat command whose switch shows the marbles.
constexpr int kMarbleSwitchCommand = 238;
constexpr float kMarbleOrbitRadius = 6.0f;
constexpr float kMarbleOrbitStep = 0.02f;
constexpr float kMarbleBobStep = 0.05f;
// A third of a turn, in radians.
constexpr float kThirdTurn = 2.0943947f;
// The particle words: fparam[0] the orbit angle, fparam[1] the bob phase (radians).
constexpr int kMarbleOrbitWord = 0;
constexpr int kMarbleBobWord = 1;

struct MarbleFiles
{
    const char* sprite;
    const char* action;
};
constexpr MarbleFiles kMarbles[3] = {
    {"이팩트\\su_spritemable\\su_spritemable_green.spr", "이팩트\\su_spritemable\\su_spritemable_green.act"},
    {"이팩트\\su_spritemable\\su_spritemable_red.spr", "이팩트\\su_spritemable\\su_spritemable_red.act"},
    {"이팩트\\su_spritemable\\su_spritemable_blue.spr", "이팩트\\su_spritemable\\su_spritemable_blue.act"},
};

// The frame (0..11) of a marble travelling at orbit angle a, seen from the camera's
// longitude.
int MarbleFacingFrame(float orbit, float longitude)
{
    const int d = static_cast<int>(orbit / kEffectPi * 180.0f) % 360;
    int e = static_cast<int>(static_cast<float>(d) - longitude);
    if (e < 0)
        e += 360;
    int k = (e - 75) / 30;
    if (k < 0)
        k += 12;
    return k;
}

} // namespace

CSpriteMableEffect::CSpriteMableEffect() : CEffect(kEffectId) {}

bool CSpriteMableEffect::Init()
{
    m_duration = 9999;
    for (int i = 0; i < 3; ++i)
    {
        CSpriteParticle* marble = TakeEffectSprite(*this, 1, i, kMarbles[i].sprite, kMarbles[i].action);
        if (!marble)
            continue;
        marble->size = 0.3f;
        marble->alpha = 200;
        marble->fparam[kMarbleOrbitWord] = static_cast<float>(i) * kThirdTurn;
        marble->fparam[kMarbleBobWord] = 0.0f;
        marble->playMode = CSpriteParticle::PLAY_FROZEN;
        m_sprites.push_back(marble);
    }
    return true;
}

void CSpriteMableEffect::Update()
{
    const float longitude = CEffectEnvironment::Current().GetCameraLongitude();
    for (CSpriteParticle* marble : m_sprites)
    {
        const float orbit = marble->fparam[kMarbleOrbitWord] += kMarbleOrbitStep;
        const float bob = marble->fparam[kMarbleBobWord] += kMarbleBobStep;
        // y grows downwards: the marbles float 6 units up and bob by 3.
        marble->position = m_position + Vec3f{kMarbleOrbitRadius * SinF(orbit), 3.0f * SinF(bob) - 6.0f,
                                              kMarbleOrbitRadius * CosF(orbit)};
        marble->motionIndex = MarbleFacingFrame(orbit, longitude);
        ++marble->age;
    }
}

void CSpriteMableEffect::Render()
{
    if (CCmdSwitchTable::Instance().Get(kMarbleSwitchCommand) == 0)
        return;
    for (CSpriteParticle* marble : m_sprites)
        marble->Render();
}

void CSpriteMableEffect::Release()
{
    FreeEffectSprites(m_sprites);
}
