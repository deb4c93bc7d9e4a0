#pragma once

#include "data/barter/BarterMarketItem.h"
#include "foundation/data/ITEM_RECORD.h"

#include <cstdint>
#include <string>
#include <vector>

class UIItemBaseWnd;

// What the two barter pairs (the market 334 with its cart 335, the expanded market 341
// with its cart 342) share: their window classes, the game-mode requests they make,
// their chat texts, the "name n pieces" lines of their balloons and the records they
// hand to the item description.
class BarterWindowParts
{
public:
    static constexpr int kBuyId = 179;
    static constexpr int kCancelId = 180;
    // Game-mode requests: the purchases and the end of the shop windows.
    static constexpr int kModeBuyBarter = 308;
    static constexpr int kModeBuyExpandedBarter = 321;
    static constexpr int kModeCloseShopWindows = 40;
    static constexpr int kMostOfOneItem = 30000;
    static constexpr uint32_t kRed = 255;
    static constexpr int kFailedMsg = 3554;
    static constexpr int kPiecesMsg = 3553;

    static void RegisterWindowClasses();

    // A red chat line (without bringing the chat window up).
    static void ChatLine(const std::string& text);
    static void ChatLine(int msgId);
    // A red chat line with the chat window brought up first.
    static void Notice(const std::string& text);
    // A message-table text with one number put in.
    static std::string WithNumber(int msgId, int64_t number);
    // "name n pieces" of an item id, the name as the identified item's.
    static std::string PiecesLine(int itemId, int64_t count);
    // The identified item's display name.
    static std::string ItemName(int itemId);
    // A record of an item that is paid with: the id and the type code only.
    static ITEM_RECORD PriceRecord(int itemId, int typeCode, int refineLevel);
    // Which count window mode and which cart a drop of this type code takes: unstackable
    // items and type 18 go one piece at a time.
    static bool OnePieceAtATime(int typeCode);
    // The window's item records of a barter list, one per entry in its order (the list
    // position standing in for an inventory index, which the base's walks need).
    static void FillList(UIItemBaseWnd& window, const std::vector<BarterMarketItem>& entries);
    // The list position of the entry under a window point of a one-column list of
    // 32-pixel rows (40 <= x < width - 20), -1 for none.
    static int EntryIndexAt(const UIItemBaseWnd& window, int count, int x, int y);
    // Over the icon column the offered item, further right the item it is paid with.
    static ITEM_RECORD EntryOrPrice(const BarterMarketItem& entry, int x);
    // The left and right edges of an item list and its backdrop fills, the list being
    // height - chrome pixels high.
    static void DrawEdges(UIItemBaseWnd& window, int chrome);
};
