#pragma once

#include <cstdint>
#include <string>

class CGameMsgHandlers;

// A mail as the compose window hands message 192.
struct SMailRecord
{
    uint32_t receiverCharId = 0;
    std::string receiverName;
    std::string title;
    std::string body;
    int32_t money = 0;
};

// The guild member to expel (message 111).
struct SGuildMemberIds
{
    uint32_t guildId = 0;
    uint32_t accountId = 0;
    uint32_t charId = 0;
};

// The player's social requests: chat rooms, party founding, invitations and leaving,
// guild founding, membership, positions, notice, alliances and emblem, friend answers,
// mail, and the party and guild members' places the minimap draws.
void InstallSocialMessages(CGameMsgHandlers& handlers);

namespace SocialMessages
{

// The party name typed for a party about to be founded (messages 58 and 285, sent by
// 168).
extern std::string g_pendingPartyName;

} // namespace SocialMessages
