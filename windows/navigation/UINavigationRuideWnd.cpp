#include "windows/navigation/UINavigationRuideWnd.h"

#include "controls/lists/UIListBox_NaviSearch.h"
#include "data/navigation/CNavi_Link.h"
#include "data/navigation/CNavi_Map.h"
#include "data/navigation/CNavigationMgr.h"
#include "foundation/text/MsgStringTable.h"
#include "ui/UIWindowMgr.h"

namespace
{

std::string RuideCellLine(const char* map, int x, int y)
{
    return std::string(map) + " (" + std::to_string(x) + " " + std::to_string(y) + ")";
}

} // namespace

UINavigationRuideWnd::~UINavigationRuideWnd()
{
    if (m_list)
        m_list->ClearItems();
}

void UINavigationRuideWnd::OnCreate(int cx, int /*cy*/)
{
    UIFrameWnd::AddCloseButton(MsgStr(3045), 0);
    m_list = new UIListBox_NaviSearch;
    m_list->Create(2, 20, cx - 4, 293, 0);
    m_list->m_id = kListId;
    AddChild(m_list);
    FillRouteList();
}

void UINavigationRuideWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    FillRect(0, 0, 272, 338, 0xCCCCCC);
    const int top = UIFrameWnd::DrawTitleBar(true, MsgStr(3204), m_width);
    UIFrameWnd::DrawBody(top, m_width, nullptr);
    UIFrameWnd::DrawButtonBar(0, m_width, 1);
}

int64_t UINavigationRuideWnd::SendMsg(UIWindow* /*sender*/, int msg, intptr_t a, intptr_t /*b*/, intptr_t /*c*/,
                                      intptr_t /*d*/)
{
    if (msg == 6 && a == kCloseId)
    {
        // The window is gone: nothing of it is touched after this.
        g_windowMgr.DeleteWindow(WID_NAVIGATION_RUIDE);
        return 0;
    }
    if (msg == 6 || msg == kRefillMsg)
    {
        FillRouteList();
        Invalidate();
    }
    return 0;
}

void UINavigationRuideWnd::FillRouteList()
{
    const CNavigationMgr& nav = g_navigationMgr;
    m_list->ClearItems();
    const std::vector<CNavi_Link*>& waypoints = nav.GetWaypoints();
    for (size_t i = 0; i < waypoints.size(); ++i)
    {
        const CNavi_Link* waypoint = waypoints[i];
        if (!waypoint)
            continue;
        CNavi_Object::Position at;
        waypoint->GetPosition(at);
        const CNavi_Map* map = waypoint->GetMap();
        m_list->m_icons.push_back(i == 0 ? UIListBox_NaviSearch::ICON_START : UIListBox_NaviSearch::ICON_WAYPOINT);
        m_list->AddItem(RuideCellLine(map ? map->GetName() : "", at.first, at.second).c_str());
    }
    // A route without a goal map (none computed) lists no goal.
    if (const CNavi_Map* goal = nav.GetRouteTargetMap())
    {
        const auto [gx, gy] = nav.GetGoalCell();
        m_list->m_icons.push_back(UIListBox_NaviSearch::ICON_TARGET);
        m_list->AddItem(gx < 1 ? goal->GetName() : RuideCellLine(goal->GetName(), gx, gy).c_str());
    }
    m_list->m_selected = -1;
    m_list->Invalidate();
}
