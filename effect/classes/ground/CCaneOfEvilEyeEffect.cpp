#include "effect/classes/ground/CCaneOfEvilEyeEffect.h"

#include "3dlib/renderer/CRenderer.h"
#include "effect/CEZ2STRParticle.h"
#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CEffectMgr.h"
#include "effect/EffectUtility.h"
#include "effect/classes/common/StrSteps.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr const char* kEyeStartFile =
    "NPC_CANE_OF_EVIL_EYE\\npc_cane_of_evil_eye\\npc_cane_of_evil_eye_start.str";
constexpr const char* kEyeLoopFile = "NPC_CANE_OF_EVIL_EYE\\npc_cane_of_evil_eye\\npc_cane_of_evil_eye.str";
constexpr const char* kEyeEndFile =
    "NPC_CANE_OF_EVIL_EYE\\npc_cane_of_evil_eye\\npc_cane_of_evil_eye_end.str";
constexpr const char* kBeamStartFile =
    "NPC_CANE_OF_EVIL_EYE\\npc_cane_of_evil_eye_light\\npc_cane_of_evil_eye_light_03c_start.str";
constexpr const char* kBeamEndFile =
    "NPC_CANE_OF_EVIL_EYE\\npc_cane_of_evil_eye_light\\npc_cane_of_evil_eye_light_03c_end.str";

// A 3 x 3 grid 20 units apart without its centre, 12 units up.
constexpr Vec3f kEyeOffsets[8] = {
    {-20.0f, -12.0f, -20.0f}, {0.0f, -12.0f, -20.0f},  {20.0f, -12.0f, -20.0f}, {-20.0f, -12.0f, 0.0f},
    {20.0f, -12.0f, 0.0f},    {-20.0f, -12.0f, 20.0f}, {0.0f, -12.0f, 20.0f},   {20.0f, -12.0f, 20.0f},
};
// A beam aims a little below its eye.
constexpr float kBeamDrop = 3.5f;
// A beam's animation spans its eye's distance on the screen at this scale.
constexpr float kBeamScalePerPixel = 0.0044f;

bool HasEnded(const CEZ2STRParticle* particle)
{
    return !str_steps::IsRunning(particle);
}

} // namespace

CCaneOfEvilEyeEffect::CCaneOfEvilEyeEffect()
    : CEffect(kEffectId), m_lastLightTime(platform::Clock::Milliseconds())
{
}

CEZ2STRParticle* CCaneOfEvilEyeEffect::TakeEye(const Vec3f& offset, int phase) const
{
    const char* file = phase == PHASE_START  ? kEyeStartFile
                       : phase == PHASE_LOOP ? kEyeLoopFile
                                             : kEyeEndFile;
    CEZ2STRParticle* eye = str_steps::Take(m_position, str_steps::kUpper, file, false, phase == PHASE_LOOP);
    if (eye)
    {
        eye->offset = offset;
        eye->phaseByte = static_cast<uint8_t>(phase);
    }
    return eye;
}

CEZ2STRParticle* CCaneOfEvilEyeEffect::TakeLight(const Vec3f& point, int phase) const
{
    CEZ2STRParticle* light = str_steps::Take(
        m_position, str_steps::kUpper, phase == PHASE_START ? kBeamStartFile : kBeamEndFile, false, false);
    if (light)
    {
        light->offset = {};
        light->offset2 = point;
        light->phaseByte = static_cast<uint8_t>(phase);
    }
    return light;
}

bool CCaneOfEvilEyeEffect::Init()
{
    m_isExclusive = true;
    for (const Vec3f& offset : kEyeOffsets)
        m_eyes.push_back(TakeEye(offset, PHASE_START));
    SpawnLights();
    return true;
}

void CCaneOfEvilEyeEffect::SpawnLights()
{
    for (const CEZ2STRParticle* eye : m_eyes)
        if (eye)
            m_lights.push_back(TakeLight(eye->offset + Vec3f{0.0f, kBeamDrop, 0.0f}, PHASE_START));
}

