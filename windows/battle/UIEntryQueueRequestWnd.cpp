#include "windows/battle/UIEntryQueueRequestWnd.h"

#include "controls/text/UIStaticText.h"
#include "controls/text/UITextViewer.h"
#include "data/queue/CEntryQueueMgr.h"
#include "foundation/text/MsgStringTable.h"
#include "game/packets/GamePacketHelpers.h"
#include "platform/time/Clock.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/battle/EntryQueueWindows.h"
#include "windows/login/UIDialogParts.h"

#include <algorithm>
#include <string>

namespace
{

constexpr int kReadyWidth = 300;
constexpr int kReadyHeight = 250;
constexpr int kReadyViewerTop = 22;
constexpr int kReadyViewerHeight = 305;
constexpr int kReadyButtonY = 226;
constexpr int kReadyStartsLineMsg = 2126;
constexpr int kReadyQuestionMsg = 2127;
constexpr int kReadyFirstNoteMsg = 2128;
constexpr int kReadyLastNoteMsg = 2131;
constexpr int kReadyWaitingOthersMsg = 2132;
constexpr int kReadyTitleMsg = 2133;
constexpr int kReadyCountdownMsg = 2134;
constexpr uint32_t kReadyWaitingOthersColour = 0x64FFFF;
constexpr size_t kReadyCountdownBuffer = 100;

} // namespace

void UIEntryQueueRequestWnd::Build()
{
    Create(kReadyWidth, kReadyHeight);
    AddSystemButton();
    AddCloseButton("", 0);
    Move(EntryQueueWindows::CentreX(), EntryQueueWindows::CentreY());
    // The text ends above the buttons, so the viewer never lies over them.
    m_viewer = EntryQueueWindows::AddViewer(*this, 10, kReadyViewerTop, 280,
                                            std::min(kReadyViewerHeight, kReadyButtonY - kReadyViewerTop - 4));
    m_viewer->ClearItems();
    const CEntryQueueMgr* queues = CEntryQueueMgr::GetInstance();
    const EntryQueueRecord* current = queues ? queues->GetCurrent() : nullptr;
    EntryQueueWindows::AddLine(*m_viewer,
                               current ? EntryQueueWindows::Format(kReadyStartsLineMsg, {current->displayName}) : "");
    EntryQueueWindows::AddLine(*m_viewer, MsgStr(kReadyQuestionMsg));
    EntryQueueWindows::AddLine(*m_viewer, "");
    for (int msg = kReadyFirstNoteMsg; msg <= kReadyLastNoteMsg; ++msg)
        EntryQueueWindows::AddLine(*m_viewer, MsgStr(msg));
    UIDialogParts::AddButton(this, kOkId, 209, kReadyButtonY, "btn_ok", "OK");
    UIDialogParts::AddButton(this, kCancelId, 254, kReadyButtonY, "btn_cancel", "Cancel");
    m_countdownLabel = new UIStaticText;
    m_countdownLabel->Create(150, 20);
    m_countdownLabel->Move(10, m_height - 20);
    AddChild(m_countdownLabel);
    ShowCountdown();
}

int UIEntryQueueRequestWnd::Remaining() const
{
    return kSeconds - static_cast<int>(m_elapsed / 1000 % 60);
}

void UIEntryQueueRequestWnd::OnProcess()
{
    // The tick starts at 0, so the first frame after opening already counts a second.
    const uint32_t now = platform::Clock::Milliseconds();
    if (now - m_lastTick > m_tickInterval)
    {
        m_elapsed += m_tickInterval;
        m_lastTick = now;
        ShowCountdown();
        Invalidate();
    }
    // The time out is decided here, once a frame, not while drawing: a window drawn twice
    // before it goes must not decline twice.
    if (Remaining() <= 0 && !m_answered)
        SendMsg(this, 6, kCancelId);
}

void UIEntryQueueRequestWnd::ShowCountdown()
{
    if (!m_countdownLabel)
        return;
    const std::string text =
        EntryQueueWindows::Format(kReadyCountdownMsg, {std::to_string(std::max(Remaining(), 0))}, kReadyCountdownBuffer);
    m_countdownLabel->SetText(text.c_str(), 0);
}

void UIEntryQueueRequestWnd::OnDraw()
{
    EntryQueueWindows::DrawFrame(*this, kReadyTitleMsg);
}

void UIEntryQueueRequestWnd::Answer(uint8_t answer)
{
    // The window stays listed until the manager's next pass; the answer is given once.
    if (m_answered)
        return;
    m_answered = true;
    if (CEntryQueueMgr* queues = CEntryQueueMgr::GetInstance())
        queues->SendReadyAnswer(answer);
    g_windowMgr.DeleteWindow(WID_ENTRY_QUEUE_STAND_BY);
    g_windowMgr.DeleteWindow(WID_ENTRY_QUEUE_REQUEST);
}

int64_t UIEntryQueueRequestWnd::SendMsg(UIWindow* /*sender*/, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg != 6)
        return 0;
    RecordUIEvent(static_cast<int>(a), static_cast<int>(b), static_cast<int>(c), static_cast<int>(d));
    if (a == kOkId && !m_answered)
    {
        Answer(CEntryQueueMgr::READY_ACCEPT);
        WriteChatLine(MsgStr(kReadyWaitingOthersMsg), kReadyWaitingOthersColour, 0);
    }
    else if (a == kCancelId)
        Answer(CEntryQueueMgr::READY_DECLINE);
    return 0;
}
