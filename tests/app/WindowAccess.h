#pragma once

#include "platform/ui/Window.h"

template <> struct TestAccess<platform::Window>
{
    // Where the cursor is (screen coordinates), and whether the left button is down, for a
    // window without a display.
    static void SetCursorPos(platform::Window& window, int screenX, int screenY)
    {
        window.m_cursorX = screenX;
        window.m_cursorY = screenY;
    }
    static void SetLeftButton(platform::Window& window, bool down) { window.m_testLeftDown = down; }
};
