#include "controls/buttons/UISpriteButton.h"

#include "3dlib/CDCBitmap.h"
#include "3dlib/CTextureAtlas.h"
#include "3dlib/renderer/CRenderer.h"
#include "resource/CActRes.h"
#include "resource/CMotion.h"
#include "resource/CPaletteRes.h"
#include "resource/CResMgr.h"
#include "resource/CSprClip.h"
#include "resource/CSprRes.h"
#include "resource/SprImg.h"

#include <cstring>

namespace
{

constexpr size_t kMinName = 3;
constexpr size_t kMaxName = 258;

int ShownWidth(const SprImg& image)
{
    return image.width * (image.halvedWidth ? 2 : 1);
}

int ShownHeight(const SprImg& image)
{
    return image.height * (image.halvedHeight ? 2 : 1);
}

} // namespace

void UISpriteButton::SetSprite(const char* name)
{
    const size_t length = name ? std::strlen(name) : 0;
    if (length < kMinName || length > kMaxName)
        return;
    const std::string stem(name, length - 3);
    m_sprName = stem + "spr";
    m_actName = stem + "act";
}

bool UISpriteButton::Load(Loaded& out) const
{
    CResMgr* res = CResMgr::GetInstance();
    if (!res || m_actName.empty() || m_sprName.empty())
        return false;
    out.act = dynamic_cast<CActRes*>(res->GetStr(m_actName));
    out.spr = dynamic_cast<CSprRes*>(res->GetStr(m_sprName));
    if (!out.act || !out.spr)
        return false;
    out.palette = out.spr->m_pal.data();
    if (!m_paletteName.empty())
        if (auto* pal = dynamic_cast<CPaletteRes*>(res->GetStr(m_paletteName)))
            out.palette = pal->m_pal.data();
    return true;
}

int UISpriteButton::FirstImageSize(int action, int frame, bool width)
{
    Loaded res;
    if (!Load(res))
        return 0;
    const CMotion& motion = res.act->GetMotion(action, frame);
    if (motion.sprClips.empty())
        return 0;
    const SprImg* image = res.spr->GetImage(CSprRes::kPaletteImage, motion.sprClips.front().sprIndex);
    return image ? (width ? image->width : image->height) : 0;
}

int UISpriteButton::GetSpriteWidth(int action, int frame)
{
    return FirstImageSize(action, frame, true);
}

int UISpriteButton::GetSpriteHeight(int action, int frame)
{
    return FirstImageSize(action, frame, false);
}

UISpriteButton::Placement UISpriteButton::PlaceClip(int width, int height, bool first, int clipX, int clipY,
                                                    int imageW, int imageH, int firstX, int firstY,
                                                    int firstW, int firstH)
{
    if (first)
        return {width / 2 - imageW / 2, height / 2 - imageH / 2};
    return {width / 2 + clipX - firstX - firstW / 2, height / 2 + clipY - firstY - firstH / 2};
}

void UISpriteButton::DrawClip(const Loaded& res, const CSprClip& clip, int x, int y)
{
    if (res.spr)
        DrawSpriteClip(*this, *res.spr, res.palette, clip, x, y);
}

void UISpriteButton::DrawSpriteClip(UIWindow& window, const CSprRes& spr, const uint32_t* palette,
                                    const CSprClip& clip, int x, int y, int boxWidth, int boxHeight)
{
    if (!window.m_surface)
        return;
    const SprImg* image = spr.GetImage(clip.clipType, clip.sprIndex);
    if (!image)
        return;
    CTexture* texture = nullptr;
    int srcX = 0, srcY = 0;
    if (clip.clipType == CSprRes::kPaletteImage)
    {
        // Palette images come from the renderer's atlas pages.
        if (!g_renderer)
            return;
        CTextureAtlas& atlas = g_renderer->textureAtlas;
        AtlasCell cell;
        texture = atlas.FindSprite(image, palette, &cell);
        if (!texture)
            texture = atlas.AddSprite(
                image, SpriteImageView{image->width, image->height, image->data.data(), image->data.size()},
                palette, &cell);
        srcX = cell.x;
        srcY = cell.y;
    }
    else
        texture = image->texture;
    if (!texture)
        return;
    const uint32_t argb = static_cast<uint32_t>(clip.color[3]) << 24 |
                          static_cast<uint32_t>(clip.color[0]) << 16 |
                          static_cast<uint32_t>(clip.color[1]) << 8 | clip.color[2];
    window.m_surface->DrawTexture(0, 0, boxWidth > 0 ? boxWidth : window.m_width,
                                  boxHeight > 0 ? boxHeight : window.m_height, texture, image->width, image->height,
                           image->halvedWidth ? 2.0f : 1.0f, image->halvedHeight ? 2.0f : 1.0f, argb,
                           (clip.flags & 1) != 0, x, y, srcX, srcY);
}

void UISpriteButton::Advance(const CActRes& act)
{
    ++m_frame;
    if (m_action >= act.GetActionCount())
        m_action = m_frame = 0;
    if (m_frame >= act.GetMotionCount(m_action))
        m_frame = 0;
}

void UISpriteButton::OnDraw()
{
    Loaded res;
    if (!Load(res))
        return;
    const CMotion& motion = res.act->GetMotion(m_action, m_frame);
    int firstX = 0, firstY = 0, firstW = 0, firstH = 0;
    for (size_t i = 0; i < motion.sprClips.size(); ++i)
    {
        const CSprClip& clip = motion.sprClips[i];
        const SprImg* image = clip.sprIndex == -1 ? nullptr : res.spr->GetImage(clip.clipType, clip.sprIndex);
        if (i == 0 && image)
        {
            firstX = clip.x, firstY = clip.y;
            firstW = ShownWidth(*image), firstH = ShownHeight(*image);
        }
        if (!image)
            continue;
        const Placement at = PlaceClip(m_width, m_height, i == 0, clip.x, clip.y, ShownWidth(*image),
                                       ShownHeight(*image), firstX, firstY, firstW, firstH);
        DrawClip(res, clip, at.x, at.y);
    }
    if (m_animate)
        Advance(*res.act);
}

void UISpriteButton::ToRoot(int& x, int& y) const
{
    for (const UIWindow* w = this; w->m_parent; w = w->m_parent)
    {
        x += w->m_x;
        y += w->m_y;
    }
}

void UISpriteButton::OnLBtnDown(int x, int y)
{
    UIButton::OnLBtnDown(x, y);
    UIWindow* root = GetRoot();
    if (root == this)
        return;
    ToRoot(x, y);
    root->OnLBtnDown(x, y);
}

void UISpriteButton::OnLBtnDblClk(int x, int y)
{
    OnLBtnDown(x, y);
    UIWindow* root = GetRoot();
    if (root == this)
        return;
    ToRoot(x, y);
    root->OnLBtnDblClk(x, y);
}

void UISpriteButton::OnMouseMove(int x, int y)
{
    UIWindow* root = GetRoot();
    if (root == this)
        return;
    ToRoot(x, y);
    root->OnMouseMove(x, y);
}

void UISpriteButton::OnMouseHover(int x, int y)
{
    UIButton::OnMouseHover(x, y);
    UIWindow* root = GetRoot();
    if (root == this)
        return;
    ToRoot(x, y);
    root->OnMouseHover(x, y);
}
