#include "actor/CArrowEffect.h"

#include "actor/SEffectObjectInfo.h"

#include <algorithm>
#include <cmath>

void CArrowEffect::SendMsg(CGameObject* sender, int msg, int64_t a, int64_t b, int64_t c, int64_t d,
                           const CMsgPayload* payload)
{
    const auto* info = CMsgPayload::As<SEffectObjectInfo>(payload);
    switch (msg)
    {
    case MSG_TO_POINT:
        if (info)
            Launch(info->start, info->end, info->param);
        return;
    case MSG_TO_TARGET:
        if (!info)
            return;
        SetOwnerId(static_cast<int>(b));
        m_job = static_cast<int32_t>(d);
        {
            Vec3f end = info->start;
            if (const CGameObject* target = FindOwner())
                target->GetPosition(end);
            Launch(info->start, end, info->param);
        }
        return;
    default:
        CAttachedEffect::SendMsg(sender, msg, a, b, c, d, payload);
    }
}

void CArrowEffect::Launch(const Vec3f& start, const Vec3f& end, float flightMs)
{
    m_start = start;
    m_end = end;
    m_flightMs = std::isfinite(flightMs) ? std::clamp(flightMs, kMinFlightMs, kMaxFlightMs) : kMinFlightMs;
    position = start;
    FaceTo(end.x, end.z);
    m_launched = true;
    Restart();
}

bool CArrowEffect::OnProcess()
{
    if (!m_launched)
        return Age() < static_cast<uint32_t>(kMaxFlightMs);
    // A target that is still there is followed; one that went leaves the arrow its last
    // known place.
    if (GetOwnerId())
        if (const CGameObject* target = FindOwner())
            target->GetPosition(m_end);
    const float t = static_cast<float>(Age()) / m_flightMs;
    if (t >= 1.0f)
        return false;
    position.x = m_start.x + (m_end.x - m_start.x) * t;
    position.y = m_start.y + (m_end.y - m_start.y) * t;
    position.z = m_start.z + (m_end.z - m_start.z) * t;
    FaceTo(m_end.x, m_end.z);
    return CAttachedEffect::OnProcess();
}
