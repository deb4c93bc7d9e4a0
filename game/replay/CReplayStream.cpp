#include "game/replay/CReplayStream.h"

#include "app/net/CPacketLengthTable.h"
#include "foundation/file/CByteReader.h"
#include "foundation/data/TaggedBlock.h"
#include "platform/fs/Path.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

int g_replayPlaying = 0;

namespace CReplayStreamFormat
{

// Chat packets are recorded only while the recording's chat option (flag 6) is on.
constexpr uint16_t kChatPackets[] = {0x008D, 0x008E, 0x0097, 0x0109, 0x017F, 0x02DC};
constexpr size_t kChatOption = 6;
constexpr uint16_t kKeptPackets[] = {0x01D6, 0x099B};

enum Tag : uint16_t
{
    TAG_START = 950,
    TAG_END = 951,
    TAG_SIGNATURE_COPY = 960,
    TAG_SERVICE_TYPE = 961,
    TAG_SERVER_TYPE = 962,
    TAG_SEX = 963,
    TAG_NAME = 964,
    TAG_MAP = 965,
    TAG_MAP_NUMBER = 966,
    TAG_CELL_X = 967,
    TAG_CELL_Y = 968,
    TAG_SESSION_VALUE = 969,
    TAG_DURATION = 970,
    TAG_RECORD_COUNT = 971,
    TAG_END_OFFSET = 972,
    TAG_OPTIONS = 973,
};

void PutU32(uint8_t* at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t GetU32(const uint8_t* at)
{
    return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 | static_cast<uint32_t>(at[2]) << 16 |
           static_cast<uint32_t>(at[3]) << 24;
}

// Copies a field from a header-block record: never more than the field holds, and a
// shorter record changes only the first bytes.
void CopyField(const TaggedRecord& record, void* field, size_t fieldSize)
{
    std::memcpy(field, record.data, std::min(record.length, fieldSize));
}

} // namespace CReplayStreamFormat

CReplayStream* CReplayStream::GetInstance()
{
    static CReplayStream stream;
    return &stream;
}

CReplayStream::CReplayStream()
    : m_lastTick(platform::Clock::Milliseconds()), m_keepEnabled(kKeepSlots, false), m_kept(kKeepSlots)
{
    m_optionFlags.fill(1);
    for (uint16_t id : CReplayStreamFormat::kKeptPackets)
        m_keepEnabled[id] = true;
}

CReplayStream::~CReplayStream()
{
    CloseFile();
}

int& CReplayStream::PeriodicFlushCalls()
{
    static int calls = 0;
    return calls;
}

// ---- Header ---------------------------------------------------------------------------------

void CReplayStream::ClearHeaderValues()
{
    m_header = Header{};
    m_signature = kSignatureFinished;
    m_signatureCopy = kSignatureFinished;
}

void CReplayStream::ResetHeader()
{
    // A file still open would otherwise be lost with its handle.
    CloseFile();
    ClearHeaderValues();
    m_kind = OPEN_NONE;
    m_offset = 0;
    m_recordCount = 0;
}

bool CReplayStream::SetHeader(uint32_t dateWord, uint32_t timeWord, const char* name, const uint8_t* mapRecord,
                              int mapNumber, int cellX, int cellY, int sessionValue, int serviceType, int serverType,
                              int sex)
{
    if (!name || !mapRecord)
        return false;
    m_header.dateWord = dateWord;
    m_header.timeWord = timeWord;
    m_header.charName.fill(0);
    // The last byte stays 0 so the name always ends inside its field.
    std::memcpy(m_header.charName.data(), name, strnlen(name, kNameSize - 1));
    std::memcpy(m_header.mapRecord.data(), mapRecord, kMapRecordSize);
    m_header.mapNumber = mapNumber;
    m_header.cellX = cellX;
    m_header.cellY = cellY;
    m_header.sessionValue = sessionValue;
    m_header.serviceType = serviceType;
    m_header.serverTypeTag = 10000 + serverType;
    m_header.sex = sex;
    m_signature = kSignatureFinished;
    m_signatureCopy = kSignatureFinished;
    return true;
}

std::string CReplayStream::GetCharName() const
{
    const auto* name = reinterpret_cast<const char*>(m_header.charName.data());
    return std::string(name, strnlen(name, kNameSize));
}

std::string CReplayStream::GetMapName() const
{
    const auto* map = reinterpret_cast<const char*>(m_header.mapRecord.data());
    return std::string(map, strnlen(map, 16));
}

void CReplayStream::SetOptionFlags(const uint8_t* bytes, size_t length)
{
    if (bytes)
        std::memcpy(m_optionFlags.data(), bytes, std::min(length, kOptionFlags));
}

std::array<uint8_t, CReplayStream::kTextHeaderSize> CReplayStream::MakeTextHeader()
{
    std::array<uint8_t, kTextHeaderSize> text{};
    char line[kTextHeaderSize + 1] = {};
    // "※" in the client's code page.
    std::snprintf(line, sizeof line, "<< Velkaris Replay File Version 0.%02d >>\r\n \xA1\xD8 Do not modify file! ", 5);
    std::memcpy(text.data(), line, std::min(std::strlen(line), kTextHeaderSize));
    text[95] = '\r';
    text[96] = '\n';
    text[97] = 0;
    return text;
}

std::vector<uint8_t> CReplayStream::BuildHeaderBlock() const
{
    using namespace CReplayStreamFormat;
    std::vector<uint8_t> block;
    block.reserve(kHeaderBlockSize);
    AppendTaggedMarker(block, TAG_START);
    AppendTaggedValue(block, TAG_SERVICE_TYPE, m_header.serviceType);
    AppendTaggedValue(block, TAG_SERVER_TYPE, m_header.serverTypeTag);
    AppendTaggedValue(block, TAG_SEX, m_header.sex);
    AppendTaggedBlock(block, TAG_NAME, m_header.charName.data(), kNameSize);
    AppendTaggedBlock(block, TAG_MAP, m_header.mapRecord.data(), kMapRecordSize);
    AppendTaggedValue(block, TAG_MAP_NUMBER, m_header.mapNumber);
    AppendTaggedValue(block, TAG_CELL_X, m_header.cellX);
    AppendTaggedValue(block, TAG_CELL_Y, m_header.cellY);
    AppendTaggedValue(block, TAG_SESSION_VALUE, m_header.sessionValue);
    AppendTaggedValue(block, TAG_DURATION, m_header.duration);
    AppendTaggedValue(block, TAG_RECORD_COUNT, m_header.recordCount);
    AppendTaggedValue(block, TAG_END_OFFSET, m_header.endOffset);
    AppendTaggedBlock(block, TAG_OPTIONS, m_optionFlags.data(), kOptionFlags);
    AppendTaggedValue(block, TAG_SIGNATURE_COPY, m_signatureCopy);
    AppendTaggedMarker(block, TAG_END);
    return block;
}

bool CReplayStream::ParseHeaderBlock(const std::vector<uint8_t>& block)
{
    using namespace CReplayStreamFormat;
    CByteReader reader(block.data(), block.size());
    uint16_t tag = 0;
    uint32_t length = 0;
    if (!reader.U16(tag) || !reader.U32(length) || tag != TAG_START)
        return false;
    // The start record's own length is not looked at: the records follow its header.
    while (reader.Remaining() >= TAGGED_BLOCK_HEADER::kSize)
    {
        reader.U16(tag);
        reader.U32(length);
        if (tag == TAG_END)
            break;
        // A record that runs past the block ends it, as the block's end would.
        if (length > reader.Remaining())
            break;
        const TaggedRecord record{tag, reader.Raw(length), length};
        switch (tag)
        {
        case TAG_SERVICE_TYPE: CopyTaggedValue(record, &m_header.serviceType); break;
        case TAG_SERVER_TYPE: CopyTaggedValue(record, &m_header.serverTypeTag); break;
        case TAG_SEX: CopyTaggedValue(record, &m_header.sex); break;
        case TAG_NAME:
            CopyField(record, m_header.charName.data(), kNameSize - 1);
            break;
        case TAG_MAP: CopyField(record, m_header.mapRecord.data(), kMapRecordSize); break;
        case TAG_MAP_NUMBER: CopyTaggedValue(record, &m_header.mapNumber); break;
        case TAG_CELL_X: CopyTaggedValue(record, &m_header.cellX); break;
        case TAG_CELL_Y: CopyTaggedValue(record, &m_header.cellY); break;
        case TAG_SESSION_VALUE: CopyTaggedValue(record, &m_header.sessionValue); break;
        case TAG_DURATION: CopyTaggedValue(record, &m_header.duration); break;
        case TAG_RECORD_COUNT: CopyTaggedValue(record, &m_header.recordCount); break;
        case TAG_END_OFFSET: CopyTaggedValue(record, &m_header.endOffset); break;
        case TAG_OPTIONS: CopyField(record, m_optionFlags.data(), kOptionFlags); break;
        case TAG_SIGNATURE_COPY: CopyTaggedValue(record, &m_signatureCopy); break;
        default: break;
        }
    }
    return true;
}

// ---- Files ----------------------------------------------------------------------------------

void CReplayStream::FailOpen(const std::string& why)
{
    m_readFile.Close();
    m_writeFile.Discard();
    ClearHeaderValues();
    m_index = {};
    m_kind = OPEN_NONE;
    m_fileSize = 0;
    m_error = why;
}

std::string CReplayStream::ReplayNameAfter(const std::string& path, int attempt)
{
    if (attempt <= 0)
        return path;
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    const size_t stemEnd = dot != std::string::npos && (slash == std::string::npos || dot > slash) ? dot : path.size();
    const std::string stem = path.substr(0, stemEnd), extension = path.substr(stemEnd);
    // "..._0007" goes on counting from its number, keeping its width; another name gets
    // "_2", "_3", ...
    size_t digits = stem.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(stem[digits - 1])))
        --digits;
    const size_t width = stem.size() - digits;
    if (width > 0 && width <= 9 && digits > 0 && stem[digits - 1] == '_' &&
        (slash == std::string::npos || digits > slash + 1))
    {
        char number[16];
        std::snprintf(number, sizeof number, "%0*d", static_cast<int>(width), std::stoi(stem.substr(digits)) + attempt);
        return stem.substr(0, digits) + number + extension;
    }
    return stem + "_" + std::to_string(attempt + 1) + extension;
}

