#pragma once

#include "ui/UIRectInfo.h"
#include "ui/UIWindowMgr.h"

#include <array>
#include <list>

// Keeps the window layouts (places and shown flags) and the list of windows to reopen as
// they were when the guard was made. A window left shown by one test would otherwise open
// by itself when the next test enters a map, and catch that test's clicks.
class ScopedWindowLayouts
{
public:
    ScopedWindowLayouts()
        : m_reopen(g_windowMgr.m_reopenWindows)
    {
        for (int i = 0; i < LAYOUT_COUNT; ++i)
            m_layouts[i] = g_windowMgr.Layout(static_cast<UILayoutId>(i));
    }
    ~ScopedWindowLayouts()
    {
        for (int i = 0; i < LAYOUT_COUNT; ++i)
            g_windowMgr.Layout(static_cast<UILayoutId>(i)) = m_layouts[i];
        g_windowMgr.m_reopenWindows = m_reopen;
    }
    ScopedWindowLayouts(const ScopedWindowLayouts&) = delete;
    ScopedWindowLayouts& operator=(const ScopedWindowLayouts&) = delete;

private:
    std::array<UIRectInfo, LAYOUT_COUNT> m_layouts;
    std::list<int> m_reopen;
};
