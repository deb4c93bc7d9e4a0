#pragma once

#include <cstdint>

class CGameMode;
class CPacketDispatch;

// Windows opened or fed by the server: by kind, the cart choice, the graphic setting, the
// spell list, the private airplane, the inventory extension, the status answer, the NPC
// talk and shop choice, warp lists, chat rooms, the mail notice, the account-limited tool,
// the cash shop, the captcha preview, the macro detector and one status icon.
void InstallWindowControlPackets(CPacketDispatch& dispatch);

// The most an NPC talk text may hold after its prefix, in bytes.
constexpr unsigned kNpcTalkTextMax = 2050;

// Opens a window by the server's kind: 0 to 4 the game mode's windows, 5 the tip box with a
// tip, 6 the quest window at a quest, 7 the attendance, 8 the grade enchant. Quest links
// of the tagged texts open the quest window through it as well.
void OpenWindowByKind(CGameMode& mode, int kind, uint32_t value);

// The chat rooms kept from earlier maps show again over their owners in view (map entry).
void ShowKeptChatRooms(CGameMode& mode);