bool CReplayStream::Open(const std::string& path, int kind)
{
    CloseFile();
    m_error.clear();
    m_writeFailed = false;
    m_recordCount = 0;
    if (kind == OPEN_WRITE)
    {
        const std::string host = platform::Path::ToHost(path);
        if (host.empty() || !m_writeFile.Open(host, platform::FileRights::OwnerOnly))
        {
            FailOpen("the replay file " + path + " cannot be created");
            return false;
        }
        m_kind = OPEN_WRITE;
        m_index = {};
        m_offset = kDataOffset;
        m_scrambleA = ScrambleA(m_header.dateWord);
        m_scrambleB = ScrambleB(m_header.timeWord);
        return true;
    }
    if (kind != OPEN_READ)
        return false;

    if (!m_readFile.Open(path, platform::DiskFile::kRead, platform::DiskFile::Disposition::OpenExisting))
    {
        FailOpen("the replay file " + path + " cannot be opened");
        return false;
    }
    m_kind = OPEN_READ;
    const int64_t size = m_readFile.Size();
    m_fileSize = size > 0 ? static_cast<uint64_t>(size) : 0;
    uint8_t head[12 + kIndexEntries * kIndexEntrySize];
    if (m_fileSize < kDataOffset || !ReadAt(kSignatureOffset, head, sizeof head))
    {
        FailOpen("the replay file " + path + " is too short");
        return false;
    }
    const uint32_t signature = CReplayStreamFormat::GetU32(head);
    if (signature != kSignatureFinished && signature != kSignatureUnfinished)
    {
        FailOpen("the replay file " + path + " has an unknown signature");
        return false;
    }
    ClearHeaderValues();
    m_signature = signature;
    m_header.dateWord = CReplayStreamFormat::GetU32(head + 4);
    m_header.timeWord = CReplayStreamFormat::GetU32(head + 8);
    m_scrambleA = ScrambleA(m_header.dateWord);
    m_scrambleB = ScrambleB(m_header.timeWord);

    // Entries go to the slot of their block number; a number past the last block (the end
    // mark) ends the index.
    m_index = {};
    for (size_t i = 0; i < kIndexEntries; ++i)
    {
        CByteReader entry(head + 12 + i * kIndexEntrySize, kIndexEntrySize);
        IndexEntry e;
        entry.U16(e.block);
        entry.U32(e.length);
        entry.U32(e.offset);
        if (e.block > kLastBlock)
            break;
        // A block said to lie outside the file is as good as missing.
        if (static_cast<uint64_t>(e.offset) + e.length > m_fileSize)
            e = IndexEntry{e.block, 0, 0};
        m_index[e.block] = e;
    }

    const std::vector<uint8_t> block = GetBlock(2);
    if (block.empty() || !ParseHeaderBlock(block))
    {
        FailOpen("the replay file " + path + " has no readable header block");
        return false;
    }
    ResetPlayback();
    m_elapsed = 0;
    // A recording whose program ended between flushes lasts as long as its last record.
    if (m_signatureCopy != m_signature)
        m_header.duration = GetLastRecordTime();
    return true;
}

