#include "effect/launcher/CVelEffect.h"

#include "actor/CAbleToMakeEffect.h"
#include "actor/CEffectMsgPayload.h"
#include "effect/CEffectEnvironment.h"
#include "effect/primitive/CEffectPrim.h"
#include "platform/text/CodePage.h"
#include "world/CWorld.h"

#include <algorithm>
#include <cstring>

namespace vel_effect_core
{

// Message 44's preset forms.
constexpr int64_t kLevelPresetA = 65535;
constexpr int64_t kLevelPresetB = 65534;
constexpr int64_t kPresetTargetPoint = 1058;
constexpr int kPresetTargetFrames = 20;

// The sound files the cases and routines name are written in UTF-8 here; the sound
// manager finds its files by their code-page names.
const char* SoundName(const char* file)
{
    return file ? platform::AcpLiteral(file).c_str() : nullptr;
}

// A message's high 32 bits must be clear; anything else is no message of ours.
bool IsMessage(int64_t msg)
{
    return (static_cast<uint64_t>(msg) >> 32) == 0;
}

} // namespace vel_effect_core

CVelEffect::CVelEffect()
{
    m_layerKey.fill(0);
}

CVelEffect::~CVelEffect()
{
    // The primitives forget this effect; each is its world's to delete.
    std::list<CEffectPrim*> prims;
    prims.swap(m_prims);
    for (CEffectPrim* prim : prims)
        prim->HandleMsg(this, IPrimLauncher::kMsgDetach, 0, 0, 0);
    m_curPrim = nullptr;
    // A fury aura that ends before its own last frame takes its tint off the master.
    ClearMasterTint();
    if (m_master)
    {
        CRenderObject* master = m_master;
        m_master = nullptr;
        master->SendMsg(this, kMasterMsgEffectEnded);
    }
    if (m_strRes)
        m_strRes->Unlock();
}

void CVelEffect::Init(CAbleToMakeEffect* master, int effectId, const Vec3f& offset)
{
    m_effectId = effectId;
    m_master = master;
    if (master)
    {
        position = master->position;
        m_yaw = master->angle;
    }
    SetParam(CEffectEnvironment::Current().GetEffectDuration(effectId));
    m_targetPos = offset;
    LoadStrFor(effectId);
}

void CVelEffect::Render(const Matrix& view)
{
    CEffectEnvironment& env = CEffectEnvironment::Current();
    if (env.IsPlayerInState3())
        return;
    if (!env.AreEffectsOn() && !m_forceRender)
        return;
    if (!m_strAnim || !m_master)
        return;
    // The first layer is never drawn.
    const int layers = StrLayerCount();
    for (int layer = 1; layer < layers; ++layer)
        if (m_layerVisible[layer])
            RenderStrLayer(layer, m_layerStates[layer], view);
}

void CVelEffect::HandleMsg(CGameObject* sender, int msg, int64_t a, int64_t b, int64_t c)
{
    HandleMsgWithPayload(sender, msg, a, b, c, nullptr);
}

void CVelEffect::HandleMsg(CGameObject* sender, int64_t msg, int64_t a, int64_t b, int64_t c)
{
    if (!vel_effect_core::IsMessage(msg))
        return;
    HandleMsgWithPayload(sender, static_cast<int>(msg), a, b, c, nullptr);
}

