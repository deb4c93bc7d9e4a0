// Sprite after-images: three wobbling ghosts with a green glow (152) and a picture with a
// one-pixel halo (153), drawn at every live trail record while the primitive shows.

#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/render/SpritePieceWalk.h"

#include <algorithm>

namespace
{

// The picture sits a little behind its glow or halo.
constexpr float kPictureBias = 0.0001f;
constexpr float kGlowBias = 0.0002f;

} // namespace

void CEffectPrim::RenderPrim152(const Matrix& view)
{
    if (alpha <= 0.0f)
        return;
    const int records = std::clamp(trailLength, 1, kTrailCapacity);
    const int alphaByte = Whole(std::min(alpha, 255.0f));
    for (const SPrimSegment& s : segments)
    {
        if (static_cast<int8_t>(s.state) <= 0)
            continue;
        const bool strong = s.mode(1) == 2;
        const uint32_t glow = strong ? PieceArgb(alphaByte, 10, 255, 10) : PieceArgb(alphaByte, 100, 255, 100);
        const Vec3f* ghosts[3] = {&s.corners[2], &s.corners[0], &s.corners[3]};
        for (int k = 0; k < records; ++k)
            ForEachShownPiece(view, trail[k].position, trail[k].height,
                              [&](const CSprClip& clip, const SprImg& image, const CSprRes& spr,
                                  const SpriteAnchor& anchor, const PieceRect& rect) {
                                  for (int g = 0; g < 3; ++g)
                                  {
                                      const PieceRect moved{rect.left + ghosts[g]->x, rect.top + ghosts[g]->y,
                                                            rect.right + ghosts[g]->x, rect.bottom + ghosts[g]->y};
                                      // The middle ghost is the faintest picture; every glow is full.
                                      const int pictureAlpha = g == 1 ? alphaByte / 2 : alphaByte;
                                      UprightLook look{
                                          PieceArgb(pictureAlpha, clip.color[0], clip.color[1], clip.color[2]),
                                          static_cast<float>(clip.angle) + spin,
                                          0.0f,
                                          kPictureBias,
                                          g_spriteDepthSlope,
                                          257};
                                      QueueUprightPiece(moved, anchor, image, spr, look);
                                      look.colour = glow;
                                      look.grow = 2.0f;
                                      look.rhwBias = kGlowBias;
                                      look.renderFlags = 5;
                                      QueueUprightPiece(moved, anchor, image, spr, look);
                                  }
                              });
    }
}

void CEffectPrim::RenderPrim153(const Matrix& view)
{
    if (alpha <= 0.0f)
        return;
    const int records = std::clamp(trailLength, 1, kTrailCapacity);
    const int alphaByte = Whole(std::min(alpha, 255.0f));
    for (const SPrimSegment& s : segments)
    {
        if (static_cast<int8_t>(s.state) <= 0)
            continue;
        // Variant 1 glows on the emissive list.
        const int pictureFlags = s.mode(3) == 1 ? 5 : 257;
        for (int k = 0; k < records; ++k)
            ForEachShownPiece(view, trail[k].position, trail[k].height,
                              [&](const CSprClip& clip, const SprImg& image, const CSprRes& spr,
                                  const SpriteAnchor& anchor, const PieceRect& rect) {
                                  uint8_t r = clip.color[0];
                                  uint8_t g = clip.color[1];
                                  uint8_t b = clip.color[2];
                                  GetColorOverride(&r, &g, &b);
                                  UprightLook look{PieceArgb(alphaByte, r, g, b),
                                                   static_cast<float>(clip.angle) + spin,
                                                   0.0f,
                                                   0.0f,
                                                   g_spriteDepthSlope,
                                                   pictureFlags};
                                  QueueUprightPiece(rect, anchor, image, spr, look);
                                  look.grow = 1.0f;
                                  look.rhwBias = kPictureBias;
                                  look.renderFlags = 5;
                                  QueueUprightPiece(rect, anchor, image, spr, look);
                              });
    }
}
