#pragma once

#include "controls/buttons/UIBasicButton.h"
#include "platform/system/TestAccess.h"
#include "windows/mail/UIRodexInboxWnd.h"

#include <string>

template <> struct TestAccess<UIRodexInboxWnd>
{
    // The caption of the left (0) or right (1) button at the bottom.
    static std::string BottomCaption(const UIRodexInboxWnd* w, int side)
    {
        const UIBasicButton* button = side == 0 ? w->m_leftButton : w->m_rightButton;
        return button ? button->m_text : std::string();
    }
};
