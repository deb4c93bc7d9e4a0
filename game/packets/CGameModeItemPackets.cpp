// The item traffic of the map server: the inventory, cart and storage lists, the answers
// to item use, equipping, storage and cart moves, items obtained and lying on the ground,
// the bank and the storage lock, the guild storage log and another character's
// equipment.
#include "game/mode/CGameMode.h"
#include "game/mode/ItemWindowHooks.h"

#include "actor/CItem.h"
#include "actor/GROUND_ITEM_INFO.h"
#include "app/net/PacketReader.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/handlers/PartyGuildPackets.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/ItemSessionValues.h"
#include "game/packets/CPacketDispatch.h"
#include "game/packets/GamePacketHandlers.h"
#include "game/packets/GamePacketHelpers.h"
#include "game/packets/ItemRecordForms.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "session/CStoreSearchMgr.h"
#include "session/ItemCountSum.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace GameModeItemPackets
{

using Form = ItemRecordForms::Form;

constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kNoticeCyan = 0xFFFF00;
constexpr int kStorageWindow = 33;
// The storage window's message that puts a text on its title label.
constexpr int kStorageTitleMsg = 124;
constexpr int kCartWindow = 40;
constexpr int kObtainWindow = 58;
constexpr int kMenuIconWindow = 307;
constexpr int kOtherEquipWindow = 139;
constexpr int kWornAsAmmunition = 0x8000;
constexpr uint32_t kYellow = 0x64FFFF;
constexpr int kMailComposeWindow = 264;
constexpr int kMailItemsGoneText = 2734;
constexpr int kMsgCancelMailItems = 293;

void ItemChatLine(const std::string& text, uint32_t colour, int kind)
{
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(text.c_str()), static_cast<intptr_t>(colour), kind, 0);
}

void ItemNotice(int msgId, uint32_t colour, int kind = 0)
{
    ItemChatLine(MsgStr(msgId), colour, kind);
}

// The first change of the inventory while an exchange is open comes from the exchange that
// went through: the exchange is over and its offer list is emptied.
void EndExchangeOnItemChange(CGameMode& mode)
{
    if (!mode.m_tradingFlag)
        return;
    mode.m_tradingFlag = 0;
    g_sessionMgr.ClearExchangeItems();
}

// 0x07FA: items taken out of the inventory by the server. A mail being written loses its
// attachments and closes; the drop is answered; a pet whose egg went returns.
void ItemsTakenOut(CGameMode& mode, int index, int amount)
{
    if (g_windowMgr.GetWindow(kMailComposeWindow))
    {
        ItemNotice(kMailItemsGoneText, kYellow);
        mode.SendMsg(kMsgCancelMailItems);
        g_windowMgr.DeleteWindow(kMailComposeWindow);
    }
    EndExchangeOnItemChange(mode);
    g_sessionMgr.RemoveInventoryItem(index, amount);
    mode.m_items.dropPending = 0;
    mode.m_items.itemMovedFlag = 1;
    if (g_sessionMgr.m_petClass != -1 && index == g_sessionMgr.m_petEggIndex)
        g_sessionMgr.ResetPetClassAndEgg();
}

void ItemWindowMsg(UIWindow* w, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0, intptr_t d = 0)
{
    if (w)
        w->SendMsg(nullptr, msg, a, b, c, d);
}

// A storage list's title on the open storage window; an empty title leaves the label.
void ItemShowStorageTitle(const std::string& title)
{
    if (title.empty())
        return;
    if (UIWindow* storage = g_windowMgr.GetWindow(kStorageWindow))
        storage->SendMsg(nullptr, kStorageTitleMsg, reinterpret_cast<intptr_t>(title.c_str()));
}

void ItemRefreshWindow(int id)
{
    ItemWindowMsg(g_windowMgr.GetWindow(id), 23);
}

// The length of a variable packet: its length word, never past the bytes there are.
int ItemPacketLength(const PacketReader& p)
{
    return static_cast<int>(std::min<size_t>(p.U16(2), p.Size()));
}

uint32_t ItemNow()
{
    return platform::Clock::Milliseconds();
}

// ---- Lists ---------------------------------------------------------------------------

enum ListDestination : uint8_t
{
    LIST_INVENTORY,
    LIST_EQUIPMENT_OLD,  // no costume set: every worn record is equipment
    LIST_EQUIPMENT,      // worn records at a costume location go to the costume set
    LIST_EQUIPMENT_FEED, // as above, and the pet's auto-feed option is checked
    LIST_STORAGE,
    LIST_STORAGE_REFRESH,
    LIST_CART,
};

struct ItemListRow
{
    uint16_t id;
    Form form;
    uint8_t header;
    ListDestination destination;
};

constexpr ItemListRow kItemLists[] = {
    {0x00A3, ItemRecordForms::FORM_A, 4, LIST_INVENTORY},
    {0x00A4, ItemRecordForms::FORM_B, 4, LIST_EQUIPMENT_OLD},
    {0x00A5, ItemRecordForms::FORM_A, 4, LIST_STORAGE},
    {0x00A6, ItemRecordForms::FORM_B, 4, LIST_STORAGE},
    {0x0123, ItemRecordForms::FORM_A, 4, LIST_CART},
    {0x0122, ItemRecordForms::FORM_B, 4, LIST_CART},
    {0x01EE, ItemRecordForms::FORM_C, 4, LIST_INVENTORY},
    {0x01F0, ItemRecordForms::FORM_C, 4, LIST_STORAGE},
    {0x01EF, ItemRecordForms::FORM_C, 4, LIST_CART},
    {0x02E8, ItemRecordForms::FORM_D, 4, LIST_INVENTORY},
    {0x02EA, ItemRecordForms::FORM_D, 4, LIST_STORAGE},
    {0x02E9, ItemRecordForms::FORM_D, 4, LIST_CART},
    {0x0900, ItemRecordForms::FORM_E, 4, LIST_INVENTORY},
    {0x0904, ItemRecordForms::FORM_E, 4, LIST_STORAGE},
    {0x0975, ItemRecordForms::FORM_E, 28, LIST_STORAGE},
    {0x0902, ItemRecordForms::FORM_E, 4, LIST_CART},
    {0x0905, ItemRecordForms::FORM_F, 4, LIST_STORAGE},
    {0x0903, ItemRecordForms::FORM_F, 4, LIST_CART},
    {0x0991, ItemRecordForms::FORM_N34, 4, LIST_INVENTORY},
    {0x0295, ItemRecordForms::FORM_E34, 4, LIST_EQUIPMENT_OLD},
    {0x02D0, ItemRecordForms::FORM_E38, 4, LIST_EQUIPMENT},
    {0x0901, ItemRecordForms::FORM_E37, 4, LIST_EQUIPMENT},
    {0x0992, ItemRecordForms::FORM_E41, 4, LIST_EQUIPMENT_FEED},
    {0x0A0D, ItemRecordForms::FORM_E67, 4, LIST_EQUIPMENT_FEED},
    {0x0B3C, ItemRecordForms::FORM_E68, 4, LIST_EQUIPMENT_FEED},
    {0x0993, ItemRecordForms::FORM_N34, 4, LIST_CART},
    {0x0994, ItemRecordForms::FORM_E41, 4, LIST_CART},
    {0x0A0F, ItemRecordForms::FORM_E67, 4, LIST_CART},
    {0x0297, ItemRecordForms::FORM_E34, 4, LIST_CART},
    {0x02D2, ItemRecordForms::FORM_E38, 4, LIST_CART},
    {0x0296, ItemRecordForms::FORM_E34, 4, LIST_STORAGE},
    {0x02D1, ItemRecordForms::FORM_E38, 4, LIST_STORAGE},
    {0x0976, ItemRecordForms::FORM_E37, 28, LIST_STORAGE},
    {0x0995, ItemRecordForms::FORM_N34, 28, LIST_STORAGE},
    {0x0996, ItemRecordForms::FORM_E41, 28, LIST_STORAGE},
    {0x0A10, ItemRecordForms::FORM_E67, 28, LIST_STORAGE},
    {0x09D2, ItemRecordForms::FORM_N34, 28, LIST_STORAGE},
    {0x09D3, ItemRecordForms::FORM_E41, 28, LIST_STORAGE_REFRESH},
    {0x0A11, ItemRecordForms::FORM_E67, 28, LIST_STORAGE_REFRESH},
};

