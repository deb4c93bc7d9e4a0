// The world map's lower layer: everything UIVqMapWnd draws as screen quads below its
// surface, once per frame, and the travel routes' drawing routines.
#include "windows/navigation/UIVqMapWnd.h"

#include "3dlib/CTexMgr.h"
#include "3dlib/CTexture.h"
#include "3dlib/CTextureAtlas.h"
#include "3dlib/ScreenQuad.h"
#include "3dlib/renderer/CRenderer.h"
#include "app/CScreenSprite.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "resource/CActRes.h"
#include "resource/CPaletteRes.h"
#include "resource/CResMgr.h"
#include "resource/CSprRes.h"
#include "resource/SprImg.h"
#include "data/navigation/CNavigationMgr.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>
#include <cmath>

namespace
{

using Point = UIVqMapWnd::Point;
using Rect = CWorldViewData::Rect;

// Arrow ends walk out of their boxes one pixel at a time; no box on the screen is
// wider than this many steps.
constexpr int kMaxEdgeSteps = 100000;

Point operator+(Point a, Point b)
{
    return {a.x + b.x, a.y + b.y};
}
Point operator-(Point a, Point b)
{
    return {a.x - b.x, a.y - b.y};
}
Point operator*(Point a, float k)
{
    return {a.x * k, a.y * k};
}
float Length(Point a)
{
    return std::sqrt(a.x * a.x + a.y * a.y);
}

bool Inside(const Rect& r, Point p)
{
    return static_cast<float>(r[0]) < p.x && p.x < static_cast<float>(r[2]) &&
           static_cast<float>(r[1]) < p.y && p.y < static_cast<float>(r[3]);
}

// The direction from s to e and its perpendicular, as the arrows take them; false for a
// segment of no length.
bool Direction(Point s, Point e, Point* u, Point* n)
{
    const float d = Length(e - s);
    if (!(d > 0.0f) || !std::isfinite(d))
        return false;
    *u = (e - s) * (1.0f / d);
    float angle = std::acos(std::clamp(u->x, -1.0f, 1.0f));
    if (u->y < 0)
        angle = 6.283184f - angle;
    angle += 1.570796f;
    *n = {std::cos(angle), std::sin(angle)};
    const float nl = Length(*n);
    *n = *n * (1.0f / nl);
    return true;
}

void WalkOut(const Rect& box, Point* p, Point step)
{
    for (int i = 0; i < kMaxEdgeSteps && Inside(box, *p); ++i)
        *p = *p + step;
}

std::string OverlayUIPath(const char* tail)
{
    return platform::AcpLiteral("유저인터페이스\\") + platform::AcpLiteral(tail);
}

CTexture* OverlayTexture(const std::string& name)
{
    return g_texMgr.GetTexture(name.c_str());
}

void QueueQuad(const UIVqMapWnd::Quad& q, CTexture* texture)
{
    const auto& c = q.corners;
    DrawQuad4(c[0].x, c[0].y, c[1].x, c[1].y, c[2].x, c[2].y, c[3].x, c[3].y, texture, q.argb);
}

void DrawRectColour(const Rect& r, uint32_t argb, int inset = 0)
{
    DrawColorRect(r[0] + inset, r[1] + inset, r[2] - r[0] - 2 * inset, r[3] - r[1] - 2 * inset, argb);
}

// A bitmap stretched over the rectangle: the image's own part of its texture, which may
// be larger than the image.
void OverlayBitmap(int x, int y, int w, int h, uint32_t argb, CTexture* texture)
{
    DrawTextureImage(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                     static_cast<float>(h), argb, texture);
}

void DrawRectTexture(const Rect& r, uint32_t argb, CTexture* texture)
{
    OverlayBitmap(r[0], r[1], r[2] - r[0], r[3] - r[1], argb, texture);
}

// A palette image of a sprite sheet as a texture cell of the renderer's atlas.
CTexture* PaletteImageTexture(const SprImg* image, const uint32_t* palette, AtlasCell* cell)
{
    if (!g_renderer || !image || image->data.empty())
        return nullptr;
    CTextureAtlas& atlas = g_renderer->textureAtlas;
    if (CTexture* texture = atlas.FindSprite(image, palette, cell))
        return texture;
    return atlas.AddSprite(
        image, SpriteImageView{image->width, image->height, image->data.data(), image->data.size()}, palette,
        cell);
}

// The player's head on the Quil skin's own face: the head sprite's first image in the
// player's head palette. False when any of it is missing.
bool DrawPlayerHead(int cx, int cy)
{
    CResMgr* res = CResMgr::GetInstance();
    std::string name;
    g_sessionMgr.GetPlayerHeadSprName(&name);
    const auto* spr = res && !name.empty() ? dynamic_cast<const CSprRes*>(res->GetStr(name)) : nullptr;
    const SprImg* image = spr ? spr->GetImage(CSprRes::kPaletteImage, 0) : nullptr;
    if (!image)
        return false;
    const uint32_t* palette = spr->m_pal.data();
    if (g_sessionMgr.m_headPalette != 0)
    {
        std::string paletteName;
        g_sessionMgr.GetPlayerHeadPaletteName(&paletteName);
        if (const auto* pal =
                paletteName.empty() ? nullptr : dynamic_cast<const CPaletteRes*>(res->GetStr(paletteName)))
            palette = pal->m_pal.data();
    }
    AtlasCell cell;
    CTexture* texture = PaletteImageTexture(image, palette, &cell);
    if (!texture)
        return false;
    DrawTexturedRectUV(cx - image->width / 2, cy - image->height / 2, image->width, image->height, 0xFFFFFFFF,
                       cell.u0, cell.v0, cell.u1, cell.v1, texture);
    return true;
}

} // namespace

