#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// Replay files made by the client's own recorder, for the reader's tests and the fuzz
// seeds: a header, a state block 3 and packet records stamped at the times given (ms
// after the clock start).
namespace fixtures
{

struct ReplayRecord
{
    uint32_t atMs = 0;
    std::vector<uint8_t> packet;
};

struct ReplaySpec
{
    std::string charName = "Aldwyn";
    std::string mapName = "cells";
    int cellX = 3, cellY = 4;
    int serverType = 0;
    uint32_t dateWord = 2026 | 12u << 16 | 14u << 24;
    uint32_t timeWord = 15u << 8 | 7u << 16 | 42u << 24;
    std::vector<uint8_t> block3 = {0x10, 0x27, 0, 0, 0, 0, 0x11, 0x27, 0, 0, 0, 0};
    // Further state blocks by number, written after block 3 (the game's scene, say).
    std::vector<std::pair<int, std::vector<uint8_t>>> blocks;
    std::vector<ReplayRecord> records;
    uint32_t durationMs = 0; // 0: the last record's time + 100
    std::vector<uint8_t> optionFlags; // the first option flags; the rest stay 1
};

// The bytes of the finished file; empty when the recorder could not write it.
std::vector<uint8_t> RecordReplay(const ReplaySpec& spec);

// Packets the recorder keeps: an actor standing (0x0858, with its name) and a chat line
// said near the player (0x008D).
std::vector<uint8_t> ReplayActorAppears(uint32_t aid, int x, int y, const std::string& name);
std::vector<uint8_t> ReplayChatLine(uint32_t aid, const std::string& text);
// An interface event (0x08AE) of the given type: the values as 32-bit words from offset
// 6 (the window id first for most types), padded with 0 bytes to size when that is
// larger, and the total length at offset 4.
std::vector<uint8_t> ReplayInterfaceEvent(uint16_t type, std::initializer_list<uint32_t> values,
                                          size_t size = 0);

} // namespace fixtures
