#include "controls/pictures/UICaptchaImage.h"

#include "controls/common/ControlMode.h"

bool UICaptchaImage::LoadImage(const uint8_t* data, size_t size)
{
    m_picture.Reset();
    const bool loaded = data && size && m_picture.LoadFromMemory("captcha.bmp", data, size, 0);
    if (!loaded)
        m_picture.Reset();
    Invalidate();
    return loaded;
}

void UICaptchaImage::OnDraw()
{
    if (m_picture.GetWidth() > 0 && m_picture.GetHeight() > 0)
        DrawBitmap(0, 0, &m_picture, 1);
}

void UICaptchaImage::OnMouseHover(int /*x*/, int /*y*/)
{
    if (!m_tooltip.empty())
        ShowModeBalloonAt(*this, 0, -20, m_tooltip, 0xFFFFFFFF);
}
