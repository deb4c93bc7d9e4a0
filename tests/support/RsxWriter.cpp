#include "tests/support/RsxWriter.h"

#include "tests/support/ByteSink.h"

namespace fixtures
{

float RsxVertexValue(int32_t frame, int32_t vertex, int32_t axis)
{
    return static_cast<float>(frame * 100 + vertex) + static_cast<float>(axis) / 10.0f;
}

std::vector<uint8_t> RsxBytes(const RsxFile& file)
{
    ByteSink out;
    out.Text("GRSX").U8(file.major).U8(file.minor);
    if (file.major == 1 && file.minor >= 2)
        out.F32(file.headerD).U32(file.headerE[0]).U32(file.headerE[1]).U32(file.headerE[2]);
    if (file.major == 1 && file.minor == 3)
        out.U32(file.headerF);
    out.U32(file.headerA).I32(file.frameCount).U32(file.headerC);
    out.Raw(std::vector<uint8_t>(16, 0xEE));
    out.I32(static_cast<int32_t>(file.textures.size()));
    for (const std::string& name : file.textures)
        out.Field(name, 40);
    out.Field(file.root, 40);
    out.I32(file.nodeCountOverride >= 0 ? file.nodeCountOverride : static_cast<int32_t>(file.nodes.size()));
    for (const RsxNode& node : file.nodes)
    {
        out.U32(node.startMarker).Field(node.name, 40).Field(node.parent, 40);
        out.I32(static_cast<int32_t>(node.textureRefs.size()));
        for (int32_t ref : node.textureRefs)
            out.I32(ref);
        out.I32(node.vertexCount);
        for (int32_t f = 0; node.vertexCount > 0 && f < file.frameCount; ++f)
            for (int32_t v = 0; v < node.vertexCount; ++v)
                for (int32_t axis = 0; axis < 3; ++axis)
                    out.F32(RsxVertexValue(f, v, axis));
        out.I32(node.texVertexCount).I32(node.sharedTexVertices);
        const int32_t arrays = node.sharedTexVertices == 0 ? file.frameCount : 1;
        for (int32_t f = 0; node.texVertexCount > 0 && f < arrays; ++f)
            for (int32_t b = 0; b < node.texVertexCount * 12; ++b)
                out.U8(static_cast<uint8_t>(f + b));
        out.I32(static_cast<int32_t>(node.faces.size()));
        for (const RsxFace& face : node.faces)
        {
            for (uint16_t v : face.vertex)
                out.U16(v);
            for (uint16_t t : face.texVertex)
                out.U16(t);
            for (uint8_t b = 0; b < 12; ++b)
                out.U8(static_cast<uint8_t>(0xA0 + b));
        }
        out.U32(node.endMarker);
    }
    return out.bytes;
}

} // namespace fixtures
