#pragma once

#include "ui/UIFrameWnd.h"

class UITextViewer;

// The guild-founding help (window 214): the lines of "GuildTip.txt" in a text viewer and
// a close button; Enter and Escape do nothing here.
class UIGuildTipWnd : public UIFrameWnd
{
public:
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    UITextViewer* Viewer() const { return m_viewer; }

private:
    UITextViewer* m_viewer = nullptr;
};