// A pet egg marked as the egg of the pet out: the session remembers its index.
bool ItemIsOutPetEgg(const ITEM_RECORD& r)
{
    return CSessionMgr::IsPetEgg(r.GetItemId()) && r.damaged != 0;
}

// An equipment record of the inventory: a worn item into its slots (or the costume set),
// else into the inventory; the egg of the pet out is remembered, and may turn the pet's
// auto-feed option off.
void ItemPlaceEquipment(const ITEM_RECORD& r, ListDestination destination)
{
    const bool outEgg = ItemIsOutPetEgg(r);
    if (outEgg)
        g_sessionMgr.m_petEggIndex = r.index;
    if (r.wearState == 0)
    {
        g_sessionMgr.AddInventoryItem(r, false);
        g_sessionMgr.SetInventoryItem(r, false);
    }
    else if (destination != LIST_EQUIPMENT_OLD && CSessionMgr::IsCostumeLocation(r.wearState))
    {
        g_sessionMgr.EquipCostumeItem(r);
    }
    else
    {
        g_sessionMgr.EquipItem(r);
    }
    if (destination == LIST_EQUIPMENT_FEED && outEgg && g_sessionMgr.m_petAutoFeed == 1 &&
        g_gameModeHooks.isAutoFeedingPet)
    {
        const ITEM_RECORD egg = g_sessionMgr.GetInventoryItem(g_sessionMgr.m_petEggIndex);
        if (!g_gameModeHooks.isAutoFeedingPet(egg.GetItemId()))
            g_sessionMgr.SendPetOptionFlag(false);
    }
}

void ItemReceiveList(const ItemListRow& row, const PacketReader& p)
{
    const int count = ItemRecordForms::Count(row.form, ItemPacketLength(p), row.header);
    const size_t size = ItemRecordForms::Size(row.form);
    auto record = [&](int i) { return ItemRecordForms::Decode(row.form, p, row.header + size * static_cast<size_t>(i)); };
    switch (row.destination)
    {
    case LIST_INVENTORY:
        g_sessionMgr.RemoveNonEquipItems();
        for (int i = 0; i < count; ++i)
            g_sessionMgr.SetInventoryItem(record(i), false);
        g_windowMgr.RefreshItemWindows();
        break;
    case LIST_EQUIPMENT_OLD:
    case LIST_EQUIPMENT:
    case LIST_EQUIPMENT_FEED:
        g_sessionMgr.RemoveEquipItems();
        g_sessionMgr.ClearEquipment();
        if (row.destination != LIST_EQUIPMENT_OLD)
            g_sessionMgr.ClearCostumeEquipment();
        for (int i = 0; i < count; ++i)
            ItemPlaceEquipment(record(i), row.destination);
        g_windowMgr.RefreshItemWindows();
        break;
    case LIST_STORAGE:
    case LIST_STORAGE_REFRESH:
        g_windowMgr.MakeWindow(kStorageWindow);
        if (row.header == 28)
            ItemShowStorageTitle(p.Text(4, 24));
        for (int i = 0; i < count; ++i)
            g_sessionMgr.AddStorageItem(record(i), row.destination == LIST_STORAGE_REFRESH);
        ItemRefreshWindow(kStorageWindow);
        // One packet is the whole list: it ends the window's loading notice, as the end of
        // a framed list does. No end packet follows these lists.
        if (g_windowMgr.GetWindow(kStorageWindow))
            g_itemSession.storageListComplete = 1;
        break;
    case LIST_CART:
        for (int i = 0; i < count; ++i)
            g_sessionMgr.AddCartItem(record(i));
        ItemRefreshWindow(kCartWindow);
        break;
    }
}

// ---- Framed lists: a start, record packets of either form, an end ----------------------------

// The list kinds of the framed lists: 0 inventory and worn equipment, 1 cart, 2 and 3
// storage; every other kind is ignored.
enum FramedListKind : uint8_t
{
    FRAMED_INVENTORY = 0,
    FRAMED_CART = 1,
    FRAMED_STORAGE = 2,
    FRAMED_SECOND_STORAGE = 3,
    FRAMED_LAST_KIND = 3,
};
constexpr int kFramedHeader = 5;
constexpr int kFramedTitleBytes = 24;

void ItemFramedStart(const PacketReader& p)
{
    const int titleBytes = ItemPacketLength(p) - kFramedHeader;
    const int kind = static_cast<int>(p.U8(4));
    if (titleBytes > kFramedTitleBytes || kind > FRAMED_LAST_KIND)
        return;
    if (kind == FRAMED_INVENTORY)
    {
        g_sessionMgr.ClearInventory();
        g_sessionMgr.ClearEquipment();
        g_sessionMgr.ClearCostumeEquipment();
        return;
    }
    if (kind == FRAMED_CART)
    {
        g_sessionMgr.ClearCart();
        return;
    }
    // The storage opened is the ordinary one or its second form; the requests that move
    // items in and out take the ids of the form open.
    g_itemSession.storageKind = kind == FRAMED_SECOND_STORAGE ? 1 : 0;
    g_windowMgr.MakeWindow(kStorageWindow);
    ItemShowStorageTitle(p.Text(kFramedHeader, static_cast<size_t>(std::max(titleBytes, 0))));
}

