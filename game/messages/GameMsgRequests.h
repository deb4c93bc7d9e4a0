#pragma once

#include <cstdint>
#include <vector>

class PacketWriter;

// How the game-mode messages send their requests on the map-server connection.
// A fixed request goes with the length the packet table gives its id, the bytes past the
// fields written being 0 (the record is cleared before it is filled).
void SendFixedRequest(PacketWriter& packet);
// A list request (or one whose length is fixed by the caller) goes with exactly the bytes
// written.
void SendWholeRequest(PacketWriter& packet);
// A request built whole beforehand, sent as it is.
void SendRequestBytes(std::vector<uint8_t> bytes);
// A request of its id alone, as a fixed request.
void SendIdRequest(uint16_t id);
