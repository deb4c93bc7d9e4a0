#pragma once

#include "ui/UIWindow.h"

#include <map>

namespace TagTextViewer
{

// A window whose laid-out children scroll vertically under a bar: it keeps every child's
// unscrolled place and moves them by the scroll offset.
class UIScroll : public UIWindow
{
public:
    struct Place
    {
        float x = 0;
        float y = 0;
    };

    ~UIScroll() override = default;
    void OnCreate(int cx, int cy) override;
    void OnDraw() override {}
    // A left press on the text or on one of its pieces does nothing.
    void OnLBtnDown(int /*x*/, int /*y*/) override {}
    void OnWheel(int delta) override;
    // 7 (a pixels), 9 (up 10), 10 (down 10): scroll, answering the change; 18 and 19
    // scroll up and down a step.
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // Shows the bar while the content is taller than the window and moves the pieces.
    void UpdateScroll();

    static constexpr int kBarWidth = 13;
    static constexpr int kStep = 10;

    int32_t m_scrollPos = 0;
    UIWindow* m_scrollBar = nullptr;
    std::map<UIWindow*, Place> m_childPos;
    // Whether the bar shows (also without a bar window).
    bool m_barShown = false;
};

} // namespace TagTextViewer
