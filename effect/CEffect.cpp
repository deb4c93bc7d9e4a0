#include "effect/CEffect.h"

#include "actor/CAbleToMakeEffect.h"
#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMgr.h"
#include "effect/EffectUtility.h"
#include "session/CSessionMgr.h"

#include <cmath>

CEffect::CEffect(int effectId)
    : m_effectId(effectId)
{
}

CEffect::~CEffect() = default;

void CEffect::UpdateCulling()
{
    Vec3f player;
    GetPlayerPosition(player);
    const float dx = m_position.x - player.x;
    const float dy = m_position.y - player.y;
    const float dz = m_position.z - player.z;
    m_culled = std::sqrt(dx * dx + dy * dy + dz * dz) >= m_cullDistance;
}

void CEffect::SetTarget(int targetGid)
{
    if (const CAbleToMakeEffect* target = FindEffectOwner(targetGid))
    {
        m_targetGid = targetGid;
        m_attachPosition = target->position;
    }
}

bool CEffect::IsOwnerAlive() const
{
    return m_ownerGid == 0 || FindEffectOwner(m_ownerGid) != nullptr;
}

bool CEffect::RemoveIfDead()
{
    if (IsAlive())
        return false;
    if (g_effectMgr)
        g_effectMgr->KillEffect(this, false);
    return true;
}

void CEffect::ProcessFrame(int followGid)
{
    if (const CAbleToMakeEffect* followed = FindEffectOwner(followGid))
        m_position = followed->position;
    UpdateCulling();
    if (m_culled)
        return;
    CEffectEnvironment& environment = CEffectEnvironment::Current();
    // A cue may add cues (none does today); walk by index so the list may grow.
    for (size_t i = 0; i < m_cues.size(); ++i)
    {
        if (m_cues[i].frame != m_frameCounter)
            continue;
        if (m_cues[i].kind == kCueSound && !m_cues[i].soundName.empty())
        {
            Vec3f player;
            GetPlayerPosition(player);
            const std::string name = m_cues[i].soundName;
            environment.PlayWave(name.c_str(), m_position.x - player.x, m_cues[i].param, m_position.z - player.z);
        }
        else if (m_cues[i].kind == kCueShake)
            environment.ShakeScreen();
    }
    Update();
    ++m_frameCounter;
}

void CEffect::RenderIfVisible()
{
    if (m_culled)
        return;
    CEffectEnvironment& environment = CEffectEnvironment::Current();
    if (environment.IsPlayerInState3())
        return;
    if (const CAbleToMakeEffect* owner = FindEffectOwner(m_ownerGid))
        if (CSessionMgr::HasOptionBit2(static_cast<uint32_t>(environment.GetOwnerFacts(*owner).stateFlags)))
            return;
    if (!environment.AreEffectsOn() && !m_forceRender)
        return;
    Render();
}

void CEffect::AddCue(int kind, const char* soundName, int frame, float param)
{
    m_cues.push_back(SEffectCue{kind, soundName ? soundName : "", frame, param});
}

void CEffect::SetCueFrame(int kind, int frame)
{
    for (SEffectCue& cue : m_cues)
        if (cue.kind == kind)
        {
            cue.frame = frame;
            return;
        }
}
