#pragma once

#include "windows/navigation/UIBookingFrameWnd.h"

class UIListBox_NaviSearch;

// The route-guide list (314) beside the route finder: the waypoints of the computed route
// with their cells, then the goal.
class UINavigationRuideWnd : public UIBookingFrameWnd
{
public:
    static constexpr int kListId = 331;
    static constexpr int kRefillMsg = 60;

    ~UINavigationRuideWnd() override;
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    // Close (196) closes; any control message and message 60 refill the list.
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    void FillRouteList();
    UIListBox_NaviSearch* List() const { return m_list; }

private:
    UIListBox_NaviSearch* m_list = nullptr;
};
