#include "windows/vending/UIMerchantItemShopWnd.h"

#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "foundation/text/StringFormat.h"
#include "game/mode/CGameMode.h"
#include "game/mode/SDragState.h"
#include "platform/ime/KeyboardState.h"
#include "platform/ui/WindowMessages.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/text/UIStaticText.h"
#include "windows/vending/MerchantShopParts.h"
#include "windows/trading/NpcDealParts.h"
#include "windows/items/UIItemDropCntWnd.h"

#include <algorithm>
#include <cstring>

namespace UIMerchantShopParts
{
constexpr int kShopTradeWindow = 31;
constexpr int kShopReplayMsg = 123;
constexpr int kShopTimeMargin = 57;
constexpr uint32_t kShopRed = 0x0000FF;

int ShopTextWidth(UIWindow& w, const std::string& text)
{
    return w.GetTextWidth(text.c_str(), static_cast<int>(text.size()), 0, 12, false, false);
}

} // namespace UIMerchantShopParts

using namespace UIMerchantShopParts;

UIMerchantItemShopWnd::UIMerchantItemShopWnd(int buyingStore) : m_isBuyingStore(buyingStore ? 1 : 0)
{
    m_buttonBarStyle = 1;
}

std::string UIMerchantItemShopWnd::PriceText(const ITEM_RECORD& item)
{
    if (item.basePrice == item.price)
        return " " + FormatThousands(item.basePrice) + " ";
    return " " + std::to_string(item.basePrice) + " -> " + FormatThousands(item.price) + " ";
}

std::string UIMerchantItemShopWnd::TitleText() const
{
    const char* title = MsgStr(m_isBuyingStore ? 1737 : 227);
    std::string name;
    if (CGameMode* mode = GameMode())
        mode->GetNameCardName(name, m_ownerId);
    return name.empty() ? std::string(title) : std::string(title) + " - " + name;
}

void UIMerchantItemShopWnd::OnCreate(int /*cx*/, int cy)
{
    if (m_isBuyingStore)
    {
        m_limitLabel = new UIStaticText;
        m_limitLabel->Create(160, 15);
        m_limitLabel->Move(12, cy - 21);
        AddChild(m_limitLabel);
        m_limitLabel->SetTextFitWidth(FormatMsgText(MsgStr(1735), {"0"}).c_str());
    }
    m_visibleRows = (cy - m_bottomMargin - 17) / kCell;
    m_columns = 1;
    m_fixedHeight = cy - kCell * m_visibleRows;
    SendMsg(this, kMsgRefresh);
}

void UIMerchantItemShopWnd::SaveInfo()
{
    SaveRectTo(m_windowInfo);
}

void UIMerchantItemShopWnd::Rebuild()
{
    RefillList(static_cast<int>(g_sessionMgr.m_merchantShopItems.size()),
               [](int i) { return *std::next(g_sessionMgr.m_merchantShopItems.begin(), i); });
    m_visibleRows = std::max(static_cast<int>(m_itemList.size()), 4);
    Resize(m_width, m_visibleRows * kCell + m_fixedHeight);
    Invalidate();
}

void UIMerchantItemShopWnd::RestoreSize(int width, int height)
{
    const int w = MerchantShopParts::SnapWidth(width, m_isBuyingStore ? 426 : 320);
    const int h = MerchantShopParts::SnapHeight(height, 336);
    if (w != m_width || h != m_height)
    {
        Resize(w, h);
        m_visibleRows = (h - m_bottomMargin - 17) / kCell;
    }
    g_windowMgr.StoreWindowRect(this);
}

void UIMerchantItemShopWnd::SetRemainingTime(uint32_t milliseconds)
{
    m_startTime = platform::Clock::Milliseconds();
    m_remainingTime = static_cast<int32_t>(milliseconds);
    const int old = m_bottomMargin;
    m_bottomMargin = kShopTimeMargin;
    Resize(m_width, m_height - old + kShopTimeMargin);
    SendMsg(this, kMsgResize, kSizeRestore, m_width, m_height);
}

std::string UIMerchantItemShopWnd::RemainingText(uint32_t now, bool* red) const
{
    return MerchantShopParts::RemainingTime(m_startTime, m_remainingTime, now, red);
}

