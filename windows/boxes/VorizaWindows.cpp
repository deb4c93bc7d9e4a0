#include "windows/boxes/VorizaWindows.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "foundation/data/ItemRecordHooks.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/ItemWindowHooks.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "platform/time/Clock.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlMode.h"
#include "windows/boxes/UIVorizaBoxWnd.h"
#include "windows/boxes/UIVorizaUpgradeBoxWnd.h"
#include "windows/common/UIWindowPackets.h"

#include <algorithm>

namespace
{
constexpr int kVorizaOptionsNameMsg = 2600;
constexpr int kVorizaDescribeMsg = 24;
// The notice's text colour (0x00BBGGRR).
constexpr uint32_t kNoticeColour = 0xFF0000;
} // namespace

void VorizaWindows::RegisterWindowClasses()
{
    UIWindowFactory::Register(WID_VORIZA_BOX, [](const UIWindowIdRow&) -> UIWindow* { return new UIVorizaBoxWnd; });
    UIWindowFactory::Register(WID_VORIZA_UPGRADE_BOX,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIVorizaUpgradeBoxWnd; });
}

void VorizaWindows::InstallHooks()
{
    g_itemWindowHooks.setRandomBoxValue = [](UIWindow* window, uint32_t value) {
        if (auto* box = dynamic_cast<UIVorizaBoxWnd*>(window))
            box->SetBoxItem(static_cast<int>(value));
    };
    g_itemWindowHooks.endRandomBoxWait = [](UIWindow* window) {
        if (auto* box = dynamic_cast<UIVorizaBoxWnd*>(window))
            box->SetBusy(false);
        else if (auto* upgrade = dynamic_cast<UIVorizaUpgradeBoxWnd*>(window))
            upgrade->SetBusy(false);
    };
}

std::string VorizaWindows::Picture(const char* name)
{
    return UIPath((std::string(kFolder) + name).c_str());
}

const CBitmapRes* VorizaWindows::Bitmap(const char* name)
{
    return GetUIBitmap(Picture(name));
}

std::string VorizaWindows::ComposedName(const ITEM_RECORD& item)
{
    std::string name = item.GetDisplayName();
    if (!item.identified || item.randomOptionCount <= 0)
        return name;
    std::string text = MsgStr(kVorizaOptionsNameMsg);
    const size_t s = text.find("%s");
    if (s != std::string::npos)
        text.replace(s, 2, name);
    const size_t d = text.find("%d");
    if (d != std::string::npos)
        text.replace(d, 2, std::to_string(item.randomOptionCount));
    return text;
}

bool VorizaWindows::HasCardsOrEnchant(const ITEM_RECORD& item)
{
    if (!item.IsEquipType() || item.IsReservedIdRange() || item.IsNamedItem())
        return false;
    const int slots = std::min(g_itemRecordHooks.slotCount ? g_itemRecordHooks.slotCount(item.GetItemId()) : 0, ITEM_RECORD::kCardSlots);
    for (int i = 0; i < slots; ++i)
        if (item.cards[static_cast<size_t>(i)] > 0)
            return true;
    return false;
}

bool VorizaWindows::Refused(const ITEM_RECORD& item)
{
    return (CSessionMgr::IsPetEgg(item.GetItemId()) && item.damaged != 0) ||
           g_sessionMgr.IsInSwapEquipment(item.index);
}

void VorizaWindows::Notice(int windowId, const std::string& text)
{
    if (UIWindow* w = g_windowMgr.GetWindow(windowId))
        w->SendMsg(nullptr, kNoticeMsg, reinterpret_cast<intptr_t>(text.c_str()));
}

CGameMode* VorizaWindows::GameMode()
{
    return dynamic_cast<CGameMode*>(g_modeMgr.GetCurMode());
}

void VorizaWindows::StartDrag(int kind, const ITEM_RECORD& item, int count)
{
    if (CGameMode* mode = GameMode())
        mode->StartItemDrag(kind, item, count, -1);
}

void VorizaWindows::EndDrag()
{
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->SendMsg(CGameMode::MSG_CANCEL_DRAG);
}

void VorizaWindows::Describe(const ITEM_RECORD& item)
{
    UIWindow* description = g_windowMgr.MakeWindow(WID_ITEM_COLLECTION);
    if (!description)
        return;
    g_windowMgr.BringToTop(description);
    ITEM_RECORD copy = item;
    description->SendMsg(nullptr, kVorizaDescribeMsg, reinterpret_cast<intptr_t>(&copy), 0);
}

void VorizaWindows::Balloon(const UIWindow& window, int dx, int dy, const std::string& text)
{
    if (!text.empty())
        ShowModeBalloonAt(window, dx, dy, text, 0xFFFFFFFF);
}

UIBitmapButton* VorizaWindows::AddButton(UIWindow& parent, const char* base, int x, int y, int id)
{
    auto* button = new UIBitmapButton;
    const std::string name(base);
    button->SetBitmapName(Picture((name + "_out.bmp").c_str()).c_str(), 0, true);
    button->SetBitmapName(Picture((name + "_over.bmp").c_str()).c_str(), 1, false);
    button->SetBitmapName(Picture((name + "_press.bmp").c_str()).c_str(), 2, false);
    button->SetBitmapName(Picture((name + "_dis.bmp").c_str()).c_str(), 3, false);
    button->Create(std::max(button->m_bitmapWidth, 1), std::max(button->m_bitmapHeight, 1));
    button->Move(x, y);
    button->m_id = id;
    parent.AddChild(button);
    return button;
}

void VorizaWindows::DrawNotice(UIWindow& box, const std::string& text, uint32_t since)
{
    if (text.empty() || platform::Clock::Milliseconds() - since >= kNoticeMs)
        return;
    box.DrawBitmap(6, 229, Bitmap("icon_notify.bmp"), 0);
    box.TextOutA(25, 230, text.c_str(), static_cast<int>(text.size()), 0, 12, kNoticeColour, false, false);
}

CLuaBridge* VorizaWindows::Lua()
{
    return g_sessionMgr.m_sessionLua;
}

void VorizaWindows::SendClose(uint16_t id)
{
    UIWindowPackets::SendId(id);
}
