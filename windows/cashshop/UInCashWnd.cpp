#include "windows/cashshop/UInCashWnd.h"

#include "app/CCashCategorySetting.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIScrollBar.h"
#include "controls/text/UIEditCtrl2.h"
#include "controls/text/UIStaticText.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "foundation/text/StringFormat.h"
#include "game/mode/CGameMode.h"
#include "game/mode/SDragState.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"
#include "session/ItemCountSum.h"
#include "ui/ItemNameSegments.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/cashshop/CashShopPurchase.h"
#include "windows/cashshop/CashShopWindows.h"
#include "windows/common/UIWindowPackets.h"
#include "windows/login/UIDialogParts.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace
{

using CSW = CashShopWindows;

constexpr uint32_t kFieldGrey = 215;
constexpr int kSearchLabelText = 2071;
constexpr int kNothingFoundText = 1069;
constexpr int kShortText = 1254;
constexpr int kTooManyPointsText = 1860;
constexpr int kAskPlainText = 3771;
constexpr int kAskSplitText = 3772;
constexpr int kSoldOutText = 2523;
constexpr int kStockLeftText = 2524;
constexpr int kSecondBalanceText = 1857;
constexpr int kFirstBalanceText = 1858;
constexpr int kUsePointsText = 1306;
constexpr int kPriceText = 1854;
constexpr int kCartAmountLabelText = 1855;
constexpr int kCartAmountUnitText = 1856;

// One button of the window: its bitmaps for the normal state and for the over, pressed
// and disabled states, its id, place (from the window's right or bottom edge where the
// flags say) and tooltip (a message-table id, 0 for none, or a text).
struct ButtonRow
{
    const char* normal;
    const char* active;
    const char* pressed;
    int id;
    int x, y;
    bool fromRight, fromBottom;
    int tooltip;
    const char* tooltipText;
    bool inBasicFolder;
};

// The category buttons, then the page, purchase, search and refresh buttons. The page
// buttons' and the refresh button's bitmaps are the sample data's names.
const ButtonRow kButtonRows[UInCashWnd::kButtonCount] = {
    {"신규b", "신규a", "신규a", 384, 4, 74, false, false, 1846, nullptr, true},
    {"인기b", "인기a", "인기a", 385, 4, 119, false, false, 1847, nullptr, true},
    {"한정b", "한정a", "한정a", 386, 4, 164, false, false, 1848, nullptr, true},
    {"임대장비b", "임대장비a", "임대장비a", 387, 4, 209, false, false, 1849, nullptr, true},
    {"영구장비b", "영구장비a", "영구장비a", 388, 4, 254, false, false, 1850, nullptr, true},
    {"버프b", "버프a", "버프a", 389, 4, 299, false, false, 1851, nullptr, true},
    {"회복b", "회복a", "회복a", 390, 4, 344, false, false, 1852, nullptr, true},
    {"기타b", "기타a", "기타a", 391, 4, 389, false, false, 1853, nullptr, true},
    {"특가b", "특가a", "특가a", 392, 4, 434, false, false, 2520, nullptr, true},
    {"검색b", "검색a", "검색a", 393, 4, 479, false, false, 0, nullptr, true},
    {"ncash_first", "ncash_first", "ncash_first", 382, 203, 55, false, true, 1095, nullptr, true},
    {"ncash_prev", "ncash_prev", "ncash_prev", 311, 216, 55, false, true, 1844, nullptr, true},
    {"ncash_next", "ncash_next", "ncash_next", 312, 276, 55, false, true, 0, "<=", true},
    {"ncash_last", "ncash_last", "ncash_last", 383, 290, 55, false, true, 0, "=>", true},
    {"btn_buy", "btn_buy_a", "btn_buy_b", 219, 150, 40, true, true, 1845, nullptr, true},
    {"btn_cancel", "btn_cancel_a", "btn_cancel_b", 381, 100, 40, true, true, 1842, nullptr, false},
    {"btn_close", "btn_close_a", "btn_close_b", 196, 50, 40, true, true, 1843, nullptr, false},
    {"btn_find", "btn_find_a", "btn_find_b", 360, 0, 22, false, false, 1299, nullptr, false},
    {"btn_refresh", "btn_refresh_a", "btn_refresh_b", 410, -100, -100, false, false, 1095, nullptr, false},
};

std::string ButtonPicture(const ButtonRow& row, const char* name)
{
    const std::string folder = row.inBasicFolder ? "basic_interface\\" : "";
    return UIPath((folder + platform::AcpLiteral(name) + ".bmp").c_str());
}

int64_t EntryCost(const ITEM_RECORD& item)
{
    return static_cast<int64_t>(item.price) * item.count;
}

} // namespace

