#include "tests/support/ImfWriter.h"

#include "tests/support/ByteSink.h"

namespace fixtures
{

std::vector<uint8_t> ImfWriter::Bytes() const
{
    ByteSink out;
    out.F32(version).U32(0);
    out.I32(lastLayerOverride != INT32_MIN ? lastLayerOverride : static_cast<int32_t>(layers.size()) - 1);
    for (const auto& actions : layers)
    {
        out.I32(static_cast<int32_t>(actions.size()));
        for (const auto& motions : actions)
        {
            out.I32(static_cast<int32_t>(motions.size()));
            for (const Entry& e : motions)
                out.I32(e.priority).I32(e.x).I32(e.y);
        }
    }
    return out.bytes;
}

} // namespace fixtures
