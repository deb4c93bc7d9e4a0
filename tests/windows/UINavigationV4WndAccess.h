#pragma once

#include "controls/buttons/UIBitmapButton.h"
#include "controls/lists/UIComboBox_BmpWnd.h"
#include "controls/text/UIStaticText.h"
#include "platform/system/TestAccess.h"
#include "windows/navigation/UINavigationV4Wnd.h"

template <> struct TestAccess<UINavigationV4Wnd>
{
    // The control of that id (the kind filter and the result count have none); null for
    // an id the window does not have.
    static UIWindow* Control(const UINavigationV4Wnd* w, int id)
    {
        for (const UINavigationV4Wnd::Placed& p : w->m_placed)
            if (p.control && p.control->m_id == id && p.control != w->m_kindFilter &&
                p.control != w->m_resultCount)
                return p.control;
        return id == UINavigationV4Wnd::kTipBoxId ? w->m_tipBox : nullptr;
    }
};
