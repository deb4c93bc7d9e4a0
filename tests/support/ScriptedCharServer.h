#pragma once

#include "app/login/CHARACTER_INFO2.h"
#include "tests/support/LoopbackServer.h"

#include <cstdint>
#include <string>
#include <vector>

// A character server, scripted: after the entry request it echoes the account id unframed,
// sends the slot information and the character list in pages of three, and names the map
// server for the chosen slot.
class ScriptedCharServer
{
public:
    ScriptedCharServer() = default;

    uint32_t accountId = 2000001;
    std::vector<CHARACTER_INFO2> characters;
    // The map named for a character without one of its own.
    std::string mapName = "varnholt.gat";
    uint16_t mapPort = 0;
    bool withHost = true;
    // Sent after the character list (a second-password request, for one).
    std::vector<std::vector<uint8_t>> afterList;

    void Start();
    uint16_t Port() const { return server.Port(); }

    static CHARACTER_INFO2 Character(uint32_t id, const char* name, int slot, const char* map);

    LoopbackServer server;
};
