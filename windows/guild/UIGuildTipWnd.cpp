#include "windows/guild/UIGuildTipWnd.h"

#include "controls/text/UITextViewer.h"
#include "foundation/text/CTipList.h"
#include "foundation/text/MsgStringTable.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"

#include <vector>

void UIGuildTipWnd::OnCreate(int cx, int cy)
{
    m_viewer = new UITextViewer;
    m_viewer->Create(10, 22, cx - 15, cy - 55, 0);
    m_viewer->m_bgColor = SkinColorChip(2, 2) | 0xFF000000u;
    AddChild(m_viewer);
    LoadGuildTips();
    std::vector<CTipList::Tip> tips;
    g_guildTips.GetAll(&tips);
    for (const CTipList::Tip& tip : tips)
        for (const std::string& line : tip)
        {
            std::vector<char> writable(line.begin(), line.end());
            writable.push_back('\0');
            m_viewer->SendMsg(this, 29, reinterpret_cast<intptr_t>(writable.data()), 50);
        }
    UIDialogParts::AddButton(this, kCloseButtonId, cx - 50, cy - 24, "btn_close", "Close");
}

void UIGuildTipWnd::OnDraw()
{
    DrawTitleBar(true, MsgStr(2078), 0);
    DrawBody(17, m_width, nullptr);
    DrawButtonBar(2, 0, 1);
}

int64_t UIGuildTipWnd::SendMsg(UIWindow* /*sender*/, int msg, intptr_t a, intptr_t /*b*/, intptr_t /*c*/,
                               intptr_t /*d*/)
{
    if (msg == 6 && a == kCloseButtonId)
        g_windowMgr.DeleteWindow(WID_GUILD_TIP);
    return 0;
}
