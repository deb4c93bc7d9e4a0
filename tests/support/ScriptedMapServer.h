#pragma once

#include "tests/support/LoopbackServer.h"

#include <cstdint>
#include <string>
#include <vector>

// A map server, scripted: accepts the entry request with the server tick and the packed
// cell of the character, then sends the game traffic a test pushes (whole packets, or
// split anywhere) and records what the client sends. A second server on its own port
// stands for the map server a change of map server goes to; it accepts the entry request
// the same way.
class ScriptedMapServer
{
public:
    uint32_t serverTick = 123456;
    int x = 72, y = 837, direction = 6;
    bool longForm = true;

    void Start();
    uint16_t Port() const { return server.Port(); }
    // Starts the second server (its ids read raw or through the sequence as set on it).
    void StartSecond();
    uint16_t SecondPort() const { return second.Port(); }

    // Game traffic for the client of the first server, and the same split in two at a
    // byte offset (the halves go out as two writes).
    void Push(const std::vector<uint8_t>& bytes) { server.Push(bytes); }
    void PushSplit(const std::vector<uint8_t>& bytes, size_t at);

    // The entry acceptance this server answers the entry request with.
    std::vector<uint8_t> EntryAnswer() const;

    // Scripts of actors in the client's view; each pushes one packet and answers its size.
    // An actor comes into view standing (the newest form, with its name), walks from one
    // cell to another (the walk began at the server tick), acts on a target, says a line
    // and leaves the view (vanish kind 0 out of sight, 1 died, ...).
    size_t ActorAppears(uint32_t aid, int objectType, int job, int x, int y, const std::string& name);
    size_t ActorWalks(uint32_t aid, int fromX, int fromY, int toX, int toY, uint32_t tick);
    size_t ActorActs(uint32_t source, uint32_t target, int damage, int action);
    size_t ActorSays(uint32_t aid, const std::string& text);
    size_t ActorVanishes(uint32_t aid, int kind);

    LoopbackServer server;
    LoopbackServer second;
};
