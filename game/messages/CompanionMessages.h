#pragma once

#include <array>
#include <cstdint>
#include <vector>

class CGameMode;
class CGameMsgHandlers;

// The requests for the player's pet, homunculus and mercenary and those of game masters
// and other listed accounts: each message sends one fixed packet, after the checks of its
// own (chat bans not on the hidden server type, pet acts by intimacy, pet commands that
// need food at hand, name queries by listed accounts only); message 189 stops the
// homunculus's own AI.
void InstallCompanionMessages(CGameMsgHandlers& handlers);

namespace CompanionMessages
{

constexpr int kSend00CC = 14;
constexpr int kSend00CE = 15;
constexpr int kSendPhrase = 91;
constexpr int kSendMapMove = 92;
constexpr int kSendChatBan = 117;
constexpr int kSend0197 = 142;
constexpr int kSend0198 = 143;
constexpr int kSend019D = 144;
constexpr int kRenamePet = 145;
constexpr int kSend01A7 = 146;
constexpr int kSend01A8 = 147;
constexpr int kPetAct = 148;
constexpr int kSend019F = 149;
constexpr int kPetCommand = 150;
constexpr int kSend0843 = 155;
constexpr int kSend01BB = 156;
constexpr int kSend0842 = 157;
constexpr int kSend01BD = 158;
constexpr int kSend0213 = 177;
constexpr int kSend0212 = 178;
constexpr int kHomunCommand = 184;
constexpr int kRenameHomun = 185;
constexpr int kMercCommand = 186;
constexpr int kStopHomunAI = 189;
constexpr int kNameQuery = 317;

// Every message whose work is one request.
inline constexpr std::array kRequestMessages{
    kSend00CC,  kSend00CE, kSendPhrase, kSendMapMove, kSendChatBan,  kSend0197,    kSend0198,    kSend019D,
    kRenamePet, kSend01A7, kSend01A8,   kPetAct,      kSend019F,     kPetCommand,  kSend0843,    kSend01BB,
    kSend0842,  kSend01BD, kSend0213,   kSend0212,    kHomunCommand, kRenameHomun, kMercCommand, kNameQuery};

// The request of a message with its arguments, before its checks: numbers go as their
// fields take them, a text is cut to leave a 0 byte in its field (names 23 bytes, map
// names 15, the phrase 99), chat-ban minutes within 0..30000, a number written as text
// only when it is a whole decimal number of 32 bits, the name query only for a name of 1
// to 23 bytes. A null text gives nothing; so does a message of another area.
std::vector<uint8_t> Request(int msg, intptr_t a, intptr_t b = 0, intptr_t c = 0);
// Whether a pet command asked to check for food (c = 1) may go: the inventory must hold
// the pet's food; without it the refusal is told in the chat.
bool PetFoodAtHand();
// Whether the pet may be asked to show an act: never act -1; an act whose last digit is
// below 2 only once the pet is close (intimacy 900 and over) or for accounts allowed to.
bool PetActAllowed(int32_t act);

} // namespace CompanionMessages
