#pragma once

#include "resource/CAttachPoint.h"
#include "resource/CSprClip.h"

#include <cstdint>
#include <vector>

// One frame of an action: a stack of clips drawn in order, an optional event and the
// attach points other layers line up with.
class CMotion
{
public:
    static constexpr int32_t kMaxClips = 1000;

    // The clip, or a shared empty clip for an index outside the stored clips.
    const CSprClip& GetClip(int index) const;

    uint32_t range1[4] = {};
    uint32_t range2[4] = {};
    std::vector<CSprClip> sprClips;
    // As read from the file, not limited to the stored clips.
    int32_t numClips = 0;
    int32_t eventId = 0;
    std::vector<CAttachPoint> attachInfo;
    int32_t attachCount = 0;
};
