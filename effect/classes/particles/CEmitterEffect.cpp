#include "effect/classes/particles/CEmitterEffect.h"

#include "3dlib/CTexMgr.h"
#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CParticle.h"
#include "effect/EffectUtility.h"
#include "foundation/lua/LuaNumberToInt.h"

#include <algorithm>

CEmitterEffect::CEmitterEffect()
    : CEffect(kEffectId)
{
}

CTexture* CEmitterEffect::CurrentTexture(const std::string& name)
{
    if (!m_textureLooked || name != m_cachedTextureName)
    {
        m_cachedTexture = g_texMgr.GetTexture(name.c_str(), false, false, true, false);
        m_cachedTextureName = name;
        m_textureLooked = true;
    }
    return m_cachedTexture;
}

bool CEmitterEffect::Init()
{
    for (int i = 0; i < m_particleCount; ++i)
    {
        CParticle* particle = AllocParticle(m_position, CParticle::kFlagsEffect);
        if (!particle)
            continue; // a dry pool leaves the emitter with fewer particles
        particle->ownerEffectId = m_effectId;
        particle->index = static_cast<int32_t>(m_particles.size());
        particle->scalar = m_speedScale;
        InitParticle(particle);
        m_particles.push_back(particle);
        m_active.push_back(0);
    }
    return true;
}

void CEmitterEffect::InitParticle(CParticle* particle)
{
    particle->position = m_position;
    particle->texture = CurrentTexture(m_textureName);
    particle->lifeSeconds = RandomRange(m_lifeMin, m_lifeMax);
    particle->size = RandomRange(m_sizeMin, m_sizeMax);
    particle->velocity.x = RandomRange(m_velocityMin.x, m_velocityMax.x);
    particle->velocity.y = RandomRange(m_velocityMin.y, m_velocityMax.y);
    particle->velocity.z = RandomRange(m_velocityMin.z, m_velocityMax.z);
    particle->offset.x = RandomRange(-m_spread.x, m_spread.x);
    particle->offset.y = RandomRange(-m_spread.y, m_spread.y) - 10.0f;
    particle->offset.z = RandomRange(-m_spread.z, m_spread.z);
    particle->alpha = 0;
    particle->age = 0;
    if (m_srcBlend != -1)
        particle->srcBlend = m_srcBlend;
    if (m_destBlend != -1)
        particle->destBlend = m_destBlend;
}

bool CEmitterEffect::UpdateCulling()
{
    if (IsWithinCullDistance())
    {
        m_culled = false;
        m_isOutOfRange = false;
    }
    else
    {
        // The particles in the air finish their flight before the emitter freezes.
        m_isOutOfRange = true;
        m_culled = m_activeCount == 0;
    }
    return m_isOutOfRange;
}

int CEmitterEffect::ComputeEmitCount()
{
    const int rate = static_cast<int>(RandomRange(m_rateMin, m_rateMax));
    const float share = m_timeStep * static_cast<float>(rate);
    int count = static_cast<int>(share);
    m_emitRemainder += share - static_cast<float>(count);
    if (m_emitRemainder > 1.0f)
    {
        const int carried = static_cast<int>(m_emitRemainder);
        count += carried;
        m_emitRemainder -= static_cast<float>(carried);
    }
    return count;
}

void CEmitterEffect::EmitParticles()
{
    const int count = ComputeEmitCount();
    for (int i = 0; i < count; ++i)
    {
        CParticle* particle = ActivateNext();
        if (!particle)
            continue; // every particle flies: this one is lost
        InitParticle(particle);
        if (m_persistentParticles)
            particle->alpha = m_alpha;
    }
}

void CEmitterEffect::Update()
{
    if (!m_isOutOfRange)
        EmitParticles();
    for (CParticle* particle : m_particles)
        ProcessParticle(particle);
}

void CEmitterEffect::ProcessParticle(CParticle* particle)
{
    particle->position = m_position;
    if (IsActive(particle))
    {
        const float lifeTicks = particle->lifeSeconds * 60.0f;
        if (particle->lifeSeconds == 0.0f || lifeTicks > static_cast<float>(particle->age) || m_persistentParticles)
            MoveParticle(particle);
        else
            Deactivate(particle);
    }
    ++particle->age;
}

void CEmitterEffect::MoveParticle(CParticle* particle)
{
    if (!particle)
        return;
    particle->SetColor(static_cast<int16_t>(m_red), static_cast<int16_t>(m_green), static_cast<int16_t>(m_blue));
    if (!m_persistentParticles)
    {
        // In over the first ticks, out over the last second.
        const float remaining = particle->lifeSeconds * 60.0f - static_cast<float>(particle->age);
        const float step = m_timeStep * 255.0f;
        if (remaining < 60.0f)
            particle->alpha = std::max(0, static_cast<int>(static_cast<float>(particle->alpha) - step));
        else
            particle->alpha = std::min(255, static_cast<int>(static_cast<float>(particle->alpha) + step));
    }
    const float move = particle->scalar * m_timeStep;
    particle->offset.x += particle->velocity.x * move;
    particle->offset.y += particle->velocity.y * move;
    particle->offset.z += particle->velocity.z * move;
    particle->position.x = m_position.x + particle->offset.x;
    particle->position.y = m_position.y + particle->offset.y;
    particle->position.z = m_position.z + particle->offset.z;
    particle->velocity.x += m_acceleration.x * m_timeStep;
    particle->velocity.y += m_acceleration.y * m_timeStep;
    particle->velocity.z += m_acceleration.z * m_timeStep;

    Matrix& transform = particle->transform;
    transform.MakeScale(particle->size * m_scaleX, particle->size * m_scaleY, 1.0f);
    if (m_fixedRotation)
    {
        transform.AppendRotateX(EffectRadians(static_cast<float>(static_cast<int>(m_rotation.x))));
        transform.AppendRotateY(EffectRadians(static_cast<float>(static_cast<int>(m_rotation.y))));
        transform.AppendRotateZ(EffectRadians(static_cast<float>(static_cast<int>(m_rotation.z))));
        transform.AppendTranslate(particle->position);
    }
    else
    {
        // The quad builder adds the camera's turn and the position.
        transform.AppendRotateX(EffectRadians(CEffectEnvironment::Current().GetCameraLatitude()));
    }
}

