// The sample map's shops on the local server: the vendor's goods, a purchase that the
// money reaches and one it does not, and the player's own shop opened from the cart; a
// visitor's trades with the open shop and the open buying store, each followed by the
// visitor's name; the buyer's buying store, its list and what a sale to it takes.
#include "tools/localserver/SampleVendor.h"

#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <tuple>
#include <utility>
#include <vector>

namespace
{

std::vector<uint8_t> Purchase(uint32_t owner, std::initializer_list<std::pair<int, int>> amountAndIndex)
{
    PacketWriter p(0x0801);
    p.LengthField().U32(owner).U32(SampleVendor::kStoreId);
    for (const auto& [amount, index] : amountAndIndex)
        p.U16(static_cast<uint32_t>(amount)).U16(static_cast<uint32_t>(index));
    return p.Done();
}

TEST(SampleVendor, APurchaseTakesTheMoneyAndTheGoodsOrNothing)
{
    SampleVendor vendor;
    const std::vector<uint8_t> list = vendor.GoodsList();
    ASSERT_EQ(list.size(), 12u + 63u * 3u);
    EXPECT_EQ(PacketReader(list).U32(4), SampleVendor::kVendorId);

    int64_t money = 5000;
    std::vector<SampleVendor::Goods> bought;
    EXPECT_TRUE(vendor.Buy(Purchase(SampleVendor::kVendorId, {{3, 1}}), &money, &bought).empty());
    EXPECT_EQ(money, 5000 - 3 * 800);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].item, 501u);
    EXPECT_EQ(vendor.Stock()[0].amount, 17);

    // The card at 53,000 is more than is left: result 1 and nothing changes.
    const auto refused = vendor.Buy(Purchase(SampleVendor::kVendorId, {{1, 2}}), &money, &bought);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(PacketReader(refused[0]).U8(6), 1u);
    EXPECT_EQ(money, 2600);
    // Another owner, an index not sold, more than the stock and a cut request buy nothing.
    EXPECT_TRUE(vendor.Buy(Purchase(123, {{1, 1}}), &money, &bought).empty());
    EXPECT_TRUE(vendor.Buy(Purchase(SampleVendor::kVendorId, {{1, 9}, {99, 3}}), &money, &bought).empty());
    std::vector<uint8_t> cut = Purchase(SampleVendor::kVendorId, {{1, 1}});
    cut.resize(14);
    EXPECT_TRUE(vendor.Buy(cut, &money, &bought).empty());
    EXPECT_EQ(bought.size(), 1u);
}

TEST(SampleVendor, TheOwnShopOpensWithWhatTheCartHolds)
{
    SampleVendor vendor;
    const auto offer = vendor.OfferSetup(5, 2000001);
    ASSERT_EQ(offer.size(), 6u);
    // The player pushes a cart from now on: the cart status with value 1, without end.
    EXPECT_EQ(offer.front(),
              PacketWriter(0x0983).U16(673).U32(2000001).U8(1).U32(9999).U32(9999).U32(1).U32(0).U32(0).Done());
    EXPECT_EQ(PacketReader(offer.back()).U16(0), 0x012D);
    EXPECT_EQ(PacketReader(offer.back()).U16(2), 5u);

    PacketWriter open(0x01B2);
    open.LengthField().Text("Aster's stall", 80).U8(1);
    open.U16(2).U16(10).U32(700);   // 10 of the 40 berries
    open.U16(9).U16(1).U32(5);      // not in the cart
    const auto answers = vendor.Open(open.Done(), 150001);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0].size(), 8u + 57u);
    EXPECT_EQ(PacketReader(answers[1]).U16(0), 0x0A28);
    EXPECT_EQ(PacketReader(answers[1]).U8(2), 0u);
    EXPECT_EQ(PacketReader(answers[2]).Text(6, 80), "Aster's stall");
    ASSERT_EQ(vendor.OwnShop().size(), 1u);
    EXPECT_EQ(vendor.OwnShop()[0].price, 700);

    // Giving up sends nothing; closing empties the shop.
    PacketWriter giveUp(0x01B2);
    giveUp.LengthField().Text("", 80).U8(0);
    EXPECT_TRUE(vendor.Open(giveUp.Done(), 150001).empty());
    vendor.Close();
    EXPECT_TRUE(vendor.OwnShop().empty());
}

