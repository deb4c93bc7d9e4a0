// The sample account's bank: the bank icon's request opens the window with the balance,
// deposits and withdrawals move vodo between the purse and the bank and answer with both,
// and an amount the purse or the balance does not hold is refused with nothing moved.
#include "tools/localserver/SampleBank.h"

#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

std::vector<uint8_t> BankRequest(uint16_t id, int32_t amount)
{
    return PacketWriter(id).U32(2000001).U32(static_cast<uint32_t>(amount)).Done();
}

} // namespace

TEST(SampleBank, TheIconsRequestIsAnsweredWithTheBalance)
{
    const SampleBank bank;
    const std::vector<uint8_t> open = bank.Open();
    ASSERT_EQ(open.size(), 12u);
    const PacketReader r(open);
    EXPECT_EQ(r.U16(0), 0x09A6);
    EXPECT_EQ(r.U32(2), static_cast<uint32_t>(SampleBank::kStartBalance));
    EXPECT_EQ(r.U32(6), 0u);
    EXPECT_EQ(r.I16(10), 0);
}

TEST(SampleBank, DepositsAndWithdrawalsMoveVodoOrAreRefusedWithNothingMoved)
{
    struct Case
    {
        uint16_t request;
        int32_t amount;
        uint16_t answer;
        int16_t result;
        int64_t balanceAfter; // from the start balance
        int64_t purseAfter;   // from the start money
    };
    const int64_t bank = SampleBank::kStartBalance, purse = GuideShop::kStartMoney;
    const Case cases[] = {
        {0x09A7, 1000, 0x09A8, 0, bank + 1000, purse - 1000},
        {0x09A7, static_cast<int32_t>(purse), 0x09A8, 0, bank + purse, 0},
        {0x09A7, static_cast<int32_t>(purse) + 1, 0x09A8, 2, bank, purse},
        {0x09A7, 0, 0x09A8, 2, bank, purse},
        {0x09A7, -5, 0x09A8, 2, bank, purse},
        {0x09A9, 7000, 0x09AA, 0, bank - 7000, purse + 7000},
        {0x09A9, static_cast<int32_t>(bank), 0x09AA, 0, 0, purse + bank},
        {0x09A9, static_cast<int32_t>(bank) + 1, 0x09AA, 1, bank, purse},
        {0x09A9, -5, 0x09AA, 1, bank, purse},
    };
    for (const Case& c : cases)
    {
        GuideShop shop;
        SampleBank sample;
        const std::vector<uint8_t> request = BankRequest(c.request, c.amount);
        const auto answer = c.request == 0x09A7 ? sample.Deposit(shop, request) : sample.Withdraw(shop, request);
        ASSERT_FALSE(answer.empty());
        const std::vector<uint8_t>& last = answer.back();
        ASSERT_EQ(last.size(), 16u);
        const PacketReader r(last);
        EXPECT_EQ(r.U16(0), c.answer);
        EXPECT_EQ(r.I16(2), c.result) << "amount " << c.amount;
        EXPECT_EQ(static_cast<int64_t>(r.U32(4)) | (static_cast<int64_t>(r.U32(8)) << 32), c.balanceAfter)
            << "amount " << c.amount;
        EXPECT_EQ(r.I32(12), c.purseAfter) << "amount " << c.amount;
        EXPECT_EQ(sample.Balance(), c.balanceAfter);
        EXPECT_EQ(shop.Money(), c.purseAfter);
        // The purse's own packet comes first when the vodo moved.
        EXPECT_EQ(answer.size(), c.result == 0 ? 2u : 1u);
    }
    // A request cut short moves nothing.
    GuideShop shop;
    SampleBank sample;
    EXPECT_EQ(PacketReader(sample.Deposit(shop, PacketWriter(0x09A7).U32(1).Done()).back()).I16(2), 2);
    EXPECT_EQ(shop.Money(), purse);
}
