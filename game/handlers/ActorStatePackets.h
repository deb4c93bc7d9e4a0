#pragma once

class CPacketDispatch;

// Small packets that change one actor: its guild and emblem, a delay, the devotion links,
// the end of its running effects, a buying store's sign, and the values of the NPC whose
// gauge the client follows.
void InstallActorStatePackets(CPacketDispatch& dispatch);
