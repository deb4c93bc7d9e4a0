#pragma once

#include "controls/buttons/UICheckBox.h"
#include "platform/system/TestAccess.h"
#include "windows/login/UISelCharForUServerWnd.h"

#include <cstddef>

template <> struct TestAccess<UISelCharForUServerWnd>
{
    // The tick box of a slot, or null for a slot the window does not have.
    static UICheckBox* CheckBox(const UISelCharForUServerWnd* w, int slot)
    {
        return slot >= 0 && slot < static_cast<int>(w->m_boxes.size()) ? w->m_boxes[static_cast<size_t>(slot)]
                                                                       : nullptr;
    }
};
