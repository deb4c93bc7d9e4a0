#include "windows/npc/NpcDialogWindows.h"

#include "app/CModeMgr.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/WindowPacketHooks.h"
#include "ui/UITagTextViewer.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowMgr.h"
#include "windows/trading/UIChooseSellBuyWnd.h"
#include "windows/navigation/UIChooseWarpWnd.h"
#include "windows/npc/UIChooseWnd.h"
#include "windows/trading/UIExchangeAcceptWnd.h"
#include "windows/npc/UINpcEditDialogWnd.h"
#include "windows/npc/UINpcTextEditDialogWnd.h"
#include "windows/npc/UISayDialogWnd.h"

namespace
{

constexpr uint32_t kNpcBlockedLineColour = 0x64FFFF;

} // namespace

void NpcDialogWindows::RegisterWindowClasses()
{
    UIWindowFactory::Register(WID_SAY_DIALOG, [](const UIWindowIdRow&) -> UIWindow* { return new UISayDialogWnd; });
    UIWindowFactory::Register(WID_CHOOSE, [](const UIWindowIdRow&) -> UIWindow* { return new UIChooseWnd; });
    UIWindowFactory::Register(WID_NPC_EDIT_DIALOG, [](const UIWindowIdRow&) -> UIWindow* { return new UINpcEditDialogWnd; });
    UIWindowFactory::Register(WID_NPC_TEXT_EDIT_DIALOG,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UINpcTextEditDialogWnd; });
    UIWindowFactory::Register(WID_CHOOSE_WARP, [](const UIWindowIdRow&) -> UIWindow* { return new UIChooseWarpWnd; });
    UIWindowFactory::Register(WID_CHOOSE_SELL_BUY, [](const UIWindowIdRow&) -> UIWindow* { return new UIChooseSellBuyWnd; });
    for (int id : UIExchangeAcceptWnd::WindowIds())
        UIWindowFactory::Register(id, [id](const UIWindowIdRow&) -> UIWindow* { return new UIExchangeAcceptWnd(id); });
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
    if (!g_windowMgr.GetWindow(WID_RODEX_COMPOSE))
        return false;
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(2730)), kNpcBlockedLineColour);
    return true;
}

void NpcDialogWindows::EndConversation()
{
    if (auto* game = dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode()))
        game->m_npcDialogActive = 0;
}