bool CReplayStream::CloseFile()
{
    bool written = true;
    if (m_kind == OPEN_WRITE)
    {
        // The header written last counts only whole records; without it the file would
        // promise what it does not hold, so it is not put in place.
        // It never replaces a file of its name made meanwhile (another client in the
        // same folder): it takes the next free number instead.
        if (FlushFile(FLUSH_CLOSE) == 1)
        {
            const std::string wanted = m_writeFile.TargetPath();
            written = m_writeFile.CommitNewFirstFree(
                [&](int attempt) { return ReplayNameAfter(wanted, attempt); }, 1000);
        }
        else
        {
            m_writeFile.Discard();
            written = false;
        }
    }
    m_readFile.Close();
    m_kind = OPEN_NONE;
    m_fileSize = 0;
    return written;
}

bool CReplayStream::WriteAt(uint64_t offset, const void* data, size_t length)
{
    if (m_kind != OPEN_WRITE || !m_writeFile.IsOpen())
        return false;
    platform::DiskFile& file = m_writeFile.File();
    if (!file.Seek(static_cast<int64_t>(offset), platform::DiskFile::Origin::Begin) || !file.Write(data, length))
    {
        m_writeFailed = true;
        return false;
    }
    return true;
}

bool CReplayStream::ReadAt(uint64_t offset, void* data, size_t length)
{
    if (m_kind != OPEN_READ || offset > m_fileSize || length > m_fileSize - offset)
        return false;
    return m_readFile.Seek(static_cast<int64_t>(offset), platform::DiskFile::Origin::Begin) &&
           m_readFile.Read(data, length);
}

