#include "windows/vending/UISerachStoreInfoWnd.h"

#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "foundation/text/StringFormat.h"
#include "platform/text/CodePage.h"
#include "data/item/ItemTables.h"
#include "session/CSessionMgr.h"
#include "session/CStoreSearchMgr.h"
#include "ui/UIWindowMgr.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/common/ControlMode.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/text/UIEditCtrl.h"
#include "controls/buttons/UIRadioBtn.h"
#include "controls/buttons/UITextButton.h"
#include "windows/login/UIDialogParts.h"
#include "windows/common/UIWindowPackets.h"

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <cstdlib>

namespace
{

constexpr uint32_t kStoreSearchLine = 0xC0C0C0;
constexpr uint32_t kStoreSearchHeader = 0xDFFFFE;
constexpr uint32_t kStoreSearchHover = 0xFBDFCA;

std::string StoreSearchShownTitle(const std::string& title)
{
    return title.substr(0, title.find('\r'));
}

} // namespace

std::vector<uint8_t> UISerachStoreInfoWnd::MakeSearchPacket(int kind, int maxPrice, int minPrice,
                                                            const std::vector<int>& items,
                                                            const std::vector<int>& cards)
{
    std::vector<uint8_t> packet;
    UIWindowPackets::Put16(packet, 0x0835);
    UIWindowPackets::Put16(packet, static_cast<int>(15 + 4 * (items.size() + cards.size())));
    packet.push_back(static_cast<uint8_t>(kind));
    UIWindowPackets::Put32(packet, maxPrice);
    UIWindowPackets::Put32(packet, minPrice);
    packet.push_back(static_cast<uint8_t>(items.size()));
    packet.push_back(static_cast<uint8_t>(cards.size()));
    for (int id : items)
        UIWindowPackets::Put32(packet, id);
    for (int id : cards)
        UIWindowPackets::Put32(packet, id);
    return packet;
}

bool UISerachStoreInfoWnd::ParsePrices(const std::string& minText, const std::string& maxText, int* minPrice,
                                       int* maxPrice)
{
    // A field is taken only when its number printed back gives the text as typed: no
    // sign but "-", no leading zeros, nothing after the digits, nothing out of range.
    const auto parse = [](const std::string& text, int* out) {
        *out = 0;
        if (text.empty())
            return true;
        char* end = nullptr;
        const long long value = std::strtoll(text.c_str(), &end, 10);
        if (value < INT32_MIN || value > INT32_MAX)
            return false;
        *out = static_cast<int>(value);
        char back[24];
        std::snprintf(back, sizeof back, "%d", *out);
        return text == back;
    };
    if (!parse(minText, minPrice) || !parse(maxText, maxPrice))
        return false;
    return maxText.empty() || *maxPrice >= *minPrice;
}

void UISerachStoreInfoWnd::OnCreate(int cx, int cy)
{
    for (int i = 0; i < 2; ++i)
    {
        auto* radio = new UIRadioBtn;
        radio->Create(cx / 2, 12);
        radio->Move(i == 0 ? 10 : 50, 40);
        radio->SetText(MsgStr(1778 + i));
        radio->m_value = i;
        AddChild(radio);
        m_radios[static_cast<size_t>(i)] = radio;
    }
    m_radios[static_cast<size_t>(m_searchKind)]->SendMsg(this, UIRadioBtn::kSetStateMsg, 1);

    const auto edit = [this](int x) {
        auto* e = new UIEditCtrl;
        e->Create(76, 16);
        e->Move(x, 36);
        e->m_maxLength = 50;
        e->SetBackColor(232, 232, 232);
        e->SetBorderColor(192, 192, 192);
        // Framed: a 1-pixel border in the border colour around the background.
        e->m_plainBackground = 0;
        AddChild(e);
        return e;
    };
    m_itemEdit = edit(100);
    m_cardEdit = edit(187);
    m_minEdit = edit(275);
    m_maxEdit = edit(364);
    m_cardEdit->m_toolTip = MsgStr(1801);
    m_cardEdit->m_readOnly = m_minEdit->m_readOnly = m_maxEdit->m_readOnly = 1;

    auto* contains = new UICheckBox;
    contains->Create(160, 12);
    contains->SetBitmapsAndLabel(platform::AcpLiteral("유저인터페이스\\checkbox_1.bmp").c_str(),
                                 platform::AcpLiteral("유저인터페이스\\checkbox_0.bmp").c_str(), MsgStr(1788));
    contains->Move(100, 60);
    contains->m_id = kCheckId;
    contains->SetCheckNoNotify(m_contains ? 1 : 0);
    AddChild(contains);

    m_find = UIDialogParts::AddButton(this, kFindId, cx - 45, 56, "btn_find", "Find");

    const auto pageButton = [this](int msgId, int id) {
        auto* button = new UITextButton;
        button->SetText(MsgStr(msgId), 0x8E8E8E, 0, 12, false, false);
        button->m_hoverColor = 0xEFB700;
        button->SetToolTip(MsgStr(msgId));
        button->m_id = id;
        AddChild(button);
        return button;
    };
    m_previous = pageButton(1053, kPreviousId);
    m_next = pageButton(1054, kNextId);
    m_previous->Move(cx / 2 - 20 - GetTextWidth(MsgStr(1053), 0, 0, 12, false, false), cy - 21);
    m_next->Move(cx / 2 + 20, cy - 21);
    UIFrameWnd::AddSystemButton();
    AddCloseButton();

    SendMsg(this, 60, 0);
    g_windowMgr.SetFocusEdit(m_itemEdit);
    m_defaultButtonId = kFindId;
}

