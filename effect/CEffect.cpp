#include "effect/CEffect.h"

#include "actor/CAbleToMakeEffect.h"
#include "actor/CPc.h"
#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMgr.h"
#include "effect/EffectUtility.h"
#include "foundation/lua/LuaNumberToInt.h"
#include "session/CSessionMgr.h"
#include "world/CWorld.h"

#include <cmath>

CEffect::CEffect(int effectId)
    : m_effectId(effectId)
{
}

CEffect::~CEffect() = default;

namespace
{

float DistanceToPlayer(const Vec3f& position)
{
    Vec3f player;
    GetPlayerPosition(player);
    const float dx = position.x - player.x;
    const float dy = position.y - player.y;
    const float dz = position.z - player.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

} // namespace

bool CEffect::UpdateCulling()
{
    m_culled = DistanceToPlayer(m_position) >= m_cullDistance;
    return m_culled;
}

bool CEffect::IsWithinCullDistance() const
{
    return DistanceToPlayer(m_position) < m_cullDistance;
}

bool CEffect::SetParamByKey(int key, double value)
{
    const int word = ParamWordOfKey(key);
    if (word < 0)
        return false;
    // Script numbers beyond the int range hold at its ends.
    if (IsIntParamKey(key))
        SetParamInt(word, LuaNumberToInt(value));
    else if (key == 16 || key == 42)
        SetParamFloat(word, static_cast<float>(value));
    else
        SetParamFloat(word, static_cast<float>(LuaNumberToInt(value)));
    return true;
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
    PlayDueCues();
    Update();
    ++m_frameCounter;
}

void CEffect::PlayDueCues()
{
    CEffectEnvironment& environment = CEffectEnvironment::Current();
    // A cue may add cues (none does today); walk by index so the list may grow.
    for (size_t i = 0; i < m_cues.size(); ++i)
    {
        if (m_cues[i].frame != m_frameCounter)
            continue;
        if (m_cues[i].kind == kCueSound && !m_cues[i].soundName.empty())
        {
            // The sound sits at the effect's offset from the player (or from the cell the
            // session keeps for it until the player object exists); with no world there
            // is no one to hear it.
            if (!environment.GetWorld())
                continue;
            Vec3f player;
            GetPlayerPosition(player);
            const std::string name = m_cues[i].soundName;
            environment.PlayWave(name.c_str(), m_position.x - player.x, m_cues[i].param, m_position.z - player.z);
        }
        else if (m_cues[i].kind == kCueShake)
            environment.SendQuake(0);
    }
}

void CEffect::RenderIfVisible()
{
    CEffectEnvironment& environment = CEffectEnvironment::Current();
    if (environment.IsPlayerInState3())
        return;
    if (!environment.AreEffectsOn() && !m_forceRender)
        return;
    // Another player character's effects go with its visibility, but for the exempt id.
    const CAbleToMakeEffect* owner = FindEffectOwner(m_ownerGid);
    CWorld* world = environment.GetWorld();
    const bool isLocalPlayer = owner && world && static_cast<const CGameObject*>(owner) == world->GetPlayer();
    if (owner && !isLocalPlayer && CPc::IsPlayerCharacter(owner) && !IgnoresOwnerHiding() && HidesEffects(*owner))
        return;
    if (m_culled)
        return;
    Render();
}

void CEffect::SetScriptField(int code, const std::vector<double>& values)
{
    if (!values.empty())
        SetParamByKey(code, values[0]);
}

void CEffect::ResetFloorQuad(CParticle& quad) const
{
    constexpr int kWordSize = 1, kWordTurn = 2, kWordTurnStep = 3, kWordAlpha = 4;
    quad.renderFlags = CParticle::kFlagsEffect;
    quad.position = m_position;
    quad.size = ParamFloat(kWordSize);
    quad.angle = static_cast<float>(ParamInt(kWordTurn));
    quad.iparam1 = static_cast<int>(static_cast<float>(quad.group) * ParamFloat(kWordTurnStep));
    quad.alpha = ParamInt(kWordAlpha);
    quad.srcBlend = 5;
    quad.destBlend = 7;
    CParticle::SetUnitQuad(quad.corners);
    quad.age = 0;
}

bool CEffect::HidesEffects(const CAbleToMakeEffect& owner)
{
    // The object is not drawn, or its state (the server's hiding option) hides it.
    if (owner.isVisible == 0 || owner.isVisible2 == 0)
        return true;
    return CSessionMgr::HasOptionBit2(
        static_cast<uint32_t>(CEffectEnvironment::Current().GetOwnerFacts(owner).stateFlags));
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
