#pragma once

#include "ui/controls/UIListBox.h"

#include <string>
#include <vector>

// The server list of the server select window, with a tooltip text per line that the
// window fills; the balloon shown for it belongs to the window manager.
class UIServerListBox : public UIListBox
{
public:
    std::vector<std::string> m_tooltips;
    UIWindow* m_tooltipWnd = nullptr;
};