void UISerachStoreInfoWnd::UpdateEnabled()
{
    // A search under way disables Find only until the next draw: a server answer that
    // brings no status (a message box) must not leave it dead.
    const bool empty = m_itemEdit->GetText().empty();
    m_find->m_disabled = empty;
    const uint8_t readOnly = empty ? 1 : 0;
    m_cardEdit->m_readOnly = m_minEdit->m_readOnly = m_maxEdit->m_readOnly = readOnly;
}

int UISerachStoreInfoWnd::ResultAt(int x, int y)
{
    m_hoveredRow = -1;
    const auto& results = g_storeSearchMgr.results;
    if (results.empty() || x <= 5 || x >= m_width - 10 || y <= kTableTop ||
        y >= kTableTop + kRowsPerPage * kRowHeight)
        return -1;
    m_hoveredRow = (y - kTableTop) / kRowHeight;
    const int index = (m_page - 1) * kRowsPerPage + m_hoveredRow;
    return index < static_cast<int>(results.size()) ? index : -1;
}

void UISerachStoreInfoWnd::Search()
{
    m_find->m_disabled = true;
    m_searching = true;
    const auto refuse = [this](int msgId) {
        m_status = MsgStr(msgId);
        m_find->m_disabled = false;
        Refresh();
    };
    const std::string itemText = m_itemEdit->GetText();
    if (itemText.empty())
        return refuse(1809);
    const std::vector<int> items = SearchItemsByName(itemText, false, m_contains);
    if (items.empty())
        return refuse(1799);
    std::vector<int> cards;
    if (!m_cardEdit->GetText().empty())
    {
        cards = SearchItemsByName(m_cardEdit->GetText(), true, m_contains);
        if (cards.empty())
            return refuse(1812);
    }
    if (items.size() + cards.size() > kMaxIds)
    {
        SendMsg(this, 60, 1, 1);
        return;
    }
    int minPrice = 0, maxPrice = 0;
    if (!ParsePrices(m_minEdit->GetText(), m_maxEdit->GetText(), &minPrice, &maxPrice))
        return refuse(1804);
    std::vector<uint8_t> packet = MakeSearchPacket(m_searchKind, maxPrice, minPrice, items, cards);
    if (packet.size() > kMaxRequest || !UIWindowPackets::Send(std::move(packet)))
    {
        m_find->m_disabled = false;
        Refresh();
    }
}

void UISerachStoreInfoWnd::ShowStatus(int server)
{
    m_status.clear();
    switch (server)
    {
    case 382:
        m_page = 1;
        break;
    case 0:
        m_page = 1;
        g_storeSearchMgr.results.clear();
        m_status = MsgStr(1803);
        g_storeSearchMgr.moreResults = 0;
        --g_storeSearchMgr.remaining;
        break;
    case 1:
        m_status = MsgStr(1784);
        break;
    case 2:
        m_status = MsgStr(1798);
        break;
    case 3:
        MessageBox(MsgStr(1800));
        return;
    case 4:
        g_sessionMgr.m_storeSearch.indexA = g_sessionMgr.m_storeSearch.indexB = g_sessionMgr.m_storeSearch.indexC = -1;
        MessageBox(MsgStr(1797));
        return;
    default:
        break;
    }
    m_find->m_disabled = false;
    m_searching = false;
    Refresh();
}

