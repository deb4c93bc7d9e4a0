#include "windows/party/UISeekPartyListWnd.h"

#include "app/CSoundMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/buttons/UITextButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIScrollBar.h"
#include "controls/lists/UIComboBoxDefWnd.h"
#include "controls/text/UIEditCtrl.h"
#include "controls/text/UIStaticText.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "session/CPartyBookingMgr.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"
#include "windows/common/UIWindowPackets.h"
#include "windows/login/UIDialogParts.h"

#include <algorithm>

const std::array<UISeekPartyListWnd::JobCategory, 9> UISeekPartyListWnd::kJobCategories = {{
    {1766, -1, 1},
    {1755, 1, 4},
    {1756, 5, 6},
    {1757, 11, 13},
    {1758, 24, 6},
    {1759, 30, 7},
    {1760, 37, 6},
    {1761, 43, 13},
    {1762, 56, 8},
}};

namespace
{

constexpr uint32_t kSeekListRowFrame = 0xCECECE;
constexpr uint32_t kSeekListRowFill = 0xFFFFFF;
constexpr uint32_t kSeekListSelected = 0xEF9C73;
constexpr uint32_t kSeekListText = 0x000000;

} // namespace

std::vector<uint8_t> UISeekPartyListWnd::MakeSearchPacket(int level, int mapCode, int jobCode, int lastIndex)
{
    std::vector<uint8_t> packet;
    UIWindowPackets::Put16(packet, 0x0804);
    UIWindowPackets::Put16(packet, level);
    UIWindowPackets::Put16(packet, mapCode);
    UIWindowPackets::Put16(packet, jobCode);
    UIWindowPackets::Put32(packet, lastIndex);
    UIWindowPackets::Put16(packet, CPartyBookingMgr::kPageSize);
    return packet;
}

void UISeekPartyListWnd::OnCreate(int cx, int cy)
{
    m_title = AddTitleLabel("");
    m_title->SetTextEllipsis(MsgStr(1689));
    AddCloseButton();
    AddMiniButton();
    AddFilterLabels();

    m_levelEdit = AddLevelEdit("");
    AddLabel(100, cy - 20, cx - 10, 30, MsgStr(1834), false);
    const std::pair<int, int> headers[] = {{1697, 33}, {407, 106}, {408, 220}, {1698, 365}};
    for (const auto& [msgId, x] : headers)
        AddLabel(x, 104, 50, 20, MsgStr(msgId), false);

    m_scrollBar = new UIScrollBar;
    m_scrollBar->Create(515, 120, UIScrollBar::VERTICAL, 200);
    AddChild(m_scrollBar);

    m_categoryCombo = AddCombo(50, 68, 150);
    m_jobCombo = AddCombo(220, 68, 200);
    m_regionCombo = AddCombo(50, 43, 150);
    m_mapCombo = AddCombo(220, 43, 200);

    m_alarmBox = new UICheckBox;
    m_alarmBox->Create(100, 12);
    m_alarmBox->SetBitmapsAndLabel(platform::AcpLiteral("유저인터페이스\\checkbox_1.bmp").c_str(),
                                   platform::AcpLiteral("유저인터페이스\\checkbox_0.bmp").c_str(), MsgStr(1694));
    m_alarmBox->Move(430, 43);
    m_alarmBox->SetCheckNoNotify(g_partyBookingMgr.alarm ? 1 : 0);
    AddChild(m_alarmBox);

    UIDialogParts::AddButton(this, kCloseId, cx - 45, cy - 24, "btn_ok", "OK");
    UIDialogParts::AddButton(this, kFindId, 480, 37, "btn_find", "Find");
    const std::string chat = platform::AcpLiteral("유저인터페이스\\basic_interface\\direct_chat.bmp");
    UIDialogParts::PlaceButton(this, new UIBitmapButton, kWhisperId, 70, cy - 24, {chat, chat, chat},
                               UIDialogParts::kFallbackButtonWidth, UIDialogParts::kFallbackButtonHeight);

    auto* link = new UITextButton;
    link->SetText(MsgStr(1763), 0, 0, 12, false, false);
    link->m_hoverColor = 0xEFB700;
    link->SetToolTip(MsgStr(1764));
    link->Move(10, cy - 22);
    link->m_id = kRegisterLinkId;
    AddChild(link);

    UIDialogParts::AddButton(this, kHelpId, cx - 110, cy - 24, "battle_field\\btn_help", "?");

    m_firstRow = 0;
    m_selectedRow = -1;
    m_scrollable = false;
    LoadRegionMaps();
    InitJobFilter();
    UpdateScrollBar();
}

