#pragma once

#include <cstdint>
#include <vector>

// The sample player's standing with the sample reputations. On entering the map the
// server sends the whole list (0x0B8D, complete). The chat line "repute 1" reports a
// change of the ferry folk in the meadow group (0x0B8E), which opens the reputation window
// on that group with the entry lit; "repute 2" starts the list again without finishing it,
// so the window waits; "repute 3" sends the whole list again.
class SampleReputation
{
public:
    struct Standing
    {
        int64_t id;
        int64_t point;
    };
    static constexpr Standing kStandings[3] = {{1, 12500}, {2, 3400}, {3, -2500}};
    static constexpr int64_t kMeadowGroup = 1;

    // 0x0B8D: complete flag, then each entry's id and point.
    static std::vector<uint8_t> List(bool complete);
    // The packets of the chat line's number; none for other numbers.
    static std::vector<uint8_t> ChatLine(int number);
};
