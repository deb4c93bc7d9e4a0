#include "windows/crafting/EnchantPictures.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/common/ControlBitmaps.h"
#include "data/item/ItemTables.h"
#include "foundation/data/ITEM_RECORD.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

const CBitmapRes* EnchantPictures::Picture(const std::string& name)
{
    return GetUIBitmap(UIPath(("enchantUI\\" + name).c_str()));
}

const CBitmapRes* EnchantPictures::ItemPicture(const ITEM_RECORD& item, bool large)
{
    if (!large)
        return GetUIBitmap(g_sessionMgr.GetItemBmpPathById(item.itemIdText.c_str(), item.identified));
    // The collection folder keeps its pictures by the bare resource name of the description.
    const ITEM_DESC* desc = GetItemDesc(item.GetItemId());
    const char* resource = !desc ? nullptr
                           : item.identified ? desc->identifiedResourceName
                                             : desc->unidentifiedResourceName;
    if (!resource || !*resource)
        return nullptr;
    return GetUIBitmap(UIPath((std::string("collection\\") + resource + ".bmp").c_str()));
}

void EnchantPictures::ShowName(UIWindow* window, const ITEM_RECORD& item, int x, int y)
{
    CMode* mode = g_modeMgr.GetCurMode();
    if (!mode)
        return;
    int ax = 0, ay = 0;
    window->GetAbsolutePos(&ax, &ay);
    mode->ShowTransBalloon(item.GetDisplayName().c_str(), ax + x + 5, ay + y - 5, 0xFFFFFFFF, 0, false);
}

void EnchantPictures::Describe(UIWindow* sender, const ITEM_RECORD& item)
{
    ITEM_RECORD copy = item;
    if (UIWindow* description = g_windowMgr.MakeWindow(WID_ITEM_COLLECTION))
        description->SendMsg(sender, 24, reinterpret_cast<intptr_t>(&copy));
}
