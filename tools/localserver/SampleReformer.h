#pragma once

#include "tools/localserver/GuideShop.h"

#include <cstdint>
#include <vector>

// The sample server's item reform: the field notes reform the tin knife for three
// berries (the sample reform script's one reform). The chat line "reform 1" gives the
// player one berry the first time and opens the reform window; "reform 2" gives two more
// the first time, so the materials are all there, and opens it again. A reform of the
// knife uses up the berries and succeeds; without them the answer is result 3, which the
// window shows as its notice.
class SampleReformer
{
public:
    static constexpr uint32_t kTool = 7001;
    static constexpr uint32_t kBerry = 501;
    static constexpr int32_t kBerriesNeeded = 3;

    // The berries of that line the first time, then 0x0B8F with the tool.
    std::vector<std::vector<uint8_t>> Open(GuideShop& shop, int line);
    // 0x0B91 (tool, index): the berries used up (0x00AF) and 0x0B92 with result 0; result
    // 3 without them; nothing for another tool or an index that holds no knife.
    std::vector<std::vector<uint8_t>> Reform(GuideShop& shop, const std::vector<uint8_t>& request);

private:
    bool m_firstGiven = false;
    bool m_secondGiven = false;
};
