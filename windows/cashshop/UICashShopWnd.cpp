#include "windows/cashshop/UICashShopWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UIBmpRadioBtn.h"
#include "controls/buttons/UIBmpTextButton.h"
#include "controls/text/UIEditCtrl.h"
#include "controls/text/UIEditCtrl_Custom.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/SDragState.h"
#include "platform/system/Shell.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/cashshop/CashShopPurchase.h"
#include "windows/cashshop/CashShopWindows.h"
#include "windows/cashshop/UICashShopWnd_Banner.h"
#include "windows/cashshop/UICashShopWnd_Cart.h"
#include "windows/cashshop/UICashShopWnd_Item.h"
#include "windows/common/UIWindowPackets.h"
#include "windows/items/UIItemDropCntWnd.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <limits>

namespace
{
using CSW = CashShopWindows;

constexpr int kShopClickMsg = 6;
constexpr int kShopSelectMsg = 13;
constexpr int kShopCartScrollMsg = 7;
constexpr int kShopTitleMsg = 3288;
constexpr int kShopCartTitleMsg = 3289;
constexpr int kShopChargeMsg = 3299;
constexpr int kShopBuyMsg = 3300;
constexpr int kShopChargeAddressMsg = 3301;
constexpr int kShopSearchMsg = 3302;
constexpr int kShopFreeCashMsg = 3303;
constexpr int kShopFreeCashUseMsg = 3304;
constexpr int kShopCashMsg = 3305;
constexpr int kShopRefreshMsg = 3306;
constexpr int kShopNoHitMsg = 1069;
constexpr int kShopUseOverTotalMsg = 1860;
constexpr int kShopShortCashMsg = 1254;
constexpr int kShopConfirmMsg = 3771;
constexpr int kShopConfirmFreeMsg = 3772;
constexpr int kShopNoMoreMsg = 3664;
constexpr int kShopFirstSearchedTab = 0, kShopLastSearchedTab = 7;
constexpr int kShopLimitedPerPage = 6;
constexpr int kShopCellWidth = 172, kShopCellHeight = 126, kShopLimitedCellHeight = 189;
constexpr int kShopColumnStep = 175, kShopRowStep = 127, kShopLimitedRowStep = 192;
// The tab names: the buttons' tooltips.
constexpr int kShopTabNames[UICashShopWnd::kTabs] = {3436, 3437, 3438, 3293, 3294, 3295,
                                                     3296, 3297, 3298, 3656, 3790};

bool HasButton(int tab)
{
    return tab != 8 && tab != CSW::kSearchTab;
}

bool TabDisabled(int tab)
{
    return tab >= 3 && tab <= 7;
}

// The leading digits of a text as a number, 0 for none; far too many digits stay at the
// largest number rather than wrapping.
int64_t LeadingNumber(const std::string& text)
{
    int64_t value = 0;
    for (char c : text)
    {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        const int digit = c - '0';
        if (value > (std::numeric_limits<int64_t>::max() - digit) / 10)
            return std::numeric_limits<int64_t>::max();
        value = value * 10 + digit;
    }
    return value;
}

// A message-table text with its "%d" filled in order.
std::string WithNumbers(int msgId, std::initializer_list<int64_t> numbers)
{
    std::string text = MsgStr(msgId);
    size_t from = 0;
    for (int64_t n : numbers)
    {
        const size_t at = text.find("%d", from);
        if (at == std::string::npos)
            break;
        const std::string value = std::to_string(n);
        text.replace(at, 2, value);
        from = at + value.size();
    }
    return text;
}

} // namespace

UICashShopWnd::UICashShopWnd() = default;

std::string UICashShopWnd::SearchPlaceholder()
{
    return MsgStr(kShopSearchMsg);
}

