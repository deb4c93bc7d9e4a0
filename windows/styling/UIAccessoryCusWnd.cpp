#include "windows/styling/UIAccessoryCusWnd.h"

#include "windows/styling/StylingShopArt.h"
#include "windows/styling/UIAccessoryShowCase.h"

void UIAccessoryCusWnd::OnCreate(int cx, int cy)
{
    const int previewH = static_cast<int>(cy * 0.6);
    AddPreviewAndList(static_cast<int>(cx * 0.33), previewH, 0, previewH, static_cast<int>(cx * 0.35),
                      static_cast<int>(cy * 0.4), kTabId, false);
    m_showCase = new UIAccessoryShowCase(static_cast<int>(cx * 0.6), cy);
    m_showCase->Move(static_cast<int>(cx * 0.38), 5);
    m_showCase->SetPreview(m_preview);
    AddChild(m_showCase);
}

void UIAccessoryCusWnd::OnDraw()
{
    ClearDC(StylingShopArt::kPageColour);
    DrawBitmap(119, 0, StylingShopArt::Bitmap("line_dotted_2px.bmp"), 0);
}

int64_t UIAccessoryCusWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == 6)
    {
        Invalidate();
        return 0;
    }
    return UIWindow::SendMsg(sender, msg, a, b, c, d);
}