UIVqMapWnd::StretchArrow UIVqMapWnd::StretchArrowQuads(Point s, Point e, const Rect& a, const Rect& b,
                                                       float bodyWidth, float headSize, float progress,
                                                       uint32_t argb)
{
    StretchArrow arrow;
    Point u, n;
    if (!Direction(s, e, &u, &n))
        return arrow;
    const Point w = n * bodyWidth;
    Point s2 = s + w, e2 = e + w;
    WalkOut(a, &s, u);
    WalkOut(b, &e, u * -1.0f);
    WalkOut(a, &s2, u);
    WalkOut(b, &e2, u * -1.0f);
    const Point c = s + (e - s) * progress;
    const Point far = progress == 1.0f ? e2 : c + w;
    arrow.body = Quad{{s, s2, c, far}, argb};
    arrow.drawn = true;
    if (progress < 1.0f)
    {
        const Point base = c + w * 0.5f - u * bodyWidth;
        const Point h = n * (headSize / 2);
        arrow.head = Quad{{base, base - h, base + h, base + u * headSize}, argb};
    }
    return arrow;
}

UIVqMapWnd::TrailArrow UIVqMapWnd::TrailArrowQuads(Point a, Point b, float dashLength, float dashWidth,
                                                   float iconSize, float progress, uint32_t iconArgb,
                                                   float sideOffset)
{
    TrailArrow trail;
    Point u, n;
    if (!Direction(a, b, &u, &n) || !(dashLength > 0.0f))
        return trail;
    const float reach = Length(b - a) * progress;
    const Point icon = a + u * reach;
    Point d0 = a - n * sideOffset;
    Point d1 = d0 + u * dashLength;
    uint32_t alpha = 0x33;
    while (Length(d1 - a) < reach)
    {
        if (Length(icon - d0) < 100.0f)
        {
            trail.dashes.push_back(
                Quad{{d0, d0 + n * dashWidth, d1, d1 + n * dashWidth}, (alpha << 24) | 0xFFFFFFu});
            // The newest dashes are the most opaque; no more than five fit in 100 pixels.
            alpha = std::min<uint32_t>(alpha + 0x33, 0xFF);
        }
        d0 = d1 + u * (dashLength / 2);
        d1 = d0 + u * dashLength;
    }
    if (progress < 1.0f)
    {
        const Point c = d1 + n * (dashWidth / 2) - u * dashWidth;
        const Point side = n * iconSize;
        const Point ahead = u * (2 * iconSize);
        trail.icon = Quad{{c + side + ahead, c - side + ahead, c + side, c - side}, iconArgb};
    }
    return trail;
}

