#include "resource/CEZeffectRes.h"

#include "3dlib/CTexMgr.h"
#include "foundation/file/CByteReader.h"
#include "foundation/file/CFile.h"
#include "foundation/shell/ErrorBox.h"
#include "resource/FixedText.h"

#include <utility>

namespace
{

CEZeffectRes::TextureLoader& Loader()
{
    static CEZeffectRes::TextureLoader loader;
    return loader;
}

CEZeffectRes::TextureReleaser& Releaser()
{
    static CEZeffectRes::TextureReleaser releaser;
    return releaser;
}

} // namespace

bool CEZeffectRes::HasTextureLoader()
{
    return static_cast<bool>(Loader());
}

void CEZeffectRes::SetTextureLoader(TextureLoader loader, TextureReleaser releaser)
{
    Loader() = std::move(loader);
    Releaser() = std::move(releaser);
}

CEZeffectRes::~CEZeffectRes()
{
    ReleaseTextures();
}

void CEZeffectRes::ReleaseTextures()
{
    // Each texture the clip fetched is held by it: the texture manager's purge of idle
    // textures must not free one that a later frame of the clip still draws.
    for (lcLayer& layer : m_layers)
    {
        for (CTexture*& texture : layer.textures)
        {
            if (texture && Releaser())
                Releaser()(texture);
            texture = nullptr;
        }
    }
}

bool CEZeffectRes::Load(const char* fileName)
{
    CFile file;
    if (!fileName || !file.Open(fileName, CFile::kModeRead))
    {
        ShowErrorBox((std::string("Str::Cannot find File : ") + (fileName ? fileName : "")).c_str());
        Reset();
        return false;
    }
    return LoadFromMemory(reinterpret_cast<const uint8_t*>(file.GetBuffer()), file.GetSize());
}

void CEZeffectRes::Reset()
{
    ReleaseTextures();
    m_layers.clear();
    m_file.clear();
    m_frameCount = 0;
    m_fps = 0;
}

bool CEZeffectRes::LoadFromMemory(const uint8_t* data, size_t size)
{
    Reset();
    if (data && size)
        m_file.assign(data, data + size);
    if (Parse())
        return true;
    Reset();
    return false;
}

bool CEZeffectRes::Parse()
{
    CByteReader in(m_file.data(), m_file.size());
    int32_t version = 0;
    int32_t layers = 0;
    in.Skip(4);
    in.I32(version);
    in.I32(m_fps);
    in.I32(m_frameCount);
    in.I32(layers);
    in.Skip(16);
    if (!in.Ok())
        return false;
    if (version != kVersion)
    {
        ShowErrorBox("LoadAniClip: Version is incorrect");
        return false;
    }
    if (layers < 0 || layers > kMaxLayers)
        return false;
    m_layers.resize(static_cast<size_t>(layers));
    for (lcLayer& layer : m_layers)
    {
        int32_t textures = 0;
        if (!in.I32(textures) || textures < 0 || textures > kMaxTextures)
            return false;
        for (int32_t i = 0; i < textures; ++i)
        {
            const uint8_t* name = in.Raw(kNameBytes);
            if (!name)
                return false;
            layer.names.push_back(FixedText(name, kNameBytes));
        }
        layer.textures.assign(static_cast<size_t>(textures), nullptr);
        if (!in.I32(layer.keyCount) || layer.keyCount < 0 ||
            static_cast<size_t>(layer.keyCount) > in.Remaining() / kKeyFrameBytes)
            return false;
        layer.keyOffset = in.Position();
        in.Skip(static_cast<size_t>(layer.keyCount) * kKeyFrameBytes);
    }
    return in.Ok();
}

int CEZeffectRes::GetTextureCount(int layer) const
{
    return layer >= 0 && layer < GetLayerCount() ? static_cast<int>(m_layers[static_cast<size_t>(layer)].names.size())
                                                 : 0;
}

int CEZeffectRes::GetKeyFrameCount(int layer) const
{
    return layer >= 0 && layer < GetLayerCount() ? m_layers[static_cast<size_t>(layer)].keyCount : 0;
}

bool CEZeffectRes::GetKeyFrame(int layer, int index, lcKeyFrame& out) const
{
    if (index < 0 || index >= GetKeyFrameCount(layer))
        return false;
    const lcLayer& l = m_layers[static_cast<size_t>(layer)];
    CByteReader in(m_file.data() + l.keyOffset + static_cast<size_t>(index) * kKeyFrameBytes, kKeyFrameBytes);
    in.I32(out.frame);
    in.I32(out.type);
    for (float& v : out.pos)
        in.F32(v);
    for (float& v : out.uv)
        in.F32(v);
    for (float& v : out.extra)
        in.F32(v);
    for (float& v : out.xOffset)
        in.F32(v);
    for (float& v : out.yOffset)
        in.F32(v);
    in.F32(out.textureFrame);
    in.I32(out.animType);
    in.F32(out.animSpeed);
    in.F32(out.angle);
    for (float& v : out.colour)
        in.F32(v);
    in.I32(out.srcBlend);
    in.I32(out.destBlend);
    in.I32(out.blendPreset);
    return in.Ok();
}

std::string CEZeffectRes::GetTextureName(int layer, int index, const char* folder) const
{
    if (index < 0 || index >= GetTextureCount(layer))
        return {};
    const std::string& name = m_layers[static_cast<size_t>(layer)].names[static_cast<size_t>(index)];
    std::string full = "effect\\";
    if (folder)
        full += folder;
    full += name;
    if (name.find('.') == std::string::npos)
        full += ".bmp";
    return full;
}

CTexture* CEZeffectRes::GetTexture(int layer, int index)
{
    return GetTextureInFolder(layer, index, nullptr);
}

CTexture* CEZeffectRes::GetTextureInFolder(int layer, int index, const char* folder)
{
    if (index < 0 || index >= GetTextureCount(layer))
        return GetNullTexture();
    CTexture*& slot = m_layers[static_cast<size_t>(layer)].textures[static_cast<size_t>(index)];
    if (!slot && Loader())
        slot = Loader()(GetTextureName(layer, index, folder));
    return slot;
}
