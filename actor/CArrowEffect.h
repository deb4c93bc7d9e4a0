#pragma once

#include "actor/CAttachedEffect.h"

#include <cstdint>

// An arrow in flight: from its start to its end point (message 64) or to a target object
// (message 14, which follows the target while it flies), over the flight time its
// parameter gives; it goes when it arrives.
class CArrowEffect : public CAttachedEffect
{
public:
    enum ArrowMessage
    {
        MSG_TO_TARGET = 14, // SEffectObjectInfo (start, param), (target id in b, job in d)
        MSG_TO_POINT = 64,  // SEffectObjectInfo (start, end, param)
    };
    // Flight times outside these bounds are taken as the nearest.
    static constexpr float kMinFlightMs = 16.0f;
    static constexpr float kMaxFlightMs = 5000.0f;

    CArrowEffect() = default;

    bool OnProcess() override;
    void SendMsg(CGameObject* sender, int msg, int64_t a = 0, int64_t b = 0, int64_t c = 0, int64_t d = 0,
                 const CMsgPayload* payload = nullptr) override;

    const Vec3f& GetStart() const { return m_start; }
    const Vec3f& GetEnd() const { return m_end; }
    float GetFlightMs() const { return m_flightMs; }
    int GetJob() const { return m_job; }

private:
    void Launch(const Vec3f& start, const Vec3f& end, float flightMs);

    Vec3f m_start;
    Vec3f m_end;
    float m_flightMs = kMinFlightMs;
    int32_t m_job = 0;
    bool m_launched = false;
};