UInCashWnd::UInCashWnd() = default;

int UInCashWnd::SavedCategory()
{
    int32_t value = 0;
    if (!CCashCategorySetting::Read(value))
        return 0;
    return std::clamp(value, 0, kCategories - 1);
}

void UInCashWnd::SaveCategory(int category)
{
    CCashCategorySetting::Write(category);
}

bool UInCashWnd::ParsePoints(const std::string& text, int64_t& points)
{
    // An empty field spends nothing; anything but digits (a sign included) is refused.
    if (text.empty())
    {
        points = 0;
        return true;
    }
    if (text.size() > 10 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    points = std::strtoll(text.c_str(), nullptr, 10);
    return points <= INT32_MAX;
}

int UInCashWnd::PurchaseRefusal(int64_t points, int64_t total, int64_t firstBalance, int64_t secondBalance)
{
    if (points < 0 || points > secondBalance || points + firstBalance < total)
        return kShortText;
    if (points > total)
        return kTooManyPointsText;
    return 0;
}

void UInCashWnd::OnCreate(int cx, int cy)
{
    g_sessionMgr.ClearNpcShopLists();
    g_sessionMgr.ClearCashShopList(kSearchCategory);
    m_itemList.clear();
    m_cart.clear();
    m_pageCount = m_page = 1;
    SendMsg(this, kMsgFill);
    AddCloseButton("Alt+X", 0);

    m_searchLabel = new UIStaticText;
    const char* label = MsgStr(kSearchLabelText);
    const int labelWidth = GetTextWidth(label, 0, 0, 12, false, false);
    m_searchLabel->Create(labelWidth + 4, 14);
    m_searchLabel->Move(20, 26);
    m_searchLabel->SetText(label, 0);
    AddChild(m_searchLabel);
    m_searchField = new UIEditCtrl2;
    m_searchField->Create(64, 18);
    m_searchField->Move(20 + labelWidth + 4, 22);
    m_searchField->m_maxLength = 20;
    m_searchField->SetBackColor(kFieldGrey, kFieldGrey, kFieldGrey);
    AddChild(m_searchField);

    for (int i = 0; i < kButtonCount; ++i)
    {
        const ButtonRow& row = kButtonRows[i];
        auto* button = new UIBitmapButton;
        int x = row.fromRight ? cx - row.x : row.x;
        const int y = row.fromBottom ? cy - row.y : row.y;
        if (row.id == kFindId)
            x = m_searchField->m_x + m_searchField->m_width + 10;
        UIDialogParts::PlaceButton(this, button, row.id, x, y,
                                   {ButtonPicture(row, row.normal), ButtonPicture(row, row.active),
                                    ButtonPicture(row, row.pressed)},
                                   row.id >= kFirstCategoryId && row.id <= kSearchCategoryId ? 56 : 40, 18);
        // The disabled state (a chosen category) shows the state-1 picture.
        button->SetBitmapName(ButtonPicture(row, row.active).c_str(), UIBitmapButton::DISABLED, false);
        if (row.tooltipText)
            button->SetToolTip(row.tooltipText);
        else if (row.tooltip != 0)
            button->SetToolTip(MsgStr(row.tooltip));
        m_buttons[static_cast<size_t>(i)] = button;
    }

    m_pointsField = new UIEditCtrl2;
    m_pointsField->Create(64, 14);
    m_pointsField->Move(358, cy - 38);
    m_pointsField->m_maxLength = 64;
    m_pointsField->SetBackColor(kFieldGrey, kFieldGrey, kFieldGrey);
    AddChild(m_pointsField);

    m_cartBar = new UIScrollBar;
    m_cartBar->Create(cx - 15, 17, 1, 463);
    m_cartBar->SetRange(4, 4, 8);
    m_cartBar->SetPos(0);
    m_cartBar->SetShow(0);
    AddChild(m_cartBar);
}

int UInCashWnd::GetItemAt(int x, int y)
{
    m_itemUnderMouse = kNoItem;
    if (x < 64 || x > 620 || y < 50 || y > 472)
        return kNoItem;
    const int row = std::clamp((y - kFirstRowY) / kRowPitch, 0, kRows - 1);
    if (x > kCartLeft - 1)
    {
        const int entry = m_firstCartEntry + row;
        if (entry < static_cast<int>(m_cart.size()))
            m_itemUnderMouse = ~entry;
        return m_itemUnderMouse;
    }
    const int index = (m_page - 1) * kPerPage + (x <= 251 ? 0 : kRows) + row;
    if (index < static_cast<int>(m_itemList.size()))
        m_itemUnderMouse = index;
    return m_itemUnderMouse;
}

void UInCashWnd::ChooseCategory(int category)
{
    // The chosen category's button is disabled, which shows it as selected (the search
    // results have no button of their own: the search button stands for them); it stays
    // on show.
    const auto buttonOf = [this](int c) { return m_buttons[static_cast<size_t>(std::min(c, kSearchCategoryId - kFirstCategoryId))]; };
    if (UIBitmapButton* old = buttonOf(m_category))
    {
        old->m_disabled = false;
        old->Invalidate();
    }
    m_category = std::clamp(category, 0, kCategories - 1);
    if (UIBitmapButton* chosen = buttonOf(m_category))
    {
        chosen->m_disabled = true;
        chosen->Invalidate();
    }
    if (m_cartBar)
    {
        if (m_category == kStockCategory)
            m_cartBar->Move(m_width - m_cartBar->m_width - 10, 22);
        else
            m_cartBar->Move(-100, -100);
    }
    SaveCategory(m_category);
    SendMsg(this, kMsgPages);
}

void UInCashWnd::ChangePage(int id)
{
    if (id == kFirstPageId)
        m_page = 1;
    else if (id == kLastPageId)
        m_page = m_pageCount;
    else if (id == kPrevPageId && m_page > 1)
        --m_page;
    else if (id == kNextPageId && m_page < m_pageCount)
        ++m_page;
    Invalidate();
}

void UInCashWnd::Search()
{
    const std::string text = m_searchField ? m_searchField->GetText() : std::string();
    if (text.empty())
        return;
    g_sessionMgr.ClearCashShopList(kSearchCategory);
    CSessionMgr::ItemList& found = g_sessionMgr.m_cashShopTabs[kSearchCategory];
    for (int category = 0; category <= kStockCategory; ++category)
        for (const ITEM_RECORD& item : g_sessionMgr.m_cashShopTabs[static_cast<size_t>(category)])
        {
            const std::string name = CSessionMgr::GetItemDisplayName(item);
            if (name.find(text) != std::string::npos && !g_sessionMgr.IsInCashShopTab10(item.GetItemId()))
                found.push_back(item);
        }
    if (found.empty())
        CSW::Box(MsgStr(kNothingFoundText));
    m_searchField->SetText("");
    SendMsg(this, kMsgControl, kSearchCategoryId);
}

void UInCashWnd::Purchase()
{
    if (m_total <= 0)
        return;
    int64_t points = 0;
    if (!m_pointsField || !ParsePoints(m_pointsField->GetText(), points))
    {
        ChatNotice(kShortText);
        return;
    }
    if (const int refusal = PurchaseRefusal(points, m_total, m_firstBalance, m_secondBalance))
    {
        ChatNotice(refusal);
        return;
    }
    const std::string question =
        points > 0 ? FormatMsgText(MsgStr(kAskSplitText), {std::to_string(m_total - points), std::to_string(points)})
                   : FormatMsgText(MsgStr(kAskPlainText), {std::to_string(m_total)});
    if (!CSW::Ask(question))
        return;
    std::vector<CashShopPurchase::Line> lines;
    for (int i = 0; i < g_sessionMgr.GetBuyListCount(); ++i)
    {
        const ITEM_RECORD entry = g_sessionMgr.GetBuyListItemAt(i);
        lines.push_back({entry.GetItemId(), entry.count, entry.extraValue});
    }
    if (lines.empty())
        return;
    const std::vector<uint8_t> request = CashShopPurchase::Make(lines, static_cast<int32_t>(points));
    if (!request.empty())
        UIWindowPackets::Send(request);
}

void UInCashWnd::EmptyCart()
{
    m_total = 0;
    g_sessionMgr.m_buyList.clear();
    m_cart.clear();
    m_firstCartEntry = 0;
    if (m_cartBar)
    {
        m_cartBar->SetPos(0);
        m_cartBar->SetShow(0);
    }
    Invalidate();
}

void UInCashWnd::RebuildCart()
{
    m_cart.clear();
    for (int i = 0; i < g_sessionMgr.GetBuyListCount(); ++i)
        m_cart.push_back(g_sessionMgr.GetBuyListItemAt(i));
    m_total = 0;
    for (const ITEM_RECORD& entry : m_cart)
        m_total += EntryCost(entry);
    PlaceCartBar();
    Invalidate();
}

void UInCashWnd::PlaceCartBar()
{
    const int entries = static_cast<int>(m_cart.size());
    m_firstCartEntry = std::clamp(m_firstCartEntry, 0, std::max(entries - 3, 0));
    if (!m_cartBar)
        return;
    if (entries <= 3)
    {
        m_firstCartEntry = 0;
        m_cartBar->SetRange(4, 4, 4);
        m_cartBar->SetShow(0);
    }
    else
    {
        m_cartBar->SetRange(4, 4, entries + 1);
        m_cartBar->SetShow(1);
    }
    m_cartBar->SetPos(m_firstCartEntry);
}

void UInCashWnd::TakeOutOfCart(const std::string& idText, int amount)
{
    ITEM_RECORD entry = g_sessionMgr.GetBuyListItemById(idText.c_str());
    if (entry.itemIdText.empty())
        return;
    entry.count = std::clamp(amount, 0, entry.count);
    g_sessionMgr.RemoveBuyListItem(entry);
    RebuildCart();
}

void UInCashWnd::MoveDragged()
{
    SDragState* drag = CSW::Drag();
    if (!drag)
        return;
    if (drag->sourceKind == kFromCart)
    {
        TakeOutOfCart(drag->idText, drag->count);
        CSW::CancelDrag();
        return;
    }
    if (drag->sourceKind != kFromList)
        return;
    if (static_cast<int>(m_cart.size()) >= kMostCartEntries)
    {
        CSW::CancelDrag();
        return;
    }
    const auto listed = std::find_if(m_itemList.begin(), m_itemList.end(),
                                     [&](const ITEM_RECORD& item) { return item.itemIdText == drag->idText; });
    const CSessionMgr::ItemList& source = g_sessionMgr.m_cashShopTabs[static_cast<size_t>(m_dragCategory)];
    const auto kept = std::find_if(source.begin(), source.end(),
                                   [&](const ITEM_RECORD& item) { return item.itemIdText == drag->idText; });
    if (kept == source.end())
    {
        CSW::CancelDrag();
        return;
    }
    int amount = drag->count;
    if (m_category == kStockCategory && listed != m_itemList.end())
    {
        const int stock = listed->count;
        const int held = g_sessionMgr.GetBuyListAmount(drag->idText.c_str());
        if (stock < 1)
        {
            CSW::Box(MsgStr(kSoldOutText));
            CSW::CancelDrag();
            return;
        }
        if (stock < int64_t{held} + amount)
        {
            CSW::Box(FormatMsgText(MsgStr(kStockLeftText), {std::to_string(stock)}));
            amount = ItemCountSum(stock, -int64_t{held});
        }
    }
    if (amount > 0)
    {
        ITEM_RECORD entry = *kept;
        entry.count = amount;
        g_sessionMgr.AddBuyListItem(entry);
        const int before = static_cast<int>(m_cart.size());
        RebuildCart();
        const int entries = static_cast<int>(m_cart.size());
        if (entries > before && entries >= 4)
            m_firstCartEntry = entries == 4 ? 1 : entries - 3;
        PlaceCartBar();
    }
    CSW::CancelDrag();
}

void UInCashWnd::OnDrop(int x, int /*y*/, UIDragInfo* /*drag*/)
{
    const SDragState* state = CSW::Drag();
    if (!state || WindowOpen(WID_EXCHANGE))
    {
        CSW::CancelDrag();
        return;
    }
    if (state->sourceKind == kFromCart && x <= kCartLeft)
    {
        const int held = g_sessionMgr.GetBuyListAmount(state->idText.c_str());
        if (held <= 1)
            SendMsg(this, kMsgCompleteMove);
        else
            CSW::AskCount(kCountOutOfCart, held);
        return;
    }
    if (state->sourceKind == kFromList && x > kCartLeft)
    {
        CSW::AskCount(kCountIntoCart, 1);
        return;
    }
    CSW::CancelDrag();
}

void UInCashWnd::OnLBtnDown(int x, int y)
{
    if (y <= 16)
    {
        UIFrameWnd::OnLBtnDown(x, y);
        return;
    }
    const int hit = GetItemAt(x, y);
    CGameMode* mode = CSW::GameMode();
    if (hit == kNoItem || !mode)
        return;
    if (hit < 0)
    {
        mode->StartItemDrag(kFromCart, m_cart[static_cast<size_t>(~hit)], 1, -1);
        return;
    }
    m_dragCategory = m_category;
    mode->StartItemDrag(kFromList, m_itemList[static_cast<size_t>(hit)], 1, -1);
}

void UInCashWnd::OnLBtnDblClk(int x, int y)
{
    const int hit = GetItemAt(x, y);
    if (hit == kNoItem || hit >= 0)
        return;
    const ITEM_RECORD& entry = m_cart[static_cast<size_t>(~hit)];
    TakeOutOfCart(entry.itemIdText, entry.count);
}

void UInCashWnd::OnRBtnDown(int x, int y)
{
    const int hit = GetItemAt(x, y);
    if (hit >= 0)
        CSW::Describe(m_itemList[static_cast<size_t>(hit)]);
}

void UInCashWnd::OnWheel(int delta)
{
    if (m_cart.size() > 3)
        SendMsg(this, delta < 0 ? kMsgCartDown : kMsgCartUp);
}

void UInCashWnd::SaveInfo()
{
    if (!m_info)
        return;
    m_info->x = m_x;
    m_info->y = m_y;
    m_info->width = m_width;
    m_info->height = m_height;
}

int64_t UInCashWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    const int entries = static_cast<int>(m_cart.size());
    switch (msg)
    {
    case kMsgControl:
        if (a >= kFirstCategoryId && a <= kSearchCategoryId)
            ChooseCategory(static_cast<int>(a) - kFirstCategoryId);
        else if (a == kFirstPageId || a == kLastPageId || a == kPrevPageId || a == kNextPageId)
            ChangePage(static_cast<int>(a));
        else if (a == kFindId)
            Search();
        else if (a == kBuyId)
            Purchase();
        else if (a == kCancelId)
            EmptyCart();
        else if (a == kCloseId)
        {
            UIWindowPackets::SendId(kCloseShopPacket);
            g_windowMgr.DeleteWindow(WID_N_CASH);
        }
        return 0;
    case kMsgCartScroll:
        if (entries >= 4)
        {
            m_firstCartEntry = std::clamp(m_firstCartEntry + (a > 0 ? 1 : a < 0 ? -1 : 0), 0, entries - 3);
            PlaceCartBar();
            Invalidate();
        }
        return 0;
    case kMsgCartUp:
        m_firstCartEntry = std::max(m_firstCartEntry - 1, 0);
        PlaceCartBar();
        Invalidate();
        return 0;
    case kMsgCartDown:
        m_firstCartEntry = std::max(std::min(m_firstCartEntry + 1, std::min(4, entries - 3)), 0);
        PlaceCartBar();
        Invalidate();
        return 0;
    case kMsgLayout:
        m_info = AcceptLayout(a);
        if (m_info)
            Move(m_info->x, m_info->y);
        return 0;
    case kMsgCompleteMove:
        MoveDragged();
        return 0;
    case kMsgFill:
    {
        m_itemList.clear();
        for (const ITEM_RECORD& item : g_sessionMgr.m_cashShopTabs[static_cast<size_t>(m_category)])
            if (m_category != kStockCategory || item.extraValue != 0xFFFF)
                m_itemList.push_back(item);
        Invalidate();
        return 0;
    }
    case kMsgOpen:
        m_firstBalance = static_cast<int>(a);
        m_secondBalance = static_cast<int>(b);
        ChooseCategory(SavedCategory());
        return 0;
    case kMsgPages:
    {
        const int count = g_sessionMgr.GetCashShopItemCount(m_category);
        m_pageCount = std::max((count + kPerPage - 1) / kPerPage, 1);
        m_page = 1;
        SendMsg(this, kMsgFill);
        return 0;
    }
    case kMsgBalances:
        m_firstBalance = static_cast<int>(a);
        m_secondBalance = static_cast<int>(b);
        if (m_pointsField)
            m_pointsField->SetText("0");
        EmptyCart();
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}

void UInCashWnd::OnDraw()
{
    if (const CBitmapRes* back = GetUIBitmap(UIPath("basic_interface\\ncash_bg.bmp")))
        DrawBitmap(0, 0, back, 0);
    else
        FillRect(0, 0, m_width, m_height, 0xF4F0E8);
    const std::string pages = std::to_string(m_page) + " / " + std::to_string(m_pageCount);
    TextOutRightAligned(270, m_height - 55, pages.c_str(), 0, 0, 12, 0, false);
    const std::string second =
        FormatMsgText(MsgStr(kSecondBalanceText), {FormatThousands(static_cast<int64_t>(m_secondBalance))});
    const std::string first =
        FormatMsgText(MsgStr(kFirstBalanceText), {FormatThousands(static_cast<int64_t>(m_firstBalance))});
    TextOutWithShadow(74, m_height - 36, second.c_str(), 0, 0, 0xFFFFFF, 0, 12, false);
    TextOutWithShadow(74, m_height - 17, first.c_str(), 0, 0, 0xFFFFFF, 0, 12, false);
    TextOutA(260, m_height - 36, MsgStr(kUsePointsText), 0, 0, 12, 0, false, false);
    TextOutA(427, m_height - 36, "C", 0, 0, 12, 0, false, false);
    const std::string total = "Total              :      " + FormatThousands(m_total);
    TextOutWithShadow(260, m_height - 17, total.c_str(), 0, 0, 0xFFFFFF, 0, 12, false);
    TextOutA(427, m_height - 17, "C", 0, 0, 12, 0, false, false);
    DrawPage();
    DrawCart();
}

namespace
{
// The widths the composed names may take on the page and in the cart.
constexpr int kPageNameWidth = 180;
constexpr int kCartNameWidth = 160;

// An item's composed name (maker and enchantment colours, light shadow, two lines when
// too wide) centred on x: by its width on one line, by the whole width on two.
void DrawCentredItemName(UIFrameWnd& window, int centreX, int y, int maxWidth, const ITEM_RECORD& item)
{
    ItemNameSegments segments;
    window.BuildItemNameLines(&item, &segments, true, false);
    const int width = segments.text.empty() ? 0
                                            : window.GetTextWidth(segments.text.c_str(),
                                                                  static_cast<int>(segments.text.size()), 0, 12,
                                                                  false, false);
    window.DrawItemNameLines(centreX - std::min(width, maxWidth) / 2, y, maxWidth, segments, item.GetEnchantColor(),
                             12);
}
} // namespace

void UInCashWnd::DrawPage()
{
    const int first = (m_page - 1) * kPerPage;
    for (int n = 0; n < kPerPage; ++n)
    {
        const int index = first + n;
        if (index >= static_cast<int>(m_itemList.size()))
            return;
        const ITEM_RECORD& item = m_itemList[static_cast<size_t>(index)];
        const int x = n < kRows ? 71 : 257;
        const int y = kFirstRowY + kRowPitch * (n % kRows);
        if (const CBitmapRes* picture = CSW::Icon(item))
            DrawBitmap(x, y, picture, 0);
        DrawCentredItemName(*this, x + 90, y + 4, kPageNameWidth, item);
        TextOutA(x + 112, y + 64, MsgStr(kPriceText), 0, 0, 12, 0, false, false);
        const std::string price = " " + FormatThousands(static_cast<int64_t>(item.basePrice)) + " C";
        TextOutRightAligned(x + 152, y + 84, price.c_str(), 0, 0, 12, 0, false);
    }
}

void UInCashWnd::DrawCart()
{
    for (int row = 0; row < kRows; ++row)
    {
        const int index = m_firstCartEntry + row;
        if (index >= static_cast<int>(m_cart.size()))
            return;
        const ITEM_RECORD& entry = m_cart[static_cast<size_t>(index)];
        const int y = kFirstRowY + kRowPitch * row;
        if (const CBitmapRes* picture = CSW::Icon(entry))
            DrawBitmap(453, y, picture, 0);
        DrawCentredItemName(*this, 535, y + 4, kCartNameWidth, entry);
        TextOutA(565, y + 24, MsgStr(kPriceText), 0, 0, 12, 0, false, false);
        const std::string price = " " + FormatThousands(static_cast<int64_t>(entry.basePrice)) + " C";
        TextOutA(550, y + 42, price.c_str(), 0, 0, 12, 0, false, false);
        TextOutA(565, y + 66, MsgStr(kCartAmountLabelText), 0, 0, 12, 0, false, false);
        const std::string amount = " " + std::to_string(entry.count) + " " + MsgStr(kCartAmountUnitText);
        TextOutRightAligned(590, y + 84, amount.c_str(), 0, 0, 12, 0, false);
    }
}
