#include "controls/buttons/UIBasicButton.h"

#include "controls/common/ControlBitmaps.h"
#include "controls/text/StateCaption.h"

namespace
{

constexpr int kHeight = 20;
constexpr int kPiece = 6;

} // namespace

UIBasicButton::UIBasicButton()
{
    m_height = kHeight;
}

bool UIBasicButton::SetText(int width, const char* text)
{
    if (!text)
        return false;
    Resize(width, m_height);
    m_text = text;
    if (GetTextWidth(m_text.c_str(), 0, 0, 12, false, false) > width)
        return false;
    Invalidate();
    return true;
}

void UIBasicButton::OnDraw()
{
    ClearDC(kTransparentKey);
    const char* prefix = m_disabled     ? "btn_disable_"
                         : m_state == 0 ? "btn_out_"
                         : m_state == 1 ? "btn_over_"
                         : m_state == 2 ? "btn_press_"
                                        : nullptr;
    if (prefix)
    {
        const std::string folder = UIPath("basic_interface\\") + prefix;
        DrawBitmap(0, 0, GetUIBitmap(folder + "left.bmp"), 0);
        DrawBitmap(m_width - kPiece, 0, GetUIBitmap(folder + "right.bmp"), 0);
        const CBitmapRes* middle = GetUIBitmap(folder + "mid.bmp");
        const int count = (m_width - 2 * kPiece) / kPiece + 1;
        for (int i = 0; i < count; ++i)
            DrawBitmap(i == count - 1 ? m_width - 2 * kPiece : kPiece * (i + 1), 0, middle, 0);
        DrawCentredStateCaption(*this, m_text, m_disabled ? 3 : m_state);
    }
    if (m_redrawParent && m_parent)
        m_parent->Invalidate();
}
