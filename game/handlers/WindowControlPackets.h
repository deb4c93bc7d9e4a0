#pragma once

class CPacketDispatch;

// Windows opened or fed by the server: by kind, the cart choice, the graphic setting, the
// spell list, the private airplane, the inventory extension, the status answer, the NPC
// talk and shop choice, warp lists, chat rooms, the mail notice, the account-limited tool,
// the cash shop, the captcha preview, the macro detector and one status icon.
void InstallWindowControlPackets(CPacketDispatch& dispatch);

// The most an NPC talk text may hold after its prefix, in bytes.
constexpr unsigned kNpcTalkTextMax = 2050;
