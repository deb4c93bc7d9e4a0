#include "tests/support/ActWriter.h"

#include "tests/support/ByteSink.h"

namespace fixtures
{

std::vector<uint8_t> ActWriter::Bytes() const
{
    ByteSink out;
    out.U8('A').U8('C').U16(version).U16(static_cast<uint16_t>(actions.size()));
    for (int i = 0; i < 10; ++i)
        out.U8(0);
    for (const auto& motions : actions)
    {
        out.I32(static_cast<int32_t>(motions.size()));
        for (const Motion& motion : motions)
        {
            for (int i = 0; i < 32; ++i)
                out.U8(static_cast<uint8_t>(i));
            out.I32(motion.clipCountOverride != INT32_MIN ? motion.clipCountOverride
                                                          : static_cast<int32_t>(motion.clips.size()));
            for (const Clip& c : motion.clips)
            {
                out.I32(c.x).I32(c.y).I32(c.sprIndex).I32(c.flags);
                if (version >= 0x200)
                {
                    for (uint8_t b : c.color)
                        out.U8(b);
                    out.F32(c.xZoom);
                    if (version >= 0x204)
                        out.F32(c.yZoom);
                    out.I32(c.angle).I32(c.clipType);
                }
                if (version >= 0x205)
                    out.I32(c.width).I32(c.height);
            }
            if (version >= 0x200)
                out.I32(motion.eventId);
            if (version >= 0x203)
            {
                out.I32(static_cast<int32_t>(motion.attach.size()));
                for (const Attach& a : motion.attach)
                    out.I32(0).I32(a.x).I32(a.y).I32(a.attr);
            }
        }
    }
    if (version >= 0x201)
    {
        out.I32(static_cast<int32_t>(events.size()));
        for (const std::string& e : events)
            out.Field(e, 40);
    }
    if (version >= 0x202)
        for (size_t i = 0; i < actions.size(); ++i)
            out.F32(i < delays.size() ? delays[i] : 4.0f);
    return out.bytes;
}

std::vector<uint8_t> ActWriter::FrameBytes(int frames, float delay)
{
    ActWriter writer;
    Motion motion;
    Clip clip;
    clip.width = clip.height = 1;
    motion.clips = {clip};
    writer.actions.assign(8, std::vector<Motion>(static_cast<size_t>(frames), motion));
    writer.delays.assign(8, delay);
    return writer.Bytes();
}

} // namespace fixtures
