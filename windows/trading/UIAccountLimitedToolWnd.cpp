#include "windows/trading/UIAccountLimitedToolWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/text/UIEditCtrl.h"
#include "controls/text/UIStaticText.h"
#include "controls/text/UITextViewer.h"
#include "foundation/math/NSystemTime.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "ui/UIWindowMgr.h"
#include "windows/common/UIWindowPackets.h"
#include "windows/login/UIDialogParts.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <ctime>
#include <limits>
#include <utility>

namespace UIAccountLimitedToolWndParts
{

constexpr uint16_t kSearchPacket = 0x0B53, kRegisterPacket = 0x0BAC, kDeletePacket = 0x0B4A;

constexpr int kTitleMsg = 3650;
constexpr int kEnterNameMsg = 2512, kEnterCountMsg = 2508, kEnterTimeMsg = 2509, kTimeRangeMsg = 2510;
constexpr int kRentalLimitMsg = 3917;
constexpr int kRegisteredLineMsg = 3660, kRegisteredMsg = 2515, kRegisterFailedMsg = 2516;
constexpr int kDeleteFailedMsg = 2518, kDeletedMsg = 2519;

// Canvas colours: red in the low byte.
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kBar = 0x99938A;
constexpr uint32_t kGreyPanel = 0xFF969696u;

constexpr int kEditHeight = 17;
constexpr int kEditMaxBytes = 24;

struct EditPlace
{
    int x, y, width;
};
constexpr std::array<EditPlace, UIAccountLimitedToolWnd::kEditCount> kEditPlaces = {{
    {90, 25, 200},
    {90, 77, 60},
    {90, 99, 35},
    {135, 99, 35},
    {240, 99, 35},
    {285, 99, 35},
    {90, 121, 35},
    {135, 121, 35},
    {240, 121, 35},
    {285, 121, 35},
    {90, 151, 80},
    {240, 151, 35},
    {285, 151, 35},
}};

// The range of each date edit by its place in a date row: month, day, hour, minute.
struct Range
{
    int low, high;
};
constexpr std::array<Range, 4> kDateRanges = {{{1, 12}, {1, 31}, {0, 23}, {0, 59}}};

struct Label
{
    int msgId, y;
};
constexpr std::array<Label, 6> kLabels = {
    {{3651, 28}, {3652, 50}, {3653, 80}, {3654, 102}, {3655, 124}, {3916, 154}}};

void PutText(std::vector<uint8_t>& out, const std::string& text, size_t bytes)
{
    const size_t at = out.size();
    out.resize(at + bytes, 0);
    std::copy_n(text.begin(), std::min(text.size(), bytes), out.begin() + static_cast<std::ptrdiff_t>(at));
}

int32_t LocalSeconds(std::tm& parts)
{
    parts.tm_sec = 0;
    parts.tm_isdst = -1; // the zone decides, across a daylight-saving change too
    int64_t seconds = -1;
    if (!NSystemTime::FromLocal(parts, seconds) || seconds < std::numeric_limits<int32_t>::min() ||
        seconds > std::numeric_limits<int32_t>::max())
        return -1;
    return static_cast<int32_t>(seconds);
}

} // namespace UIAccountLimitedToolWndParts

void UIAccountLimitedToolWnd::OnCreate(int cx, int cy)
{
    using namespace UIAccountLimitedToolWndParts;
    AddCloseButton(nullptr, 0);
    for (int i = 0; i < kEditCount; ++i)
    {
        auto* edit = new UIEditCtrl;
        edit->Create(kEditPlaces[i].width, kEditHeight);
        edit->Move(kEditPlaces[i].x, kEditPlaces[i].y);
        edit->m_maxLength = kEditMaxBytes;
        edit->SetBackColor(242, 242, 242);
        edit->m_readOnly = i == NAME ? 0 : 1;
        AddChild(edit);
        m_edits[i] = edit;
    }
    m_itemNumber = new UIStaticText;
    m_itemNumber->Create(200, kEditHeight);
    m_itemNumber->Move(90, 47);
    m_itemNumber->m_backColor = kGreyPanel;
    AddChild(m_itemNumber);

    m_search = UIDialogParts::AddButton(this, kSearchId, 0, 22, "btn_search", "Search");
    m_search->Move(cx - 70, 22);
    m_add = UIDialogParts::AddButton(this, kAddId, 15, 184, "btn_AddItem", "Add");
    m_delete = UIDialogParts::AddButton(this, kDeleteId, 260, 184, "btn_deleteItem", "Delete");
    for (auto [button, name] :
         {std::pair{m_search, "btn_search_c.bmp"}, std::pair{m_add, "btn_AddItem_c.bmp"},
          std::pair{m_delete, "btn_deleteItem_c.bmp"}})
        button->SetBitmapName(UIPath(name).c_str(), UIBitmapButton::DISABLED, false);
    SetFormButtons(false, false);

    const int h = m_add->m_height;
    m_log = new UITextViewer;
    m_log->Create(10, h + 189, cx - 20, std::max(cy - h - 199, 0), 0);
    m_log->m_bgColor = kGreyPanel;
    AddChild(m_log);
}

