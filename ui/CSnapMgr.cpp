#include "ui/CSnapMgr.h"

#include "ui/UISnapHooks.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>
#include <cstdlib>
#include <set>

CSnapMgr g_snapMgr;

namespace
{

// Closed spans: windows that only touch at a corner are attached.
bool SnapOverlap(int a0, int a1, int b0, int b1)
{
    return a0 <= b1 && b0 <= a1;
}

int Opposite(int edge)
{
    return (edge + 2) % 4;
}

} // namespace

int CSnapMgr::AdjacentEdge(const UIWindow& a, const UIWindow& b)
{
    const int x = a.m_x, y = a.m_y, w = a.m_width, h = a.m_height;
    const int bx = b.m_x, by = b.m_y, bw = b.m_width, bh = b.m_height;
    const bool vertical = SnapOverlap(y, y + h, by, by + bh);
    const bool horizontal = SnapOverlap(x, x + w, bx, bx + bw);
    if (x == bx + bw && vertical)
        return kLeft;
    if (x + w == bx && vertical)
        return kRight;
    if (y == by + bh && horizontal)
        return kTop;
    if (y + h == by && horizontal)
        return kBottom;
    return -1;
}

CSnapMgr::SnapObject* CSnapMgr::Find(const UIWindow* w) const
{
    if (!w)
        return nullptr;
    for (const auto& o : m_objects)
        if (o->window == w)
            return o.get();
    return nullptr;
}

void CSnapMgr::RegisterLeader(UIWindow* w)
{
    if (!w || Find(w) || m_leader)
        return;
    auto record = std::make_unique<SnapObject>();
    record->window = w;
    m_leader = record.get();
    m_objects.push_back(std::move(record));
}

void CSnapMgr::Register(UIWindow* w)
{
    if (!w || IsLeader(w) || Find(w))
        return;
    auto record = std::make_unique<SnapObject>();
    record->window = w;
    SnapObject* n = record.get();
    m_objects.push_back(std::move(record));
    RelinkOne(n);
}

void CSnapMgr::Unregister(UIWindow* w)
{
    SnapObject* gone = Find(w);
    if (!gone)
        return;
    if (m_leader == gone)
        m_leader = nullptr;
    for (const auto& o : m_objects)
        for (auto& list : o->edges)
            std::erase(list, gone);
    std::erase_if(m_objects, [gone](const std::unique_ptr<SnapObject>& o) { return o.get() == gone; });
}

void CSnapMgr::Clear()
{
    m_leader = nullptr;
    m_objects.clear();
}

void CSnapMgr::RelinkOne(SnapObject* n)
{
    for (const auto& r : m_objects)
    {
        if (r.get() == n)
            continue;
        for (auto& list : n->edges)
            std::erase(list, r.get());
        for (auto& list : r->edges)
            std::erase(list, n);
        const int k = AdjacentEdge(*n->window, *r->window);
        if (k < 0)
            continue;
        n->edges[static_cast<size_t>(k)].push_back(r.get());
        r->edges[static_cast<size_t>(Opposite(k))].push_back(n);
    }
}

void CSnapMgr::Relink(UIWindow* w)
{
    if (!Find(w))
        return;
    for (const auto& o : m_objects)
        RelinkOne(o.get());
}

std::vector<CSnapMgr::SnapObject*> CSnapMgr::Reachable(const SnapObject* start) const
{
    std::vector<SnapObject*> out;
    if (!start)
        return out;
    std::set<const SnapObject*> visited{start};
    std::vector<const SnapObject*> stack{start};
    while (!stack.empty())
    {
        const SnapObject* o = stack.back();
        stack.pop_back();
        // Deepest first in edge order: the last pushed is walked first.
        for (auto list = o->edges.rbegin(); list != o->edges.rend(); ++list)
            for (auto it = list->rbegin(); it != list->rend(); ++it)
                if (visited.insert(*it).second)
                {
                    out.push_back(*it);
                    stack.push_back(*it);
                }
    }
    return out;
}

bool CSnapMgr::IsAttachedToLeader(const UIWindow* w) const
{
    if (!m_leader || IsLeader(w))
        return false;
    const auto reached = Reachable(Find(w));
    return std::find(reached.begin(), reached.end(), m_leader) != reached.end();
}

bool CSnapMgr::IsLinked(const UIWindow* a, const UIWindow* b) const
{
    const SnapObject* target = Find(b);
    if (!target || a == b)
        return false;
    const auto reached = Reachable(Find(a));
    return std::find(reached.begin(), reached.end(), target) != reached.end();
}

void CSnapMgr::BeginDrag(UIWindow* w)
{
    if (!IsLeader(w))
        return;
    for (SnapObject* o : Reachable(m_leader))
    {
        o->window->StoreOrigin();
        o->originX = o->window->m_x;
        o->originY = o->window->m_y;
    }
}

