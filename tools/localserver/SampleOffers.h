#pragma once

#include "tools/localserver/GuideShop.h"

#include <cstdint>
#include <functional>
#include <vector>

// The sample server's item offers, each opened by a chat line: "para 1" the para market's
// goods (0x0B7A), whose purchase (0x09D6) is answered with what it bought (0x0B4E);
// "repair 1" the equipment the player carries as the repair list (0x01FC); "make 1" a
// manufacture list (0x018D); "weapon 1" the weapons as the refine list (0x0221); "merge 1"
// two more stacks of berries apart from those held and the merge list of every stack of
// them (0x096D); "package 1" a package box, whose chosen set (0x0BAF) is handed out;
// "storagelog 1" the guild storage log of 23 deposits and withdrawals (0x09DA).
class SampleOffers
{
public:
    struct MarketGoods
    {
        uint32_t item;
        uint8_t type;
        uint32_t price;
        int32_t stock;
        uint16_t weight;
    };
    static constexpr MarketGoods kMarket[3] = {
        {501, 0, 41, 50000, 10}, {7001, 3, 300, 40, 20}, {1201, 5, 1200, 3, 500}};
    static constexpr uint32_t kProducts[2] = {1201, 501};

    // The number a chat line gives after a word, -1 when the line is not that word's.
    using LineNumber = std::function<int(const char* word)>;
    // The packets of a chat line's offer; none for any other line.
    static std::vector<std::vector<uint8_t>> ChatOffer(const LineNumber& lineNumber, const GuideShop& shop);
    // The stock a chat line gives the player and the list it opens, as above; none for
    // any other line.
    static std::vector<std::vector<uint8_t>> ChatStock(const LineNumber& lineNumber, GuideShop& shop);
    // 0x0BAF, a set of a package box chosen: the use answered (0x01C8, the box still whole),
    // the box given up (0x00AF) and the set's items received; only the use answer when the
    // box or the set is not there.
    static std::vector<std::vector<uint8_t>> ChoosePackage(const std::vector<uint8_t>& request, GuideShop& shop);
    // 0x0B4E for a market purchase: each whole entry of the market's goods at its price.
    static std::vector<uint8_t> MarketBought(const std::vector<uint8_t>& request);
    // 0x018E, a product of the manufacture list made: the additives in its slots used up
    // (the client took them from the bag when they were put in), the product handed over
    // and the success told (0x018F, result 0); a product not on the list fails (result 1);
    // a refusal (product 0) has no answer.
    static std::vector<std::vector<uint8_t>> Manufacture(const std::vector<uint8_t>& request, GuideShop& shop);
    // 0x0222, a weapon of the refine list chosen by its inventory index: 0x0223 says it was
    // refined (result 0) with its item id; an index that holds no weapon fails (result 2);
    // a refusal (-1) has no answer.
    static std::vector<std::vector<uint8_t>> RefineWeapon(const std::vector<uint8_t>& request, const GuideShop& shop);
    // The guild storage log the "storagelog" line sends: one last page (0x09DA, result 1)
    // of this many entries, deposits and withdrawals by turns, the newest first.
    static std::vector<uint8_t> GuildStorageLog(int entries);
    static constexpr int kGuildLogEntries = 23;
};
