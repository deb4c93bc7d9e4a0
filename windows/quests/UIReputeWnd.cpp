#include "windows/quests/UIReputeWnd.h"

#include "controls/buttons/UIBasicButton.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/lists/UIComboBoxDefWnd.h"
#include "controls/lists/UIComboBoxEx.h"
#include "controls/text/UIEditCtrl.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "resource/CBitmapRes.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

namespace
{

constexpr int kReputeTitleMsg = 3827;
constexpr int kReputeStepMsg = 3828;
constexpr int kReputeAllGroupsMsg = 3829;
constexpr int kReputeWaitingMsg = 3830;
constexpr int kReputeSearchMsg = 3777;
constexpr int kReputePrevTipMsg = 1053;
constexpr int kReputeNextTipMsg = 1054;
constexpr int kReputeCloseMsg = 3045;
constexpr int kReputeFont = 12;
constexpr int kReputeColumnStep = 316;
constexpr int kReputeLineStep = 86;

// The colours below are written red-lowest, as the fills and the text take them; fills
// want the opaque alpha on top.
constexpr uint32_t ReputeFill(uint32_t colorref)
{
    return 0xFF000000u | colorref;
}

std::string ReputePath(const char* name)
{
    return UIPath((std::string("Reputation\\") + name).c_str());
}

// The message of the step's points filled with the number; the message table may write
// the 64-bit conversion the old way ("%I64d").
std::string ReputeStepText(int64_t points)
{
    std::string format = MsgStr(kReputeStepMsg);
    for (size_t at = format.find("%I64"); at != std::string::npos; at = format.find("%I64", at + 1))
        format.replace(at + 1, 3, "ll");
    return FormatMsgText(format, {std::to_string(points)});
}

int ReputeComboIndexOf(const UIComboBoxDefWnd& combo, const std::string& text)
{
    if (!combo.m_list)
        return -1;
    for (const auto& [index, entry] : combo.m_list->m_entries)
        if (entry.text == text)
            return index;
    return -1;
}

} // namespace

unsigned UIReputeWnd::PageCount(size_t listSize)
{
    return listSize == 0 ? 1u : static_cast<unsigned>((listSize - 1) / kRowsPerPage + 1);
}

unsigned UIReputeWnd::ClampPage(unsigned n, unsigned pageCount)
{
    return std::max(1u, std::min(n, pageCount));
}

UIReputeWnd::Lights UIReputeWnd::LightsOf(const CReputeMgr::lcInfo& info)
{
    Lights lights;
    lights.red = info.point < 0;
    // The negative side's lights count down from its extent; a point of INT64_MIN has no
    // positive value, so its size is taken as the largest one.
    const int64_t size = info.point == INT64_MIN ? INT64_MAX : (info.point < 0 ? -info.point : info.point);
    lights.total = (lights.red ? info.MaxPoint_Negative : info.MaxPoint_Positive) / 1000;
    lights.lit = size / 1000;
    return lights;
}

int64_t UIReputeWnd::StepPoints(int64_t point)
{
    const int64_t m = point % 1000;
    return m < 0 ? -m : m;
}

int UIReputeWnd::GaugeWidth(int64_t point)
{
    const float share = static_cast<float>(StepPoints(point)) / 1000.0f;
    return static_cast<int>(share * static_cast<float>(kGaugeWidth));
}

void UIReputeWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    AddSystemButton();
    AddCloseButton("", 0);

    m_combo = new UIComboBoxDefWnd;
    m_combo->m_listHeight = 160;
    m_combo->m_fillRed = m_combo->m_fillGreen = m_combo->m_fillBlue = 239;
    m_combo->m_edgeRed = m_combo->m_edgeGreen = m_combo->m_edgeBlue = 99;
    m_combo->Create(122, 18);
    m_combo->Move(8, 25);
    AddChild(m_combo);

    m_search = new UIEditCtrl;
    m_search->Create(200, 18);
    m_search->Move(136, 25);
    m_search->m_maxLength = 20;
    m_search->m_keepText = 1;
    // Framed: a dark grey line around the light grey field.
    m_search->m_plainBackground = 0;
    m_search->SetBackColor(239, 239, 239);
    m_search->SetBorderColor(99, 99, 99);
    AddChild(m_search);

    auto* searchButton = new UIBitmapButton;
    searchButton->m_caption = MsgStr(kReputeSearchMsg);
    UIDialogParts::PlaceButton(
        this, searchButton, kSearchId, 336, 25,
        {ReputePath("btn_search.bmp"), ReputePath("btn_search_over.bmp"), ReputePath("btn_search_press.bmp")},
        42, 18);
    m_defaultButtonId = kSearchId;

    m_prev = new UIBitmapButton;
    m_prev->SetToolTip(MsgStr(kReputePrevTipMsg));
    const std::string prev = ReputePath("arrow_prev.bmp");
    UIDialogParts::PlaceButton(this, m_prev, kPrevId, 567, 402, {prev, prev, prev}, 14, 14);
    m_prev->SetActive(false);
    m_next = new UIBitmapButton;
    m_next->SetToolTip(MsgStr(kReputeNextTipMsg));
    const std::string next = ReputePath("arrow_next.bmp");
    UIDialogParts::PlaceButton(this, m_next, kNextId, 623, 402, {next, next, next}, 14, 14);
    m_next->SetActive(false);

    auto* close = new UIBasicButton;
    close->Create(42, 20);
    close->SetText(42, MsgStr(kReputeCloseMsg));
    close->Move(589, 425);
    close->m_id = kCloseButtonId;
    AddChild(close);

    m_combo->AddItem(MsgStr(kReputeAllGroupsMsg), 0);
    if (CReputeMgr* repute = CReputeMgr::GetInstance())
    {
        for (const std::string& name : repute->GetGroupNames())
            m_combo->AddItem(name, 0);
        m_shown = repute->GetAllReputes();
    }
    m_combo->SetCurSel(0);
    SetPage(1);
}