// ---- Blocks ---------------------------------------------------------------------------------

void CReplayStream::Scramble(uint8_t* bytes, size_t length, uint32_t a, uint32_t b)
{
    uint32_t n = 1;
    for (size_t at = 0; at + 4 <= length; at += 4, ++n)
        CReplayStreamFormat::PutU32(bytes + at, CReplayStreamFormat::GetU32(bytes + at) ^ ((a + n) * b));
}

void CReplayStream::ScrambleBody(uint8_t* bytes, size_t length) const
{
    Scramble(bytes, length, m_scrambleA, m_scrambleB);
}

bool CReplayStream::WriteBlock(int block, std::vector<uint8_t>& bytes, int kind)
{
    return !bytes.empty() && WriteBlockRaw(block, bytes.size(), bytes.data(), kind);
}

bool CReplayStream::WriteBlockRaw(int block, size_t length, uint8_t* bytes, int kind)
{
    if (block < 1 || block > kLastBlock || !bytes || length == 0 || length > UINT32_MAX || m_kind != OPEN_WRITE)
        return false;
    IndexEntry& entry = m_index[static_cast<size_t>(block)];
    if (kind == WRITE_APPEND)
    {
        entry = IndexEntry{static_cast<uint16_t>(block), static_cast<uint32_t>(length), static_cast<uint32_t>(m_offset)};
        m_offset += length;
    }
    else if (entry.length == 0 || entry.length > length)
    {
        return false;
    }
    std::vector<uint8_t> body(bytes, bytes + entry.length);
    ScrambleBody(body.data(), body.size());
    return WriteAt(entry.offset, body.data(), body.size());
}

