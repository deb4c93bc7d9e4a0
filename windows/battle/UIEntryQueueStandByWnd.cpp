#include "windows/battle/UIEntryQueueStandByWnd.h"

#include "controls/text/UITextViewer.h"
#include "data/queue/CEntryQueueMgr.h"
#include "game/handlers/EntryQueuePackets.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/battle/EntryQueueWindows.h"
#include "windows/login/UIDialogParts.h"

#include <cstring>

namespace
{

constexpr int kStandbyWidth = 280;
constexpr int kStandbyHeight = 120;
constexpr int kStandbyTitleMsg = 2135;
constexpr int kStandbyNameLineMsg = 2136;
constexpr int kStandbyCapacityLineMsg = 2137;
constexpr int kStandbyPlaceLineMsg = 2138;

} // namespace

void UIEntryQueueStandByWnd::Build()
{
    Create(kStandbyWidth, kStandbyHeight);
    AddSystemButton();
    Move(EntryQueueWindows::CentreX(), EntryQueueWindows::CentreY());
    m_viewer = EntryQueueWindows::AddViewer(*this, 10, 22, 260, 65);
    UIDialogParts::AddButton(this, kCancelId, 159, 96, "cancel_waiting", "Cancel");
    UIDialogParts::AddButton(this, kCloseId, 234, 96, "btn_close", "Close");
}

void UIEntryQueueStandByWnd::SetQueueInfo(const std::string& queueName, int capacity, int reportedCount)
{
    m_queueName = queueName;
    m_capacity = capacity;
    m_reportedCount = reportedCount;
    m_lines = {EntryQueueWindows::Format(kStandbyNameLineMsg, {queueName}),
               EntryQueueWindows::Format(kStandbyCapacityLineMsg, {std::to_string(capacity)}),
               EntryQueueWindows::Format(kStandbyPlaceLineMsg, {std::to_string(reportedCount)})};
    if (!m_viewer)
        return;
    m_viewer->ClearItems();
    for (const std::string& line : m_lines)
        EntryQueueWindows::AddLine(*m_viewer, line);
    m_viewer->Invalidate();
}

void UIEntryQueueStandByWnd::OnDraw()
{
    EntryQueueWindows::DrawFrame(*this, kStandbyTitleMsg);
}

int64_t UIEntryQueueStandByWnd::SendMsg(UIWindow* /*sender*/, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == EntryQueuePackets::kStandbyInfoMsg)
    {
        const char* name = reinterpret_cast<const char*>(a);
        SetQueueInfo(name ? std::string(name, strnlen(name, CEntryQueueMgr::kNameField)) : std::string(),
                     static_cast<int>(b), static_cast<int>(c));
        return 0;
    }
    if (msg != 6)
        return 0;
    RecordUIEvent(static_cast<int>(a), static_cast<int>(b), static_cast<int>(c), static_cast<int>(d));
    if (a == kCancelId)
    {
        if (const CEntryQueueMgr* queues = CEntryQueueMgr::GetInstance())
            queues->SendCancel();
    }
    else if (a == kCloseId)
        g_windowMgr.DeleteWindow(WID_ENTRY_QUEUE_STAND_BY);
    return 0;
}
