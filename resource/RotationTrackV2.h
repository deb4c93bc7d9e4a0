#pragma once

#include "foundation/math/Matrix.h"
#include "foundation/math/RotationKey.h"

#include <vector>

// The rotation keys of a 2.x model node, blended at a float time. Before the first key
// the blend starts from the rotation of the node's base matrix at frame 0; at or past the
// last key the last key holds.
class RotationTrackV2
{
public:
    void AddKey(const RotationKey& key) { m_keys.push_back(key); }
    std::vector<RotationKey>& Keys() { return m_keys; }
    const std::vector<RotationKey>& GetKeys() const { return m_keys; }

    // Chooses a rotation R for the time and sets inOut = inOut x R, so a scale already in
    // inOut stays. With no key R is the base matrix itself.
    void Evaluate(float time, const Matrix& base, Matrix& inOut) const;

    // The blend of two keys: linear weights when they are close (dot above 0.95), sine
    // weights otherwise; next is flipped onto prev's side first. Not renormalised.
    static RotationKey Blend(float t, const RotationKey& prev, const RotationKey& next);

    // The key at frame 0 whose rotation matrix is the rotation part of base.
    static RotationKey BaseKey(const Matrix& base);

private:
    std::vector<RotationKey> m_keys;
};