std::vector<uint8_t> CReplayStream::IndexBytes() const
{
    std::vector<uint8_t> bytes(kIndexEntries * kIndexEntrySize, 0);
    for (size_t i = 0; i < kIndexEntries; ++i)
    {
        uint8_t* at = bytes.data() + i * kIndexEntrySize;
        at[0] = static_cast<uint8_t>(m_index[i].block);
        at[1] = static_cast<uint8_t>(m_index[i].block >> 8);
        CReplayStreamFormat::PutU32(at + 2, m_index[i].length);
        CReplayStreamFormat::PutU32(at + 6, m_index[i].offset);
    }
    return bytes;
}

int CReplayStream::FlushFile(int kind)
{
    if (m_kind != OPEN_WRITE)
        return 0;
    // The header describes the records written whole so far.
    m_header.recordCount = m_recordCount;
    m_header.endOffset = static_cast<uint32_t>(m_offset);
    m_signature = kSignatureFinished;
    m_signatureCopy = kSignatureFinished;
    switch (kind)
    {
    case FLUSH_START:
    {
        m_index[kIndexEntries - 1].block = kIndexEndMark;
        std::vector<uint8_t> block = BuildHeaderBlock();
        if (!WriteBlock(2, block, WRITE_APPEND))
            return 0;
        const auto text = MakeTextHeader();
        uint8_t signature[12];
        CReplayStreamFormat::PutU32(signature, m_signature);
        CReplayStreamFormat::PutU32(signature + 4, m_header.dateWord);
        CReplayStreamFormat::PutU32(signature + 8, m_header.timeWord);
        return WriteAt(0, text.data(), text.size()) && WriteAt(kSignatureOffset, signature, sizeof signature) ? 1 : 0;
    }
    case FLUSH_PERIODIC:
    {
        if (PeriodicFlushCalls() != kPeriodicFlushCalls - 1)
        {
            ++PeriodicFlushCalls();
            return 1;
        }
        m_signature = kSignatureUnfinished;
        m_signatureCopy = kSignatureUnfinished;
        std::vector<uint8_t> block = BuildHeaderBlock();
        const std::vector<uint8_t> index = IndexBytes();
        if (!WriteBlock(2, block, 0) || !WriteAt(kIndexOffset, index.data(), index.size()))
            return 0;
        // What is on the disk now describes itself up to this flush.
        m_writeFile.File().Sync();
        PeriodicFlushCalls() = 0;
        return 1;
    }
    case FLUSH_CLOSE:
    {
        std::vector<uint8_t> block = BuildHeaderBlock();
        const std::vector<uint8_t> index = IndexBytes();
        return WriteBlock(2, block, 0) && WriteAt(kIndexOffset, index.data(), index.size()) ? 1 : 0;
    }
    default:
        return 0;
    }
}

