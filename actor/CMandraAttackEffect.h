#pragma once

#include "actor/CBlowEffect.h"

#include <cstdint>

// A plant monster's attack shown at an object: like a blow, its sprite at the object for
// one play of its action. Message 14 gives the object (a), the record with the
// parameter (and the files, when given) and the value (c).
class CMandraAttackEffect : public CBlowEffect
{
public:
    CMandraAttackEffect() = default;

    void SendMsg(CGameObject* sender, int msg, int64_t a = 0, int64_t b = 0, int64_t c = 0, int64_t d = 0,
                 const CMsgPayload* payload = nullptr) override;

    int GetValue() const { return m_value; }

private:
    int32_t m_value = 0;
};
