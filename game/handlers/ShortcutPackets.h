#pragma once

class CPacketDispatch;
class PacketReader;

// The server's shortcut list (0x0B20): the tab's table (and for tab 0 the two quick
// slots) is replaced, and the shortcut bar turns to the server's rotation. The answer to
// the loaded-map report (0x0B1B) lets shortcuts be used again.
void InstallShortcutPackets(CPacketDispatch& dispatch);

namespace ShortcutPackets
{

// False, with nothing changed, for a short packet or a tab other than 0 and 1.
bool ApplyShortcutKeyList(const PacketReader& packet);

} // namespace ShortcutPackets
