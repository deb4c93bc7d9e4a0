#include "ui/windows/NpcDialogWindows.h"

#include "app/CModeMgr.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/WindowPacketHooks.h"
#include "ui/UITagTextViewer.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowMgr.h"
#include "ui/windows/UIChooseWnd.h"
#include "ui/windows/UISayDialogWnd.h"

namespace
{

constexpr int kSayWindow = 16;
constexpr int kChooseWindow = 17;
constexpr int kMailComposeWindow = 264;
constexpr uint32_t kBlockedLineColour = 0x64FFFF;

} // namespace

void NpcDialogWindows::RegisterWindowClasses()
{
    UIWindowFactory::Register(kSayWindow, [](const UIWindowIdRow&) -> UIWindow* { return new UISayDialogWnd; });
    UIWindowFactory::Register(kChooseWindow, [](const UIWindowIdRow&) -> UIWindow* { return new UIChooseWnd; });
}

void NpcDialogWindows::UnregisterWindowClasses()
{
    for (int id : {kSayWindow, kChooseWindow})
        UIWindowFactory::Unregister(id);
}

void NpcDialogWindows::InstallHooks()
{
    g_windowPacketHooks.setTalkLayoutMode = [](UIWindow* window, int mode) {
        auto* talk = dynamic_cast<UISayDialogWnd*>(window);
        if (talk && talk->m_viewer && mode >= 0 && mode <= 5)
            talk->m_viewer->SetAlign(static_cast<uint8_t>(mode));
    };
}

UIRectInfo* NpcDialogWindows::PlaceByRecord(UIWindow& window, intptr_t address, const Rect& fallback)
{
    UIRectInfo* record = g_windowMgr.LayoutAt(address);
    if (!record)
        return nullptr;
    if (!record->IsValid())
    {
        record->x = fallback.x;
        record->y = fallback.y;
        record->width = fallback.width;
        record->height = fallback.height;
    }
    window.Move(record->x, record->y);
    return record;
}

void NpcDialogWindows::SaveRect(const UIWindow& window, UIRectInfo* record)
{
    if (!record)
        return;
    record->x = window.m_x;
    record->y = window.m_y;
    record->width = window.m_width;
    record->height = window.m_height;
}

bool NpcDialogWindows::BlockedByMail()
{
    if (!g_windowMgr.GetWindow(kMailComposeWindow))
        return false;
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(2730)), kBlockedLineColour);
    return true;
}

void NpcDialogWindows::EndConversation()
{
    if (auto* game = dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode()))
        game->m_npcDialogActive = 0;
}
