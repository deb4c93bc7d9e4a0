#pragma once

#include "session/CEffectDurationTable.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CLuaBridge;

// What the session asks of the rest of the client: the window manager, the game mode and
// its world, the actors, the connection, the guild data and the resource manager. The
// session reaches them only through this object, so it builds and runs without them; the
// subsystems that own those pieces install a host that forwards to themselves. The base
// class answers as if nothing existed: no game mode, no window, no actor, no guild.
class CSessionHost
{
public:
    struct UtcTime
    {
        int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    };

    struct GuildMember
    {
        int accountId = 0;
        int charId = 0;
        std::string name;
    };

    // What the session reads of another actor of the current world.
    struct ActorInfo
    {
        bool found = false;
        int charId = 0;
        int level = 0;
        int job = 0;
        std::string nameCardName;
    };

    // The skill cooldowns running, in list order ({skill id, end time}), and the time now
    // on the clock their end times run on.
    struct SkillCooldowns
    {
        int64_t now = 0;
        std::vector<std::pair<int, int64_t>> ends;
    };

    struct AchieveObjective
    {
        std::string text;
        int target = 0;
        int kind = 0;
    };
    struct AchieveInfo
    {
        std::string name;
        std::vector<AchieveObjective> objectives;
    };

    virtual ~CSessionHost() = default;

    // Game mode and windows.
    virtual bool IsGameMode() { return false; }
    virtual bool HasWindow(int /*windowId*/) { return false; }
    // Delivers a window message when the window is open; nothing otherwise.
    virtual void SendWindowMsg(int /*windowId*/, int /*msg*/, int /*a*/, int /*b*/, int /*c*/, int /*d*/) {}
    // Window-manager message 1: one chat line (colour 0x00BBGGRR or 0xRRGGBB as the caller uses it).
    virtual void AddChatLine(const std::string& /*text*/, uint32_t /*colour*/, int /*kind*/) {}
    // Message 154 with a name to the chat window and the window manager.
    virtual void SendNameNotice(const std::string& /*name*/) {}
    virtual void RefreshItemWindows() {}
    virtual void RefreshSwapWindow() {}
    virtual void UpdateAllWindows() {}
    virtual void RefreshPartyWindowList() {}
    // The game mode's own status refresh after the basic-info window got message 60.
    virtual void RefreshGameStatus() {}
    virtual void InvalidateWindow(int /*windowId*/) {}
    virtual void CloseWindow(int /*windowId*/) {}

    // Game-mode messages.
    virtual void SendGameModeMsg(int /*msg*/, int /*a*/, int /*b*/, int /*c*/, int /*d*/) {}
    // The cooldown overlays over the shortcut bar's skill icons, by display index: skill
    // id 0 drops the first overlay at the index in any cooldown, another id drops that
    // skill's overlay there while its cooldown runs.
    virtual void RemoveShortcutGauge(int /*skillId*/, int /*displayIndex*/) {}
    // The skill cooldowns the HUD runs; none without one.
    virtual SkillCooldowns GetSkillCooldowns() { return {}; }
    // Sets the pending whisper text and asks the game mode to whisper it to the name.
    virtual void SendWhisper(const std::string& /*name*/, const std::string& /*text*/) {}

    // Actors of the current world, by account id.
    virtual bool HasActor(int /*accountId*/) { return false; }
    virtual bool ActorHasEffect(int /*accountId*/, int /*effectId*/) { return false; }
    virtual void ActorLaunchEffect(int /*accountId*/, int /*effectId*/) {}
    virtual void SendActorMsg(int /*accountId*/, int /*msg*/, int /*arg*/) {}
    // Object-kind byte of an actor (1, 6 and 12 are NPC kinds); -1 when none.
    virtual int GetActorKind(int /*actorId*/) { return -1; }
    // Job id the actor is drawn with; false when there is no such actor.
    virtual bool GetActorSpriteJob(int /*actorId*/, int* /*job*/) { return false; }
    // The current world's map flag and battlefield flag (0 without a game mode).
    virtual int GetWorldMapFlag() { return 0; }
    virtual int GetWorldBattlefieldFlag() { return 0; }
    // Either world flag that allows party-member marks is set.
    virtual bool WorldAllowsPartyMarks() { return false; }
    // Guild id of the local player actor; false without a game mode, world or player.
    virtual bool GetLocalPlayerGuildId(int* /*guildId*/) { return false; }
    // State field of the local player actor; false without a game mode, world or player.
    virtual bool GetLocalPlayerState(int* /*state*/) { return false; }
    virtual void SetStatusIcon(int /*iconId*/, bool /*on*/) {}
    virtual void UpdatePlayerStatusDisplay() {}
    virtual std::string LookupPlayerName(int /*charId*/) { return std::string(); }
    virtual ActorInfo GetActorInfo(int /*accountId*/) { return ActorInfo(); }
    // A modal message box of the window manager; answers the box's result.
    virtual int ShowMessageBox(const std::string& /*text*/, const std::string& /*title*/, int /*width*/,
                               int /*height*/)
    {
        return 0;
    }

