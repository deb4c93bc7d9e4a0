#pragma once

#include "tools/localserver/GuideShop.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// The shops of the sample map: a made-up vendor that a chat line "market 1" brings beside
// the player with a shop sign,
// whose goods the player can browse (0x0130, answered 0x0133) and buy (0x0801: the goods
// change hands, or 0x0135 says why not), and the player's own vending shop:
// a chat line "vend 5" fills the cart with sample stacks (0x0124) and offers the set-up
// (0x012D); the opening request (0x01B2) is answered with the shop's list (0x0136), the
// opening result (0x0A28) and the sign over the player (0x0131); closing (0x012E) empties
// the shop. Stacks moved between the bag and the cart (0x0126, 0x0127) leave the one
// and join the other, each side told as a map server tells it. A chat line "stall 5" offers a stall placed on a cell instead (0x0A7E with the
// bag's inventory indexes); its opening request on the chosen cell (0x0A7F) is answered
// with the result (0x0A81), the own list (0x0A8D) and the stall standing there with its
// sign; the withdrawal (0x0A80) takes the stall away. A chat line "buy 3" offers a buying
// store's set-up (0x0A93); its opening (0x0811) is answered with the store's list (0x0813)
// and the sign over the player (0x0814), its closing (0x0815) with the closed store
// (0x081A) and the sign taken down (0x0816). While the own shop is open, "sold 1" has a
// visitor buy from it (0x09E5); while the buying store is open, "bought 1" has a visitor
// sell to it (0x09E6); the visitor's name follows each trade (0x0194), as a server tells
// names, so the trade logs learn it late. A chat line "market 2" brings a buyer with a
// buying-store sign (0x0814) beside the player; the request to see its store (0x0817) is
// answered with what it buys (0x0818), which the bag holds, and a sale to it (0x0819) with
// each stack sold (0x081C).
class SampleVendor
{
public:
    static constexpr uint32_t kVendorId = 110000004;
    static constexpr uint32_t kStoreId = 7001;
    static constexpr int kJob = 55;
    static constexpr const char* kName = "Merrow";
    static constexpr const char* kTitle = "Merrow's berries and cards";

    struct Goods
    {
        uint16_t index;
        uint32_t item;
        uint8_t type;
        int32_t amount;
        int32_t price;
    };
    // What the vendor sells: index in its stall, item, type, amount, price.
    static constexpr Goods kStartGoods[3] = {
        {1, 501, 0, 20, 800}, {2, 4001, 6, 2, 53000}, {3, 7001, 3, 50, 120}};
    // What the "vend" line puts in the player's cart.
    static constexpr Goods kCartStacks[3] = {{2, 501, 0, 40, 0}, {3, 4002, 6, 3, 0}, {4, 7001, 3, 25000, 0}};

    SampleVendor();

    // The sign over the vendor (0x0131) and over the player's own shop.
    static std::vector<uint8_t> TitlePacket(uint32_t ownerId, const std::string& title);
    // The vendor packs up and goes (0x0080, vanish kind 2): the chat line "market 0".
    static std::vector<uint8_t> LeavePacket();
    // The goods list of the vendor (0x0133).
    std::vector<uint8_t> GoodsList() const;
    // A purchase request (0x0801: length, owner, store, then amount and index pairs): the
    // pieces bought, the cost taken from money. Items bought are returned as (item, type,
    // amount) for the caller to hand over with the money; the only answer is a 0x0135
    // with result 1 when the money does not reach (nothing changes then).
    std::vector<std::vector<uint8_t>> Buy(const std::vector<uint8_t>& request, int64_t* money,
                                          std::vector<Goods>* bought);

