#pragma once

#include "tests/support/UIWindowMgrAccess.h"
#include "tests/ui/FakeText.h"
#include "tests/ui/UITestWindows.h"
#include "ui/UIManagerHooks.h"
#include "ui/UIReplayHooks.h"
#include "ui/UISnapHooks.h"
#include "ui/UIWindowMgr.h"

#include <gtest/gtest.h>

// The window manager as the program starts it on a screen of the given size, with the
// start-up layout and fixed text metrics; everything is put back afterwards.
class UIManagerFixture : public ::testing::Test
{
protected:
    explicit UIManagerFixture(int width = 1024, int height = 768)
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_windowMgr.SetScreenSize(width, height);
        g_windowMgr.SetDefaultWindowInfo();
    }
    ~UIManagerFixture() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_uiManagerHooks = UIManagerHooks{};
        g_uiReplayHooks = UIReplayHooks{};
        g_uiSnapHooks = UISnapHooks{};
    }

    // A top-level window of the given id, listed and registered like a made one.
    ProbeWindow* Open(int id, int x = 0, int y = 0, int w = 50, int h = 50)
    {
        auto* window = new ProbeWindow(x, y, w, h);
        window->m_id = id;
        g_windowMgr.AddWindow(window);
        g_windowMgr.m_windowById[id] = window;
        if (UIWindowMgr::HasDedicated(id))
            g_windowMgr.Dedicated(id) = window;
        return window;
    }

    std::vector<int> Ids() const
    {
        std::vector<int> ids;
        for (const UIWindow* w : g_windowMgr.m_windowList)
            ids.push_back(w->m_id);
        return ids;
    }

    FakeText text;
};
