#include "app/CScreenSprite.h"

#include "3dlib/CTexture.h"
#include "3dlib/CTextureAtlas.h"
#include "3dlib/renderer/CRenderer.h"
#include "resource/CActRes.h"
#include "resource/CResMgr.h"
#include "resource/CSprRes.h"
#include "resource/SprImg.h"
#include "resource/SpriteReduction.h"

#include <utility>

CScreenSprite::CScreenSprite(std::string actName, std::string sprName)
    : m_actName(std::move(actName)), m_sprName(std::move(sprName))
{
}

bool CScreenSprite::Load(const CActRes*& act, const CSprRes*& spr) const
{
    CResMgr* res = m_missing ? nullptr : CResMgr::GetInstance();
    if (!res)
        return false;
    act = LoadSpriteFile(m_actName, [&] { return dynamic_cast<const CActRes*>(res->GetStr(m_actName)); });
    spr = act ? LoadSpriteFile(m_sprName, [&] { return dynamic_cast<const CSprRes*>(res->GetStr(m_sprName)); })
              : nullptr;
    m_missing = !act || !spr;
    return !m_missing;
}

int CScreenSprite::MotionCount(int action) const
{
    const CActRes* act = nullptr;
    const CSprRes* spr = nullptr;
    return Load(act, spr) ? act->GetMotionCount(action) : 0;
}

bool CScreenSprite::Draw(int x, int y, int action, int frame, float scale, float angle, uint32_t colour,
                         int renderFlags) const
{
    const CActRes* act = nullptr;
    const CSprRes* spr = nullptr;
    if (!Load(act, spr))
        return false;
    CMode::DrawSprite(x, y, Layers(*act, *spr, action, frame), scale, angle, colour, renderFlags);
    return true;
}

std::vector<SpriteLayer> CScreenSprite::Layers(const CActRes& act, const CSprRes& spr, int action, int frame)
{
    std::vector<SpriteLayer> layers;
    for (const CSprClip& clip : act.GetMotion(action, frame).sprClips)
    {
        if (clip.sprIndex == -1)
            continue;
        const SprImg* image = spr.GetImage(clip.clipType, clip.sprIndex);
        if (!image)
            continue;
        SpriteLayer layer;
        if (clip.clipType == CSprRes::kPaletteImage)
        {
            if (!g_renderer || image->data.empty())
                continue;
            CTextureAtlas& atlas = g_renderer->textureAtlas;
            AtlasCell cell;
            CTexture* texture = atlas.FindSprite(image, spr.m_pal.data(), &cell);
            if (!texture)
                texture = atlas.AddSprite(
                    image, SpriteImageView{image->width, image->height, image->data.data(), image->data.size()},
                    spr.m_pal.data(), &cell);
            if (!texture)
                continue;
            layer.texture = texture;
            layer.u0 = cell.u0, layer.v0 = cell.v0, layer.u1 = cell.u1, layer.v1 = cell.v1;
        }
        else
        {
            if (!image->texture)
                continue;
            const CTexture& t = *image->texture;
            layer.texture = image->texture;
            layer.u1 = static_cast<float>(t.imageWidth) / static_cast<float>(t.textureWidth ? t.textureWidth : 1);
            layer.v1 = static_cast<float>(t.imageHeight) / static_cast<float>(t.textureHeight ? t.textureHeight : 1);
        }
        layer.ox = static_cast<float>(clip.x);
        layer.oy = static_cast<float>(clip.y);
        layer.sx = clip.xZoom;
        layer.sy = clip.yZoom;
        layer.mirror = (clip.flags & 1) != 0;
        layer.w = image->width;
        layer.h = image->height;
        layer.kw = image->halvedWidth;
        layer.kh = image->halvedHeight;
        layers.push_back(layer);
    }
    return layers;
}