UIBitmapButton* UICashShopWnd::AddPicture3Button(int id, int x, int y, const char* normal, const char* over,
                                                 const char* pressed)
{
    auto* button = new UIBitmapButton;
    button->SetBitmapName(CSW::Picture(normal).c_str(), 0, true);
    button->SetBitmapName(CSW::Picture(over).c_str(), 1, false);
    button->SetBitmapName(CSW::Picture(pressed).c_str(), 2, false);
    button->Create(std::max(button->m_bitmapWidth, 1), std::max(button->m_bitmapHeight, 1));
    button->Move(x, y);
    button->m_id = id;
    AddChild(button);
    return button;
}

UIBmpTextButton* UICashShopWnd::AddTextButton(int id, int x, int y, const char* normal, const char* pressed,
                                              int caption)
{
    auto* button = new UIBmpTextButton;
    button->SetBitmapName(CSW::Picture(normal).c_str(), 0, false);
    button->SetBitmapName(CSW::Picture(normal).c_str(), 1, false);
    button->SetBitmapName(CSW::Picture(pressed).c_str(), 2, false);
    button->SetBitmapName(CSW::Picture(pressed).c_str(), 3, false);
    button->Create(std::max(button->m_bitmapWidth, 1), std::max(button->m_bitmapHeight, 1));
    button->m_text = MsgStr(caption);
    button->m_caption = button->m_text;
    button->Move(x, y);
    button->m_id = id;
    AddChild(button);
    return button;
}

void UICashShopWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    AddSystemButton();
    AddCloseButton(nullptr, 0);

    m_banner = new UICashShopWnd_Banner;
    m_banner->Create(531, 51);
    m_banner->Move(3, 18);
    AddChild(m_banner);

    int x = 8;
    for (int tab = 0; tab < kTabs; ++tab)
    {
        if (!HasButton(tab))
            continue;
        auto* button = new UIBmpRadioBtn;
        const std::string base = "img_shop_tap" + std::to_string(tab);
        button->SetBitmap(CSW::Picture((base + "_off.bmp").c_str()).c_str(), 0);
        button->SetBitmap(CSW::Picture((base + "_off.bmp").c_str()).c_str(), 1);
        button->SetBitmap(CSW::Picture((base + "_on.bmp").c_str()).c_str(), 2);
        button->SetBitmap(CSW::Picture((base + "_disable.bmp").c_str()).c_str(), 3);
        if (button->m_width == 0)
            button->Create(56, 26);
        button->Move(x, 72);
        x += 58;
        button->m_tooltip = MsgStr(kShopTabNames[tab]);
        button->SendMsg(nullptr, kShopSelectMsg, tab == m_currentTab ? 1 : 0);
        button->m_disabled = TabDisabled(tab) ? 1 : 0;
        AddChild(button);
        m_tabButtons[static_cast<size_t>(tab)] = button;
    }

    AddPicture3Button(kFirstId, 217, 493, "bt_arrowL2_off.bmp", "bt_arrowL2_off.bmp", "bt_arrowL2_on.bmp");
    AddPicture3Button(kPrevId, 236, 493, "bt_arrowL_off.bmp", "bt_arrowL_off.bmp", "bt_arrowL_on.bmp");
    AddPicture3Button(kNextId, 290, 493, "bt_arrowR_off.bmp", "bt_arrowR_off.bmp", "bt_arrowR_on.bmp");
    AddPicture3Button(kLastId, 304, 493, "bt_arrowR2_off.bmp", "bt_arrowR2_off.bmp", "bt_arrowR2_on.bmp");
    AddTextButton(kChargeId, 654, 46, "btn_charge_normal.bmp", "btn_charge_press.bmp", kShopChargeMsg);
    m_refreshButton =
        AddTextButton(kRefreshId, 452, 516, "btn_refresh_normal.bmp", "btn_refresh_press.bmp", kShopRefreshMsg);

    m_searchEdit = new UIEditCtrl;
    m_searchEdit->Create(291, 14);
    m_searchEdit->Move(94, 518);
    AddChild(m_searchEdit);
    m_searchEdit->SetText(SearchPlaceholder().c_str());
    m_searchEdit->SetTextColor(177, 177, 177, -1);
    AddPicture3Button(kSearchId, 392, 516, "btn_searchbar_normal.bmp", "btn_searchbar_over.bmp",
                      "btn_searchbar_press.bmp");
    AddTextButton(kBuyId, 552, 508, "btn_buy_normal.bmp", "btn_buy_press.bmp", kShopBuyMsg);

    m_freeCashEdit = new UIEditCtrl_Custom;
    m_freeCashEdit->Create(62, 14);
    m_freeCashEdit->Move(636, 448);
    m_freeCashEdit->m_alignment = UIEditCtrl_Custom::RIGHT;
    m_freeCashEdit->SetBackColor(206, 214, 235);
    m_freeCashEdit->m_maxLength = 10;
    AddChild(m_freeCashEdit);
    m_freeCashEdit->SetText("0");

    for (int i = 0; i < kCells; ++i)
    {
        auto* cell = new UICashShopWnd_Item;
        cell->Create(kShopCellWidth, kShopCellHeight);
        cell->Move(i % m_columns * kShopColumnStep + 8, i / m_columns * kShopRowStep + 107);
        cell->SetShow(0);
        AddChild(cell);
        m_itemCells[static_cast<size_t>(i)] = cell;
    }

    m_cart = new UICashShopWnd_Cart;
    m_cart->Create(185, 350);
    m_cart->Move(537, 72);
    AddChild(m_cart);

    SendMsg(m_tabButtons[static_cast<size_t>(m_currentTab)], kShopClickMsg, kTabId);
    SendMsg(nullptr, kLoadTabMsg);
    if (CMode* mode = g_modeMgr.GetGameMode())
        mode->SendMsg(kModeLimitedListMsg);
}

