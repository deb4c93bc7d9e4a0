#pragma once

#include "platform/fs/DiskFile.h"
#include "platform/fs/ReplacementFile.h"
#include "platform/system/TestAccess.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// 1 while a replay is being played back (replay modes 6 to 8): the network poll then takes
// its packets from the file, nothing is sent and no keep-alive runs.
extern int g_replayPlaying;

// The one replay file of the process and everything about it: the recorder that writes
// received packets and interface events with their time stamps, the reader that hands
// them back at the recorded pace, the file's header and block index, and the mode.
//
// File layout: a 100-byte text header, a 12-byte signature block at 100, a 26-entry
// block index at 112 and the data area from 372 (state blocks, the header block 2 and
// the packet records). Every block and record body is scrambled with a word XOR keyed
// by the recording's date and time. The scramble keeps nothing secret and proves
// nothing: a file to play is untrusted input, and every offset, length and count read
// from it is checked against the file before it is used.
//
// A recording is written under a temporary name and put in place by its close, once it
// is complete and on the disk; the periodic flush keeps the header of the temporary file
// current, so the records up to the last flush describe themselves.
class CReplayStream
{
public:
    enum OpenKind
    {
        OPEN_NONE = -1,
        OPEN_WRITE = 31,
        OPEN_READ = 32,
    };
    enum Mode
    {
        MODE_IDLE = 1,
        MODE_RECORDING = 2,
        MODE_RECORDING_HELD = 3,
        MODE_PAUSED = 6,
        MODE_PLAYING = 7,
        MODE_PLAYING_HELD = 8,
    };
    enum WriteKind
    {
        WRITE_APPEND = 14,
    };
    enum FlushKind
    {
        FLUSH_START = 11,
        FLUSH_PERIODIC = 12,
        FLUSH_CLOSE = 13,
    };

    static constexpr size_t kTextHeaderSize = 100;
    static constexpr size_t kSignatureOffset = 100;
    static constexpr size_t kIndexOffset = 112;
    static constexpr size_t kIndexEntries = 26;
    static constexpr size_t kIndexEntrySize = 10;
    static constexpr size_t kDataOffset = 372;
    static constexpr size_t kHeaderBlockSize = 254;
    static constexpr size_t kRecordHeaderSize = 10;
    static constexpr int kLastBlock = 25;
    static constexpr uint16_t kIndexEndMark = 111;
    static constexpr uint32_t kSignatureFinished = 0x56454C05;   // 05 4C 45 56
    static constexpr uint32_t kSignatureUnfinished = 0x55444B05; // 05 4B 44 55
    static constexpr size_t kOptionFlags = 30;
    // The option flag that records chat: the chat window shows during its playback.
    static constexpr size_t kChatOptionFlag = 6;
    static constexpr size_t kNameSize = 64;
    static constexpr size_t kMapRecordSize = 20;
    static constexpr int kKeepSlots = 3063;
    static constexpr int kPeriodicFlushCalls = 1200;
    // The interface events that windows and the game mode record.
    static constexpr uint16_t kUIEventPacket = 0x08AE;
    static constexpr char kStampLive = '*';
    static constexpr char kStampExtra = '+';

    struct IndexEntry
    {
        uint16_t block = 0;
        uint32_t length = 0;
        uint32_t offset = 0;
    };

    // The values of the header block (block 2).
    struct Header
    {
        uint32_t dateWord = 0;
        uint32_t timeWord = 0;
        int32_t serviceType = 0;
        int32_t serverTypeTag = 0; // 10000 + server type
        int32_t sex = 0;
        std::array<uint8_t, kNameSize> charName{};
        std::array<uint8_t, kMapRecordSize> mapRecord{};
        int32_t mapNumber = 0;
        int32_t cellX = 0;
        int32_t cellY = 0;
        int32_t sessionValue = 0;
        uint32_t duration = 0;
        uint32_t recordCount = 0;
        uint32_t endOffset = 0;
    };

