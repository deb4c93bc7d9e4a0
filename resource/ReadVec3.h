#pragma once

#include "foundation/file/CByteReader.h"
#include "foundation/math/Vec3f.h"

// A vector stored as three little-endian floats, x first. Past the end of the block the
// missing parts stay zero and the reader fails.
inline Vec3f ReadVec3(CByteReader& in)
{
    Vec3f v;
    in.F32(v.x);
    in.F32(v.y);
    in.F32(v.z);
    return v;
}