// The records of one part of a framed list, each put where its list kind keeps it.
void ItemFramedPart(const PacketReader& p, Form form)
{
    const int kind = static_cast<int>(p.U8(4));
    const int count = ItemRecordForms::Count(form, ItemPacketLength(p), kFramedHeader);
    const size_t size = ItemRecordForms::Size(form);
    const bool equipment = ItemRecordForms::IsEquipment(form);
    for (int i = 0; i < count; ++i)
    {
        const ITEM_RECORD r = ItemRecordForms::Decode(form, p, kFramedHeader + size * static_cast<size_t>(i));
        if (kind == FRAMED_INVENTORY && equipment)
            ItemPlaceEquipment(r, LIST_EQUIPMENT_FEED);
        else if (kind == FRAMED_INVENTORY)
            g_sessionMgr.SetInventoryItem(r, false);
        else if (kind == FRAMED_CART)
            g_sessionMgr.AddCartItem(r);
        else if (kind <= FRAMED_LAST_KIND)
            g_sessionMgr.AddStorageItem(r, false);
    }
}

void ItemFramedEnd(int kind, int flag)
{
    if (flag != 0 || kind > FRAMED_LAST_KIND)
        return;
    if (kind == FRAMED_INVENTORY)
    {
        g_windowMgr.RefreshItemWindows();
    }
    else if (kind == FRAMED_CART)
    {
        ItemRefreshWindow(kCartWindow);
    }
    else if (UIWindow* storage = g_windowMgr.GetWindow(kStorageWindow))
    {
        ItemWindowMsg(storage, 23);
        g_itemSession.storageListComplete = 1;
    }
}

// ---- Items changed in place -----------------------------------------------------------------

constexpr int kItemInfoWindow = 12;

struct ItemUpdateLayout
{
    uint16_t id;
    // Field offsets, -1 where the packet has none; the refine level is 1 or 2 bytes wide.
    int8_t damaged, refine;
    uint8_t refineWidth;
    int8_t cards, options, grade;
    // The equipment and costume records are searched when the inventory lacks the index.
    bool worn;
    // 0 no window, 1 the item information window when it is open, 2 made when closed.
    uint8_t window;
};

constexpr ItemUpdateLayout kItemUpdates[] = {
    {0x0B13, 4, 5, 2, 7, 23, -1, true, 1},
    {0x0B43, 4, 46, 1, 5, 21, 47, true, 1},
    {0x0BB4, -1, 4, 2, -1, 6, -1, false, 0},
    {0x0AB9, -1, 4, 2, 6, 22, -1, false, 2},
};

void ItemReceiveUpdate(const ItemUpdateLayout& l, const PacketReader& p)
{
    const auto at = [](int8_t offset) { return static_cast<size_t>(offset); };
    const int index = p.I16(2);
    int slot = -1;
    int place = 0; // 1 inventory, 2 equipment, 3 costume
    ITEM_RECORD r = g_sessionMgr.GetInventoryItem(index);
    if (r.index != 0)
        place = 1;
    else if (l.worn && (r = g_sessionMgr.FindEquipByIndex(index, &slot)).index != 0)
        place = 2;
    else if (l.worn && (r = g_sessionMgr.FindCostumeByIndex(index, &slot)).index != 0)
        place = 3;
    if (l.damaged >= 0)
        r.damaged = static_cast<uint8_t>(p.U8(at(l.damaged)));
    r.refineLevel = static_cast<int>(l.refineWidth == 2 ? p.U16(at(l.refine)) : p.U8(at(l.refine)));
    if (l.cards >= 0)
        for (size_t i = 0; i < ITEM_RECORD::kCardSlots; ++i)
            r.cards[i] = static_cast<int>(p.U32(at(l.cards) + i * 4));
    ItemRecordForms::ReadOptions(r, p, at(l.options));
    if (l.grade >= 0)
        r.grade = static_cast<int16_t>(p.U8(at(l.grade)));
    if (place == 1)
        g_sessionMgr.SetInventoryItem(r, true);
    else if (place == 2)
        g_sessionMgr.SetEquipItem(static_cast<unsigned>(slot), r);
    else if (place == 3)
        g_sessionMgr.SetCostumeItem(static_cast<unsigned>(slot), r);
    if (l.window == 0)
        return;
    UIWindow* info = l.window == 2 ? g_windowMgr.MakeWindow(kItemInfoWindow) : g_windowMgr.GetWindow(kItemInfoWindow);
    ItemWindowMsg(info, 24, reinterpret_cast<intptr_t>(&r), 1);
}

// ---- Store search results ------------------------------------------------------------------

constexpr int kStoreSearchWindow = 181;
constexpr int kStoreSearchHeader = 7;

struct StoreSearchForm
{
    uint16_t id;
    uint8_t size;
    int16_t refine, cards, options, grade;
};

constexpr StoreSearchForm kStoreSearchForms[] = {
    {0x0B64, 142, 140, 99, 115, 141},
    {0x0836, 141, 99, 100, 116, -1},
};

// A page of results: the first page empties the list; the open window hears of the start
// and of the page.
void ItemStoreSearchPage(const StoreSearchForm& f, const PacketReader& p)
{
    UIWindow* window = g_windowMgr.GetWindow(kStoreSearchWindow);
    if (p.U8(4) != 0)
    {
        ItemWindowMsg(window, 60, 1, 382);
        g_storeSearchMgr.results.clear();
    }
    g_storeSearchMgr.moreResults = static_cast<uint8_t>(p.U8(5));
    g_storeSearchMgr.remaining = static_cast<int>(p.U8(6));
    const int count = std::max(0, (ItemPacketLength(p) - kStoreSearchHeader) / f.size);
    for (int i = 0; i < count; ++i)
    {
        const size_t at = kStoreSearchHeader + static_cast<size_t>(i) * f.size;
        STORE_SEARCH_RESULT r;
        r.firstId = p.I32(at);
        r.secondId = p.I32(at + 4);
        r.title = p.Text(at + 8, 80);
        r.item.SetItemId(static_cast<int>(p.U32(at + 88)));
        r.item.typeCode = static_cast<int>(p.U8(at + 92));
        r.price = p.I32(at + 93);
        r.amount = p.U16(at + 97);
        for (size_t c = 0; c < ITEM_RECORD::kCardSlots; ++c)
            r.item.cards[c] = static_cast<int>(p.U32(at + static_cast<size_t>(f.cards) + c * 4));
        ItemRecordForms::ReadOptions(r.item, p, at + static_cast<size_t>(f.options));
        r.item.refineLevel = static_cast<int>(p.U8(at + static_cast<size_t>(f.refine)));
        if (f.grade >= 0)
            r.item.grade = static_cast<int16_t>(p.U8(at + static_cast<size_t>(f.grade)));
        r.item.identified = true;
        g_storeSearchMgr.results.push_back(std::move(r));
    }
    ItemWindowMsg(window, 60, 1, 179);
}

