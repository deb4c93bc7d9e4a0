#pragma once

#include "ui/CSnapMgr.h"

#include <cstddef>
#include <vector>

template <> struct TestAccess<CSnapMgr>
{
    // The windows in one of w's edge lists; none for a window that is not registered.
    static std::vector<UIWindow*> Attached(const CSnapMgr& snap, const UIWindow* w, int edge)
    {
        std::vector<UIWindow*> out;
        const CSnapMgr::SnapObject* o = snap.Find(w);
        if (!o || edge < 0 || edge > 3)
            return out;
        for (const CSnapMgr::SnapObject* r : o->edges[static_cast<size_t>(edge)])
            out.push_back(r->window);
        return out;
    }
};
