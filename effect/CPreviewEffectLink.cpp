#include "effect/CPreviewEffectLink.h"

#include "effect/CEffect.h"
#include "effect/CEffectMgr.h"

#include <unordered_set>

namespace
{

std::unordered_set<CPreviewEffectLink*>& Links()
{
    static std::unordered_set<CPreviewEffectLink*> links;
    return links;
}

} // namespace

CPreviewEffectLink* CPreviewEffectLink::Launch(int effectId, float x, float y, float z)
{
    if (!g_effectMgr)
        return nullptr;
    SEffectLaunchInfo info;
    info.effectId = effectId;
    info.x = x;
    info.y = y;
    info.z = z;
    CEffect* effect = g_effectMgr->LaunchEffect(info);
    return effect ? new CPreviewEffectLink(effect) : nullptr;
}

void CPreviewEffectLink::Forget(const CEffect* effect)
{
    for (CPreviewEffectLink* link : Links())
        if (link->m_effect == effect)
            link->m_effect = nullptr;
}

CPreviewEffectLink::CPreviewEffectLink(CEffect* effect)
    : m_effect(effect)
{
    Links().insert(this);
}

CPreviewEffectLink::~CPreviewEffectLink()
{
    Links().erase(this);
}

void CPreviewEffectLink::SetPrimitiveCallback(std::function<void(RenderPrimitive*)> callback)
{
    if (!m_effect)
        return;
    m_effect->SetCallback([callback = std::move(callback)](RenderPrimitive* primitive, int) {
        if (callback)
            callback(primitive);
    });
}

void CPreviewEffectLink::Kill(bool detachFromOwner)
{
    if (m_effect && g_effectMgr)
        g_effectMgr->KillEffect(m_effect, detachFromOwner);
    delete this;
}
