#pragma once

class CPacketDispatch;

// NPC text input (0x01D4), books (0x0294), the token dialog (0x0BA7), request results
// (0x00DA), the play-time notice (0x027B), coloured lines said by actors (0x02C1), the
// status window's names (0x021F) and the on/off state (0x02C9).
void InstallNpcNoticePackets(CPacketDispatch& dispatch);
