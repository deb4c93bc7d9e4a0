#include "controls/pictures/UIRPImageWnd.h"

#include <utility>

UIRPImageWnd::UIRPImageWnd(std::string textureName, int repeat)
    : UIWindow(true), m_textureName(std::move(textureName)), m_repeat(repeat)
{
}

void UIRPImageWnd::OnDraw()
{
    SetColorRP(m_width, m_height, 0);
    for (int i = 0; i < m_repeat; ++i)
        AddTextureRPByName(0, 0, m_textureName, 0xFFFFFFFF, 0, 0);
}
