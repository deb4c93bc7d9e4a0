#pragma once

class CPacketDispatch;

// Packets that open or fill the item-processing windows: grade enchant (0x0B5D, 0x0B5A),
// item reform (0x0B8F, 0x0B92), item merge (0x096D, 0x096F), repair and weapon refining
// lists (0x01FC, 0x0B65, 0x0221), the arrow-making lists (0x01AD, 0x025A), the NPC number
// input (0x0142), refining and enchanting (0x0AA0, 0x0AA2, 0x0B9F, 0x0B9A), random boxes (0x0A4E, 0x0AB4), the weight and item-count
// limits (0x0ADE, 0x0AA7) and the paid-item shop and its result (0x0AA9, 0x0AAB).
void InstallItemWindowPackets(CPacketDispatch& dispatch);
