#include "game/replay/CReplayMgr.h"
#include "game/replay/CReplayStream.h"
#include "platform/time/Clock.h"

#include "tests/game/CReplayStreamAccess.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ReplayFileFixture.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/ScopedWorkingFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

using Bytes = std::vector<uint8_t>;

uint32_t ReplayTestU32(const Bytes& b, size_t at)
{
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
           static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

void ReplayTestPutU32(Bytes& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

// A temporary working folder with a "Replay" folder in it.
class ReplayFolder
{
public:
    ReplayFolder()
    {
        std::error_code error;
        std::filesystem::create_directories(folder / "Replay", error);
    }
    bool Write(const std::string& name, const Bytes& bytes) const { return folder.Write("Replay/" + name, bytes); }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder / "Replay"))
            names.push_back(entry.path().filename().string());
        return names;
    }

    ScopedTempFolder folder;
    ScopedWorkingFolder inside{folder.Path()};
    ScopedRestore<int> playing{g_replayPlaying, 0};
};

fixtures::ReplaySpec ThreeRecords()
{
    fixtures::ReplaySpec spec;
    spec.records = {{0, fixtures::ReplayActorAppears(110001, 3, 4, "Brannoc")},
                    {40, fixtures::ReplayChatLine(110001, "Brannoc : hail")},
                    {1000, fixtures::ReplayChatLine(110001, "Brannoc : farewell")}};
    spec.durationMs = 1500;
    return spec;
}

} // namespace

// The recorder's file reads back: the text header, both signatures, the index and the
// blocks byte for byte, and every record at its time.
TEST(ReplayStream, RecordedFileReopensWithItsHeaderBlocksAndRecords)
{
    const fixtures::ReplaySpec spec = ThreeRecords();
    const Bytes file = fixtures::RecordReplay(spec);
    ASSERT_GT(file.size(), CReplayStream::kDataOffset);

    EXPECT_EQ(std::string(file.begin(), file.begin() + 41), "<< Velkaris Replay File Version 0.05 >>\r\n");
    EXPECT_EQ(file[42], 0xA1);
    EXPECT_EQ(file[43], 0xD8);
    EXPECT_EQ(file[95], '\r');
    EXPECT_EQ(file[96], '\n');
    EXPECT_EQ(file[97], 0);
    EXPECT_EQ(Bytes(file.begin() + 100, file.begin() + 104), (Bytes{0x05, 0x4C, 0x45, 0x56}));
    EXPECT_EQ(ReplayTestU32(file, 104), spec.dateWord);
    EXPECT_EQ(ReplayTestU32(file, 108), spec.timeWord);
    // Index entry 25 ends the index; entry 2 is the 254-byte header block.
    EXPECT_EQ(file[112 + 25 * 10], 111);
    EXPECT_EQ(file[112 + 2 * 10], 2);
    EXPECT_EQ(ReplayTestU32(file, 112 + 2 * 10 + 2), 254u);

    ReplayFolder folder;
    ASSERT_TRUE(folder.Write("a.rrf", file));
    CReplayStream stream;
    ASSERT_TRUE(stream.Open("Replay\\a.rrf", CReplayStream::OPEN_READ)) << stream.GetError();
    EXPECT_EQ(stream.GetCharName(), "Aldwyn");
    EXPECT_EQ(stream.GetMapName(), "cells");
    EXPECT_EQ(stream.GetHeader().cellX, 3);
    EXPECT_EQ(stream.GetHeader().cellY, 4);
    EXPECT_EQ(stream.GetHeader().serverTypeTag, 10000);
    EXPECT_EQ(stream.GetHeader().recordCount, 3u);
    EXPECT_EQ(stream.GetHeader().duration, 1500u);
    EXPECT_EQ(stream.GetHeader().endOffset, file.size());
    EXPECT_EQ(stream.GetSignatureCopy(), CReplayStream::kSignatureFinished);
    EXPECT_EQ(stream.GetBlock(3), spec.block3);
    EXPECT_EQ(stream.GetBlock(2).size(), 254u);
    EXPECT_TRUE(stream.GetBlock(4).empty());
    EXPECT_TRUE(stream.GetBlock(26).empty());

    // Playing at speed 2 releases each record once its time has come.
    testsupport::ManualClock clock(9000);
    stream.SetMode(CReplayStream::MODE_PLAYING);
    stream.SetSpeed(2.0f);
    stream.StartClock();
    uint8_t buffer[256];
    uint16_t id = 0, length = 0;
    std::vector<uint16_t> ids;
    const auto frame = [&](uint32_t ms) {
        clock.Advance(ms);
        stream.AdvanceClock();
        while (stream.ReadNextPacket(buffer, sizeof buffer, &id, &length))
            ids.push_back(id);
    };
    frame(0);
    EXPECT_EQ(ids, (std::vector<uint16_t>{0x0858}));
    EXPECT_EQ(Bytes(buffer, buffer + length), spec.records[0].packet);
    frame(16); // 32 ms of the recording
    EXPECT_EQ(ids.size(), 1u);
    frame(16); // 64 ms
    EXPECT_EQ(ids, (std::vector<uint16_t>{0x0858, 0x008D}));
    EXPECT_EQ(Bytes(buffer, buffer + length), spec.records[1].packet);
    frame(500); // 1064 ms
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_EQ(Bytes(buffer, buffer + length), spec.records[2].packet);
}

