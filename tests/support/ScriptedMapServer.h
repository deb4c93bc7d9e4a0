#pragma once

#include "tests/support/LoopbackServer.h"

#include <cstdint>

// A map server, scripted: accepts the entry request with the server tick and the packed
// cell of the character.
class ScriptedMapServer
{
public:
    uint32_t serverTick = 123456;
    int x = 72, y = 837, direction = 6;
    bool longForm = true;

    void Start();
    uint16_t Port() const { return server.Port(); }

    LoopbackServer server;
};
