#include "windows/login/UINoticeConfirmWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "platform/ui/MessageBox.h"
#include "windows/login/UIDialogParts.h"

#include <cstdio>

void UINoticeConfirmWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    UIDialogParts::AddButton(this, kOk, 189, 96, "btn_ok", "OK");
    UIDialogParts::AddButton(this, kCancel, 234, 96, "btn_cancel", "Cancel");
    m_defaultButtonId = kOk;
    m_viewer = UIDialogParts::AddViewer(this);
    UIDialogParts::SetViewerText(m_viewer, MsgStr(0));
    // A box that waits for the player's answer, reported on standard error as every box
    // is, under the word the message boxes take for their title.
    std::fprintf(stderr, "%s\n",
                 platform::MessageBox::ReportLine(platform::CodePage::ToUtf8(MsgStr(0)),
                                                  platform::CodePage::ToUtf8(MsgStr(kTitleMsg)))
                     .c_str());
}

void UINoticeConfirmWnd::OnDraw()
{
    UIDialogParts::DrawMessageBoxBack(this);
}

int64_t UINoticeConfirmWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 80:
        m_okMessage = static_cast<int>(a);
        return 0;
    case 6:
        if (CMode* mode = g_modeMgr.GetCurMode())
        {
            if (a == kOk)
                mode->SendMsg(m_okMessage);
            else if (a == kCancel)
                mode->SendMsg(2);
        }
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
