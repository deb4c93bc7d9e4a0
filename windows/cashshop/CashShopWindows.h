#pragma once

#include "foundation/data/ITEM_RECORD.h"

#include <cstdint>
#include <string>
#include <vector>

class CBitmapRes;
class CGameMode;
class UIWindow;
struct SDragState;

// The cash shop's classes and what its window, cells, cart and banner share: their
// pictures' folder, the message boxes, and how a shop entry keeps its purchase category,
// its per-account limit and its sale period in an item record.
//
// The lists come from two packets. Entries of the ordinary tab lists carry their purchase
// category in `extraValue` (the tab, 0xFFFF for the special offers). Entries of the
// account-limited list (tab 9) are marked by `bindOnEquipType` 8 and carry how many the account may
// still buy in `basePrice`, and their sale start and end in `extraA` and `extraB`.
class CashShopWindows
{
public:
    static constexpr const char* kFolder = "cashshop\\";
    static constexpr int kLimitedTab = 9;
    static constexpr int kSearchTab = 10;
    static constexpr int kLimitedKind = 8;
    static constexpr int kLimitedCategory = 8;
    static constexpr int kYes = 182;
    // The drag kinds of a cart row and of a page item.
    static constexpr int kCartItemDrag = 4;
    static constexpr int kPageItemDrag = 6;

    static void RegisterWindowClasses();

    // A picture of the cash shop folder through the interface path, and the picture.
    static std::string Picture(const char* name);
    static const CBitmapRes* Bitmap(const char* name);
    // The item's large picture of the collection folder (by its bare resource name), or
    // null; the path is empty for an item whose description names no resource.
    static std::string IconPath(const ITEM_RECORD& item);
    static const CBitmapRes* Icon(const ITEM_RECORD& item);

    static bool IsLimited(const ITEM_RECORD& entry) { return entry.bindOnEquipType == kLimitedKind; }
    // How many the account may still buy; 0 (no limit) for the ordinary entries.
    static int Limit(const ITEM_RECORD& entry) { return IsLimited(entry) ? entry.basePrice : 0; }
    static int SaleStart(const ITEM_RECORD& entry) { return entry.extraA; }
    static int SaleEnd(const ITEM_RECORD& entry) { return entry.extraB; }
    static uint16_t Category(const ITEM_RECORD& entry) { return entry.extraValue; }

    // A message box of the shop ("메시지", 280 x 120); Ask is the yes/no box, true on yes.
    static void Box(const std::string& text);
    static bool Ask(const std::string& text);
    // A message-table text with one number put in for its "%d".
    static std::string WithNumber(int msgId, int64_t number);

    // The item drags: the game mode, its drag record, the end of a drag, the count window
    // asked for an amount (its purpose and the amount it starts with), the description.
    static CGameMode* GameMode();
    static SDragState* Drag();
    static void CancelDrag();
    static void AskCount(int purpose, int count);
    static void Describe(const ITEM_RECORD& item);
    // A balloon with the text at the window's point made absolute.
    static void Balloon(const UIWindow& window, int dx, int dy, const std::string& text);
};
