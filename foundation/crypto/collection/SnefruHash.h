#pragma once

#include <cstdint>

// The compression function of Snefru at security level 8 (eight passes, two S-boxes each,
// sixteen in all), with S-boxes of its own: 64 bytes in, 16 bytes out.
void SnefruCompress(const uint8_t in[64], uint8_t out[16]);
