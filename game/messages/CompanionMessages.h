#pragma once

#include <cstdint>
#include <vector>

class CGameMsgHandlers;

// The companion windows' requests: pet rename (145, 0x01A5) and command (150, 0x01A1),
// homunculus command (184, 0x022D) and rename (185, 0x0231), mercenary command (186,
// 0x029F).
void InstallCompanionMessages(CGameMsgHandlers& handlers);

namespace CompanionMessages
{

constexpr int kRenamePet = 145;
constexpr int kPetCommand = 150;
constexpr int kHomunCommand = 184;
constexpr int kRenameHomun = 185;
constexpr int kMercCommand = 186;

// The request of a message: a command number, or a name (a null name gives nothing; a
// name goes cut to 23 bytes with a terminator in its 24-byte field). Empty for another
// message.
std::vector<uint8_t> Request(int msg, intptr_t a);
// Whether a pet command asked to check for food (c = 1) may go: the inventory must hold
// the pet's food; without it the refusal is told in the chat.
bool PetFoodAtHand();

} // namespace CompanionMessages
