#include "controls/buttons/UINaviBtnWnd.h"

void UINaviBtnWnd::OnWheel(int delta)
{
    if (m_parent)
        m_parent->OnWheel(delta);
}

bool UINaviBtnWnd::DrawNpcSprite(const std::string& name)
{
    int width = 0, height = 0;
    if (!LoadSprite(name, &width, &height))
    {
        m_act = nullptr;
        m_spr = nullptr;
        Invalidate();
        return false;
    }
    Resize(width, height);
    Invalidate();
    return true;
}
