#include "platform/font/NEotFile.h"

extern "C"
{
#include <libeot/libeot.h>
}

#include <cstring>
#include <utility>

namespace platform
{

namespace
{

uint32_t ReadU32(const std::vector<uint8_t>& b, size_t at)
{
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
           static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

uint16_t ReadU16(const std::vector<uint8_t>& b, size_t at)
{
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

// Header fields up to and including the magic number.
constexpr size_t kEotSizeAt = 0;
constexpr size_t kFontDataSizeAt = 4;
constexpr size_t kFlagsAt = 12;
constexpr size_t kMagicAt = 34;
constexpr size_t kFixedHeader = NEotFile::kHeaderBytes;

// libeot's own answer for a compressed file: its result code, then the plain font.
bool DecompressHere(const std::vector<uint8_t>& file, std::vector<uint8_t>& answer)
{
    EOTMetadata metadata;
    std::memset(&metadata, 0, sizeof metadata);
    uint8_t* plain = nullptr;
    unsigned plainSize = 0;
    const EOTError result =
        EOT2ttf_buffer(file.data(), static_cast<unsigned>(file.size()), &metadata, &plain, &plainSize);
    const uint32_t code = static_cast<uint32_t>(result);
    answer.assign({static_cast<uint8_t>(code), static_cast<uint8_t>(code >> 8),
                   static_cast<uint8_t>(code >> 16), static_cast<uint8_t>(code >> 24)});
    if (plain)
    {
        answer.insert(answer.end(), plain, plain + plainSize);
        EOTfreeBuffer(plain);
    }
    EOTfreeMetadata(&metadata);
    return true;
}

// The plain font of a compressed file may be this many times the file's size at most.
constexpr size_t kMaxExpansion = 64;

} // namespace

std::string NEotFile::HeaderError(const std::vector<uint8_t>& head, uint64_t fileSize)
{
    if (head.size() < kFixedHeader || fileSize < kFixedHeader)
        return "embedded font header is truncated";
    if (ReadU16(head, kMagicAt) != kMagic)
        return "not an embedded font file";
    const uint32_t total = ReadU32(head, kEotSizeAt);
    const uint32_t dataSize = ReadU32(head, kFontDataSizeAt);
    if (total != fileSize || dataSize == 0 || dataSize > total - kFixedHeader)
        return "embedded font sizes do not match the file";
    return {};
}

NEotFile::NEotFile(std::vector<uint8_t>&& file)
{
    if (std::string error = HeaderError(file, file.size()); !error.empty())
    {
        Fail(error);
        return;
    }
    const uint32_t dataSize = ReadU32(file, kFontDataSizeAt);
    const uint32_t flags = ReadU32(file, kFlagsAt);
    if (flags & kFlagCompressed)
    {
        // MicroType Express data (the compressed form) decoded by libeot into the plain
        // font. libeot does not check the compressed data: damaged data makes it read and
        // write out of bounds and crash, so it decodes in a child process of its own, and
        // a child that dies or hangs only costs the font.
        m_decoder = std::make_unique<IsolatedRun>([&file](std::vector<uint8_t>& out) { return DecompressHere(file, out); },
                                                  4 + file.size() * kMaxExpansion, kDecodeTimeoutMs);
        Poll(0);
        return;
    }
    // The font data is the last field of every header version.
    file.erase(file.begin(), file.end() - dataSize);
    m_font = std::move(file);
    if (flags & kFlagXorObscured)
        for (uint8_t& b : m_font)
            b ^= kXorKey;
    m_state = State::Done;
}

NEotFile::~NEotFile() = default;

NEotFile::State NEotFile::Fail(const std::string& error)
{
    m_state = State::Failed;
    m_error = error;
    m_font.clear();
    m_decoder.reset();
    return m_state;
}

NEotFile::State NEotFile::Poll(int waitMs)
{
    if (m_state != State::Running || !m_decoder)
        return m_state;
    switch (m_decoder->Poll(waitMs))
    {
    case State::Running:
        return m_state;
    case State::Done:
        return TakeAnswer();
    case State::Failed:
        break;
    }
    if (m_decoder->NotStarted())
    {
        m_notStarted = true;
        return Fail("its decoder cannot be started now (" + m_decoder->Error() + ")");
    }
    return Fail("compressed embedded font data is damaged (its decoder gave up: " + m_decoder->Error() + ")");
}

NEotFile::State NEotFile::TakeAnswer()
{
    std::vector<uint8_t>& answer = m_decoder->Bytes();
    const uint32_t result = answer.size() >= 4 ? ReadU32(answer, 0) : static_cast<uint32_t>(EOT_LOGIC_ERROR);
    // Warnings (a reserved size too small, an unknown version) still give the font.
    if ((result == EOT_SUCCESS || result >= EOT_WARN) && answer.size() > 4)
    {
        answer.erase(answer.begin(), answer.begin() + 4);
        m_font = std::move(answer);
        m_decoder.reset();
        m_state = State::Done;
        return m_state;
    }
    return Fail("compressed embedded font data cannot be decoded (error " + std::to_string(result) + ")");
}

} // namespace platform
