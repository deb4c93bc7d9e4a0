#include "resource/VectorTrack.h"

bool VectorTrack::Read(CByteReader& in, std::vector<VectorKey>& out)
{
    return in.ReadCountedKeys(kKeyBytes, out, [](CByteReader& r, VectorKey& key) {
        r.I32(key.frame);
        r.F32(key.x);
        r.F32(key.y);
        r.F32(key.z);
        r.F32(key.unused);
    });
}
