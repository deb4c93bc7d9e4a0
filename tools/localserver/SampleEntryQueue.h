#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The battle-field queue of the sample world: the one queue of the sample list,
// "ashfield". An application is accepted (0x08D8 result 1) and a withdrawal too (0x08DB
// result 1); asking how it stands, or the chat line "queue 1", tells the player's place
// (0x08D9); "queue 2" offers the place in the battle (0x08DF), whose acceptance is
// answered with the move notice (0x08E1); "queue 3" ends the queue (0x090E).
class SampleEntryQueue
{
public:
    static constexpr const char* kQueueName = "ashfield";
    static constexpr int32_t kPlaceInLine = 3;

    // The answer to an entry-queue request (0x08D7, 0x08DA, 0x08E0, 0x090A); empty for
    // any other packet or an answer that needs none.
    static std::vector<uint8_t> Answer(const std::vector<uint8_t>& request);
    // The notice of a "queue <n>" chat line's number; empty for another number.
    static std::vector<uint8_t> Notice(int n);
};
