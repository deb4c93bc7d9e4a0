#include "controls/buttons/UITextureButton.h"

#include "3dlib/CTexMgr.h"
#include "3dlib/CTexture.h"
#include "3dlib/ScreenQuad.h"

const std::string& UITextureButton::CurrentTextureName() const
{
    static const std::string kNone;
    if (m_disabled && !m_textureNames[3].empty())
        return m_textureNames[3];
    switch (m_state)
    {
    case 0:
        return m_textureNames[m_toggle && m_toggled ? 2 : 0];
    case 1:
        return m_textureNames[1];
    case 2:
        return m_textureNames[2];
    default:
        return kNone;
    }
}

void UITextureButton::DrawOverlay()
{
    const std::string& name = CurrentTextureName();
    if (!name.empty())
        if (CTexture* texture = g_texMgr.GetTexture(name.c_str(), false, false, true, false))
            DrawTexturedRect(m_x, m_y, texture->imageWidth, texture->imageHeight, 0xFFFFFFFF, texture);
    UIButton::DrawOverlay();
}

void UITextureButton::OnLBtnUp(int x, int y)
{
    if (!FinishPress(x, y))
        return;
    if (m_toggle)
        m_toggled = !m_toggled;
    SendClick();
}
