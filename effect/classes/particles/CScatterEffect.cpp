#include "effect/classes/particles/CScatterEffect.h"

#include "effect/CEffectMemoryMgr.h"
#include "effect/CSpriteParticle.h"
#include "effect/EffectUtility.h"
#include "foundation/math/DegreeTables.h"
#include "platform/text/CodePage.h"

#include <algorithm>
#include <string>

namespace
{

constexpr int kPetalRenderFlags = 1;
constexpr int kPetalDuration = 300;
constexpr int kPetalFadePerFrame = 3;
constexpr float kPetalDrift = 0.2f;
constexpr float kPetalDropHeight = 40.0f;
constexpr int kPetalAdditiveBlend = 6;

} // namespace

bool CScatterEffect::Init()
{
    m_duration = kPetalDuration;
    const std::string& sprite = platform::AcpLiteral("이팩트\\sakura01.spr");
    const std::string& action = platform::AcpLiteral("이팩트\\sakura01.act");
    for (int i = 0; i < kPetals; ++i)
    {
        CSpriteParticle* petal = AllocSpriteParticle(m_position, kPetalRenderFlags);
        if (!petal)
            continue;
        petal->ownerEffectId = m_effectId;
        petal->index = i;
        petal->group = 0;
        petal->state = 1; // the kind
        petal->SetSprite(sprite.c_str());
        petal->SetAction(action.c_str());
        petal->size = static_cast<float>(22 + RandomModulo(6)) / 70.0f;
        // The fall per frame; below 1 it also turns the animation every frame.
        petal->frameDelay = static_cast<float>(2 + RandomModulo(3)) * 0.15f;
        petal->angle = static_cast<float>(RandomModulo(360));
        petal->iparam0 = RandomModulo(360); // the drift direction
        petal->offset = Vec3f{};
        petal->alpha = 250;
        petal->destBlend = kPetalAdditiveBlend;
        m_petals.push_back(petal);
    }
    return true;
}

void CScatterEffect::Update()
{
    for (CSpriteParticle* petal : m_petals)
    {
        petal->position = m_position;
        petal->alpha = std::max(0, petal->alpha - kPetalFadePerFrame);
        petal->offset.y += petal->frameDelay;
        petal->offset.x += CosDeg(petal->iparam0) * kPetalDrift;
        petal->offset.z += SinDeg(petal->iparam0) * kPetalDrift;
        petal->transform.MakeTranslate(petal->offset.x, petal->offset.y - kPetalDropHeight, petal->offset.z);
        ++petal->age;
    }
}

void CScatterEffect::Render()
{
    for (CSpriteParticle* petal : m_petals)
        petal->Render();
}

void CScatterEffect::Release()
{
    for (CSpriteParticle* petal : m_petals)
        FreeParticle(petal);
    m_petals.clear();
}
