// The sprite trail: the primitive's current motion drawn once at every live trail record,
// each copy scaled by the record's height, so a moving sprite leaves copies of itself.
// Also the piece projection the sprite primitives share: every piece of the motion is an
// upright quad whose depth grows toward its bottom edge.

#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/render/SpritePieceWalk.h"

#include <algorithm>
#include <cmath>

CEffectPrim::SpriteAnchor CEffectPrim::ProjectSpriteAnchor(const Vec3f& p, const Matrix& view) const
{
    SpriteAnchor a{};
    a.depth = view.m[0][2] * p.x + view.m[1][2] * p.y + view.m[2][2] * p.z + view.m[3][2];
    g_renderer->ProjectVertex(p, view, a.x, a.y, a.rhw);
    a.zoom = g_renderer->GetSpriteScale(a.rhw);
    return a;
}

CEffectPrim::PieceRect CEffectPrim::SpritePieceRect(const CSprClip& clip, const SprImg& image, const SpriteAnchor& a,
                                                    float pieceScale)
{
    const double w = image.width * (image.halvedWidth ? 2.0 : 1.0);
    const double h = image.height * (image.halvedHeight ? 2.0 : 1.0);
    const double kx = static_cast<double>(pieceScale) * clip.xZoom;
    const double ky = static_cast<double>(pieceScale) * clip.yZoom;
    PieceRect r{};
    r.top = static_cast<float>(a.y + clip.y * ky);
    r.bottom = static_cast<float>(a.y + (clip.y + h) * ky);
    const auto xa = static_cast<float>(a.x + clip.x * kx);
    const auto xb = static_cast<float>(a.x + (clip.x + w) * kx);
    const bool mirrored = (clip.flags & 1) != 0;
    r.left = mirrored ? xb : xa;
    r.right = mirrored ? xa : xb;
    return r;
}

bool CEffectPrim::PieceOnScreen(const PieceRect& r)
{
    const auto screenW = static_cast<float>(g_renderer->GetWidth());
    const auto screenH = static_cast<float>(g_renderer->GetHeight());
    const float lo = std::min(r.left, r.right);
    const float hi = std::max(r.left, r.right);
    return r.top < screenH && r.bottom > 0.0f && lo < screenW && hi > 0.0f;
}

uint32_t CEffectPrim::PieceArgb(int alphaByte, int red, int green, int blue)
{
    return static_cast<uint32_t>(std::clamp(alphaByte, 0, 255)) << 24 | static_cast<uint32_t>(red & 0xFF) << 16 |
           static_cast<uint32_t>(green & 0xFF) << 8 | static_cast<uint32_t>(blue & 0xFF);
}

void CEffectPrim::QueueUprightPiece(const PieceRect& rect, const SpriteAnchor& a, const SprImg& image,
                                   const CSprRes& spr, const UprightLook& look)
{
    // A grown rectangle widens outward whichever way a mirrored piece runs.
    const float outward = rect.left <= rect.right ? look.grow : -look.grow;
    const float left = rect.left - outward;
    const float right = rect.right + outward;
    const float top = rect.top - look.grow;
    const float bottom = rect.bottom + look.grow;
    const float rhwBottom = 1.0f / ((bottom - a.y) * look.slope + a.depth) + look.rhwBias;
    const float rhwTop = 1.0f / ((top - a.y) * look.slope + a.depth) + look.rhwBias;
    LayerQuad quad;
    quad.color = look.colour;
    // Corners left-top, right-top, right-bottom, left-bottom, turned about the centre.
    const float xs[4] = {left, right, right, left};
    const float ys[4] = {top, top, bottom, bottom};
    const float zs[4] = {CalcZFromRhw(rhwTop), CalcZFromRhw(rhwTop), CalcZFromRhw(rhwBottom),
                         CalcZFromRhw(rhwBottom)};
    const float turn = look.angleDegrees * 3.141592f / 180.0f;
    const float c = std::cos(turn);
    const float sn = std::sin(turn);
    const float cx = (left + right) * 0.5f;
    const float cy = (top + bottom) * 0.5f;
    for (int n = 0; n < 4; ++n)
    {
        const float dx = xs[n] - cx;
        const float dy = ys[n] - cy;
        quad.x[n] = cx + dx * c - dy * sn;
        quad.y[n] = cy + dx * sn + dy * c;
        quad.z[n] = zs[n];
    }
    m_rhw = a.rhw;
    DrawQuad(quad, image, spr.m_pal.data(), look.renderFlags, 0.0f, 0.0f, 0);
}

void CEffectPrim::RenderPrim5(const Matrix& view)
{
    const int32_t records = std::clamp(trailLength, 1, kTrailCapacity);
    for (int32_t k = 0; k < records; ++k)
    {
        const SPrimTrailRecord& record = trail[k];
        ForEachShownPiece(view, record.position, record.height,
                          [&](const CSprClip& clip, const SprImg& image, const CSprRes& spr, const SpriteAnchor& anchor,
                              const PieceRect& rect) {
                              UprightLook look{};
                              look.colour = (flags & 0x200) ? PieceArgb(clip.color[3], clip.color[0], clip.color[1],
                                                                        clip.color[2])
                                                            : record.argb;
                              look.angleDegrees = static_cast<float>(clip.angle) + spin;
                              look.rhwBias = 0.0001f;
                              look.slope = g_spriteDepthSlope;
                              look.renderFlags = renderFlags;
                              QueueUprightPiece(rect, anchor, image, spr, look);
                          });
    }
}
