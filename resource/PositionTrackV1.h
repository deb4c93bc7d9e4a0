#pragma once

#include "foundation/math/Matrix.h"
#include "resource/PositionKey.h"

#include <vector>

// The position keys of a 1.x model node, blended linearly at whole frames.
class PositionTrackV1
{
public:
    void AddKey(int frame, float x, float y, float z) { m_keys.push_back(PositionKey{frame, x, y, z}); }
    const std::vector<PositionKey>& GetKeys() const { return m_keys; }

    // No key: identity; one key: its translation; otherwise the translation blended
    // between the pair around the time (extrapolated from the first pair before the first
    // key). At or past the last key's frame the matrix is left as the caller set it.
    void Evaluate(int time, Matrix& out) const;

private:
    std::vector<PositionKey> m_keys;
};
