#pragma once

#include <cstdint>
#include <functional>

class LoopbackServer;

// The client's one connection, as the game mode uses it, against a scripted local server.
namespace mapclient
{

// Connects the connection to the server on 127.0.0.1 and pumps it (real time) until the
// server has taken the connection; false when it did not within the time.
bool Connect(LoopbackServer& server, int timeoutMs = 3000);
// Pumps the connection (real time, 1 ms apart) until done answers true; false on time out.
bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 3000);
// Pumps until at least that many received bytes wait in the connection's queue.
bool PumpUntilQueued(int bytes, int timeoutMs = 3000);
// Closes the connection and empties its queues.
void Close();

} // namespace mapclient