void CReplayStream::MarkPacketStreamStart()
{
    if (m_recordCount == 0)
        m_index[1] = IndexEntry{1, 0, static_cast<uint32_t>(m_offset)};
}

const CReplayStream::IndexEntry* CReplayStream::FindIndexEntry(int block) const
{
    if (block < 1 || block > kLastBlock)
        return nullptr;
    if (m_index[static_cast<size_t>(block)].block == block)
        return &m_index[static_cast<size_t>(block)];
    for (const IndexEntry& entry : m_index)
        if (entry.block == block)
            return &entry;
    return nullptr;
}

std::vector<uint8_t> CReplayStream::GetBlock(int block)
{
    const IndexEntry* entry = FindIndexEntry(block);
    if (!entry || entry->length == 0 || entry->offset == 0)
        return {};
    std::vector<uint8_t> bytes;
    // Read only what the file holds: a length from the file is no reason to allocate.
    if (m_kind != OPEN_READ || static_cast<uint64_t>(entry->offset) + entry->length > m_fileSize)
        return {};
    bytes.resize(entry->length);
    if (!ReadAt(entry->offset, bytes.data(), bytes.size()))
        return {};
    ScrambleBody(bytes.data(), bytes.size());
    return bytes;
}

size_t CReplayStream::GetBlockCopy(int block, uint8_t* destination, size_t capacity)
{
    if (!destination)
        return 0;
    const std::vector<uint8_t> bytes = GetBlock(block);
    const size_t n = std::min(bytes.size(), capacity);
    if (n)
        std::memcpy(destination, bytes.data(), n);
    return n;
}

// ---- Recording --------------------------------------------------------------------------------

bool CReplayStream::ShouldRecord(uint16_t id) const
{
    if (id == kUIEventPacket)
        return true;
    if (g_packetLengthTable.GetReplayFlag(id) == 0)
        return false;
    const auto* end = std::end(CReplayStreamFormat::kChatPackets);
    if (std::find(std::begin(CReplayStreamFormat::kChatPackets), end, id) != end)
        return m_optionFlags[CReplayStreamFormat::kChatOption] == 1;
    return true;
}

bool CReplayStream::RecordPacket(size_t length, const uint8_t* bytes, char stamp, uint32_t extra)
{
    if (length == 0 || !bytes || length > UINT16_MAX || length < 2)
        return false;
    if (m_kind != OPEN_WRITE || m_writeFailed)
        return false;
    const auto id = static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
    if (!ShouldRecord(id))
        return false;
    uint32_t frame = 0, time = 0;
    const uint32_t now = platform::Clock::Milliseconds();
    if (stamp == kStampExtra)
    {
        frame = m_frameCounter - m_clockStartFrame;
        time = now + extra - m_clockStartTime;
    }
    else if (stamp == kStampLive)
    {
        frame = m_frameCounter - m_clockStartFrame;
        time = now - m_clockStartTime;
    }
    std::vector<uint8_t> record(kRecordHeaderSize + length);
    CReplayStreamFormat::PutU32(record.data(), frame);
    CReplayStreamFormat::PutU32(record.data() + 4, time);
    record[8] = static_cast<uint8_t>(length);
    record[9] = static_cast<uint8_t>(length >> 8);
    std::memcpy(record.data() + kRecordHeaderSize, bytes, length);
    ScrambleBody(record.data() + kRecordHeaderSize, length);
    // A record that does not reach the disk whole is not counted: the header never
    // promises it.
    if (!WriteAt(m_offset, record.data(), record.size()))
        return false;
    ++m_recordCount;
    m_offset += record.size();
    return true;
}

bool CReplayStream::RecordPacketVector(const std::vector<uint8_t>& bytes, char stamp, uint32_t extra)
{
    return !bytes.empty() && RecordPacket(bytes.size(), bytes.data(), stamp, extra);
}

