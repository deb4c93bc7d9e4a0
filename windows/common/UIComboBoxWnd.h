#pragma once

#include "controls/common/UIControlHooks.h"
#include "controls/lists/UIComboBox.h"
#include "windows/common/UIComboPopupWnd.h"

#include <cstdint>

// The pop-up combo window (id 26) that windows open to offer a list of choices: they fill
// it with messages 31, 40 and 83 (and 173), and the press outside it closes it.
class UIComboBoxWnd : public UIComboPopupWnd<UIComboBox>
{
public:
    // Message 173: with a non-zero argument the window stands exactly where its opener puts
    // it, even partly off the screen; with 0 it snaps to the screen's edges again.
    static constexpr int kNoSnapMsg = 173;

    // Lets the combo controls below the windows make themselves the pop-up's owner.
    static void InstallHooks()
    {
        g_uiControlHooks.setComboOwner = [](UIWindow* popup, UIWindow* owner) {
            if (auto* combo = dynamic_cast<UIComboBoxWnd*>(popup))
                combo->SetOwner(owner);
        };
    }

    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override
    {
        if (msg == kNoSnapMsg)
            m_noSnap = a != 0;
        return UIComboPopupWnd<UIComboBox>::SendMsg(sender, msg, a, b, c, d);
    }
};
