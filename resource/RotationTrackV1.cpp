#include "resource/RotationTrackV1.h"

#include <cmath>
#include <cstdint>

void RotationTrackV1::AddAxisAngleKey(int frame, float ax, float ay, float az, float angle)
{
    const float s = std::sin(angle / 2.0f);
    RotationKey key;
    key.frame = frame;
    key.x = ax * s;
    key.y = ay * s;
    key.z = az * s;
    key.w = std::cos(angle / 2.0f);
    m_keys.push_back(key);
}

RotationKey RotationTrackV1::Slerp(float t, const RotationKey& a, const RotationKey& b, float spin)
{
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    float sign = 1.0f;
    if (d < 0.0f)
    {
        sign = -1.0f;
        d = -d;
    }
    float wa = 1.0f - t;
    float wb = t;
    if (1.0f - d >= 9.9999997e-7f)
    {
        const float angle = std::acos(d);
        const float s = std::sin(angle);
        const float l = (spin * 3.141592f + angle) * t;
        wa = std::sin(angle - l) / s;
        wb = std::sin(l) / s;
    }
    wb *= sign;
    RotationKey out;
    out.frame = 0;
    out.x = a.x * wa + b.x * wb;
    out.y = a.y * wa + b.y * wb;
    out.z = a.z * wa + b.z * wb;
    out.w = a.w * wa + b.w * wb;
    return out;
}

void RotationTrackV1::Evaluate(int time, Matrix& out) const
{
    if (m_keys.empty())
    {
        out.MakeIdentity();
        return;
    }
    if (m_keys.size() == 1)
    {
        out.MakeRotateQuaternion(m_keys[0]);
        return;
    }
    for (size_t i = 1; i < m_keys.size(); ++i)
    {
        if (m_keys[i].frame <= time)
            continue;
        const RotationKey& prev = m_keys[i - 1];
        const RotationKey& next = m_keys[i];
        if (prev.w == 1.0f && next.w == 1.0f)
        {
            out.MakeIdentity();
            return;
        }
        // Key frames come from the model file: any two 32-bit frames are apart by more
        // than an int holds, so the distances are counted in 64 bits.
        const int64_t span = int64_t{next.frame} - prev.frame;
        const float t =
            span != 0 ? static_cast<float>(int64_t{time} - prev.frame) / static_cast<float>(span) : 0.0f;
        out.MakeRotateQuaternion(Slerp(t, prev, next, 0.0f));
        return;
    }
}
