#include "windows/trading/BarterWindowParts.h"

#include "controls/common/ControlBitmaps.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "resource/CBitmapRes.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/items/UIItemBaseWnd.h"
#include "windows/trading/UIBarterItemPurchaseWnd.h"
#include "windows/trading/UIBartermarketWnd.h"
#include "windows/trading/UIExpandedBarterItemPurchaseWnd.h"
#include "windows/trading/UIExpandedBartermarketWnd.h"

void BarterWindowParts::RegisterWindowClasses()
{
    UIWindowFactory::Register(WID_BARTERMARKET, [](const UIWindowIdRow&) -> UIWindow* { return new UIBartermarketWnd; });
    UIWindowFactory::Register(WID_BARTER_ITEM_PURCHASE,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIBarterItemPurchaseWnd; });
    UIWindowFactory::Register(WID_EXPANDED_BARTERMARKET,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIExpandedBartermarketWnd; });
    UIWindowFactory::Register(WID_EXPANDED_BARTER_ITEM_PURCHASE,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIExpandedBarterItemPurchaseWnd; });
}

void BarterWindowParts::ChatLine(const std::string& text)
{
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(text.c_str()), kRed, 0, 0);
}

void BarterWindowParts::ChatLine(int msgId)
{
    ChatLine(std::string(MsgStr(msgId)));
}

void BarterWindowParts::Notice(const std::string& text)
{
    g_windowMgr.SendMsg(3, 0, 0, 0, 0);
    ChatLine(text);
}

std::string BarterWindowParts::WithNumber(int msgId, int64_t number)
{
    return FormatMsgText(MsgStr(msgId), {std::to_string(number)});
}

std::string BarterWindowParts::ItemName(int itemId)
{
    ITEM_RECORD named;
    named.itemIdText = std::to_string(itemId);
    named.SetItemId(itemId);
    named.identified = true;
    return CSessionMgr::GetItemDisplayName(named);
}

std::string BarterWindowParts::PiecesLine(int itemId, int64_t count)
{
    return FormatMsgText(MsgStr(kPiecesMsg), {ItemName(itemId), std::to_string(count)});
}

ITEM_RECORD BarterWindowParts::PriceRecord(int itemId, int typeCode, int refineLevel)
{
    ITEM_RECORD record;
    record.itemIdText = std::to_string(itemId);
    record.SetItemId(itemId);
    record.typeCode = typeCode;
    record.refineLevel = refineLevel;
    record.identified = true;
    return record;
}

bool BarterWindowParts::OnePieceAtATime(int typeCode)
{
    return CSessionMgr::IsUnstackableItemType(typeCode) || CSessionMgr::IsItemType18(typeCode);
}

void BarterWindowParts::DrawEdges(UIItemBaseWnd& window, int chrome)
{
    constexpr int kEdgeStep = 8;
    const CBitmapRes* left = GetUIBitmap(UIPath("basic_interface\\itemwin_left.bmp"));
    const CBitmapRes* right = GetUIBitmap(UIPath("basic_interface\\itemwin_right.bmp"));
    const int listHeight = window.m_height - chrome;
    if (listHeight <= 0)
        return;
    const int pieces = (listHeight + kEdgeStep - 1) / kEdgeStep;
    const int rightX = window.m_width - (right ? right->GetWidth() : 0);
    for (int i = 0; i < pieces; ++i)
    {
        window.DrawBitmap(0, UIItemBaseWnd::kGridY + kEdgeStep * i, left, 0);
        window.DrawBitmap(rightX, UIItemBaseWnd::kGridY + kEdgeStep * i, right, 0);
    }
}

void BarterWindowParts::FillList(UIItemBaseWnd& window, const std::vector<BarterMarketItem>& entries)
{
    window.m_itemList.clear();
    for (size_t i = 0; i < entries.size(); ++i)
    {
        ITEM_RECORD record = entries[i].ToItemRecord();
        record.index = static_cast<int>(i) + 1;
        window.m_itemList.push_back(record);
    }
    window.Invalidate();
    window.UpdateScrollBar();
}

int BarterWindowParts::EntryIndexAt(const UIItemBaseWnd& window, int count, int x, int y)
{
    constexpr int kCell = UIItemBaseWnd::kCell;
    if (x < UIItemBaseWnd::kGridX || x >= window.m_width - 20 || y < UIItemBaseWnd::kGridY ||
        y >= window.m_visibleRows * kCell + UIItemBaseWnd::kGridY)
        return -1;
    const int index = window.m_firstRow + (y - UIItemBaseWnd::kGridY) / kCell;
    return index < count ? index : -1;
}

ITEM_RECORD BarterWindowParts::EntryOrPrice(const BarterMarketItem& entry, int x)
{
    constexpr int kPriceItemType = 20;
    return (x - UIItemBaseWnd::kGridX) / UIItemBaseWnd::kCell == 0 ? entry.ToItemRecord()
                                                                    : PriceRecord(entry.payItemId, kPriceItemType, 0);
}
