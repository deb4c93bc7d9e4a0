#pragma once

#include "foundation/math/Matrix.h"
#include "resource/ScaleRotationTrack.h"

// The scale of a 1.x model node. Such nodes never animate their scale: only a single
// key is evaluated.
class ScaleTrackV1 : public ScaleRotationTrack
{
public:
    // No key: identity; one key: its scale; two or more: the matrix is left unchanged.
    void Evaluate(Matrix& out) const;
};