int UIVqMapWnd::DavivFrame(uint32_t now, int frameCount)
{
    if (frameCount <= 0)
        return 0;
    const uint32_t t = now % 4000;
    const uint32_t step = 4000u / static_cast<uint32_t>(frameCount);
    const int frame = t == 0 || step == 0 ? 0 : static_cast<int>(t / step);
    return std::clamp(frame, 0, frameCount - 1);
}

void UIVqMapWnd::DrawStretchArrow(Point s, Point e, const Rect& a, const Rect& b, float bodyWidth,
                                  const char* bodyTexture, float headSize, const char* headTexture,
                                  float progress, uint32_t argb)
{
    const StretchArrow arrow = StretchArrowQuads(s, e, a, b, bodyWidth, headSize, progress, argb);
    if (!arrow.drawn)
        return;
    QueueQuad(arrow.body, g_texMgr.GetTexture(bodyTexture));
    if (arrow.head)
        QueueQuad(*arrow.head, g_texMgr.GetTexture(headTexture));
}

void UIVqMapWnd::DrawTrailArrow(Point a, Point b, float dashLength, float dashWidth,
                                const std::string& dashTexture, float iconSize,
                                const std::string& iconTexture, float progress, uint32_t iconArgb,
                                float sideOffset)
{
    const TrailArrow trail =
        TrailArrowQuads(a, b, dashLength, dashWidth, iconSize, progress, iconArgb, sideOffset);
    for (const Quad& dash : trail.dashes)
        QueueQuad(dash, OverlayTexture(dashTexture));
    if (trail.icon)
        QueueQuad(*trail.icon, OverlayTexture(iconTexture));
}

void UIVqMapWnd::DrawRouteLine(Point a, Point b, int halfWidth, const std::string& texture, uint32_t argb)
{
    DrawLine(a.x, a.y, b.x, b.y, halfWidth, OverlayTexture(texture), argb);
}

void UIVqMapWnd::DrawDavivSprite(int x, int y)
{
    CResMgr* res = CResMgr::GetInstance();
    const auto* act = res ? dynamic_cast<const CActRes*>(res->GetStr("npc\\4_f_daviv6.act")) : nullptr;
    const auto* spr = act ? dynamic_cast<const CSprRes*>(res->GetStr("npc\\4_f_daviv6.spr")) : nullptr;
    const int frames = act ? act->GetMotionCount(0) : 0;
    if (!spr || frames <= 0)
        return;
    const float scale = static_cast<float>(g_worldViewData.FontLevel()) * 0.2f + 0.5f;
    const std::vector<SpriteLayer> first = CScreenSprite::Layers(*act, *spr, 0, 0);
    const std::vector<SpriteLayer> shown =
        CScreenSprite::Layers(*act, *spr, 0, DavivFrame(platform::Clock::Milliseconds(), frames));
    if (first.empty() || shown.empty())
        return;
    // Pushed down so that its top never rises above the title bar's edge.
    const int raised =
        static_cast<int>(static_cast<float>(y) - (static_cast<float>(first.front().h) * scale + 23));
    const int shift = raised <= 0 ? raised : 0;
    const SpriteLayer& layer = shown.front();
    const int halfWidth = static_cast<int>(static_cast<float>(layer.w) * scale * 0.5f);
    const int height = static_cast<int>(static_cast<float>(layer.h) * scale);
    const int left = x - halfWidth, right = x + halfWidth;
    const int top = y - height - shift, bottom = y - shift;
    // The layers carry the atlas or image texture they were made from.
    auto* texture = static_cast<CTexture*>(const_cast<void*>(layer.texture));
    DrawTexturedRectUV(left, top, right - left, bottom - top, 0xFFFFFFFF, layer.u0, layer.v0, layer.u1,
                       layer.v1, texture);
    m_davivRect = {left, top, right, bottom};
}

void UIVqMapWnd::DrawStopLabel(const RouteStop& stop, bool skipHovered)
{
    if (skipHovered && m_hoveredMap && m_hoveredMap->mapRect == stop.rect)
        return;
    const int left = stop.rect[0], top = stop.rect[1];
    const int width = static_cast<int>(stop.width), height = static_cast<int>(stop.height);
    DrawRoundRect(left, top, width, height, 0xFFFFFF);
    DrawColorRect(left, top, width, height, 0x66000000);
    const char* shown = g_sessionMgr.GetMapDisplayName(stop.name.c_str());
    TextOutWithOutline(left + 2, top + 5, shown ? shown : "", 0, 0x00D2FF, 0x000000, 0, 12, true, false);
}

