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
            out.I32(key.frame).I32(key.type).F32(key.posX).F32(key.posY);
            for (const float* values : {key.uv, key.extra, key.xOffset, key.yOffset})
                for (int i = 0; i < 4; ++i)
                    out.F32(values[i]);
            out.F32(key.textureFrame).I32(key.animType).F32(key.animSpeed).F32(key.angle);
            out.F32(key.rgb[0]).F32(key.rgb[1]).F32(key.rgb[2]).F32(key.alpha);
            out.I32(key.srcBlend).I32(key.destBlend).I32(key.blendPreset);
        }
    }
    return out.bytes;
}

} // namespace fixtures
