#pragma once

class CPacketDispatch;

// The name cards (0x0195, 0x0ADF), a party member's entry (0x0104) and
// the answers to party invitations (0x00FD, 0x02C5) and friend requests (0x0209).
void InstallNameAnswerPackets(CPacketDispatch& dispatch);
