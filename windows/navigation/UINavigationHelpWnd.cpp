#include "windows/navigation/UINavigationHelpWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/text/UITextViewer.h"
#include "foundation/text/MsgStringTable.h"
#include "ui/UIWindowMgr.h"

void UINavigationHelpWnd::OnCreate(int cx, int cy)
{
    m_viewer = new UITextViewer;
    m_viewer->Create(5, 22, cx - 10, cy - 27, 0);
    m_viewer->m_bgRed = m_viewer->m_bgGreen = m_viewer->m_bgBlue = 210;
    AddChild(m_viewer);
    // 0 stands for a blank line between paragraphs.
    static constexpr int kTexts[] = {2241, 0,    2242, 2243, 2244, 0,    2245, 2246, 2247, 0,    2248, 0,
                                     2249, 0,    2250, 0,    2251, 0,    2252, 0,    2253, 2254, 0,    2255,
                                     2256, 0,    3216, 0,    3217, 3218};
    for (int id : kTexts)
        m_viewer->SendMsg(this, UITextViewer::kAddTextMsg, reinterpret_cast<intptr_t>(id ? MsgStr(id) : " "), 48, 0,
                          0);
    if (UIBitmapButton* close = AddCloseButton())
        close->SetToolTip(MsgStr(2202));
}

void UINavigationHelpWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    DrawTitleBar(true, MsgStr(2240), 0);
    DrawBody(kTitleHeight, 0, nullptr);
}

int64_t UINavigationHelpWnd::SendMsg(UIWindow* /*sender*/, int msg, intptr_t a, intptr_t /*b*/, intptr_t /*c*/,
                                     intptr_t /*d*/)
{
    if (msg == 6 && a == kCloseId)
        g_windowMgr.DeleteWindow(WID_NAVIGATION_HELP);
    return 0;
}
