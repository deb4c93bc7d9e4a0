#pragma once

#include "foundation/math/Matrix.h"
#include "foundation/math/RotationKey.h"

#include <vector>

// The rotation keys of a 1.x model node, evaluated at whole frames with a spherical blend.
class RotationTrackV1
{
public:
    // Appends the key of a rotation by angle (radians) about the axis, used as given.
    void AddAxisAngleKey(int frame, float ax, float ay, float az, float angle);
    void AddKey(const RotationKey& key) { m_keys.push_back(key); }
    const std::vector<RotationKey>& GetKeys() const { return m_keys; }

    // No key: identity; one key: its rotation; otherwise the blend of the pair around the
    // time. At or past the last key's frame the matrix is left as the caller set it.
    void Evaluate(int time, Matrix& out) const;

    // Blend of two keys' quaternions, not renormalised.
    static RotationKey Slerp(float t, const RotationKey& a, const RotationKey& b, float spin);

private:
    std::vector<RotationKey> m_keys;
};