// ---- Single additions to storage and cart ------------------------------------------------

struct ItemAdditionLayout
{
    uint16_t id;
    bool cart;
    int8_t refine, cards, options, grade;
};

constexpr ItemAdditionLayout kItemAdditions[] = {
    {0x01C4, false, 15, 16, -1, -1}, {0x0A0A, false, 15, 16, 32, -1}, {0x0B44, false, 56, 15, 31, 57},
    {0x01C5, true, 15, 16, -1, -1},  {0x0A0B, true, 15, 16, 32, -1},  {0x0B45, true, 56, 15, 31, 57},
};

void ItemReceiveAddition(const ItemAdditionLayout& l, const PacketReader& p)
{
    ITEM_RECORD r;
    r.index = static_cast<int>(p.U16(2));
    r.count = p.I32(4);
    r.SetItemId(static_cast<int>(p.U32(8)));
    r.typeCode = static_cast<int>(p.U8(12));
    r.identified = p.U8(13) != 0;
    r.damaged = static_cast<uint8_t>(p.U8(14));
    r.refineLevel = static_cast<int>(p.U8(static_cast<size_t>(l.refine)));
    for (size_t i = 0; i < ITEM_RECORD::kCardSlots; ++i)
        r.cards[i] = static_cast<int>(p.U32(static_cast<size_t>(l.cards) + i * 4));
    if (l.options >= 0)
        ItemRecordForms::ReadOptions(r, p, static_cast<size_t>(l.options));
    if (l.grade >= 0)
        r.grade = static_cast<int16_t>(p.U8(static_cast<size_t>(l.grade)));
    if (l.cart)
        g_sessionMgr.AddCartItem(r);
    else
        g_sessionMgr.AddStorageItem(r, true);
}

// ---- Items obtained ------------------------------------------------------------------------

struct ItemObtainLayout
{
    uint16_t id;
    int8_t identified, damaged, refine, cards;
    int8_t location;
    uint8_t locationWidth;
    int8_t type, result, expiry, bind, options, tab, view, grade;
    // 0 no new-item mark, 1 for result 0 only, 2 always.
    uint8_t mark;
    bool menuIcon;
};

constexpr ItemObtainLayout kItemObtains[] = {
    {0x00A0, 10, 11, 12, 13, 29, 2, 31, 32, -1, -1, -1, -1, -1, -1, 0, false},
    {0x029A, 10, 11, 12, 13, 29, 2, 31, 32, 33, -1, -1, -1, -1, -1, 0, false},
    {0x02D4, 10, 11, 12, 13, 29, 2, 31, 32, 33, 37, -1, -1, -1, -1, 1, true},
    {0x0990, 10, 11, 12, 13, 29, 4, 33, 34, 35, 39, -1, -1, -1, -1, 2, true},
    {0x0A0C, 10, 11, 12, 13, 29, 4, 33, 34, 35, 39, 41, -1, -1, -1, 2, true},
    {0x0A37, 10, 11, 12, 13, 29, 4, 33, 34, 35, 39, 41, 66, 67, -1, 2, true},
    {0x0B41, 10, 11, 68, 12, 28, 4, 32, 33, 34, 38, 40, 65, 66, 69, 2, true},
};

// Equipment types whose location an obtained record with result 3 keeps.
bool ItemKeepsLocation(int type)
{
    return type >= 4 && type <= 15 && type != 6 && type != 7 && type != 10;
}

void ItemReceiveObtained(CGameMode& mode, const ItemObtainLayout& l, const PacketReader& p)
{
    mode.ClearGroundItemIds();
    const int result = static_cast<int>(p.U8(static_cast<size_t>(l.result)));
    if (result != 0 && result != 3)
    {
        mode.ShowItemObtainFailure(result);
        return;
    }
    const auto at = [](int8_t offset) { return static_cast<size_t>(offset); };
    ITEM_RECORD r;
    r.typeCode = static_cast<int>(p.U8(at(l.type)));
    r.locationBits = static_cast<int>(l.locationWidth == 2 ? p.U16(at(l.location)) : p.U32(at(l.location)));
    r.index = static_cast<int>(p.U16(2));
    const int amount = static_cast<int>(p.U16(4));
    r.count = amount;
    r.wearState = 0;
    r.SetItemId(static_cast<int>(p.U32(6)));
    for (size_t i = 0; i < ITEM_RECORD::kCardSlots; ++i)
        r.cards[i] = static_cast<int>(p.U32(at(l.cards) + i * 4));
    r.identified = p.U8(at(l.identified)) != 0;
    r.damaged = static_cast<uint8_t>(p.U8(at(l.damaged)));
    r.refineLevel = static_cast<int>(p.U8(at(l.refine)));
    if (l.expiry >= 0)
        r.rentalTime = static_cast<int>(p.U32(at(l.expiry)));
    if (l.bind >= 0)
        r.bindOnEquipType = static_cast<uint16_t>(p.U16(at(l.bind)));
    if (l.options >= 0)
        ItemRecordForms::ReadOptions(r, p, at(l.options));
    if (l.tab >= 0)
        r.tabFlag = static_cast<uint8_t>(p.U8(at(l.tab)));
    if (l.view >= 0)
        r.viewId = static_cast<int>(p.U16(at(l.view)));
    if (l.grade >= 0)
        r.grade = static_cast<int16_t>(p.U8(at(l.grade)));
    r.newFlag = static_cast<uint8_t>(l.mark == 2 || (l.mark == 1 && result == 0) ? 1 : 0);
    if (r.typeCode == 10 || r.typeCode == 16 || r.typeCode == 17 || r.typeCode == 19)
        r.wearState = kWornAsAmmunition;

    int shown = amount;
    if (result == 0)
    {
        g_sessionMgr.AddInventoryItem(r, true);
    }
    else
    {
        if (!ItemKeepsLocation(r.typeCode))
            r.locationBits = 0;
        const ITEM_RECORD held = g_sessionMgr.GetInventoryItem(r.index);
        if (held.index != 0)
            shown = ItemCountSum(amount, -int64_t{held.count});
    }
    ItemChatLine(FormatMsgText(MsgStr(153), {CSessionMgr::GetItemDisplayName(r), std::to_string(shown)}),
                 kNoticeCyan, 5);
    UIWindow* notice = g_windowMgr.MakeWindow(kObtainWindow);
    ItemWindowMsg(notice, 76, r.identified ? 1 : 0);
    ItemWindowMsg(notice, 36, shown, reinterpret_cast<intptr_t>(r.itemIdText.c_str()));
    ItemWindowMsg(notice, 34, reinterpret_cast<intptr_t>(&r));
    if (result == 3)
    {
        EndExchangeOnItemChange(mode);
        g_sessionMgr.SetInventoryItem(r, true);
    }
    if (l.menuIcon)
        ItemWindowMsg(g_windowMgr.GetWindow(kMenuIconWindow), 6, 281, 189, 1);
}