TEST(ReplayStream, ScrambleLeavesATrailingPartAndUndoesItself)
{
    Bytes body = {1, 2, 3, 4, 5};
    CReplayStream::Scramble(body.data(), body.size(), 11, 13);
    EXPECT_NE(Bytes(body.begin(), body.begin() + 4), (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(body[4], 5);
    // Word 1 is XORed with (A + 1) x B.
    EXPECT_EQ(ReplayTestU32(body, 0), 0x04030201u ^ (12u * 13u));
    CReplayStream::Scramble(body.data(), body.size(), 11, 13);
    EXPECT_EQ(body, (Bytes{1, 2, 3, 4, 5}));
}

TEST(ReplayStream, DurationSplitsIntoHoursMinutesAndSeconds)
{
    ReplayFolder folder;
    testsupport::ManualClock clock(1000);
    CReplayStream stream;
    stream.StartClock();
    clock.Advance(3725000);
    stream.StopClock();
    EXPECT_EQ(stream.GetDurationHMS(), 1u | 2u << 16 | 5u << 24);
}

// Which received packets a recording keeps.
TEST(ReplayStream, RecordsFlaggedPacketsUIEventsAndChatOnlyWhenAllowed)
{
    ReplayFolder folder;
    CReplayStream stream;
    ASSERT_TRUE(stream.Open("Replay\\r.rrf", CReplayStream::OPEN_WRITE));
    const Bytes uiEvent = {0xAE, 0x08, 0x84, 0x03, 6, 0};
    const Bytes unflagged = {0x64, 0x00, 0, 0};
    const Bytes chat = fixtures::ReplayChatLine(7, "hi");
    EXPECT_TRUE(stream.RecordPacketVector(uiEvent, '*', 0));
    EXPECT_FALSE(stream.RecordPacketVector(unflagged, '*', 0));
    EXPECT_FALSE(stream.RecordPacketVector({}, '*', 0));
    EXPECT_FALSE(stream.RecordPacket(1, uiEvent.data(), '*', 0));
    EXPECT_TRUE(stream.RecordPacketVector(chat, '*', 0));
    uint8_t noChat[7] = {1, 1, 1, 1, 1, 1, 0};
    stream.SetOptionFlags(noChat, sizeof noChat);
    EXPECT_FALSE(stream.ShouldRecord(0x008D));
    EXPECT_FALSE(stream.RecordPacketVector(chat, '*', 0));
    EXPECT_TRUE(stream.ShouldRecord(0x0858));
    EXPECT_EQ(stream.GetRecordCount(), 2u);

    // Only the kept ids are kept, the latest copy.
    stream.KeepLatestPacket(0x01D6, 4, Bytes{0xD6, 0x01, 1, 0}.data());
    stream.KeepLatestPacket(0x01D6, 4, Bytes{0xD6, 0x01, 2, 0}.data());
    stream.KeepLatestPacket(0x0091, 2, Bytes{0x91, 0x00}.data());
    EXPECT_EQ(TestAccess<CReplayStream>::GetKeptPacket(stream, 0x01D6), (Bytes{0xD6, 0x01, 2, 0}));
    EXPECT_TRUE(TestAccess<CReplayStream>::GetKeptPacket(stream, 0x0091).empty());
}

// What a recording of the map keeps and plays back: the player's own walk (0x0087), other
// actors' walks (0x0086), position fixes (0x0088) and leavings (0x0080), each byte for byte;
// the client's own requests (0x007D, the map loaded; 0x0089, an action) are left out.
TEST(ReplayStream, ARecordingKeepsTheWalksAndPlaysThemBack)
{
    const auto packet = [](uint16_t id, size_t length) {
        Bytes p(length, 0);
        p[0] = static_cast<uint8_t>(id);
        p[1] = static_cast<uint8_t>(id >> 8);
        for (size_t i = 2; i < length; ++i)
            p[i] = static_cast<uint8_t>(i * 7 + id);
        return p;
    };
    fixtures::ReplaySpec spec;
    spec.records = {{0, packet(0x0087, 12)},  {10, packet(0x007D, 2)}, {20, packet(0x0086, 16)},
                    {30, packet(0x0089, 11)}, {40, packet(0x0088, 10)}, {50, packet(0x0080, 7)}};
    spec.durationMs = 100;
    ReplayFolder folder;
    ASSERT_TRUE(folder.Write("walks.rrf", fixtures::RecordReplay(spec)));
    CReplayStream stream;
    ASSERT_TRUE(stream.Open("Replay\\walks.rrf", CReplayStream::OPEN_READ)) << stream.GetError();
    EXPECT_EQ(stream.GetHeader().recordCount, 4u);

    testsupport::ManualClock clock(9000);
    stream.SetMode(CReplayStream::MODE_PLAYING);
    stream.SetSpeed(1.0f);
    stream.StartClock();
    uint8_t buffer[64];
    uint16_t id = 0, length = 0;
    std::vector<Bytes> played;
    for (int frame = 0; frame < 8; ++frame)
    {
        stream.AdvanceClock();
        while (stream.ReadNextPacket(buffer, sizeof buffer, &id, &length))
            played.emplace_back(buffer, buffer + length);
        clock.Advance(16);
    }
    EXPECT_EQ(played, (std::vector<Bytes>{spec.records[0].packet, spec.records[2].packet, spec.records[4].packet,
                                          spec.records[5].packet}));
}

// The periodic flush writes on its 1200th call only; a file whose program ended after it
// keeps the finished signature at 100 and the unfinished one in its header block, and
// then lasts as long as its last record.
TEST(ReplayStream, PeriodicFlushWritesEvery1200thCall)
{
    ReplayFolder folder;
    testsupport::ManualClock clock(100);
    TestAccess<CReplayStream>::ResetPeriodicFlushCount();
    CReplayStream stream;
    uint8_t map[CReplayStream::kMapRecordSize] = {'c'};
    stream.SetHeader(2026, 0x1000, "Aldwyn", map, 0, 1, 1, 0, 0, 0, 0);
    ASSERT_TRUE(stream.Open("Replay\\p.rrf", CReplayStream::OPEN_WRITE));
    stream.FlushFile(CReplayStream::FLUSH_START);
    stream.MarkPacketStreamStart();
    stream.StartClock();
    clock.Advance(700);
    ASSERT_TRUE(stream.RecordPacketVector(fixtures::ReplayChatLine(7, "one"), '*', 0));
    std::vector<std::string> names = folder.Names();
    ASSERT_EQ(names.size(), 1u); // the recording is written under a temporary name
    const std::string temp = "Replay/" + names[0];
    const auto headerBlockCopy = [&] {
        const Bytes bytes = folder.folder.Read(temp);
        const size_t at = ReplayTestU32(bytes, 112 + 2 * 10 + 6);
        Bytes block(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at) + 254);
        return ReplayTestU32(bytes, 112 + 2 * 10 + 2) == 254 ? block : Bytes();
    };
    for (int call = 1; call < 1200; ++call)
        ASSERT_EQ(stream.FlushFile(CReplayStream::FLUSH_PERIODIC), 1);
    EXPECT_EQ(ReplayTestU32(folder.folder.Read(temp), 112 + 25 * 10), 0u); // no index yet
    ASSERT_EQ(stream.FlushFile(CReplayStream::FLUSH_PERIODIC), 1);
    const Bytes flushed = folder.folder.Read(temp);
    EXPECT_EQ(flushed[112 + 25 * 10], 111);
    EXPECT_EQ(ReplayTestU32(flushed, 100), CReplayStream::kSignatureFinished);
    EXPECT_FALSE(headerBlockCopy().empty());
    // The next 1199 calls write nothing.
    for (int call = 1; call < 1200; ++call)
        stream.FlushFile(CReplayStream::FLUSH_PERIODIC);
    EXPECT_EQ(folder.folder.Read(temp), flushed);
    ASSERT_TRUE(stream.RecordPacketVector(fixtures::ReplayChatLine(7, "two"), '*', 0));

    // The file as a crash would leave it.
    ASSERT_TRUE(folder.Write("crashed.rrf", flushed));
    CReplayStream reader;
    ASSERT_TRUE(reader.Open("Replay\\crashed.rrf", CReplayStream::OPEN_READ)) << reader.GetError();
    EXPECT_EQ(reader.GetSignature(), CReplayStream::kSignatureFinished);
    EXPECT_EQ(reader.GetSignatureCopy(), CReplayStream::kSignatureUnfinished);
    EXPECT_EQ(reader.GetHeader().recordCount, 1u);
    EXPECT_EQ(reader.GetHeader().duration, 700u);

    // A clean close puts the file in its place with equal signatures.
    stream.CloseFile();
    ASSERT_TRUE(folder.folder.Exists("Replay/p.rrf"));
    CReplayStream closed;
    ASSERT_TRUE(closed.Open("Replay\\p.rrf", CReplayStream::OPEN_READ));
    EXPECT_EQ(closed.GetSignatureCopy(), closed.GetSignature());
    EXPECT_EQ(closed.GetHeader().recordCount, 2u);
}

// Broken files are refused with a reason or read only as far as they hold: never a
// crash, a read past the file or an allocation the file does not back.
TEST(ReplayStream, BrokenFilesAreRefusedOrReadOnlyAsFarAsTheyHold)
{
    const Bytes good = fixtures::RecordReplay(ThreeRecords());
    ASSERT_FALSE(good.empty());
    ReplayFolder folder;
    const size_t block2At = ReplayTestU32(good, 112 + 2 * 10 + 6);
    const size_t block1At = ReplayTestU32(good, 112 + 1 * 10 + 6);

    struct Case
    {
        const char* what;
        std::function<void(Bytes&)> damage;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"unknown signature", [](Bytes& b) { b[101] = 'X'; }, false},
        {"cut inside the index", [](Bytes& b) { b.resize(200); }, false},
        {"header block past the end", [&](Bytes& b) { ReplayTestPutU32(b, 112 + 2 * 10 + 6, 0x7FFFFFF0); }, false},
        {"header block of 4 GB", [&](Bytes& b) { ReplayTestPutU32(b, 112 + 2 * 10 + 2, 0xFFFFFFFF); }, false},
        {"header block without its start", [&](Bytes& b) { b[block2At] ^= 0xFF; }, false},
        {"block number past the last ends the index", [](Bytes& b) { b[112 + 24 * 10] = 26; }, true},
        {"state block past the end",
         [](Bytes& b) { ReplayTestPutU32(b, 112 + 3 * 10 + 2, 0x10000000); }, true},
        {"record of length 1", [&](Bytes& b) { b[block1At + 8] = 1; b[block1At + 9] = 0; }, true},
        {"record longer than the file", [&](Bytes& b) { b[block1At + 8] = 0xFF; b[block1At + 9] = 0xFF; }, true},
        {"records cut off", [&](Bytes& b) { b.resize(block1At + 20); }, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Bytes bytes = good;
        c.damage(bytes);
        ASSERT_TRUE(folder.Write("broken.rrf", bytes));
        CReplayStream stream;
        const bool opened = stream.Open("Replay\\broken.rrf", CReplayStream::OPEN_READ);
        EXPECT_EQ(opened, c.opens);
        if (!opened)
        {
            EXPECT_FALSE(stream.GetError().empty());
            EXPECT_FALSE(stream.IsOpen());
            EXPECT_EQ(stream.GetHeader().recordCount, 0u);
            continue;
        }
        EXPECT_TRUE(stream.GetBlock(3).size() == 0 || stream.GetBlock(3) == ThreeRecords().block3);
        testsupport::ManualClock clock(1);
        stream.SetMode(CReplayStream::MODE_PLAYING);
        stream.StartClock();
        clock.Advance(100000);
        stream.AdvanceClock();
        stream.SetMode(CReplayStream::MODE_PLAYING);
        uint8_t buffer[64];
        uint16_t id = 0, length = 0;
        int read = 0;
        while (stream.ReadNextPacket(buffer, sizeof buffer, &id, &length))
            ++read;
        EXPECT_LE(read, 3);
    }

    // Every cut of the file is refused or read safely.
    for (size_t size = 0; size < good.size(); size += 7)
    {
        ASSERT_TRUE(folder.Write("cut.rrf", Bytes(good.begin(), good.begin() + static_cast<long>(size))));
        CReplayStream stream;
        if (stream.Open("Replay\\cut.rrf", CReplayStream::OPEN_READ))
            stream.GetLastRecordTime();
    }
}

TEST(ReplayStream, PlaybackClockFollowsTheSpeedAndStopsAtTheEnd)
{
    ReplayFolder folder;
    ASSERT_TRUE(folder.Write("c.rrf", fixtures::RecordReplay(ThreeRecords())));
    testsupport::ManualClock clock(500);
    CReplayStream stream;
    ASSERT_TRUE(stream.Open("Replay\\c.rrf", CReplayStream::OPEN_READ));
    stream.SetMode(CReplayStream::MODE_PLAYING);
    stream.StartClock();
    struct Step
    {
        float speed;
        uint32_t advance;
    };
    for (const Step& step : {Step{2.0f, 32}, Step{0.25f, 4}, Step{1.0f, 16}, Step{4.0f, 64}})
    {
        stream.SetSpeed(step.speed);
        const uint32_t before = stream.GetElapsed();
        clock.Advance(16);
        EXPECT_EQ(stream.AdvanceClock(), 1);
        EXPECT_EQ(stream.GetElapsed() - before, step.advance) << step.speed;
    }
    // Paused, the clock stands still.
    stream.SetMode(CReplayStream::MODE_PAUSED);
    const uint32_t paused = stream.GetElapsed();
    clock.Advance(300);
    EXPECT_EQ(stream.AdvanceClock(), 1);
    EXPECT_EQ(stream.GetElapsed(), paused);
    // The end pauses the playback once.
    stream.SetMode(CReplayStream::MODE_PLAYING);
    clock.Advance(5000);
    EXPECT_EQ(stream.AdvanceClock(), 0);
    EXPECT_EQ(stream.GetElapsed(), 1500u);
    EXPECT_EQ(stream.GetMode(), CReplayStream::MODE_PAUSED);
    clock.Advance(16);
    EXPECT_EQ(stream.AdvanceClock(), 1);
    EXPECT_EQ(stream.GetElapsed(), 1500u);
    uint8_t buffer[64];
    uint16_t id = 0;
    EXPECT_FALSE(stream.ReadNextPacket(buffer, sizeof buffer, &id, nullptr)); // paused: nothing read
}

TEST(ReplayStream, SpeedStepsAndTheirFactors)
{
    CReplayStream stream;
    struct Row
    {
        float speed;
        int index;
        float scale;
        float factor;
    };
    for (const Row& row : {Row{0.25f, 1, 4.0f, 1.4f}, Row{0.5f, 2, 2.0f, 1.2f}, Row{1.0f, 3, 1.0f, 1.0f},
                           Row{2.0f, 4, 0.5f, 0.8f}, Row{4.0f, 5, 0.25f, 0.6f}, Row{16.0f, 7, 0.0625f, 0.2f},
                           Row{3.0f, 0, 1.0f, 1.0f}})
    {
        stream.SetSpeed(row.speed);
        EXPECT_EQ(stream.GetSpeedIndex(), row.index) << row.speed;
        EXPECT_FLOAT_EQ(stream.GetTimeScale(), row.scale) << row.speed;
        EXPECT_FLOAT_EQ(stream.GetActionSpeedFactor(), row.factor) << row.speed;
    }
    stream.SetSpeed(4.0f);
    stream.SpeedUp();
    EXPECT_FLOAT_EQ(stream.GetSpeed(), 4.0f);
    for (int i = 0; i < 5; ++i)
        stream.SlowDown();
    EXPECT_FLOAT_EQ(stream.GetSpeed(), 0.25f);
    stream.SpeedUp();
    EXPECT_FLOAT_EQ(stream.GetSpeed(), 0.5f);
}

TEST(ReplayStream, ModesSetThePlaybackFlag)
{
    ScopedRestore<int> playing{g_replayPlaying, 0};
    CReplayStream stream;
    struct Row
    {
        int asked;
        int mode;
        int playing; // the flag afterwards, starting from the previous row's
    };
    for (const Row& row : {Row{6, 6, 1}, Row{4, 1, 1}, Row{2, 2, 0}, Row{5, 6, 0}, Row{8, 8, 1}, Row{0, 1, 1},
                           Row{3, 3, 0}, Row{9, 1, 0}, Row{7, 7, 1}})
    {
        EXPECT_EQ(stream.SetMode(row.asked), 1);
        EXPECT_EQ(stream.GetMode(), row.mode) << row.asked;
        EXPECT_EQ(g_replayPlaying, row.playing) << row.asked;
    }
    EXPECT_TRUE(stream.IsUIEventAllowed(100));
    EXPECT_FALSE(stream.IsUIEventAllowed(196));
    EXPECT_FALSE(stream.IsUIEventAllowed(187)); // option flag 8 is on
    stream.SetMode(1);
    EXPECT_FALSE(stream.IsUIEventAllowed(100));
}

TEST(ReplayMgr, NewRecordingTakesTheSmallestFreeNumber)
{
    ReplayFolder folder;
    CReplayMgr manager;
    manager.SetUseGivenName(false);
    for (const char* name : {"VelkarisReplay_0002.rrf", "VelkarisReplay_0001.rrf", "VelkarisReplay_0004.rrf"})
        ASSERT_TRUE(folder.Write(name, Bytes{0}));
    CReplayStream stream;
    manager.SetStream(&stream);
    ASSERT_EQ(manager.OpenFile(CReplayStream::OPEN_WRITE), CReplayMgr::OPEN_DONE);
    ASSERT_EQ(stream.FlushFile(CReplayStream::FLUSH_START), 1);
    stream.CloseFile();
    EXPECT_TRUE(folder.folder.Exists("Replay/VelkarisReplay_0003.rrf"));

    EXPECT_EQ(CReplayMgr::NumberOf("VelkarisReplay_0042.rrf"), 42);
    EXPECT_EQ(CReplayMgr::NumberOf("VelkarisReplay_042.rrf"), 0);
    EXPECT_FALSE(CReplayMgr::HasRrfExtension(nullptr));
    EXPECT_TRUE(CReplayMgr::HasRrfExtension("a.rrf"));
    EXPECT_FALSE(CReplayMgr::HasRrfExtension("a.rrf.tmp"));

    manager.RefreshList();
    ASSERT_EQ(manager.GetList().size(), 4u);
    EXPECT_FALSE(manager.Select(-1));
    EXPECT_TRUE(manager.Select(10));
    EXPECT_EQ(manager.GetSelected(), 3);
    EXPECT_EQ(manager.GetFileName(4), nullptr);
}

// A name the player typed names a file in the replay folder only, and never one in use.
TEST(ReplayMgr, GivenNamesStayInTheFolderAndAreNotReused)
{
    ReplayFolder folder;
    CReplayMgr manager;
    CReplayStream stream;
    EXPECT_EQ(manager.OpenFile(CReplayStream::OPEN_WRITE), CReplayMgr::OPEN_FAILED); // no stream yet
    manager.SetStream(&stream);
    EXPECT_EQ(CReplayMgr::CleanName("..\\..\\etc/x:y"), "etcxy");
    EXPECT_EQ(CReplayMgr::CleanName("a...b"), "a.b");

    manager.SetFileName("..\\outside");
    ASSERT_EQ(manager.OpenFile(CReplayStream::OPEN_WRITE), CReplayMgr::OPEN_DONE);
    ASSERT_EQ(stream.FlushFile(CReplayStream::FLUSH_START), 1);
    stream.CloseFile();
    EXPECT_TRUE(folder.folder.Exists("Replay/outside.rrf"));

    manager.SetFileName("outside");
    EXPECT_EQ(manager.OpenFile(CReplayStream::OPEN_WRITE), CReplayMgr::OPEN_NAME_TAKEN);
    EXPECT_EQ(manager.GetCurrentName(), "");

    // Playback needs a selection in a list that is not empty.
    CReplayMgr fresh;
    fresh.SetStream(&stream);
    EXPECT_EQ(fresh.OpenFile(CReplayStream::OPEN_READ), CReplayMgr::OPEN_FAILED);
}

// Two clients in one folder pick the same free number; each recording is kept, the
// later under the next free one, and only the owner can read either.
TEST(ReplayMgr, TwoRecordingsOfOneNameAreBothKept)
{
    ReplayFolder folder;
    CReplayStream first, second;
    ASSERT_TRUE(first.Open("Replay\\VelkarisReplay_0001.rrf", CReplayStream::OPEN_WRITE));
    ASSERT_TRUE(second.Open("Replay\\VelkarisReplay_0001.rrf", CReplayStream::OPEN_WRITE));
    ASSERT_TRUE(folder.Write("VelkarisReplay_0002.rrf", Bytes{7})); // made meanwhile too
    ASSERT_EQ(first.FlushFile(CReplayStream::FLUSH_START), 1);
    ASSERT_EQ(second.FlushFile(CReplayStream::FLUSH_START), 1);
    first.CloseFile();
    second.CloseFile();
    EXPECT_EQ(first.CommittedPath(), folder.folder / "Replay/VelkarisReplay_0001.rrf");
    EXPECT_EQ(second.CommittedPath(), folder.folder / "Replay/VelkarisReplay_0003.rrf");
    EXPECT_EQ(folder.folder.Read("Replay/VelkarisReplay_0002.rrf"), Bytes{7});
    for (const char* name : {"Replay/VelkarisReplay_0001.rrf", "Replay/VelkarisReplay_0003.rrf"})
    {
        CReplayStream reader;
        EXPECT_TRUE(reader.Open(std::string(name).replace(6, 1, "\\"), CReplayStream::OPEN_READ)) << name;
        std::error_code error;
        const auto perms = std::filesystem::status(folder.folder / name, error).permissions();
        EXPECT_EQ(perms & std::filesystem::perms::all, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << name;
    }
    EXPECT_EQ(folder.Names().size(), 3u);

    struct Case
    {
        const char* path;
        int attempt;
        const char* next;
    } cases[] = {{"/r/VelkarisReplay_0009.rrf", 0, "/r/VelkarisReplay_0009.rrf"},
                 {"/r/VelkarisReplay_0009.rrf", 1, "/r/VelkarisReplay_0010.rrf"},
                 {"/r/VelkarisReplay_9999.rrf", 1, "/r/VelkarisReplay_10000.rrf"},
                 {"/r/duel.rrf", 1, "/r/duel_2.rrf"},
                 {"/r/duel.rrf", 3, "/r/duel_4.rrf"},
                 {"/r/2024.rrf", 1, "/r/2024_2.rrf"},
                 {"/r_1/noext", 1, "/r_1/noext_2"}};
    for (const Case& c : cases)
        EXPECT_EQ(CReplayStream::ReplayNameAfter(c.path, c.attempt), c.next) << c.path << " " << c.attempt;
}
