#include "windows/battle/UIEntryQueueHelpWnd.h"

#include "controls/text/UITextViewer.h"
#include "foundation/text/MsgStringTable.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/battle/EntryQueueWindows.h"
#include "windows/login/UIDialogParts.h"

namespace
{

constexpr int kHelpWidth = 280;
constexpr int kHelpHeight = 280;
constexpr int kHelpFirstLineMsg = 2116;
constexpr int kHelpLastLineMsg = 2124;
constexpr int kHelpTitleMsg = 2125;

} // namespace

void UIEntryQueueHelpWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    Resize(kHelpWidth, kHelpHeight);
    // The factory leaves it where it was made: it opens in the middle of the screen.
    Move((g_windowMgr.m_screenWidth - kHelpWidth) / 2, (g_windowMgr.m_screenHeight - kHelpHeight) / 2);
    m_viewer = EntryQueueWindows::AddViewer(*this, 10, 22, 270, 225);
    for (int msg = kHelpFirstLineMsg; msg <= kHelpLastLineMsg; ++msg)
        EntryQueueWindows::AddLine(*m_viewer, EntryQueueWindows::Format(msg, {}));
    UIDialogParts::AddButton(this, kCloseId, 234, 256, "btn_close", "Close");
}

void UIEntryQueueHelpWnd::OnDraw()
{
    EntryQueueWindows::DrawFrame(*this, kHelpTitleMsg);
}

int64_t UIEntryQueueHelpWnd::SendMsg(UIWindow* /*sender*/, int msg, intptr_t a, intptr_t /*b*/, intptr_t /*c*/,
                                     intptr_t /*d*/)
{
    if (msg == 6 && a == kCloseId)
        g_windowMgr.DeleteWindow(WID_ENTRY_QUEUE_HELP);
    return 0;
}
