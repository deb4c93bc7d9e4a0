#include "controls/text/UIBitmapEditCtrl.h"

#include "controls/common/ControlBitmaps.h"
#include "resource/CBitmapRes.h"

void UIBitmapEditCtrl::SetBackBitmap(const char* name)
{
    m_backBitmap = name ? name : "";
    if (const CBitmapRes* bitmap = GetUIBitmap(m_backBitmap))
    {
        m_width = bitmap->GetWidth();
        m_height = bitmap->GetHeight();
    }
}

void UIBitmapEditCtrl::OnDraw()
{
    ClearDC(0xFFFFFFFF);
    DrawBitmap(0, 0, GetBitmapByName(m_backBitmap), 0);
    m_textY = 3;
    DrawText();
}