    static CReplayStream* GetInstance();

    CReplayStream();
    ~CReplayStream();
    CReplayStream(const CReplayStream&) = delete;
    CReplayStream& operator=(const CReplayStream&) = delete;

    // ---- Header -------------------------------------------------------------------------
    void ResetHeader();
    // False when the name or the map record is missing. name: up to 64 bytes (a shorter
    // text ends at its 0 byte); mapRecord: 16 bytes of map name and the value after it.
    bool SetHeader(uint32_t dateWord, uint32_t timeWord, const char* name, const uint8_t* mapRecord,
                   int mapNumber, int cellX, int cellY, int sessionValue, int serviceType, int serverType,
                   int sex);
    const Header& GetHeader() const { return m_header; }
    std::string GetCharName() const;
    std::string GetMapName() const;
    void SetOptionFlags(const uint8_t* bytes, size_t length);
    const std::array<uint8_t, kOptionFlags>& GetOptionFlags() const { return m_optionFlags; }
    // Where the recording bar stood when a map change took it down; the bar made again
    // after the change goes back there.
    void SetRecordBarPosition(int x, int y) { m_recordBar = {x, y}; }
    std::array<int, 2> GetRecordBarPosition() const { return m_recordBar; }
    uint32_t GetSignature() const { return m_signature; }
    uint32_t GetSignatureCopy() const { return m_signatureCopy; }
    const std::array<IndexEntry, kIndexEntries>& GetIndex() const { return m_index; }

    // ---- Files --------------------------------------------------------------------------
    // path is a program name ("Replay\\x.rrf"). Writing creates a temporary file beside it;
    // reading checks the signature, the index and the header block.
    bool Open(const std::string& path, int kind);
    // A written file is flushed and put in place; a read one is closed. Nothing when no
    // file is open. False only when a recording could not be written or put in place.
    bool CloseFile();
    // The name a finished recording of path takes when attempt names before it are
    // taken: path itself first, then the next numbers.
    static std::string ReplayNameAfter(const std::string& path, int attempt);
    // Where the last finished recording was put (empty when it was not).
    const std::string& CommittedPath() const { return m_writeFile.CommittedPath(); }
    bool IsOpen() const { return m_kind != OPEN_NONE; }
    int GetOpenKind() const { return m_kind; }
    // Why the last Open for reading failed; empty after a success.
    const std::string& GetError() const { return m_error; }
    // A write to the recording failed: the recorder stops at the last whole record.
    bool HasWriteFailed() const { return m_writeFailed; }

    // ---- Blocks ---------------------------------------------------------------------------
    // Scrambles the bytes in place and writes them: kind 14 appends the block, any other
    // kind rewrites it where the index says, with the index's length.
    bool WriteBlock(int block, std::vector<uint8_t>& bytes, int kind);
    bool WriteBlockRaw(int block, size_t length, uint8_t* bytes, int kind);
    int FlushFile(int kind);
    void MarkPacketStreamStart();
    // The block's bytes read back and unscrambled; empty when missing or damaged.
    std::vector<uint8_t> GetBlock(int block);
    size_t GetBlockCopy(int block, uint8_t* destination, size_t capacity);

    // ---- Recording ------------------------------------------------------------------------
    bool ShouldRecord(uint16_t id) const;
    bool RecordPacket(size_t length, const uint8_t* bytes, char stamp, uint32_t extra);
    bool RecordPacketVector(const std::vector<uint8_t>& bytes, char stamp, uint32_t extra);
    void KeepLatestPacket(uint16_t id, size_t length, const uint8_t* bytes);
    // The kept packets and the packets the session builds, stamped at the clock start.
    void RecordInitialPackets(const std::vector<std::vector<uint8_t>>& sessionPackets);
    void StartClock();
    void StopClock();
    void ResetCounters();
    // Hours in the low 16 bits, minutes in bits 16..23, seconds in bits 24..31.
    uint32_t GetDurationHMS() const;

