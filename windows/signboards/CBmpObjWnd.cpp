#include "windows/signboards/CBmpObjWnd.h"

#include "controls/common/ControlBitmaps.h"
#include "resource/CBitmapRes.h"

void CBmpObjWnd::SetBitmap(const std::string& path)
{
    m_bitmapPath = path;
    if (const CBitmapRes* bitmap = GetUIBitmap(path);
        bitmap && bitmap->GetWidth() > 0 && bitmap->GetHeight() > 0)
        Resize(bitmap->GetWidth(), bitmap->GetHeight());
    Invalidate();
}

void CBmpObjWnd::OnDraw()
{
    if (DrawBitmap(0, 0, GetUIBitmap(m_bitmapPath), 0))
        return;
    // A board whose picture is missing still shows where it stands.
    ClearDC(0xFFE8E0D0u);
    DrawRectFrame(0, 0, m_width, m_height, 0xFF806040u);
}
