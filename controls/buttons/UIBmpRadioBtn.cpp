#include "controls/buttons/UIBmpRadioBtn.h"

#include "controls/common/ControlBitmaps.h"
#include "controls/common/ControlMode.h"
#include "resource/CBitmapRes.h"

#include <algorithm>

namespace
{

constexpr int kSelectMsg = 13;
constexpr int kClickMsg = 6;

} // namespace

UIBmpRadioBtn::UIBmpRadioBtn()
{
    m_id = kDefaultId;
    m_state = 0;
}

bool UIBmpRadioBtn::SetBitmap(const char* name, int state)
{
    const CBitmapRes* bitmap = name ? GetBitmapByName(name) : nullptr;
    if (!bitmap)
        return false;
    Resize(std::max(m_width, bitmap->GetWidth()), std::max(m_height, bitmap->GetHeight()));
    if (state >= 0 && state <= 3)
        m_stateBitmaps[static_cast<size_t>(state)] = name;
    return true;
}

void UIBmpRadioBtn::AddCaptionStyle(int state, int fontHeight, uint32_t colour, bool bold, bool shadow, int x,
                                    int y)
{
    CaptionStyle style;
    style.state = state;
    style.fontHeight = fontHeight;
    style.colour = colour;
    style.bold = bold;
    style.shadow = shadow;
    style.x = x == kCentred ? CentreX(*this, m_caption, fontHeight, bold) : x;
    style.y = y == kCentred ? CentreY(*this, m_caption, fontHeight, bold) : y;
    auto it = std::find_if(m_captionStyles.begin(), m_captionStyles.end(),
                           [state](const CaptionStyle& s) { return s.state == state; });
    if (it != m_captionStyles.end())
        *it = style;
    else
        m_captionStyles.push_back(style);
}

int UIBmpRadioBtn::Look() const
{
    return m_disabled == 1 ? 3 : m_state == 1 ? 2 : m_hover ? 1 : 0;
}

void UIBmpRadioBtn::OnDraw()
{
    ClearDC(kTransparentKey);
    const int look = Look();
    DrawBitmap(0, 0, GetUIBitmap(m_stateBitmaps[static_cast<size_t>(look)]), 0);
    if (m_caption.empty())
        return;
    auto it = std::find_if(m_captionStyles.begin(), m_captionStyles.end(),
                           [look](const CaptionStyle& s) { return s.state == look; });
    if (it != m_captionStyles.end())
        DrawStyledStateCaption(*this, m_caption, look, *it);
    else
        DrawCentredStateCaption(*this, m_caption, look);
}

void UIBmpRadioBtn::OnLBtnDown(int /*x*/, int /*y*/)
{
    // A disabled radio button still reports: its owner decides what a press on it means.
    if (m_parent)
        m_parent->SendMsg(this, kClickMsg, m_id, m_value, 0, 0);
}

void UIBmpRadioBtn::OnMouseHover(int /*x*/, int /*y*/)
{
    if (!m_tooltip.empty())
        ShowModeBalloonAt(*this, 0, -20, m_tooltip, 0xFFFFFFFF);
}

int64_t UIBmpRadioBtn::SendMsg(UIWindow* /*sender*/, int msg, intptr_t a, intptr_t, intptr_t, intptr_t)
{
    if (msg == kSelectMsg)
    {
        m_state = static_cast<int32_t>(a);
        Invalidate();
    }
    return 0;
}

void UIBmpRadioBtn::OnMouseEnter()
{
    m_hover = 1;
    Invalidate();
}

void UIBmpRadioBtn::OnMouseLeave()
{
    m_hover = 0;
    Invalidate();
}
