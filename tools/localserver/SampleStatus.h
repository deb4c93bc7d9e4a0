#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

// The demo player's status values as the local map server keeps them: the free status
// points, the six base values (strength to luck, parameters 13 to 18) with the cost of
// their next raise, and the derived values the status window shows. The map entry sends
// them all (0x00BD). A raise (0x00BB) of a base value whose cost the free points cover
// answers the new value (0x00BC, done), the points left (0x00B0, parameter 9) and the cost
// of the next raise (0x00BE, parameter 32 to 37); any other raise is answered as refused
// (0x00BC, not done), so the client may ask again.
class SampleStatus
{
public:
    static constexpr int kStartPoints = 8;
    // Value and cost of the next raise, strength first; luck's raise costs more than the
    // points on entry, so its arrow shows a raise the points do not cover.
    static constexpr std::pair<uint8_t, uint8_t> kStartValues[6] = {{9, 2}, {7, 2}, {6, 2}, {3, 2}, {8, 2}, {5, 9}};
    // The derived values from attack (parameter 41) to the attack delay (53, so an attack
    // speed of (2000 - 1500) / 10 = 50) and 54.
    static constexpr int16_t kDerivedValues[14] = {24, 5, 12, 8, 6, 3, 2, 1, 20, 18, 1, 3, 1500, 0};
    static constexpr uint16_t kFirstBase = 13;
    static constexpr uint8_t kHighest = 99;

    SampleStatus();

    std::vector<uint8_t> EnterMap() const;
    std::vector<std::vector<uint8_t>> Raise(const std::vector<uint8_t>& request);
    int Points() const { return m_points; }

private:
    int m_points = kStartPoints;
    std::array<std::pair<uint8_t, uint8_t>, 6> m_values;
};
