#include "windows/login/UIRPImageWnd2.h"

#include "controls/common/ControlBitmaps.h"

void UIRPImageWnd2::SetImage(const std::string& path, int layers)
{
    m_image = path;
    m_layers = layers;
    Invalidate();
}

void UIRPImageWnd2::OnDraw()
{
    ClearDC(kTransparentKey);
    const CBitmapRes* picture = m_image.empty() ? nullptr : GetUIBitmap(m_image);
    for (int i = 0; picture && i < m_layers; ++i)
        DrawBitmap(0, 0, picture, 1);
}
