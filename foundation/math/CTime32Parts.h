#pragma once

#include <cstdint>

// Local calendar parts of a CTime32; the two trailing fields are always 0.
struct CTime32Parts
{
    int16_t year = 0;
    int16_t month = 0; // 1..12
    int16_t day = 0;
    int16_t hour = 0;
    int16_t minute = 0;
    int16_t second = 0;
    int16_t reserved1 = 0;
    int16_t reserved2 = 0;
};
