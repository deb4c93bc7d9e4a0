#pragma once

#include "platform/system/TestAccess.h"
#include "windows/crafting/UIItemReformDetailBtn.h"
#include "windows/crafting/UIItemReformWnd.h"

template <> struct TestAccess<UIItemReformWnd>
{
    // The button to the reform's details is shown.
    static bool DetailShown(const UIItemReformWnd* w)
    {
        return w->m_detailButton && w->m_detailButton->m_show != 0;
    }
};
