#pragma once

#include <array>
#include <map>
#include <utility>

class CGameMode;
class CPacketDispatch;
class PacketReader;

// Installs the packets that put effects on actors, forward timed statuses and change small
// parts of the actors', the player's and the map's state.
void InstallActorEffectPackets(CPacketDispatch& dispatch);

// The receive operations of those packets, on the running game mode.
namespace effect_packets
{

// A number over an actor for the numbered effects, then the effect itself: through the
// effect manager, else the actor's own launcher.
void ShowActorEffect(CGameMode& mode, int aid, int effectId, int value, int second);
void RecvPacket019B(CGameMode& mode, const PacketReader& p);
void RecvPacket01F3(CGameMode& mode, const PacketReader& p);
void RecvPacket01EA(CGameMode& mode, const PacketReader& p);
void RecvPacket0440(CGameMode& mode, const PacketReader& p);
void RecvPacket0B0D(CGameMode& mode, const PacketReader& p);
void RecvPacket01D1(CGameMode& mode, const PacketReader& p);
void RecvPacket08D2(CGameMode& mode, const PacketReader& p);
void RecvPacket0A3B(CGameMode& mode, const PacketReader& p);
// Spheres or servant weapons of an actor by its job; the weapon count is capped.
void RecvSphereCount(CGameMode& mode, int aid, int count);
void RecvPacket01E1(CGameMode& mode, const PacketReader& p);
void RecvPacket08CF(CGameMode& mode, const PacketReader& p);
void RecvPacket0B73(CGameMode& mode, const PacketReader& p);
void RecvCounterRise(CGameMode& mode, int aid, int value);
void RecvPacket018F(CGameMode& mode, const PacketReader& p);
// HP (parameter 5) or SP (7) of the player changes by the amount, shown with a number.
void RecvActorEffect(CGameMode& mode, int parameterId, int amount);

// Texts are bounded by the packet and cut to whole characters of the code page.
void RecvPacket0191(CGameMode& mode, const PacketReader& p);
void RecvPacket08B3(CGameMode& mode, const PacketReader& p);
void RecvPacket0A8A(CGameMode& mode, const PacketReader& p);
void RecvPacket0AB8(CGameMode& mode, const PacketReader& p);
// A cell inside the attribute map takes the type; others are not written.
void RecvPacket0192(CGameMode& mode, const PacketReader& p);
void RecvPacket0144(CGameMode& mode, const PacketReader& p);
void RecvStatusValue(CGameMode& mode, int type, int base, int bonus);
// The player is asked to pick a target for a capture or a family request.
void RequestTargetSelection(CGameMode& mode, int skillId, int level);
void RecvPacket01A0(CGameMode& mode, const PacketReader& p);
void RecvPacket096B(CGameMode& mode, const PacketReader& p);
// A skill's area around a cell, its size asked of the skill script, shown on the actor as
// a warning over each cell's ground until the packet's duration has passed.
void RecvPacket0A41(CGameMode& mode, const PacketReader& p);

// Skill cooldowns: one record (kept only when the skill has none running), the old
// one-skill record that merges overlays by icon place, the list that replaces them all and
// the old list without overlays.
void RecvCooltime(int skillId, int left, int total);
void RecvCooltimeList(int skillId, int left);
void RecvCooltimeList2(const PacketReader& p);
void RecvPacket043E(const PacketReader& p);

// The fourth word of the target-selection state, and the state word of 0x096B.
extern int g_targetSelectionWord;
extern int g_stateWord096B;

} // namespace effect_packets
