#pragma once

class CPacketDispatch;
class PacketReader;

// Installs the party booking answers: registration (0x0803), search results (0x0805),
// withdrawal (0x0807) and the bookings others register, change and withdraw (0x0809,
// 0x080A, 0x080B), and the result of a party-agency request (0x0AFA).
void InstallPartyBookingPackets(CPacketDispatch& dispatch);

// The receive operations, callable on their own.
namespace booking_packets
{

void RecvPartySeekState(const PacketReader& p);
void RecvPartySeekList(const PacketReader& p);
void RecvPartySeekResult(const PacketReader& p);
void RecvPartySeekList3(const PacketReader& p);
void RecvPartySeekList4(const PacketReader& p);
void RecvPartySeekList2(const PacketReader& p);
void RecvPacket0AFA(const PacketReader& p);

} // namespace booking_packets
