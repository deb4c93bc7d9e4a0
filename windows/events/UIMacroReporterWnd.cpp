#include "windows/events/UIMacroReporterWnd.h"

#include "actor/CGameActor.h"
#include "app/CModeMgr.h"
#include "app/net/CVelConnection.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/buttons/UIRadioBtn.h"
#include "controls/buttons/UITextButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIScrollBar.h"
#include "controls/text/UIEditCtrl.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/events/UIMacroUserInfoWnd.h"
#include "windows/login/UIDialogParts.h"
#include "world/CWorld.h"

#include <algorithm>
#include <cctype>

namespace UIMacroReporterWndLayout
{

constexpr uint32_t kWhite = 0x00FFFFFF;
constexpr uint32_t kBlack = 0x00000000;
constexpr uint32_t kRowGrey = 0x00E6E6E6;
constexpr uint32_t kNameHover = 0x002D2D2D;
constexpr int kYes = 182;
constexpr int kRowsTop = 56;
constexpr int kUserInfoTop = 78;

CGameMode* Game()
{
    return dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode());
}

void Send(std::vector<uint8_t> packet)
{
    CVelConnection* connection = InstanceCVelConnection();
    if (connection &&
        CVelConnection::GetPacketSize(packet[0] | packet[1] << 8) == static_cast<int>(packet.size()))
        connection->SendPacket(static_cast<int>(packet.size()), packet.data());
}

