#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// The sample guide's shop over the player's items and money, as the local map server keeps
// them: the goods list (0x00C6), the sell list (0x00C7: every stack the player carries at
// the price the guide pays), and the answers to a purchase (0x00C8) and a sale (0x00C9):
// the items gained (0x00A0) or given up (0x00AF), the money (0x00B1) and the result
// (0x00CA, 0x00CB; 1 and nothing changed when the money does not reach). Entries naming
// items the guide does not sell, stacks the player does not hold or more than they hold
// are left out; a request cut short is read only as far as whole entries go.
// It keeps what the player wears too: two made-up pieces from the start, put on (0x0998,
// answered 0x0999) and taken off (0x00AB, answered 0x099A) by index; a worn piece is
// neither on the sell list nor sold.
class GuideShop
{
public:
    // One stack the player carries; equipment names the places it may be worn
    // (location bits) and where it is worn now (0 in the bag).
    struct Held
    {
        uint16_t index;
        uint32_t item;
        uint8_t type;
        int32_t amount;
        uint32_t location = 0;
        uint32_t worn = 0;
        bool operator==(const Held&) const = default;
    };
    static constexpr uint32_t kRightHand = 0x02, kBody = 0x10, kHeadTop = 0x100;
    // One of the goods: item id, list price, the guide's price, type code, location bits.
    struct Goods
    {
        uint32_t item;
        int32_t listPrice;
        int32_t price;
        uint8_t type;
        uint32_t location;
    };
    static constexpr Goods kGoods[3] = {
        {501, 5000, 4500, 0, 0}, {7001, 300, 300, 3, 0}, {1201, 1200, 1200, 5, kRightHand}};
    // What the characters carry from the start: two card stacks and a knife.
    static constexpr Held kStartStacks[2] = {{3, 4001, 6, 1, 0, 0}, {4, 4002, 6, 7, 0, 0}};
    static constexpr Held kStartKnife = {5, 1201, 5, 1, kRightHand, 0};
    // What the characters wear from the start: a hat on the head and a coat.
    static constexpr Held kStartWorn[2] = {{6, 2201, 4, 1, kHeadTop, kHeadTop}, {7, 2301, 4, 1, kBody, kBody}};
    static constexpr int32_t kStartMoney = 50000;
    // Bought items that stack with nothing held go to indexes from here.
    static constexpr uint16_t kFirstFreeIndex = 10;

    // One offer of the guide's barter market (0x0B0E): item, type, stock (-1: no limit),
    // the item paid with and how many of it, weight in tenths, shop index.
    struct BarterOffer
    {
        uint32_t item;
        uint8_t type;
        int32_t stock;
        uint32_t payItem;
        int32_t payAmount;
        int32_t weight;
        int32_t index;
    };
    static constexpr BarterOffer kBarterOffers[3] = {
        {501, 0, -1, 4002, 2, 70, 1}, {7001, 3, 20, 4001, 1, 10, 2}, {1201, 5, 3, 4002, 3, 500, 3}};
    // One material of an expanded offer: item, minimum refine, count, type.
    struct Material
    {
        uint32_t item;
        uint16_t refine;
        int32_t count;
        uint16_t type;
    };
    // One offer of the expanded barter market (0x0B56): item, type, stock, weight in
    // tenths, shop index, vodo price and up to two materials.
    struct ExpandedOffer
    {
        uint32_t item;
        uint16_t type;
        int32_t stock;
        int32_t weight;
        int32_t index;
        int32_t price;
        int materialCount;
        Material materials[2];
    };
    static constexpr ExpandedOffer kExpandedOffers[3] = {
        {7001, 3, 10, 10, 1, 1500, 1, {{4002, 0, 1, 6}, {}}},
        {1201, 5, 0, 500, 2, 500, 2, {{4001, 0, 1, 6}, {4002, 0, 2, 6}}},
        {501, 0, -1, 70, 3, 200, 1, {{1201, 7, 1, 5}, {}}}};

    GuideShop();

    // The barter markets' lists and the answers to a barter purchase (0x0B0F) and an
    // expanded one (0x0B57): the items paid given up, the items gained, the money.
    static std::vector<uint8_t> BarterList();
    static std::vector<uint8_t> ExpandedBarterList();
    std::vector<std::vector<uint8_t>> Barter(const std::vector<uint8_t>& request);
    std::vector<std::vector<uint8_t>> ExpandedBarter(const std::vector<uint8_t>& request);

