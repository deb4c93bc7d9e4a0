#pragma once

#include "controls/text/UIStaticText.h"
#include "platform/system/TestAccess.h"
#include "windows/login/UILoginOTPWnd.h"

#include <string>

template <> struct TestAccess<UILoginOTPWnd>
{
    // The text of the countdown's label.
    static std::string CountdownText(const UILoginOTPWnd* w)
    {
        return w->m_countdown ? w->m_countdown->m_fullText : std::string();
    }
};
