#pragma once

#include "resource/ScaleRotationKey.h"

#include <vector>

// The scale keys the scene builds for a 1.x model node, each with the node's rotation
// as a quaternion.
class ScaleRotationTrack
{
public:
    // Appends the key of the scale and of a rotation by angle (radians) about the axis,
    // used as given.
    void AddKey(int frame, float sx, float sy, float sz, float ax, float ay, float az, float angle);
    const std::vector<ScaleRotationKey>& GetKeys() const { return m_keys; }

protected:
    std::vector<ScaleRotationKey> m_keys;
};
