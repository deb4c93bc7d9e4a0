#pragma once

class CPacketDispatch;
class PacketReader;

// Installs the store search answers that open the search window and report its status
// (0x083A, 0x0837).
void InstallStoreSearchPackets(CPacketDispatch& dispatch);

namespace store_search_packets
{

void RecvPacket083A(const PacketReader& p);
void RecvPacket0837(const PacketReader& p);

} // namespace store_search_packets
