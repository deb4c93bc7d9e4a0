#include "ui/SpriteFirstClip.h"

#include "resource/CActRes.h"
#include "resource/CMotion.h"
#include "resource/CSprClip.h"
#include "resource/CSprRes.h"

const SprImg* FirstClipImage(const CSprRes& sprite, const CActRes& act, int action, int motion,
                             const CSprClip** clip)
{
    if (action < 0 || motion < 0 || action >= act.GetActionCount() || motion >= act.GetMotionCount(action))
        return nullptr;
    const CMotion& frame = act.GetMotion(action, motion);
    if (frame.sprClips.empty())
        return nullptr;
    const CSprClip& first = frame.GetClip(0);
    if (first.sprIndex < 0)
        return nullptr;
    const SprImg* image =
        sprite.GetImage(first.clipType == 1 ? CSprRes::kTrueColorImage : CSprRes::kPaletteImage, first.sprIndex);
    if (image && clip)
        *clip = &first;
    return image;
}
