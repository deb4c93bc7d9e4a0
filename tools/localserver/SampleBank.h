#pragma once

#include "tools/localserver/GuideShop.h"

#include <cstdint>
#include <vector>

// The sample account's bank beside the character's purse. The bank icon's request
// (0x09AB) is answered with the balance (0x09A6, result 0), which opens or closes the bank
// window; a deposit (0x09A7) or a withdrawal (0x09A9) of an amount moves vodo between the
// purse and the balance and answers with both (0x09A8 or 0x09AA, result 0), or refuses
// with the purse or balance short (result 2 and 1) and nothing moved.
class SampleBank
{
public:
    static constexpr int64_t kStartBalance = 120000;

    // 0x09A6: the balance, result 0.
    std::vector<uint8_t> Open() const;
    // 0x09A7 (account, amount): 0x09A8, with the purse's new amount (0x00B1) first when
    // the vodo moved.
    std::vector<std::vector<uint8_t>> Deposit(GuideShop& shop, const std::vector<uint8_t>& request);
    // 0x09A9 (account, amount): 0x09AA, the same way.
    std::vector<std::vector<uint8_t>> Withdraw(GuideShop& shop, const std::vector<uint8_t>& request);
    int64_t Balance() const { return m_balance; }

private:
    std::vector<std::vector<uint8_t>> Move(GuideShop& shop, uint16_t answer, int64_t amount, int16_t shortResult);

    int64_t m_balance = kStartBalance;
};
