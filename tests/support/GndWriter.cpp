#include "tests/support/GndWriter.h"

#include "tests/support/ByteSink.h"

namespace fixtures
{

namespace
{

void WriteWater(ByteSink& out, const GndWater& w)
{
    out.F32(w.level).I32(w.type).F32(w.waveHeight).F32(w.waveSpeed).F32(w.wavePitch).I32(w.textureCycle);
}

} // namespace

std::vector<uint8_t> GndBytes(const GndFile& file)
{
    ByteSink out;
    out.Text("ORGN").U8(file.major).U8(file.minor);
    out.I32(file.width).I32(file.height).F32(file.cellSize);
    out.I32(static_cast<int32_t>(file.textures.size())).I32(file.nameLength);
    for (const std::string& name : file.textures)
        out.Field(name, static_cast<size_t>(file.nameLength));
    out.I32(file.lightmapCountOverride >= 0 ? file.lightmapCountOverride : file.lightmaps);
    out.I32(0).I32(0).I32(0);
    for (int32_t i = 0; i < file.lightmaps; ++i)
        for (size_t b = 0; b < 256; ++b)
        {
            const size_t map = static_cast<size_t>(i);
            if (map < file.lightmapBytes.size())
                out.U8(b < file.lightmapBytes[map].size() ? file.lightmapBytes[map][b] : uint8_t{0});
            else
                out.U8(static_cast<uint8_t>(static_cast<size_t>(i) + b));
        }
    out.I32(file.faceCountOverride >= 0 ? file.faceCountOverride : static_cast<int32_t>(file.faces.size()));
    for (const GndFace& f : file.faces)
    {
        for (float u : f.u)
            out.F32(u);
        for (float v : f.v)
            out.F32(v);
        out.U16(static_cast<uint16_t>(f.texture)).U16(f.lightmap).U32(f.colour);
    }
    for (const GndCell& c : file.cells)
    {
        for (float h : c.h)
            out.F32(h);
        for (int32_t face : c.face)
            out.I32(face);
    }
    if (file.minor >= 8)
    {
        if (file.minor <= 9)
            WriteWater(out, file.water);
        out.I32(file.waterAcross).I32(file.waterDown);
        for (float level : file.levels)
            out.F32(level);
        for (const GndWater& plane : file.planes)
            WriteWater(out, plane);
    }
    return out.bytes;
}

} // namespace fixtures