void UISerachStoreInfoWnd::Refresh()
{
    const int count = static_cast<int>(g_storeSearchMgr.results.size());
    // "No results yet" is shown only over an empty status line: a search refused before
    // it was sent keeps its reason (an empty item name, no item found, a bad price)
    // where the player looks for it, though the list is empty and the search still set.
    if (count == 0 && m_searching && m_status.empty())
        m_status = MsgStr(1102);
    m_previous->m_disabled = m_page == 1;
    m_next->m_disabled = !(g_storeSearchMgr.moreResults || m_page * kRowsPerPage < count);
    Invalidate();
}

void UISerachStoreInfoWnd::OnDraw()
{
    UpdateEnabled();
    ClearDC(kTransparentKey);
    UIFrameWnd::DrawBody(0, 0, nullptr);
    UIFrameWnd::DrawTitleBar(true, MsgStr(1780), 0);
    const std::pair<const char*, int> labels[] = {{"Type", 5}, {"Item", 98}, {"Card", 185}, {"Vodo", 273}};
    for (const auto& [text, x] : labels)
        TextOutWithOutline(x, 20, text, 0, 0x7F3CFF, 0xFFFFFF, 0, 11, true, false);
    TextOutA(353, 38, "~", 0, 0, 12, 0x000000, false, false);
    const std::string remaining = FormatMsgText(MsgStr(1802), {std::to_string(g_storeSearchMgr.remaining)});
    TextOutRightAligned(m_width - 60, 60, remaining.c_str(), 0, 0, 12, 0x000000, false);

    const int tableW = m_width - 10;
    FillRect(5, 80, tableW, 20, kStoreSearchHeader);
    DrawRoundRect(5, 80, tableW, kRowsPerPage * kRowHeight + 21, kStoreSearchLine);
    DrawRectFrame(50, 80, 110, 21, kStoreSearchLine);
    DrawRectFrame(330, 80, 30, 21, kStoreSearchLine);
    FillRect(5, 100, tableW, 1, kStoreSearchLine);
    const std::pair<int, std::pair<int, int>> titles[] = {{1781, {50, 110}}, {1060, {160, 170}},
                                                          {1782, {330, 30}}, {1783, {360, 75}}};
    for (const auto& [msgId, box] : titles)
        TextOutCentered(box.first, 84, MsgStr(msgId), box.second, 0, 12, 0x000000, false);
    TextOutA(5, m_height - 20, m_status.c_str(), 0, 0, 12, 0x0000FF, false, false);

    const auto& results = g_storeSearchMgr.results;
    const size_t first = static_cast<size_t>(m_page - 1) * kRowsPerPage;
    for (int r = 0; r < kRowsPerPage && first + static_cast<size_t>(r) < results.size(); ++r)
    {
        const STORE_SEARCH_RESULT& result = results[first + static_cast<size_t>(r)];
        const int y = kTableTop + r * kRowHeight;
        if (r == m_hoveredRow)
            FillRect(5, y, tableW, kRowHeight, kStoreSearchHover);
        DrawRectFrame(50, y, 110, kRowHeight, kStoreSearchLine);
        DrawRectFrame(330, y, 30, kRowHeight, kStoreSearchLine);
        if (r + 1 < kRowsPerPage && first + static_cast<size_t>(r) + 1 < results.size())
            FillRect(5, y + kRowHeight - 1, tableW, 1, kStoreSearchLine);
        DrawItemIcon(13, y, &result.item, true);
        if (result.item.grade > 0)
        {
            char grade[96];
            std::snprintf(grade, sizeof grade, "grade_enchant\\grade_icon%d.bmp", result.item.grade);
            DrawBitmap(13, y + 5, GetUIBitmap(platform::AcpLiteral("유저인터페이스\\") + grade), 0);
        }
        std::string title;
        GetEllipsisTextEx(title, 100, StoreSearchShownTitle(result.title).c_str(), 0, 12, false);
        TextOutA(55, y + 7, title.c_str(), 0, 0, 12, 0x000000, false, false);
        std::string name;
        GetEllipsisTextEx(name, 160, CSessionMgr::GetItemDisplayName(result.item).c_str(), 0, 12, false);
        TextOutA(165, y + 7, name.c_str(), 0, 0, 12, 0x000000, false, false);
        TextOutCentered(330, y + 7, std::to_string(result.amount).c_str(), 30, 0, 12, 0x000000, false);
        char price[32];
        FormatThousands(result.price, price, sizeof price);
        const std::string priceText = std::string(price) + " Z";
        DrawMoneyText(result.price, priceText.c_str(),
                      435 - GetTextWidth(priceText.c_str(), 0, 0, 12, false, false), y + 7);
    }
    const std::string page = " " + std::to_string(m_page) + " ";
    TextOutCentered(0, m_height - 20, page.c_str(), m_width, 0, 12, 0x000000, false);
}

