// The sample guide's shop as the local map server runs it: the goods and sell lists, a
// purchase that the money covers or does not, a sale of part of a stack and of all of it,
// and requests that name nothing sold or held.
#include "tools/localserver/GuideShop.h"

#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

uint16_t IdOf(const std::vector<uint8_t>& packet)
{
    return static_cast<uint16_t>(PacketReader(packet).U16(0));
}

std::vector<uint16_t> Ids(const std::vector<std::vector<uint8_t>>& packets)
{
    std::vector<uint16_t> ids;
    for (const std::vector<uint8_t>& p : packets)
        ids.push_back(IdOf(p));
    return ids;
}

std::vector<uint8_t> BuyRequest(std::vector<std::pair<uint16_t, uint32_t>> entries)
{
    PacketWriter p(0x00C8);
    p.LengthField();
    for (const auto& [amount, item] : entries)
        p.U16(amount).U32(item);
    return p.Done();
}

std::vector<uint8_t> SellRequest(std::vector<std::pair<uint16_t, uint16_t>> entries)
{
    PacketWriter p(0x00C9);
    p.LengthField();
    for (const auto& [index, amount] : entries)
        p.U16(index).U16(amount);
    return p.Done();
}

int32_t HeldAmount(const GuideShop& shop, uint32_t item)
{
    int32_t n = 0;
    for (const GuideShop::Held& h : shop.Stacks())
        if (h.item == item)
            n += h.amount;
    return n;
}

TEST(GuideShop, ListsItsGoodsAndWhatThePlayerCarriesAtTheGuidesPrices)
{
    GuideShop shop;
    const std::vector<uint8_t> goods = shop.GoodsList();
    const PacketReader g(goods);
    ASSERT_EQ(goods.size(), 4u + 13u * std::size(GuideShop::kGoods));
    EXPECT_EQ(g.U16(2), goods.size());
    // The first record: list price, the guide's price, type, item id.
    EXPECT_EQ(g.U32(4), 5000u);
    EXPECT_EQ(g.U32(8), 4500u);
    EXPECT_EQ(g.U8(12), 0u);
    EXPECT_EQ(g.U32(13), 501u);

    const std::vector<uint8_t> sell = shop.SellList();
    const PacketReader s(sell);
    ASSERT_EQ(sell.size(), 4u + 10u * 3u);
    EXPECT_EQ(s.U16(4), 3u);   // the first card stack's index
    EXPECT_EQ(s.U32(6), 10u);  // a card is not sold here: 10 a piece
    EXPECT_EQ(s.U16(24), 5u);  // the knife
    EXPECT_EQ(s.U32(26), 600u); // half its list price
}

TEST(GuideShop, APurchaseTheMoneyCoversGivesTheItemsAndTakesTheMoney)
{
    GuideShop shop;
    // Five berries stack at one new index; two knives take one index each.
    const auto answers = shop.Buy(BuyRequest({{5, 501}, {2, 1201}, {3, 99999}}));
    EXPECT_EQ(Ids(answers), (std::vector<uint16_t>{0x00A0, 0x00A0, 0x00A0, 0x00B1, 0x00CA}));
    EXPECT_EQ(shop.Money(), GuideShop::kStartMoney - 5 * 4500 - 2 * 1200);
    EXPECT_EQ(HeldAmount(shop, 501), 5);
    EXPECT_EQ(HeldAmount(shop, 1201), 3);
    const PacketReader berries(answers[0]);
    EXPECT_EQ(berries.U16(2), GuideShop::kFirstFreeIndex);
    EXPECT_EQ(berries.U16(4), 5u);
    EXPECT_EQ(PacketReader(answers[3]).U32(4), static_cast<uint32_t>(shop.Money()));
    EXPECT_EQ(PacketReader(answers[4]).U8(2), 0u);

    // More than the money left: refused, nothing changes.
    const int64_t before = shop.Money();
    const auto refused = shop.Buy(BuyRequest({{20, 501}}));
    EXPECT_EQ(Ids(refused), std::vector<uint16_t>{0x00CA});
    EXPECT_EQ(PacketReader(refused[0]).U8(2), 1u);
    EXPECT_EQ(shop.Money(), before);
    EXPECT_EQ(HeldAmount(shop, 501), 5);
}

TEST(GuideShop, ASaleTakesWhatIsHeldAndPaysForIt)
{
    GuideShop shop;
    const struct
    {
        const char* what;
        std::vector<uint8_t> request;
        int32_t cardsLeft;  // of the stack of 7 at index 4
        int64_t paid;
    } cases[] = {
        {"part of a stack", SellRequest({{4, 3}}), 4, 30},
        {"more than held", SellRequest({{4, 5}}), 4, 0},
        {"an index not held", SellRequest({{40, 1}}), 4, 0},
        {"the rest of it", SellRequest({{4, 4}}), 0, 40},
        {"cut short", std::vector<uint8_t>{0xC9, 0x00, 0x08, 0x00, 0x03}, 0, 0},
    };
    for (const auto& c : cases)
    {
        const int64_t before = shop.Money();
        const auto answers = shop.Sell(c.request);
        EXPECT_EQ(HeldAmount(shop, 4002), c.cardsLeft) << c.what;
        EXPECT_EQ(shop.Money() - before, c.paid) << c.what;
        ASSERT_FALSE(answers.empty());
        EXPECT_EQ(IdOf(answers.back()), 0x00CB) << c.what;
        EXPECT_EQ(answers.size(), c.paid ? 3u : 2u) << c.what;
    }
    // A stack sold whole is gone from the sell list.
    EXPECT_EQ(shop.SellList().size(), 4u + 10u * 2u);
}

} // namespace
