#include "windows/equipment/UIRenderTargetWnd.h"

UIRenderTargetWnd::UIRenderTargetWnd()
{
    m_isRenderTarget = true;
}

void UIRenderTargetWnd::OnProcess()
{
    m_view.OnProcess();
    Invalidate();
}

bool UIRenderTargetWnd::DoDraw(int force)
{
    if (m_dirty != 1 && force != 1)
        return false;
    m_dirty = 0;
    m_view.OnDraw();
    m_view.DrawTo(m_renderTarget);
    return m_parent != nullptr;
}
