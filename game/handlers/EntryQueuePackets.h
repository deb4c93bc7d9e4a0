#pragma once

class CPacketDispatch;

// The battle-field entry queue's notices (0x08D8 to 0x090E): the application's results,
// the waiting, the ready offer and the queue's end. They keep the queue manager's state,
// open and close the queue windows (157, 209, 210) and tell the player.
void InstallEntryQueuePackets(CPacketDispatch& dispatch);

namespace EntryQueuePackets
{
// The standby window's message that fills its lines: a = the queue name (a NUL-terminated
// text that lives only for the call), b = the capacity, c = the reported count.
constexpr int kStandbyInfoMsg = 2136;
} // namespace EntryQueuePackets