void CReplayStream::KeepLatestPacket(uint16_t id, size_t length, const uint8_t* bytes)
{
    if (id >= kKeepSlots || !m_keepEnabled[id] || length == 0 || !bytes)
        return;
    m_kept[id].assign(bytes, bytes + length);
}

void CReplayStream::RecordInitialPackets(const std::vector<std::vector<uint8_t>>& sessionPackets)
{
    // Stamp 0: frame 0 and time 0, ahead of everything the clock stamps.
    RecordPacketVector(m_kept[0x099B], 0, 0);
    RecordPacketVector(m_kept[0x01D6], 0, 0);
    for (const std::vector<uint8_t>& packet : sessionPackets)
        RecordPacketVector(packet, 0, 0);
}

void CReplayStream::StartClock()
{
    if (m_mode == MODE_RECORDING_HELD || m_mode == MODE_PLAYING_HELD)
        return;
    m_clockStartFrame = m_frameCounter;
    m_clockStartTime = platform::Clock::Milliseconds();
    m_lastTick = m_clockStartTime;
}

void CReplayStream::StopClock()
{
    m_header.duration = platform::Clock::Milliseconds() - m_clockStartTime;
}

void CReplayStream::ResetCounters()
{
    if (m_mode == MODE_RECORDING_HELD || m_mode == MODE_PLAYING_HELD)
        return;
    m_recordCount = 0;
    m_frameCounter = 0;
    m_elapsed = 0;
}

uint32_t CReplayStream::GetDurationHMS() const
{
    const uint32_t s = m_header.duration / 1000;
    return (s / 3600 & 0xFFFF) | ((s / 60) % 60) << 16 | (s % 60) << 24;
}

// ---- Modes and playback ----------------------------------------------------------------------

int CReplayStream::SetMode(int mode)
{
    if (mode == 4)
        m_mode = MODE_IDLE;
    else if (mode == 5)
        m_mode = MODE_PAUSED;
    else if (mode >= 1 && mode <= 8)
        m_mode = mode;
    else
        m_mode = MODE_IDLE;
    if (mode >= 6 && mode <= 8)
        g_replayPlaying = 1;
    else if (mode >= 1 && mode <= 3)
        g_replayPlaying = 0;
    return 1;
}

void CReplayStream::ResetPlayback()
{
    m_recordCount = 0;
    m_readOffset = m_index[1].block == 1 ? m_index[1].offset : 0;
}

int CReplayStream::AdvanceClock()
{
    if (g_replayPlaying == 0)
    {
        ++m_frameCounter;
        return 1;
    }
    const uint32_t now = platform::Clock::Milliseconds();
    if (m_mode != MODE_PAUSED)
    {
        ++m_frameCounter;
        m_elapsed += static_cast<uint32_t>(static_cast<float>(now - m_lastTick) * m_speed);
        if (m_elapsed >= m_header.duration)
        {
            m_elapsed = m_header.duration;
            m_lastTick = now;
            m_mode = MODE_PAUSED;
            return 0;
        }
    }
    m_lastTick = now;
    return 1;
}

bool CReplayStream::ReadNextPacket(uint8_t* destination, size_t capacity, uint16_t* id, uint16_t* length)
{
    if (m_mode != MODE_PLAYING || m_kind != OPEN_READ || !destination)
        return false;
    if (m_recordCount >= m_header.recordCount)
        return false;
    uint8_t head[kRecordHeaderSize];
    if (!ReadAt(m_readOffset, head, sizeof head))
    {
        m_recordCount = m_header.recordCount;
        return false;
    }
    const uint32_t time = CReplayStreamFormat::GetU32(head + 4);
    if (m_elapsed < time)
        return false;
    const auto bodyLength = static_cast<uint16_t>(head[8] | head[9] << 8);
    // A body too short for its id, too long for the buffer or cut off by the file's end
    // ends the records: nothing after it can be found reliably.
    if (bodyLength < 2 || bodyLength > capacity || !ReadAt(m_readOffset + kRecordHeaderSize, destination, bodyLength))
    {
        m_recordCount = m_header.recordCount;
        return false;
    }
    ScrambleBody(destination, bodyLength);
    if (id)
        *id = static_cast<uint16_t>(destination[0] | destination[1] << 8);
    if (length)
        *length = bodyLength;
    m_readOffset += kRecordHeaderSize + bodyLength;
    ++m_recordCount;
    return true;
}

