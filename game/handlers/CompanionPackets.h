#pragma once

#include <cstdint>

class CGameMode;
class CPacketDispatch;
class PacketReader;

// The server's word on the player's pet, homunculus and mercenary: their records in the
// session, kept in step with their information windows (113, 125, 88).
void InstallCompanionPackets(CPacketDispatch& dispatch);

namespace CompanionPackets
{

// One of the four homunculus status forms (0x022E, 0x0B2F, 0x0B76, 0x0BA4); false for
// another id.
bool ReadHomunStatus(const PacketReader& packet);
void RecvPetInfo(CGameMode& mode, const PacketReader& packet);
void RecvPetStatus(const PacketReader& packet);
void RecvHomunValue(CGameMode& mode, const PacketReader& packet);
// 0x0BA5 (wide) and 0x07DB: experience and the values of kinds 5 and 7.
void RecvHomunExtra(const PacketReader& packet, bool wide);
void RecvMercInfo(CGameMode& mode, const PacketReader& packet);
void RecvMercValue(const PacketReader& packet);
// 0x01A3 (the pet's food) and 0x022F (the homunculus's food).
void RecvFoodResult(CGameMode& mode, const PacketReader& packet);
void RecvPetEggList(const PacketReader& packet);
// 0x01AA: a pet's emotion or a line of its talk.
void RecvPetTalk(CGameMode& mode, const PacketReader& packet);
void RecvPetActionResult(const PacketReader& packet);

} // namespace CompanionPackets