    // ---- Modes and playback ----------------------------------------------------------------
    int SetMode(int mode);
    int GetMode() const { return m_mode; }
    bool IsRecordingMode() const { return m_mode >= MODE_IDLE && m_mode <= MODE_RECORDING_HELD; }
    void ResetPlayback();
    // Once a frame; 0 on the frame the end of the recording is reached.
    int AdvanceClock();
    // The next record whose time has come, in mode 7 only. destination holds at least
    // capacity bytes; a record longer than that, shorter than an id or running past the
    // file ends the playback's records.
    bool ReadNextPacket(uint8_t* destination, size_t capacity, uint16_t* id, uint16_t* length);
    uint32_t GetLastRecordTime();
    void SpeedUp();
    void SlowDown();
    float GetSpeed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    int GetSpeedIndex() const;
    float GetTimeScale() const;
    float GetActionSpeedFactor() const;
    bool IsCompatible(int serverType) const;
    bool IsUIEventAllowed(int windowId) const;
    uint32_t GetElapsed() const { return m_elapsed; }
    uint32_t GetClockStartTime() const { return m_clockStartTime; }
    void MoveClockStart(uint32_t ms) { m_clockStartTime += ms; }
    uint32_t GetFrameCounter() const { return m_frameCounter; }
    uint32_t GetRecordCount() const { return m_recordCount; }

    // The word XOR of bodies; the same call scrambles and unscrambles.
    static void Scramble(uint8_t* bytes, size_t length, uint32_t a, uint32_t b);
    // A's and B's derivation from the date and time words.
    static uint32_t ScrambleA(uint32_t dateWord) { return dateWord >> 7; }
    static uint32_t ScrambleB(uint32_t timeWord) { return timeWord >> 8; }

    // The 100-byte text header and the 254-byte header block as they are written.
    static std::array<uint8_t, kTextHeaderSize> MakeTextHeader();
    std::vector<uint8_t> BuildHeaderBlock() const;

private:
    template <class> friend struct ::TestAccess;

    // The periodic flushes counted toward the next one; shared by every stream of the
    // process, like the one recorder.
    static int& PeriodicFlushCalls();

    bool ParseHeaderBlock(const std::vector<uint8_t>& block);
    void ClearHeaderValues();
    void FailOpen(const std::string& why);
    bool WriteAt(uint64_t offset, const void* data, size_t length);
    bool ReadAt(uint64_t offset, void* data, size_t length);
    void ScrambleBody(uint8_t* bytes, size_t length) const;
    std::vector<uint8_t> IndexBytes() const;
    const IndexEntry* FindIndexEntry(int block) const;

    int m_mode = MODE_IDLE;
    uint32_t m_frameCounter = 0;
    uint32_t m_clockStartFrame = 0;
    uint32_t m_clockStartTime = 0;
    uint32_t m_lastTick = 0;
    uint32_t m_elapsed = 0;
    float m_speed = 1.0f;

    Header m_header;
    uint32_t m_signature = kSignatureFinished;
    uint32_t m_signatureCopy = kSignatureFinished;
    std::array<uint8_t, kOptionFlags> m_optionFlags{};
    std::array<int, 2> m_recordBar{};
    std::array<IndexEntry, kIndexEntries> m_index{};

    int m_kind = OPEN_NONE;
    platform::ReplacementFile m_writeFile;
    platform::DiskFile m_readFile;
    uint64_t m_fileSize = 0;
    uint64_t m_offset = 0;
    uint32_t m_recordCount = 0;
    uint64_t m_readOffset = 0;
    uint32_t m_scrambleA = 0;
    uint32_t m_scrambleB = 0;
    bool m_writeFailed = false;
    std::string m_error;

    std::vector<bool> m_keepEnabled;
    std::vector<std::vector<uint8_t>> m_kept;
};
