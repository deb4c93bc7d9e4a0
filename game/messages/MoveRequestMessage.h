#pragma once

#include <array>
#include <cstdint>

class CGameMsgHandlers;

// The player's walk request: message 138 (cell x, cell y) asks the map server to walk to
// that cell with 0x035F.
namespace MoveRequestMessage
{
constexpr int kMsgMoveToCell = 138;
constexpr uint16_t kPacketId = 0x035F;

// The request's bytes: the id, then the cell packed into three bytes (ten bits of x, ten
// of y, four of direction left 0).
std::array<uint8_t, 5> Packet(int x, int y);
} // namespace MoveRequestMessage

void InstallMoveRequestMessage(CGameMsgHandlers& handlers);