uint32_t CReplayStream::GetLastRecordTime()
{
    uint64_t at = m_index[1].block == 1 ? m_index[1].offset : 0;
    uint32_t last = 0;
    uint8_t head[kRecordHeaderSize];
    // Every step moves at least one header on, so the walk ends with the file.
    for (uint32_t n = 0; n < m_header.recordCount && at != 0 && ReadAt(at, head, sizeof head); ++n)
    {
        const auto bodyLength = static_cast<uint16_t>(head[8] | head[9] << 8);
        if (at + kRecordHeaderSize + bodyLength > m_fileSize)
            break;
        last = CReplayStreamFormat::GetU32(head + 4);
        at += kRecordHeaderSize + bodyLength;
    }
    return last;
}

void CReplayStream::SpeedUp()
{
    if (m_speed == 0.25f)
        m_speed = 0.5f;
    else if (m_speed == 0.5f)
        m_speed = 1.0f;
    else if (m_speed == 1.0f)
        m_speed = 2.0f;
    else if (m_speed == 2.0f)
        m_speed = 4.0f;
}

void CReplayStream::SlowDown()
{
    if (m_speed == 4.0f)
        m_speed = 2.0f;
    else if (m_speed == 2.0f)
        m_speed = 1.0f;
    else if (m_speed == 1.0f)
        m_speed = 0.5f;
    else if (m_speed == 0.5f)
        m_speed = 0.25f;
}

namespace CReplayStreamFormat
{

struct SpeedRow
{
    float speed;
    int index;
    float timeScale;
    float actionFactor;
};

constexpr SpeedRow kSpeeds[] = {
    {0.25f, 1, 4.0f, 1.4f},   {0.5f, 2, 2.0f, 1.2f},     {1.0f, 3, 1.0f, 1.0f},  {2.0f, 4, 0.5f, 0.8f},
    {4.0f, 5, 0.25f, 0.6f}, {8.0f, 6, 0.125f, 0.4f}, {16.0f, 7, 0.0625f, 0.2f},
};
constexpr SpeedRow kOtherSpeed = {0.0f, 0, 1.0f, 1.0f};

const SpeedRow& SpeedRowOf(float speed)
{
    for (const SpeedRow& row : kSpeeds)
        if (row.speed == speed)
            return row;
    return kOtherSpeed;
}

} // namespace CReplayStreamFormat

int CReplayStream::GetSpeedIndex() const
{
    return CReplayStreamFormat::SpeedRowOf(m_speed).index;
}

float CReplayStream::GetTimeScale() const
{
    return CReplayStreamFormat::SpeedRowOf(m_speed).timeScale;
}

float CReplayStream::GetActionSpeedFactor() const
{
    return CReplayStreamFormat::SpeedRowOf(m_speed).actionFactor;
}

bool CReplayStream::IsCompatible(int serverType) const
{
    const int fileType = m_header.serverTypeTag - 10000;
    if (serverType == 2)
        return fileType == 0 || fileType == 1 || fileType == 2 || fileType == 13;
    return fileType == serverType;
}

bool CReplayStream::IsUIEventAllowed(int windowId) const
{
    if (g_replayPlaying == 0)
        return false;
    switch (windowId)
    {
    case 187: return m_optionFlags[8] == 0;
    case 189: return m_optionFlags[2] == 0;
    case 190: return m_optionFlags[1] == 0;
    case 191: return m_optionFlags[3] == 0;
    case 194: return m_optionFlags[5] == 0;
    case 196:
    case 266:
    case 281:
    case 505:
    case 575: return false;
    default: return true;
    }
}
