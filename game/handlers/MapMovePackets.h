#pragma once

class CPacketDispatch;

// The title change, the navigation the server starts, the map moves of the second form
// and with a map-server change, the partner's name, the equipment-window notice, the
// release of held sends and the compact player placement.
void InstallMapMovePackets(CPacketDispatch& dispatch);