    // The chat line "vend <slots>": the player's cart status (0x0983, status 673, value 1,
    // without end), the cart emptied (0x012B) and filled with the sample stacks (0x0124
    // each), and the set-up offer with the slots (0x012D).
    std::vector<std::vector<uint8_t>> OfferSetup(int slots, uint32_t playerId);
    // A move between the bag and the cart (0x0126: inventory index and amount into the
    // cart; 0x0127: cart index and amount out of it), as a map server answers it: the
    // source's removal (0x00AF or 0x0125), then the target's additions (0x0124 or 0x00A0).
    // A move that cannot be made (no cart, a piece worn, an index not held, an amount
    // beyond the stack, a cut request) changes nothing and is answered by nothing.
    std::vector<std::vector<uint8_t>> MoveCart(const std::vector<uint8_t>& request, GuideShop& bag);
    // The opening request (0x01B2): the own list of the entries the cart holds, the result
    // 0 and the sign over the player; nothing for a request that gives up.
    std::vector<std::vector<uint8_t>> Open(const std::vector<uint8_t>& request, uint32_t playerId);
    // The chat line "stall <slots>": the placement offer (0x0A7E) of the bag's stacks.
    struct Stack
    {
        uint16_t index;
        uint32_t item;
        uint8_t type;
        int32_t amount;
    };
    std::vector<uint8_t> OfferPlacedStall(int slots, const std::vector<Stack>& bag);
    // The opening request of the placed stall (0x0A7F): the result, the own list and the
    // stall on its cell under the player's name (the standing entry comes from the
    // caller, which knows the map's packets); nothing but a refusal for an empty list.
    struct PlacedStall
    {
        std::vector<std::vector<uint8_t>> answers;
        int cellX = -1, cellY = -1;
        std::string title;
    };
    PlacedStall OpenPlacedStall(const std::vector<uint8_t>& request, uint32_t playerId);
    // 0x0A80: the stall goes (its vanishing), when one stands.
    std::vector<uint8_t> WithdrawPlacedStall();
    // The chat line "buy <slots>": the buying store's set-up offer.
    static std::vector<uint8_t> OfferBuyingStore(int slots);
    // The buying store's opening request (0x0811): its list, limit and sign; nothing for a
    // request that gives up or lists nothing.
    std::vector<std::vector<uint8_t>> OpenBuyingStore(const std::vector<uint8_t>& request, uint32_t playerId);
    // 0x0815: the buying store closes.
    std::vector<std::vector<uint8_t>> CloseBuyingStore(uint32_t playerId);
    static constexpr uint32_t kStallId = 110000005;
    static constexpr const char* kStallName = "Stall";
    // 0x012E: the own shop closes.
    void Close() { m_ownShop.clear(); }
    // The visitor who trades with the player's shops.
    static constexpr uint32_t kVisitorId = 150020;
    static constexpr const char* kVisitorName = "Tamsin";
    // "sold 1": one piece of the own shop's first entry bought by the visitor at the time
    // given, then the visitor's name; nothing while no shop is open.
    std::vector<std::vector<uint8_t>> SellToVisitor(uint32_t now);
    // "bought 1": one piece of the buying store's first wanted entry sold by the visitor,
    // what the store has left to spend, then the visitor's name; nothing while no store
    // is open.
    std::vector<std::vector<uint8_t>> BuyFromVisitor(uint32_t now);

    // The buyer of "market 2" and its buying store: what it wants (amount, price) of the
    // cards and berries the sample's bag holds, and the money it brings, which pays for all.
    static constexpr uint32_t kBuyerId = 110000007;
    static constexpr uint32_t kBuyerStoreId = 7002;
    static constexpr const char* kBuyerName = "Quillan";
    static constexpr const char* kBuyerTitle = "Quillan buys cards";
    static constexpr int64_t kBuyerMoney = 100000;
    static constexpr Goods kBuyerWants[2] = {{0, 4002, 6, 5, 1500}, {0, 501, 0, 10, 40}};
    // The buyer's sign (0x0814).
    static std::vector<uint8_t> BuyerTitlePacket();
    // The buyer packs up and goes (0x0080, vanish kind 2), with "market 0".
    static std::vector<uint8_t> BuyerLeavePacket();
    // The answer to a request to see a buying store (0x0817: its owner): the buyer's list
    // (0x0818: owner, store, money, then price, amount, type and item of each want);
    // nothing for another owner or a cut request.
    std::vector<uint8_t> BuyerList(const std::vector<uint8_t>& request) const;
    // A sale to the buyer (0x0819: owner, store, then inventory index, item and amount of
    // each stack): what it takes as (index, item, type, amount, price). Each stack it wants
    // is offered to handOver, which takes it from the bag and pays for it; only a stack
    // handed over lowers the want and the buyer's money. A stack it does not want, more
    // than it still wants or one the player does not hold is left. Nothing for another
    // owner or store.
    std::vector<Goods> SellToBuyer(const std::vector<uint8_t>& request,
                                   const std::function<bool(const Goods&)>& handOver);
    const std::vector<Goods>& BuyerWants() const { return m_buyerWants; }
    const std::vector<Goods>& OwnShop() const { return m_ownShop; }
    const std::vector<Goods>& Stock() const { return m_goods; }
    const std::vector<Goods>& Cart() const { return m_cart; }

private:
    // The cart's part of a move between the bag and the cart, once a cart is pushed: pieces
    // into the cart join its stack of the same item (equipment, and an item it holds none
    // of, take the first free cart index), each addition told (0x0124); nothing without a
    // cart. Pieces out of the cart stack at an index (0x0125) go to taken; false, and
    // nothing changes, for an index the cart does not hold or an amount below 1 or above
    // the stack's.
    std::vector<std::vector<uint8_t>> IntoCart(uint32_t item, uint8_t type, int32_t amount, uint32_t location);
    // Equipment keeps where it may be worn (location bits), given and given back.
    bool OutOfCart(uint16_t index, int32_t amount, Goods* taken, uint32_t* location, std::vector<uint8_t>* removal);

    std::vector<Goods> m_goods;
    std::vector<Goods> m_cart;
    bool m_hasCart = false;
    // Where the cart's pieces of equipment may be worn, by cart index.
    std::map<uint16_t, uint32_t> m_cartPlaces;
    std::vector<Goods> m_ownShop;
    std::vector<Stack> m_stallBag;
    bool m_stallStands = false;
    bool m_buyingStoreOpen = false;
    // The buying store's wanted entries (amount still wanted, price) and its money left.
    std::vector<Goods> m_wanted;
    int64_t m_buyingLimit = 0;
    std::vector<Goods> m_buyerWants;
    int64_t m_buyerMoney = kBuyerMoney;
};
