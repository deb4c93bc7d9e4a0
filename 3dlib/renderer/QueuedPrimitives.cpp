#include "3dlib/renderer/QueuedPrimitives.h"

#include "3dlib/renderer/CRenderer.h"

bool HasQueuedPrimitives(const CRenderer& r)
{
    for (const auto* list : {&r.opaqueList, &r.groundList, &r.lightmapList, &r.opaqueWrapList, &r.customBlendList,
                             &r.customBlendEarlyList})
        if (!list->empty())
            return true;
    for (const auto* list : {&r.alphaZWriteList, &r.twoPassList, &r.overlayList, &r.alphaList, &r.twoPassWrapList,
                             &r.additiveZWriteList, &r.additiveList, &r.additiveOverlayList, &r.overlayEarlyList,
                             &r.alphaTestList, &r.customBlendOverlayList})
        if (!list->empty())
            return true;
    return !r.groundMultiTexList.empty() || !r.multiTexList.empty();
}
