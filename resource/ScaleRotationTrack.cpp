#include "resource/ScaleRotationTrack.h"

#include <cmath>

void ScaleRotationTrack::AddKey(int frame, float sx, float sy, float sz, float ax, float ay, float az,
                                float angle)
{
    const float s = std::sin(angle / 2.0f);
    ScaleRotationKey key;
    key.frame = frame;
    key.sx = sx;
    key.sy = sy;
    key.sz = sz;
    key.qx = ax * s;
    key.qy = ay * s;
    key.qz = az * s;
    key.qw = std::cos(angle / 2.0f);
    m_keys.push_back(key);
}
