#include "effect/classes/particles/CPowderingEffect.h"

#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CSpriteParticle.h"
#include "effect/EffectUtility.h"
#include "effect/classes/common/GridLevel.h"
#include "platform/text/CodePage.h"

namespace
{

constexpr int kSparkleRenderFlags = 1;
constexpr const char* kSparkleSprite = "이팩트\\particle2.spr";
constexpr const char* kSparkleAction = "이팩트\\particle2.act";
// The smoke floats this far above the effect's place (y grows downwards).
constexpr float kSmokeLift = -10.0f;
constexpr int32_t kSparkleMaxAlpha = 254;
// The particle words of a smoke quad or a sparkle: iparam0 the fade phase; a smoke quad
// keeps its peak alpha in iparam1, its half period in iparam2 and its growth per tick in
// fparam[0].

} // namespace

CPowderingEffect::CPowderingEffect() : CEffect(kEffectId) {}

int CPowderingEffect::ScatterOffset() const
{
    const int side = 5 * m_gridSize;
    return RandomModulo(side) - side / 2 + 1;
}

bool CPowderingEffect::Init()
{
    m_gridSize = GridSizeOfLevel(m_colourParam, m_gridSize);
    const int count = m_gridSize * m_gridSize;
    for (int i = 0; i < count; ++i)
    {
        CParticle* smoke = AllocParticle(m_position, CParticle::kFlagsEffect);
        if (!smoke)
            continue;
        smoke->ownerEffectId = m_effectId;
        smoke->index = i;
        smoke->group = 0;
        smoke->state = 1;
        smoke->SetTexture("smoke2.bmp");
        const int x = ScatterOffset();
        const int z = ScatterOffset();
        smoke->offset = {static_cast<float>(x), 0.0f, static_cast<float>(z)};
        StartSmoke(*smoke);
        CParticle::SetUnitQuad(smoke->corners);
        m_smoke.push_back(smoke);
    }
    for (int i = 0; i < count; ++i)
    {
        CSpriteParticle* sparkle = AllocSpriteParticle(m_position, kSparkleRenderFlags);
        if (!sparkle)
            continue;
        sparkle->ownerEffectId = m_effectId;
        sparkle->index = i;
        sparkle->group = 0;
        sparkle->state = 1;
        sparkle->SetSprite(platform::AcpLiteral(kSparkleSprite).c_str());
        sparkle->SetAction(platform::AcpLiteral(kSparkleAction).c_str());
        StartSparkle(*sparkle);
        CParticle::SetUnitQuad(sparkle->corners);
        m_sparkles.push_back(sparkle);
    }
    return true;
}

void CPowderingEffect::InitSound()
{
    if (m_effectId == kEffectId)
        AddCue(kCueSound, "effect\\su_cn_powdering.wav", 0, 0.0f);
}

void CPowderingEffect::StartSmoke(CParticle& smoke)
{
    const int a = RandomModulo(50);
    const int halfPeriod = 30 + RandomModulo(21);
    smoke.size = 0.0f;
    smoke.alpha = 0;
    // Half the quad's size reaches 6.1 to 10.9 over one fade cycle.
    smoke.fparam[0] = (static_cast<float>(a + 1) * 0.1f + 6.0f) / static_cast<float>(2 * halfPeriod);
    smoke.iparam1 = 50 + RandomModulo(100);
    smoke.iparam2 = halfPeriod;
    const int e = RandomModulo(100);
    const int f = RandomModulo(50);
    smoke.SetColor(static_cast<int16_t>(115 - f), 255, static_cast<int16_t>(150 - e));
    smoke.iparam0 = FADE_IN;
}

void CPowderingEffect::StartSparkle(CSpriteParticle& sparkle)
{
    const int x = ScatterOffset();
    const int y = -(7 + RandomModulo(7));
    const int z = ScatterOffset();
    sparkle.offset = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    sparkle.alpha = 0;
    sparkle.size = 0.5f - static_cast<float>(1 + RandomModulo(3)) * 0.1f;
    sparkle.iparam0 = FADE_IN;
}

void CPowderingEffect::Update()
{
    const float latitude = EffectRadians(CEffectEnvironment::Current().GetCameraLatitude());
    for (CParticle* smoke : m_smoke)
    {
        if (smoke->iparam0 == FADE_DEAD)
            continue;
        const int32_t peak = smoke->iparam1;
        const int32_t step = smoke->iparam2 != 0 ? peak / smoke->iparam2 : 0;
        if (smoke->iparam0 == FADE_IN)
        {
            smoke->alpha += step;
            if (smoke->alpha >= peak)
            {
                smoke->alpha = peak;
                smoke->iparam0 = FADE_OUT;
            }
        }
        else
        {
            smoke->alpha -= step;
            if (smoke->alpha < 0)
            {
                if (IsOwnerAlive())
                {
                    StartSmoke(*smoke);
                    continue;
                }
                smoke->iparam0 = FADE_DEAD;
                smoke->alpha = 0;
            }
        }
        smoke->size += smoke->fparam[0];
        smoke->transform.MakeScale(smoke->size, smoke->size, 1.0f);
        smoke->transform.AppendRotateX(latitude);
        smoke->position = m_position + Vec3f{smoke->offset.x, kSmokeLift, smoke->offset.z};
        ++smoke->age;
    }
    for (CSpriteParticle* sparkle : m_sparkles)
    {
        if (sparkle->iparam0 == FADE_DEAD)
            continue;
        if (sparkle->iparam0 == FADE_IN)
        {
            sparkle->alpha += RandomModulo(30);
            if (sparkle->alpha > kSparkleMaxAlpha)
            {
                sparkle->alpha = kSparkleMaxAlpha;
                sparkle->iparam0 = FADE_OUT;
            }
        }
        else
        {
            sparkle->alpha -= RandomModulo(30);
            if (sparkle->alpha < 0)
            {
                if (IsOwnerAlive())
                {
                    StartSparkle(*sparkle);
                    continue;
                }
                sparkle->iparam0 = FADE_DEAD;
                sparkle->alpha = 0;
            }
        }
        // The sparkle sinks slowly.
        sparkle->offset.y += static_cast<float>(RandomModulo(10)) * 0.01f;
        sparkle->position = m_position + sparkle->offset;
        ++sparkle->age;
    }
}

void CPowderingEffect::Render()
{
    for (CParticle* smoke : m_smoke)
        if (smoke->iparam0 != FADE_DEAD)
            smoke->BuildQuad(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
    for (CSpriteParticle* sparkle : m_sparkles)
        if (sparkle->iparam0 != FADE_DEAD)
            sparkle->Render();
}

bool CPowderingEffect::IsAlive()
{
    for (const CParticle* smoke : m_smoke)
        if (smoke->iparam0 != FADE_DEAD)
            return true;
    for (const CSpriteParticle* sparkle : m_sparkles)
        if (sparkle->iparam0 != FADE_DEAD)
            return true;
    return false;
}

void CPowderingEffect::Release()
{
    FreeParticles(m_smoke);
    for (CSpriteParticle* sparkle : m_sparkles)
        FreeParticle(sparkle);
    m_sparkles.clear();
}
