#include "resource/RotationTrack.h"

bool RotationTrack::Read(CByteReader& in, std::vector<RotationKey>& out)
{
    return in.ReadCountedKeys(kKeyBytes, out, [](CByteReader& r, RotationKey& key) {
        r.I32(key.frame);
        r.F32(key.x);
        r.F32(key.y);
        r.F32(key.z);
        r.F32(key.w);
    });
}