TEST(SampleVendor, AStallPlacedOnACellSellsFromTheBagAndIsWithdrawn)
{
    SampleVendor vendor;
    const std::vector<uint8_t> offer = vendor.OfferPlacedStall(3, {{2, 501, 0, 40}, {5, 4002, 6, 1}});
    EXPECT_EQ(offer.size(), 9u);
    EXPECT_EQ(PacketReader(offer).U16(0), 0x0A7E);
    EXPECT_EQ(PacketReader(offer).U8(4), 3u);
    EXPECT_EQ(PacketReader(offer).U16(7), 5u);

    const auto request = [](const char* title, std::initializer_list<std::pair<int, int>> indexAndAmount) {
        PacketWriter p(0x0A7F);
        p.LengthField().Text(title, 80).U16(30).U16(21);
        for (const auto& [index, amount] : indexAndAmount)
            p.U16(static_cast<uint32_t>(index)).U16(static_cast<uint32_t>(amount)).U32(900);
        return p.Done();
    };
    // Nothing the bag holds: refused with the set-up left open, and no stall stands.
    const SampleVendor::PlacedStall refused = vendor.OpenPlacedStall(request("mine", {{9, 1}, {2, 41}}), 150001);
    ASSERT_EQ(refused.answers.size(), 1u);
    EXPECT_EQ(PacketReader(refused.answers[0]).U8(3), 1u);
    EXPECT_EQ(refused.cellX, -1);
    EXPECT_TRUE(vendor.WithdrawPlacedStall().empty());

    const SampleVendor::PlacedStall stall = vendor.OpenPlacedStall(request("mine", {{2, 10}}), 150001);
    ASSERT_EQ(stall.answers.size(), 2u);
    EXPECT_EQ(PacketReader(stall.answers[0]).U8(3), 0u);
    const PacketReader list(stall.answers[1]);
    EXPECT_EQ(list.U16(0), 0x0A8D);
    EXPECT_EQ(stall.answers[1].size(), 17u + 63u);
    EXPECT_EQ(list.U8(12), 1u) << "the player's own list";
    EXPECT_EQ(list.U32(17), 900u);
    EXPECT_EQ(stall.cellX, 30);
    EXPECT_EQ(stall.cellY, 21);
    EXPECT_EQ(stall.title, "mine");
    const std::vector<uint8_t> gone = vendor.WithdrawPlacedStall();
    EXPECT_EQ(PacketReader(gone).U32(2), SampleVendor::kStallId);
    EXPECT_TRUE(vendor.OwnShop().empty());
}

TEST(SampleVendor, ABuyingStoreOpensWithItsWantedItemsAndCloses)
{
    SampleVendor vendor;
    EXPECT_EQ(SampleVendor::OfferBuyingStore(3), (std::vector<uint8_t>{0x93, 0x0A, 3}));
    const auto open = [](int flag, std::initializer_list<std::pair<int, int>> itemAndAmount) {
        PacketWriter p(0x0811);
        p.LengthField().U32(50000).U8(static_cast<uint32_t>(flag)).Text("Wanted", 80);
        for (const auto& [item, amount] : itemAndAmount)
            p.U32(static_cast<uint32_t>(item)).U16(static_cast<uint32_t>(amount)).U32(250);
        return p.Done();
    };
    EXPECT_TRUE(vendor.OpenBuyingStore(open(0, {{501, 4}}), 150001).empty()) << "given up";
    EXPECT_TRUE(vendor.CloseBuyingStore(150001).empty()) << "none open";
    const auto refused = vendor.OpenBuyingStore(open(1, {{501, 0}}), 150001);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(PacketReader(refused[0]).U16(0), 0x0812);

    const auto answers = vendor.OpenBuyingStore(open(1, {{501, 4}, {7001, 2}}), 150001);
    ASSERT_EQ(answers.size(), 2u);
    const PacketReader list(answers[0]);
    EXPECT_EQ(list.U16(0), 0x0813);
    EXPECT_EQ(answers[0].size(), 12u + 2u * 11u);
    EXPECT_EQ(list.U32(8), 50000u);
    EXPECT_EQ(list.U32(12), 250u);
    EXPECT_EQ(list.U16(16), 4u);
    EXPECT_EQ(list.U32(19), 501u);
    EXPECT_EQ(answers[1].size(), 86u);
    EXPECT_EQ(PacketReader(answers[1]).Text(6, 80), "Wanted");
    const auto closed = vendor.CloseBuyingStore(150001);
    ASSERT_EQ(closed.size(), 2u);
    EXPECT_EQ(PacketReader(closed[0]).U16(0), 0x081A);
}