void CEmitterEffect::RenderParticle(CParticle* particle)
{
    particle->BuildQuad(m_fixedRotation, 0.0f, 1.0f, 0.0f, 1.0f, 0, m_depthTest);
}

void CEmitterEffect::Render()
{
    // Inactive particles have faded to alpha 0.
    for (CParticle* particle : m_particles)
        RenderParticle(particle);
}

void CEmitterEffect::Release()
{
    for (CParticle* particle : m_particles)
        FreeParticle(particle);
    m_particles.clear();
    m_active.clear();
    m_activeCount = 0;
}

bool CEmitterEffect::IsAlive()
{
    if (m_maxFrames > 0 && m_frameCounter > m_maxFrames)
        return false;
    return IsOwnerAlive();
}

void CEmitterEffect::Reset()
{
    if (m_persistentParticles && m_rateMin == 0.0f && m_rateMax == 0.0f)
    {
        // A fixed cloud: every particle at once.
        std::fill(m_active.begin(), m_active.end(), uint8_t{1});
        m_activeCount = static_cast<int>(m_active.size());
    }
    for (CParticle* particle : m_particles)
        InitParticle(particle);
}

void CEmitterEffect::SetScriptField(int code, const std::vector<double>& values)
{
    // The values each command takes, read in one place so a short list writes nothing.
    auto need = [&values](size_t count) { return values.size() >= count; };
    auto number = [&values](size_t i) { return static_cast<float>(values[i]); };
    auto whole = [&values](size_t i) { return LuaNumberToInt(values[i]); };
    auto colour = [&](size_t i) { return std::clamp(whole(i), 0, 255); };
    switch (code)
    {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 46:
    {
        if (!need(3))
            return;
        Vec3f* const target[] = {&m_velocityMin, &m_velocityMax, &m_acceleration, &m_position, &m_spread};
        *(code == 46 ? &m_rotation : target[code - 1]) = Vec3f{number(0), number(1), number(2)};
        break;
    }
    case 6:
        if (!need(4))
            return;
        m_red = colour(0);
        m_green = colour(1);
        m_blue = colour(2);
        m_alpha = colour(3);
        break;
    case 7:
    case 8:
    case 9:
    case 52:
    {
        if (!need(2))
            return;
        float* const low[] = {&m_rateMin, &m_sizeMin, &m_lifeMin};
        float* const high[] = {&m_rateMax, &m_sizeMax, &m_lifeMax};
        *(code == 52 ? &m_scaleX : low[code - 7]) = number(0);
        *(code == 52 ? &m_scaleY : high[code - 7]) = number(1);
        break;
    }
    default:
        if (!need(1))
            return;
        switch (code)
        {
        case 11:
            SetSpeedScale(number(0));
            break;
        case 12:
            m_srcBlend = whole(0);
            break;
        case 13:
            m_destBlend = whole(0);
            break;
        case 14:
            SetParticleCount(std::clamp(whole(0), 0, kMaxParticleCount));
            break;
        case 43:
            m_depthTest = whole(0) != 0;
            break;
        case 45:
            m_fixedRotation = whole(0) != 0;
            break;
        case 51:
            m_persistentParticles = whole(0) == 1;
            break;
        default:
            break;
        }
        break;
    }
}

void CEmitterEffect::SetParticleCount(int count)
{
    if (count == m_particleCount)
        return;
    m_particleCount = count;
    Release();
    Init();
}

void CEmitterEffect::SetSpeedScale(float scale)
{
    if (scale == m_speedScale)
        return;
    m_speedScale = scale;
    for (CParticle* particle : m_particles)
        particle->scalar = scale;
}

bool CEmitterEffect::IsActive(const CParticle* particle) const
{
    const auto slot = static_cast<size_t>(particle->index);
    return slot < m_active.size() && m_particles[slot] == particle && m_active[slot] != 0;
}

CParticle* CEmitterEffect::ActivateNext()
{
    for (size_t slot = 0; slot < m_active.size(); ++slot)
        if (!m_active[slot])
        {
            m_active[slot] = 1;
            ++m_activeCount;
            return m_particles[slot];
        }
    return nullptr;
}

void CEmitterEffect::Deactivate(const CParticle* particle)
{
    if (!IsActive(particle))
        return;
    m_active[static_cast<size_t>(particle->index)] = 0;
    --m_activeCount;
}
