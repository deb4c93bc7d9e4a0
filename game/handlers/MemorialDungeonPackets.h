#pragma once

class CPacketDispatch;

// The memorial dungeon's queue, creation, times and end (0x02CB to 0x02CE, 0x02D5): they
// keep the dungeon's state and open and refresh its window (137).
void InstallMemorialDungeonPackets(CPacketDispatch& dispatch);
