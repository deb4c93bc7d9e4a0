// The sample guide's shop as the local map server runs it: the goods and sell lists, a
// purchase that the money covers or does not, a sale of part of a stack and of all of it,
// and requests that name nothing sold or held; the pieces the player wears, put on and
// taken off, and kept out of every sale.
#include "tools/localserver/GuideShop.h"

#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <array>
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

std::vector<uint8_t> EquipRequest(uint16_t index, uint32_t location)
{
    return PacketWriter(0x0998).U16(index).U32(location).Done();
}

std::vector<uint8_t> UnequipRequest(uint16_t index)
{
    return PacketWriter(0x00AB).U16(index).Done();
}

// An answer as "id index location result": 0x0999 carries a view word before its result.
std::string Answer(const std::vector<uint8_t>& packet)
{
    const PacketReader r(packet);
    const uint16_t id = IdOf(packet);
    const uint32_t result = id == 0x0999 ? r.U8(10) : r.U8(8);
    char text[48];
    std::snprintf(text, sizeof text, "%04X %u %X %u", id, r.U16(2), r.U32(4), result);
    return text;
}

std::vector<std::string> Answers(const std::vector<std::vector<uint8_t>>& packets)
{
    std::vector<std::string> out;
    for (const std::vector<uint8_t>& p : packets)
        out.push_back(Answer(p));
    return out;
}

TEST(GuideShop, ThePlayerWearsAHatAndACoatThatAreNeitherListedNorSold)
{
    GuideShop shop;
    const std::vector<uint8_t> sell = shop.SellList();
    const PacketReader s(sell);
    for (size_t at = 4; at + 2 <= sell.size(); at += 10)
        EXPECT_TRUE(s.U16(at) != 6 && s.U16(at) != 7) << "index " << s.U16(at) << " is worn";
    const auto answers = shop.Sell(SellRequest({{7, 1}}));
    EXPECT_EQ(Ids(answers), (std::vector<uint16_t>{0x00B1, 0x00CB}));
    EXPECT_EQ(HeldAmount(shop, 2301), 1);
}

TEST(GuideShop, PiecesArePutOnAndTakenOffByIndex)
{
    GuideShop shop;
    // A second knife, bought to index 10, to wear in the hand the first one holds.
    shop.Buy(BuyRequest({{1, 1201}}));
    const struct
    {
        const char* what;
        std::vector<uint8_t> request;
        std::vector<std::string> answers;
    } steps[] = {
        {"the knife into the right hand", EquipRequest(5, 2), {"0999 5 2 0"}},
        {"the second knife takes its place", EquipRequest(10, 2), {"099A 5 2 0", "0999 10 2 0"}},
        {"the hat comes off", UnequipRequest(6), {"099A 6 100 0"}},
        {"a second time: not worn", UnequipRequest(6), {"099A 6 0 1"}},
        {"and back on", EquipRequest(6, 0x100), {"0999 6 100 0"}},
        {"a card stack is no equipment", EquipRequest(3, 2), {"0999 3 0 1"}},
        {"an index not held", EquipRequest(40, 2), {"0999 40 0 1"}},
        {"a put-on cut short", {0x98, 0x09, 0x05}, {}},
        {"a take-off cut short", {0xAB, 0x00, 0x07}, {}},
    };
    for (const auto& step : steps)
    {
        const uint16_t id = IdOf(step.request);
        EXPECT_EQ(Answers(id == 0x0998 ? shop.Equip(step.request) : shop.Unequip(step.request)), step.answers)
            << step.what;
    }
    // The knife taken off is for sale again; the worn one is not.
    const std::vector<uint8_t> sell = shop.SellList();
    const PacketReader s(sell);
    std::vector<uint32_t> listed;
    for (size_t at = 4; at + 2 <= sell.size(); at += 10)
        listed.push_back(s.U16(at));
    EXPECT_EQ(listed, (std::vector<uint32_t>{3, 4, 5}));
}

