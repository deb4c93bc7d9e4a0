#include "resource/VectorTrackV2.h"

#include <cstdint>

void VectorTrackV2::Blend(float time, float sx, float sy, float sz, float& x, float& y, float& z) const
{
    const VectorKey& last = m_keys.back();
    if (m_keys.size() == 1 || time >= static_cast<float>(last.frame))
    {
        const VectorKey& k = m_keys.size() == 1 ? m_keys[0] : last;
        x = k.x;
        y = k.y;
        z = k.z;
        return;
    }
    size_t i = 0;
    while (i < m_keys.size() && static_cast<float>(m_keys[i].frame) <= time)
        ++i;
    const VectorKey start{0, sx, sy, sz, 0.0f};
    const VectorKey& prev = i == 0 ? start : m_keys[i - 1];
    const VectorKey& next = m_keys[i];
    // Key frames come from the model file: their distance is counted in 64 bits, which
    // holds that of any two 32-bit frames.
    const float span = static_cast<float>(int64_t{next.frame} - prev.frame);
    const float t = span != 0.0f ? (time - static_cast<float>(prev.frame)) / span : 0.0f;
    x = prev.x + (next.x - prev.x) * t;
    y = prev.y + (next.y - prev.y) * t;
    z = prev.z + (next.z - prev.z) * t;
}

void VectorTrackV2::EvaluateScale(float time, Matrix& out) const
{
    if (m_keys.empty())
    {
        out.MakeIdentity();
        return;
    }
    float x = 1.0f;
    float y = 1.0f;
    float z = 1.0f;
    Blend(time, 1.0f, 1.0f, 1.0f, x, y, z);
    out.MakeScale(x, y, z);
}

void VectorTrackV2::EvaluatePosition(float time, const Matrix& base, Matrix& inOut) const
{
    if (m_keys.empty())
    {
        for (int c = 0; c < 3; ++c)
            inOut.m[3][c] = base.m[3][c];
        return;
    }
    Blend(time, base.m[3][0], base.m[3][1], base.m[3][2], inOut.m[3][0], inOut.m[3][1], inOut.m[3][2]);
}