TEST(SampleVendor, AVisitorBuysFromTheOpenShopAndSellsToTheOpenStoreUntilNothingIsLeft)
{
    SampleVendor vendor;
    constexpr uint32_t kNow = 1797500000;
    const std::vector<uint8_t> name =
        PacketWriter(0x0194).U32(SampleVendor::kVisitorId).Text(SampleVendor::kVisitorName, 24).Done();
    EXPECT_TRUE(vendor.SellToVisitor(kNow).empty()) << "no shop open";
    EXPECT_TRUE(vendor.BuyFromVisitor(kNow).empty()) << "no store open";

    vendor.OfferSetup(5, 2000001);
    PacketWriter open(0x01B2);
    open.LengthField().Text("Aster's stall", 80).U8(1).U16(3).U16(2).U32(900); // 2 of the 3 cards
    ASSERT_EQ(vendor.Open(open.Done(), 150001).size(), 3u);
    for (int sale = 0; sale < 2; ++sale)
    {
        const auto trade = vendor.SellToVisitor(kNow + sale);
        ASSERT_EQ(trade.size(), 2u);
        EXPECT_EQ(trade[0],
                  PacketWriter(0x09E5).U16(3).U16(1).U32(SampleVendor::kVisitorId).U32(kNow + sale).U32(900).Done());
        EXPECT_EQ(trade[1], name);
    }
    EXPECT_TRUE(vendor.SellToVisitor(kNow).empty()) << "sold out";

    // 600 to spend on berries at 250: two are bought, the third no longer paid for.
    PacketWriter store(0x0811);
    store.LengthField().U32(600).U8(1).Text("Wanted", 80).U32(501).U16(4).U32(250);
    ASSERT_EQ(vendor.OpenBuyingStore(store.Done(), 150001).size(), 2u);
    for (const uint32_t left : {350u, 100u})
    {
        const auto trade = vendor.BuyFromVisitor(kNow);
        ASSERT_EQ(trade.size(), 2u);
        EXPECT_EQ(trade[0], PacketWriter(0x09E6)
                                .U32(501)
                                .U16(1)
                                .U32(250)
                                .U32(left)
                                .U32(SampleVendor::kVisitorId)
                                .U32(kNow)
                                .Done());
        EXPECT_EQ(trade[1], name);
    }
    EXPECT_TRUE(vendor.BuyFromVisitor(kNow).empty()) << "the money is spent";
    vendor.CloseBuyingStore(150001);
    EXPECT_TRUE(vendor.BuyFromVisitor(kNow).empty()) << "closed";
}

std::vector<uint8_t> SaleToBuyer(uint32_t owner, uint32_t store,
                                 std::initializer_list<std::tuple<int, uint32_t, int>> indexItemAmount)
{
    PacketWriter p(0x0819);
    p.LengthField().U32(owner).U32(store);
    for (const auto& [index, item, amount] : indexItemAmount)
        p.U16(static_cast<uint32_t>(index)).U32(item).U16(static_cast<uint32_t>(amount));
    return p.Done();
}

// A bag that holds whatever is sold from it.
bool Held(const SampleVendor::Goods&)
{
    return true;
}

