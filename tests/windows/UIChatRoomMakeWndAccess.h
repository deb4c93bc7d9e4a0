#pragma once

#include "controls/text/UIStaticText.h"
#include "platform/system/TestAccess.h"
#include "windows/chat/UIChatRoomMakeWnd.h"

#include <string>

template <> struct TestAccess<UIChatRoomMakeWnd>
{
    // The text of the member limit's label.
    static std::string LimitLabelText(const UIChatRoomMakeWnd* w)
    {
        return w->m_limitLabel ? w->m_limitLabel->m_fullText : std::string();
    }
};
