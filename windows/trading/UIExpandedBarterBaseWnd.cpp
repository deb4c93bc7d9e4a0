#include "windows/trading/UIExpandedBarterBaseWnd.h"

#include "foundation/text/MsgStringTable.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"
#include "controls/gauges/UIResizer.h"
#include "windows/trading/BarterWindowParts.h"
#include "windows/trading/UIExpandedBarterPurchaseButton.h"
#include "windows/trading/NpcDealParts.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace UIExpandedBarterBaseParts
{
constexpr int kXbMarketTitleMsg = 186;
constexpr int kXbCartTitleMsg = 3689;
constexpr int kXbNameWidth = 100;
constexpr int kXbFontHeight = 12;
constexpr uint32_t kXbWhite = 0xFFFFFF;
constexpr uint32_t kXbRefineOutline = 200;
constexpr int kXbGreyTint = 1;

// A material's count: per piece in the market, times the pieces wanted in the cart. The
// server's count per piece and the cart's 30,000 pieces pass an int together.
int64_t MaterialCount(const ExpandedBarterMarketItem::RequiredItem& m, const ExpandedBarterMarketItem& entry,
                      bool cart)
{
    return cart ? static_cast<int64_t>(m.amount) * entry.count : m.amount;
}
} // namespace UIExpandedBarterBaseParts

using namespace UIExpandedBarterBaseParts;

UIExpandedBarterBaseWnd::UIExpandedBarterBaseWnd(bool cart) : m_cart(cart)
{
    m_buttonBarStyle = 1;
}

int UIExpandedBarterBaseWnd::SnapHeight(int height)
{
    return std::clamp(height, kMinSize, kMaxHeight) / kRowHeight * kRowHeight;
}

int UIExpandedBarterBaseWnd::SnapWidth(int width)
{
    return std::clamp(width, kMinSize, kMaxWidth);
}

void UIExpandedBarterBaseWnd::OnCreate(int cx, int cy)
{
    NpcDealParts::AddTitle(*this, 160, MsgStr(m_cart ? kXbCartTitleMsg : kXbMarketTitleMsg));
    AddGripAndScrollBar(cx, cy);
    m_resizeGrip->SetResizeMode(GripMode());
    PlaceScrollBar(cx - 15, 14, cy - kChrome);
    m_columns = 1;
    m_visibleRows = (cy - kChrome) / kRowHeight;
    SendMsg(nullptr, kMsgRefresh);
}

void UIExpandedBarterBaseWnd::Rebuild()
{
    m_entries = SourceList();
    m_itemList.clear();
    for (size_t i = 0; i < m_entries.size(); ++i)
    {
        ITEM_RECORD record = m_entries[i].ToItemRecord();
        record.index = static_cast<int>(i) + 1;
        m_itemList.push_back(record);
    }
    Invalidate();
    UpdateScrollBar();
}

int UIExpandedBarterBaseWnd::GetEntryIndexAt(int x, int y) const
{
    if (x < kGridX || x >= m_width - 20 || y <= kGridY - 1 || y >= m_visibleRows * kRowHeight + kGridY)
        return -1;
    const int index = m_firstRow + (y - kGridY) / kRowHeight;
    return index < static_cast<int>(m_entries.size()) ? index : -1;
}

bool UIExpandedBarterBaseWnd::GetEntryAt(int x, int y, ExpandedBarterMarketItem* out) const
{
    const int index = GetEntryIndexAt(x, y);
    if (index < 0)
        return false;
    *out = m_entries[static_cast<size_t>(index)];
    return true;
}

bool UIExpandedBarterBaseWnd::GetEntryOrPriceAt(int x, int y, ITEM_RECORD* out) const
{
    ExpandedBarterMarketItem entry;
    if (!GetEntryAt(x, y, &entry))
        return false;
    if ((y - kGridY) / kCell % 2 == 1)
    {
        for (size_t k = 0; k < entry.required.size(); ++k)
        {
            const int left = 72 + kMaterialStep * static_cast<int>(k);
            if (x > left && x < left + kMaterialStep)
            {
                const auto& m = entry.required[k];
                *out = BarterWindowParts::PriceRecord(m.itemId, m.price, m.refineLevel);
                return true;
            }
        }
    }
    if (x > kGridX && x < 72)
    {
        *out = entry.ToItemRecord();
        return true;
    }
    return false;
}

std::string UIExpandedBarterBaseWnd::MaterialLines(const ExpandedBarterMarketItem& entry) const
{
    std::string text;
    for (const auto& m : entry.required)
    {
        if (!text.empty())
            text += "\n";
        text += UIExpandedBarterPurchaseButton::FormatPriceLine(m.refineLevel, BarterWindowParts::ItemName(m.itemId),
                                                                MaterialCount(m, entry, m_cart));
    }
    return text;
}

