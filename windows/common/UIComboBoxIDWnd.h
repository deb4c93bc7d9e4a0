#pragma once

#include "controls/lists/UIComboBoxID.h"
#include "windows/common/UIComboPopupWnd.h"

// The pop-up id combo window (id 260): its list reports ids and extra values; the window
// that opened it closes it when the choice arrives.
class UIComboBoxIDWnd : public UIComboPopupWnd<UIComboBoxID>
{
};