void Put16(std::vector<uint8_t>& packet, size_t at, uint32_t value)
{
    packet[at] = static_cast<uint8_t>(value & 0xFF);
    packet[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

} // namespace UIMacroReporterWndLayout

void UIMacroReporterWnd::OnCreate(int cx, int /*cy*/)
{
    AddSystemButton();
    AddCloseButton(nullptr, cx);

    m_scrollBar = new UIScrollBar;
    m_scrollBar->Create(186, UIMacroReporterWndLayout::kRowsTop, UIScrollBar::VERTICAL, 216);
    AddChild(m_scrollBar);

    m_activeBox = new UICheckBox;
    m_activeBox->Create(42, 20);
    m_activeBox->Move(157, 27);
    m_activeBox->SetBitmaps(UIPath("btn_q_active_a.bmp").c_str(), UIPath("btn_q_active.bmp").c_str());
    m_activeBox->m_id = kActiveId;
    AddChild(m_activeBox);

    m_ok = new UIBitmapButton;
    UIDialogParts::PlaceButton(this, m_ok, kOkId, 157, 285,
                               {UIPath("btn_ok.bmp"), UIPath("btn_ok_a.bmp"), UIPath("btn_ok_b.bmp")}, 42,
                               20);
    m_ok->SetBitmapName(UIPath("btn_ok_c.bmp").c_str(), UIBitmapButton::DISABLED, false);

    const int labels[2] = {2887, 2888};
    const int tips[2] = {2889, 2890};
    for (int i = 0; i < 2; ++i)
    {
        auto* radio = new UIRadioBtn;
        radio->Create(50, 12);
        radio->Move(14 + 55 * i, 31);
        radio->SetText(MsgStr(labels[i]));
        radio->m_toolTip = MsgStr(tips[i]);
        radio->m_value = i;
        radio->m_id = kModeId;
        radio->m_state = i == m_mode ? 1 : 0;
        AddChild(radio);
        m_radio[i] = radio;
    }

    m_rangeField = new UIEditCtrl;
    m_rangeField->Create(15, 14);
    m_rangeField->Move(GetTextWidth(MsgStr(2888), 0, 0, 12, false, false) + 83, 30);
    m_rangeField->m_maxLength = 1;
    m_rangeField->SetBorderColor(125, 125, 125);
    m_rangeField->m_plainBackground = 0;
    m_rangeField->SetBackColor(255, 255, 255);
    m_rangeField->SetTextColor(0, 0, 0, 0);
    m_rangeField->SetText(std::to_string(m_range).c_str());
    m_rangeField->m_toolTip = MsgStr(kRangeTipMsg);
    m_rangeField->m_readOnly = m_mode == 1 ? 0 : 1;
    AddChild(m_rangeField);

    m_entries.clear();
}

void UIMacroReporterWnd::OnDraw()
{
    using namespace UIMacroReporterWndLayout;
    if (m_ok)
        m_ok->m_disabled = m_entries.empty();
    ClearDC(kTransparentKey);
    FillRoundRect(0, 0, m_width, m_height, kWhite);
    DrawTitleBar(true, "", m_width);
    DrawButtonBar(1, 0, 1);
    for (int i = 0; i < kVisibleRows; ++i)
        FillRect(14, kRowsTop + kRowHeight * i, 169, 18, kRowGrey);

    for (const Row& row : m_rows)
    {
        row.remove->SetActive(false);
        row.name->SetActive(false);
    }
    const size_t first = static_cast<size_t>(std::max(m_firstRow, 0));
    for (size_t k = 0; k < static_cast<size_t>(kVisibleRows) && first + k < m_rows.size(); ++k)
    {
        const Row& row = m_rows[first + k];
        const int y = static_cast<int>(kRowHeight * k);
        row.remove->SetActive(true);
        row.remove->Move(15, 59 + y);
        row.name->SetActive(true);
        row.name->Move(36, 57 + y);
    }
}

void UIMacroReporterWnd::OnProcess()
{
    std::vector<UIButton*> kept;
    for (UIButton* control : m_deletionQueue)
    {
        if (control->m_disabled)
            RemoveChild(control, true);
        else
            kept.push_back(control);
    }
    m_deletionQueue.swap(kept);
    Invalidate();
}

void UIMacroReporterWnd::OnLBtnDown(int x, int y)
{
    // While picking in the world, only the title bar drags the window.
    if (m_active && y >= kTitleHeight)
        return;
    UIFrameWnd::OnLBtnDown(x, y);
}

void UIMacroReporterWnd::OnLBtnUp(int x, int y)
{
    UIFrameWnd::OnLBtnUp(x, y);
    FadeTo(m_active ? kActiveAlpha : 255);
}

void UIMacroReporterWnd::OnWheel(int delta)
{
    if (m_scrollable)
        SendMsg(this, UIScrollBar::kScrollVMsg, delta < 0 ? 3 : -3);
}

std::string UIMacroReporterWnd::FitTextToWidth(const std::string& text, int maxWidth,
                                               const std::function<int(const std::string&)>& width)
{
    if (width(text) <= maxWidth)
        return text;
    std::u16string wide = platform::CodePage::ToUtf16(text);
    while (!wide.empty())
    {
        // A surrogate pair is one character: both halves go together.
        const bool pair = wide.size() >= 2 && wide.back() >= 0xDC00 && wide.back() <= 0xDFFF &&
                          wide[wide.size() - 2] >= 0xD800 && wide[wide.size() - 2] <= 0xDBFF;
        wide.resize(wide.size() - (pair ? 2 : 1));
        const std::string cut = platform::CodePage::FromUtf16(wide) + "...";
        if (width(cut) <= maxWidth)
            return cut;
    }
    return "...";
}

int UIMacroReporterWnd::ParseRange(const std::string& text)
{
    if (text.size() != 1 || !std::isdigit(static_cast<unsigned char>(text[0])))
        return -1;
    return std::min(text[0] - '0', kLargestRange);
}

std::vector<uint8_t> UIMacroReporterWnd::ReportPacket(int actorId)
{
    std::vector<uint8_t> packet(6, 0);
    UIMacroReporterWndLayout::Put16(packet, 0, kReportPacket);
    const auto id = static_cast<uint32_t>(actorId);
    UIMacroReporterWndLayout::Put16(packet, 2, id & 0xFFFF);
    UIMacroReporterWndLayout::Put16(packet, 4, id >> 16);
    return packet;
}

std::vector<uint8_t> UIMacroReporterWnd::RangePacket(int cellX, int cellY, int range)
{
    std::vector<uint8_t> packet(7, 0);
    UIMacroReporterWndLayout::Put16(packet, 0, kRangePacket);
    UIMacroReporterWndLayout::Put16(packet, 2, static_cast<uint32_t>(cellX));
    UIMacroReporterWndLayout::Put16(packet, 4, static_cast<uint32_t>(cellY));
    packet[6] = static_cast<uint8_t>(range);
    return packet;
}

void UIMacroReporterWnd::AddActor(int actorId)
{
    CGameMode* game = UIMacroReporterWndLayout::Game();
    CWorld* world = game ? game->GetWorld() : nullptr;
    CGameActor* actor = world ? world->GetActorByAID(actorId) : nullptr;
    if (!actor)
        return;
    const int job = actor->GetSpriteJob(-1);
    if (!CSessionMgr::IsPcJobId(job))
        return;
    MacroReportEntry entry;
    game->GetNameCardName(entry.name, actorId);
    entry.actorId = actorId;
    entry.job = static_cast<uint16_t>(job);
    if (std::none_of(m_entries.begin(), m_entries.end(),
                     [actorId](const MacroReportEntry& e) { return e.actorId == actorId; }))
        m_entries.push_back(entry);
    AddRow(entry);
    UpdateScrollBar();
}

void UIMacroReporterWnd::AddRow(const MacroReportEntry& entry)
{
    using namespace UIMacroReporterWndLayout;
    if (std::any_of(m_rows.begin(), m_rows.end(),
                    [&entry](const Row& r) { return r.actorId == entry.actorId; }))
        return;
    Row row;
    row.actorId = entry.actorId;
    row.remove = new UIBitmapButton;
    row.remove->SetBitmapName(UIPath("basic_interface\\que_close_on.bmp").c_str(), UIBitmapButton::NORMAL,
                              false);
    row.remove->SetBitmapName(UIPath("basic_interface\\que_close_off.bmp").c_str(), UIBitmapButton::OVER,
                              false);
    row.remove->SetBitmapName(UIPath("basic_interface\\que_close_off.bmp").c_str(), UIBitmapButton::PRESSED,
                              false);
    row.remove->Create(std::max(row.remove->m_bitmapWidth, 12), std::max(row.remove->m_bitmapHeight, 12));
    row.remove->m_id = kRemoveId;
    row.remove->m_value = entry.actorId;
    row.remove->SetActive(false);

    row.name = new UITextButton;
    row.name->Create(kNameWidth, 16);
    row.name->m_id = entry.actorId;
    const std::string caption = FitTextToWidth(
        entry.name, kNameWidth,
        [this](const std::string& text) { return GetTextWidth(text.c_str(), 0, 0, 13, false, false); });
    row.name->SetText(caption.c_str(), kBlack, 0, 13, false, false);
    row.name->m_hoverColor = kNameHover;
    row.name->FitToText();
    row.name->SetToolTip(entry.name.c_str());
    row.name->SetActive(false);

    AddChild(row.remove);
    AddChild(row.name);
    m_rows.push_back(row);
}

void UIMacroReporterWnd::UpdateScrollBar()
{
    if (m_rows.empty() || !m_scrollBar)
        return;
    const int n = static_cast<int>(m_rows.size());
    if (n - kVisibleRows <= 0)
    {
        m_scrollable = false;
        m_firstRow = 0;
        m_scrollBar->SetRange(0, kVisibleRows, n);
    }
    else
    {
        m_scrollable = true;
        m_scrollBar->SetRange(n - kVisibleRows, kVisibleRows, n);
        m_firstRow = std::clamp(m_firstRow, 0, n - kVisibleRows);
    }
    m_scrollBar->SetPos(m_firstRow);
    m_scrollBar->Invalidate();
    Invalidate();
}

void UIMacroReporterWnd::ScrollTo(int first)
{
    const int last = std::max(static_cast<int>(m_rows.size()) - kVisibleRows, 0);
    m_firstRow = std::clamp(first, 0, last);
    if (m_scrollBar)
    {
        m_scrollBar->SetPos(m_firstRow);
        m_scrollBar->Invalidate();
    }
    Invalidate();
}

void UIMacroReporterWnd::QueueRow(const Row& row)
{
    for (UIButton* control : {static_cast<UIButton*>(row.remove), static_cast<UIButton*>(row.name)})
    {
        control->SetActive(false);
        m_deletionQueue.push_back(control);
    }
}

void UIMacroReporterWnd::RemoveRow(int actorId, UIWindow* sender)
{
    std::erase_if(m_entries, [actorId](const MacroReportEntry& e) { return e.actorId == actorId; });
    const auto it =
        std::find_if(m_rows.begin(), m_rows.end(), [sender](const Row& r) { return r.remove == sender; });
    if (it != m_rows.end())
    {
        QueueRow(*it);
        m_rows.erase(it);
    }
    UpdateScrollBar();
    Invalidate();
}

void UIMacroReporterWnd::Report()
{
    using namespace UIMacroReporterWndLayout;
    std::vector<int> ids;
    for (const MacroReportEntry& e : m_entries)
        if (std::find(ids.begin(), ids.end(), e.actorId) == ids.end())
            ids.push_back(e.actorId);
    if (ids.empty())
        return;
    const std::string question = FormatMsgText(MsgStr(2876), {std::to_string(ids.size())});
    if (g_windowMgr.ErrorMsg(question.c_str(), 2, 0, 0, 0, platform::AcpLiteral("메시지").c_str(), 280,
                             120) != kYes)
        return;
    for (int id : ids)
        Send(ReportPacket(id));
    m_entries.clear();
    for (const Row& row : m_rows)
        QueueRow(row);
    m_rows.clear();
    Invalidate();
}

void UIMacroReporterWnd::SendRangeReport(int cellX, int cellY, int range)
{
    UIMacroReporterWndLayout::Send(RangePacket(cellX, cellY, range));
}

void UIMacroReporterWnd::TakeRangeInput()
{
    if (!m_rangeField)
        return;
    const int range = ParseRange(m_rangeField->GetText());
    if (range >= 0)
        m_range = range;
    m_rangeField->SetText(std::to_string(m_range).c_str());
}

void UIMacroReporterWnd::SetMode(int mode, UIWindow* sender)
{
    m_mode = mode;
    for (UIRadioBtn* radio : m_radio)
        if (radio)
            radio->SendMsg(this, UIRadioBtn::kSetStateMsg, 0);
    if (sender)
        sender->SendMsg(this, UIRadioBtn::kSetStateMsg, 1);
    if (m_rangeField)
        m_rangeField->m_readOnly = sender && sender == m_radio[1] ? 0 : 1;
    Invalidate();
}

void UIMacroReporterWnd::ToggleUserInfo(int actorId)
{
    const auto entry = std::find_if(m_entries.begin(), m_entries.end(),
                                    [actorId](const MacroReportEntry& e) { return e.actorId == actorId; });
    if (entry == m_entries.end())
        return;
    if (g_windowMgr.GetWindow(WID_MACRO_USER_INFO))
    {
        g_windowMgr.DeleteWindow(WID_MACRO_USER_INFO);
        return;
    }
    const auto row =
        std::find_if(m_rows.begin(), m_rows.end(), [actorId](const Row& r) { return r.actorId == actorId; });
    const int k = row == m_rows.end() ? 0 : static_cast<int>(row - m_rows.begin()) - m_firstRow;
    auto* info = dynamic_cast<UIMacroUserInfoWnd*>(g_windowMgr.MakeWindow(WID_MACRO_USER_INFO));
    if (!info)
        return;
    info->Move(m_x + 15, m_y + UIMacroReporterWndLayout::kUserInfoTop + kRowHeight * k);
    const char* job = g_sessionMgr.GetJobName(entry->job, -1);
    info->SetInfo(entry->name, job ? job : "");
    info->Invalidate();
}

void UIMacroReporterWnd::Restore(UIRectInfo* record)
{
    // Shown again while open: the record takes the list as it stands first.
    if (record && record == m_saved)
        SaveInfo();
    m_saved = record;
    if (!record)
        return;
    if (!record->IsValid())
        record->SetDefault();
    Resize(record->width, record->height);
    Move(record->x, record->y);
    m_active = record->extras[0] != 0;
    if (m_activeBox)
        m_activeBox->SetCheck(m_active ? 1 : 0);
    m_entries.clear();
    for (const MacroReportEntry& saved : g_windowMgr.m_macroReportEntries)
    {
        m_entries.push_back(saved);
        AddRow(saved);
    }
    UpdateScrollBar();
}

void UIMacroReporterWnd::SaveInfo()
{
    if (!m_saved)
        return;
    m_saved->width = m_width;
    m_saved->height = m_height;
    m_saved->x = m_x;
    m_saved->y = m_y;
    m_saved->extras[0] = m_active ? 1 : 0;
    g_windowMgr.m_macroReportEntries = m_entries;
}

int64_t UIMacroReporterWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 0:
        if (sender && sender == m_rangeField)
        {
            TakeRangeInput();
            return 0;
        }
        break;
    case 6:
        if (a == kCloseButtonId)
        {
            g_windowMgr.DeleteWindow(WID_MACRO_REPORTER);
            return 0;
        }
        if (a == kRemoveId)
            RemoveRow(static_cast<int>(b), sender);
        else if (a == kActiveId && sender == m_activeBox)
        {
            m_active = b != 0;
            FadeTo(m_active ? kActiveAlpha : 255);
        }
        else if (a == kModeId && sender && (sender == m_radio[0] || sender == m_radio[1]))
            SetMode(static_cast<int>(b), sender);
        else if (a == kOkId)
            Report();
        break;
    case UIScrollBar::kScrollVMsg:
        ScrollTo(m_firstRow + static_cast<int>(a));
        break;
    case UIScrollBar::kPageUpMsg:
        ScrollTo(m_firstRow - kVisibleRows);
        break;
    case UIScrollBar::kPageDownMsg:
        ScrollTo(m_firstRow + kVisibleRows);
        break;
    case 34:
        // 0 and -1 carry no record.
        if (a != 0 && a != -1)
            Restore(g_windowMgr.LayoutAt(a));
        return 0;
    case UITextButton::kClickLinkMsg:
        if (sender && dynamic_cast<UITextButton*>(sender))
            ToggleUserInfo(static_cast<int>(a));
        return 0;
    default:
        break;
    }
    return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
}
