#include "controls/common/ItemInformation.h"

#include "foundation/data/ITEM_RECORD.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"

namespace
{

constexpr int kShowItemMsg = 24;

} // namespace

void ShowItemInformation(const ITEM_RECORD* item, intptr_t noCompare)
{
    if (!item)
        return;
    // The no-comparison flag goes with the item: the information window opens the
    // comparison with the worn item by itself unless it is told not to, which would undo
    // a request made without it.
    if (UIWindow* info = g_windowMgr.MakeWindow(WID_ITEM_COLLECTION))
        info->SendMsg(nullptr, kShowItemMsg, reinterpret_cast<intptr_t>(item), 0, 0, noCompare != 0 ? 1 : 0);
    if (!g_windowMgr.GetWindow(WID_ITEM_COLLECTION))
        return;
    CSessionMgr::SlotDescriptor where;
    where.unused = item->typeCode;
    where.index = item->index;
    where.location = item->locationBits;
    const ITEM_RECORD* equipped = g_sessionMgr.FindEquipItemByLocation(where);
    if (!g_sessionMgr.m_itemCompare || !equipped || noCompare != 0)
        return;
    if (UIWindow* compare = g_windowMgr.MakeWindow(WID_ITEM_COLLECTION_COMPARISON))
        compare->SendMsg(nullptr, kShowItemMsg, reinterpret_cast<intptr_t>(equipped), 1, 0, 0);
    else
        g_windowMgr.DeleteWindow(WID_ITEM_COLLECTION_COMPARISON);
}