// ---- Ground items ------------------------------------------------------------------------

struct GroundItemLayout
{
    uint16_t id;
    int8_t identified, type, x, y, subX, subY, amount;
    int32_t dropped;
};

constexpr GroundItemLayout kGroundItems[] = {
    {0x009D, 10, -1, 11, 13, 17, 18, 15, 0},
    {0x084B, 12, 10, 13, 15, 17, 18, 19, 1},
    {0x009E, 10, -1, 11, 13, 15, 16, 17, 1},
};

void ItemReceiveGround(CGameMode& mode, const GroundItemLayout& l, const PacketReader& p)
{
    const auto at = [](int8_t offset) { return static_cast<size_t>(offset); };
    GROUND_ITEM_INFO info;
    const std::string idText = std::to_string(p.I32(6));
    std::memcpy(info.idText, idText.c_str(), std::min(idText.size() + 1, sizeof info.idText));
    info.objectId = p.I32(2);
    info.cellX = p.I16(at(l.x));
    info.cellY = p.I16(at(l.y));
    info.subX = static_cast<int32_t>(p.U8(at(l.subX)));
    info.subY = static_cast<int32_t>(p.U8(at(l.subY)));
    info.dropped = l.dropped;
    info.amount = p.I16(at(l.amount));
    info.identified = static_cast<int8_t>(p.U8(at(l.identified)));
    if (l.type >= 0)
        info.itemType = p.I16(at(l.type));
    CWorld* world = mode.GetWorld();
    if (!world)
        return;
    CGameObject* item = world->GetItem(info.objectId);
    if (!item)
    {
        item = new CItem;
        world->AddItem(item);
    }
    item->SendMsg(nullptr, CItem::kMsgItemAppear, reinterpret_cast<intptr_t>(&info), 0, 0, 0, &info);
}

// ---- Answers to item actions (handled in the dispatch) -------------------------------------

void ItemEquipAnswer(CGameMode& mode, int index, int wear, int viewId, bool done, int failureMsg)
{
    mode.m_items.lastItemActionTime = ItemNow() - SItemActionState::kItemInterval;
    if (!done)
    {
        if (failureMsg)
            ItemNotice(failureMsg, kRed, 6);
        return;
    }
    ITEM_RECORD r = g_sessionMgr.GetInventoryItem(index);
    if (r.index == 0)
        return;
    r.viewId = viewId;
    r.wearState = wear;
    g_sessionMgr.EquipItemFromInventory(&r);
}

void ItemUnequipAnswer(CGameMode& mode, int location, bool done)
{
    mode.m_items.lastUnequipTime = ItemNow() - SItemActionState::kItemInterval;
    if (!done || location == 0)
        return;
    if (CSessionMgr::IsCostumeLocation(location))
        g_sessionMgr.UnequipCostumeLocation(location);
    else
        g_sessionMgr.UnequipItem(location, g_sessionMgr.m_ammoIndex);
}

// The identify and card-compose lists: the indexes the inventory holds go to the window.
void ItemIndexList(const PacketReader& p, int windowId, CGameMode* cardMode)
{
    UIWindow* w = g_windowMgr.MakeWindow(windowId);
    ItemWindowMsg(w, 75);
    if (cardMode)
        ItemWindowMsg(w, 77, cardMode->m_items.cardIndex);
    const int length = ItemPacketLength(p);
    for (int at = 4; at + 2 <= length; at += 2)
    {
        const ITEM_RECORD r = g_sessionMgr.GetInventoryItem(p.I16(static_cast<size_t>(at)));
        if (r.index != 0)
            ItemWindowMsg(w, 31, reinterpret_cast<intptr_t>(r.itemIdText.c_str()), r.index);
    }
    ItemWindowMsg(w, 60);
}

void ItemRemoveFromList(bool cart, int index, int amount, CGameMode& mode)
{
    ITEM_RECORD r;
    r.index = index;
    r.count = amount;
    if (cart)
        g_sessionMgr.RemoveCartItem(r);
    else
        g_sessionMgr.RemoveStorageItem(r);
    mode.m_items.itemMovedFlag = 1;
}

// A used item's amount comes down to what is left; the record as it was before, an empty
// one when the inventory lacks the index.
ITEM_RECORD ItemLowerToAmountLeft(int index, int left)
{
    const ITEM_RECORD r = g_sessionMgr.GetInventoryItem(index);
    if (r.index != 0)
        g_sessionMgr.RemoveInventoryItem(r.index, ItemCountSum(r.count, -int64_t{left}));
    return r;
}

constexpr int kRefiningWindow = 295;

void ItemRefineResult(CGameMode& mode, int result, int index, int level)
{
    ITEM_RECORD r = g_sessionMgr.GetInventoryItem(index);
    if (r.index != 0)
    {
        r.refineLevel = level;
        g_sessionMgr.SetInventoryItem(r, true);
    }
    // The refining window plays the result itself; a code it has no stage for is dropped.
    if (UIWindow* refining = g_windowMgr.GetWindow(kRefiningWindow))
    {
        if (result >= 0 && result <= 3 && g_itemWindowHooks.setRefiningStage)
            g_itemWindowHooks.setRefiningStage(refining, 2, result + 3);
        return;
    }
    static constexpr struct
    {
        int effectId, msgId;
    } kRefineResults[] = {{154, 498}, {155, 499}, {155, 1537}};
    if (result < 0 || result >= static_cast<int>(std::size(kRefineResults)))
        return;
    LaunchEffectOnActor(GetPlayerActor(mode), kRefineResults[result].effectId);
    ItemNotice(kRefineResults[result].msgId, kNoticeCyan);
}

