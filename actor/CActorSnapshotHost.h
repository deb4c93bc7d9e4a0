#pragma once

#include "session/CSnapshotHost.h"

// The player actor part of what the session's replay snapshot restores: the mount flag
// goes to the game mode's player, which then rebuilds its look (105 on, 106 off).
class CActorSnapshotHost : public CSnapshotHost
{
public:
    bool HasPlayerActor() override;
    void SetPlayerMountFlag(int value) override;
    void SendPlayerActorMsg(int msg) override;
};
