#include "controls/text/UIShowAndEditTimeCtrl.h"

#include "controls/text/UIEditCtrlVarId.h"

#include <algorithm>
#include <cstdlib>
#include <string>

void UIShowAndEditTimeCtrl::OnCreate(int /*cx*/, int /*cy*/)
{
    int x = 0;
    for (UIEditCtrlVarId** field : {&m_minutes, &m_seconds})
    {
        *field = new UIEditCtrlVarId;
        (*field)->Create(20, 18);
        (*field)->Move(x, 0);
        (*field)->SetBackColor(232, 232, 232);
        (*field)->SetBorderColor(192, 192, 192);
        (*field)->m_plainBackground = 0;
        (*field)->m_maxLength = 2;
        (*field)->SetId(kFieldId);
        (*field)->SetText("0");
        AddChild(*field);
        x += 38;
    }
}

void UIShowAndEditTimeCtrl::OnDraw()
{
    ClearDC(kTransparentKey);
    TextOutA(22, 3, "m", 0, 0, 12, 0, false, false);
    TextOutA(60, 3, "s", 0, 0, 12, 0, false, false);
}

int64_t UIShowAndEditTimeCtrl::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == 6 && a == kFieldId)
        if (auto* field = dynamic_cast<UIEditCtrlVarId*>(sender))
        {
            const int value = std::min(std::atoi(field->GetText().c_str()), kMaxValue);
            field->SetText(std::to_string(value).c_str());
            return 0;
        }
    return UIWindow::SendMsg(sender, msg, a, b, c, d);
}
