#pragma once

#include "resource/CRes.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CTexture;

// An effect animation clip: layers of textured quads moved by key frames. The file is
// kept whole; names and key frames are read from it, textures are loaded on first use.
class CEZeffectRes : public CRes
{
public:
    static constexpr int32_t kVersion = 148;
    static constexpr int kMaxLayers = 60;
    static constexpr int kMaxTextures = 110;
    static constexpr size_t kNameBytes = 128;
    static constexpr size_t kKeyFrameBytes = 124;

    struct lcKeyFrame
    {
        int32_t frame = 0;
        // 0 a base key that replaces the layer's state; anything else a delta key.
        int32_t type = 0;
        float pos[2] = {};
        float uv[4] = {};
        float extra[4] = {};
        float xOffset[4] = {};
        float yOffset[4] = {};
        float textureFrame = 0.0f;
        int32_t animType = 0;
        float animSpeed = 0.0f;
        float angle = 0.0f; // 1024 units per turn
        float colour[4] = {};
        int32_t srcBlend = 0;
        int32_t destBlend = 0;
        int32_t blendPreset = 0;
    };

    // Fetches a texture by its full name below the texture folder, holding it for the
    // clip; the render system's texture manager in the client. The releaser lets go of a
    // texture the clip held, when the clip is reset or destroyed.
    using TextureLoader = std::function<CTexture*(const std::string& name)>;
    using TextureReleaser = std::function<void(CTexture* texture)>;
    static void SetTextureLoader(TextureLoader loader, TextureReleaser releaser = {});
    static bool HasTextureLoader();

    CEZeffectRes() = default;
    ~CEZeffectRes() override;
    CEZeffectRes(const CEZeffectRes&) = delete;
    CEZeffectRes& operator=(const CEZeffectRes&) = delete;

    CRes* Clone() const override { return new CEZeffectRes(); }
    bool Load(const char* fileName) override;
    void Reset() override;

    // Parses a whole clip held in memory; the same rules as Load.
    bool LoadFromMemory(const uint8_t* data, size_t size);

    int GetFrameCount() const { return m_frameCount; }
    int GetFps() const { return m_fps; }
    int GetLayerCount() const { return static_cast<int>(m_layers.size()); }
    int GetTextureCount(int layer) const;
    int GetKeyFrameCount(int layer) const;
    bool GetKeyFrame(int layer, int index, lcKeyFrame& out) const;

    // The name the texture of that layer and index is fetched under: "effect\" (and the
    // folder), the record's name, ".bmp" added when it has no '.'. Empty past the count.
    std::string GetTextureName(int layer, int index, const char* folder = nullptr) const;
    // The layer's texture, fetched on first use and held until the clip is reset; the
    // render system's null texture past the texture count, null when nothing can load it.
    CTexture* GetTexture(int layer, int index);
    CTexture* GetTextureInFolder(int layer, int index, const char* folder);

private:
    struct lcLayer
    {
        std::vector<std::string> names;
        std::vector<CTexture*> textures;
        int32_t keyCount = 0;
        size_t keyOffset = 0;
    };

    bool Parse();
    void ReleaseTextures();

    std::vector<uint8_t> m_file;
    int32_t m_frameCount = 0;
    int32_t m_fps = 0;
    std::vector<lcLayer> m_layers;
};
