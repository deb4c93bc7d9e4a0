#include "actor/CMsgEffect.h"

#include "actor/SEffectObjectInfo.h"

#include <algorithm>
#include <limits>

namespace
{

// An effect that never got its sprite ends after this long.
constexpr uint32_t kMsgEffectUnstartedMs = 1000;

} // namespace

bool CMsgEffect::IsLoopingType(int type)
{
    switch (type)
    {
    case 3:  // carts
    case 5:  // frozen
    case 7:  // curse
    case 8:  // sleep
    case 9:  // stun
    case 18: // falcons and hawks
    case 27: // wolves
        return true;
    default:
        return false;
    }
}

void CMsgEffect::SendMsg(CGameObject* sender, int msg, int64_t a, int64_t b, int64_t c, int64_t d,
                         const CMsgPayload* payload)
{
    switch (msg)
    {
    case MSG_BIND:
        SetOwnerId(static_cast<int>(a));
        m_type = static_cast<int>(b);
        FollowOwner();
        return;
    case MSG_START:
    {
        m_anchor = a;
        if (const auto* names = CMsgPayload::As<SEffectObjectInfo>(payload))
        {
            SetSpr(names->spr.c_str());
            SetAct(names->act.c_str());
        }
        const int64_t lift = std::clamp<int64_t>(a, -4096, 4096) * kAnchorPixels;
        drawLift = lift;
        SetAction(static_cast<int>(std::clamp<int64_t>(c, 0, std::numeric_limits<int16_t>::max())), 0,
                  IsLoopingType(m_type) ? 1 : kPlayOnce);
        Restart();
        m_started = true;
        return;
    }
    case MSG_END:
        Finish();
        return;
    default:
        CAttachedEffect::SendMsg(sender, msg, a, b, c, d, payload);
    }
}

bool CMsgEffect::OnProcess()
{
    if (m_finished || !FollowOwner())
        return false;
    CAttachedEffect::OnProcess();
    if (!m_started)
        return Age() < kMsgEffectUnstartedMs;
    if (IsLoopingType(m_type))
        return GetOwnerId() != 0 || Age() < kMsgEffectUnstartedMs;
    return !ActionPlayed();
}
