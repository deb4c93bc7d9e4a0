#include "resource/SpriteMotionLayers.h"

#include "3dlib/RenderGlobals.h"
#include "resource/CMotion.h"
#include "resource/CSprRes.h"

void InstallSpriteMotionLayers()
{
    g_motionDrawHooks.palette = [](const CSprRes& sprite) { return sprite.m_pal.data(); };
    g_motionDrawHooks.forEachLayer = [](const CSprRes& sprite, const CMotion& motion,
                                        const std::function<void(const MotionLayer&)>& draw) {
        for (const CSprClip& clip : motion.sprClips)
        {
            if (clip.sprIndex == -1)
                continue;
            const SprImg* image = sprite.GetImage(clip.clipType, clip.sprIndex);
            if (!image)
                continue;
            MotionLayer layer;
            layer.image = image;
            layer.view = SpriteImageView{image->width, image->height, image->data.data(), image->data.size()};
            layer.texture = image->texture;
            layer.paletteImage = clip.clipType == CSprRes::kPaletteImage;
            layer.halvedWidth = image->halvedWidth != 0;
            layer.halvedHeight = image->halvedHeight != 0;
            layer.x = clip.x;
            layer.y = clip.y;
            layer.flags = clip.flags;
            for (int i = 0; i < 4; ++i)
                layer.color[i] = clip.color[i];
            layer.xZoom = clip.xZoom;
            layer.yZoom = clip.yZoom;
            draw(layer);
        }
    };
}
