#include "effect/classes/auras/CEvilsPawEffect.h"

#include "3dlib/CTexMgr.h"
#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CParticle.h"
#include "effect/EffectUtility.h"

#include <cmath>
#include <cstdio>

CEvilsPawEffect::CEvilsPawEffect() : CEffect(kEffectId) {}

std::string CEvilsPawEffect::FrameName(int frame)
{
    char name[32];
    std::snprintf(name, sizeof(name), "effect\\%d-%d.tga", frame / 10 + 1, frame % 10 + 1);
    return name;
}

CTexture* CEvilsPawEffect::FrameTexture(int frame)
{
    CTexture*& texture = m_frameTextures[static_cast<size_t>(frame)];
    if (!texture)
        texture = g_texMgr.GetTexture(FrameName(frame).c_str(), false, false, true, false);
    return texture;
}

void CEvilsPawEffect::SetupQuad(CParticle& quad) const
{
    quad.SetColor(255, 255, 255);
    quad.alpha = 255;
    quad.size = static_cast<float>(m_quadSize);
    quad.offset = m_quadOffset;
}

bool CEvilsPawEffect::Init()
{
    CParticle* quad = AllocParticle(m_position, CParticle::kFlagsEffect);
    if (!quad)
        return true;
    quad->ownerEffectId = m_effectId;
    quad->state = 1;
    SetupQuad(*quad);
    quad->srcBlend = 5;
    quad->destBlend = 6;
    CParticle::SetUnitQuad(quad->corners);
    m_quads.push_back(quad);
    return true;
}

void CEvilsPawEffect::Reset()
{
    m_textureIndex = 0;
    m_countdown = m_frameTicks;
    for (CParticle* quad : m_quads)
        SetupQuad(*quad);
}

void CEvilsPawEffect::SetScriptField(int code, const std::vector<double>& values)
{
    if (values.empty())
        return;
    switch (code)
    {
    case kFieldSize:
        m_quadSize = ScriptValueToInt(values[0]);
        break;
    case kFieldFrameTicks:
        m_frameTicks = ScriptValueToInt(values[0]);
        break;
    case kFieldOffset:
        if (values.size() >= 3)
            m_quadOffset = {static_cast<float>(values[0]), static_cast<float>(values[1]),
                            static_cast<float>(values[2])};
        break;
    default:
        break;
    }
}

void CEvilsPawEffect::Update()
{
    const float latitude = CEffectEnvironment::Current().GetCameraLatitude();
    for (CParticle* quad : m_quads)
    {
        quad->texture = FrameTexture(m_textureIndex);
        quad->transform.MakeScale(quad->size, quad->size, 1.0f);
        quad->transform.AppendRotateZ(kEffectPi);
        quad->transform.AppendRotateX(EffectRadians(latitude));
        quad->position = m_position + m_quadOffset;
        ++quad->age;
    }
    // Each picture shows for the frame time and one tick more.
    if (--m_countdown < 0)
    {
        if (++m_textureIndex >= kFrames)
            m_textureIndex = 0;
        m_countdown = m_frameTicks;
    }
}

void CEvilsPawEffect::Render()
{
    for (CParticle* quad : m_quads)
        quad->BuildQuad(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CEvilsPawEffect::Release()
{
    FreeParticles(m_quads);
}
