#pragma once

#include "session/IChatCommandHost.h"

// The chat-command parser's view of the running client: the sound manager's volumes, the
// current game mode's messages and the window manager's current chat text.
class CGameChatCommandHost : public IChatCommandHost
{
public:
    static CGameChatCommandHost& Instance();

    int GetEffectVolume() const override;
    int GetStreamVolume() const override;
    void SendGameModeMsg(int msg, int a, int b, int c) override;
    void SetCurrentChatText(const std::string& text) override;
};