TEST(SampleVendor, TheBuyerListsWhatItBuysAndTakesOnlyWhatItStillWants)
{
    SampleVendor vendor;
    EXPECT_TRUE(vendor.BuyerList(PacketWriter(0x0817).U32(SampleVendor::kVendorId).Done()).empty()) << "not the buyer";
    EXPECT_TRUE(vendor.BuyerList({0x17, 0x08, 0x07}).empty()) << "cut";
    const std::vector<uint8_t> list = vendor.BuyerList(PacketWriter(0x0817).U32(SampleVendor::kBuyerId).Done());
    // The header the client reads (owner, store, money), then price, amount, type, item.
    ASSERT_EQ(list.size(), 16u + 2u * 11u);
    const PacketReader r(list);
    EXPECT_EQ(r.U16(0), 0x0818);
    EXPECT_EQ(r.U16(2), list.size());
    EXPECT_EQ(r.U32(4), SampleVendor::kBuyerId);
    EXPECT_EQ(r.U32(8), SampleVendor::kBuyerStoreId);
    EXPECT_EQ(r.U32(12), static_cast<uint32_t>(SampleVendor::kBuyerMoney));
    EXPECT_EQ(r.U32(16), 1500u);
    EXPECT_EQ(r.U16(20), 5u);
    EXPECT_EQ(r.U8(22), 6u);
    EXPECT_EQ(r.U32(23), 4002u);
    EXPECT_EQ(r.U32(27), 40u);
    EXPECT_EQ(r.U16(31), 10u);
    EXPECT_EQ(r.U32(34), 501u);

    constexpr uint32_t kBuyer = SampleVendor::kBuyerId, kStore = SampleVendor::kBuyerStoreId;
    EXPECT_TRUE(vendor.SellToBuyer(SaleToBuyer(SampleVendor::kVendorId, kStore, {{4, 4002, 1}}), Held).empty());
    EXPECT_TRUE(vendor.SellToBuyer(SaleToBuyer(kBuyer, 7001, {{4, 4002, 1}}), Held).empty());
    // More than it wants, an item it does not buy and an empty amount are left; the
    // rest is taken at its price and the want shrinks.
    const std::vector<SampleVendor::Goods> taken =
        vendor.SellToBuyer(SaleToBuyer(kBuyer, kStore, {{4, 4002, 6}, {3, 4001, 1}, {2, 501, 0}, {4, 4002, 3}}), Held);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].index, 4u);
    EXPECT_EQ(taken[0].item, 4002u);
    EXPECT_EQ(taken[0].amount, 3);
    EXPECT_EQ(taken[0].price, 1500);
    EXPECT_EQ(vendor.BuyerWants()[0].amount, 2);
    // The last two cards end the want; the list no longer names them.
    ASSERT_EQ(vendor.SellToBuyer(SaleToBuyer(kBuyer, kStore, {{4, 4002, 2}}), Held).size(), 1u);
    ASSERT_EQ(vendor.BuyerWants().size(), 1u);
    EXPECT_EQ(vendor.BuyerList(PacketWriter(0x0817).U32(kBuyer).Done()).size(), 16u + 11u);
}

TEST(SampleVendor, TheBuyerListsTheMoneyItHasLeft)
{
    SampleVendor vendor;
    const auto taken = vendor.SellToBuyer(
        SaleToBuyer(SampleVendor::kBuyerId, SampleVendor::kBuyerStoreId, {{4, 4002, 5}, {2, 501, 10}}), Held);
    ASSERT_EQ(taken.size(), 2u);
    const std::vector<uint8_t> list = vendor.BuyerList(PacketWriter(0x0817).U32(SampleVendor::kBuyerId).Done());
    EXPECT_EQ(PacketReader(list).U32(12), static_cast<uint32_t>(SampleVendor::kBuyerMoney - 5 * 1500 - 10 * 40));
}

// A stack the player does not hold is left: the buyer keeps its want and its money, and
// only what the bag gave up is counted bought.
TEST(SampleVendor, TheBuyerTakesNothingTheBagDoesNotGiveUp)
{
    SampleVendor vendor;
    std::vector<uint16_t> offered;
    const auto bagHoldsOnly501 = [&](const SampleVendor::Goods& g) {
        offered.push_back(g.index);
        return g.item == 501;
    };
    const auto taken = vendor.SellToBuyer(
        SaleToBuyer(SampleVendor::kBuyerId, SampleVendor::kBuyerStoreId, {{4, 4002, 5}, {2, 501, 10}}),
        bagHoldsOnly501);
    EXPECT_EQ(offered, (std::vector<uint16_t>{4, 2}));
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].item, 501u);
    ASSERT_EQ(vendor.BuyerWants().size(), 1u) << "the want of 501 is used up, the cards' stays";
    EXPECT_EQ(vendor.BuyerWants()[0].item, 4002u);
    EXPECT_EQ(vendor.BuyerWants()[0].amount, 5);
    const std::vector<uint8_t> list = vendor.BuyerList(PacketWriter(0x0817).U32(SampleVendor::kBuyerId).Done());
    EXPECT_EQ(PacketReader(list).U32(12), static_cast<uint32_t>(SampleVendor::kBuyerMoney - 10 * 40));
}

} // namespace
