#include "windows/cashshop/UICashShopWnd_Item.h"

#include "controls/buttons/UIBmpTextButton.h"
#include "controls/pictures/UIStaticBitmap.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "windows/cashshop/CashShopWindows.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

namespace
{
constexpr int kCellAddMsg = 31;
constexpr int kCellClickMsg = 6;
constexpr int kCellBuyMsg = 1779;
constexpr int kCellSoldOutMsg = 3661;
constexpr int kCellLimitBadgeMsg = 3659;
constexpr int kCellFreeMsg = 3915;
constexpr int kCellPerAccountMsg = 3658;
constexpr int kCellNoTradeMsg = 3918;
constexpr int kCellSaleFromMsg = 3657;
constexpr int kCellSaleToMsg = 3663;
constexpr uint32_t kCellNameColour = 0xA44F3B;
constexpr uint32_t kCellSoldOutColour = 0x313131;

// The month, day, hour and minute of a sale time in local time put into the text's four
// "%d"; zeros for a time the system cannot convert.
std::string SaleTimeText(const char* format, int seconds)
{
    const time_t t = static_cast<time_t>(static_cast<uint32_t>(seconds));
    tm local{};
    if (!localtime_r(&t, &local))
        local = tm{};
    const int fields[] = {local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
    std::string text = format ? format : "";
    for (int value : fields)
    {
        const size_t at = text.find("%d");
        if (at == std::string::npos)
            break;
        text.replace(at, 2, std::to_string(value));
    }
    return text;
}

} // namespace

void UICashShopWnd_Item::OnCreate(int /*cx*/, int /*cy*/)
{
    m_addButton = new UIBmpTextButton;
    m_addButton->SetBitmapName(CashShopWindows::Picture("btn_add_normal.bmp").c_str(), 0, false);
    m_addButton->SetBitmapName(CashShopWindows::Picture("btn_add_press.bmp").c_str(), 1, false);
    m_addButton->SetBitmapName(CashShopWindows::Picture("btn_add_press.bmp").c_str(), 2, false);
    m_addButton->SetBitmapName(CashShopWindows::Picture("btn_add_disable.bmp").c_str(), 3, false);
    m_addButton->Create(std::max(m_addButton->m_bitmapWidth, 1), std::max(m_addButton->m_bitmapHeight, 1));
    m_addButton->m_text = MsgStr(kCellBuyMsg);
    m_addButton->Move(83, 85);
    m_addButton->m_id = kAddId;
    AddChild(m_addButton);

    m_soldOutImage = new UIStaticBitmap;
    m_soldOutImage->SetBitmap(CashShopWindows::Picture("img_shop_soldout.bmp").c_str());
    m_soldOutImage->Create(std::max(m_soldOutImage->m_width, 1), std::max(m_soldOutImage->m_height, 1));
    m_soldOutImage->Move(9, 9);
    AddChild(m_soldOutImage);
    m_soldOutImage->SetShow(0);
}

void UICashShopWnd_Item::Show(const ITEM_RECORD& entry, int tab)
{
    m_item = entry;
    SetShow(1);
    m_addButton->SetActive(true);
    m_soldOutImage->SetShow(0);
    m_limitedMode = tab == CashShopWindows::kLimitedTab ? 1 : 0;
    bool soldOut = false;
    if (m_limitedMode)
    {
        m_addButton->Move(83, 120);
        soldOut = CashShopWindows::Limit(m_item) <= 0;
        if (soldOut)
        {
            // A sold-out button stays in view, only greyed.
            m_addButton->m_disabled = true;
            m_soldOutImage->SetShow(1);
        }
    }
    else
        m_addButton->Move(83, 85);
    m_addButton->m_text = MsgStr(soldOut ? kCellSoldOutMsg : kCellBuyMsg);
    m_addButton->m_caption = m_addButton->m_text;
    // The caption styles follow the caption now shown: each state is styled anew, and the
    // disabled look of a sold-out cell takes the same style, as that is the one in view.
    m_addButton->m_styles.clear();
    for (int state = 0; state <= (soldOut ? 3 : 2); ++state)
        m_addButton->SetStateTextStyle(state, 12, soldOut ? static_cast<int>(kCellSoldOutColour) : 0, soldOut, true,
                                       UIBmpTextButton::kCentred, UIBmpTextButton::kCentred);
    Invalidate();
}

void UICashShopWnd_Item::DrawNameIconPrice(int iconY)
{
    std::string name;
    GetEllipsisTextEx(name, 168, m_item.name.c_str(), 0, 12, true);
    TextOutCentered(0, 6, name.c_str(), m_width, 0, 12, kCellNameColour, true);
    if (const CBitmapRes* icon = CashShopWindows::Icon(m_item))
        DrawBitmap(5, iconY, icon, 0);
    const std::string price = std::to_string(m_item.price);
    TextOutRightAligned(160, 50, price.c_str(), static_cast<int>(price.size()), 0, 12, 0xFFFFFF, true);
}

void UICashShopWnd_Item::DrawSalePeriod()
{
    const std::string from = SaleTimeText(MsgStr(kCellSaleFromMsg), CashShopWindows::SaleStart(m_item));
    TextOutCentered(0, 160, from.c_str(), m_width, 0, 11, 0, false);
    const std::string to = SaleTimeText(MsgStr(kCellSaleToMsg), CashShopWindows::SaleEnd(m_item));
    TextOutRightAligned(158, 173, to.c_str(), static_cast<int>(to.size()), 0, 11, 0, false);
}

void UICashShopWnd_Item::OnDraw()
{
    ClearDC(kTransparentKey);
    if (!m_limitedMode)
    {
        DrawBitmap(0, 0, CashShopWindows::Bitmap("img_shop_itemBg.bmp"), 0);
        if (m_item.index != 0)
            DrawNameIconPrice(23);
        return;
    }
    DrawBitmap(0, 0, CashShopWindows::Bitmap("img_shop_item_bg2.bmp"), 0);
    const std::string badge = m_item.price != 0
                                  ? CashShopWindows::WithNumber(kCellLimitBadgeMsg, m_item.count)
                                  : std::string(MsgStr(kCellFreeMsg));
    TextOutWithOutlineCentered(6, 34, badge.c_str(), 73, static_cast<int>(badge.size()), 0xFFFFFF, 0, 0, 11, true);
    if (m_item.index != 0)
        DrawNameIconPrice(52);
    if (m_item.price != 0)
    {
        const char* perAccount = MsgStr(kCellPerAccountMsg);
        TextOutA(83, 76, perAccount, static_cast<int>(std::char_traits<char>::length(perAccount)), 0, 11, 0x6E4B41,
                 false, false);
        const std::string left = std::to_string(std::max(CashShopWindows::Limit(m_item), 0)) + "/" +
                                 std::to_string(m_item.count);
        TextOutWithOutlineCentered(83, 91, left.c_str(), 81, static_cast<int>(left.size()), 0xFFFFFF, 0xD29374, 0,
                                   16, true);
    }
    else
    {
        const char* noTrade = MsgStr(kCellNoTradeMsg);
        TextOutA(83, 76, noTrade, static_cast<int>(std::char_traits<char>::length(noTrade)), 0, 11, 255, false,
                 false);
    }
    DrawSalePeriod();
}

void UICashShopWnd_Item::OnLBtnDown(int /*x*/, int /*y*/)
{
    if (m_item.index == 0)
        return;
    if (CGameMode* mode = CashShopWindows::GameMode())
        mode->StartItemDrag(CashShopWindows::kPageItemDrag, m_item, 1, -1);
}

void UICashShopWnd_Item::OnMouseHover(int /*x*/, int y)
{
    if (y <= 23)
        CashShopWindows::Balloon(*this, 0, -20, m_item.name);
}

void UICashShopWnd_Item::OnRBtnUp(int x, int y)
{
    if (x >= 5 && x <= 80 && y >= 23 && y <= 123)
        CashShopWindows::Describe(m_item);
}

void UICashShopWnd_Item::OnDrop(int x, int y, UIDragInfo* drag)
{
    if (m_parent)
        m_parent->OnDrop(m_x + x, m_y + y, drag);
}

int64_t UICashShopWnd_Item::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == kCellClickMsg && a == kAddId && m_parent)
        m_parent->SendMsg(this, kCellAddMsg, reinterpret_cast<intptr_t>(&m_item));
    else if (msg == kShowMsg && a)
        Show(*reinterpret_cast<const ITEM_RECORD*>(a), static_cast<int>(b));
    return UIWindow::SendMsg(sender, msg, a, b, c, d);
}