void UISerachStoreInfoWnd::OnLBtnDblClk(int x, int y)
{
    const int index = ResultAt(x, y);
    if (index < 0 || x < 51 || x > 159)
        return;
    if (g_storeSearchMgr.pickConfirm &&
        g_windowMgr.ErrorMsg(MsgStr(1785), 2, 1, 0, 0, platform::AcpLiteral("메시지").c_str(), 280, 120) != 182)
        return;
    // The list may have changed while the question was open.
    if (index >= static_cast<int>(g_storeSearchMgr.results.size()))
        return;
    const STORE_SEARCH_RESULT result = g_storeSearchMgr.results[static_cast<size_t>(index)];
    auto& markers = g_sessionMgr.m_storeSearch;
    markers.indexA = markers.indexB = markers.indexC = -1;
    std::vector<uint8_t> pick;
    UIWindowPackets::Put16(pick, 0x083C);
    UIWindowPackets::Put32(pick, result.secondId);
    UIWindowPackets::Put32(pick, result.firstId);
    UIWindowPackets::Put32(pick, result.item.GetItemId());
    UIWindowPackets::Send(std::move(pick));
    markers.indexC = result.secondId;
}

void UISerachStoreInfoWnd::OnMouseHover(int x, int y)
{
    const int index = ResultAt(x, y);
    if (index < 0 || x <= 5 || x >= 330 || x == 50 || x == 160)
        return;
    const STORE_SEARCH_RESULT& result = g_storeSearchMgr.results[static_cast<size_t>(index)];
    // The balloon stands on a 32-pixel grid of the window.
    int sx = (x - 40) / 32 * 32 + 40, sy = (y - 17) / 32 * 32 + 1;
    GetAbsolutePos(&sx, &sy);
    const bool shopColumn = x > 50 && x < 160;
    const std::string text =
        shopColumn ? StoreSearchShownTitle(result.title) : CSessionMgr::GetItemDisplayName(result.item);
    ShowModeBalloon(text, sx, sy, CSessionMgr::GetItemNameColor(result.item), false, true);
    if (shopColumn)
        SetModeCursor(2);
    Invalidate();
}

void UISerachStoreInfoWnd::OnRBtnDown(int x, int y)
{
    const int index = ResultAt(x, y);
    if (index < 0 || !((x >= 6 && x <= 49) || (x > 160 && x < 330)))
        return;
    if (UIWindow* information = g_windowMgr.MakeWindow(WID_ITEM_COLLECTION))
    {
        ITEM_RECORD copy = g_storeSearchMgr.results[static_cast<size_t>(index)].item;
        information->SendMsg(this, 24, reinterpret_cast<intptr_t>(&copy));
    }
}

int64_t UISerachStoreInfoWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 6:
        switch (a)
        {
        case kFindId:
            Search();
            return 0;
        case kCloseId:
        {
            UIWindowPackets::SendId(0x083B);
            auto& markers = g_sessionMgr.m_storeSearch;
            markers.indexA = markers.indexB = markers.indexC = -1;
            g_storeSearchMgr.results.clear();
            g_windowMgr.DeleteWindow(WID_SERACH_STORE_INFO);
            return 0;
        }
        case kCheckId:
            m_contains = b != 0;
            return 0;
        case kRadioId:
            for (size_t i = 0; i < m_radios.size(); ++i)
            {
                const bool chosen = m_radios[i] == sender;
                if (chosen)
                    m_searchKind = static_cast<int>(i);
                m_radios[i]->SendMsg(this, UIRadioBtn::kSetStateMsg, chosen ? 1 : 0);
                m_radios[i]->Invalidate();
            }
            return 0;
        default:
            break;
        }
        break;
    case UITextButton::kClickLinkMsg:
        m_hoveredRow = -1;
        if (a == kPreviousId && m_page > 1)
        {
            --m_page;
            Refresh();
        }
        else if (a == kNextId)
        {
            if (m_page * kRowsPerPage < static_cast<int>(g_storeSearchMgr.results.size()))
            {
                ++m_page;
                Refresh();
            }
            else if (g_storeSearchMgr.moreResults)
            {
                ++m_page;
                UIWindowPackets::SendId(0x0838);
            }
        }
        return 0;
    case 60:
        if (a == 1)
            ShowStatus(static_cast<int>(b));
        else
            Refresh();
        return 0;
    default:
        break;
    }
    return UIBookingFrameWnd::SendMsg(sender, msg, a, b, c, d);
}
