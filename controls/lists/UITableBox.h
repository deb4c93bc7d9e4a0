#pragma once

#include "ui/UIWindow.h"

#include <cstdint>
#include <vector>

// A plain area cleared to black.
class UITableBox : public UIWindow
{
public:
    void OnCreate(int /*cx*/, int /*cy*/) override {}
    void OnDraw() override { ClearDC(0); }
    // Passes the message on without a sender.
    int64_t SendMsg(UIWindow* /*sender*/, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override
    {
        return UIWindow::SendMsg(nullptr, msg, a, b, c, d);
    }

    std::vector<int32_t> m_cells;
};
