#pragma once

#include "game/replay/CReplayStream.h"

#include <cstdint>
#include <vector>

template <> struct TestAccess<CReplayStream>
{
    // The latest packet of the id kept for the start of a recording; empty when none.
    static const std::vector<uint8_t>& GetKeptPacket(const CReplayStream& stream, uint16_t id)
    {
        static const std::vector<uint8_t> none;
        return id < CReplayStream::kKeepSlots ? stream.m_kept[id] : none;
    }
    // The periodic flush counter is process-wide; tests start it afresh.
    static void ResetPeriodicFlushCount() { CReplayStream::PeriodicFlushCalls() = 0; }
};