void UIVqMapWnd::DrawWorldView()
{
    const bool quil = g_windowMgr.IsNewUIQuil();
    const CWorldViewData::Settings& settings = g_worldViewData.GetSettings();
    g_worldViewData.DrawWorld(0, CWorldViewData::kTitleBarHeight, m_width,
                              m_height - CWorldViewData::kTitleBarHeight);
    for (int i = 0; i < g_worldViewData.GetRoutePointCount(); ++i)
    {
        int kind = 0;
        const Rect* r = g_worldViewData.GetRoutePointRect(&kind, i, true);
        if (!r)
            continue;
        DrawRectColour(*r, settings.searchColors[static_cast<size_t>(kind)], 1);
        const std::string bitmap = RoutePointBitmap(kind);
        DrawRectTexture(*r, 0xFFFFFFFF, bitmap.empty() ? nullptr : OverlayTexture(bitmap));
    }
    DrawRouteMaps();
    const CWorldViewData::Target& target = g_worldViewData.GetTarget();
    if (!target.name.empty() && target.worldIndex == g_worldViewData.CurrentWorldIndex())
        DrawRectTexture(target.rect, 0xEEFFFFFF,
                        OverlayTexture(OverlayUIPath(quil ? "quilMap\\wv_select_2.bmp"
                                                          : "worldview_interface\\wv_Select.bmp")));
    DrawFaces();
    DrawDungeonMarks();
    if (m_hoveredMap && m_previewBox)
    {
        DrawRectColour(m_hoveredMap->mapRect, settings.selectBoxColor);
        if (m_previewBitmap && m_previewBitmap != GetNullTexture())
        {
            DrawColorRect(m_previewBox->x, m_previewBox->y, kPreviewSize, kPreviewSize, 0x88000000);
            OverlayBitmap(m_previewBox->x, m_previewBox->y, kPreviewSize, kPreviewSize, 0xFFFFFFFF,
                          m_previewBitmap);
        }
    }
    if (m_memberBox)
        DrawColorRect(m_memberBox->x, m_memberBox->y, m_memberBox->w, m_memberBox->h, 0x66000000);

    const uint32_t now = platform::Clock::Milliseconds();
    if (m_firstFrame)
    {
        m_lastTime = now;
        m_firstFrame = false;
    }
    const float dt = static_cast<float>(now - m_lastTime) / 1000.0f;
    m_lastTime = now;
    m_serviceInfo.Update(this, dt);
    m_serviceInfo.Draw(this);
    m_route1.Update(this, dt);
    m_route0.Update(this, dt);
}

void UIVqMapWnd::DrawRouteMaps()
{
    const int count = g_worldViewData.GetRouteMapCount();
    const uint32_t colour = g_worldViewData.GetSettings().runColor;
    const std::string link = OverlayUIPath(g_windowMgr.IsNewUIQuil() ? "quilMap\\wv_Airf2.bmp"
                                                                     : "worldview_interface\\wv_Airf2.bmp");
    const auto centre = [](const Rect& r)
    {
        return Point{(static_cast<float>(r[0]) + static_cast<float>(r[2])) / 2,
                     (static_cast<float>(r[1]) + static_cast<float>(r[3])) / 2};
    };
    for (int i = 0; i < count; ++i)
    {
        const Rect* r = g_worldViewData.GetRouteMapRect(i, true);
        if (!r)
            continue;
        DrawRectColour(*r, colour, 1);
        if (const Rect* previous = i > 0 ? g_worldViewData.GetRouteMapRect(i - 1, true) : nullptr)
            DrawRouteLine(centre(*previous), centre(*r), 5, link, 0x99FFFFFF);
        const WorldViewMapRef* last = i == count - 1 ? g_worldViewData.GetRouteMap(i, true) : nullptr;
        const std::string here = g_navigationMgr.GetCurrentMapName();
        if (last && !here.empty() && last->mapFile == here + ".rsw")
        {
            // The end mark stands with its bottom-right corner on the map's centre.
            CTexture* end = OverlayTexture(OverlayUIPath("worldview_interface\\wv_End.bmp"));
            const int w = end ? end->imageWidth : 0, h = end ? end->imageHeight : 0;
            const Point c = centre(*r);
            OverlayBitmap(static_cast<int>(c.x) - w, static_cast<int>(c.y) - h, w, h, 0xCCFFFFFF, end);
        }
    }
}