// A card put into an equipment: the first empty card slot takes it, and the card leaves the
// inventory (also when no slot is empty).
void ItemCardResult(int equipIndex, int cardIndex, int result)
{
    if (result == 1)
        ItemNotice(494, kRed);
    if (result != 0)
        return;
    ItemNotice(493, kNoticeCyan);
    ITEM_RECORD equip = g_sessionMgr.GetInventoryItem(equipIndex);
    const ITEM_RECORD card = g_sessionMgr.GetInventoryItem(cardIndex);
    if (equip.index == 0 || card.index == 0)
        return;
    const auto empty = std::find(equip.cards.begin(), equip.cards.end(), 0);
    if (empty != equip.cards.end())
        *empty = card.GetItemId();
    g_sessionMgr.RemoveInventoryItem(card.index, 1);
    g_sessionMgr.SetInventoryItem(equip, true);
}

void InstallItemAnswers(CPacketDispatch& d)
{
    using P = const PacketReader&;
    d.SetHandler(0x00A8, [](CGameMode& m, P p) {
        if (p.U8(6) != 0)
        {
            const ITEM_RECORD r = ItemLowerToAmountLeft(static_cast<int>(p.U16(2)), p.I16(4));
            if (r.index != 0 && r.GetItemId() > 600)
                if (CWorld* world = m.GetWorld())
                    if (CGameObject* player = world->GetPlayer())
                        player->SendMsg(nullptr, 20);
        }
        m.m_items.itemUsePending = 0;
    });
    d.SetHandler(0x01C8, [](CGameMode& m, P p) {
        const int aid = p.I32(8);
        const bool done = p.U8(14) != 0;
        if (aid == g_sessionMgr.m_accountId)
        {
            m.m_items.itemUsePending = 0;
            if (done)
                ItemLowerToAmountLeft(static_cast<int>(p.U16(2)), p.I16(12));
        }
        if (done)
            m.ShowItemUseEffect(static_cast<int>(p.U32(4)), aid);
    });
    d.SetHandler(0x017D, [](CGameMode&, P p) { ItemCardResult(p.I16(2), p.I16(4), static_cast<int>(p.U8(6))); });
    d.SetHandler(0x0188, [](CGameMode& m, P p) { ItemRefineResult(m, p.I16(2), p.I16(4), p.I16(6)); });
    d.SetHandler(0x01FE, [](CGameMode&, P p) {
        const int result = static_cast<int>(p.U8(4));
        if (result == 0)
            ItemNotice(813, kNoticeCyan);
        else if (result == 1)
            ItemNotice(814, kRed);
    });
    d.SetHandler(0x00AA, [](CGameMode& m, P p) {
        const int result = static_cast<int>(p.U8(8));
        ItemEquipAnswer(m, static_cast<int>(p.U16(2)), static_cast<int>(p.U16(4)), static_cast<int>(p.U16(6)),
                        result == 1, result == 0 || result == 2 ? 372 : 0);
    });
    d.SetHandler(0x08D0, [](CGameMode& m, P p) {
        const int result = static_cast<int>(p.U8(8));
        ItemEquipAnswer(m, static_cast<int>(p.U16(2)), static_cast<int>(p.U16(4)), static_cast<int>(p.U16(6)),
                        result == 0, result == 1 ? 1953 : 0);
    });
    d.SetHandler(0x00AC, [](CGameMode& m, P p) {
        ItemUnequipAnswer(m, static_cast<int>(p.U16(4)), p.U8(6) != 0);
    });
    d.SetHandler(0x08D1, [](CGameMode& m, P p) {
        const int result = static_cast<int>(p.U8(6));
        ItemUnequipAnswer(m, static_cast<int>(p.U16(4)), result == 0);
        if (result == 1)
            ItemNotice(1953, kRed, 6);
    });
    d.SetHandler(0x0999, [](CGameMode& m, P p) {
        const int result = static_cast<int>(p.U8(10));
        ItemEquipAnswer(m, static_cast<int>(p.U16(2)), static_cast<int>(p.U32(4)), static_cast<int>(p.U16(8)),
                        result == 0, result == 1 ? 1953 : result == 2 ? 372 : 0);
    });
    d.SetHandler(0x099A, [](CGameMode& m, P p) {
        const int result = static_cast<int>(p.U8(8));
        ItemUnequipAnswer(m, static_cast<int>(p.U32(4)), result == 0);
        if (result == 1)
            ItemNotice(1953, kRed, 6);
    });
    d.SetHandler(0x00AF, [](CGameMode& m, P p) {
        EndExchangeOnItemChange(m);
        const int index = static_cast<int>(p.U16(2));
        const int amount = p.I16(4);
        const ITEM_RECORD r = g_sessionMgr.GetInventoryItem(index);
        if (r.index != 0 && amount > 0)
            ItemChatLine(FormatMsgText(MsgStr(1609), {CSessionMgr::GetItemDisplayName(r), std::to_string(amount)}),
                         kNoticeCyan, 5);
        g_sessionMgr.RemoveInventoryItem(index, amount);
        m.m_items.dropPending = 0;
    });
    d.SetHandler(0x07FA, [](CGameMode& m, P p) { ItemsTakenOut(m, static_cast<int>(p.U16(4)), static_cast<int>(p.U16(6))); });
    d.SetHandler(0x013C, [](CGameMode& m, P p) {
        g_sessionMgr.SetAmmoIndex(p.I16(2));
        m.m_items.lastItemActionTime = ItemNow() - SItemActionState::kItemInterval;
    });
    d.SetHandler(0x0177, [](CGameMode&, P p) { ItemIndexList(p, 73, nullptr); });
    d.SetHandler(0x017B, [](CGameMode& m, P p) { ItemIndexList(p, 74, &m); });
    d.SetHandler(0x0179, [](CGameMode&, P p) {
        const int result = static_cast<int>(p.U8(4));
        if (result == 0)
        {
            ItemNotice(491, kNoticeCyan);
            ITEM_RECORD r = g_sessionMgr.GetInventoryItem(p.I16(2));
            if (r.index != 0)
            {
                r.identified = true;
                g_sessionMgr.SetInventoryItem(r, true);
            }
        }
        else if (result == 1)
        {
            ItemNotice(492, kRed);
        }
    });
    d.SetHandler(0x018D, [](CGameMode&, P p) {
        const int count = std::max(0, (ItemPacketLength(p) - 4) / 16);
        if (count == 0)
        {
            g_windowMgr.ErrorMsg(MsgStr(424), 0, 1);
            return;
        }
        g_windowMgr.DeleteWindow(79);
        UIWindow* w = g_windowMgr.MakeWindow(79);
        for (int i = 0; i < count; ++i)
            ItemWindowMsg(w, 31, static_cast<intptr_t>(p.U32(4 + static_cast<size_t>(i) * 16)));
    });
    d.SetHandler(0x02D3, [](CGameMode&, P p) {
        const ITEM_RECORD r = g_sessionMgr.GetInventoryItem(static_cast<int>(p.U16(2)));
        if (r.index != 0)
            ItemChatLine(FormatMsgText(MsgStr(1328), {CSessionMgr::GetItemDisplayName(r)}), 0x6EFFFF, 0);
    });
    d.SetHandler(0x00F2, [](CGameMode&, P p) {
        ItemWindowMsg(g_windowMgr.MakeWindow(kStorageWindow), 55, p.I16(2), p.I16(4));
    });
    d.SetHandler(0x00F6, [](CGameMode& m, P p) { ItemRemoveFromList(false, p.I16(2), p.I32(4), m); });
    d.SetHandler(0x0125, [](CGameMode& m, P p) { ItemRemoveFromList(true, p.I16(2), p.I32(4), m); });
    d.SetHandler(0x00F8, [](CGameMode&, P) {
        g_windowMgr.DeleteWindow(kStorageWindow);
        g_sessionMgr.ClearStorage();
    });
    d.SetHandler(0x0121, [](CGameMode&, P p) {
        g_itemSession.cartCount = p.I16(2);
        g_itemSession.cartMaxCount = p.I16(4);
        g_itemSession.cartWeight = p.I32(6) / 10;
        g_itemSession.cartMaxWeight = p.I32(10) / 10;
        ItemWindowMsg(g_windowMgr.GetWindow(kCartWindow), 55);
    });
    d.SetHandler(0x0124, [](CGameMode&, P p) {
        ITEM_RECORD r;
        r.index = p.I16(2);
        r.count = p.I32(4);
        r.SetItemId(static_cast<int>(p.U32(8)));
        r.identified = p.U8(12) != 0;
        r.damaged = static_cast<uint8_t>(p.U8(13));
        r.refineLevel = static_cast<int>(p.U8(14));
        for (size_t i = 0; i < ITEM_RECORD::kCardSlots; ++i)
            r.cards[i] = static_cast<int>(p.U32(15 + i * 4));
        g_sessionMgr.AddCartItem(r);
    });
    d.SetHandler(0x012B, [](CGameMode&, P) {
        g_sessionMgr.ClearCart();
        g_windowMgr.DeleteWindow(kCartWindow);
    });
    d.SetHandler(0x012C, [](CGameMode&, P p) {
        const int reason = static_cast<int>(p.U8(2));
        if (reason != 0 && reason != 1)
            return;
        g_windowMgr.SendMsg(3, 0, 0, 0, 0);
        ItemNotice(reason == 0 ? 56 : 221, kRed);
    });
    d.SetHandler(0x0908, [](CGameMode&, P p) {
        ITEM_RECORD r = g_sessionMgr.GetInventoryItem(static_cast<int>(p.U16(2)));
        if (r.index == 0)
            return;
        r.tabFlag = p.U8(4) == 0 ? 1 : 0;
        g_sessionMgr.SetInventoryItem(r, true);
    });
}

