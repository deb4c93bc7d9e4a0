#pragma once

#include "platform/system/TestAccess.h"

#include <array>
#include <memory>
#include <vector>

class UIWindow;
struct UISnapHooks;

// The frame windows that stick together. A window whose edge lies exactly on an edge of
// another registered window is attached to it; the windows attached, directly or through
// others, to the leader (the basic information window) move with the leader when it is
// dragged. Pure geometry over the windows' rectangles; main thread only.
class CSnapMgr
{
public:
    enum Edge
    {
        kLeft = 0,
        kTop = 1,
        kRight = 2,
        kBottom = 3,
    };

    struct SnapObject
    {
        UIWindow* window = nullptr;
        // The records attached at this window's left, top, right and bottom edge.
        std::array<std::vector<SnapObject*>, 4> edges;
        // Where the window stood when the leader's drag began.
        int originX = 0;
        int originY = 0;
    };

    CSnapMgr() = default;
    ~CSnapMgr() = default;
    CSnapMgr(const CSnapMgr&) = delete;
    CSnapMgr& operator=(const CSnapMgr&) = delete;

    void RegisterLeader(UIWindow* w);
    void Register(UIWindow* w);
    void Unregister(UIWindow* w);
    void Clear();
    bool IsRegistered(const UIWindow* w) const { return Find(w) != nullptr; }
    bool IsLeader(const UIWindow* w) const { return w && m_leader && m_leader->window == w; }
    bool IsAttachedToLeader(const UIWindow* w) const;
    bool IsLinked(const UIWindow* a, const UIWindow* b) const;

    // The leader's drag: its group remembers where it stood, the group's move is kept on
    // the screen, and the group follows the leader.
    void BeginDrag(UIWindow* w);
    // For the leader: *dx and *dy become the correction that keeps every attached window
    // on the screen (per axis the pull of largest magnitude). Another window gets 0; with
    // no leader the values stay.
    void ClampGroupMove(UIWindow* w, int* dx, int* dy) const;
    void MoveAttached(UIWindow* w, int dx, int dy);
    // Recomputes every attachment (after a drag of a registered window).
    void Relink(UIWindow* w);
    // w grew or shrank at edge: the windows stacked there move by (dx, dy), the push
    // turned round when the stack would leave the screen.
    void PushChain(UIWindow* w, int dx, int dy, int edge);

    // Points the frame windows' and the manager's snap hooks at this object (start-up).
    void FillHooks(UISnapHooks& hooks);

    // The edge of a at which b touches it exactly, -1 when none.
    static int AdjacentEdge(const UIWindow& a, const UIWindow& b);
    size_t Count() const { return m_objects.size(); }

private:
    template <class> friend struct ::TestAccess;

    SnapObject* Find(const UIWindow* w) const;
    void RelinkOne(SnapObject* n);
    // Every record reachable from start through the attachment lists, start excluded.
    std::vector<SnapObject*> Reachable(const SnapObject* start) const;
    static void MoveBy(SnapObject* o, int dx, int dy);

    SnapObject* m_leader = nullptr;
    std::vector<std::unique_ptr<SnapObject>> m_objects;
};

extern CSnapMgr g_snapMgr;
