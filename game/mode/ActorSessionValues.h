#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

// Values of the player's session that the actor state packets keep about other actors;
// they live as long as the program, across map changes.
struct ActorSessionValues
{
    // The NPC whose gauge the client follows (id -1: none) and its values of kinds 5, 6,
    // 7 and 8.
    struct TrackedNpc
    {
        static constexpr int kFirstKind = 5;
        static constexpr int kLastKind = 8;
        int id = -1;
        std::array<int32_t, 4> values{};
    };
    TrackedNpc trackedNpc;
    // The last delay the server gave each actor (actor id, ms), in order of first arrival.
    std::vector<std::pair<int, int32_t>> actorDelays;

    // Updates the actor's entry, or appends one.
    void SetActorDelay(int actorId, int32_t delayMs);
};

extern ActorSessionValues g_actorSession;
