#include "windows/cashshop/CashShopWindows.h"

#include "app/CModeMgr.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/common/ControlMode.h"
#include "data/item/ITEM_DESC.h"
#include "data/item/ItemTables.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "resource/CBitmapRes.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/cashshop/UICashShopWnd.h"
#include "windows/cashshop/UInCashWnd.h"
#include "windows/cashshop/UInCash_CallWnd.h"

#include <cstdio>

namespace
{
constexpr int kCashShopCountPurposeMsg = 13;
constexpr int kCashShopDescribeMsg = 24;
} // namespace

void CashShopWindows::RegisterWindowClasses()
{
    UIWindowFactory::Register(WID_CASH_SHOP, [](const UIWindowIdRow&) -> UIWindow* { return new UICashShopWnd; });
    UIWindowFactory::Register(WID_N_CASH, [](const UIWindowIdRow&) -> UIWindow* { return new UInCashWnd; });
    UIWindowFactory::Register(WID_N_CASH_CALL, [](const UIWindowIdRow&) -> UIWindow* { return new UInCash_CallWnd; });
}

std::string CashShopWindows::Picture(const char* name)
{
    return UIPath((std::string(kFolder) + name).c_str());
}

const CBitmapRes* CashShopWindows::Bitmap(const char* name)
{
    return GetUIBitmap(Picture(name));
}

std::string CashShopWindows::IconPath(const ITEM_RECORD& item)
{
    // The bare resource name of the item's description: the collection folder holds the
    // pictures by that name alone, without the sprite folder the session's name carries.
    const ITEM_DESC* desc = GetItemDesc(item.GetItemId());
    const char* resource = item.identified ? desc->identifiedResourceName : desc->unidentifiedResourceName;
    if (!resource || !*resource)
        return std::string();
    return UIPath((std::string("collection\\") + resource + ".bmp").c_str());
}

const CBitmapRes* CashShopWindows::Icon(const ITEM_RECORD& item)
{
    const std::string path = IconPath(item);
    return path.empty() ? nullptr : GetUIBitmap(path);
}

void CashShopWindows::Box(const std::string& text)
{
    g_windowMgr.ErrorMsg(text.c_str(), 0, 0, 0, 0, nullptr, 280, 120);
}

bool CashShopWindows::Ask(const std::string& text)
{
    return g_windowMgr.ErrorMsg(text.c_str(), 2, 0, 0, 0, nullptr, 280, 120) == kYes;
}

std::string CashShopWindows::WithNumber(int msgId, int64_t number)
{
    std::string text = MsgStr(msgId);
    const size_t at = text.find("%d");
    if (at != std::string::npos)
        text.replace(at, 2, std::to_string(number));
    return text;
}

CGameMode* CashShopWindows::GameMode()
{
    return dynamic_cast<CGameMode*>(g_modeMgr.GetCurMode());
}

SDragState* CashShopWindows::Drag()
{
    CGameMode* mode = GameMode();
    return mode ? &mode->m_drag : nullptr;
}

void CashShopWindows::CancelDrag()
{
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->SendMsg(CGameMode::MSG_CANCEL_DRAG);
}

void CashShopWindows::AskCount(int purpose, int count)
{
    UIWindow* window = g_windowMgr.MakeWindow(WID_ITEM_DROP_CNT);
    g_windowMgr.ShowWindow(WID_ITEM_DROP_CNT, 1);
    if (window)
        window->SendMsg(nullptr, kCashShopCountPurposeMsg, purpose, count);
}

void CashShopWindows::Describe(const ITEM_RECORD& item)
{
    UIWindow* description = g_windowMgr.MakeWindow(WID_ITEM_COLLECTION);
    if (!description)
        return;
    g_windowMgr.BringToTop(description);
    ITEM_RECORD copy = item;
    description->SendMsg(nullptr, kCashShopDescribeMsg, reinterpret_cast<intptr_t>(&copy), 0);
}

void CashShopWindows::Balloon(const UIWindow& window, int dx, int dy, const std::string& text)
{
    ShowModeBalloonAt(window, dx, dy, text, 0xFFFFFFFF);
}
