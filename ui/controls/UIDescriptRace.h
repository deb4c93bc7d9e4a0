#pragma once

#include "platform/time/Clock.h"
#include "ui/controls/UIBitmapButton.h"

#include <array>
#include <cstdint>
#include <string>

// A race choice of the character creation window (race 0 or 1) with the description it
// shows. Its looks and input belong to the character screen.
class UIDescriptRace : public UIBitmapButton
{
public:
    struct Description
    {
        int32_t word1 = 0;
        int32_t word2 = 0;
        std::array<std::string, 5> first;
        std::array<std::string, 5> second;
        int32_t word3 = 0;
        int32_t word4 = 0;
        std::array<std::string, 3> texts;
    };

    explicit UIDescriptRace(int race)
        : m_race(race), m_createdAt(platform::Clock::Milliseconds()), m_selectedRace(race == 0 ? 1 : 0)
    {
    }

    int32_t m_race;
    Description m_description;
    int32_t m_shownEntries = 0;
    uint32_t m_createdAt;
    uint8_t m_selectedRace;
};
