#pragma once

#include "foundation/data/ITEM_RECORD.h"

#include <cstdint>
#include <string>

class UIBitmapButton;
class UIItemBaseWnd;
class UIStaticText;
class UIWindow;
struct SDragState;

// What the NPC deal windows (the shop list, the purchase cart and the sell lists) share:
// their size snapping, the price and total texts, the rows of their one-column lists, the
// confirm and Cancel buttons and the item a drag between them carries.
class NpcDealParts
{
public:
    static constexpr int kSkipCountBoxId = 208;
    static constexpr int kConfirmId = 179;
    static constexpr int kCancelId = 180;
    static constexpr int kMsgModeSet = 36;
    static constexpr int kMsgRestore = 123;
    // The most of one item a purchase takes.
    static constexpr int kMostOfOneItem = 30000;
    // Game-mode requests of the deals.
    static constexpr int kModeBuy = 34;
    static constexpr int kModeSell = 35;
    static constexpr int kModeCloseDeal = 40;
    static constexpr int kModeCashBuy = 249;
    static constexpr int kModeConvert = 266;
    static constexpr int kModeCancelConvert = 267;
    // Replay tags of the cart and the sell lists.
    static constexpr int16_t kCartTag = 20700, kCartEndTag = 20701;
    static constexpr int16_t kSellTag = 20750, kSellEndTag = 20751;
    static constexpr int16_t kSell2Tag = 20800, kSell2EndTag = 20801, kSell2DealTypeTag = 20802;

    struct Size
    {
        int width;
        int height;
    };
    // Widths 248, 280 or 312 (requests up to 248, below 312, from 312); heights
    // 120 + 32 k up to 312.
    static Size SnapSize(int width, int height);
    // Type codes of items bought one piece at a time (equipment and the like).
    static bool IsSinglePiece(int typeCode);
    // The name's width beside a price: plainLimit when both prices are equal, else by the
    // list price 45 (from 10,000), 55, 70, 80 (from 10) or plainLimit.
    static int NameWidthLimit(const ITEM_RECORD& item, int plainLimit);
    // " 4,500 Z" for equal prices, else " 5000 -> 4,500 Z".
    static std::string PriceText(const ITEM_RECORD& item, const char* unit);
    // Cash points are a partner portal's coins: service type 0 and a portal account.
    static bool PortalCoins();
    // The one-letter price mark of the rows: "Z", or for cash points "K" (service type 6),
    // "P" (other types above 0), "C" (type 0) or "T" (a portal's coins).
    static const char* PriceMark(bool cash);
    // The unit word of balloons and the cart: "Vodo", or for cash points "Koin", "Point",
    // the cash word of message-string 1307 or "Token" (a portal's coins).
    static const char* UnitWord(bool cash);
    // The unit of the cart's total: "Vodo", "Koin", "Point", "캐시" or "Token".
    static const char* TotalUnit(bool cash);
    // "Total : 22,500 Vodo".
    static std::string TotalText(int64_t total, const char* unitWord);
    // The shown rows of a one-column deal list: selection, icon, name, grade and, with a
    // unit, the price ending at w - 18; without a unit the name wraps and no price shows.
    static void DrawRows(UIItemBaseWnd& window, int selected, int plainNameLimit, const char* unit);
    // The record a drag carries into a list: the entry it came from (prices, names) with
    // the drag's amount; the drag's own values when the entry is gone.
    static ITEM_RECORD FromDrag(const SDragState& drag, const ITEM_RECORD& entry);
    // The confirm (base "btn_sell", "btn_buy" or "btn_exchange") and Cancel buttons at
    // (w - 106, h - 24) and (w - 61, h - 24).
    static void AddButtons(UIItemBaseWnd& window, const char* confirmBase, int width, int height);
    static void PlaceButtons(UIItemBaseWnd& window, int width, int height);
    // A shadowed title label at (16, 2).
    static UIStaticText* AddTitle(UIItemBaseWnd& window, int width, const char* text);
    // A press on a deal list: the title bar's drag above the grid, then the selection moved
    // to the list index under the point (redrawn when it changed); the new selection.
    static int SelectAt(UIItemBaseWnd& window, int& selected, int x, int y, bool titleBar);
    // The quick move of a double click: the drag the press started, when of the kind,
    // dropped on the partner window as a drop there would be (recorded for replays).
    static void DropOnPartner(UIItemBaseWnd& window, int x, int y, UIWindow* partner, int kind);
    // A red chat line, the chat window brought up first.
    static void Notice(const std::string& text);
    // The sum of amount x deal price over the window's entries, in 64 bits.
    static int64_t ListTotal(const UIItemBaseWnd& window);
};
