#include "platform/font/NEotFile.h"

extern "C" {
#include <libeot/libeot.h>
}

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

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
constexpr size_t kFixedHeader = 36;

// The largest plain font a compressed one may give.
constexpr size_t kMaxPlainBytes = 64u << 20;

// MicroType Express data (the compressed form) decoded by libeot into the plain font, in
// the calling process. libeot's decoder reads past its buffers on some damaged data (the
// font fuzz target finds such files within seconds), so DecodeApart runs it in a child.
bool DecodeHere(const std::vector<uint8_t>& file, std::vector<uint8_t>& fontData, int& result)
{
    EOTMetadata metadata;
    std::memset(&metadata, 0, sizeof metadata);
    uint8_t* plain = nullptr;
    unsigned plainSize = 0;
    const EOTError code = EOT2ttf_buffer(file.data(), static_cast<unsigned>(file.size()), &metadata, &plain, &plainSize);
    result = static_cast<int>(code);
    // Warnings (a reserved size too small, an unknown version) still give the font.
    const bool decoded = (code == EOT_SUCCESS || code >= EOT_WARN) && plain && plainSize > 0 &&
                         plainSize <= kMaxPlainBytes;
    if (decoded)
        fontData.assign(plain, plain + plainSize);
    if (plain)
        EOTfreeBuffer(plain);
    EOTfreeMetadata(&metadata);
    return decoded;
}

bool WriteAll(int fd, const uint8_t* data, size_t size)
{
    while (size > 0)
    {
        const ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// The decoding in a child process that hands the plain font back through a pipe: a
// decoder that crashes ends only the child, and the file is refused as undecodable.
bool DecodeApart(const std::vector<uint8_t>& file, std::vector<uint8_t>& fontData, std::string& error)
{
    int fds[2];
    if (pipe(fds) != 0)
    {
        error = "compressed embedded font data cannot be decoded (no pipe)";
        return false;
    }
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
    {
        close(fds[0]);
        close(fds[1]);
        error = "compressed embedded font data cannot be decoded (no process)";
        return false;
    }
    if (child == 0)
    {
        close(fds[0]);
        std::vector<uint8_t> plain;
        int result = 0;
        const bool decoded = DecodeHere(file, plain, result);
        const uint64_t head[2] = {static_cast<uint64_t>(decoded ? 1 : 0) | static_cast<uint64_t>(result) << 8,
                                  plain.size()};
        const bool sent = WriteAll(fds[1], reinterpret_cast<const uint8_t*>(head), sizeof head) &&
                          WriteAll(fds[1], plain.data(), plain.size());
        _exit(sent ? 0 : 1);
    }
    close(fds[1]);
    std::vector<uint8_t> reply;
    uint8_t buffer[65536];
    for (;;)
    {
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || reply.size() > kMaxPlainBytes + 16)
            break;
        reply.insert(reply.end(), buffer, buffer + n);
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR)
    {
    }
    uint64_t head[2] = {0, 0};
    const bool whole = WIFEXITED(status) && WEXITSTATUS(status) == 0 && reply.size() >= sizeof head;
    if (whole)
        std::memcpy(head, reply.data(), sizeof head);
    if (!whole || head[1] != reply.size() - sizeof head)
    {
        error = "compressed embedded font data cannot be decoded (the decoder failed on it)";
        return false;
    }
    if ((head[0] & 1) == 0)
    {
        error = "compressed embedded font data cannot be decoded (error " +
                std::to_string(static_cast<int>(static_cast<int64_t>(head[0]) >> 8)) + ")";
        return false;
    }
    fontData.assign(reply.begin() + sizeof head, reply.end());
    return true;
}

} // namespace

bool NEotFile::Unwrap(const std::vector<uint8_t>& file, std::vector<uint8_t>& fontData, std::string& error)
{
    fontData.clear();
    if (file.size() < kFixedHeader)
    {
        error = "embedded font header is truncated";
        return false;
    }
    if (ReadU16(file, kMagicAt) != kMagic)
    {
        error = "not an embedded font file";
        return false;
    }
    const uint32_t total = ReadU32(file, kEotSizeAt);
    const uint32_t dataSize = ReadU32(file, kFontDataSizeAt);
    const uint32_t flags = ReadU32(file, kFlagsAt);
    if (total != file.size() || dataSize == 0 || dataSize > total - kFixedHeader)
    {
        error = "embedded font sizes do not match the file";
        return false;
    }
    if (flags & kFlagCompressed)
        return DecodeApart(file, fontData, error);
    // The font data is the last field of every header version.
    fontData.assign(file.end() - dataSize, file.end());
    if (flags & kFlagXorObscured)
        for (uint8_t& b : fontData)
            b ^= kXorKey;
    return true;
}

} // namespace platform
