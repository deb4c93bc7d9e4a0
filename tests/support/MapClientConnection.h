#pragma once

#include "tests/support/WaitUntil.h"

#include <cstdint>
#include <functional>

class LoopbackServer;

// The client's one connection, as the game mode uses it, against a scripted local server.
namespace mapclient
{

// The waits pass kWaitMs (a guard against a hang, not a measure); waits that show that
// something does not come pass their own short time.

// Connects the connection to the server on 127.0.0.1 and pumps it (real time) until the
// server has taken the connection; false when it did not within the time.
bool Connect(LoopbackServer& server, int timeoutMs = kWaitMs);
// Pumps the connection (real time, 1 ms apart) until done answers true; false on time out.
bool PumpUntil(const std::function<bool()>& done, int timeoutMs = kWaitMs);
// Pumps until at least that many received bytes wait in the connection's queue.
bool PumpUntilQueued(int bytes, int timeoutMs = kWaitMs);
// Closes the connection and empties its queues.
void Close();

} // namespace mapclient
