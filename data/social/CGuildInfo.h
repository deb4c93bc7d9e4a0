#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// The player's own guild as the server reports it: identity and values, members,
// positions, relations, expulsions, the notice and the menu permissions. The guild windows
// draw from it; the wiring at start-up gives it the window refresh and the actor tagging
// it cannot reach from here.
class CGuildInfo
{
public:
    // The placeholder a member shows while its name is not known.
    static constexpr int kUnknownNameMsg = 581;

    struct Member
    {
        int accountId = 0;
        int charId = 0;
        std::string name;
        int headStyle = 0;
        int headPalette = 0;
        int sex = 0;
        int job = 0;
        int level = 0;
        std::string memo; // the 50-byte text of the older member forms
        int positionId = 0;
        std::string positionName;
        float share = 0; // percent of the guild's whole contribution
        uint32_t contribution = 0;
        int online = 0;
        uint32_t lastSeen = 0; // seconds since 1970
    };
    struct Expelled
    {
        int charId = 0;
        std::string name;
        std::string reason;
    };
    struct PositionSetting
    {
        int rankValue = 0; // the record's first value
        int positionId = 0;
        std::string name;
        int flag0 = 0, flag4 = 0, flag8 = 0;
        int secondValue = 0;
    };
    // A member's new position, as the guild windows queue it for the master to send:
    // account id, character id and position id, in that order.
    struct PendingMemberPosition
    {
        uint32_t accountId = 0;
        uint32_t charId = 0;
        uint32_t positionId = 0;
    };
    // A position's new title and rights, as the guild windows queue it.
    struct PendingPositionTitle
    {
        uint32_t positionId = 0;
        bool mayInvite = false;
        bool mayExpel = false;
        bool mayUseStorage = false;
        uint32_t secondValue = 0;
        uint32_t expShare = 0;
        std::string title;
    };
    // One guild of the list of all guilds (no packet fills it).
    struct GuildSummary
    {
        std::string name;
        int level = 0;
        int members = 0;
        int maxMembers = 0;
        int ranking = 0;
    };
    struct Relation
    {
        int guildId = 0;
        int kind = 0;
        std::string name;
    };
    // What the record calls out to, filled at start-up (tests fill their own).
    struct Hooks
    {
        // The open guild windows redraw from the record.
        std::function<void()> refreshWindows;
        // The actor with the id, when in view, takes the guild id.
        std::function<void(int actorId, int guildId)> setActorGuild;
        // The player's own actor, when there is one, belongs to no guild any more.
        std::function<void()> clearPlayerGuild;
    };

    // Every field, list and table back to its start: guild id 0, permission mask -1,
    // the position-data and received-once flags cleared; the player's actor shows no
    // guild any more.
    void Clear();

    void ClearMembers() { members.clear(); }
    // Appends the member and tags its actor, when in view, with the guild id.
    void AddMember(const Member& member);
    // The first member with exactly that name (or character id) goes; refreshes. False
    // when there was none.
    bool RemoveMemberByName(const std::string& name);
    bool RemoveMemberById(int charId);
    // A name answer for a character: the master's name when it is the master; the first
    // member and the first expelled entry of the character take it only while their name
    // is empty or the placeholder of message 581 (a name they have stays). The open guild
    // windows redraw.
    void SetMemberName(int charId, const std::string& name);
    Member* FindMemberByAccountId(int accountId);
    Member* FindMemberByCharId(int charId);
    // Each member's share of the whole contribution and its position's name.
    void RecomputeShares();
    int CountOnlineMembers() const;

    void AddExpelledMember(const Expelled& entry);
    // The settings entry of the position takes the values; nothing when there is none.
    void UpdatePositionInfo(int rankValue, int positionId, const std::string& name, int flag0, int flag4,
                            int secondValue, int flag8);
    // The name the position-name table holds, created empty when missing.
    std::string& PositionName(int positionId) { return positionNames[positionId]; }

    // The guild houses the guild holds, each once, in the order added.
    void AddAgitId(int id);
    void RemoveAgitId(int id);
    void ClearAgitIds() { agitIds.clear(); }
    int GetAgitIdCount() const { return static_cast<int>(agitIds.size()); }
    // The id at the index; kNoAgit for an index outside the list.
    int GetAgitId(int index) const;
    static constexpr int kNoAgit = -1;

    void Refresh() const
    {
        if (hooks.refreshWindows)
            hooks.refreshWindows();
    }

    int guildId = 0;
    std::array<int, 9> values{}; // g1 .. g9
    std::string guildName;
    std::string masterName;
    std::string thirdText;
    int masterCharId = 0;
    int playerIsMaster = 0;
    int flagBit0 = 0;
    int flagBit4 = 0;
    int memberCount = 0;
    int onlineCount = 0;
    // Set once the guild state arrived: member changes apply only after it.
    int guildStateFlag = 0;
    int secondReceivedFlag = 0;
    int permissionMask = -1;
    // One flag a kind of guild data (0x014F types 0 to 5), set by the tab that asks; the
    // position changes are stored only once the position tab asked for the positions.
    static constexpr size_t kPositionsRequest = 2;
    std::array<int, 6> requestFlags{};
    // The guild's points for raising its skills.
    int skillPoints = 0;
    std::vector<Member> members;
    std::vector<Expelled> expelled;
    std::vector<int> agitIds;
    std::map<int, std::string> positionNames;
    std::vector<PositionSetting> positionSettings;
    std::vector<Relation> relations;
    std::vector<GuildSummary> allGuilds;
    std::vector<PendingMemberPosition> pendingMemberPositions;
    std::vector<PendingPositionTitle> pendingPositionTitles;
    std::string noticeTitle;
    std::string noticeText;

    Hooks hooks;
};

extern CGuildInfo g_guildInfo;