// ---- Bank, storage lock, storage closed, guild storage log ------------------------------------

void InstallBankAndStorage(CPacketDispatch& d)
{
    using P = const PacketReader&;
    d.SetHandler(0x09A6, [](CGameMode&, P p) {
        const int result = p.I16(10);
        if (result == 0)
        {
            g_itemSession.bankBalance = static_cast<int64_t>(p.U32(2)) | (static_cast<int64_t>(p.U32(6)) << 32);
            if (!g_windowMgr.DeleteWindow(275))
                g_windowMgr.MakeWindow(275);
            return;
        }
        ItemNotice(result == 2 ? 3031 : 2454, kRed);
    });
    // Deposit (0x09A8) and withdrawal (0x09AA): the balance and the vodo, or the reason.
    const auto bankAnswer = [](const PacketReader& p, const int (&reasons)[4]) {
        const int result = p.I16(2);
        if (result == 0)
        {
            g_itemSession.bankBalance = static_cast<int64_t>(p.U32(4)) | (static_cast<int64_t>(p.U32(8)) << 32);
            g_playerParams.money = p.I32(12);
            g_sessionMgr.RefreshStatusWindows();
            g_sessionMgr.UpdateWindows();
            return;
        }
        ItemNotice(result >= 1 && result <= 4 ? reasons[result - 1] : 2454, kRed);
    };
    d.SetHandler(0x09A8, [bankAnswer](CGameMode&, P p) { bankAnswer(p, {2454, 2456, 2465, 2489}); });
    d.SetHandler(0x09AA, [bankAnswer](CGameMode&, P p) { bankAnswer(p, {2455, 2454, 2489, 2454}); });
    d.SetHandler(0x09BB, [](CGameMode&, P p) {
        switch (p.I16(2))
        {
        case 0: ItemNotice(2496, kRed); break;
        case 1:
            g_itemSession.guildStorageOpen = 1;
            g_itemSession.guildStoragePermission = p.I16(4);
            if (g_itemSession.guildStoragePermission == 0)
                ItemNotice(2501, kRed);
            break;
        case 2: ItemNotice(2497, kRed); break;
        case 3:
            g_itemSession.guildStorageBusy = 1;
            ItemNotice(2498, kRed);
            break;
        default: break;
        }
    });
    d.SetHandler(0x09BF, [](CGameMode&, P p) {
        if (p.I16(2) == 2)
            g_windowMgr.ErrorMsg(MsgStr(2549), 0, 1);
        if (UIWindow* w = g_windowMgr.GetWindow(kStorageWindow))
        {
            w->SendMsg(nullptr, 6, 196, 0, 0, 0);
            g_windowMgr.DeleteWindow(kStorageWindow);
        }
        g_sessionMgr.ClearStorage();
        g_itemSession.guildStorageOpen = 0;
        g_itemSession.guildStoragePermission = 0;
        g_itemSession.guildStorageBusy = 0;
    });
    d.SetHandler(0x09DA, [](CGameMode&, P p) {
        const int result = p.I16(4);
        std::vector<GuildStorageLogRow> rows;
        // The count the server names, never more than the entries the packet holds; an
        // error result carries none.
        constexpr int kEntry = 93;
        const int fits = std::max(0, (ItemPacketLength(p) - 8) / kEntry);
        const int count = result == 0 || result == 1 ? std::min(std::max(0, static_cast<int>(p.I16(6))), fits) : 0;
        for (int i = 0; i < count; ++i)
        {
            const size_t at = 8 + static_cast<size_t>(i) * kEntry;
            ITEM_RECORD item;
            item.SetItemId(static_cast<int>(p.U32(at + 4)));
            item.typeCode = p.I16(at + 26);
            item.identified = p.U8(at + 25) != 0;
            item.refineLevel = p.I32(at + 13);
            GuildStorageLogRow row;
            for (size_t c = 0; c < row.cards.size(); ++c)
                item.cards[c] = row.cards[c] = static_cast<int>(p.U32(at + 28 + c * 4));
            row.value1 = p.U32(at);
            row.value2 = p.U32(at + 8);
            row.kind = static_cast<uint8_t>(p.U8(at + 12));
            row.text1 = p.Text(at + 44, 24);
            row.text2 = p.Text(at + 68, 24);
            row.displayName = CSessionMgr::GetItemDisplayName(item);
            row.identified = item.identified ? 1 : 0;
            row.typeCode = item.typeCode;
            row.refineLevel = item.refineLevel;
            row.lastByte = static_cast<uint8_t>(p.U8(at + 92));
            rows.push_back(row);
        }
        guild_packets::StoreGuildStorageLog(result, std::move(rows));
    });
}