void CCaneOfEvilEyeEffect::Place(CEZ2STRParticle* particle, const Vec3f& offset) const
{
    particle->position = m_position + offset;
    str_steps::Step(particle);
}

void CCaneOfEvilEyeEffect::Update()
{
    std::erase(m_eyes, nullptr);
    std::erase(m_lights, nullptr);

    for (CEZ2STRParticle*& eye : m_eyes)
    {
        if (!HasEnded(eye))
            continue;
        CEZ2STRParticle* next = eye->phaseByte == PHASE_START ? TakeEye(eye->offset, PHASE_LOOP) : nullptr;
        FreeParticle(eye);
        eye = next;
    }
    for (CEZ2STRParticle* eye : m_eyes)
        if (eye)
            Place(eye, eye->offset);

    // One fan a period; after a stall the clock is taken as it is now, so a long pause
    // does not bring a fan on every tick until it has caught up.
    const uint32_t now = platform::Clock::Milliseconds();
    if (now - m_lastLightTime >= kLightPeriodMs)
    {
        SpawnLights();
        m_lastLightTime += kLightPeriodMs;
        if (now - m_lastLightTime >= kLightPeriodMs)
            m_lastLightTime = now;
    }
    StepLights();
}

void CCaneOfEvilEyeEffect::StepLights()
{
    for (CEZ2STRParticle*& light : m_lights)
    {
        if (!light || !HasEnded(light))
            continue;
        CEZ2STRParticle* next =
            light->phaseByte != PHASE_END ? TakeLight(light->offset2, PHASE_END) : nullptr;
        FreeParticle(light);
        light = next;
    }
    const Matrix& view = CEffectEnvironment::Current().GetViewMatrix();
    for (CEZ2STRParticle* light : m_lights)
    {
        if (!light)
            continue;
        if (g_renderer)
        {
            TLVertex eye{};
            TLVertex centre{};
            g_renderer->ProjectVertexTL(m_position + light->offset2, view, eye);
            g_renderer->ProjectVertexTL(m_position, view, centre);
            const float dx = centre.x - eye.x;
            const float dy = centre.y - eye.y;
            const float d = std::sqrt(dx * dx + dy * dy);
            // An eye seen right on the centre has no direction: the beam points at 0 with
            // no length.
            float angle = 0.0f;
            if (d > 0.0f)
            {
                angle = std::acos(std::clamp(dx / d, -1.0f, 1.0f)) / kEffectPi * 180.0f;
                if (eye.y > centre.y)
                    angle = 360.0f - angle;
            }
            light->rotation = angle;
            light->zoom = d * kBeamScalePerPixel;
        }
        Place(light, light->offset);
    }
}

void CCaneOfEvilEyeEffect::Finish()
{
    for (CEZ2STRParticle*& eye : m_eyes)
    {
        if (!eye)
            continue;
        CEZ2STRParticle* ending = TakeEye(eye->offset, PHASE_END);
        FreeParticle(eye);
        eye = ending;
    }
    for (CEZ2STRParticle*& light : m_lights)
    {
        if (!light || light->phaseByte == PHASE_END)
            continue;
        CEZ2STRParticle* ending = TakeLight(light->offset2, PHASE_END);
        FreeParticle(light);
        light = ending;
    }
}

void CCaneOfEvilEyeEffect::FinishOf(int unitGid)
{
    if (!g_effectMgr)
        return;
    if (auto* cane = dynamic_cast<CCaneOfEvilEyeEffect*>(g_effectMgr->FindEffect(unitGid, kEffectId)))
        cane->Finish();
}

bool CCaneOfEvilEyeEffect::IsAlive()
{
    return IsOwnerAlive() && (!m_eyes.empty() || !m_lights.empty());
}

void CCaneOfEvilEyeEffect::Render()
{
    str_steps::DrawList(m_eyes);
    str_steps::DrawList(m_lights);
}

void CCaneOfEvilEyeEffect::Release()
{
    str_steps::FreeList(m_eyes);
    str_steps::FreeList(m_lights);
}