void UICashShopWnd::OnDraw()
{
    DrawBitmap(0, 0, CSW::Bitmap(m_currentTab == CSW::kLimitedTab ? "img_shop_bg2.bmp" : "img_shop_bg.bmp"), 0);
    DrawTitleBar(false, MsgStr(kShopTitleMsg), 0);
    char page[64];
    if (m_pageCount > 0)
        std::snprintf(page, sizeof page, "^b%d^/b / %d", m_page + 1, m_pageCount);
    else
        std::snprintf(page, sizeof page, "0 / 0");
    DrawWrappedText(247, 494, page, 43, 0, 1, 0, 12, 0x6B2921, false);
    const char* cartTitle = MsgStr(kShopCartTitleMsg);
    TextOutCentered(538, 27, cartTitle, 185, 0, 14, 0, true);
    TextOutCentered(537, 26, cartTitle, 185, 0, 14, 0xFFFFFF, true);
    const std::string cash = std::to_string(m_cash);
    TextOutRightAligned(627, 51, cash.c_str(), static_cast<int>(cash.size()), 0, 12, 0xFFFFFF, true);
    const int labels[] = {kShopFreeCashMsg, kShopFreeCashUseMsg, kShopCashMsg};
    const std::string values[] = {std::to_string(m_freeCash) + " C", "C", std::to_string(m_cash) + " C"};
    for (int i = 0; i < 3; ++i)
    {
        const int y = 434 + 16 * i;
        const char* label = MsgStr(labels[i]);
        TextOutA(550, y, label, static_cast<int>(std::char_traits<char>::length(label)), 0, 12, 0, false, false);
        const std::string& value = values[i];
        TextOutRightAligned(708, y, value.c_str(), static_cast<int>(value.size()), 0, 12, 0, false);
    }
    const std::string total = std::to_string(m_cartTotal) + " C";
    TextOutCentered(552, 492, total.c_str(), 154, 0, 14, 0xFFFFFF, true);
}