void UIReputeWnd::SetPage(unsigned n)
{
    m_pageCount = PageCount(m_shown.size());
    m_page = ClampPage(n, m_pageCount);
    if (m_prev)
        m_prev->SetActive(m_page > 1);
    if (m_next)
        m_next->SetActive(m_page < m_pageCount);
}

void UIReputeWnd::ClearHighlights()
{
    const size_t first = static_cast<size_t>(m_page - 1) * kRowsPerPage;
    for (size_t i = first; i < first + kRowsPerPage && i < m_shown.size(); ++i)
        m_shown[i]->highlight = false;
}

void UIReputeWnd::SelectGroup(const std::string& text)
{
    m_shown.clear();
    CReputeMgr* repute = CReputeMgr::GetInstance();
    if (text == MsgStr(kReputeAllGroupsMsg))
    {
        m_shown = repute->GetAllReputes();
        m_groupBoxShown = 0;
        return;
    }
    m_shown = repute->GetGroupReputes(text);
    m_groupBoxShown = 1;
    // Points are summed with wrap-around: a list of extreme standings must not trap.
    uint64_t sum = 0;
    for (const CReputeMgr::lcInfo* info : m_shown)
        sum += static_cast<uint64_t>(info->point);
    m_groupPoints = static_cast<int64_t>(sum);
}

void UIReputeWnd::ComboChanged()
{
    const std::string text = m_combo ? m_combo->GetText() : std::string();
    if (text.empty())
        return;
    if (m_search)
        m_search->SetText("");
    ClearHighlights();
    SelectGroup(text);
    SetPage(1);
    Invalidate();
}

void UIReputeWnd::Search()
{
    const std::string text = m_search ? m_search->GetText() : std::string();
    if (text.empty())
    {
        SendMsg(m_combo, kComboChangedMsg);
        return;
    }
    ClearHighlights();
    m_shown = CReputeMgr::GetInstance()->SearchReputes(text);
    SetPage(1);
    Invalidate();
}

void UIReputeWnd::ChooseGroupText(const char* text)
{
    if (!text || !m_combo)
        return;
    int index = 0;
    if (std::string(text) != MsgStr(kReputeAllGroupsMsg))
        index = ReputeComboIndexOf(*m_combo, text);
    if (index < 0)
        return;
    m_combo->SetCurSel(index);
    SendMsg(m_combo, kComboChangedMsg);
}

void UIReputeWnd::Refresh()
{
    const std::string text = m_search ? m_search->GetText() : std::string();
    if (!text.empty())
        m_shown = CReputeMgr::GetInstance()->SearchReputes(text);
    else
    {
        const std::string group = m_combo ? m_combo->GetText() : std::string();
        if (group.empty())
            return;
        SelectGroup(group);
    }
    SetPage(m_page);
    Invalidate();
}

int64_t UIReputeWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 6:
        switch (a)
        {
        case kCloseButtonId:
            ClearHighlights();
            g_windowMgr.DeleteWindow(WID_REPUTE);
            break;
        case kPrevId:
            ClearHighlights();
            SetPage(m_page > 1 ? m_page - 1 : 1);
            Invalidate();
            break;
        case kNextId:
            ClearHighlights();
            SetPage(m_page + 1);
            Invalidate();
            break;
        case kSearchId:
            Search();
            break;
        default:
            break;
        }
        break;
    case kSelectGroupMsg:
        ChooseGroupText(reinterpret_cast<const char*>(a));
        break;
    case kComboChangedMsg:
        if (sender == m_combo)
            ComboChanged();
        break;
    case kListReceivedMsg:
        Refresh();
        break;
    default:
        break;
    }
    return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
}

