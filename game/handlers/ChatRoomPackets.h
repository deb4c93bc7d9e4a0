#pragma once

class CPacketDispatch;

// The chat rooms as the map server reports them (made, in view, changed, gone, members
// coming and going, roles), and the join requests a party leader receives.
void InstallChatRoomPackets(CPacketDispatch& dispatch);
