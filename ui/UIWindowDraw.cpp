// The drawing primitives of UIWindow: rectangles, triangles, bitmaps, sprite quads and
// money colours.
#include "ui/UIWindow.h"

#include "3dlib/CDCBitmap.h"
#include "3dlib/CTexture.h"
#include "3dlib/CTextureAtlas.h"
#include "3dlib/renderer/CRenderer.h"
#include "foundation/math/DegreeTables.h"
#include "resource/CActRes.h"
#include "resource/CBitmapRes.h"
#include "resource/CResMgr.h"
#include "resource/CSprClip.h"
#include "resource/CSprRes.h"
#include "resource/SprImg.h"
#include "session/CSessionMgr.h"
#include "ui/SpriteFirstClip.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>
#include <cmath>

namespace
{

// COLORREF (0x00BBGGRR) to the canvas's ARGB, the top byte kept.
uint32_t CanvasColour(uint32_t colorref)
{
    return (colorref & 0xFF00FF00u) | (colorref & 0xFFu) << 16 | (colorref >> 16 & 0xFFu);
}

constexpr uint32_t kSpriteRenderFlags = 0x201;

} // namespace

void UIWindow::ClearDC(uint32_t colour)
{
    if (m_surface)
        m_surface->Fill(nullptr, colour);
}

void UIWindow::ClearDCRect(uint32_t colour, const RECT& rect)
{
    if (m_surface)
        m_surface->Fill(&rect, colour);
}

void UIWindow::FillRect(int x, int y, int w, int h, uint32_t colour)
{
    if (!m_surface)
        return;
    const RECT r{std::max(x, 0), std::max(y, 0), std::min(m_width, x + w), std::min(m_height, y + h)};
    if (r.left < r.right && r.top < r.bottom)
        m_surface->Fill(&r, colour);
}

void UIWindow::DrawRectFrame(int x, int y, int w, int h, uint32_t colour)
{
    FillRect(x, y, w, 1, colour);
    FillRect(x, y + h - 1, w, 1, colour);
    FillRect(x, y, 1, h, colour);
    FillRect(x + w - 1, y, 1, h, colour);
}

void UIWindow::DrawRoundRect(int x, int y, int w, int h, uint32_t colour)
{
    FillRect(x + 3, y, w - 6, 1, colour);
    FillRect(x + 3, y + h - 1, w - 6, 1, colour);
    FillRect(x, y + 3, 1, h - 6, colour);
    FillRect(x + w - 1, y + 3, 1, h - 6, colour);
    const int corners[12][2] = {
        {x + 1, y + 1},     {x + 2, y + 1},         {x + 1, y + 2},         {x + w - 3, y + 1},
        {x + w - 2, y + 1}, {x + w - 2, y + 2},     {x + 1, y + h - 2},     {x + 2, y + h - 2},
        {x + 1, y + h - 3}, {x + w - 3, y + h - 2}, {x + w - 2, y + h - 2}, {x + w - 2, y + h - 3},
    };
    for (const auto& p : corners)
        FillRect(p[0], p[1], 1, 1, colour);
}

void UIWindow::FillRoundRect(int x, int y, int w, int h, uint32_t colour)
{
    FillRect(x + 1, y + 1, w - 2, h - 2, colour);
    DrawRoundRect(x, y, w, h, colour);
}

void UIWindow::FillTriangle(int x1, int y1, int x2, int y2, int x3, int y3, uint32_t colour)
{
    if (!m_surface || !m_surface->bits)
        return;
    // Pixels whose centres lie inside, left and top edges included, as the system's
    // polygon fill does.
    const int xs[3] = {x1, x2, x3};
    const int ys[3] = {y1, y2, y3};
    const int top = std::max(0, std::min({y1, y2, y3}));
    const int bottom = std::min(m_height, std::max({y1, y2, y3}));
    const uint32_t argb = CanvasColour(colour);
    const auto width = static_cast<int>(m_surface->width);
    for (int py = top; py < bottom; ++py)
    {
        const double sy = py + 0.5;
        double cross[3];
        int n = 0;
        for (int e = 0; e < 3; ++e)
        {
            const int a = e, b = (e + 1) % 3;
            const double ya = ys[a], yb = ys[b];
            if ((ya <= sy && sy < yb) || (yb <= sy && sy < ya))
                cross[n++] = xs[a] + (sy - ya) * (xs[b] - xs[a]) / (yb - ya);
        }
        if (n < 2)
            continue;
        const double left = std::min(cross[0], cross[1]);
        const double right = std::max(cross[0], cross[1]);
        const int from = std::max(0, static_cast<int>(std::ceil(left - 0.5)));
        const int to = std::min(std::min(m_width, width), static_cast<int>(std::ceil(right - 0.5)));
        for (int px = from; px < to; ++px)
            m_surface->bits[static_cast<size_t>(py) * m_surface->width + px] = argb;
        m_surface->dirty = 1;
    }
}

