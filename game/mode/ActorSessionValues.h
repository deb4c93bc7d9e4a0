#pragma once

#include <array>
#include <cstdint>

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
};

extern ActorSessionValues g_actorSession;