void UIAccountLimitedToolWnd::OnDraw()
{
    using namespace UIAccountLimitedToolWndParts;
    DrawTitleBar(false, MsgStr(kTitleMsg), 0);
    DrawBody(17, m_width, nullptr);
    for (const Label& label : kLabels)
        TextOutA(5, label.y, MsgStr(label.msgId), 0, 0, 12, kBlack, false, false);
    for (int y : {102, 124})
    {
        TextOutA(127, y, "/", 0, 0, 12, kBlack, false, false);
        TextOutA(172, y, "(MM/DD)", 0, 0, 12, kBlack, false, false);
    }
    TextOutA(172, 154, "(DD)", 0, 0, 12, kBlack, false, false);
    for (int y : {102, 124, 154})
    {
        TextOutA(278, y, ":", 0, 0, 12, kBlack, false, false);
        TextOutA(322, y, "(HH:MM)", 0, 0, 12, kBlack, false, false);
    }
    for (int y : {70, 144, 174})
        FillRect(3, y, m_width - 6, 2, kBar);
}

UIAccountLimitedToolWnd::Texts UIAccountLimitedToolWnd::EditTexts() const
{
    Texts texts;
    for (int i = 0; i < kEditCount; ++i)
        if (m_edits[i])
            texts[i] = m_edits[i]->GetText();
    return texts;
}

