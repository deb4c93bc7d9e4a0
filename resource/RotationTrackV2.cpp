#include "resource/RotationTrackV2.h"

#include "foundation/math/Quaternion.h"

#include <cmath>

RotationKey RotationTrackV2::Blend(float t, const RotationKey& prev, const RotationKey& next)
{
    RotationKey b = next;
    float d = prev.x * b.x + prev.y * b.y + prev.z * b.z + prev.w * b.w;
    if (d < 0.0f)
    {
        b.x = -b.x;
        b.y = -b.y;
        b.z = -b.z;
        b.w = -b.w;
        d = -d;
    }
    float wa = 1.0f - t;
    float wb = t;
    if (!(d > 0.95f))
    {
        const float angle = std::acos(d > 1.0f ? 1.0f : d);
        const float s = std::sin(angle);
        wa = std::sin((1.0f - t) * angle) / s;
        wb = std::sin(t * angle) / s;
    }
    RotationKey out;
    out.frame = 0;
    out.x = prev.x * wa + b.x * wb;
    out.y = prev.y * wa + b.y * wb;
    out.z = prev.z * wa + b.z * wb;
    out.w = prev.w * wa + b.w * wb;
    return out;
}

RotationKey RotationTrackV2::BaseKey(const Matrix& base)
{
    // The quaternion of a matrix comes out in the opposite handedness of the one the
    // key's matrix is built with; its conjugate gives back the base rotation, so that the
    // track starts where a node without keys stands.
    const Quaternion q = Quaternion::FromMatrix(base);
    RotationKey key;
    key.frame = 0;
    key.x = -q.x;
    key.y = -q.y;
    key.z = -q.z;
    key.w = q.w;
    return key;
}

void RotationTrackV2::Evaluate(float time, const Matrix& base, Matrix& inOut) const
{
    Matrix r;
    if (m_keys.empty())
    {
        r = base;
    }
    else if (m_keys.size() == 1 || time >= static_cast<float>(m_keys.back().frame))
    {
        r.MakeRotateQuaternion(m_keys.size() == 1 ? m_keys[0] : m_keys.back());
    }
    else
    {
        size_t i = 0;
        while (i < m_keys.size() && static_cast<float>(m_keys[i].frame) <= time)
            ++i;
        const RotationKey start = i == 0 ? BaseKey(base) : RotationKey{};
        const RotationKey& prev = i == 0 ? start : m_keys[i - 1];
        const RotationKey& next = m_keys[i];
        const float span = static_cast<float>(next.frame) - static_cast<float>(prev.frame);
        const float t = span != 0.0f ? (time - static_cast<float>(prev.frame)) / span : 0.0f;
        r.MakeRotateQuaternion(Blend(t, prev, next));
    }
    inOut.Multiply(inOut, r);
}
