#include "windows/styling/UIShowInfoWnd.h"

#include "controls/buttons/UICheckBox.h"
#include "controls/common/ControlBitmaps.h"
#include "data/item/ItemTables.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/ItemSessionValues.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/common/UIWindowPackets.h"
#include "windows/styling/StylingShopArt.h"
#include "windows/styling/UIDisplayCharacter.h"
#include "windows/styling/UIStylingShopWnd.h"

#include <list>

namespace
{

constexpr int kShortOfVodoMsg = 2780;
constexpr int kVodoInBankMsg = 2820;
constexpr int kNoCouponMsg = 2814;
constexpr int kOpenCouponBoxMsg = 2815;
constexpr int kRemoveDyeMsg = 3912;
constexpr int kHintMsg = 2835;
constexpr uint32_t kAffordableColour = 0x5A5A84;
constexpr uint32_t kUnaffordableColour = 0xBFBFBF;

bool Holds(int itemId)
{
    return itemId != 0 && g_sessionMgr.FindInventoryItemById(itemId, false).GetItemId() == itemId;
}

const char* ItemName(int itemId)
{
    const char* name = GetItemDesc(itemId)->identifiedDisplayName;
    return name ? name : "";
}

const CBitmapRes* ItemIcon(int itemId)
{
    return GetUIBitmap(g_sessionMgr.GetItemBmpPathById(std::to_string(itemId).c_str(), true));
}

bool IsAccessory(int category)
{
    return category >= StylingCatalogue::TOP_ACCESSORY && category <= StylingCatalogue::BOTTOM_ACCESSORY;
}

int Position(int category)
{
    return category - StylingCatalogue::TOP_ACCESSORY;
}

// The look value a category is compared by: the headgear as view ids, the rest as goods.
int LookValue(const UIDisplayCharacter::Look& look, int category)
{
    switch (category)
    {
    case StylingCatalogue::HEAD_PALETTE:
        return look.hairColour;
    case StylingCatalogue::HEAD_STYLE:
        return look.hairStyle;
    case StylingCatalogue::BODY_PALETTE:
        return look.clothColour;
    case StylingCatalogue::BODY_STYLE:
        return look.bodyStyle;
    default:
        return IsAccessory(category) ? look.headgear[static_cast<size_t>(Position(category))] : 0;
    }
}

} // namespace

void UIShowInfoWnd::OnCreate(int cx, int cy)
{
    Resize(cx, cy);
    for (int i = 0; i < kRows; ++i)
    {
        auto* box = new UICheckBox;
        box->Create(17, 13);
        box->m_id = kRowBoxId;
        m_boxes[static_cast<size_t>(i)] = box;
        box->Move(static_cast<int>(cx * 0.1), i * RowPitch() + m_rowTop);
        AddChild(box);
    }
    SetBoxBitmaps(0);
    for (UICheckBox* box : m_boxes)
        box->SetCheckNoNotify(0);
    ClearList();
}

void UIShowInfoWnd::Configure(int pageId)
{
    m_pageId = pageId;
    if (pageId == 195 || pageId == 493)
    {
        m_rowTop = 6;
        m_fontHeight = 12;
        m_icons = m_dottedLines = m_hint = true;
        m_iconX = 35;
        m_iconY = 1;
        m_textX = 62;
        m_textY = 8;
        m_rowBackground = "checkbox_off.bmp";
        m_boxChecked = "check_able.bmp";
        m_boxUnchecked = "Notcheck.bmp";
        m_boxX = 2;
    }
    else
    {
        m_rowTop = 1;
        m_fontHeight = 11;
        m_icons = m_dottedLines = m_hint = false;
        m_textX = 24;
        m_textY = 0;
        m_rowBackground = "checkbox_mini_off.bmp";
        m_boxChecked = "checkbox_mini_on.bmp";
        m_boxUnchecked = "checkbox_mini_non.bmp";
        m_boxX = 7;
    }
    SetBoxBitmaps(static_cast<int>(m_listed.size()));
}

void UIShowInfoWnd::SetBoxBitmaps(int fromRow)
{
    for (int i = fromRow; i < kRows; ++i)
    {
        UICheckBox* box = m_boxes[static_cast<size_t>(i)];
        if (!box)
            continue;
        box->SetBitmaps(StylingShopArt::Path(m_boxChecked).c_str(),
                        StylingShopArt::Path(m_boxUnchecked).c_str());
        if (m_pageId != 0)
            box->Move(m_boxX, i * RowPitch() + m_rowTop);
    }
}

void UIShowInfoWnd::ClearList()
{
    m_listed.clear();
    m_listedFlags.fill(0);
}