void UICashShopWnd::OnProcess()
{
    const std::string placeholder = SearchPlaceholder();
    if (m_searchEdit && m_searchEdit->GetText() != placeholder)
    {
        if (m_searchEdit->GetText().empty() && !m_searchEdit->HasFocus())
        {
            m_searchEdit->SetText(placeholder.c_str());
            m_searchEdit->SetTextColor(177, 177, 177, -1);
        }
        else
            m_searchEdit->SetTextColor(0, 0, 0, -1);
    }
    if (m_freeCashEdit && m_freeCashEdit->GetText().empty() && !m_freeCashEdit->HasFocus())
        m_freeCashEdit->SetText("0");
    if (m_banner)
        m_banner->OnProcess();
}

void UICashShopWnd::AddBanner(const std::string& image, const std::string& link)
{
    if (m_banner)
        m_banner->AddEntry(image, link);
}

void UICashShopWnd::FillBanner()
{
    CLuaBridge* lua = g_sessionMgr.m_sessionLua;
    if (!lua || !lua->CallFunc("set_cashshop_banner", ""))
        return;
    m_banner->BuildIndicators();
    Invalidate();
}

void UICashShopWnd::SelectButtonsFor(int tab)
{
    for (int t = 0; t < kTabs; ++t)
        if (UIBmpRadioBtn* button = m_tabButtons[static_cast<size_t>(t)])
            button->SendMsg(nullptr, kShopSelectMsg, t == tab ? 1 : 0);
}

void UICashShopWnd::ChooseTab(UIWindow* sender)
{
    for (int tab = 0; tab < kTabs; ++tab)
    {
        UIBmpRadioBtn* button = m_tabButtons[static_cast<size_t>(tab)];
        if (!button || button != sender)
            continue;
        if (!button->m_disabled && tab != m_currentTab)
        {
            SelectButtonsFor(tab);
            m_currentTab = tab;
            LoadTab();
        }
        break;
    }
    // A press on the tab already chosen (or a disabled one) leaves the list alone; the
    // refresh button is shown for the tab in view either way.
    m_refreshButton->SetActive(m_currentTab == CSW::kLimitedTab);
}

void UICashShopWnd::LoadTab()
{
    m_shownItems.clear();
    const int count = g_sessionMgr.GetCashShopItemCount(m_currentTab);
    for (int i = 0; i < count; ++i)
    {
        const ITEM_RECORD entry = g_sessionMgr.GetCashShopItemAt(m_currentTab, i);
        if (entry.index != 0)
            m_shownItems.push_back(entry);
    }
    m_itemsPerPage = m_currentTab == CSW::kLimitedTab ? kShopLimitedPerPage : kCells;
    m_page = 0;
    m_pageCount = (static_cast<int>(m_shownItems.size()) + m_itemsPerPage - 1) / m_itemsPerPage;
    ShowPage();
}

void UICashShopWnd::ShowPage()
{
    for (UICashShopWnd_Item* cell : m_itemCells)
        cell->SetShow(0);
    const bool limited = m_currentTab == CSW::kLimitedTab;
    const int64_t skip = std::max<int64_t>(static_cast<int64_t>(m_page) * m_itemsPerPage, 0);
    for (int j = 0; j < kCells && j < m_itemsPerPage; ++j)
    {
        const int64_t at = skip + j;
        if (at >= static_cast<int64_t>(m_shownItems.size()))
            break;
        UICashShopWnd_Item* cell = m_itemCells[static_cast<size_t>(j)];
        cell->Resize(kShopCellWidth, limited ? kShopLimitedCellHeight : kShopCellHeight);
        cell->Move(j % m_columns * kShopColumnStep + 8,
                   j / m_columns * (limited ? kShopLimitedRowStep : kShopRowStep) + 107);
        cell->SendMsg(this, UICashShopWnd_Item::kShowMsg, reinterpret_cast<intptr_t>(&m_shownItems[static_cast<size_t>(at)]),
                      m_currentTab);
    }
    Invalidate();
}

