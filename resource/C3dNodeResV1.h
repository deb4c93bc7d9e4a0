#pragma once

#include "foundation/math/Vec3f.h"
#include "resource/C3dNodeRes.h"
#include "resource/PositionTrackV1.h"
#include "resource/RotationTrackV1.h"

// A node of a 1.x model: its placement (the vertices are already moved by the node's
// offset matrix) and its rotation keys. Position keys are never stored in the file;
// the scene adds them.
class C3dNodeResV1 : public C3dNodeRes
{
public:
    Vec3f position;
    Vec3f rotationAxis;
    float rotationAngle = 0.0f; // radians
    Vec3f scale{1.0f, 1.0f, 1.0f};
    PositionTrackV1 positionTrack;
    RotationTrackV1 rotationTrack;
};