void UIShowInfoWnd::ResetRowsIfReverted(int colourable)
{
    if (!m_preview)
        return;
    if (StylingCatalogue::IsDoramPlayer())
        colourable = StylingCatalogue::GetIsColoring(m_preview->m_look.hairStyle) ? 1 : 0;
    const UIDisplayCharacter::Look now = UIDisplayCharacter::CurrentLook();
    bool reverted = false;
    for (int category : m_listed)
    {
        const int shown = LookValue(m_preview->m_look, category);
        if (shown == LookValue(now, category) || (IsAccessory(category) && shown == 0))
            reverted = true;
    }
    if (colourable != 0 && !reverted)
        return;
    for (size_t i = 0; i < m_listed.size() && i < m_boxes.size(); ++i)
    {
        m_boxes[i]->SetToolTip("");
        m_boxes[i]->SetCheckNoNotify(0);
    }
    ClearList();
}

void UIShowInfoWnd::CollectChangedRows()
{
    if (!m_preview)
        return;
    int colourable = 1;
    if (StylingCatalogue::IsDoramPlayer())
        colourable = StylingCatalogue::GetIsColoring(m_preview->m_look.hairStyle) ? 1 : 0;
    ResetRowsIfReverted(1);
    const UIDisplayCharacter::Look now = UIDisplayCharacter::CurrentLook();
    for (int category = 1; category <= StylingCatalogue::kCategoryCount; ++category)
    {
        if (IsListed(category) || m_listed.size() >= static_cast<size_t>(kRows))
            continue;
        const int shown = LookValue(m_preview->m_look, category);
        if (shown == LookValue(now, category))
            continue;
        if (category == StylingCatalogue::HEAD_PALETTE && colourable == 0)
            continue;
        if (IsAccessory(category) &&
            (shown == 0 || StylingCatalogue::GetSeqNumber(StylingCatalogue::GetStyleCategoryName(category),
                                                          m_preview->GetGoods(category)) == 0))
            continue;
        m_boxes[m_listed.size()]->SetCheckNoNotify(1);
        m_listed.push_back(category);
        m_listedFlags[static_cast<size_t>(category - 1)] = 1;
    }
}

bool UIShowInfoWnd::CheckAffordable(int row, int vodo, int item, int alternative)
{
    UICheckBox* box = m_boxes[static_cast<size_t>(row)];
    if (vodo != 0)
    {
        if (g_playerParams.money >= vodo)
        {
            box->SetToolTip("");
            return true;
        }
        const int64_t reachable = static_cast<int64_t>(g_playerParams.money) + g_itemSession.bankBalance;
        box->SetToolTip(MsgStr(reachable < vodo ? kShortOfVodoMsg : kVodoInBankMsg));
        return false;
    }
    if (item != 0)
        return Holds(item);
    if (alternative != 0)
    {
        if (!Holds(alternative))
            return false;
        box->SetBitmaps(StylingShopArt::Path("check_disable.bmp").c_str(),
                        StylingShopArt::Path("Notcheck.bmp").c_str());
        return true;
    }
    return true;
}

std::vector<UIShowInfoWnd::Row> UIShowInfoWnd::EvaluateRows()
{
    std::vector<Row> rows;
    if (!m_preview)
        return rows;
    CollectChangedRows();
    m_canBuy = 1;
    int sum = 0;
    for (size_t r = 0; r < m_listed.size(); ++r)
    {
        Row row;
        row.category = m_listed[r];
        row.pay = StylingCatalogue::GetPayment(StylingCatalogue::GetStyleCategoryName(row.category),
                                               m_preview->GetGoods(row.category));
        const int asked = row.pay.vodo == 0 ? 0 : row.pay.vodo + sum;
        UICheckBox* box = m_boxes[r];
        row.affordable = CheckAffordable(static_cast<int>(r), asked, row.pay.item, 0);
        if (row.affordable)
        {
            if (box->GetCheck() == 1)
                sum += row.pay.vodo;
            box->SetCheckNoNotify(1);
        }
        else
        {
            m_canBuy = 0;
            box->SetCheckNoNotify(0);
        }
        rows.push_back(row);
    }
    for (size_t r = m_listed.size(); r < m_boxes.size(); ++r)
        m_boxes[r]->SetCheckNoNotify(0);
    if (m_listed.empty())
        m_canBuy = 0;
    return rows;
}

std::vector<uint8_t> UIShowInfoWnd::PurchasePacket() const
{
    if (!m_preview)
        return {};
    std::array<int16_t, StylingCatalogue::kCategoryCount> fields{};
    bool any = false;
    for (size_t r = 0; r < m_listed.size(); ++r)
    {
        if (m_boxes[r]->GetCheck() != 1)
            continue;
        const int category = m_listed[r];
        const int goods = m_preview->GetGoods(category);
        int entry = StylingCatalogue::GetSeqNumber(StylingCatalogue::GetStyleCategoryName(category), goods);
        if (category == StylingCatalogue::HEAD_PALETTE && goods == 0)
            entry = -1;
        fields[static_cast<size_t>(category - 1)] = static_cast<int16_t>(entry);
        any = true;
    }
    if (!any)
        return {};
    std::vector<uint8_t> packet;
    UIWindowPackets::Put16(packet, kPurchasePacket);
    for (int16_t field : fields)
        UIWindowPackets::Put16(packet, field);
    return packet;
}

