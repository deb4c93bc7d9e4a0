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
    // The data managers the session makes at start-up that exist so far (item
    // information, pet evolution, achievements, private airship, attendance); the others
    // keep the base answers.
    bool CreateManager(const std::string& className) override;
    void DestroyManager(const std::string& className) override;
    void ReleaseEmbeddedFonts() override;
    // The item information script, the item names a store search looks through, the
    // party booking's places and the world map's worlds, read at their places in the
    // start-up order.
    bool LoadItemInfo() override;
    // The tip box's tips from their script on the disk.
    bool LoadTipBox() override;
    void LoadItemTextTables() override;
    bool GetItemResNames(int itemId, std::string* identified, std::string* unidentified) override;
    int GetItemWeaponClass(int itemId) override;
    // The achievement data's definitions and title rewards.
    bool GetAchieveInfo(int achievementId, AchieveInfo* out) override;
    int GetRewardTitle(int achievementId) override;
    void ReadPartyBookingLists(CLuaBridge& lua) override;
    void ReadNavigationData(CLuaBridge& lua) override;
    void LoadWorldViewData(CLuaBridge& lua) override;
    // Requests go out through the one connection.
    void SendPacket(const std::vector<uint8_t>& bytes) override;
    bool ResourceExists(const std::string& name) override;
    // An actor of the game mode's world, with the name its name card holds.
    ActorInfo GetActorInfo(int accountId) override;
    // The game mode while it runs: its messages and the time scheduler's schedules.
    bool IsGameMode() override;
    void RefreshGameStatus() override;
    void SendGameModeMsg(int msg, int a, int b, int c, int d) override;
    void RemoveShortcutGauge(int skillId, int displayIndex) override;
    SkillCooldowns GetSkillCooldowns() override;
    bool HasSchedule(int scheduleId) override;
    void DeactivateSchedule(int scheduleId) override;
    // The ranking board: printed once the ranked names are known, 3 seconds at most.
    int AddRankingSchedule(uint32_t now, const uint8_t* block88) override;
    bool LockResource(const std::string& name) override;
    // A replay is being played back.
    bool IsReplayPlaying() override;
    // The guild record and the player-name dictionary answer the session's guild and
    // name questions.
    std::vector<GuildMember> GetGuildMembers() override;
    std::string GetGuildMasterName() override;
    bool HasGuildMemberNamed(const std::string& name) override;
    void SetEmblemVersion(int guildId, int version) override;
    std::string LookupPlayerName(int charId) override;
    // The window manager's windows: the session's window refreshes, chat lines and name
    // notices reach them.
    bool HasWindow(int windowId) override;
    void SendWindowMsg(int windowId, int msg, int a, int b, int c, int d) override;
    void AddChatLine(const std::string& text, uint32_t colour, int kind) override;
    void SendNameNotice(const std::string& name) override;
    void RefreshItemWindows() override;
    // The swap set is drawn by a panel inside the equipment window: the open equipment
    // window is redrawn with everything it shows.
    void RefreshSwapWindow() override;
    // The manager's character refresh: windows that show the player's own values redraw.
    void UpdateAllWindows() override;
    // The mini-party windows are made again from the party list.
    void RefreshPartyWindowList() override;
    void InvalidateWindow(int windowId) override;
    void CloseWindow(int windowId) override;
    // The session's boxes are the window manager's modal message boxes.
    int ShowMessageBox(const std::string& text, const std::string& title, int width, int height) override;
    // Whispers go out as the chat window sends them.
    void SendWhisper(const std::string& name, const std::string& text) override;
};
