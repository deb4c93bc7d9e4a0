#include "tests/support/StrWriter.h"

#include "tests/support/ByteSink.h"

namespace fixtures
{

std::vector<uint8_t> StrBytes(const StrFile& file)
{
    ByteSink out;
    out.Text("STRM").I32(file.version).I32(file.fps).I32(file.frames);
    out.I32(file.layerCountOverride >= 0 ? file.layerCountOverride : static_cast<int32_t>(file.layers.size()));
    out.Field("", 16);
    for (const StrLayer& layer : file.layers)
    {
        out.I32(layer.textureCountOverride >= 0 ? layer.textureCountOverride
                                                : static_cast<int32_t>(layer.textures.size()));
        for (const std::string& name : layer.textures)
            out.Field(name, 128);
        out.I32(layer.keyCountOverride >= 0 ? layer.keyCountOverride : static_cast<int32_t>(layer.keys.size()));
        for (const StrKey& key : layer.keys)
        {
            out.I32(key.frame).I32(key.type).F32(key.posX);
            for (int i = 0; i < 17; ++i) // y, uv, extra, corner offsets
                out.F32(0.0f);
            out.F32(key.textureFrame).I32(0).F32(0.0f).F32(0.0f);
            out.F32(255.0f).F32(255.0f).F32(255.0f).F32(key.alpha);
            out.I32(5).I32(2).I32(0);
        }
    }
    return out.bytes;
}

} // namespace fixtures