bool UIWindow::DrawBitmap(int x, int y, const CBitmapRes* bitmap, int /*flags*/)
{
    if (!m_surface || !bitmap || !bitmap->GetPixels())
        return false;
    const int w = bitmap->GetWidth(), h = bitmap->GetHeight();
    // Pictures with alpha are blended; the others skip the transparent key.
    m_surface->DrawPixelsRect(x, y, 0, 0, w, h, bitmap->GetPixels(), w, h, !bitmap->HasAlpha(),
                              bitmap->HasAlpha());
    return true;
}

void UIWindow::DrawBitmapScaled(int x, int y, int dstW, int dstH, const CBitmapRes* bitmap, int /*flags*/)
{
    if (!m_surface || !bitmap || !bitmap->GetPixels())
        return;
    m_surface->DrawPixelsScaled(x, y, bitmap->GetWidth(), bitmap->GetHeight(), dstW, dstH,
                                bitmap->GetPixels(), !bitmap->HasAlpha());
}

void UIWindow::DrawBitmapModulated(int x, int y, int dstW, int dstH, const CBitmapRes* bitmap, uint32_t argb)
{
    if (!m_surface || !bitmap || !bitmap->GetPixels())
        return;
    m_surface->DrawPixelsScaledModulated(x, y, bitmap->GetWidth(), bitmap->GetHeight(), dstW, dstH,
                                         bitmap->GetPixels(), argb);
}

void UIWindow::DrawBitmapPart(int x, int y, const CBitmapRes* bitmap, int flags, bool whole, int sx, int sy,
                              int sw, int sh)
{
    if (!m_surface || !bitmap || !bitmap->GetPixels())
        return;
    if (whole)
    {
        DrawBitmap(x, y, bitmap, flags);
        return;
    }
    m_surface->DrawPixelsRect(x, y, sx, sy, sx + sw, sy + sh, bitmap->GetPixels(), bitmap->GetWidth(),
                              bitmap->GetHeight(), !bitmap->HasAlpha(), bitmap->HasAlpha());
}

void UIWindow::DrawBitmapTinted(int tint, int x, int y, CBitmapRes* bitmap, int /*flags*/, bool rebuild)
{
    if (!m_surface || !bitmap)
        return;
    if (rebuild)
        bitmap->FreeTintedCopy();
    // The copy is built once; a later draw uses the one already there.
    bitmap->MakeTintedCopy(tint);
    if (!bitmap->GetTintedCopy())
        return;
    const int w = bitmap->GetWidth(), h = bitmap->GetHeight();
    m_surface->DrawPixelsRect(x, y, 0, 0, w, h, bitmap->GetTintedCopy(), w, h, !bitmap->HasAlpha(),
                              bitmap->HasAlpha());
}

void UIWindow::DrawSpriteQuad(const UISpriteQuad& q)
{
    if (!g_renderer || !q.image || !q.clip)
        return;
    const SprImg& image = *q.image;
    const CSprClip& clip = *q.clip;
    const float X = static_cast<float>(q.x + m_x);
    const float Y = static_cast<float>(q.y + m_y);
    const float FW = static_cast<float>((image.halvedWidth + 1) * image.width);
    const float FH = static_cast<float>((image.halvedHeight + 1) * image.height);
    CTexture* texture = nullptr;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    if (clip.clipType == 1)
    {
        texture = image.texture;
        if (!texture)
            return;
        u1 = static_cast<float>(image.width) / static_cast<float>(texture->textureWidth);
        v1 = static_cast<float>(image.height) / static_cast<float>(texture->textureHeight);
    }
    else
    {
        const uint32_t* palette = q.palette;
        AtlasCell cell;
        CTextureAtlas& atlas = g_renderer->textureAtlas;
        texture = atlas.FindSprite(&image, palette, &cell);
        if (!texture)
            texture = atlas.AddSprite(
                &image, SpriteImageView{image.width, image.height, image.data.data(), image.data.size()},
                palette, &cell);
        if (!texture)
            return;
        u0 = cell.u0, v0 = cell.v0, u1 = cell.u1, v1 = cell.v1;
    }
    const bool mirror = (clip.flags & 1) != 0;
    const float cx = static_cast<float>(clip.x), cy = static_cast<float>(clip.y);
    const float k = q.scale;
    float px[4], py[4];
    const int degrees = static_cast<int>(q.angle);
    if (degrees == 0)
    {
        const float nearX = cx * k * clip.xZoom;
        const float farX = (FW + cx - 1) * k * clip.xZoom * q.extraScale;
        const float nearY = cy * k * clip.yZoom;
        const float farY = (FH + cy - 1) * k * clip.yZoom * q.extraScale;
        float left = X + nearX, right = X + farX;
        if (mirror)
            std::swap(left, right);
        const float top = Y + nearY, bottom = Y + farY;
        const float xs[4] = {left, right, left, right}, ys[4] = {top, top, bottom, bottom};
        std::copy(xs, xs + 4, px);
        std::copy(ys, ys + 4, py);
    }
    else
    {
        const float c = CosDeg(degrees), s = SinDeg(degrees);
        float L = cx * k + X, R = (FW + cx) * k + X;
        if (mirror)
            std::swap(L, R);
        const float T = cy * k + Y, B = (FH + cy) * k + Y;
        const float a = (R + 1 - L) / 2, b = (B + 1 - T) / 2;
        const float mx = L + a, my = T + b;
        const float ps[4] = {-a, a, -a, a}, qs[4] = {-b, -b, b, b};
        for (int i = 0; i < 4; ++i)
        {
            px[i] = mx + ps[i] * c - qs[i] * s;
            py[i] = my + ps[i] * s + qs[i] * c;
        }
    }
    RenderPrimitive* quad = g_renderer->GetPooledQuad();
    const float us[4] = {u0, u1, u0, u1}, vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i)
        quad->vertices[i] =
            TLVertex{px[i] + 0.5f, py[i] + 0.5f, 0.000001f, 0.999999f, q.argb, 0xFF000000u, us[i], vs[i]};
    quad->texture = texture;
    m_spriteQuads.push_back(quad);
}

