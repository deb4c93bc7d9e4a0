#include "actor/CBlowEffect.h"

#include "actor/SEffectObjectInfo.h"

#include <algorithm>
#include <limits>

void CBlowEffect::SendMsg(CGameObject* sender, int msg, int64_t a, int64_t b, int64_t c, int64_t d,
                          const CMsgPayload* payload)
{
    if (msg != kMsgStart)
        return CAttachedEffect::SendMsg(sender, msg, a, b, c, d, payload);
    Begin(static_cast<int>(a), payload, static_cast<int>(std::clamp<int64_t>(c, 0, std::numeric_limits<int16_t>::max())));
}

void CBlowEffect::Begin(int objectId, const CMsgPayload* payload, int action)
{
    SetOwnerId(objectId);
    FollowOwner();
    if (const auto* info = CMsgPayload::As<SEffectObjectInfo>(payload))
    {
        if (!info->act.empty() && !info->spr.empty())
        {
            SetAct(info->act.c_str());
            SetSpr(info->spr.c_str());
        }
        m_param = info->param;
    }
    SetAction(action, 0, kPlayOnce);
    Restart();
}

bool CBlowEffect::OnProcess()
{
    if (!FollowOwner())
        return false;
    CAttachedEffect::OnProcess();
    return GetAct() ? !ActionPlayed() : Age() < kBareLifeMs;
}
