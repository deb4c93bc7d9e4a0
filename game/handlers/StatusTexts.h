#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// The chat texts of status changes and the statuses each change packet knows. Two
// families read them: the plain change (switched on or off, no timing) and the timed one.
// Both use the same on/off pairs; each has a few texts, colours and known ids of its own.
namespace status_texts
{

enum class Family : uint8_t
{
    PLAIN, // 0x0196
    TIMED, // the timed status routine
};

// Chat colours (0x00BBGGRR) of a status switched on and off unless a row says otherwise.
constexpr uint32_t kOnColour = 0x00FFFF00;
constexpr uint32_t kOffColour = 0x000000FF;

// One status text: the message number, its colour, and whether it is shown as it stands
// (copied) rather than read as a format.
struct Text
{
    int msgId = 0;
    uint32_t colour = 0;
    bool copied = false;
};

// The text a change of the status shows in that direction; false when the tables give it
// none.
bool FindText(Family family, int statusId, bool on, Text* out);
// Whether a status without a text is still known to the family in that direction (the
// side-effect rows included).
bool IsKnownWithoutText(Family family, int statusId, bool on);

// Id lists written as "0-1, 3-5, 11": every number or closed range, in any order; other
// characters only separate them. Ranges come back sorted and merged.
std::vector<std::pair<int, int>> ParseIdRanges(const char* text);
bool InRanges(const std::vector<std::pair<int, int>>& ranges, int id);
// How many ids the family knows without a text in a direction (for checks of the lists).
size_t CountKnownWithoutText(Family family, bool on);

} // namespace status_texts
