#pragma once

#include "platform/system/TestAccess.h"
#include "windows/styling/UIStylingShopButton.h"
#include "windows/styling/UIStylingShopWnd.h"
#include "windows/styling/UIStylingshopTabParentWnd.h"

template <> struct TestAccess<UIStylingShopWnd>
{
    // The tab button of that id, or null.
    static UIStylingShopButton* GetTabButton(const UIStylingShopWnd* w, int tabId)
    {
        for (const auto& [button, page] : w->m_tabs)
            if (button->m_id == tabId)
                return button;
        return nullptr;
    }
    // The id of the tab whose page is shown, 0 for none.
    static int GetShownTab(const UIStylingShopWnd* w)
    {
        for (const auto& [button, page] : w->m_tabs)
            if (page->m_show != 0)
                return button->m_id;
        return 0;
    }
};
