// The sprite trail: the primitive's current motion drawn once at every live trail record,
// each copy scaled by the record's height, so a moving sprite leaves copies of itself.

#include "effect/primitive/CEffectPrim.h"

#include "3dlib/renderer/CRenderer.h"
#include "resource/CActRes.h"
#include "resource/CMotion.h"
#include "resource/CSprClip.h"
#include "resource/CSprRes.h"

#include <algorithm>
#include <cmath>

void CEffectPrim::RenderPrim5(const Matrix& view)
{
    CSprRes* spr = GetSpr();
    CActRes* act = GetAct();
    if (!g_renderer || !spr || !act)
        return;
    const CMotion& motion = act->GetMotion(actionIndex, motionIndex);
    const auto screenW = static_cast<double>(g_renderer->GetWidth());
    const auto screenH = static_cast<double>(g_renderer->GetHeight());
    const int32_t records = std::clamp(trailLength, 1, kTrailCapacity);
    for (int32_t k = 0; k < records; ++k)
    {
        const SPrimTrailRecord& record = trail[k];
        const Vec3f& p = record.position;
        const float depth = view.m[0][2] * p.x + view.m[1][2] * p.y + view.m[2][2] * p.z + view.m[3][2];
        float sx = 0.0f;
        float sy = 0.0f;
        float rhw = 0.0f;
        g_renderer->ProjectVertex(p, view, sx, sy, rhw);
        const double s = g_renderer->GetSpriteScale(rhw);
        const double h = record.height;
        m_rhw = rhw;
        for (int i = 0; i < static_cast<int>(motion.sprClips.size()); ++i)
        {
            const CSprClip& clip = motion.GetClip(i);
            if (clip.sprIndex == -1)
                continue;
            const SprImg* image = spr->GetImage(clip.clipType, clip.sprIndex);
            if (!image)
                continue;
            const double w = image->width * (image->halvedWidth ? 2.0 : 1.0);
            const double hImage = image->height * (image->halvedHeight ? 2.0 : 1.0);
            // Clips wholly off the screen are left out before anything is queued.
            const auto top = static_cast<float>(sy + clip.y * h * clip.yZoom * s);
            const auto bottom = static_cast<float>(sy + (clip.y + hImage) * h * clip.yZoom * s);
            if (top >= screenH || bottom <= 0.0f)
                continue;
            const auto xa = static_cast<float>(sx + clip.x * h * clip.xZoom * s);
            const auto xb = static_cast<float>(sx + (clip.x + w) * h * clip.xZoom * s);
            if (xa >= screenW || xb <= 0.0f)
                continue;
            const bool mirrored = (clip.flags & 1) != 0;
            const float left = mirrored ? xb : xa;
            const float right = mirrored ? xa : xb;
            const float rhwBottom = 1.0f / ((bottom - sy) * 0.16f + depth) + 0.0001f;
            const float rhwTop = 1.0f / ((top - sy) * 0.16f + depth) + 0.0001f;
            LayerQuad quad;
            quad.color = (flags & 0x200) ? (uint32_t{clip.color[3]} << 24 | uint32_t{clip.color[0]} << 16 |
                                            uint32_t{clip.color[1]} << 8 | clip.color[2])
                                         : record.argb;
            // Corners left-top, right-top, right-bottom, left-bottom, turned by the clip's
            // angle plus spin about the quad's centre.
            const float xs[4] = {left, right, right, left};
            const float ys[4] = {top, top, bottom, bottom};
            const float zs[4] = {CalcZFromRhw(rhwTop), CalcZFromRhw(rhwTop), CalcZFromRhw(rhwBottom),
                                 CalcZFromRhw(rhwBottom)};
            const float turn = static_cast<float>(clip.angle + Whole(spin)) * 3.141592f / 180.0f;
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
            DrawQuad(quad, *image, spr->m_pal.data(), renderFlags, 0.0f, 0.0f, 0);
        }
    }
}
