#pragma once

#include "controls/buttons/UICheckBox.h"
#include "platform/system/TestAccess.h"
#include "windows/party/UISeekPartyMBWnd.h"

#include <cstdint>

template <> struct TestAccess<UISeekPartyMBWnd>
{
    // The tick box of a job, by its code, in whichever category it stands; null for none.
    static UICheckBox* JobBox(const UISeekPartyMBWnd* w, int code)
    {
        for (const auto& boxes : w->m_jobBoxes)
        {
            const auto it = boxes.find(static_cast<int16_t>(code));
            if (it != boxes.end())
                return it->second;
        }
        return nullptr;
    }
};
