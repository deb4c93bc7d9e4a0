#include "windows/styling/UI2ndCostumeCheckBox.h"

void UI2ndCostumeCheckBox::OnLBtnDown(int x, int y)
{
    if (m_inactive == 0 && GetCheck() == 0)
        UICheckBox::OnLBtnDown(x, y);
}