void UIWindow::FlushSpriteQuads()
{
    if (g_renderer)
        for (RenderPrimitive* quad : m_spriteQuads)
            g_renderer->AddRP(quad, kSpriteRenderFlags);
    m_spriteQuads.clear();
}

UIMoneyColors UIWindow::GetMoneyColor(int64_t amount)
{
    struct Row
    {
        int64_t above; // the row holds for amounts greater than this
        uint32_t colour;
        int64_t second;
    };
    static const Row kRows[] = {
        {999999999, 0x7F00FF, 0x0000FF}, {99999999, 0x64C8C8, 0x000000}, {9999999, 0x0000FF, -1},
        {999999, 0x00FF00, 0x000000},    {99999, 0xFF0000, -1},          {9999, 0xFF1EFF, -1},
        {999, 0x00FFFF, 0x0000FF},       {99, 0xFFFF00, 0xFF0000},       {9, 0xC800C8, 0xFF0000},
    };
    for (const Row& r : kRows)
        if (amount > r.above)
            return {r.colour, r.second};
    return {0xFFFF00, 0x000000};
}

void UIWindow::DrawMoneyText(int amount, const char* text, int x, int y)
{
    const UIMoneyColors c = GetMoneyColor(amount);
    TextOutA(x, y, text, 0, 0, 12, c.colour, false, false);
    if (c.second >= 0)
        TextOutA(x - 1, y, text, 0, 0, 12, static_cast<uint32_t>(c.second), false, false);
}

void UIWindow::DrawRobeSprite(int job, int sex, int robe, int x, int y, bool asQuad, int action, int motion)
{
    CResMgr* res = CResMgr::GetInstance();
    if (robe < 1 || !res)
        return;
    std::string sprName, actName;
    g_sessionMgr.GetRobeSprName(&sprName, robe, job, sex, false);
    g_sessionMgr.GetRobeActName(&actName, robe, job, sex, false);
    if (sprName.empty() || actName.empty() || !res->IsExistStr(sprName) || !res->IsExistStr(actName))
        return;
    const auto* sprite = dynamic_cast<const CSprRes*>(res->Get(sprName.c_str()));
    const auto* act = dynamic_cast<const CActRes*>(res->Get(actName.c_str()));
    if (!sprite || !act)
        return;
    const CSprClip* first = nullptr;
    const SprImg* image = FirstClipImage(*sprite, *act, action, motion, &first);
    if (!image)
        return;
    const CSprClip& clip = *first;
    if (asQuad)
    {
        UISpriteQuad quad;
        quad.image = image;
        quad.clip = &clip;
        quad.x = x;
        quad.y = y;
        quad.scale = CSessionMgr::GetJobBodyScale(job);
        quad.extraScale = 1.0f;
        quad.argb = GetAlphaColor();
        quad.palette = sprite->m_pal.data();
        DrawSpriteQuad(quad);
        return;
    }
    if (!m_surface)
        return;
    // The first clip alone, at its offset from (x, y).
    CMotion single;
    single.sprClips.push_back(clip);
    single.numClips = 1;
    m_surface->DrawMotionSoftware(x, y, sprite, &single, nullptr);
}

int ScaleToScreenHeight(int y)
{
    const int height = g_renderer ? g_renderer->GetHeight() : g_windowMgr.m_screenHeight;
    return y * height / 480;
}
