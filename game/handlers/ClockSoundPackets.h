#pragma once

#include <cstddef>

class CGameMode;
class CPacketDispatch;

// The on-screen clock, the sounds the server plays or repeats, the own shop's sale and
// the shortcut bar's contents.
void InstallClockSoundPackets(CPacketDispatch& dispatch);

// The frame's due repetitions of the server's repeating sounds.
void PlayDueRepeatingSounds(CGameMode& mode);

// At most this many sounds repeat at once, each at least this far apart.
constexpr size_t kMaxRepeatingSounds = 16;
constexpr int kMinRepeatIntervalMs = 100;
