#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The sprite sheets' run-length form of palette indexes: a non-zero byte is one pixel;
// a 0 byte and a count n are n pixels of index 0 (n = 0 stands for one). Runs continue
// across row ends.

// Compresses count indexes; runs of index 0 are split at 255 and never written with
// a count of 0.
std::vector<uint8_t> CompressSpriteIndexes(const uint8_t* indexes, size_t count);

// Expands into exactly count indexes (the rest of out stays 0 when the data end early).
// False when the data hold more pixels than count or end inside a run.
bool ExpandSpriteRle(const uint8_t* data, size_t size, uint8_t* out, size_t count);

// Number of pixels the data stand for; -1 when they end inside a run.
int64_t CountSpriteRlePixels(const uint8_t* data, size_t size);
