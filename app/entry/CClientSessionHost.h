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
    // The game mode while it runs: its messages and the time scheduler's schedules.
    bool IsGameMode() override;
    void RefreshGameStatus() override;
    void SendGameModeMsg(int msg, int a, int b, int c, int d) override;
    bool HasSchedule(int scheduleId) override;
    void DeactivateSchedule(int scheduleId) override;
    bool LockResource(const std::string& name) override;
};