    // Screen-wave state of the actors.
    virtual int GetScreenWaveCounter() { return 0; }
    virtual int GetScreenWaveMode() { return 0; }

    // Connection.
    virtual void SendPacket(const std::vector<uint8_t>& /*bytes*/) {}

    // Guild data.
    virtual std::vector<GuildMember> GetGuildMembers() { return {}; }
    virtual std::string GetGuildMasterName() { return std::string(); }
    virtual bool HasGuildMemberNamed(const std::string& /*name*/) { return false; }
    virtual void SetEmblemVersion(int /*guildId*/, int /*version*/) {}

    // Replay playback and its storage option (third byte of the option block).
    virtual bool IsReplayPlaying() { return false; }
    virtual bool ReplayKeepsStorage() { return true; }

    // Ranking-display schedules of the time scheduler.
    virtual bool HasSchedule(int /*scheduleId*/) { return false; }
    // Creates, runs once and adds a ranking schedule; answers its id.
    virtual int AddRankingSchedule(uint32_t /*now*/, const uint8_t* /*block88*/) { return -1; }
    virtual void DeactivateSchedule(int /*scheduleId*/) {}

    // Resources.
    virtual bool ResourceExists(const std::string& /*name*/) { return false; }
    virtual bool LockResource(const std::string& /*name*/) { return false; }
    virtual void UnloadResource(const std::string& /*name*/) {}
    // Identified and unidentified resource names of an item id.
    virtual bool GetItemResNames(int /*itemId*/, std::string* /*identified*/, std::string* /*unidentified*/)
    {
        return false;
    }
    // The weapon class number of an item's description (that of the default entry for
    // an unknown id).
    virtual int GetItemWeaponClass(int /*itemId*/) { return 0; }

    // Achievement data: the definition, and the title an achievement rewards (-1: none).
    virtual bool GetAchieveInfo(int /*achievementId*/, AchieveInfo* /*out*/) { return false; }
    virtual int GetRewardTitle(int /*achievementId*/) { return -1; }

    // Start-up loaders of the subsystems above the session, called by CSessionMgr::Init
    // in its fixed order. The base class has none of them: the loads that answer a
    // result answer success and the others do nothing.
    virtual bool LoadItemInfo() { return true; }
    virtual bool LoadTipBox() { return true; }
    virtual void LoadItemTextTables() {}
    // The nine embedded faces of service type 0; false when one is missing, which ends
    // the start-up.
    virtual bool LoadEmbeddedFonts() { return true; }
    virtual void ReleaseEmbeddedFonts() {}
    // Makes the data manager of that class name unless it exists; false when it cannot
    // be made. Destroy frees it. The base class has no such managers and nothing fails.
    virtual bool CreateManager(const std::string& /*className*/) { return true; }
    virtual void DestroyManager(const std::string& /*className*/) {}
    // How long, in frames, an effect id runs (the effect duration table).
    virtual void SetEffectDuration(int effectId, int frames) { CEffectDurationTable::Set(effectId, frames); }
    // Managers that read their data out of the session Lua instance once it holds it.
    virtual void ReadPartyBookingLists(CLuaBridge& /*lua*/) {}
    virtual void ReadNavigationData(CLuaBridge& /*lua*/) {}
    virtual void LoadWorldViewData(CLuaBridge& /*lua*/) {}

    // Time.
    virtual UtcTime GetUtcTime();
    virtual uint32_t GetUnixTime();

    // The machine's physical memory in bytes (0 when unknown).
    virtual uint64_t GetPhysicalMemoryBytes();
};
