#include "windows/replay/PlayBarWindows.h"

#include "foundation/text/MsgStringTable.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/MemorialDunState.h"
#include "game/mode/SDragState.h"
#include "game/mode/WindowPacketHooks.h"
#include "game/replay/CReplayStream.h"
#include "ui/UIDragInfo.h"
#include "ui/UIManagerHooks.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowIdTable.h"
#include "ui/UIWindowMgr.h"
#include "windows/battle/UIMemorialDunWnd.h"
#include "windows/boxes/CUICollectionSystemWnd.h"
#include "windows/chat/UITalkboxTrapInputWnd.h"
#include "windows/guild/UIAllyGuildAcceptWnd.h"
#include "windows/hud/UIButtonsOfBasicWnd.h"
#include "windows/hud/UIMonsterInfoWnd.h"
#include "windows/hud/UIQuikSlotWnd.h"
#include "windows/hud/UIShortCutWnd.h"
#include "windows/hud/UIShortcutSlots.h"
#include "windows/items/UIBank_NewWnd.h"
#include "windows/items/UICntWnd.h"
#include "windows/replay/UIReplayControlWnd.h"
#include "windows/replay/UIReplayRECControlWnd.h"
#include "windows/replay/UISelectReplayDataWnd.h"
#include "windows/system/UIEscOptionWnd.h"
#include "windows/system/UIRebirthWnd.h"

void PlayBarWindows::RegisterWindowClasses()
{
    UIWindowFactory::Register(WID_SHORT_CUT, [](const UIWindowIdRow&) -> UIWindow* { return new UIShortCutWnd; });
    UIWindowFactory::Register(WID_QUIK_SLOT, [](const UIWindowIdRow&) -> UIWindow* { return new UIQuikSlotWnd; });
    UIWindowFactory::Register(WID_ESC_OPTION, [](const UIWindowIdRow&) -> UIWindow* { return new UIEscOptionWnd; });
    UIWindowFactory::Register(WID_BUTTONS_OF_BASIC,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIButtonsOfBasicWnd; });
    UIWindowFactory::Register(WID_BANK_NEW, [](const UIWindowIdRow&) -> UIWindow* { return new UIBank_NewWnd; });
    UIWindowFactory::Register(WID_TALKBOX_TRAP_INPUT,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UITalkboxTrapInputWnd; });
    UIWindowFactory::Register(WID_ALLY_GUILD_ACCEPT,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIAllyGuildAcceptWnd; });
    UIWindowFactory::Register(WID_MONSTER_INFO, [](const UIWindowIdRow&) -> UIWindow* { return new UIMonsterInfoWnd; });
    UIWindowFactory::Register(WID_REPLAY_CONTROL,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIReplayControlWnd; });
    UIWindowFactory::Register(WID_REPLAY_REC_CONTROL, [](const UIWindowIdRow&) -> UIWindow* {
        const CReplayStream* stream = CReplayStream::GetInstance();
        const bool recording = stream && stream->GetMode() == CReplayStream::MODE_RECORDING;
        return new UIReplayRECControlWnd(recording ? UIReplayRECControlWnd::RECORDING : UIReplayRECControlWnd::IDLE);
    });
    UIWindowFactory::Register(WID_SELECT_REPLAY_DATA,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UISelectReplayDataWnd; });
    UIWindowFactory::Register(WID_REBIRTH, [](const UIWindowIdRow&) -> UIWindow* { return new UIRebirthWnd; });
    UIWindowFactory::Register(WID_MEMORIAL_DUN, [](const UIWindowIdRow&) -> UIWindow* { return new UIMemorialDunWnd; });
    UIWindowFactory::Register(WID_COLLECTION_SYSTEM,
                              [](const UIWindowIdRow&) -> UIWindow* { return new CUICollectionSystemWnd; });
}

void PlayBarWindows::InstallHooks()
{
    g_gameModeHooks.dropOnWindow = &PlayBarWindows::DropOnWindow;
    g_uiManagerHooks.resetMemorialDungeonState = &MemorialDunState::Reset;
    g_windowPacketHooks.openAmountInput = [](int modeMsg, int labelMsgId) {
        UICntWnd::Open(modeMsg, MsgStr(labelMsgId), 1);
    };
    g_uiManagerHooks.drawBasicButtons = [](UIWindow* window) {
        auto* buttons = dynamic_cast<UIButtonsOfBasicWnd*>(window);
        if (!buttons)
            return false;
        buttons->DrawButtons();
        return true;
    };
    g_gameModeHooks.slotSkill = [](int column) {
        const auto* bar = dynamic_cast<const UIShortCutWnd*>(g_windowMgr.GetWindow(WID_SHORT_CUT));
        return bar ? bar->SlotSkill(column) : 0;
    };
}

bool PlayBarWindows::DropOnWindow(int x, int y, const SDragState& drag)
{
    UIDragInfo record;
    drag.ToRecord(&record);
    return g_windowMgr.DropAt(x, y, &record);
}
