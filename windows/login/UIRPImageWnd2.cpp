#include "windows/login/UIRPImageWnd2.h"

namespace
{

constexpr uint32_t kClearQuad = 0x00000000;
constexpr uint32_t kWhole = 0xFFFFFFFF;

} // namespace

UIRPImageWnd2::UIRPImageWnd2() : UIFrameWnd(1)
{
    m_isRenderTarget = true;
}

void UIRPImageWnd2::SetImage(const std::string& path, int layers)
{
    m_image = path;
    m_layers = layers;
    m_imageSet = true;
    Invalidate();
}

void UIRPImageWnd2::OnDraw()
{
    if (!m_imageSet)
        return;
    SetColorRP(m_width, m_height, kClearQuad);
    for (int i = 0; i < m_layers; ++i)
        AddTextureRPByName(0, 0, m_image, kWhole, 0, 0);
}
