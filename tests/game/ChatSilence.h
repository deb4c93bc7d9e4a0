#pragma once

#include "game/chatcmd/CCmdSwitchTable.h"

// The two chat-silence switches as the player sets them ("/notalkmsg" and "/notalkmsg2"):
// off while the holder lives, and off again when it goes.
class ChatSilence
{
public:
    ChatSilence() { Set(0, 0), Set(1, 0); }
    ~ChatSilence() { Set(0, 0), Set(1, 0); }
    ChatSilence(const ChatSilence&) = delete;
    ChatSilence& operator=(const ChatSilence&) = delete;

    // Switch 0 is "/notalkmsg", switch 1 "/notalkmsg2".
    static void Set(int which, int value) { CCmdSwitchTable::Instance().Set(which == 0 ? 112 : 146, value); }
};
