#include "effect/classes/particles/CWindEffect.h"

#include "effect/CEffectMemoryMgr.h"
#include "effect/CParticle.h"
#include "effect/EffectUtility.h"
#include "foundation/math/DegreeTables.h"
#include "platform/text/Random.h"

#include <algorithm>

namespace
{

// A colour or alpha from a script, held to 0..255: -5 is black, not nearly white.
uint8_t WindScriptByte(double value)
{
    return static_cast<uint8_t>(std::clamp(ScriptValueToInt(value), 0, 255));
}

} // namespace

bool CWindEffect::Init()
{
    Build();
    return true;
}

void CWindEffect::Reset()
{
    Release();
    Build();
}

void CWindEffect::Build()
{
    const float step = static_cast<float>(m_arc) / 20.0f;
    // A single ring stands at height 0 rather than dividing by zero.
    const float heightStep = m_ringCount > 1 ? m_heightSpread / static_cast<float>(m_ringCount - 1) : 0.0f;
    for (int ring = 0; ring < m_ringCount; ++ring)
    {
        const int start = platform::Random::Next() % 360;
        const int alpha = m_peakAlpha == 0 ? 0 : platform::Random::Next() % m_peakAlpha;
        for (int k = 0; k < kSegments; ++k)
        {
            CParticle* particle = AllocParticle(m_position, CParticle::kFlagsEffect);
            if (!particle)
                continue;
            particle->alpha = alpha;
            particle->SetColor(m_red, m_green, m_blue);
            particle->size = m_radius;
            particle->fparam[0] = heightStep * static_cast<float>(ring);
            particle->scalar = m_speed;
            particle->iparam2 = m_arc;
            if (m_srcBlend != -1)
                particle->srcBlend = m_srcBlend;
            if (m_destBlend != -1)
                particle->destBlend = m_destBlend;
            particle->SetTexture(m_texture);
            particle->angle = static_cast<float>(k) * step + static_cast<float>(start);
            particle->phaseByte = 0; // rising
            CParticle::SetUnitQuad(particle->corners);
            particle->ownerEffectId = m_effectId;
            particle->index = k;
            particle->group = ring;
            m_particles.push_back(particle);
        }
    }
}

void CWindEffect::Update()
{
    const int peak = m_peakAlpha;
    Matrix place;
    place.MakeRotateX(EffectRadians(m_tiltX));
    place.AppendRotateZ(EffectRadians(m_tiltZ));
    place.AppendTranslate(m_position);
    for (CParticle* particle : m_particles)
    {
        if (particle->phaseByte == 0)
        {
            if (particle->alpha + 1 < peak)
                ++particle->alpha;
            else
            {
                particle->alpha = peak;
                particle->phaseByte = 1;
            }
        }
        else if (particle->alpha - 1 > 0)
            --particle->alpha;
        else
        {
            particle->alpha = 0;
            particle->phaseByte = 0;
        }
        particle->angle += particle->scalar;
        if (particle->angle > 360.0f)
            particle->angle -= 360.0f;
        const float c = CosF(EffectRadians(particle->angle));
        const float s = SinF(EffectRadians(particle->angle));
        const float r = particle->size;
        const float h = particle->fparam[0];
        const Vec3f inner = place.TransformPoint({c * r, -h, s * r});
        const Vec3f outer = place.TransformPoint({c * (r + m_width), -h + m_width, s * (r + m_width)});
        m_joint.Join(*particle, outer, inner, particle->index > 0);
    }
}

void CWindEffect::Render()
{
    // The corners are already in the world.
    for (CParticle* particle : m_particles)
        if (particle->index > 0)
            particle->BuildQuad(true, 0.0f, 1.0f, static_cast<float>(particle->index - 1) / 21.0f,
                                static_cast<float>(particle->index) / 21.0f, 0, true);
}

void CWindEffect::Release()
{
    FreeParticles(m_particles);
}

void CWindEffect::SetScriptField(int code, const std::vector<double>& values)
{
    if (values.empty())
        return;
    const double first = values[0];
    switch (code)
    {
    case kFieldRingCount:
        m_ringCount = static_cast<uint16_t>(std::clamp(ScriptValueToInt(first), 0, kMaxRings));
        break;
    case kFieldColour:
        m_peakAlpha = WindScriptByte(first);
        if (values.size() >= 4)
        {
            m_red = WindScriptByte(values[1]);
            m_green = WindScriptByte(values[2]);
            m_blue = WindScriptByte(values[3]);
        }
        break;
    case kFieldRadius:
        m_radius = static_cast<float>(first);
        break;
    case kFieldWidth:
        m_width = static_cast<float>(first);
        break;
    case kFieldHeight:
        m_heightSpread = static_cast<float>(first);
        break;
    case kFieldSpeed:
        m_speed = static_cast<float>(first);
        break;
    case kFieldArc:
        m_arc = static_cast<uint16_t>(ScriptValueToInt(first));
        break;
    case kFieldTilt:
        m_tiltX = static_cast<float>(first);
        if (values.size() >= 2)
            m_tiltZ = static_cast<float>(values[1]);
        break;
    case kFieldSrcBlend:
        m_srcBlend = ScriptValueToInt(first);
        break;
    case kFieldDestBlend:
        m_destBlend = ScriptValueToInt(first);
        break;
    case kFieldPosition:
        if (values.size() >= 3)
            m_position = {static_cast<float>(first), static_cast<float>(values[1]),
                          static_cast<float>(values[2])};
        break;
    default:
        break;
    }
}