void UIReputeWnd::OnDraw()
{
    ClearDC(0xFFFFFFFFu);
    const int title = DrawTitleBar(false, MsgStr(kReputeTitleMsg), 0);
    const int bar = DrawButtonBar(2, 0, 1);
    DrawRectFrame(0, title - 1, m_width, m_height - bar - title + 2, ReputeFill(0xC6C6C6));
    DrawRectFrame(0, title, m_width, 1, ReputeFill(0x000000));
    const CReputeMgr* repute = CReputeMgr::GetInstance();
    if (repute && repute->waiting == 1)
    {
        DrawWaiting();
        return;
    }
    const size_t first = static_cast<size_t>(m_page - 1) * kRowsPerPage;
    for (size_t r = 0; r < kRowsPerPage && first + r < m_shown.size(); ++r)
        DrawEntry(static_cast<int>(r), *m_shown[first + r]);
    if (m_groupBoxShown)
        DrawGroupBox();
    DrawPageIndicator();
}

void UIReputeWnd::DrawWaiting()
{
    DrawRoundRect(225, 155, 190, 140, ReputeFill(0xCE9484));
    FillRoundRect(226, 156, 188, 138, ReputeFill(0xFFE7DE));
    FillRoundRect(231, 161, 178, 128, ReputeFill(0xFFFFFF));
    DrawBitmap(288, 182, GetUIBitmap(UIPath("basic_interface\\notice_ruroze.bmp")), 1);
    TextOutCentered(225, 260, MsgStr(kReputeWaitingMsg), 190, 0, 15, 0xC89482, true);
}

void UIReputeWnd::DrawLight(int x, int y, const char* colour)
{
    const std::string name = std::string("light_") + colour + ".bmp";
    if (DrawBitmap(x, y, GetUIBitmap(ReputePath(name.c_str())), 1))
        return;
    // Without the pictures a light is a small square of its colour, so the row still reads.
    const uint32_t plain = colour[0] == 'r' ? 0x0000FF : colour[0] == 'b' ? 0xCD9279 : 0xC6C6C6;
    FillRect(x, y, kLightSize, kLightSize, ReputeFill(plain));
}

void UIReputeWnd::DrawEntry(int row, const CReputeMgr::lcInfo& info)
{
    const int x = (row % 2) * kReputeColumnStep;
    const int y = (row / 2) * kReputeLineStep;
    const char* back = info.highlight ? "bg_highlight.bmp" : "bg_info.bmp";
    if (!DrawBitmap(x + 7, y + 50, GetUIBitmap(ReputePath(back)), 0))
        DrawRectFrame(x + 7, y + 50, 310, 80, ReputeFill(info.highlight ? 0xFF9060 : 0xC6C6C6));
    TextOutA(x + 12, y + 56, info.Name.c_str(), 0, 0, kReputeFont, 0x000000, true, false);

    // Entries of absurd ranges are drawn with as many lights as fit under the gauge.
    const Lights lights = LightsOf(info);
    for (int64_t k = 0; k < LightsDrawn(lights.total); ++k)
        DrawLight(x + 12 + kLightStep * static_cast<int>(k), y + 72, "empty");
    for (int64_t k = 0; k < LightsDrawn(lights.lit); ++k)
        DrawLight(x + 12 + kLightStep * static_cast<int>(k), y + 72, lights.red ? "red" : "blue");

    FillRect(x + 12, y + 100, GaugeWidth(info.point), 6, ReputeFill(info.point < 0 ? 0x0000FF : 0xCD9279));
    const std::string text = ReputeStepText(StepPoints(info.point));
    TextOutRightAligned(x + 311, y + 114, text.c_str(), 0, 0, kReputeFont, 0x000000, true);
}

void UIReputeWnd::DrawGroupBox()
{
    FillRect(375, 26, 256, 16, ReputeFill(0xEFEFEF));
    DrawRectFrame(374, 25, 258, 18, ReputeFill(0x636363));
    TextOutA(377, 29, "GROUP :", 0, 0, kReputeFont, 0x000000, true, false);
    char text[64];
    std::snprintf(text, sizeof text, "%" PRId64 " P", m_groupPoints);
    TextOutRightAligned(627, 29, text, 0, 0, kReputeFont, 0x000000, true);
    DrawLight(439, 28, m_groupPoints == 0 ? "empty" : m_groupPoints > 0 ? "blue" : "red");
}

void UIReputeWnd::DrawPageIndicator()
{
    const char* slash = " / ";
    const int w = GetTextWidth(slash, 0, 0, kReputeFont, true, false);
    TextOutCentered(574, 402, slash, 49, 0, kReputeFont, 0x000000, true);
    const std::string page = std::to_string(m_page);
    TextOutRightAligned(574 + (49 - w) / 2, 402, page.c_str(), 0, 0, kReputeFont, 0x000000, true);
    const std::string count = std::to_string(m_pageCount);
    TextOutA(574 + (49 + w) / 2, 402, count.c_str(), 0, 0, kReputeFont, 0x000000, true, false);
}
