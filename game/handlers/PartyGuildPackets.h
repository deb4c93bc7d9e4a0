#pragma once

#include "game/mode/ItemSessionValues.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CGameMode;
class CPacketDispatch;
class PacketReader;

// Installs the party, name-card, clan, guild, request-prompt, reputation and
// equipment-swap packets.
void InstallPartyGuildPackets(CPacketDispatch& dispatch);

namespace party_packets
{

// One party member as the party list packets carry it.
struct SPartyMemberRecord
{
    int accountId = 0;
    int charId = 0;
    std::string name;
    std::string mapName;
    int role = 0; // 0: the leader
    int state = 0; // 0: online
    int job = 0;
    int level = 0;
};

// What the party entries of the session do not hold yet: each member's role, job and
// level (the last two also from 0x0ABD), by account id.
struct SPartyMemberLook
{
    int role = 0;
    int job = 0;
    int level = 0;
};

// The party, request and swap values the session does not keep yet.
struct SPartyState
{
    int leader = 0;
    // Experience sharing, item pickup and item distribution (0x07D8; experience sharing
    // alone also 0x0101; the two item rules also the member packet 0x0AE4). The party
    // settings window shows them.
    std::array<int, 3> options{};
    // While not 0, trade and friend requests are refused without a window ("/notrade").
    int refuseRequests = 0;
    std::string invitingPartyName;
    std::array<int, 2> lastFamilyRequest{}; // account id, character id
    std::map<int, SPartyMemberLook> looks;
};
extern SPartyState g_partyState;

// The bytes of a variable-length packet that both its length field and the bytes received
// cover.
size_t HeldLength(const PacketReader& p);

// Replaces the session's party by the list.
void SetPartyList(CGameMode& mode, const std::string& partyName, const std::vector<SPartyMemberRecord>& members);
// One member joined or changed: its entry, tracking and the two item options.
void SetPartyMember(CGameMode& mode, const SPartyMemberRecord& member, const std::string& partyName, int firstOption,
                    int secondOption);

} // namespace party_packets

namespace guild_packets
{

// A page of the guild storage log (0x09DA, 0x0B3E) into the session's three log lists
// the log window shows: page kind 0 appends and more pages follow; 1 appends, sorts the
// whole log (latest time first), splits it by action and opens the window; any other
// kind reports that there is no log (2) or that it failed, and empties the lists.
void StoreGuildStorageLog(int pageKind, std::vector<GuildStorageLogRow> rows);

// The name the dictionary holds for the id; the player's own name for the player's id;
// else message string 581 followed by "<NAMELESS>".
std::string NameFromDictionary(int charId);

void InstallGuildPackets(CPacketDispatch& dispatch);

} // namespace guild_packets
