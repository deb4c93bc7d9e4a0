#pragma once

#include "tools/localserver/GuideShop.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

// The sample server's enchanting, after the sample enchant list (id 1): the tin knife's
// slot 3, then slot 2, take a card. The chat line "enchant 1" gives the player berries
// (once) and opens the enchant window on the list. A general enchant gives a moth or a
// reed card in turn (every third one fails), a confirmed one the card chosen, the growth
// turns a moth card into a reed card and the reset empties both slots; each takes its
// berries and vodo. Requests the list does not allow are refused with message 3859.
class SampleEnchanter
{
public:
    static constexpr uint32_t kListLow = 1, kListHigh = 0;
    static constexpr uint32_t kBerry = 501, kMoth = 4001, kReed = 4002;
    static constexpr int kSuccess = 3857, kFailure = 3858, kRefused = 3859;

    // The berries the first time, then 0x0B9A naming the list.
    std::vector<std::vector<uint8_t>> Open(GuideShop& shop);
    // 0x0B9B to 0x0B9E: what the request uses up, the vodo, and 0x0B9F with the result.
    std::vector<std::vector<uint8_t>> Enchant(GuideShop& shop, const std::vector<uint8_t>& request);

private:
    // The first empty slot of the order, -1 when both hold a card.
    int FreeSlot(int index) const;
    // Takes the berries and the vodo; false (nothing taken) when either is short.
    static bool Pay(GuideShop& shop, int32_t berries, int32_t vodo, std::vector<std::vector<uint8_t>>& out);

    bool m_given = false;
    int m_general = 0;
    std::map<int, std::array<uint32_t, 4>> m_cards;
};