// A Voriza make gives up the portions it names from the bag: all of them or, when one is
// not held (worn, missing, or more than the stack), none.
TEST(GuideShop, AVorizaMakeUsesUpItsPortionsOrNothing)
{
    const auto make = [](std::vector<std::pair<uint16_t, uint16_t>> portions, size_t cut = 0) {
        PacketWriter p(0x0A4F);
        p.LengthField().U32(12007);
        for (const auto& [index, count] : portions)
            p.U16(index).U16(count);
        std::vector<uint8_t> bytes = p.Done();
        bytes.resize(bytes.size() - cut);
        return bytes;
    };
    const auto result = [](const std::vector<std::vector<uint8_t>>& out) {
        return out.empty() || IdOf(out.back()) != 0x0A50 ? -1 : static_cast<int>(PacketReader(out.back()).U16(2));
    };
    const struct
    {
        const char* what;
        std::vector<uint8_t> request;
        int result;
        std::vector<uint16_t> ids;
        int cards4001, cards4002; // held afterwards
    } cases[] = {
        {"part of a stack", make({{4, 3}}), 0, {0x00AF, 0x0A50}, 1, 4},
        {"two whole stacks", make({{3, 1}, {4, 7}}), 0, {0x00AF, 0x00AF, 0x0A50}, 0, 0},
        {"one stack named twice beyond its amount", make({{4, 5}, {4, 5}}), 5, {0x0A50}, 1, 7},
        {"a worn piece", make({{6, 1}}), 5, {0x0A50}, 1, 7},
        {"an index not held", make({{4, 1}, {9, 1}}), 5, {0x0A50}, 1, 7},
        {"no portion", make({}), 5, {0x0A50}, 1, 7},
        {"a portion cut short is not read", make({{3, 1}, {4, 7}}, 2), 0, {0x00AF, 0x0A50}, 0, 7},
    };
    for (const auto& c : cases)
    {
        GuideShop shop;
        const std::vector<std::vector<uint8_t>> out = shop.MakeVoriza(c.request);
        EXPECT_EQ(result(out), c.result) << c.what;
        EXPECT_EQ(Ids(out), c.ids) << c.what;
        EXPECT_EQ(HeldAmount(shop, 4001), c.cards4001) << c.what;
        EXPECT_EQ(HeldAmount(shop, 4002), c.cards4002) << c.what;
    }
}

} // namespace

TEST(GuideShop, ABarterPaysWithTheHeldItemsAndGivesTheOffers)
{
    GuideShop shop;
    const auto barter = [&](std::vector<std::array<uint32_t, 3>> entries) {
        PacketWriter p(0x0B0F);
        p.LengthField();
        for (const auto& [item, amount, index] : entries)
            p.U32(item).U32(amount).U16(4).U32(index);
        return shop.Barter(p.Done());
    };
    // Two berries at two of the seven cards each; the third berry is not paid for.
    EXPECT_EQ(Ids(barter({{501, 2, 1}})), (std::vector<uint16_t>{0x00AF, 0x00A0}));
    EXPECT_EQ(HeldAmount(shop, 4002), 3);
    EXPECT_EQ(HeldAmount(shop, 501), 2);
    EXPECT_EQ(Ids(barter({{501, 2, 1}, {7001, 1, 9}, {9999, 1, 2}})), std::vector<uint16_t>{});
    EXPECT_EQ(HeldAmount(shop, 4002), 3);
    ASSERT_EQ(GuideShop::BarterList().size(), 4u + 25u * std::size(GuideShop::kBarterOffers));

    // The expanded barter: materials and vodo; a refined material is never held here.
    const auto expanded = [&](uint32_t item, uint32_t index, uint32_t amount) {
        PacketWriter p(0x0B57);
        p.LengthField().U32(item).U32(index).U32(amount);
        return shop.ExpandedBarter(p.Done());
    };
    EXPECT_EQ(Ids(expanded(7001, 1, 2)), (std::vector<uint16_t>{0x00AF, 0x00A0, 0x00B1}));
    EXPECT_EQ(shop.Money(), GuideShop::kStartMoney - 3000);
    EXPECT_EQ(HeldAmount(shop, 4002), 1);
    EXPECT_EQ(Ids(expanded(501, 3, 1)), std::vector<uint16_t>{0x00B1});
    EXPECT_EQ(HeldAmount(shop, 1201), 1);
}
