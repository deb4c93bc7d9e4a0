#pragma once

#include "world/CMsgPayload.h"

#include <cstdint>
#include <string>

// A chat room an actor holds open (message 32): the sign over the actor shows it.
struct SChatRoomInfo : CMsgPayload
{
    // The room's second text (its password) never comes with a sign: the record carries
    // it empty, so it keeps none.
    std::string title; // at most 60 characters
    int32_t type = 0;  // 0 private, 3 no occupancy shown, others public
    int32_t currentUsers = 0;
    int32_t maxUsers = 0;
    int32_t roomId = 0;
};
