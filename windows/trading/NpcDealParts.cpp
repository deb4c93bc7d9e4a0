#include "windows/trading/NpcDealParts.h"

#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "foundation/text/StringFormat.h"
#include "game/mode/SDragState.h"
#include "game/mode/ShopSessionValues.h"
#include "ui/UIDragInfo.h"
#include "ui/UIWindowMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/text/UIStaticText.h"
#include "windows/login/UIDialogParts.h"
#include "platform/text/CodePage.h"
#include "windows/items/UIItemBaseWnd.h"

#include <algorithm>
#include <cstring>

namespace NpcDealPartsDetail
{
constexpr int kDealMinWidth = 232, kDealMaxWidth = 320, kDealBaseWidth = 280;
constexpr int kDealMinHeight = 120, kDealMaxHeight = 336;
constexpr int kDealSelectionWidth = 191, kDealSelectionHeight = 28;
constexpr int kDealButtonRow = 24, kDealConfirmInset = 106, kDealCancelInset = 61;
constexpr int kDealPriceInset = 18;
constexpr int kDealFontHeight = 12;
// The mark and the word of a partner portal's coins.
constexpr const char* kPortalCoinMark = "T";
constexpr const char* kPortalCoinWord = "Token";
} // namespace NpcDealPartsDetail

using namespace NpcDealPartsDetail;

NpcDealParts::Size NpcDealParts::SnapSize(int width, int height)
{
    width = std::clamp(width, kDealMinWidth, kDealMaxWidth);
    // Truncated towards 0, so 249 to 311 stay at 280.
    const int w = kDealBaseWidth + UIItemBaseWnd::kCell * ((width - kDealBaseWidth) / UIItemBaseWnd::kCell);
    height = std::min(height, kDealMaxHeight);
    const int h = height < kDealMinHeight
                      ? kDealMinHeight
                      : kDealMinHeight + UIItemBaseWnd::kCell * ((height - kDealMinHeight) / UIItemBaseWnd::kCell);
    return {w, h};
}

bool NpcDealParts::IsSinglePiece(int typeCode)
{
    switch (typeCode)
    {
    case 4:
    case 5:
    case 8:
    case 9:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
        return true;
    default:
        return false;
    }
}

int NpcDealParts::NameWidthLimit(const ITEM_RECORD& item, int plainLimit)
{
    if (item.basePrice == item.price)
        return plainLimit;
    if (item.basePrice >= 10000)
        return 45;
    if (item.basePrice >= 1000)
        return 55;
    if (item.basePrice >= 100)
        return 70;
    if (item.basePrice >= 10)
        return 80;
    return plainLimit;
}

std::string NpcDealParts::PriceText(const ITEM_RECORD& item, const char* unit)
{
    const std::string deal = FormatThousands(static_cast<int64_t>(item.price));
    if (item.basePrice == item.price)
        return " " + deal + " " + unit;
    return " " + std::to_string(item.basePrice) + " -> " + deal + " " + unit;
}

bool NpcDealParts::PortalCoins()
{
    return g_serviceType == 0 && g_shopSession.isPortalAccount == 1;
}

const char* NpcDealParts::PriceMark(bool cash)
{
    if (!cash)
        return "Z";
    if (PortalCoins())
        return kPortalCoinMark;
    return g_serviceType == 6 ? "K" : g_serviceType > 0 ? "P" : "C";
}

const char* NpcDealParts::UnitWord(bool cash)
{
    if (!cash)
        return "Vodo";
    if (PortalCoins())
        return kPortalCoinWord;
    return g_serviceType == 6 ? "Koin" : g_serviceType > 0 ? "Point" : MsgStr(1307);
}

const char* NpcDealParts::TotalUnit(bool cash)
{
    if (!cash)
        return "Vodo";
    if (PortalCoins())
        return kPortalCoinWord;
    return g_serviceType == 6 ? "Koin" : g_serviceType > 0 ? "Point" : platform::AcpLiteral("캐시").c_str();
}

std::string NpcDealParts::TotalText(int64_t total, const char* unitWord)
{
    return "Total : " + FormatThousands(total) + " " + unitWord;
}

