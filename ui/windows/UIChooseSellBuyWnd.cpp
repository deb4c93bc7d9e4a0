#include "ui/windows/UIChooseSellBuyWnd.h"

#include "ui/windows/UIDialogParts.h"

void UIChooseSellBuyWnd::OnDraw()
{
    UIDialogParts::DrawMessageBoxBack(this);
}
