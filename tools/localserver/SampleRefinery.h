#pragma once

#include "tools/localserver/GuideShop.h"

#include <cstdint>
#include <map>
#include <vector>

// The sample server's refining and grade enchant services. The chat line "refine 1"
// gives the player the refining materials (once) and opens the refining window; a piece
// of equipment put in gets the list of two materials with the blessing, and each refine
// uses up one material and its vodo. The results go round: success, success, failure
// with the item kept. The chat line "grade 1" gives the grade enchant materials (once)
// and opens that window; equipment gets a 50 % base chance, a chance-up item and two
// material sets, and the results go round: success, then failure.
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

    static constexpr uint32_t kShard = 7701, kPowder = 7702, kCatalyst = 7703;
    static constexpr int32_t kShardCost = 2000, kPowderCost = 4000;

    // The materials the first time, then 0x0AE2 (window kind 8).
    std::vector<std::vector<uint8_t>> OpenGrade(GuideShop& shop);
    // 0x0B59 (index): 0x0B5A with the item's data, index -1 for anything else.
    std::vector<uint8_t> GradeInfo(const GuideShop& shop, const std::vector<uint8_t>& request) const;
    // 0x0B5B (index, set, chance-up flag, steps, flag): the set, the chance-up items and
    // the vodo used up, then 0x0B5D with the new grade and the result.
    std::vector<std::vector<uint8_t>> GradeEnchant(GuideShop& shop, const std::vector<uint8_t>& request);

private:
    static bool IsEquipment(const GuideShop& shop, int index);
    std::vector<uint8_t> ListFor(int index) const;

    bool m_given = false;
    int m_tries = 0;
    std::map<int, int> m_levels;
    bool m_gradeGiven = false;
    int m_gradeTries = 0;
    std::map<int, int> m_grades;
};
