#pragma once

#include "tests/support/LoopbackServer.h"

#include <string>
#include <vector>

// The requests the local servers received, one readable line each, for a person watching
// a run and for the tests that play the client: "<server>: <what>", for example
// "map: walk to 27 24" or "map: chat Aster : hello". Passwords and digests are never
// written; texts are the client's code-page bytes as they came.
class RequestLog
{
public:
    // The line for one request a server named `server` received.
    static std::string Describe(const std::string& server, const LoopbackServer::Packet& packet);

    // The lines of the packets the server received since the last call with the same
    // counter (the count of packets already taken).
    static std::vector<std::string> TakeNew(const std::string& server, const LoopbackServer& from, size_t& taken);
};
