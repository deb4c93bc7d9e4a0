#pragma once

class CGameActor;
class CGameMode;
class PacketReader;

// The compact player-character entry of 0x0A89 and 0x0B05 (the latter with a body style
// at 61): the name card takes the name, an actor in the world gets its known-appear
// message, any other is made as a player character and appears. The actor, or null when
// there is no world or it could not be added.
CGameActor* EnterCompactPlayer(CGameMode& mode, const PacketReader& p, bool withBodyStyle);