bool UIShowInfoWnd::SendPurchase()
{
    std::vector<uint8_t> packet = PurchasePacket();
    if (packet.empty())
        return false;
    UIWindowPackets::Send(std::move(packet));
    return true;
}

void UIShowInfoWnd::DrawPriceIcon(int category, const StylingCatalogue::Payment& pay, bool affordable,
                                  int row)
{
    if (!m_icons)
        return;
    const CBitmapRes* icon = nullptr;
    const int accessory = IsAccessory(category) && m_preview
                              ? m_preview->m_accessoryItems[static_cast<size_t>(Position(category))]
                              : 0;
    if (pay.vodo != 0)
        icon = IsAccessory(category) ? ItemIcon(accessory) : StylingShopArt::Bitmap("icon_vodo.bmp");
    else if (pay.item != 0)
        icon = ItemIcon(IsAccessory(category) ? accessory : pay.item);
    if (!icon)
        return;
    const int y = m_iconY + row * RowPitch();
    if (affordable)
        DrawBitmap(m_iconX, y, icon, 0);
    else
        DrawBitmapTinted(1, m_iconX, y, const_cast<CBitmapRes*>(icon), 0, false);
}

void UIShowInfoWnd::DrawRow(int r, const Row& row)
{
    const uint32_t colour = row.affordable ? kAffordableColour : kUnaffordableColour;
    const int x = m_textX;
    const int y = m_textY + r * RowPitch();
    UICheckBox* box = m_boxes[static_cast<size_t>(r)];
    if (row.pay.vodo != 0)
    {
        DrawPriceIcon(row.category, row.pay, row.affordable, r);
        const std::string text = std::to_string(row.pay.vodo) + "\tVodo";
        if (!row.affordable)
            FillRect(x - 2, y + 5, GetTextWidth(text.c_str(), 0, 0, m_fontHeight, false, false) + 2, 1,
                     colour);
        TextOutA(x, y, text.c_str(), 0, 0, m_fontHeight, colour, false, false);
    }
    else if (row.pay.item == 0)
    {
        DrawBitmap(m_iconX, m_iconY + r * RowPitch(), StylingShopArt::Bitmap("icon_color_off.bmp"), 0);
        TextOutA(x, y, MsgStr(kRemoveDyeMsg), 0, 0, m_fontHeight, kAffordableColour, false, false);
    }
    else if (Holds(row.pay.item))
    {
        DrawPriceIcon(row.category, row.pay, true, r);
        TextOutA(x, y, ItemName(row.pay.item), 0, 0, m_fontHeight, colour, false, false);
    }
    else
    {
        DrawPriceIcon(row.category, row.pay, false, r);
        box->SetToolTip(MsgStr(kNoCouponMsg));
        if (row.pay.alternative == 0)
            return;
        if (Holds(row.pay.alternative))
        {
            DrawPriceIcon(row.category, row.pay, true, r);
            box->SetToolTip(MsgStr(kOpenCouponBoxMsg));
            TextOutA(x, y, ItemName(row.pay.alternative), 0, 0, m_fontHeight, colour, false, false);
        }
        else
        {
            const char* name = ItemName(row.pay.item);
            FillRect(x - 2, y + 5, GetTextWidth(name, 0, 0, m_fontHeight, false, false) + 2, 1, colour);
            TextOutA(x, y, name, 0, 0, m_fontHeight, colour, false, false);
        }
    }
}

void UIShowInfoWnd::FollowBuyButton()
{
    auto* shop = dynamic_cast<UIStylingShopWnd*>(g_windowMgr.GetWindow(WID_STYLING_SHOP));
    if (!shop)
        return;
    shop->UpdateBuyButton(shop->ShownCanBuy(this) != 0);
    shop->Invalidate();
}

void UIShowInfoWnd::OnDraw()
{
    ClearDC(StylingShopArt::kPageColour);
    if (!m_preview)
        return;
    if (m_dottedLines)
        for (UICheckBox* box : m_boxes)
            DrawBitmap(box->m_x, box->m_y + box->m_width, StylingShopArt::Bitmap("line_dotted_1px_light.bmp"),
                       0);
    const std::vector<Row> rows = EvaluateRows();
    for (size_t r = 0; r < rows.size(); ++r)
    {
        UICheckBox* box = m_boxes[r];
        if (!m_rowBackground.empty())
            DrawBitmap(box->m_x, box->m_y, StylingShopArt::Bitmap(m_rowBackground), 0);
        DrawRow(static_cast<int>(r), rows[r]);
    }
    if (rows.empty() && m_hint)
    {
        std::list<std::string> lines;
        WrapText(MsgStr(kHintMsg), &lines, m_width - 20);
        int i = 0;
        for (const std::string& line : lines)
            TextOutA(20, m_textY + (i++) * RowPitch(), line.c_str(), 0, 0, 11, 0, false, false);
    }
    FollowBuyButton();
}

int64_t UIShowInfoWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == 6 && a == kRowBoxId)
    {
        Invalidate();
        return 0;
    }
    return UIWindow::SendMsg(sender, msg, a, b, c, d);
}
