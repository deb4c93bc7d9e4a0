#include "effect/classes/particles/CSmokeEffect.h"

#include "effect/CEffectMemoryMgr.h"
#include "effect/CSpriteParticle.h"
#include "effect/EffectUtility.h"
#include "foundation/math/DegreeTables.h"
#include "platform/text/CodePage.h"

#include <algorithm>

namespace
{

constexpr int kSmokeRenderFlags = 1;
constexpr float kSmokeChimneyHeight = 9.0f;
constexpr int kSmokeFadeFromAge = 35;
constexpr int kSmokeFadePerFrame = 15;
constexpr float kSmokeSpinSpeed = 0.75f;

} // namespace

bool CSmokeEffect::Init()
{
    // The puffs carry no picture until their first launch.
    for (int i = 0; i < kPuffs; ++i)
    {
        CSpriteParticle* puff = AllocSpriteParticle(m_position, kSmokeRenderFlags);
        if (!puff)
            continue;
        puff->ownerEffectId = m_effectId;
        puff->index = i;
        puff->group = 0;
        puff->state = 1; // the kind
        m_puffs.push_back(puff);
    }
    return true;
}

void CSmokeEffect::Relaunch(CSpriteParticle& puff)
{
    puff.SetSprite(platform::AcpLiteral("이팩트\\굴뚝연기.spr").c_str());
    puff.SetAction(platform::AcpLiteral("이팩트\\굴뚝연기.act").c_str());
    puff.size = 1.5f;
    puff.scalar = kSmokeSpinSpeed;
    puff.age = 0;
    // The rise per frame; below 1 it also turns the animation every frame.
    puff.frameDelay = static_cast<float>(3 + RandomModulo(3)) / 10.0f;
    puff.offset = Vec3f{};
    puff.renderFlags = kSmokeRenderFlags;
    puff.alpha = 255;
    // Mostly upwards, leaning a little toward a random side.
    puff.motionMatrix.MakeRotateX(DegToRad(75 + RandomModulo(30)));
    puff.motionMatrix.AppendRotateY(DegToRad(RandomModulo(360)));
    m_visibleCount = static_cast<int>(RandomRange(1.0f, static_cast<float>(m_puffs.size())));
}

void CSmokeEffect::Update()
{
    for (CSpriteParticle* puff : m_puffs)
    {
        puff->position = m_position;
        if (puff->age >= kRelaunchAge)
            Relaunch(*puff);
        else
        {
            puff->offset += puff->motionMatrix.TransformVector(Vec3f{0.0f, 0.0f, puff->frameDelay});
            puff->angle += puff->scalar;
            if (puff->age >= kSmokeFadeFromAge)
                puff->alpha = std::max(0, puff->alpha - kSmokeFadePerFrame);
        }
        puff->transform.MakeTranslate(puff->offset.x, puff->offset.y - kSmokeChimneyHeight, puff->offset.z);
        ++puff->age;
    }
}

void CSmokeEffect::Render()
{
    for (CSpriteParticle* puff : m_puffs)
        if (puff->index < m_visibleCount)
            puff->Render();
}

void CSmokeEffect::Release()
{
    for (CSpriteParticle* puff : m_puffs)
        FreeParticle(puff);
    m_puffs.clear();
}