void CSnapMgr::ClampGroupMove(UIWindow* w, int* dx, int* dy) const
{
    if (!m_leader)
        return;
    if (!IsLeader(w) || m_objects.empty())
    {
        *dx = 0;
        *dy = 0;
        return;
    }
    int bestX = 0, bestY = 0;
    for (SnapObject* o : Reachable(m_leader))
    {
        UIWindow* f = o->window;
        // The probe stands the window where the move would put it and back again.
        const int x = f->m_x, y = f->m_y;
        f->m_x = o->originX + *dx;
        f->m_y = o->originY + *dy;
        int cx = 0, cy = 0;
        g_windowMgr.GetClampOffset(f, &cx, &cy, 1);
        f->m_x = x;
        f->m_y = y;
        if (std::abs(cx) > std::abs(bestX))
            bestX = cx;
        if (std::abs(cy) > std::abs(bestY))
            bestY = cy;
    }
    *dx = bestX;
    *dy = bestY;
}

void CSnapMgr::MoveAttached(UIWindow* w, int dx, int dy)
{
    if (!IsLeader(w))
        return;
    for (SnapObject* o : Reachable(m_leader))
    {
        o->window->MoveFromOrigin(dx, dy);
        g_windowMgr.StoreWindowRect(o->window);
    }
}

void CSnapMgr::MoveBy(SnapObject* o, int dx, int dy)
{
    UIWindow* f = o->window;
    f->Move(f->m_x + dx, f->m_y + dy);
    g_windowMgr.StoreWindowRect(f);
}

void CSnapMgr::PushChain(UIWindow* w, int dx, int dy, int edge)
{
    SnapObject* o = Find(w);
    if (!o)
        return;
    if (edge >= 0 && edge <= 3)
    {
        // The height of the stack above (through the top lists) and below (through the
        // bottom lists), O's own height included.
        auto stackHeight = [o](int side)
        {
            int total = o->window->m_height;
            std::set<const SnapObject*> seen{o};
            const SnapObject* cur = o;
            for (;;)
            {
                const SnapObject* next = nullptr;
                for (const SnapObject* r : cur->edges[static_cast<size_t>(side)])
                    if (r->window->m_height > 0)
                        next = r;
                if (!next || !seen.insert(next).second)
                    return total;
                total += next->window->m_height;
                cur = next;
            }
        };
        const int up = stackHeight(kTop);
        const int down = stackHeight(kBottom);
        const int screenH = g_windowMgr.m_screenHeight;
        const int bottom = w->m_y + w->m_height;
        bool turnable = bottom != up && !(o == m_leader && w->m_y + down - dy != screenH);
        if (turnable && edge == kBottom)
        {
            // Reached upward from the leader: the leader's top list, or above it.
            bool aboveLeader = false;
            if (m_leader)
            {
                std::set<const SnapObject*> seen{m_leader};
                std::vector<const SnapObject*> stack{m_leader};
                while (!stack.empty() && !aboveLeader)
                {
                    const SnapObject* cur = stack.back();
                    stack.pop_back();
                    for (const SnapObject* r : cur->edges[kTop])
                    {
                        if (r == o)
                            aboveLeader = true;
                        if (seen.insert(r).second)
                            stack.push_back(r);
                    }
                }
            }
            if (aboveLeader || w->m_y + down - dy == screenH)
            {
                dy = -dy;
                edge = kTop;
            }
            else
                turnable = false;
        }
        if (turnable && edge == kTop)
            MoveBy(o, dx, dy);
        std::set<const SnapObject*> moved{o};
        std::vector<SnapObject*> stack(o->edges[static_cast<size_t>(edge)].rbegin(),
                                       o->edges[static_cast<size_t>(edge)].rend());
        while (!stack.empty())
        {
            SnapObject* r = stack.back();
            stack.pop_back();
            if (!moved.insert(r).second)
                continue;
            MoveBy(r, dx, dy);
            for (auto it = r->edges[static_cast<size_t>(edge)].rbegin();
                 it != r->edges[static_cast<size_t>(edge)].rend(); ++it)
                stack.push_back(*it);
        }
    }
    Relink(w);
}

void CSnapMgr::FillHooks(UISnapHooks& hooks)
{
    hooks.registerLeader = [this](UIWindow* w) { RegisterLeader(w); };
    hooks.registerWindow = [this](UIWindow* w) { Register(w); };
    hooks.unregisterWindow = [this](UIWindow* w) { Unregister(w); };
    hooks.isRegistered = [this](UIWindow* w) { return IsRegistered(w); };
    hooks.isLeader = [this](UIWindow* w) { return IsLeader(w); };
    hooks.isAttachedToLeader = [this](UIWindow* w) { return IsAttachedToLeader(w); };
    hooks.isLinked = [this](UIWindow* a, UIWindow* b) { return IsLinked(a, b); };
    hooks.beginDrag = [this](UIWindow* w) { BeginDrag(w); };
    hooks.clampGroupMove = [this](UIWindow* w, int& dx, int& dy) { ClampGroupMove(w, &dx, &dy); };
    hooks.moveAttached = [this](UIWindow* w, int dx, int dy) { MoveAttached(w, dx, dy); };
    hooks.relink = [this](UIWindow* w) { Relink(w); };
}
