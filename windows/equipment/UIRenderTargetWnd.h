#pragma once

#include "3dlib/CRenderTargetView.h"
#include "ui/UIFrameWnd.h"

// Window 293: a frame window that shows the character preview with its effect running in
// it. The window composes on the graphics card: its view's primitives are drawn into the
// window's texture, which the window manager shows as one quad.
class UIRenderTargetWnd : public UIFrameWnd
{
public:
    UIRenderTargetWnd();

    void OnCreate(int cx, int cy) override { m_view.OnCreate(cx, cy); }
    // The effect moves every frame, so the window is drawn again every frame.
    void OnProcess() override;
    bool DoDraw(int force) override;

    const CRenderTargetView& View() const { return m_view; }

private:
    CRenderTargetView m_view;
};
