#pragma once

#include <array>
#include <cstdint>

class CGameMsgHandlers;

// The shortcut tables' changes on their way to the server: game-mode message 313 sends
// the entry at a storage index of a tab as packet 0x0B21.
void InstallShortcutMessages(CGameMsgHandlers& handlers);

namespace ShortcutMessages
{

constexpr int kMsgSend0B21 = 313;

// Packet 0x0B21 for the entry at index 0..35 of tab 0 or 1, or the quick slot of index
// 36 or 37 (sent as tab 0): id, tab, index, then the 7-byte entry. An index outside
// 0..37 gives an empty entry.
std::array<uint8_t, 13> Make0B21(int index, int tab);

} // namespace ShortcutMessages