void UIExpandedBarterBaseWnd::OnMouseHover(int x, int y)
{
    ExpandedBarterMarketItem entry;
    if (!GetEntryAt(x, y, &entry) || x < 41 || x > 71)
        return;
    const int row = (y - kGridY) / kRowHeight;
    ShowBalloonAt(MaterialLines(entry), x, kGridY + kRowHeight * row + 1,
                  CSessionMgr::GetItemNameColor(entry.ToItemRecord()));
}

void UIExpandedBarterBaseWnd::OnRBtnDown(int x, int y)
{
    ITEM_RECORD record;
    if (GetEntryOrPriceAt(x, y, &record))
        Describe(record);
}

void UIExpandedBarterBaseWnd::PressAt(int x, int y)
{
    if (y <= kGridY - 1)
        UIFrameWnd::OnLBtnDown(x, y);
    const int hit = GetEntryIndexAt(x, y);
    if (hit != m_hover)
    {
        m_hover = hit;
        Invalidate();
    }
}

void UIExpandedBarterBaseWnd::DrawEntry(const ExpandedBarterMarketItem& entry, int index, int y)
{
    const ITEM_RECORD record = entry.ToItemRecord();
    for (size_t k = 0; k < entry.required.size(); ++k)
        DrawItemWinMid(72 + kMaterialStep * static_cast<int>(k), y + 28);
    if (index == m_hover)
        FillRect(72, y - 2, m_width - 90, 60, SkinColorChip(6, 2));
    const bool soldOut = !m_cart && entry.count == 0;
    if (m_cart || entry.count > 0)
        DrawItemIconWithCount(44, y, &record, true, false);
    else if (entry.count == -1)
        DrawItemIcon(44, y, &record, true);
    else
        DrawItemIconTintedWithCount(kXbGreyTint, 44, y, &record, true, false);
    DrawItemName(76, y + 8, kXbNameWidth, &record, kXbFontHeight);
    for (size_t k = 0; k < entry.required.size(); ++k)
    {
        const auto& m = entry.required[k];
        ITEM_RECORD material = BarterWindowParts::PriceRecord(m.itemId, m.price, m.refineLevel);
        // The icon goes without the record's int count; the count is drawn in 64 bits.
        material.count = 0;
        const int64_t count = MaterialCount(m, entry, m_cart);
        const int x = 76 + kMaterialStep * static_cast<int>(k);
        if (soldOut)
            DrawItemIconTintedWithCount(kXbGreyTint, x, y + 28, &material, true, false);
        else
            DrawItemIconWithCount(x, y + 28, &material, true, false);
        if (count != 0 && (soldOut || count != -1))
            DrawItemCount(x, y + 28, count, false);
        if (m.refineLevel > 0)
        {
            std::string plus = "+";
            plus += std::to_string(m.refineLevel);
            TextOutWithOutline(x + 8, y + 28, plus.c_str(), static_cast<int>(plus.size()), kXbWhite, kXbRefineOutline, 0,
                               kXbFontHeight, true, false);
        }
    }
    const int64_t vodo = m_cart ? static_cast<int64_t>(entry.price) * entry.count : entry.price;
    const std::string price = std::to_string(vodo) + " z";
    TextOutRightAligned(m_width - 20, y + 39, price.c_str(), static_cast<int>(price.size()), 0, kXbFontHeight, 0,
                        false);
}

void UIExpandedBarterBaseWnd::OnDraw()
{
    DrawTitleBar(false, "", 0);
    if (m_height <= kGridY)
        return;
    BarterWindowParts::DrawEdges(*this, kChrome);
    FillRect(20, kGridY, m_width - 40, m_height - kChrome, SkinColorChip(2, 2));
    DrawButtonBar(2, 0, 1);
    int row = 0;
    for (; row < m_visibleRows; ++row)
    {
        const int index = m_firstRow + row;
        if (index >= static_cast<int>(m_entries.size()))
            break;
        const int y = 21 + kRowHeight * row;
        DrawItemWinMid(kGridX, y - 4);
        DrawEntry(m_entries[static_cast<size_t>(index)], index, y);
    }
    for (; row < m_visibleRows; ++row)
    {
        const int y = 49 + kRowHeight * row;
        DrawItemWinMid(kGridX, y - 32);
        DrawItemWinMid(72, y);
        DrawItemWinMid(72 + kMaterialStep, y);
    }
}

void UIExpandedBarterBaseWnd::ResizeTo(int width, int height)
{
    const int w = GripMode() == UIResizer::BOTTOM ? m_width : SnapWidth(width);
    const int h = SnapHeight(height);
    if (w != m_width || h != m_height)
    {
        Resize(w, h);
        m_visibleRows = (h - kChrome) / kRowHeight;
        PlaceGripAndScrollBar(w, h, h - kChrome);
        PlaceScrollBar(w - 15, 14, h - kChrome);
        UpdateScrollBar();
    }
    Resized();
    g_windowMgr.StoreWindowRect(this);
}

int64_t UIExpandedBarterBaseWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMsgResize:
        if (a == GripMode())
            ResizeTo(static_cast<int>(b), static_cast<int>(c));
        return 0;
    case kMsgRefresh:
        Rebuild();
        return 0;
    default:
        return UIItemBaseWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
