#include "windows/chat/UIProhibitListWnd.h"

#include "app/CClientConfig.h"
#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UINoneVisibleButton.h"
#include "controls/common/ControlBitmaps.h"
#include "foundation/text/ClientText.h"
#include "foundation/text/MsgStringTable.h"
#include "resource/CBitmapRes.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/items/UICntWnd.h"
#include "windows/login/UIDialogParts.h"

#include <cstdio>
#include <cstring>

void UIProhibitListWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    AddCloseButton("", 0);
    auto* hidden = new UINoneVisibleButton;
    hidden->Create(120, 18);
    hidden->Move(350, 59);
    hidden->m_id = kCommandButton;
    AddChild(hidden);
    auto* button = new UIBitmapButton;
    UIDialogParts::PlaceButton(this, button, kCommandButton, 0, 44,
                               {UIPath("basic_interface\\txtbox_btn_a.bmp"), UIPath("basic_interface\\txtbox_btn_b.bmp"),
                                UIPath("basic_interface\\txtbox_btn_c.bmp")},
                               13, 13);
    button->Move(270 - button->m_width, 44);
    button->SetToolTip("Command");
}

void UIProhibitListWnd::OnProcess()
{
    const int count = static_cast<int>(g_sessionMgr.m_prohibitionLog.size());
    if (count != m_entryCount)
    {
        m_entryCount = count;
        Invalidate();
    }
}

std::vector<std::string> UIProhibitListWnd::ShownLines() const
{
    std::vector<std::string> lines;
    if (m_account == 0)
        return lines;
    const std::string server = g_sessionMgr.m_selectedServerName;
    char text[256];
    for (const CSessionMgr::PROHIBITION_RECORD& r : g_sessionMgr.m_prohibitionLog)
    {
        const std::string name(r.name, strnlen(r.name, sizeof r.name));
        const std::string serverName(r.serverName, strnlen(r.serverName, sizeof r.serverName));
        if (r.aid != m_account || serverName != server)
            continue;
        if (lines.empty())
        {
            std::snprintf(text, sizeof text, "AID : %d        CharacterName : %s", r.aid, name.c_str());
            lines.emplace_back(text);
            std::snprintf(text, sizeof text, "ServerName : %s", serverName.c_str());
            lines.emplace_back(text);
        }
        std::snprintf(text, sizeof text, ClientText::Get(ClientText::ChatBanLine), r.minutes, r.date >> 16, (r.date >> 8) & 0xFF,
                      r.date & 0xFF, r.time >> 16, (r.time >> 8) & 0xFF, r.time & 0xFF);
        lines.emplace_back(text);
    }
    return lines;
}

void UIProhibitListWnd::OnDraw()
{
    DrawTitleBar(true, MsgStr(714), 0);
    DrawBody(17, m_width, nullptr);
    if (const CBitmapRes* ld = GetUIBitmap(UIPath("sysboxs_ld.bmp")))
        DrawBitmap(0, m_height - ld->GetHeight(), ld, 0);
    if (const CBitmapRes* rd = GetUIBitmap(UIPath("sysboxs_rd.bmp")))
        DrawBitmap(m_width - rd->GetWidth(), m_height - rd->GetHeight(), rd, 0);
    const std::vector<std::string> lines = ShownLines();
    for (size_t i = 0; i < lines.size(); ++i)
    {
        const int y = i == 0 ? 25 : i == 1 ? 41 : 65 + 18 * static_cast<int>(i - 2);
        TextOutA(10, y, lines[i].c_str(), -1, 0, 12, 0x000000, false, false);
    }
}

void UIProhibitListWnd::OnLBtnDown(int x, int y)
{
    if (y <= 16)
        UIFrameWnd::OnLBtnDown(x, y);
}

void UIProhibitListWnd::OpenMenu()
{
    UIWindow* menu = g_windowMgr.MakeWindow(kMenuWindow);
    if (!menu)
        return;
    for (int msgId : {719, 720, 721})
        menu->SendMsg(this, 31, reinterpret_cast<intptr_t>(MsgStr(msgId)));
    menu->SendMsg(this, 40, 0);
    menu->Resize(130, 48);
    menu->SendMsg(this, 83, WID_PROHIBIT_LIST);
    int ax = 0, ay = 0;
    g_windowMgr.GetAbsoluteOffset(this, &ax, &ay);
    menu->Move(ax + 160, ay + 44);
}

void UIProhibitListWnd::RunCommand(int index)
{
    // A hint for the menu only: the server checks every ban request itself.
    const int own = g_sessionMgr.m_accountId;
    switch (index)
    {
    case 0:
        if (g_clientConfig.IsYellowAid(own))
            UICntWnd::Open(kAddMsg, MsgStr(390), 1);
        return;
    case 1:
        if (g_clientConfig.IsAdminAid(own))
            if (CMode* mode = g_modeMgr.GetCurMode())
                mode->SendMsg(kReduceMsg, kLiftMinutes);
        return;
    case 2:
        if (g_clientConfig.IsAdminAid(own))
            UICntWnd::Open(kReduceMsg, MsgStr(389), 1);
        return;
    default:
        return;
    }
}

int64_t UIProhibitListWnd::SendMsg(UIWindow* /*sender*/, int msg, intptr_t a, intptr_t /*b*/, intptr_t /*c*/,
                                   intptr_t /*d*/)
{
    switch (msg)
    {
    case 6:
        if (a == kCloseButtonId)
            g_windowMgr.DeleteWindow(WID_PROHIBIT_LIST);
        else if (a == kCommandButton)
            OpenMenu();
        return 0;
    case 34:
        m_account = static_cast<int>(a);
        return 0;
    case 39:
        RunCommand(static_cast<int>(a));
        return 0;
    default:
        return 0;
    }
}