// ---- Another character's equipment --------------------------------------------------------

struct EquipViewRow
{
    uint16_t id;
    uint8_t header;
    Form form;
};

constexpr EquipViewRow kEquipViews[] = {
    {0x02D7, 45, ItemRecordForms::FORM_E38}, {0x0859, 45, ItemRecordForms::FORM_E38},
    {0x0906, 45, ItemRecordForms::FORM_E37}, {0x0997, 45, ItemRecordForms::FORM_E41},
    {0x0A2D, 45, ItemRecordForms::FORM_E67}, {0x0B03, 47, ItemRecordForms::FORM_E67},
    {0x0B37, 47, ItemRecordForms::FORM_E68},
};

void ItemReceiveEquipView(const EquipViewRow& row, const PacketReader& p)
{
    g_sessionMgr.ClearViewedEquipment();
    g_sessionMgr.ClearViewedCostume();
    const int count = ItemRecordForms::Count(row.form, ItemPacketLength(p), row.header);
    for (int i = 0; i < count; ++i)
    {
        const ITEM_RECORD r =
            ItemRecordForms::Decode(row.form, p, row.header + ItemRecordForms::Size(row.form) * static_cast<size_t>(i));
        if (r.wearState == 0)
            continue;
        if (CSessionMgr::IsCostumeLocation(r.wearState))
            g_sessionMgr.EquipViewedCostumeItem(r);
        else
            g_sessionMgr.EquipViewedItem(r);
    }
    // Job, head style, level, preview value, body style, sex; then the name.
    std::array<int, 9>& look = g_sessionMgr.m_viewedLook.look;
    look.fill(0);
    look[0] = p.I16(28);
    look[1] = p.I16(30);
    look[2] = p.I16(42);
    look[3] = p.I16(40);
    look[4] = row.header == 47 ? p.I16(44) : 0;
    look[5] = static_cast<int>(p.U8(row.header == 47 ? 46 : 44));
    const std::string name = p.Text(4, 24);
    g_sessionMgr.m_viewedLook.name.fill(0);
    std::memcpy(g_sessionMgr.m_viewedLook.name.data(), name.data(), std::min<size_t>(name.size(), 23));
    if (!g_windowMgr.DeleteWindow(kOtherEquipWindow))
        g_windowMgr.MakeWindow(kOtherEquipWindow);
}

} // namespace GameModeItemPackets

bool CGameMode::ShowItemObtainFailure(int result)
{
    int msgId = 0;
    switch (result)
    {
    case 1: case 6: msgId = 53; break;
    case 2: msgId = 52; break;
    case 4: msgId = 220; break;
    case 5: msgId = 279; break;
    case 7: msgId = 1418; break;
    case 9: msgId = 3984; break;
    default: return false;
    }
    g_windowMgr.SendMsg(3, 0, 0, 0, 0);
    GameModeItemPackets::ItemNotice(msgId, GameModeItemPackets::kRed, 0);
    return true;
}

void CGameMode::RecvGroundItemAppear(const PacketReader& p)
{
    GameModeItemPackets::ItemReceiveGround(*this, GameModeItemPackets::kGroundItems[0], p);
}

void InstallItemPacketHandlers(CPacketDispatch& d)
{
    using P = const PacketReader&;
    using namespace GameModeItemPackets;
    for (const ItemListRow& row : kItemLists)
        d.SetHandler(row.id, [&row](CGameMode&, P p) { ItemReceiveList(row, p); });
    d.SetHandler(0x0B08, [](CGameMode&, P p) { ItemFramedStart(p); });
    d.SetHandler(0x0B09, [](CGameMode&, P p) { ItemFramedPart(p, ItemRecordForms::FORM_N34); });
    d.SetHandler(0x0B0A, [](CGameMode&, P p) { ItemFramedPart(p, ItemRecordForms::FORM_E67); });
    d.SetHandler(0x0B39, [](CGameMode&, P p) { ItemFramedPart(p, ItemRecordForms::FORM_E68); });
    d.SetHandler(0x0B0B, [](CGameMode&, P p) { ItemFramedEnd(static_cast<int>(p.U8(2)), static_cast<int>(p.U8(3))); });
    for (const StoreSearchForm& f : kStoreSearchForms)
        d.SetHandler(f.id, [&f](CGameMode&, P p) { ItemStoreSearchPage(f, p); });
    for (const ItemUpdateLayout& l : kItemUpdates)
        d.SetHandler(l.id, [&l](CGameMode&, P p) { ItemReceiveUpdate(l, p); });
    for (const ItemAdditionLayout& l : kItemAdditions)
        d.SetHandler(l.id, [&l](CGameMode&, P p) { ItemReceiveAddition(l, p); });
    for (const ItemObtainLayout& l : kItemObtains)
        d.SetHandler(l.id, [&l](CGameMode& m, P p) { ItemReceiveObtained(m, l, p); });
    for (const GroundItemLayout& l : kGroundItems)
        d.SetHandler(l.id, [&l](CGameMode& m, P p) { ItemReceiveGround(m, l, p); });
    for (const EquipViewRow& row : kEquipViews)
        d.SetHandler(row.id, [&row](CGameMode&, P p) { ItemReceiveEquipView(row, p); });
    InstallItemAnswers(d);
    InstallBankAndStorage(d);
}
