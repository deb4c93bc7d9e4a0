#pragma once

#include "controls/lists/UIComboBox.h"
#include "windows/common/UIComboPopupWnd.h"

#include <cstdint>

// The pop-up combo window (id 26) that windows open to offer a list of choices: they fill
// it with messages 31, 40 and 83, and the press outside it closes it.
class UIComboBoxWnd : public UIComboPopupWnd<UIComboBox>
{
public:
    static constexpr int kFlagMsg = 173;

    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override
    {
        if (msg == kFlagMsg)
            m_flagged = 1;
        return UIComboPopupWnd<UIComboBox>::SendMsg(sender, msg, a, b, c, d);
    }

    // Set by message 173 (which also reaches the list); the pop-up keeps it for its opener.
    uint8_t m_flagged = 0;
};
