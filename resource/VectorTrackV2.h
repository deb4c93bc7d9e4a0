#pragma once

#include "foundation/math/Matrix.h"
#include "resource/VectorKey.h"

#include <vector>

// The scale or position keys of a 2.x model node, blended linearly at a float time.
// Before the first key the blend starts from an implicit key at frame 0.
class VectorTrackV2
{
public:
    void AddKey(const VectorKey& key) { m_keys.push_back(key); }
    const std::vector<VectorKey>& GetKeys() const { return m_keys; }

    // Scale: no key gives the identity; implicit start (1, 1, 1).
    void EvaluateScale(float time, Matrix& out) const;
    // Position: writes only the translation row; no key copies the base translation,
    // which is also the implicit start.
    void EvaluatePosition(float time, const Matrix& base, Matrix& inOut) const;

private:
    // The blended value at time, from the implicit start before the first key.
    void Blend(float time, float sx, float sy, float sz, float& x, float& y, float& z) const;

    std::vector<VectorKey> m_keys;
};