void CVelEffect::HandleMsgWithPayload(CGameObject* sender, int msg, int64_t a, int64_t b, int64_t c,
                                      const CMsgPayload* payload)
{
    const auto* points = CMsgPayload::As<CEffectMsgPayload>(payload);
    switch (msg)
    {
    case MSG_TARGET_POINTS:
        if (!points)
            return;
        if (points->hasFirst)
            m_targetPos = points->first;
        if (points->hasSecond)
            m_targetPos2 = points->second;
        if (points->hasActorIds)
            m_targetActorId = points->actorIds[1];
        return;
    case MSG_MASTER_GONE:
        m_master = nullptr;
        return;
    case MSG_PRIM:
        if (a == 0)
        {
            if (!sender)
                return;
            const auto found = std::find_if(m_prims.begin(), m_prims.end(),
                                            [sender](const CEffectPrim* prim)
                                            { return static_cast<const CGameObject*>(prim) == sender; });
            if (found == m_prims.end())
                return;
            // A routine must not go on setting up a primitive that is gone.
            if (m_curPrim == *found)
                m_curPrim = nullptr;
            m_prims.erase(found);
            return;
        }
        {
            std::list<CEffectPrim*> prims;
            prims.swap(m_prims);
            for (CEffectPrim* prim : prims)
                prim->HandleMsg(this, IPrimLauncher::kMsgDetach, 0, 0, 0);
            m_curPrim = nullptr;
        }
        return;
    case MSG_LEVEL:
        if (a == vel_effect_core::kLevelPresetA)
        {
            switch (b)
            {
            case 128:
                position = Vec3f{250.0f, 150.0f, 150.0f};
                return;
            case 130:
            case 250:
                position = Vec3f{200.0f, 200.0f, 0.0f};
                return;
            case 169:
                position = Vec3f{180.0f, 180.0f, 250.0f};
                return;
            case 243:
                position = Vec3f{250.0f, 250.0f, 250.0f};
                m_duration = static_cast<int>(c);
                return;
            case 792:
            case 824:
            case 925:
                position = Vec3f{250.0f, 250.0f, 250.0f};
                return;
            case vel_effect_core::kPresetTargetPoint:
                if (!points || !points->hasFirst)
                    return;
                m_targetPos = points->first;
                m_duration = vel_effect_core::kPresetTargetFrames;
                return;
            default:
                return;
            }
        }
        if (a == vel_effect_core::kLevelPresetB)
        {
            if (b == 128)
                position = Vec3f{-1.0f, -1.0f, -1.0f};
            else if (b == 130)
                position = Vec3f{-2.0f, -2.0f, -2.0f};
            return;
        }
        m_level = static_cast<int>(std::min<int64_t>(a, kLevelCap));
        return;
    case MSG_PARAMS:
        if (points && points->hasParams)
            std::memcpy(m_params, points->params, sizeof m_params);
        return;
    case MSG_DURATION:
        SetParam(static_cast<int>(a));
        return;
    case MSG_COLOUR_OVERRIDE:
        m_colorOverride[0] = static_cast<int>(a);
        m_colorOverride[1] = static_cast<int>(b);
        m_colorOverride[2] = static_cast<int>(c);
        return;
    case MSG_PRIM_MODE:
        // Without a primitive just launched there is nothing to set.
        if (a >= 735 && a <= 738 && m_curPrim)
            m_curPrim->variant = static_cast<int32_t>(b);
        return;
    default:
        return;
    }
}

int32_t CVelEffect::GetColorOverride(int which) const
{
    return which >= 0 && which < 4 ? m_colorOverride[which] : -1;
}

CGameObject* CVelEffect::GetCarrier() const
{
    return m_master;
}

CEffectPrim* CVelEffect::LaunchEffectPrim(int primId, float offsetX, float offsetY, float offsetZ)
{
    CWorld* world = CEffectEnvironment::Current().GetWorld();
    if (!world)
        return nullptr;
    auto* prim = new CEffectPrim();
    prim->Bind(this, primId, Vec3f{offsetX, offsetY, offsetZ});
    m_prims.push_back(prim);
    if (!world->AddGameObject(prim))
    {
        // Nobody would own it; its destructor takes it off the list again.
        delete prim;
        return nullptr;
    }
    return prim;
}

void CVelEffect::PlayEffectSound(const char* file, float height)
{
    using vel_effect_core::SoundName;
    if (!file)
        return;
    CEffectEnvironment& env = CEffectEnvironment::Current();
    Vec3f player;
    if (CWorld* world = env.GetWorld())
        if (CGameObject* object = world->GetPlayer())
            object->GetPosition(player);
    env.PlayWave(SoundName(file), position.x - player.x, height, position.z - player.z);
}

void CVelEffect::PlayListenerSound(const char* file, float height)
{
    using vel_effect_core::SoundName;
    if (!file)
        return;
    CEffectEnvironment::Current().PlayWave(SoundName(file), 0.0f, height, 0.0f);
}

void CVelEffect::Quake(int kind)
{
    CEffectEnvironment::Current().SendQuake(kind);
}

void CVelEffect::FollowMaster()
{
    if (m_master)
        position = m_master->position;
}
