#include "windows/styling/UIAccBitmapButton.h"

void UIAccBitmapButton::OnRBtnUp(int /*x*/, int /*y*/)
{
    if (m_parent)
        m_parent->SendMsg(this, kInfoMsg, m_id, m_value);
}
