#include "effect/CEZ2STREffectEx.h"

#include "actor/CAbleToMakeEffect.h"
#include "effect/CEZ2STREffectMgr.h"
#include "effect/CEZ2STRParticle.h"
#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/EffectUtility.h"
#include "session/CSessionMgr.h"

CEZ2STREffectEx::CEZ2STREffectEx() = default;

CEZ2STREffectEx::~CEZ2STREffectEx() = default;

bool CEZ2STREffectEx::Init()
{
    const CEZ2STREffectMgr::lcEntry* entry = CEZ2STREffectMgr::GetInstance()->FindEntryById(m_effectId);
    if (!entry)
        return false;
    CEZ2STRParticle* particle = AllocEZ2STRParticle(m_position, CParticle::kFlagsEffect);
    if (!particle)
        return false;
    CParticle::SetUnitQuad(particle->corners);
    particle->ownerGid = m_ownerGid;
    particle->LoadStr(entry->filePath.c_str());
    // The particle keeps the entry's view-space offset.
    particle->offset2.x = entry->offsetX;
    particle->offset2.y = entry->offsetY;
    particle->offset2.z = 0.0f;
    if (entry->flags & CEZ2STREffectMgr::kFlagInfinite)
    {
        m_isExclusive = true;
        particle->loop = true;
    }
    particle->startDelay = entry->startDelay;
    m_startFrame = entry->startDelay / CEZ2STRParticle::kUpdateMs;
    if (!entry->soundPath.empty())
        AddCue(kCueSound, entry->soundPath.c_str(), m_startFrame + 1, 0.0f);
    if (entry->quakeDelay >= 0)
        AddCue(kCueShake, nullptr, entry->quakeDelay, 0.0f);
    if (entry->flags & CEZ2STREffectMgr::kFlagFloor)
        particle->renderFlags = CParticle::kFlagsFloor;
    particle->soundLoop = (entry->flags & CEZ2STREffectMgr::kFlagSoundLoop) != 0;
    m_particle = particle;
    return true;
}

void CEZ2STREffectEx::Update()
{
    if (!m_particle)
        return;
    if (m_fadingOut)
        m_particle->alphaFactor -= kFadeStep;
    // The offset is taken in view space: it points right and up on the screen whatever
    // the camera's angle.
    const Matrix& view = CEffectEnvironment::Current().GetViewMatrix();
    Vec3f inView = view.TransformPoint(m_position);
    inView.x += m_particle->offset2.x;
    inView.y -= m_particle->offset2.y;
    Matrix inverse;
    m_particle->position = inverse.MakeInverse(view) ? inverse.TransformPoint(inView) : m_position;
    m_particle->Update(0.0f, 0.0f, 0.0f);
    // The sound cue sits one frame after the start: every pass plays it again.
    if (m_particle->soundLoop && m_particle->frame == 1)
        m_frameCounter = m_startFrame;
    ++m_particle->age;
}

void CEZ2STREffectEx::Render()
{
    if (!m_particle)
        return;
    if (!IsHiddenByOwner())
        m_particle->Render(CEffectEnvironment::Current().GetViewMatrix());
}

bool CEZ2STREffectEx::IsAlive()
{
    if (!m_particle)
        return false;
    if (m_fadingOut)
        return m_particle->alphaFactor > 0.0f;
    if (m_particle->loop)
        return IsOwnerAlive();
    const float life = m_particle->lifeSeconds;
    return life == 0.0f || life * 60.0f > static_cast<float>(m_particle->age);
}

void CEZ2STREffectEx::SetStartDelay(int ms)
{
    if (m_particle)
        m_particle->startDelay = ms;
    m_startFrame = ms / CEZ2STRParticle::kUpdateMs;
    SetCueFrame(kCueSound, m_startFrame + 1);
}

