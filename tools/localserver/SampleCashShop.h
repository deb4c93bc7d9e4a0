#pragma once

#include <cstdint>
#include <vector>

// The demo account's cash shop as the local map server keeps it: made-up goods on tabs 0,
// 1, 2 and 8, a handful of account-limited goods (tab 9, one of them sold out and one
// free), and the two balances. It answers the shop's requests: the tab lists when the map
// starts (0x08C9: one 0x08CA a tab), opening at a tab (0x0B6D: 0x0B6E with the balances),
// the account-limited list (0x0B4C: 0x0B4D) and a purchase (0x0848: 0x0849 with the
// balances left, the goods then kept for the caller to put in the bag). A purchase the
// balances cannot pay, or one that takes more free cash than there is, is refused whole.
class SampleCashShop
{
public:
    struct Good
    {
        uint32_t item = 0;
        uint8_t type = 0;
        int32_t price = 0;
        int tab = 0;
        // Account-limited goods: how many one account may buy and how many are left.
        int32_t perAccount = 0;
        int32_t left = 0;
    };
    struct Bought
    {
        uint32_t item = 0;
        uint8_t type = 0;
        int32_t amount = 0;
    };
    static constexpr int32_t kStartCash = 12000;
    static constexpr int32_t kStartFreeCash = 500;
    static constexpr uint16_t kResultDone = 0;
    static constexpr uint16_t kResultShort = 3;
    static constexpr uint16_t kResultUnknown = 4;

    SampleCashShop();

    // The answers to a request of the shop, none for other requests.
    std::vector<std::vector<uint8_t>> Answer(const std::vector<uint8_t>& request);
    // The goods of the last purchase, handed over once.
    std::vector<Bought> TakeBought();

    const std::vector<Good>& Goods() const { return m_goods; }
    int32_t Cash() const { return m_cash; }
    int32_t FreeCash() const { return m_freeCash; }

private:
    std::vector<std::vector<uint8_t>> TabLists() const;
    std::vector<uint8_t> LimitedList() const;
    std::vector<uint8_t> Result(uint16_t result) const;
    std::vector<std::vector<uint8_t>> Purchase(const std::vector<uint8_t>& request);

    std::vector<Good> m_goods;
    std::vector<Bought> m_bought;
    int32_t m_cash = kStartCash;
    int32_t m_freeCash = kStartFreeCash;
};
