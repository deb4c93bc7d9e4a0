#pragma once

#include "ui/UIWindow.h"

#include <cstdint>

// A plain framed area: the inside filled, a 1-pixel border left as the surface was.
class TableBox : public UIWindow
{
public:
    void OnCreate(int /*cx*/, int /*cy*/) override {}
    void OnDraw() override { FillRect(1, 1, m_width - 2, m_height - 2, m_fillColor); }
    // Passes the message on without a sender.
    int64_t SendMsg(UIWindow* /*sender*/, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override
    {
        return UIWindow::SendMsg(nullptr, msg, a, b, c, d);
    }

    int32_t m_word = 0;
    uint32_t m_fillColor = 0xFFFFFF;
};
