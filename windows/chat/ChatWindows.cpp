#include "windows/chat/ChatWindows.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/common/UIControlHooks.h"
#include "ui/UIManagerHooks.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/chat/UIBattleMsgOptionWnd.h"
#include "windows/chat/UIChatRoomWnd.h"
#include "windows/chat/UINewChatWnd.h"
#include "windows/chat/UISubChatHisWnd.h"
#include "windows/chat/UISubChatMiniWnd.h"
#include "windows/chat/UIWhisperWnd.h"
#include "windows/skills/UIHotKeyWnd.h"

void ChatWindows::RegisterWindowClasses()
{
    UIWindowFactory::Register(WID_NEW_CHAT,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UINewChatWnd; });
    for (int id : {WID_SUB_CHAT_HIS1, WID_SUB_CHAT_HIS2})
        UIWindowFactory::Register(id, [](const UIWindowIdRow&) -> UIWindow* { return new UISubChatHisWnd; });
    UIWindowFactory::Register(WID_CHAT_ROOM,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIChatRoomWnd; });
    // The floating windows are the manager's attached chat windows, made by key.
    g_uiManagerHooks.newSubChatHistory = [](int key) { return UISubChatHisWnd::Construct(key); };
    UIWindowFactory::Register(WID_SUB_CHAT_MINI,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UISubChatMiniWnd; });
    UIWindowFactory::Register(WID_HOT_KEY, [](const UIWindowIdRow&) -> UIWindow* { return new UIHotKeyWnd; });
    UIWindowFactory::Register(WID_BATTLE_MSG_OPTION,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIBattleMsgOptionWnd; });
    UIWindowFactory::Register(WID_WHISPER, [](const UIWindowIdRow&) -> UIWindow* { return new UIWhisperWnd; });
}

void ChatWindows::InstallHooks()
{
    g_uiManagerHooks.expandItemLinks = [](const std::string& text) {
        auto* chat = dynamic_cast<UINewChatWnd*>(g_windowMgr.GetWindow(WID_NEW_CHAT));
        if (!chat)
            return text;
        std::string out;
        chat->ExpandItemLinks(&out, text.c_str());
        return out;
    };
    g_uiControlHooks.chatEditIdle = [](const UIWindow* focus) {
        auto* chat = dynamic_cast<UINewChatWnd*>(g_windowMgr.GetWindow(WID_NEW_CHAT));
        return focus && chat && g_windowMgr.m_chatMode == 0 &&
               (focus == chat->InputLine() || focus == chat->SecondEdit());
    };
}

void ChatWindows::SendWhisper(const std::string& name, const std::string& text)
{
    constexpr int kWhisperMsg = 11;
    CMode* game = g_modeMgr.GetGameMode();
    if (!game)
        return;
    g_windowMgr.m_lastChatText = text;
    game->SendMsg(kWhisperMsg, reinterpret_cast<intptr_t>(name.c_str()));
}
