#pragma once

#include "controls/buttons/UIBasicButton.h"
#include "controls/text/UIEditCtrlWheel.h"
#include "platform/system/TestAccess.h"
#include "windows/vending/UIMerchantShopMakeWnd.h"

template <> struct TestAccess<UIMerchantShopMakeWnd>
{
    // The shop's title field, the buying limit's field and the button that imports a price list.
    static UIEditCtrl* TitleEdit(const UIMerchantShopMakeWnd* w) { return w->m_titleEdit; }
    static UIEditCtrl* LimitEdit(const UIMerchantShopMakeWnd* w) { return w->m_limitEdit; }
    static UIWindow* ImportButton(const UIMerchantShopMakeWnd* w) { return w->m_importButton; }
};
