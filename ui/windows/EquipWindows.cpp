#include "ui/windows/EquipWindows.h"

#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/windows/UIEquipWnd.h"
#include "ui/windows/UIItemCollectionWnd.h"
#include "ui/windows/UIStatusWnd.h"

void EquipWindows::RegisterWindowClasses()
{
    UIWindowFactory::Register(WID_EQUIP, [](const UIWindowIdRow&) -> UIWindow* { return new UIEquipWnd(false); });
    UIWindowFactory::Register(WID_EQUIP2, [](const UIWindowIdRow&) -> UIWindow* { return new UIEquipWnd(true); });
    UIWindowFactory::Register(WID_STATUS, [](const UIWindowIdRow&) -> UIWindow* { return new UIStatusWnd; });
    UIWindowFactory::Register(WID_ITEM_COLLECTION,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIItemCollectionWnd(WID_ITEM_COLLECTION); });
}
