#include "actor/CMandraAttackEffect.h"

void CMandraAttackEffect::SendMsg(CGameObject* sender, int msg, int64_t a, int64_t b, int64_t c, int64_t d,
                                  const CMsgPayload* payload)
{
    if (msg != kMsgStart)
        return CBlowEffect::SendMsg(sender, msg, a, b, c, d, payload);
    m_value = static_cast<int32_t>(c);
    Begin(static_cast<int>(a), payload, 0);
}
