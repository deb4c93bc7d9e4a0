#pragma once

#include <cstdint>
#include <functional>

class CTexture;

// How sprite sheets turn their 32-bit images into device textures. The render system
// installs it once its device is open; without it (headless tools and tests) the sheets
// keep the pixels themselves.
struct SpriteTextureMaker
{
    // A texture of textureWidth x textureHeight (A4R4G4B4) filled from width x height
    // ARGB pixels, rows top first; the upload samples down a larger source. Null on
    // failure.
    std::function<CTexture*(int32_t textureWidth, int32_t textureHeight, const uint32_t* argb, int32_t width,
                            int32_t height)>
        create;
    // Frees a texture that create made.
    std::function<void(CTexture*)> destroy;
};

extern SpriteTextureMaker g_spriteTextureMaker;
