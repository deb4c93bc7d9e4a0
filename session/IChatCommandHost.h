#pragma once

#include <string>

// What the chat-command parser needs from the rest of the client: the current volumes,
// the game mode's message queue and the window manager's current chat text. The
// defaults stand for a client in which none of them exist.
class IChatCommandHost
{
public:
    virtual ~IChatCommandHost() = default;
    virtual int GetEffectVolume() const { return 0; }
    virtual int GetStreamVolume() const { return 0; }
    virtual void SendGameModeMsg(int /*msg*/, int /*a*/, int /*b*/, int /*c*/) {}
    virtual void SetCurrentChatText(const std::string& /*text*/) {}
};
