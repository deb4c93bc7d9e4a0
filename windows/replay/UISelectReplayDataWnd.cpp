#include "windows/replay/UISelectReplayDataWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/CSoundMgr.h"
#include "controls/lists/UIReplayListBox.h"
#include "controls/text/UIStaticText.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/replay/CReplayMgr.h"
#include "game/replay/CReplayStream.h"
#include "platform/text/CodePage.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"
#include "windows/replay/UIPlayBarParts.h"

namespace UISelectReplayDataWndText
{

constexpr int kTitle = 2084;
constexpr int kListLabel = 2085;
constexpr int kInfoLabel = 2086;
constexpr int kServerLine = 1964;
constexpr int kCharLine = 1965;
constexpr int kMapLine = 1966;
constexpr int kDateLine = 1967;
constexpr int kPlayTimeLine = 1968;
constexpr int kUnreadable = 1969;
constexpr int kNotAllowed = 1970;
constexpr int kQuitQuestion = 17;
constexpr int kAnswerOk = 182;
constexpr uint32_t kInfoBack = 0xFFE7E7E7;

int SignedByte(uint32_t word, int shift)
{
    return static_cast<int8_t>(static_cast<uint8_t>(word >> shift));
}

// The replay manager with the one stream it reads into.
CReplayMgr& Manager()
{
    CReplayMgr& manager = *CReplayMgr::GetInstance();
    if (!manager.GetStream())
        manager.SetStream(CReplayStream::GetInstance());
    return manager;
}

void Label(UIWindow* w, int x, int y, int msgId)
{
    const std::string text = MsgStr(msgId);
    w->TextOutA(x, y, text.c_str(), static_cast<int>(text.size()), 0, 12, 0x000000, false, false);
}

} // namespace UISelectReplayDataWndText

std::string UISelectReplayDataWnd::ServerKindName(int value)
{
    static const char* const kNames[] = {"Primary", "Zivrak", "Local", "InstantEvent", "PVP", "PK"};
    const int index = value - 10000;
    return index >= 0 && index < static_cast<int>(std::size(kNames)) ? kNames[index] : std::string();
}

void UISelectReplayDataWnd::OnCreate(int cx, int cy)
{
    m_list = new UIReplayListBox;
    m_list->Create(6, 127, cx - 12, cy - 170, 0);
    m_list->m_bgRed = m_list->m_bgGreen = m_list->m_bgBlue = 240;
    m_list->SetId(kList);
    AddChild(m_list);
    UIPlayBarParts::AddBaseButton(this, kOk, 189, cy - 25, "btn_ok", "OK");
    UIPlayBarParts::AddBaseButton(this, kCancel, -100, -100, "btn_cancel", "Cancel");
    UIPlayBarParts::AddBaseButton(this, kExit, 234, cy - 25, "login_interface\\btn_exit", "Exit");
    UIPlayBarParts::AddBaseButton(this, kSelectServer, -100, -100, "replay_interface\\btn_selectserver");
    for (int i = 0; i < kLines; ++i)
    {
        auto* line = new UIStaticText;
        line->Create(cx - 12, 15);
        line->Move(12, 35 + 15 * i);
        line->SetText("", 0);
        line->SetTextColor(100, 100, 200);
        AddChild(line);
        m_lines[static_cast<size_t>(i)] = line;
    }
    m_defaultButtonId = kOk;
    m_cancelButtonId = 578;
}

void UISelectReplayDataWnd::OnDraw()
{
    using namespace UISelectReplayDataWndText;
    ClearDC(kTransparentKey);
    UIDialogParts::DrawDialogFrame(this, true, MsgStr(kTitle), true, true);
    FillRect(6, 32, 268, 77, kInfoBack);
    Label(this, 6, 19, kListLabel);
    Label(this, 6, 112, kInfoLabel);
}

int UISelectReplayDataWnd::SelectedRow() const
{
    // A selection made on an empty list (message 40 with row 0) names no row: an empty
    // replay folder shows empty header lines and OK does nothing, where taking row 0 at its
    // word would tell the player that a file which does not exist cannot be read.
    if (!m_list || m_list->m_selected < 0 || m_list->m_selected >= m_list->LineCount())
        return -1;
    return m_list->m_selected;
}

void UISelectReplayDataWnd::SetLine(int i, const std::string& text)
{
    m_texts[static_cast<size_t>(i)] = text;
    if (UIStaticText* line = m_lines[static_cast<size_t>(i)])
        line->SetTextEllipsis(text.c_str());
}

