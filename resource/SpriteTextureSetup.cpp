#include "resource/SpriteTextureSetup.h"

#include "3dlib/CRenderSystem.h"
#include "3dlib/CTexture.h"
#include "resource/SpriteTextureMaker.h"

void InstallRenderSystemSpriteTextures()
{
    g_spriteTextureMaker.create = [](int32_t textureWidth, int32_t textureHeight, const uint32_t* argb, int32_t width,
                                     int32_t height) -> CTexture* {
        if (textureWidth <= 0 || textureHeight <= 0)
            return nullptr;
        CTexture* texture = CRenderSystem::GetInstance().CreateTexture(textureWidth, textureHeight, PF_A4R4G4B4, 0, 0);
        if (texture)
            texture->Update(0, 0, width, height, argb, false, 0);
        return texture;
    };
    g_spriteTextureMaker.destroy = [](CTexture* texture) { delete texture; };
}
