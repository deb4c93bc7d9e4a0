#include "resource/CMotion.h"

const CSprClip& CMotion::GetClip(int index) const
{
    static const CSprClip empty;
    const auto at = static_cast<unsigned>(index);
    return at < sprClips.size() ? sprClips[at] : empty;
}
