#include "tests/support/ReplayFileFixture.h"

#include "game/replay/CReplayStream.h"
#include "platform/time/Clock.h"
#include "tests/support/ManualClock.h"

#include "tests/support/ScopedTempFolder.h"
#include "tests/support/ScopedWorkingFolder.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace fixtures
{
namespace
{

void ReplayPut16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void ReplayPut32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

} // namespace

std::vector<uint8_t> RecordReplay(const ReplaySpec& spec)
{
    ScopedTempFolder folder;
    std::error_code error;
    std::filesystem::create_directories(folder / "Replay", error);
    ScopedWorkingFolder inside(folder.Path());
    testsupport::ManualClock clock(50000);
    CReplayStream stream;
    uint8_t mapRecord[CReplayStream::kMapRecordSize] = {};
    std::memcpy(mapRecord, spec.mapName.data(), std::min<size_t>(spec.mapName.size(), 15));
    stream.SetHeader(spec.dateWord, spec.timeWord, spec.charName.c_str(), mapRecord, 7, spec.cellX, spec.cellY, 2,
                     1, spec.serverType, 1);
    if (!spec.optionFlags.empty())
        stream.SetOptionFlags(spec.optionFlags.data(), spec.optionFlags.size());
    if (!inside.Entered() || !stream.Open("Replay\\fixture.rrf", CReplayStream::OPEN_WRITE))
        return {};
    stream.SetMode(CReplayStream::MODE_RECORDING);
    std::vector<uint8_t> block3 = spec.block3;
    stream.WriteBlock(3, block3, CReplayStream::WRITE_APPEND);
    for (const auto& [number, bytes] : spec.blocks)
    {
        std::vector<uint8_t> block = bytes;
        stream.WriteBlock(number, block, CReplayStream::WRITE_APPEND);
    }
    stream.FlushFile(CReplayStream::FLUSH_START);
    stream.MarkPacketStreamStart();
    stream.StartClock();
    const uint32_t start = clock.Now();
    uint32_t last = 0;
    for (const ReplayRecord& record : spec.records)
    {
        clock.Set(start + record.atMs);
        stream.RecordPacketVector(record.packet, CReplayStream::kStampLive, 0);
        last = std::max(last, record.atMs);
    }
    clock.Set(start + (spec.durationMs ? spec.durationMs : last + 100));
    stream.StopClock();
    stream.SetMode(CReplayStream::MODE_IDLE);
    stream.CloseFile();
    return folder.Read("Replay/fixture.rrf");
}

std::vector<uint8_t> ReplayActorAppears(uint32_t aid, int x, int y, const std::string& name)
{
    std::vector<uint8_t> p;
    ReplayPut16(p, 0x0858);
    ReplayPut16(p, 0);
    p.push_back(0); // object type: a player character
    ReplayPut32(p, aid);
    ReplayPut16(p, 150); // speed
    p.resize(p.size() + 8, 0);
    ReplayPut16(p, 1); // job
    p.resize(59, 0);
    p.push_back(static_cast<uint8_t>(x >> 2));
    p.push_back(static_cast<uint8_t>(x << 6 | ((y >> 4) & 0x3F)));
    p.push_back(static_cast<uint8_t>(y << 4));
    p.resize(68, 0);
    p.insert(p.end(), name.begin(), name.end());
    p[2] = static_cast<uint8_t>(p.size());
    p[3] = static_cast<uint8_t>(p.size() >> 8);
    return p;
}

std::vector<uint8_t> ReplayChatLine(uint32_t aid, const std::string& text)
{
    std::vector<uint8_t> p;
    ReplayPut16(p, 0x008D);
    ReplayPut16(p, static_cast<uint32_t>(8 + text.size() + 1));
    ReplayPut32(p, aid);
    p.insert(p.end(), text.begin(), text.end());
    p.push_back(0);
    return p;
}

std::vector<uint8_t> ReplayInterfaceEvent(uint16_t type, std::initializer_list<uint32_t> values, size_t size)
{
    std::vector<uint8_t> p;
    ReplayPut16(p, 0x08AE);
    ReplayPut16(p, type);
    ReplayPut16(p, 0);
    for (uint32_t v : values)
        ReplayPut32(p, v);
    if (size > p.size())
        p.resize(size, 0);
    p[4] = static_cast<uint8_t>(p.size());
    p[5] = static_cast<uint8_t>(p.size() >> 8);
    return p;
}

} // namespace fixtures