void UISeekPartyListWnd::LoadRegionMaps()
{
    CPartyBookingMgr::MapList list = CPartyBookingMgr::ReadMapList(g_sessionMgr.m_sessionLua, 1);
    for (const std::string& region : list.regions)
        m_regionCombo->AddItem(region, 0);
    m_regionMaps = std::move(list.maps);
    m_regionCombo->SetCurSel(0);
    FillMapCombo(1);
}

void UISeekPartyListWnd::FillMapCombo(int regionIndex)
{
    m_mapCombo->ClearItems();
    const auto maps = m_regionMaps.find(regionIndex);
    if (maps == m_regionMaps.end())
        return;
    for (const std::string& name : maps->second)
        m_mapCombo->AddItem(name, 0);
    m_mapCombo->SetCurSel(0);
    m_mapIndex = 0;
    Invalidate();
}

void UISeekPartyListWnd::InitJobFilter()
{
    for (size_t c = 0; c < kJobCategories.size(); ++c)
    {
        m_categoryCombo->AddItem(MsgStr(kJobCategories[c].msgId), 0);
        std::vector<std::string>& names = m_jobNames[c];
        if (c == 0)
            names.emplace_back(MsgStr(1766));
        else
            for (int i = 0; i < kJobCategories[c].count; ++i)
                names.push_back(CPartyBookingMgr::JobName(kJobCategories[c].firstCode + i));
    }
    m_categoryCombo->SetCurSel(0);
    FillJobCombo(0);
}

void UISeekPartyListWnd::FillJobCombo(int category)
{
    if (category < 0 || category >= static_cast<int>(kJobCategories.size()))
        return;
    if (category == m_category && category != 0)
        return;
    m_jobCombo->ClearItems();
    for (const std::string& name : m_jobNames[static_cast<size_t>(category)])
        m_jobCombo->AddItem(name, 0);
    m_jobCombo->SetCurSel(0);
    m_category = category;
    m_jobIndex = 1;
    Invalidate();
}

void UISeekPartyListWnd::Search(bool nextPage)
{
    const int level = ParseLevelText(m_levelEdit->GetText());
    if (level < 0)
        return MessageBox(MsgStr(1770));
    const int maxLevel = CPartyBookingMgr::MaxBaseLevel();
    if (level > maxLevel)
        return MessageBox(FormatMsgText(MsgStr(2601), {std::to_string(maxLevel)}));
    const int mapCode = m_regionIndex == 0 ? 0 : (m_regionIndex << 8 | m_mapIndex);
    const int jobCode =
        m_category == 0 ? -1 : kJobCategories[static_cast<size_t>(m_category)].firstCode + m_jobIndex - 1;
    int lastIndex = 0;
    if (!nextPage)
    {
        if (level == m_lastLevel && mapCode == m_lastMapCode && jobCode == m_lastJobCode)
            return;
        g_partyBookingMgr.ClearRows();
    }
    else
    {
        if (!g_partyBookingMgr.moreResults)
        {
            g_partyBookingMgr.RevealPending();
            UpdateScrollBar();
            Invalidate();
            return;
        }
        lastIndex = g_partyBookingMgr.lastIndex;
    }
    UIWindowPackets::Send(MakeSearchPacket(level, mapCode, jobCode, lastIndex));
    m_lastLevel = static_cast<int16_t>(level);
    m_lastMapCode = static_cast<int16_t>(mapCode);
    m_lastJobCode = static_cast<int16_t>(jobCode);

    std::string title = MsgStr(1765);
    if (level > 0)
        title += " Level: " + std::to_string(level);
    if (m_regionIndex != 0)
        title += " Map: " + m_regionCombo->GetText() + " " + m_mapCombo->GetText();
    if (m_category != 0)
        title += " Job: " + m_jobCombo->GetText();
    m_title->SetTextEllipsis(title.c_str());
    g_partyBookingMgr.SetSearchFilter(level, mapCode, jobCode);
    UpdateScrollBar();
    Invalidate();
}

void UISeekPartyListWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    DrawTitleBar();
    if (m_minimised)
        return;
    DrawBody();
    const auto& rows = g_partyBookingMgr.ShownRows();
    // The last booking row keeps its frame's bottom edge, also above a more row.
    int last = static_cast<int>(rows.size()) - 1;
    if (!rows.empty() && rows.rbegin()->second.display.moreRow)
        --last;
    int index = 0, line = 0;
    for (auto it = rows.begin(); it != rows.end() && line < kVisibleLines; ++it, ++index)
    {
        if (index < m_firstRow)
            continue;
        const CPartyBookingMgr::lcDisplay& row = it->second.display;
        const int y = kRowTop + kRowHeight * line++;
        DrawRectFrame(20, y - 1, 510, 40, kSeekListRowFrame);
        if (row.moreRow)
        {
            FillRect(21, y, 508, 39, kSeekListRowFill);
            DrawBitmap(22, y + 1, GetUIBitmap(platform::AcpLiteral("유저인터페이스\\basic_interface\\more_info.bmp")),
                       0);
            continue;
        }
        if (index == m_selectedRow)
            FillRect(20, y - 1, 510, 40, kSeekListSelected);
        else
            FillRect(21, y, 508, index == last ? 38 : 39, kSeekListRowFill);
        TextOutA(22, y + 2, row.time.c_str(), 0, 0, 12, kSeekListText, false, false);
        std::string name;
        GetEllipsisTextEx(name, 130, row.name.c_str(), 0, 12, false);
        TextOutA(76, y + 2, name.c_str(), 0, 0, 12, kSeekListText, false, false);
        TextOutA(215, y + 2, row.levelBand.c_str(), 0, 0, 12, kSeekListText, false, false);
        TextOutA(280, y + 2, row.place.c_str(), 0, 0, 12, kSeekListText, false, false);
        TextOutA(22, y + 22, row.jobs.c_str(), 0, 0, 12, kSeekListText, false, false);
    }
    UpdateScrollBar();
    DrawButtonBar();
}

void UISeekPartyListWnd::UpdateScrollBar()
{
    const int lines = g_partyBookingMgr.RowCount();
    const int maxPos = std::max(lines - kVisibleLines, 0);
    m_scrollable = maxPos > 0;
    if (m_scrollable)
    {
        m_scrollBar->SetRange(maxPos, kVisibleLines, lines);
        m_firstRow = std::clamp(m_firstRow, 0, lines - kVisibleLines);
        m_scrollBar->SetPos(m_firstRow);
    }
    else
    {
        m_firstRow = 0;
        m_scrollBar->SetRange(0, kVisibleLines, lines);
    }
    m_scrollBar->Invalidate();
}

int UISeekPartyListWnd::ScrollBy(int delta)
{
    const int before = m_firstRow;
    const int lines = g_partyBookingMgr.RowCount();
    m_firstRow = std::clamp(m_firstRow + delta, 0, std::max(lines - kVisibleLines, 0));
    if (m_firstRow == before)
        return 0;
    UpdateScrollBar();
    Invalidate();
    return m_firstRow - before;
}

int UISeekPartyListWnd::RowAtPoint(int x, int y) const
{
    if (x < 20 || x > m_width - 20 || y < 120 || y > m_height - 30)
        return -1;
    // The list area reaches one pixel line below the fifth row: no row is drawn there.
    const int line = (y - 120) / kRowHeight;
    if (line >= kVisibleLines)
        return -1;
    const int index = m_firstRow + line;
    return index < g_partyBookingMgr.RowCount() ? index : -1;
}

void UISeekPartyListWnd::SelectRowAt(int x, int y)
{
    const int row = RowAtPoint(x, y);
    if (row != m_selectedRow)
    {
        m_selectedRow = row;
        Invalidate();
    }
}

void UISeekPartyListWnd::OnLBtnDown(int x, int y)
{
    if (y >= 120)
        SelectRowAt(x, y);
    else
        UIBookingFrameWnd::OnLBtnDown(x, y);
}