void UICashShopWnd::Search()
{
    const std::string text = m_searchEdit->GetText();
    if (text.empty() || text == SearchPlaceholder())
        return;
    g_sessionMgr.ClearCashShopList(CSW::kSearchTab);
    CSessionMgr::ItemList& found = g_sessionMgr.m_cashShopTabs[CSW::kSearchTab];
    for (int tab = kShopFirstSearchedTab; tab <= kShopLastSearchedTab; ++tab)
        for (const ITEM_RECORD& entry : g_sessionMgr.m_cashShopTabs[static_cast<size_t>(tab)])
        {
            if (entry.name.find(text) == std::string::npos)
                continue;
            const int id = entry.GetItemId();
            if (std::none_of(found.begin(), found.end(), [id](const ITEM_RECORD& e) { return e.GetItemId() == id; }))
                found.push_back(entry);
        }
    if (found.empty())
    {
        CSW::Box(MsgStr(kShopNoHitMsg));
        return;
    }
    m_shownItems.assign(found.begin(), found.end());
    m_currentTab = CSW::kSearchTab;
    m_page = 0;
    m_pageCount = (static_cast<int>(m_shownItems.size()) + m_itemsPerPage - 1) / m_itemsPerPage;
    SelectButtonsFor(-1);
    ShowPage();
}

void UICashShopWnd::Purchase()
{
    const std::vector<ITEM_RECORD>& entries = m_cart->Entries();
    if (entries.empty())
        return;
    // The free cash to spend, read in 64 bits: ten digits do not fit an int.
    const int64_t use = LeadingNumber(m_freeCashEdit->GetText());
    if (m_cartTotal < use)
    {
        CSW::Box(MsgStr(kShopUseOverTotalMsg));
        return;
    }
    // More free cash than the player holds is refused here, not left to the server.
    if (use > m_freeCash || m_cartTotal > m_cash + use)
    {
        CSW::Box(MsgStr(kShopShortCashMsg));
        return;
    }
    const std::string confirm = use > 0 ? WithNumbers(kShopConfirmFreeMsg, {m_cartTotal - use, use})
                                        : WithNumbers(kShopConfirmMsg, {m_cartTotal});
    if (!CSW::Ask(confirm.substr(0, CashShopPurchase::kMostBytes - 1)))
        return;
    std::vector<CashShopPurchase::Line> lines;
    for (const ITEM_RECORD& e : entries)
        lines.push_back({e.GetItemId(), e.count, CSW::Category(e)});
    const std::vector<uint8_t> request = CashShopPurchase::Make(lines, static_cast<int32_t>(use));
    if (!request.empty())
        UIWindowPackets::Send(request);
}

void UICashShopWnd::DragEnd()
{
    SDragState* drag = CSW::Drag();
    if (!drag)
        return;
    const int id = std::atoi(drag->idText.c_str());
    auto sameId = [id](const ITEM_RECORD& e) { return e.GetItemId() == id; };
    const std::vector<ITEM_RECORD>& cart = m_cart->Entries();
    const auto inCart = std::find_if(cart.begin(), cart.end(), sameId);
    if (drag->sourceKind == CSW::kCartItemDrag)
    {
        if (inCart != cart.end())
        {
            if (inCart->count > drag->count)
            {
                const ITEM_RECORD entry = *inCart;
                m_cart->SendMsg(this, UICashShopWnd_Cart::kAddMsg, reinterpret_cast<intptr_t>(&entry), -drag->count);
            }
            else
                m_cart->SendMsg(this, UICashShopWnd_Cart::kRemoveMsg, id);
        }
    }
    else if (drag->sourceKind == CSW::kPageItemDrag)
    {
        const auto shown = std::find_if(m_shownItems.begin(), m_shownItems.end(), sameId);
        int count = drag->count;
        if (m_currentTab == CSW::kLimitedTab && shown != m_shownItems.end())
        {
            const int limit = CSW::Limit(*shown);
            if (limit <= 0)
            {
                CSW::Box(MsgStr(kShopNoMoreMsg));
                CSW::CancelDrag();
                return;
            }
            if (inCart != cart.end() && limit < int64_t{inCart->count} + count)
                count = limit - inCart->count;
        }
        if (shown != m_shownItems.end())
        {
            const ITEM_RECORD entry = *shown;
            m_cart->SendMsg(this, UICashShopWnd_Cart::kAddMsg, reinterpret_cast<intptr_t>(&entry), count);
        }
    }
    CSW::CancelDrag();
}

