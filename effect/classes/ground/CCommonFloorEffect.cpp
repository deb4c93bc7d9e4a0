#include "effect/classes/ground/CCommonFloorEffect.h"

#include "effect/CEffectMemoryMgr.h"
#include "effect/CParticle.h"
#include "effect/EffectUtility.h"

CCommonFloorEffect::CCommonFloorEffect() : CEffect(kEffectId) {}

bool CCommonFloorEffect::Init()
{
    for (int k = 0; k < 2; ++k)
    {
        CParticle* quad = AllocParticle(m_position, CParticle::kFlagsEffect);
        if (!quad)
            continue;
        quad->ownerEffectId = m_effectId;
        quad->state = 1;
        quad->index = k;
        quad->group = 0;
        quad->SetTexture("effect\\ra_unlimit.tga");
        quad->alpha = 90;
        quad->angle = static_cast<float>(180 * k);
        quad->iparam1 = 180 * k;
        quad->scalar = 6.0f; // degrees a tick
        quad->size = 15.0f;
        CParticle::SetUnitQuad(quad->corners);
        m_quads.push_back(quad);
    }
    return true;
}

void CCommonFloorEffect::Reset()
{
    for (CParticle* quad : m_quads)
        ResetFloorQuad(*quad);
}

void CCommonFloorEffect::Update()
{
    for (CParticle* quad : m_quads)
    {
        quad->position = m_position;
        int turn = static_cast<int>(quad->scalar + quad->angle);
        if (turn >= 360)
            turn -= 360;
        if (turn < 0)
            turn += 360;
        quad->angle = static_cast<float>(turn);
        quad->transform.MakeScale(quad->size, quad->size, 1.0f);
        quad->transform.AppendRotateZ(EffectRadians(static_cast<float>(turn)));
        quad->transform.AppendRotateX(EffectRadians(90.0f));
        ++quad->age;
    }
}

void CCommonFloorEffect::Render()
{
    for (CParticle* quad : m_quads)
        quad->BuildQuad(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CCommonFloorEffect::Release()
{
    FreeParticles(m_quads);
}

void CCommonFloorEffect::SetColor(int r, int g, int b)
{
    for (CParticle* quad : m_quads)
        quad->SetColor(static_cast<int16_t>(r), static_cast<int16_t>(g), static_cast<int16_t>(b));
}

void CCommonFloorEffect::SetTexture(const std::string& name)
{
    for (CParticle* quad : m_quads)
        quad->SetTexture(name);
}
