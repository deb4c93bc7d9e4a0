#include "resource/VectorTrack.h"

bool VectorTrack::Read(CByteReader& in, std::vector<VectorKey>& out)
{
    int32_t count = 0;
    if (!in.I32(count))
        return false;
    if (count <= 0)
        return true;
    if (static_cast<uint64_t>(count) > in.Remaining() / kKeyBytes)
        return false;
    out.reserve(out.size() + static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
    {
        VectorKey key;
        in.I32(key.frame);
        in.F32(key.x);
        in.F32(key.y);
        in.F32(key.z);
        in.F32(key.unused);
        out.push_back(key);
    }
    return in.Ok();
}