void UISeekPartyListWnd::OnLBtnDblClk(int x, int y)
{
    if (y < 120)
        return;
    SelectRowAt(x, y);
    Whisper();
}

void UISeekPartyListWnd::OnWheel(int delta)
{
    if (m_scrollable)
        SendMsg(this, UIScrollBar::kScrollVMsg, delta > 0 ? -3 : 3);
}

void UISeekPartyListWnd::Whisper()
{
    if (m_selectedRow < 0 || m_selectedRow < m_firstRow)
        return;
    const auto& rows = g_partyBookingMgr.ShownRows();
    if (m_selectedRow >= static_cast<int>(rows.size()))
        return;
    const auto row = std::next(rows.begin(), m_selectedRow);
    if (row->second.display.moreRow)
    {
        const int64_t key = row->first;
        SendMsg(this, 6, kNextPageId);
        g_partyBookingMgr.EraseRow(key);
        m_selectedRow = -1;
        UpdateScrollBar();
        Invalidate();
        return;
    }
    const std::string name = row->second.display.name;
    const char* own = g_sessionMgr.GetCharName();
    if (own && name == own)
        return;
    g_windowMgr.SendMsg(14, reinterpret_cast<intptr_t>(name.c_str()));
}

bool UISeekPartyListWnd::MatchesSearch(const PARTY_BOOKING_ENTRY& entry) const
{
    if (m_lastLevel > 0 && (entry.level < m_lastLevel || entry.level > m_lastLevel + CPartyBookingMgr::kLevelBand))
        return false;
    if (m_lastMapCode > 0 && entry.mapCode != m_lastMapCode)
        return false;
    if (m_lastJobCode <= 0)
        return true;
    return std::find(entry.jobs.begin(), entry.jobs.end(), m_lastJobCode) != entry.jobs.end();
}

void UISeekPartyListWnd::PlayAlarm()
{
    if (!m_alarmBox || !m_alarmBox->GetCheck())
        return;
    if (g_soundMgr)
        g_soundMgr->PlayWave("party_alarm.wav", 0, 0, 0, 250, 40, 1.0f);
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(1753)), 0xFFFF00, 14);
}

int64_t UISeekPartyListWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 6:
        switch (a)
        {
        case kFindId:
            Search(false);
            return 0;
        case kNextPageId:
            Search(true);
            return 0;
        case kWhisperId:
            Whisper();
            return 0;
        case kCloseId:
            g_partyBookingMgr.alarm = m_alarmBox && m_alarmBox->GetCheck() != 0;
            g_windowMgr.DeleteWindow(WID_SEEK_PARTY_LIST);
            return 0;
        case kMinimiseId:
            ToggleMinimise(kTitleHeight);
            return 0;
        case kRedrawId:
            Invalidate();
            return 0;
        case kHelpId:
            g_windowMgr.MakeWindow(WID_PARTY_BOOKING_HELP);
            return 0;
        default:
            break;
        }
        break;
    case UITextButton::kClickLinkMsg:
        if (a == kRegisterLinkId)
        {
            if (!g_windowMgr.DeleteWindow(WID_SEEK_PARTY_MB))
                g_windowMgr.MakeWindow(WID_SEEK_PARTY_MB);
            return 0;
        }
        break;
    case UIComboBoxDefWnd::kChoiceMsg:
        if (sender == m_regionCombo)
        {
            FillMapCombo(static_cast<int>(a) + 1);
            m_regionIndex = static_cast<int>(a);
        }
        else if (sender == m_mapCombo)
            m_mapIndex = static_cast<int>(a);
        else if (sender == m_categoryCombo)
            FillJobCombo(static_cast<int>(a));
        else if (sender == m_jobCombo)
            m_jobIndex = static_cast<int>(a) + 1;
        else
            break;
        return 0;
    case UIScrollBar::kScrollVMsg:
        return ScrollBy(static_cast<int>(a));
    case UIScrollBar::kPageUpMsg:
        return ScrollBy(-(kVisibleLines - 1));
    case UIScrollBar::kPageDownMsg:
        return ScrollBy(kVisibleLines - 1);
    default:
        break;
    }
    return UIBookingFrameWnd::SendMsg(sender, msg, a, b, c, d);
}