void NpcDealParts::DrawRows(UIItemBaseWnd& window, int selected, int plainNameLimit, const char* unit)
{
    const uint32_t selection = UIFrameWnd::SkinColorChip(6, 2);
    window.ForEachShown([&](int index, int shown, const ITEM_RECORD& item) {
        const int y0 = UIItemBaseWnd::kCell * shown;
        if (index == selected)
            window.FillRect(72, y0 + 19, kDealSelectionWidth, kDealSelectionHeight, selection);
        if (window.m_showAmounts)
            window.DrawItemIconWithCount(44, y0 + 21, &item, item.identified, false);
        else
            window.DrawItemIcon(44, y0 + 21, &item, item.identified);
        if (!unit)
        {
            window.DrawItemNameWrapped(76, y0 + 29, &item, 0xFF0000, true);
        }
        else
        {
            window.DrawItemName(76, y0 + 29, NameWidthLimit(item, plainNameLimit), &item, kDealFontHeight);
            const std::string price = PriceText(item, unit);
            window.TextOutRightAligned(window.m_width - kDealPriceInset, y0 + 29, price.c_str(),
                                       static_cast<int>(price.size()), 0, kDealFontHeight, 0, false);
        }
        UIItemBaseWnd::DrawGradeMark(&window, 44, y0 + 21, item);
        return true;
    });
}

ITEM_RECORD NpcDealParts::FromDrag(const SDragState& drag, const ITEM_RECORD& entry)
{
    ITEM_RECORD item = entry;
    if (item.index == 0)
    {
        item.index = drag.itemNumber;
        item.typeCode = drag.typeCode;
        item.price = item.basePrice = drag.itemValueB;
        item.identified = drag.identified != 0;
        item.itemIdText = drag.idText;
        item.SetItemId(item.GetItemId());
    }
    item.count = drag.count;
    return item;
}

void NpcDealParts::AddButtons(UIItemBaseWnd& window, const char* confirmBase, int width, int height)
{
    window.m_controls[0] = UIDialogParts::AddButton(&window, kConfirmId, width - kDealConfirmInset,
                                                    height - kDealButtonRow, confirmBase, "OK");
    window.m_controls[1] = UIDialogParts::AddButton(&window, kCancelId, width - kDealCancelInset,
                                                    height - kDealButtonRow, "btn_cancel", "Cancel");
}

void NpcDealParts::PlaceButtons(UIItemBaseWnd& window, int width, int height)
{
    if (window.m_controls[0])
        window.m_controls[0]->Move(width - kDealConfirmInset, height - kDealButtonRow);
    if (window.m_controls[1])
        window.m_controls[1]->Move(width - kDealCancelInset, height - kDealButtonRow);
}

UIStaticText* NpcDealParts::AddTitle(UIItemBaseWnd& window, int width, const char* text)
{
    auto* title = new UIStaticText;
    title->Create(width, 15);
    title->Move(16, 2);
    title->m_shadow = 1;
    title->SetText(text, 0);
    window.AddChild(title);
    return title;
}

int NpcDealParts::SelectAt(UIItemBaseWnd& window, int& selected, int x, int y, bool titleBar)
{
    if (titleBar && y < UIItemBaseWnd::kGridY)
        window.UIFrameWnd::OnLBtnDown(x, y);
    const int hit = window.HitTestItem(x, y);
    if (hit != selected)
    {
        selected = hit;
        window.Invalidate();
    }
    return selected;
}

void NpcDealParts::DropOnPartner(UIItemBaseWnd& window, int x, int y, UIWindow* partner, int kind)
{
    window.OnLBtnDown(x, y);
    const SDragState* drag = UIItemBaseWnd::Drag();
    if (!partner || !drag || drag->sourceKind != kind)
        return;
    UIDragInfo record;
    drag->ToRecord(&record);
    record.dropTarget = partner;
    window.RecordDropEvent(x, y, &record, partner->m_id);
    partner->OnDrop(x, y, &record);
}

void NpcDealParts::Notice(const std::string& text)
{
    g_windowMgr.SendMsg(3, 0, 0, 0, 0);
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(text.c_str()), 0x0000FF, 0, 0);
}

int64_t NpcDealParts::ListTotal(const UIItemBaseWnd& window)
{
    int64_t total = 0;
    for (const ITEM_RECORD& item : window.m_itemList)
        total += static_cast<int64_t>(item.count) * item.price;
    return total;
}
