#include "windows/battle/EntryQueueWindows.h"

#include "controls/text/UITextViewer.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "ui/UIFrameWnd.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/battle/UIEntryQueueHelpWnd.h"
#include "windows/battle/UIEntryQueueRequestWnd.h"
#include "windows/battle/UIEntryQueueStandByWnd.h"
#include "windows/battle/UIEntryQueueWnd.h"
#include "windows/login/UIDialogParts.h"


namespace
{

constexpr int kEntryQueueWrapBytes = 38;

} // namespace

void EntryQueueWindows::RegisterWindowClasses()
{
    UIWindowFactory::Register(WID_ENTRY_QUEUE, [](const UIWindowIdRow&) -> UIWindow* { return new UIEntryQueueWnd; });
    // The two dialogs size and place themselves as they are made.
    UIWindowFactory::Register(WID_ENTRY_QUEUE_STAND_BY, [](const UIWindowIdRow&) -> UIWindow* {
        auto* w = new UIEntryQueueStandByWnd;
        w->Build();
        return w;
    });
    UIWindowFactory::Register(WID_ENTRY_QUEUE_REQUEST, [](const UIWindowIdRow&) -> UIWindow* {
        auto* w = new UIEntryQueueRequestWnd;
        w->Build();
        return w;
    });
    UIWindowFactory::Register(WID_ENTRY_QUEUE_HELP,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIEntryQueueHelpWnd; });
}

int EntryQueueWindows::CentreX()
{
    return (g_windowMgr.m_screenWidth - 640) / 2 + 185;
}

int EntryQueueWindows::CentreY()
{
    return (g_windowMgr.m_screenHeight - 480) / 2 + 180;
}

UITextViewer* EntryQueueWindows::AddViewer(UIWindow& parent, int x, int y, int w, int h)
{
    auto* viewer = new UITextViewer;
    viewer->Create(x, y, w, h, 0);
    // The skin's body colour fills the viewer behind its text, as in every dialog's
    // viewer; taken as the text colour it would hide the text on the body it matches.
    viewer->m_bgColor = UIFrameWnd::SkinColorChip(2, 2) | 0xFF000000u;
    parent.AddChild(viewer);
    viewer->Invalidate();
    return viewer;
}

void EntryQueueWindows::AddLine(UITextViewer& viewer, const std::string& line)
{
    UIDialogParts::AddViewerText(&viewer, line, kEntryQueueWrapBytes);
}

std::string EntryQueueWindows::Format(int msgId, std::initializer_list<std::string> values, size_t buffer)
{
    return Fit(FormatMsgText(MsgStr(msgId), values), buffer);
}

std::string EntryQueueWindows::Fit(const std::string& text, size_t buffer)
{
    if (buffer == 0 || text.size() < buffer)
        return text;
    // Cut before the first character that would not fit whole.
    size_t end = 0;
    while (end < text.size())
    {
        const size_t step = platform::CodePage::IsLeadByte(static_cast<uint8_t>(text[end])) ? 2 : 1;
        if (end + step > buffer - 1)
            break;
        end += step;
    }
    return text.substr(0, end);
}

void EntryQueueWindows::DrawFrame(UIFrameWnd& window, int titleMsg)
{
    window.DrawTitleBar(true, MsgStr(titleMsg), 0);
    window.DrawBody(17, 0, nullptr);
}