int UIAccountLimitedToolWnd::Number(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    int64_t value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = std::min<int64_t>(value * 10 + (text[i] - '0'), int64_t{INT_MAX} + 1);
    value = negative ? -value : value;
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

UIAccountLimitedToolWnd::Refusal UIAccountLimitedToolWnd::CheckAdd(const Texts& texts)
{
    using namespace UIAccountLimitedToolWndParts;
    if (Number(texts[COUNT]) <= 0)
        return {kEnterCountMsg, COUNT};
    for (int edit = START_MONTH; edit < RENTAL_DAYS; ++edit)
    {
        if (texts[edit].empty())
            return {kEnterTimeMsg, edit};
        const Range range = kDateRanges[(edit - START_MONTH) % 4];
        const int value = Number(texts[edit]);
        if (value < range.low || value > range.high)
            return {kTimeRangeMsg, edit};
    }
    if (Number(texts[RENTAL_DAYS]) > kMaxRentalDays)
        return {kRentalLimitMsg, RENTAL_DAYS};
    return {};
}

int32_t UIAccountLimitedToolWnd::SaleTime(int64_t now, int month, int day, int hour, int minute)
{
    std::tm parts{};
    if (!NSystemTime::ToLocal(now, parts))
        return -1;
    parts.tm_mon = month - 1; // months count from 0 here
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    return UIAccountLimitedToolWndParts::LocalSeconds(parts);
}

int32_t UIAccountLimitedToolWnd::RentalTime(int64_t now, int days, int hours, int minutes)
{
    std::tm parts{};
    if (!NSystemTime::ToLocal(now, parts))
        return -1;
    parts.tm_mday = days == 0 ? kDefaultRentalDay : days;
    parts.tm_hour = hours;
    parts.tm_min = minutes;
    return UIAccountLimitedToolWndParts::LocalSeconds(parts);
}

std::vector<uint8_t> UIAccountLimitedToolWnd::SearchPacket(const std::string& name)
{
    std::vector<uint8_t> out;
    UIWindowPackets::Put16(out, UIAccountLimitedToolWndParts::kSearchPacket);
    UIAccountLimitedToolWndParts::PutText(out, name, kNameBytes);
    return out;
}

std::vector<uint8_t> UIAccountLimitedToolWnd::RegisterPacket(int32_t itemId, int32_t count, int32_t start,
                                                             int32_t end, int32_t rental)
{
    std::vector<uint8_t> out;
    UIWindowPackets::Put16(out, UIAccountLimitedToolWndParts::kRegisterPacket);
    for (int32_t value : {itemId, count, start, end, rental})
        UIWindowPackets::Put32(out, value);
    return out;
}

std::vector<uint8_t> UIAccountLimitedToolWnd::DeletePacket(int32_t itemId)
{
    std::vector<uint8_t> out;
    UIWindowPackets::Put16(out, UIAccountLimitedToolWndParts::kDeletePacket);
    UIWindowPackets::Put32(out, itemId);
    return out;
}

void UIAccountLimitedToolWnd::LogLine(const std::string& text)
{
    if (!m_log)
        return;
    std::vector<char> writable(text.begin(), text.end());
    writable.push_back('\0');
    m_log->SendMsg(this, UITextViewer::kAddTextMsg, reinterpret_cast<intptr_t>(writable.data()),
                   kLogWrapBytes);
    if (m_log->m_canScroll)
        m_log->SendMsg(this, 7, m_log->LineCount());
}

void UIAccountLimitedToolWnd::Select(int edit)
{
    if (UIEditCtrl* e = EditAt(edit))
    {
        g_windowMgr.SetFocusEdit(e);
        e->SelectAll();
    }
}

void UIAccountLimitedToolWnd::SetFormWritable(bool writable)
{
    for (int i = COUNT; i < kEditCount; ++i)
        if (m_edits[i])
        {
            m_edits[i]->m_readOnly = writable ? 0 : 1;
            // A field that turns read-only while typed in gives the typing to the name.
            if (!writable && g_windowMgr.GetFocusEdit() == m_edits[i])
                Select(NAME);
        }
}

void UIAccountLimitedToolWnd::SetFormButtons(bool addOn, bool deleteOn)
{
    for (auto [button, on] : {std::pair{m_add, addOn}, std::pair{m_delete, deleteOn}})
        if (button)
        {
            button->m_disabled = !on;
            button->SetButtonState(0);
        }
    Invalidate();
}

void UIAccountLimitedToolWnd::Search()
{
    const std::string name = m_edits[NAME] ? m_edits[NAME]->GetText() : std::string();
    if (name.empty())
    {
        LogLine(MsgStr(UIAccountLimitedToolWndParts::kEnterNameMsg));
        Select(NAME);
        return;
    }
    if (name.size() < kNameBytes)
        UIWindowPackets::Send(SearchPacket(name));
}

void UIAccountLimitedToolWnd::Add()
{
    const Texts texts = EditTexts();
    if (const Refusal refusal = CheckAdd(texts); refusal.msgId != 0)
    {
        LogLine(MsgStr(refusal.msgId));
        Select(refusal.edit);
        return;
    }
    int n[kEditCount];
    for (int i = 0; i < kEditCount; ++i)
        n[i] = Number(texts[i]);
    const int64_t now = NSystemTime::NowSeconds();
    const int32_t start = SaleTime(now, n[2], n[3], n[4], n[5]);
    const int32_t end = SaleTime(now, n[6], n[7], n[8], n[9]);
    const int32_t rental = RentalTime(now, n[RENTAL_DAYS], n[RENTAL_HOURS], n[RENTAL_MINUTES]);
    UIWindowPackets::Send(RegisterPacket(m_itemId, n[COUNT], start, end, rental));
}

void UIAccountLimitedToolWnd::OnAnswer(intptr_t kind, intptr_t value)
{
    using namespace UIAccountLimitedToolWndParts;
    if (kind == 0)
    {
        m_itemId = static_cast<int32_t>(value);
        if (m_itemNumber)
            m_itemNumber->SetText(std::to_string(m_itemId).c_str(), 0);
        SetFormButtons(true, true);
        SetFormWritable(true);
    }
    else if (kind == 1 && value == 0)
    {
        const Texts texts = EditTexts();
        std::initializer_list<std::string> fields = {texts[NAME],
                                                     std::to_string(Number(texts[1])),
                                                     std::to_string(Number(texts[2])),
                                                     std::to_string(Number(texts[3])),
                                                     std::to_string(Number(texts[4])),
                                                     std::to_string(Number(texts[5])),
                                                     std::to_string(Number(texts[6])),
                                                     std::to_string(Number(texts[7])),
                                                     std::to_string(Number(texts[8])),
                                                     std::to_string(Number(texts[9]))};
        LogLine(FormatMsgText(MsgStr(kRegisteredLineMsg), fields));
        LogLine(MsgStr(kRegisteredMsg));
        SetFormButtons(m_add && !m_add->m_disabled, true);
        SetFormWritable(false);
    }
    else if (kind == 1)
    {
        LogLine(MsgStr(kRegisterFailedMsg));
        SetFormButtons(false, false);
    }
    else if (kind == 2 && value == 1)
        LogLine(MsgStr(kDeleteFailedMsg));
    else if (kind == 2)
    {
        const std::string name = m_edits[NAME] ? m_edits[NAME]->GetText() : std::string();
        LogLine(FormatMsgText(MsgStr(kDeletedMsg), {name}));
        m_itemId = 0;
        if (m_itemNumber)
            m_itemNumber->SetText("", 0);
        for (UIEditCtrl* edit : m_edits)
            if (edit)
                edit->SetText("");
        SetFormWritable(false);
        SetFormButtons(false, false);
        InvalidateAll();
    }
}

int64_t UIAccountLimitedToolWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c,
                                         intptr_t d)
{
    if (msg == 6 && a == kCloseId)
    {
        if (CMode* mode = g_modeMgr.GetGameMode())
            mode->SendMsg(kGameMsgClose);
        return 0;
    }
    if (msg == 6 && a == kSearchId)
        Search();
    else if (msg == 6 && a == kAddId)
        Add();
    else if (msg == 6 && a == kDeleteId)
        UIWindowPackets::Send(DeletePacket(m_itemId));
    else if (msg == kAnswerMsg)
        OnAnswer(a, b);
    else
        UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    return 0;
}
