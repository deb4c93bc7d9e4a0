#pragma once

class CPacketDispatch;

// Chat lines about items (timed items, item lists, damaged equipment, a party member's
// pick-up), experience and quest amounts, a party member who joined and a skill's
// message: packets that only write to the chat window.
void InstallItemNoticePackets(CPacketDispatch& dispatch);
