#include "windows/party/UIPartyBookingHelpWnd.h"

#include "controls/text/UITextViewer.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/MsgStringTable.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"

void UIPartyBookingHelpWnd::OnCreate(int cx, int cy)
{
    AddSystemButton();
    AddCloseButton();
    m_viewer = new UITextViewer;
    m_viewer->Create(10, 25, cx - 20, cy - 35, 1);
    AddChild(m_viewer);
    CLuaBridge* lua = g_sessionMgr.m_sessionLua;
    const char* text = nullptr;
    if (!lua || !lua->CallFunc("GetPartyBookingHelp", "d>s", -1, &text) || !text || !*text)
        return;
    std::string shown = g_language ? g_language->GetCharsetTag(true) : "";
    shown += text;
    m_viewer->SendMsg(this, UITextViewer::kAddTextMsg, reinterpret_cast<intptr_t>(shown.c_str()), 0, 1, 1);
}

void UIPartyBookingHelpWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    DrawTitleBar(true, MsgStr(1716), 0);
    DrawBody(kTitleHeight, 0, nullptr);
}

int64_t UIPartyBookingHelpWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg != 6)
        return UIBookingFrameWnd::SendMsg(sender, msg, a, b, c, d);
    if (a == kCloseId)
        g_windowMgr.DeleteWindow(WID_PARTY_BOOKING_HELP);
    return 0;
}
