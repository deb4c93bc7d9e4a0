#pragma once

#include <cstddef>
#include <cstdint>

// One entry-queue record: a battlefield that players can queue for. A plain record of
// fixed size; the texts are NUL-terminated bytes of the ANSI code page, at most 259 of
// them. The binary table stores the fields packed, in this order (kBexRecordSize bytes).
struct ENTRY_QUEUE_INFO
{
    static constexpr size_t kTextSize = 260;
    static constexpr size_t kBexRecordSize = 1845;

    int32_t id;
    char name[kTextSize];
    char title[kTextSize];
    int32_t teamSizeA;
    int32_t teamSizeB;
    uint8_t byte1;
    uint8_t byte2;
    uint8_t byte3;
    uint8_t byte4;
    uint8_t levelLimitType;
    int32_t levelLimit;
    int32_t levelLimitHigh;
    char rewardWin[kTextSize];
    char rewardDraw[kTextSize];
    char rewardLoss[kTextSize];
    char objective[kTextSize];
    char imageFile[kTextSize];
};