void UIMerchantItemShopWnd::TakeBack()
{
    const SDragState* drag = Drag();
    if (drag && !m_isBuyingStore)
    {
        ITEM_RECORD item;
        item.index = drag->itemNumber;
        item.count = drag->count;
        g_sessionMgr.RemoveShopPurchaseItem(item);
        if (UIWindow* purchase = g_windowMgr.GetWindow(WID_MERCHANT_ITEM_PURCHASE))
            purchase->SendMsg(this, kMsgRefresh);
        SendMsg(this, kMsgRefresh);
    }
    CancelDrag();
}

int64_t UIMerchantItemShopWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMsgResize:
        if (a == kSizeRestore)
            RestoreSize(static_cast<int>(b), static_cast<int>(c));
        return 0;
    case kMsgRefresh: Rebuild(); return 0;
    case kMsgOwner: m_ownerId = static_cast<int>(a); return 0;
    case kMsgLayout:
        m_windowInfo = g_windowMgr.LayoutAt(a);
        if (!m_windowInfo)
            return 0;
        if (!m_windowInfo->IsValid())
            m_windowInfo->SetDefault();
        SendMsg(this, kMsgResize, kSizeRestore, m_windowInfo->width, m_windowInfo->height);
        Move(m_windowInfo->x, m_windowInfo->y);
        return 0;
    case kMsgCompleteMove: TakeBack(); return 0;
    case kMsgLimit:
        m_limit = static_cast<int>(a);
        if (m_limitLabel)
        {
            m_limitLabel->SetTextFitWidth(FormatMsgText(MsgStr(1735), {FormatThousands(m_limit)}).c_str());
            m_limitLabel->Move(12, m_height - 21);
        }
        return 0;
    case kShopReplayMsg: RestoreState(reinterpret_cast<const uint8_t*>(a), static_cast<size_t>(b)); return 0;
    default: return UIItemBaseWnd::SendMsg(sender, msg, a, b, c, d);
    }
}

void UIMerchantItemShopWnd::OnDrop(int /*x*/, int /*y*/, UIDragInfo* /*drag*/)
{
    const SDragState* drag = Drag();
    if (!drag || WindowOpen(kShopTradeWindow) || drag->sourceKind != SOURCE_VENDING_PURCHASE)
    {
        CancelDrag();
        return;
    }
    if (drag->count == 1)
        SendMsg(this, kMsgCompleteMove);
    else
        AskCount(UIItemDropCntWnd::OTHER_VENDING_SHOP);
}

void UIMerchantItemShopWnd::SelectRow(int x, int y)
{
    const int row = HitTestItem(x, y);
    if (row != m_selected)
    {
        m_selected = row;
        Invalidate();
    }
}

void UIMerchantItemShopWnd::OnLBtnDown(int x, int y)
{
    if (y <= 16)
        UIFrameWnd::OnLBtnDown(x, y);
    if (m_isBuyingStore)
        return;
    SelectRow(x, y);
    const ITEM_RECORD item = GetItemAt(m_selected);
    if (CGameMode* mode = GameMode(); mode && item.index != 0)
        mode->StartItemDrag(SOURCE_OTHER_SHOP, item, 1, -1);
}

void UIMerchantItemShopWnd::OnRBtnDown(int x, int y)
{
    SelectRow(x, y);
    const ITEM_RECORD item = GetItemAt(m_selected);
    if (item.index == 0)
        return;
    if (!platform::KeyboardState::IsDown(platform::VK_MENU))
    {
        Describe(item);
        return;
    }
    UIWindow* purchase = g_windowMgr.GetWindow(WID_MERCHANT_ITEM_PURCHASE);
    CGameMode* mode = GameMode();
    if (!purchase || !mode)
        return;
    mode->StartItemDrag(SOURCE_OTHER_SHOP, item, item.count, -1);
    purchase->SendMsg(this, kMsgCompleteMove);
}

void UIMerchantItemShopWnd::OnMouseHover(int x, int y)
{
    ITEM_RECORD item = GetItemAtPoint(x, y);
    const bool onIcon = item.index != 0;
    if (!onIcon)
        item = GetItemAt(HitTestItem(x, y));
    if (item.index == 0)
        return;
    const std::string name = CSessionMgr::GetItemDisplayName(item);
    const std::string text = item.identified && item.randomOptionCount > 0
                                 ? FormatMsgText(MsgStr(2600), {name, std::to_string(item.randomOptionCount)})
                                 : name;
    const int r = (y - kGridY) / kCell;
    if (onIcon)
        ShowBalloonOverCell(text, x, y, CSessionMgr::GetItemNameColor(item));
    else
        ShowBalloonAt(text, 72 - 2, 1 + kCell * r + 24, CSessionMgr::GetItemNameColor(item));
}

