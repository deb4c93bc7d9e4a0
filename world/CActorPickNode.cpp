#include "world/CActorPickNode.h"

#include <cmath>

CActorPickNode g_actorPickNode;

void CActorPickNode::SetArea(int32_t flag, int32_t x, int32_t y, int32_t width, int32_t height)
{
    m_flag = flag;
    m_x = x;
    m_y = y;
    m_width = width;
    m_height = height;
    m_hasArea = true;
    m_picks.clear();
}

bool CActorPickNode::InArea(float x, float y) const
{
    if (!m_hasArea)
        return true;
    // 64-bit edges: an area near the int range cannot overflow.
    const double left = m_x, top = m_y;
    const double right = left + m_width, bottom = top + m_height;
    return x >= left && x < right && y >= top && y < bottom;
}

void CActorPickNode::Add(const lcPick& pick)
{
    if (!std::isfinite(pick.left) || !std::isfinite(pick.top) || !std::isfinite(pick.right) ||
        !std::isfinite(pick.bottom) || !std::isfinite(pick.rhw) || pick.right < pick.left || pick.bottom < pick.top)
        return;
    if (m_hasArea)
    {
        const double left = m_x, top = m_y;
        const double right = left + m_width, bottom = top + m_height;
        if (pick.right < left || pick.left >= right || pick.bottom < top || pick.top >= bottom)
            return;
    }
    m_picks.push_back(pick);
}

bool CActorPickNode::Pick(float x, float y, lcPick& out, int32_t behindId) const
{
    if (!InArea(x, y))
        return false;
    const lcPick* best = nullptr;
    for (const lcPick& pick : m_picks)
    {
        if (!pick.Contains(x, y))
            continue;
        const bool behind = behindId != 0 && pick.objectId == behindId;
        const bool bestBehind = best && behindId != 0 && best->objectId == behindId;
        if (!best || (bestBehind && !behind) || (bestBehind == behind && pick.rhw >= best->rhw))
            best = &pick;
    }
    if (!best)
        return false;
    out = *best;
    return true;
}
