#include "effect/classes/common/StrSteps.h"

#include "actor/CAbleToMakeEffect.h"

#include "3dlib/renderer/CRenderer.h"
#include "effect/CEZ2STRParticle.h"
#include "effect/CEffect.h"
#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/EffectUtility.h"
#include "foundation/math/Matrix.h"

#include <algorithm>
#include <cmath>

namespace str_steps
{

bool IsRunning(const CEZ2STRParticle* particle)
{
    if (!particle || !particle->GetClip())
        return false;
    return particle->lifeSeconds == 0.0f || particle->lifeSeconds * 60.0f > static_cast<float>(particle->age);
}

bool AnyRunning(const std::vector<CEZ2STRParticle*>& particles)
{
    return std::any_of(particles.begin(), particles.end(),
                       [](const CEZ2STRParticle* p) { return IsRunning(p); });
}

void Step(CEZ2STRParticle* particle)
{
    if (particle)
        particle->Update(0.0f, 0.0f, 0.0f);
}

void Draw(CEZ2STRParticle* particle)
{
    if (!particle)
        return;
    const Matrix view = CEffectEnvironment::Current().GetViewMatrix();
    particle->Render(view);
}

void StepList(std::vector<CEZ2STRParticle*>& particles)
{
    StepList(particles, {});
}

void StepList(std::vector<CEZ2STRParticle*>& particles, const std::function<void(CEZ2STRParticle&)>& place)
{
    for (size_t i = 0; i < particles.size();)
    {
        if (IsRunning(particles[i]))
        {
            if (place)
                place(*particles[i]);
            Step(particles[i]);
            ++i;
            continue;
        }
        FreeParticle(particles[i]);
        particles.erase(particles.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void DrawList(const std::vector<CEZ2STRParticle*>& particles)
{
    for (CEZ2STRParticle* particle : particles)
        Draw(particle);
}

void FreeList(std::vector<CEZ2STRParticle*>& particles)
{
    for (CEZ2STRParticle* particle : particles)
        FreeParticle(particle);
    particles.clear();
}

void Free(CEZ2STRParticle*& particle)
{
    FreeParticle(particle);
    particle = nullptr;
}

CEZ2STRParticle* Take(const Vec3f& position, int kind, const char* file, bool minRule, bool loop)
{
    CEZ2STRParticle* particle = AllocEZ2STRParticle(position, kind);
    if (!particle)
        return nullptr;
    if (file)
    {
        if (minRule)
            particle->LoadStr(file);
        else
            particle->LoadStrFile(file);
    }
    particle->loop = loop;
    return particle;
}

void StraightFlight::Aim(const Vec3f& from, const Vec3f& to, int steps, float shortWay, float ahead)
{
    tick = 0;
    startDelay = 0;
    speedFactor = 1.0f;
    const Vec3f way = to - from;
    step = way * (1.0f / static_cast<float>(steps));
    const float distance = way.Length();
    if (distance > 0.0f && distance < shortWay)
    {
        speedFactor = shortWay / distance;
        step *= speedFactor;
    }
    base = distance > 0.0f ? from + way * (ahead / distance) : from;
    current = base;
}

void StraightFlight::Advance(CEZ2STRParticle* particle, Vec3f& effectPosition)
{
    if (startDelay > 0)
    {
        startDelay -= CEZ2STRParticle::kUpdateMs;
        return;
    }
    if (particle)
    {
        current = step * static_cast<float>(tick) + base;
        effectPosition = current;
        particle->position = current;
        Step(particle);
    }
    ++tick;
}

Vec3f AimPoint(const CEffect& effect)
{
    return FindEffectOwner(effect.m_targetGid) ? effect.m_attachPosition : effect.m_position;
}

void CueNextTick(CEffect& effect, const char* sound)
{
    const int now = effect.m_frameCounter;
    std::erase_if(effect.m_cues, [now](const SEffectCue& cue) { return cue.frame < now; });
    effect.AddCue(CEffect::kCueSound, sound, now + 1, 0.0f);
}

CAbleToMakeEffect* FindThrower(int ownerGid, int targetGid, Vec3f& targetPosition)
{
    CAbleToMakeEffect* owner = FindEffectOwner(ownerGid);
    if (!owner)
        return nullptr;
    if (const CAbleToMakeEffect* target = FindEffectOwner(targetGid))
        targetPosition = target->position;
    return owner;
}

float ScreenTurn(const Vec3f& point, const Vec3f& target, bool fromTarget)
{
    if (!g_renderer)
        return 0.0f;
    const Matrix& view = CEffectEnvironment::Current().GetViewMatrix();
    TLVertex a{};
    TLVertex b{};
    g_renderer->ProjectVertexTL(point, view, a);
    g_renderer->ProjectVertexTL(target, view, b);
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (!(length > 0.0f))
        return 0.0f;
    const float cosine = std::clamp((fromTarget ? -dx : dx) / length, -1.0f, 1.0f);
    float angle = std::acos(cosine) / kEffectPi * 180.0f;
    if (fromTarget ? b.y > a.y : a.y > b.y)
        angle = 360.0f - angle;
    return angle;
}

Vec3f ToView(const Vec3f& point)
{
    return CEffectEnvironment::Current().GetViewMatrix().TransformPoint(point);
}

Vec3f OffsetInView(const Vec3f& point, const Vec3f& offset)
{
    const Matrix& view = CEffectEnvironment::Current().GetViewMatrix();
    Matrix inverse;
    if (!inverse.MakeInverse(view))
        return point;
    const Vec3f inView = view.TransformPoint(point);
    return inverse.TransformPoint({inView.x + offset.x, inView.y + offset.y, inView.z + offset.z});
}

Vec3f QuadraticCurve(const Vec3f& p0, const Vec3f& p1, const Vec3f& p2, float t)
{
    const float a = (1.0f - t) * (1.0f - t);
    const float b = 2.0f * t * (1.0f - t);
    const float c = t * t;
    return {a * p0.x + b * p1.x + c * p2.x, a * p0.y + b * p1.y + c * p2.y, a * p0.z + b * p1.z + c * p2.z};
}

Vec3f RotateAboutY(const Vec3f& v, float radians)
{
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

} // namespace str_steps