void UIVqMapWnd::DrawFaces()
{
    const std::string current = CurrentMapFile();
    const int half = 2 * g_worldViewData.FontLevel() + 8;
    const bool quil = g_windowMgr.IsNewUIQuil();
    for (const WorldViewMapRef& face : m_faces)
    {
        if (face.worldIndex != g_worldViewData.CurrentWorldIndex())
            continue;
        const Rect& r = face.mapRect;
        const bool own = face.mapFile == current;
        if (!quil)
        {
            const float cx = (static_cast<float>(r[0]) + static_cast<float>(r[2])) / 2;
            const float cy = (static_cast<float>(r[1]) + static_cast<float>(r[3])) / 2;
            OverlayBitmap(static_cast<int>(cx - static_cast<float>(half)),
                          static_cast<int>(cy - static_cast<float>(half)), 2 * half, 2 * half, 0xEEFFFFFF,
                          OverlayTexture(OverlayUIPath(own ? "worldview_interface\\wv_face1.bmp"
                                                           : "worldview_interface\\wv_face.bmp")));
            continue;
        }
        const int cx = static_cast<int>(static_cast<float>(r[0]) + static_cast<float>(r[2] - r[0]) / 2);
        const int cy = static_cast<int>(static_cast<float>(r[1]) + static_cast<float>(r[3] - r[1]) / 2);
        char frame[64];
        std::snprintf(frame, sizeof frame, "quilMap\\wv_faceani%d.bmp",
                      static_cast<int>(platform::Clock::Milliseconds() % 1000 / 200));
        OverlayBitmap(cx - 32, cy - 32, 64, 64, 0xEEFFFFFF, OverlayTexture(OverlayUIPath(frame)));
        if (own && DrawPlayerHead(cx, cy))
            continue;
        OverlayBitmap(
            cx - 20, cy - 20, 40, 40, 0xFFFFFFFF,
            OverlayTexture(OverlayUIPath(own ? "quilMap\\wv_face1_2.bmp" : "quilMap\\wv_face2.bmp")));
    }
}

void UIVqMapWnd::DrawDungeonMarks()
{
    const CWorldViewData::World* world = g_worldViewData.GetCurrentWorld();
    if (!world)
        return;
    const CWorldViewData::Settings& settings = g_worldViewData.GetSettings();
    CTexture* pos = OverlayTexture(OverlayUIPath("worldview_interface\\wv_dunPos.bmp"));
    CTexture* sel = OverlayTexture(OverlayUIPath("worldview_interface\\wv_dunSelect.bmp"));
    for (const CWorldViewData::Group& group : world->groups)
    {
        if (!group.IsDungeon())
            continue;
        if (group.items.empty())
        {
            const bool selected = m_hoveredMap && m_hoveredMap->mapRect == group.rect;
            DrawRectTexture(group.rect, selected ? 0xFFFFFFFF : settings.dungeonBoxWhite, sel);
            continue;
        }
        const Rect& first = group.items.front().rect;
        const bool selected = m_hoveredMap && m_hoveredMap->mapRect == first;
        // The marks are tinted with the second colour of the dungeon setting (white at its
        // alpha); the line to the entrance takes the first, the dungeon colour.
        const uint32_t tint = selected ? 0xFFFFFFFF : settings.dungeonBoxWhite;
        DrawLine((static_cast<float>(first[0]) + static_cast<float>(first[2])) / 2,
                 (static_cast<float>(first[1]) + static_cast<float>(first[3])) / 2,
                 (static_cast<float>(group.rect[0]) + static_cast<float>(group.rect[2])) / 2,
                 (static_cast<float>(group.rect[1]) + static_cast<float>(group.rect[3])) / 2 + 1, 1,
                 GetNullTexture(),
                 selected ? (settings.selectColorRgb | 0xFF000000) : settings.dungeonBoxColor);
        DrawRectTexture(group.rect, tint, pos);
        DrawRectTexture(first, tint, sel);
    }
}
