#pragma once

#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/windows/ItemWindowFixture.h"
#include "windows/equipment/EquipWindows.h"
#include "windows/items/UIItemCollectionWnd.h"

// The item description window showing the item as a right click does (after the frame in
// which a closed window goes); null when the click closed it.
inline UIItemCollectionWnd* ShowItemDescription(const ITEM_RECORD& item, int refresh = 0)
{
    g_windowMgr.ProcessInput();
    UIWindow* w = g_windowMgr.MakeWindow(WID_ITEM_COLLECTION);
    if (!w)
        return nullptr;
    ITEM_RECORD copy = item;
    w->SendMsg(nullptr, UIItemCollectionWnd::kMsgShow, reinterpret_cast<intptr_t>(&copy), refresh);
    return dynamic_cast<UIItemCollectionWnd*>(g_windowMgr.GetWindow(WID_ITEM_COLLECTION));
}

// The item-window fixture with the character windows and the windows around them
// registered while it lives.
class EquipSideWindowFixture : public ItemWindowFixture
{
protected:
    EquipSideWindowFixture() { EquipWindows::RegisterWindowClasses(); }
    ~EquipSideWindowFixture() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        UnregisterWindowClasses(EquipWindows::RegisterWindowClasses);
    }
};
