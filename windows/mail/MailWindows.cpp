#include "windows/mail/MailWindows.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/common/UIControlHooks.h"
#include "foundation/text/CTagMgr.h"
#include "foundation/text/MsgStringTable.h"
#include "game/handlers/ContentPacketHooks.h"
#include "game/mode/CGameMode.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/mail/UIRodexComposeWnd.h"
#include "windows/mail/UIRodexContentsWnd.h"
#include "windows/mail/UIRodexInboxWnd.h"

void MailWindows::RegisterWindowClasses()
{
    UIWindowFactory::Register(WID_RODEX_INBOX,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIRodexInboxWnd; });
    UIWindowFactory::Register(WID_RODEX_CONTENTS,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIRodexContentsWnd; });
    UIWindowFactory::Register(WID_RODEX_COMPOSE,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIRodexComposeWnd; });
}

void MailWindows::InstallHooks()
{
    g_uiControlHooks.mailFocusOutsideBody = &UIRodexComposeWnd::FocusOutsideBody;
    g_contentPacketHooks.dropInboxLetter = [](UIWindow* inbox, int64_t mailId) {
        if (auto* w = dynamic_cast<UIRodexInboxWnd*>(inbox))
        {
            w->RemoveFromGeneralList(mailId);
            w->Invalidate();
        }
    };
}

std::string MailWindows::Picture(const char* name)
{
    return UIPath((std::string(kFolder) + name).c_str());
}

const CBitmapRes* MailWindows::Bitmap(const char* name)
{
    return GetUIBitmap(Picture(name));
}

void MailWindows::SendModeMsg(int msg, intptr_t a, intptr_t b)
{
    if (CMode* mode = g_modeMgr.GetGameMode())
        mode->SendMsg(msg, a, b);
}

bool MailWindows::ItemBoxOpen()
{
    const auto* mode = dynamic_cast<const CGameMode*>(g_modeMgr.GetGameMode());
    return mode && mode->IsItemProcessWndOpen();
}

std::string MailWindows::Expanded(const std::string& text)
{
    return g_tagMgr ? g_tagMgr->ExpandMsgTags(text) : text;
}

void MailWindows::ChatLine(int msgId, uint32_t colour)
{
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(msgId)), colour, 0, 0);
}

bool MailWindows::Ask(const std::string& text)
{
    return g_windowMgr.ErrorMsg(text.c_str(), 2, 0, 0, 0, nullptr, 280, 120) == kYes;
}