void UICashShopWnd::OnDrop(int x, int y, UIDragInfo* drag)
{
    if (g_windowMgr.GetWindow(WID_EXCHANGE))
    {
        UIFrameWnd::OnDrop(x, y, drag);
        return;
    }
    const SDragState* state = CSW::Drag();
    if (!state)
        return;
    if (state->sourceKind != CSW::kCartItemDrag)
        CSW::CancelDrag();
    else if (state->count > 1)
        CSW::AskCount(UIItemDropCntWnd::CASH_SHOP2, state->count);
    else
        SendMsg(this, kDragEndMsg);
}

void UICashShopWnd::SetBalances(intptr_t cash, intptr_t freeCash)
{
    m_cash = static_cast<int32_t>(cash);
    m_freeCash = static_cast<int32_t>(freeCash);
    m_freeCashEdit->SetText("0");
    SendMsg(this, kShopClickMsg, kEmptyCartId);
}

void UICashShopWnd::Control(UIWindow* sender, int id)
{
    switch (id)
    {
    case kCloseId:
        g_windowMgr.DeleteWindow(WID_CASH_SHOP);
        return;
    case kTabId:
        ChooseTab(sender);
        return;
    case kBuyId:
        Purchase();
        return;
    case kChargeId:
        // Only a web address is opened, and only as the opener's one argument.
        platform::Shell::OpenUrl(MsgStr(kShopChargeAddressMsg));
        return;
    case kPrevId:
        m_page = std::max(m_page - 1, 0);
        ShowPage();
        return;
    case kNextId:
        m_page = std::max(std::min(m_page + 1, m_pageCount - 1), 0);
        ShowPage();
        return;
    case kSearchId:
        Search();
        return;
    case kEmptyCartId:
        m_cartTotal = 0;
        m_cart->Clear();
        m_cart->SendMsg(this, kShopCartScrollMsg, 0);
        Invalidate();
        return;
    case kFirstId:
        m_page = 0;
        ShowPage();
        return;
    case kLastId:
        m_page = std::max(m_pageCount - 1, 0);
        ShowPage();
        return;
    case kRefreshId:
        if (CMode* mode = g_modeMgr.GetGameMode())
            mode->SendMsg(kModeLimitedListMsg);
        return;
    default:
        return;
    }
}

int64_t UICashShopWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 0:
        if (sender == m_searchEdit)
            SendMsg(this, kShopClickMsg, kSearchId);
        return 0;
    case kShopClickMsg:
        Control(sender, static_cast<int>(a));
        return 0;
    case kLoadTabMsg:
        LoadTab();
        return 0;
    case kAddToCartMsg:
        m_cart->SendMsg(sender, UICashShopWnd_Cart::kAddMsg, a, 1);
        return 0;
    case kFillBannerMsg:
        FillBanner();
        return 0;
    case kDragEndMsg:
        DragEnd();
        return 0;
    case kOpenBalancesMsg:
    case kBalancesMsg:
        SetBalances(a, b);
        return 0;
    case kTotalMsg:
        m_cartTotal = static_cast<int64_t>(a);
        Invalidate();
        return 0;
    case kSelectTabMsg:
        if (a != 0 && a != m_currentTab && a > 0 && a < kTabs)
        {
            SelectButtonsFor(static_cast<int>(a));
            m_currentTab = static_cast<int>(a);
            LoadTab();
        }
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
