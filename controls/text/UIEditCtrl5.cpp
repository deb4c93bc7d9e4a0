#include "controls/text/UIEditCtrl5.h"

#include "controls/text/UIEditCtrl2.h"

int64_t UIEditCtrl5::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg != 0)
        return UIEditCtrl::SendMsg(sender, msg, a, b, c, d);
    UIEditCtrl2::FocusNextBox();
    UIWindow::SendMsg(sender, msg, a, b, c, d);
    return 0;
}
