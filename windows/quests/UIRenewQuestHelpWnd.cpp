#include "windows/quests/UIRenewQuestHelpWnd.h"

#include "controls/text/UITextViewer.h"
#include "foundation/text/MsgStringTable.h"
#include "ui/UIWindowMgr.h"

void UIRenewQuestHelpWnd::OnCreate(int cx, int cy)
{
    UIFrameWnd::AddCloseButton("", 0);
    m_viewer = new UITextViewer;
    m_viewer->Create(5, 22, cx - 10, cy - 27, 0);
    m_viewer->m_bgRed = m_viewer->m_bgGreen = m_viewer->m_bgBlue = 210;
    AddChild(m_viewer);
    // 0 stands for a blank line between paragraphs.
    static constexpr int kTexts[] = {3924, 3925, 3926, 3927, 0,    3928, 3929, 3930, 3931, 3932,
                                     0,    3933, 0,    3934, 0,    3935, 3936, 3937, 3938};
    for (int id : kTexts)
        m_viewer->SendMsg(this, UITextViewer::kAddTextMsg, reinterpret_cast<intptr_t>(id ? MsgStr(id) : " "), 48, 0,
                          0);
}

void UIRenewQuestHelpWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    UIFrameWnd::DrawTitleBar(true, MsgStr(3923), m_width);
    UIFrameWnd::DrawBody(17, m_width, nullptr);
}

int64_t UIRenewQuestHelpWnd::SendMsg(UIWindow* /*sender*/, int msg, intptr_t a, intptr_t /*b*/, intptr_t /*c*/,
                                     intptr_t /*d*/)
{
    if (msg == 6 && a == kCloseButtonId)
        g_windowMgr.DeleteWindow(WID_RENEW_QUEST_HELP);
    return 0;
}
