#include "tests/support/EntryQueueFixture.h"

#include "tests/support/ByteSink.h"

#include <cstring>

namespace fixtures
{

void EntryQueueFixture::SetText(char (&field)[ENTRY_QUEUE_INFO::kTextSize], const std::string& text)
{
    std::memset(field, 0, sizeof field);
    std::memcpy(field, text.data(), std::min(text.size(), sizeof field));
}

ENTRY_QUEUE_INFO EntryQueueFixture::Sample(int32_t id, int seed)
{
    ENTRY_QUEUE_INFO e{};
    const std::string n = std::to_string(seed);
    e.id = id;
    SetText(e.name, "Arena" + n);
    SetText(e.title, "Sunken Court \xB0\xA1" + n);
    e.teamSizeA = 5 + seed;
    e.teamSizeB = 6 + seed;
    e.byte1 = static_cast<uint8_t>(1 + seed);
    e.byte2 = 200;
    e.byte3 = 0;
    e.byte4 = 255;
    e.levelLimitType = 3;
    e.levelLimit = 40 + seed;
    e.levelLimitHigh = 99;
    SetText(e.rewardWin, "Win " + n);
    SetText(e.rewardDraw, "Draw " + n);
    SetText(e.rewardLoss, "Loss " + n);
    SetText(e.objective, "Hold the court");
    SetText(e.imageFile, "court" + n + ".bmp");
    return e;
}

std::vector<uint8_t> EntryQueueFixture::BexRecord(const ENTRY_QUEUE_INFO& e)
{
    ByteSink b;
    auto text = [&b](const char (&field)[ENTRY_QUEUE_INFO::kTextSize])
    {
        for (char c : field)
            b.U8(static_cast<uint8_t>(c));
    };
    b.I32(e.id);
    text(e.name);
    text(e.title);
    b.I32(e.teamSizeA).I32(e.teamSizeB).U8(e.byte1).U8(e.byte2).U8(e.byte3).U8(e.byte4).U8(e.levelLimitType);
    b.I32(e.levelLimit).I32(e.levelLimitHigh);
    text(e.rewardWin);
    text(e.rewardDraw);
    text(e.rewardLoss);
    text(e.objective);
    text(e.imageFile);
    return b.bytes;
}

std::vector<uint8_t> EntryQueueFixture::Bex(uint32_t count, const std::vector<ENTRY_QUEUE_INFO>& records)
{
    ByteSink b;
    b.U32(count);
    for (const ENTRY_QUEUE_INFO& e : records)
        b.Raw(BexRecord(e));
    return b.bytes;
}

} // namespace fixtures
