#pragma once

#include "actor/CActorSessionHost.h"

// What the client hands the session object at start-up: the loaders of other subsystems
// that the session's start-up order calls, and the actors of the game mode's world.
// Everything else keeps the base answers until the subsystems that own it install their
// own host.
class CClientSessionHost : public CActorSessionHost
{
public:
    bool LoadEmbeddedFonts() override;
    void ReleaseEmbeddedFonts() override;
    // Requests go out through the one connection.
    void SendPacket(const std::vector<uint8_t>& bytes) override;
    bool ResourceExists(const std::string& name) override;
    bool LockResource(const std::string& name) override;
};
