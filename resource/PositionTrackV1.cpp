#include "resource/PositionTrackV1.h"

void PositionTrackV1::Evaluate(int time, Matrix& out) const
{
    if (m_keys.empty())
    {
        out.MakeIdentity();
        return;
    }
    if (m_keys.size() == 1)
    {
        out.MakeTranslate(m_keys[0].x, m_keys[0].y, m_keys[0].z);
        return;
    }
    for (size_t i = 1; i < m_keys.size(); ++i)
    {
        if (m_keys[i].frame <= time)
            continue;
        const PositionKey& prev = m_keys[i - 1];
        const PositionKey& next = m_keys[i];
        const int64_t span = int64_t{next.frame} - prev.frame;
        const float t =
            span != 0 ? static_cast<float>(int64_t{time} - prev.frame) / static_cast<float>(span) : 0.0f;
        out.MakeTranslate(prev.x + (next.x - prev.x) * t, prev.y + (next.y - prev.y) * t,
                          prev.z + (next.z - prev.z) * t);
        return;
    }
}
