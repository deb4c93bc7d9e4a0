#pragma once

class CGameMode;
class CPacketDispatch;
class PacketReader;

// Installs the notice balloon at the top of the screen, the actor position and the old
// one-byte look change.
void InstallActorNoticePackets(CPacketDispatch& dispatch);

// The receive operations of those packets, on the running game mode.
namespace actor_notice
{
// The notice balloon: a text by notice kind, an effect and a sound for some kinds; the
// balloon is placed near the top centre whatever the kind.
void RecvNoticeBalloon(CGameMode& mode, const PacketReader& p);
// An actor in view (or the player) is told its cell; the flag tells the two forms apart.
void RecvActorPosition(CGameMode& mode, int aid, int x, int y, int flag);
// The old look change: the player's own look values first, then the actor's look.
void RecvPacket00C3(CGameMode& mode, const PacketReader& p);
} // namespace actor_notice
