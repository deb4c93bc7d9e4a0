#pragma once

#include "ui/UIWindowMgr.h"

template <> struct TestAccess<UIWindowMgr>
{
    // Every window removed and every value back to its state at construction, the screen
    // size kept (the program starts once; tests run many times in one process).
    static void Reset(UIWindowMgr& windows)
    {
        windows.RemoveAllWindows();
        windows.ReleaseWallpaper();
        const int w = windows.m_screenWidth, h = windows.m_screenHeight;
        windows.InitState();
        windows.m_screenWidth = w;
        windows.m_screenHeight = h;
    }
};
