#pragma once

#include "controls/lists/UIListBox.h"

#include <string>
#include <vector>

// The server list of the server select window, with a tooltip text per line that the
// window fills; while the mouse rests on a line with a tooltip, that text shows in a
// balloon beside the list. The balloon belongs to the window manager.
class UIServerListBox : public UIListBox
{
public:
    static constexpr int kTooltipBytes = 50;

    void OnMouseHover(int x, int y) override;

    std::vector<std::string> m_tooltips;
    UIWindow* m_tooltipWnd = nullptr;
};
