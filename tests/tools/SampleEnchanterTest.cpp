// The sample server's enchanting: the chat line gives the berries once and opens the
// window on the sample list; each request takes its berries and vodo and answers with
// the result the window shows, and requests the list does not allow are refused.
#include "tools/localserver/SampleEnchanter.h"

#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{

constexpr uint16_t kEnchantedKnife = GuideShop::kStartKnife.index;

std::vector<uint8_t> EnchantAsk(uint16_t id, uint16_t index, const std::vector<uint32_t>& tail = {}, bool shortTail = false)
{
    PacketWriter w(id);
    w.U32(SampleEnchanter::kListLow).U32(SampleEnchanter::kListHigh).U16(index);
    for (uint32_t v : tail)
        shortTail ? w.U16(v) : w.U32(v);
    return w.Done();
}

// The answer's ids, with the result's message id and value.
std::string EnchantAnswer(const std::vector<std::vector<uint8_t>>& packets)
{
    std::string out;
    for (const std::vector<uint8_t>& p : packets)
    {
        const PacketReader r(p);
        char id[8];
        std::snprintf(id, sizeof id, "%04X", static_cast<unsigned>(r.U16(0)));
        out += (out.empty() ? "" : " ") + std::string(id);
        if (r.U16(0) == 0x0B9F)
            out += ":" + std::to_string(r.U32(2)) + "," + std::to_string(r.U32(6));
    }
    return out;
}

int HeldBerries(const GuideShop& shop)
{
    for (const GuideShop::Held& h : shop.Stacks())
        if (h.item == SampleEnchanter::kBerry)
            return h.amount;
    return 0;
}

} // namespace

TEST(SampleEnchanter, TheChatLineGivesBerriesOnceAndOpensTheList)
{
    GuideShop shop;
    SampleEnchanter enchanter;
    const auto first = enchanter.Open(shop);
    ASSERT_FALSE(first.empty());
    const PacketReader open(first.back());
    EXPECT_EQ(open.U16(0), 0x0B9Au);
    EXPECT_EQ(first.back().size(), 11u);
    EXPECT_EQ(open.U8(2), 10u);
    EXPECT_EQ(open.U32(3), SampleEnchanter::kListLow);
    EXPECT_EQ(HeldBerries(shop), 20);
    EXPECT_EQ(enchanter.Open(shop).size(), 1u);
    EXPECT_EQ(HeldBerries(shop), 20);
}

TEST(SampleEnchanter, RequestsFillTheSlotsInOrderAndPayForThem)
{
    GuideShop shop;
    SampleEnchanter enchanter;
    enchanter.Open(shop);
    const int64_t money = shop.Money();
    const struct
    {
        const char* label;
        std::vector<uint8_t> request;
        std::string answer;
        int berries;
    } steps[] = {
        {"general into slot 3", EnchantAsk(0x0B9B, kEnchantedKnife), "00AF 00B1 0B9F:3857,4001", 18},
        {"growth of the moth card", EnchantAsk(0x0B9D, kEnchantedKnife, {3}, true), "00AF 00B1 0B9F:3857,4002", 16},
        {"a confirmed moth card into slot 2", EnchantAsk(0x0B9C, kEnchantedKnife, {4001}), "00AF 00B1 0B9F:3857,4001", 15},
        {"no slot left", EnchantAsk(0x0B9B, kEnchantedKnife), "0B9F:3859,0", 15},
        {"growth of an empty slot", EnchantAsk(0x0B9D, kEnchantedKnife, {1}, true), "0B9F:3859,0", 15},
        {"the reset", EnchantAsk(0x0B9E, kEnchantedKnife), "00AF 00B1 0B9F:3857,0", 14},
        {"general into slot 3 again", EnchantAsk(0x0B9B, kEnchantedKnife), "00AF 00B1 0B9F:3857,4002", 12},
        {"the third general fails", EnchantAsk(0x0B9B, kEnchantedKnife), "00AF 00B1 0B9F:3858,0", 9},
        {"another item", EnchantAsk(0x0B9B, 3), "0B9F:3859,0", 9},
        {"a request cut short", {0x9B, 0x0B, 1, 0}, "", 9},
    };
    for (const auto& s : steps)
    {
        EXPECT_EQ(EnchantAnswer(enchanter.Enchant(shop, s.request)), s.answer) << s.label;
        EXPECT_EQ(HeldBerries(shop), s.berries) << s.label;
    }
    EXPECT_EQ(shop.Money(), money - 500 - 3000 - 2000 - 1000 - 800 - 500);
}
