#pragma once

#include "controls/buttons/UIBitmapButton.h"
#include "platform/system/TestAccess.h"
#include "windows/events/UICaptchaRegisterWnd.h"

template <> struct TestAccess<UICaptchaRegisterWnd>
{
    // The OK button is greyed out.
    static bool OkDisabled(const UICaptchaRegisterWnd* w) { return w->m_ok && w->m_ok->m_disabled; }
};
