#pragma once

#include <cstdint>
#include <string>

// The player's memorial dungeon as the server's packets leave it: its name, the party's
// place in the creation queue, the phase and the two times. The values live in the
// session's memorial block (so a replay carries them): the block's state is the phase and
// its three closing ints are the queue position, time A and time B. The window (137) only
// reads them; whether it was made and not yet closed is the window manager's open flag.
class MemorialDunState
{
public:
    enum Phase
    {
        WAITING = 0, // in the creation queue
        TIMED = 1,   // created, time B set
        OPEN = 2,    // created, time B 0
    };

    static const std::string& Name();
    static int QueuePosition();
    static int GetPhase();
    static uint32_t TimeA();
    static uint32_t TimeB();
    // Made and not closed since (cleared when the window is deleted, or hidden in phase 2).
    static bool NoticePending();
    static void ClearNoticePending();

    static void SetQueued(const std::string& name, int position);
    static void SetQueuePosition(int position);
    static void SetName(const std::string& name);
    static void SetTimeA(uint32_t timeA);
    // Stores time B and the phase it gives (TIMED when set, else OPEN); answers the phase
    // before.
    static int SetTimeB(uint32_t timeB);
    // Empties the name, the queue position and the times, and returns to phase 0.
    static void Reset();
};
