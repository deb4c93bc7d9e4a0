#pragma once

#include "3dlib/renderer/CRenderer.h"
#include "effect/primitive/CEffectPrim.h"
#include "resource/CActRes.h"
#include "resource/CMotion.h"
#include "resource/CSprClip.h"
#include "resource/CSprRes.h"

// Walks the pieces of the sprite's current motion drawn at a world point: every piece
// that names an image and lies at least partly on the screen, with its rectangle at the
// given size. Nothing without a renderer, sprite or action.
template <typename Draw>
void CEffectPrim::ForEachShownPiece(const Matrix& view, const Vec3f& at, float pieceSize, Draw&& draw)
{
    CSprRes* spr = GetSpr();
    CActRes* act = GetAct();
    if (!g_renderer || !spr || !act)
        return;
    const CMotion& motion = act->GetMotion(actionIndex, motionIndex);
    const SpriteAnchor anchor = ProjectSpriteAnchor(at, view);
    const int clips = static_cast<int>(motion.sprClips.size());
    for (int i = 0; i < clips; ++i)
    {
        const CSprClip& clip = motion.GetClip(i);
        const SprImg* image = clip.sprIndex == -1 ? nullptr : spr->GetImage(clip.clipType, clip.sprIndex);
        if (!image)
            continue;
        const PieceRect rect = SpritePieceRect(clip, *image, anchor, anchor.zoom * pieceSize);
        if (!PieceOnScreen(rect))
            continue;
        draw(clip, *image, *spr, anchor, rect);
    }
}
