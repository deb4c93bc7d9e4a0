#pragma once

#include "tools/localserver/GuideShop.h"

#include <cstdint>
#include <map>
#include <vector>

// The sample server's refining service. The chat line "refine" gives the player the
// refining materials (once) and opens the refining window; a piece of equipment put in
// gets the list of two materials with the blessing, and each refine uses up one material
// and its vodo. The results go round: success, success, failure with the item kept.
class SampleRefinery
{
public:
    static constexpr uint32_t kStone = 984; // a failure would destroy the item
    static constexpr uint32_t kOre = 6225;  // a failure would lower the level
    static constexpr uint32_t kBlessing = 6635;
    static constexpr int32_t kStoneCost = 1000, kOreCost = 3000;

    // The materials the first time, then 0x0AA0.
    std::vector<std::vector<uint8_t>> Open(GuideShop& shop);
    // 0x0AA1 (index): 0x0AA2 with the list for equipment, index -1 for anything else.
    std::vector<uint8_t> List(const GuideShop& shop, const std::vector<uint8_t>& request) const;
    // 0x0AA3 (index, material, blessing): the material and vodo used up, the new level
    // (0x0188) and the list again for the next try.
    std::vector<std::vector<uint8_t>> Refine(GuideShop& shop, const std::vector<uint8_t>& request);

private:
    static bool IsEquipment(const GuideShop& shop, int index);
    std::vector<uint8_t> ListFor(int index) const;

    bool m_given = false;
    int m_tries = 0;
    std::map<int, int> m_levels;
};
