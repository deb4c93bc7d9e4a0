#pragma once

#include "foundation/math/Matrix.h"
#include "resource/C3dNodeRes.h"
#include "resource/RotationTrackV2.h"
#include "resource/TextureAnimTrack.h"
#include "resource/VectorTrackV2.h"

#include <cstdint>
#include <map>

// A node of a 2.x model: its transform as stored (the scene takes it relative to the
// parent's), its scale, rotation and position keys and, from 2.3, texture animations by
// texture index.
class C3dNodeResV2 : public C3dNodeRes
{
public:
    Matrix transform;
    VectorTrackV2 scaleTrack;
    RotationTrackV2 rotationTrack;
    VectorTrackV2 positionTrack;
    std::map<int32_t, TextureAnimTrack> textureAnims;
};