void UIMerchantItemShopWnd::OnProcess()
{
    Invalidate();
}

void UIMerchantItemShopWnd::OnDraw()
{
    DrawTitleBar(false, "", 0);
    if (m_height == kGridY)
        return;
    MerchantShopParts::DrawRows(*this, m_bottomMargin, m_buttonBarStyle ? 2 : 0);
    const std::string title = TitleText();
    TextOutA(17, 3, title.c_str(), static_cast<int>(title.size()), 0, 12, 0xFFFFFF, false, false);
    TextOutA(16, 2, title.c_str(), static_cast<int>(title.size()), 0, 12, 0, false, false);
    const int zWidth = ShopTextWidth(*this, "Z");
    int index = 0, r = 0;
    for (const ITEM_RECORD& item : m_itemList)
    {
        const int position = index++;
        if (IsHiddenItem(item))
            continue;
        const int y = kGridY + kCell * r;
        if (position == m_selected)
            FillRect(72, y + 2, 191, 28, SkinColorChip(6, 2));
        if (m_isBuyingStore)
        {
            const std::string wanted = FormatMsgText(MsgStr(182), {std::to_string(item.count)});
            TextOutA(m_width - ShopTextWidth(*this, "  100,000,000Z") - ShopTextWidth(*this, wanted) - 18, y + 12,
                     wanted.c_str(), static_cast<int>(wanted.size()), 0, 12, kShopRed, false, false);
            DrawItemIcon(44, y + 4, &item, item.identified);
        }
        else
        {
            DrawItemIconWithCount(44, y + 4, &item, item.identified, false);
        }
        DrawGradeMark(this, 44, y + 4, item);
        TextOutA(m_width - zWidth - 18, y + 12, "Z", 1, 0, 12, 0, false, false);
        const std::string price = PriceText(item);
        const int priceWidth = ShopTextWidth(*this, price);
        DrawMoneyText(item.basePrice, price.c_str(), m_width - zWidth - priceWidth - 18, y + 12);
        DrawItemName(76, y + 12, std::min(m_width - zWidth - priceWidth - 106, 130), &item, 12);
        ++r;
    }
    if (m_bottomMargin == kShopTimeMargin)
        DrawButtonBar(3, 0, 1);
    bool red = false;
    const std::string text = RemainingText(platform::Clock::Milliseconds(), &red);
    if (text.empty())
        return;
    TextOutA(20, m_height - 50, text.c_str(), static_cast<int>(text.size()), 0, 12, red ? kShopRed : 0, true, false);
    if (m_limitLabel)
        m_limitLabel->Move(170, m_height - 20);
}

std::vector<uint8_t> UIMerchantItemShopWnd::GetReplayState()
{
    std::vector<uint8_t> out;
    if (!m_isBuyingStore)
    {
        ItemReplayBlocks::Append(out, kVendingTag);
        ItemReplayBlocks::Append(out, kVendingEndTag);
        return out;
    }
    const auto limit = static_cast<uint32_t>(m_limit);
    ItemReplayBlocks::Append(out, kBuyingTag);
    ItemReplayBlocks::Append(out, kBuyingLimitTag,
                             {static_cast<uint8_t>(limit), static_cast<uint8_t>(limit >> 8),
                              static_cast<uint8_t>(limit >> 16), static_cast<uint8_t>(limit >> 24)});
    ItemReplayBlocks::Append(out, kBuyingEndTag);
    return out;
}

void UIMerchantItemShopWnd::RestoreState(const uint8_t* data, size_t size)
{
    std::vector<ItemReplayBlocks::Block> blocks;
    if (!MerchantShopParts::ReadState(data, size, kVendingTag, kBuyingTag, &blocks))
        return;
    // The walk ends on the end tag the window writes (the start tags never follow).
    for (const ItemReplayBlocks::Block& block : blocks)
    {
        if (block.tag == kBuyingLimitTag)
            MerchantShopParts::BlockValue(data, block, &m_limit);
        if (block.tag == kVendingEndTag || block.tag == kBuyingEndTag)
            return;
    }
}
