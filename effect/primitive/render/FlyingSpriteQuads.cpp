// Flying and ground sprites: four glowing copies of a flying sprite around each trail
// record (167), and a sprite standing on the ground under its launcher (168).

#include "effect/primitive/CEffectPrim.h"

#include "3dlib/renderer/CRenderer.h"
#include "actor/CGameActor.h"
#include "effect/CEffectEnvironment.h"
#include "effect/primitive/IPrimLauncher.h"
#include "effect/primitive/render/SpritePieceWalk.h"

#include <algorithm>

namespace
{

// The effect whose ground sprite grows with its carrier's body size.
constexpr int32_t kBodySizedEffect = 1240;

} // namespace

void CEffectPrim::RenderPrim167(const Matrix& view)
{
    const int records = std::clamp(trailLength, 1, kTrailCapacity);
    const bool spriteColour = (flags & 0x200) != 0;
    for (const SPrimSegment& s : segments)
    {
        for (int k = 0; k < records; ++k)
            ForEachShownPiece(
                view, trail[k].position + s.corners[0], trail[k].height,
                [&](const CSprClip& clip, const SprImg& image, const CSprRes& spr, const SpriteAnchor& anchor,
                    const PieceRect& rect) {
                    uint32_t picture = trail[k].argb;
                    uint32_t glow = trail[k].argb;
                    if (spriteColour)
                    {
                        const int pictureAlpha = static_cast<int>(static_cast<float>(clip.color[3]) * 0.85f);
                        const int glowAlpha = static_cast<int>(static_cast<float>(clip.color[3]) * 0.5f);
                        if (s.mode(1) == 1)
                        {
                            picture = PieceArgb(pictureAlpha, 55, 55, 255);
                            glow = PieceArgb(glowAlpha, 55, 55, 255);
                        }
                        else
                        {
                            // Every other colour code shows the piece's own colours with a red glow.
                            picture = PieceArgb(pictureAlpha, clip.color[0], clip.color[1], clip.color[2]);
                            glow = PieceArgb(glowAlpha, clip.color[0], 55, 55);
                        }
                    }
                    UprightLook look{picture, static_cast<float>(clip.angle) + spin, 0.0f, 0.0001f,
                                     g_spriteDepthSlope, 5};
                    QueueUprightPiece(rect, anchor, image, spr, look);
                    look.colour = glow;
                    look.grow = 4.0f;
                    look.rhwBias = 0.0002f;
                    QueueUprightPiece(rect, anchor, image, spr, look);
                });
    }
}

void CEffectPrim::RenderPrim168(const Matrix& view)
{
    CSprRes* spr = GetSpr();
    CActRes* act = GetAct();
    if (!g_renderer || !spr || !act)
        return;
    if (masterEffect)
        position = masterEffect->GetLauncherPosition();
    const Vec3f ground{position.x, CEffectEnvironment::Current().GetGroundHeight(position.x, position.z), position.z};
    SpriteAnchor anchor = ProjectSpriteAnchor(ground, view);
    if (masterEffect && masterEffect->GetEffectId() == kBodySizedEffect)
        if (const auto* owner = dynamic_cast<const CGameActor*>(masterEffect->GetCarrier()))
            owner->ApplyBodyScale(&anchor.zoom);
    const CMotion& motion = act->GetMotion(actionIndex, motionIndex);
    const int clips = static_cast<int>(motion.sprClips.size());
    const auto lift = static_cast<float>(screenLift);
    const int alphaWhole = Whole(alpha) & 0xFF;
    for (int i = 0; i < clips; ++i)
    {
        const CSprClip& clip = motion.GetClip(i);
        const SprImg* image = clip.sprIndex == -1 ? nullptr : spr->GetImage(clip.clipType, clip.sprIndex);
        // The pieces are drawn in order up to the first without a picture or off the screen.
        if (!image)
            return;
        const float w = static_cast<float>(image->width) * (image->halvedWidth ? 2.0f : 1.0f);
        const float h = static_cast<float>(image->height) * (image->halvedHeight ? 2.0f : 1.0f);
        const float kx = anchor.zoom * clip.xZoom;
        const float ky = anchor.zoom * clip.yZoom;
        PieceRect rect{static_cast<float>(clip.x) * kx + anchor.x, static_cast<float>(clip.y) * ky + anchor.y - lift,
                       (static_cast<float>(clip.x) + w) * kx + anchor.x + 1.0f,
                       (static_cast<float>(clip.y) + h) * ky + anchor.y + 1.0f - lift};
        if (!PieceOnScreen(rect))
            return;
        rect.left += static_cast<float>(screenOffsetX);
        rect.right += static_cast<float>(screenOffsetX);
        const int pieceAlpha = static_cast<int>(static_cast<float>(alphaWhole) / 255.0f * clip.color[3]);
        // The ground picture leans back: its top lies deeper than its foot.
        const UprightLook look{PieceArgb(pieceAlpha, clip.color[0], clip.color[1], clip.color[2]),
                               static_cast<float>(clip.angle),
                               0.0f,
                               0.00001f,
                               -g_spriteDepthSlope,
                               renderFlags};
        QueueUprightPiece(rect, anchor, *image, *spr, look);
    }
}