    // Makes what a Voriza box asks for (0x0A4F: the box item, then the inventory index and
    // count of each portion): when every portion is held in the bag, in all no more of a
    // stack than it holds, each is given up (0x00AF) and the make succeeds (0x0A50, result
    // 0); otherwise nothing changes and the answer is 5, too few ingredients.
    std::vector<std::vector<uint8_t>> MakeVoriza(const std::vector<uint8_t>& request);

    std::vector<uint8_t> GoodsList() const;
    std::vector<uint8_t> SellList() const;
    std::vector<std::vector<uint8_t>> Buy(const std::vector<uint8_t>& request);
    std::vector<std::vector<uint8_t>> Sell(const std::vector<uint8_t>& request);
    // Puts on the piece a request names (0x0998: index, location): whatever is worn where
    // it goes comes off first (0x099A each), then 0x0999 with the piece's index and where
    // it is now worn, result 0; result 1 for an index that holds no equipment.
    std::vector<std::vector<uint8_t>> Equip(const std::vector<uint8_t>& request);
    // Takes off the piece a request names (0x00AB: index): 0x099A with where it was worn,
    // result 0; result 1 when the index is not worn.
    std::vector<std::vector<uint8_t>> Unequip(const std::vector<uint8_t>& request);
    // Items given to the player from elsewhere (taken out of a letter) join the stacks and
    // are announced as bought goods are.
    // Equipment whose places are given (location bits) keeps them; otherwise they are the
    // guide's goods' places.
    std::vector<std::vector<uint8_t>> Receive(uint32_t item, uint8_t type, int32_t amount, uint32_t location = 0);
    // Pieces of the bag stack at an index given up (0x00AF) to go elsewhere (the cart): what
    // left goes to taken, with the amount taken. False, and nothing changes, for an index the
    // bag does not hold, a piece worn, or an amount below 1 or above the stack's.
    bool TakeAt(uint16_t index, int32_t amount, Held* taken, std::vector<std::vector<uint8_t>>& out);
    // New stacks of one item at free indexes, one per amount, each announced (0x00A0),
    // whatever the player holds of it already; their indexes go to indexes.
    std::vector<std::vector<uint8_t>> ReceiveApart(uint32_t item, uint8_t type, const std::vector<int32_t>& amounts,
                                                   std::vector<uint16_t>& indexes);
    // The indexes of the bag's stacks of an item.
    std::vector<uint16_t> StacksOf(uint32_t item) const;
    // Merges the stacks a request names (0x096E: the indexes after id and length) into the
    // first: the others are given up (0x00AF) and 0x096F tells the first index, its new
    // amount and result 0; result 1 and nothing changes unless there are two or more
    // distinct bag stacks of one item.
    std::vector<std::vector<uint8_t>> Merge(const std::vector<uint8_t>& request);
    // An item picked up joins the stacks.
    void Gain(uint16_t index, uint32_t item, uint8_t type, int32_t amount);
    // 0x00B1 with the money (kind 20).
    std::vector<uint8_t> MoneyPacket() const;
    int64_t Money() const { return m_money; }
    // Money the player gains from elsewhere (vodo taken out of a letter).
    void AddMoney(int64_t amount) { m_money += amount; }
    const std::vector<Held>& Stacks() const { return m_held; }
    // The money and the bag as an earlier run of the servers left them.
    void Restore(int64_t money, std::vector<Held> held)
    {
        m_money = money;
        m_held = std::move(held);
    }
    // Pieces of an item used up by a service (0x00AF); false when too few are held.
    bool UseUp(uint32_t item, int32_t amount, std::vector<std::vector<uint8_t>>& out)
    {
        return GiveUp(item, amount, out);
    }
    // What the guide pays for one piece of an item: half of its list price, 10 for an item
    // it does not sell.
    static int32_t SellPrice(uint32_t item);

private:
    // 0x00A0: the amount of a stack gained, at its index.
    static std::vector<uint8_t> Obtained(const Held& stack, int32_t amount);
    // 0x099A: a piece taken off (index, the place it was worn, result).
    static std::vector<uint8_t> TakenOff(uint16_t index, uint32_t worn, uint8_t result);
    Held* FindIndex(uint16_t index);
    Held* FindItem(uint32_t item);
    // Adds bought pieces to the stacks (equipment one index each) and says so.
    void GainGoods(uint32_t item, uint8_t type, int32_t amount, uint32_t location,
                   std::vector<std::vector<uint8_t>>& out);
    // Takes pieces of an item the player holds and says so; false when too few are held.
    bool GiveUp(uint32_t item, int32_t amount, std::vector<std::vector<uint8_t>>& out);

    std::vector<Held> m_held;
    int64_t m_money = kStartMoney;
};