void UISelectReplayDataWnd::ClearLines()
{
    for (int i = 0; i < kLines; ++i)
        SetLine(i, "");
}

bool UISelectReplayDataWnd::UpdateFileInfo()
{
    using namespace UISelectReplayDataWndText;
    CReplayMgr* manager = &Manager();
    ClearLines();
    if (!manager->Select(SelectedRow()))
        return true;
    CReplayStream* stream = manager->GetStream();
    if (!stream || manager->OpenFile(CReplayStream::OPEN_READ) != CReplayMgr::OPEN_DONE)
    {
        SetLine(1, MsgStr(kUnreadable));
        return true;
    }
    stream->CloseFile();
    const CReplayStream::Header& h = stream->GetHeader();
    const std::string kind = ServerKindName(h.serverTypeTag);
    if (kind.empty())
    {
        SetLine(1, MsgStr(kUnreadable));
        return false;
    }
    SetLine(0, FormatMsgText(MsgStr(kServerLine), {kind}));
    SetLine(1, FormatMsgText(MsgStr(kCharLine), {stream->GetCharName()}));
    SetLine(2, FormatMsgText(MsgStr(kMapLine), {stream->GetMapName()}));
    SetLine(3, FormatMsgText(MsgStr(kDateLine),
                             {std::to_string(h.dateWord & 0xFFFF), std::to_string(SignedByte(h.dateWord, 16)),
                              std::to_string(SignedByte(h.dateWord, 24)), std::to_string(SignedByte(h.timeWord, 8)),
                              std::to_string(SignedByte(h.timeWord, 16)), std::to_string(SignedByte(h.timeWord, 24))}));
    const uint32_t played = stream->GetDurationHMS();
    SetLine(4, FormatMsgText(MsgStr(kPlayTimeLine), {std::to_string(played & 0xFFFF), std::to_string(SignedByte(played, 16)),
                                                     std::to_string(SignedByte(played, 24))}));
    return true;
}

void UISelectReplayDataWnd::ToMode(int msg)
{
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->SendMsg(msg);
}

void UISelectReplayDataWnd::StartPlayback()
{
    using namespace UISelectReplayDataWndText;
    if (SelectedRow() < 0)
        return;
    UpdateFileInfo();
    Invalidate();
    CReplayMgr* manager = &Manager();
    CReplayStream* stream = manager->GetStream();
    if (!stream || manager->OpenFile(CReplayStream::OPEN_READ) != CReplayMgr::OPEN_DONE)
    {
        g_windowMgr.ErrorMsg(MsgStr(kUnreadable), 0, 1, 1, 0, nullptr, 280, 120);
        return;
    }
    if (!stream->IsCompatible(g_serverType))
    {
        stream->CloseFile();
        g_windowMgr.ErrorMsg(MsgStr(kNotAllowed), 0, 1, 1, 0, nullptr, 280, 120);
        return;
    }
    ToMode(kLoginReplayStart);
    g_windowMgr.RemoveWindow(this);
    if (g_soundMgr)
        g_soundMgr->PlayWave(platform::AcpLiteral("버튼소리.wav").c_str(), 0, 0, 0);
}

int64_t UISelectReplayDataWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 6:
        switch (a)
        {
        case kOk: StartPlayback(); break;
        case kCancel:
        case kSelectServer:
            if (CReplayStream* stream = CReplayStream::GetInstance())
                stream->SetMode(CReplayStream::MODE_IDLE);
            g_windowMgr.RemoveWindow(this);
            ToMode(kLoginReplayCancel);
            break;
        case kExit:
            if (g_windowMgr.ErrorMsg(MsgStr(UISelectReplayDataWndText::kQuitQuestion), 2, 1, 0, 0, nullptr, 280,
                                     120) == UISelectReplayDataWndText::kAnswerOk)
            {
                ToMode(kMsgQuit);
                g_windowMgr.RemoveWindow(this);
            }
            break;
        default: break;
        }
        return 0;
    case kMsgAddLine:
        if (a)
            m_list->AddItem(reinterpret_cast<const char*>(a));
        return 0;
    case 18:
    case 19:
    case kMsgSelect:
        m_list->SendMsg(nullptr, msg, msg == kMsgSelect ? a : 0, 0, 0, 0);
        UpdateFileInfo();
        Invalidate();
        return 0;
    case UIReplayListBox::kPickedMsg:
        UpdateFileInfo();
        Invalidate();
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
