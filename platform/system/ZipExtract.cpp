#include "platform/system/ZipExtract.h"

#include <zlib.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform
{

namespace
{

uint16_t Read16(const std::string& d, size_t at)
{
    return static_cast<uint16_t>(static_cast<uint8_t>(d[at]) | (static_cast<uint8_t>(d[at + 1]) << 8));
}

uint32_t Read32(const std::string& d, size_t at)
{
    return static_cast<uint32_t>(Read16(d, at)) | (static_cast<uint32_t>(Read16(d, at + 2)) << 16);
}

bool Fail(std::string* error, const std::string& why)
{
    if (error)
        *error = why;
    return false;
}

// Splits an entry name into safe components; false for names that could leave the
// target folder.
bool SafeComponents(std::string name, std::vector<std::string>& parts)
{
    for (char& c : name)
        if (c == '\\')
            c = '/';
    if (name.empty() || name[0] == '/' || (name.size() > 1 && name[1] == ':'))
        return false;
    // A NUL inside any component is one inside the name.
    if (name.find('\0') != std::string::npos)
        return false;
    std::string part;
    for (size_t i = 0; i <= name.size(); ++i)
    {
        if (i < name.size() && name[i] != '/')
        {
            part += name[i];
            continue;
        }
        if (part == "..")
            return false;
        if (!part.empty() && part != ".")
            parts.push_back(part);
        part.clear();
    }
    return !parts.empty();
}

// Makes the folders below target, refusing any component that is not a plain folder.
bool MakeFolders(const std::string& target, const std::vector<std::string>& parts, size_t count, std::string& path)
{
    path = target;
    for (size_t i = 0; i < count; ++i)
    {
        path += "/" + parts[i];
        struct stat st{};
        if (lstat(path.c_str(), &st) == 0)
        {
            if (!S_ISDIR(st.st_mode))
                return false;
            continue;
        }
        if (mkdir(path.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

bool Inflate(const char* src, size_t srcSize, std::string& out, size_t expected)
{
    out.resize(expected);
    z_stream zs{};
    if (inflateInit2(&zs, -MAX_WBITS) != Z_OK)
        return false;
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(src));
    zs.avail_in = static_cast<uInt>(srcSize);
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(expected);
    const int rc = inflate(&zs, Z_FINISH);
    const bool ok = (rc == Z_STREAM_END || (rc == Z_BUF_ERROR && zs.avail_out == 0 && expected == 0)) &&
                    zs.total_out == expected;
    inflateEnd(&zs);
    return ok || (expected == 0 && rc != Z_DATA_ERROR);
}

} // namespace

bool ZipExtract::Extract(const std::string& hostZip, const std::string& hostTarget, std::string* error)
{
    std::ifstream in(hostZip, std::ios::binary);
    if (!in)
        return Fail(error, "cannot open the archive");
    const std::string d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (d.size() < 22)
        return Fail(error, "not a zip archive");

    // End of central directory: the last signature within the comment's reach.
    size_t eocd = std::string::npos;
    const size_t lowest = d.size() > 22 + 65535 ? d.size() - 22 - 65535 : 0;
    for (size_t at = d.size() - 22 + 1; at-- > lowest;)
        if (Read32(d, at) == 0x06054b50)
        {
            eocd = at;
            break;
        }
    if (eocd == std::string::npos)
        return Fail(error, "no central directory");
    const uint16_t count = Read16(d, eocd + 10);
    const uint32_t dirSize = Read32(d, eocd + 12);
    const uint32_t dirOffset = Read32(d, eocd + 16);
    if (static_cast<uint64_t>(dirOffset) + dirSize > eocd)
        return Fail(error, "central directory out of range");

    unsigned long long total = 0;
    size_t at = dirOffset;
    for (uint16_t i = 0; i < count; ++i)
    {
        if (at + 46 > eocd || Read32(d, at) != 0x02014b50)
            return Fail(error, "broken central directory");
        const uint16_t madeBy = Read16(d, at + 4);
        const uint16_t flags = Read16(d, at + 8);
        const uint16_t method = Read16(d, at + 10);
        const uint32_t crc = Read32(d, at + 16);
        const uint32_t csize = Read32(d, at + 20);
        const uint32_t usize = Read32(d, at + 24);
        const uint16_t nameLen = Read16(d, at + 28);
        const uint16_t extraLen = Read16(d, at + 30);
        const uint16_t commentLen = Read16(d, at + 32);
        const uint32_t extAttr = Read32(d, at + 38);
        const uint32_t localOffset = Read32(d, at + 42);
        if (at + 46 + nameLen > eocd)
            return Fail(error, "broken central directory");
        const std::string name = d.substr(at + 46, nameLen);
        at += 46u + nameLen + extraLen + commentLen;

        std::vector<std::string> parts;
        if (!SafeComponents(name, parts))
            return Fail(error, "unsafe entry name: " + name);
        if (flags & 1)
            return Fail(error, "encrypted entry: " + name);
        const bool unixMade = (madeBy >> 8) == 3;
        const uint32_t mode = extAttr >> 16;
        if (unixMade && (mode & S_IFMT) == S_IFLNK)
            return Fail(error, "symbolic link entry: " + name);
        const bool isDir = !name.empty() && (name.back() == '/' || name.back() == '\\');

        std::string path;
        if (isDir)
        {
            if (!MakeFolders(hostTarget, parts, parts.size(), path))
                return Fail(error, "cannot make folder for " + name);
            continue;
        }
        if (usize > kMaxEntrySize || (total += usize) > kMaxTotalSize)
            return Fail(error, "entry too large: " + name);
        if (method != 0 && method != 8)
            return Fail(error, "unsupported method in " + name);
        if (static_cast<uint64_t>(localOffset) + 30 > d.size() || Read32(d, localOffset) != 0x04034b50)
            return Fail(error, "broken local header: " + name);
        const size_t dataAt = localOffset + 30u + Read16(d, localOffset + 26) + Read16(d, localOffset + 28);
        if (static_cast<uint64_t>(dataAt) + csize > d.size())
            return Fail(error, "entry data out of range: " + name);
        std::string data;
        if (method == 0)
        {
            if (csize != usize)
                return Fail(error, "stored sizes differ: " + name);
            data = d.substr(dataAt, csize);
        }
        else if (!Inflate(d.data() + dataAt, csize, data, usize))
            return Fail(error, "cannot inflate " + name);
        if (crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())) != crc)
            return Fail(error, "checksum mismatch: " + name);

        if (!MakeFolders(hostTarget, parts, parts.size() - 1, path))
            return Fail(error, "cannot make folder for " + name);
        path += "/" + parts.back();
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0)
            return Fail(error, "cannot write " + name);
        size_t written = 0;
        while (written < data.size())
        {
            const ssize_t n = write(fd, data.data() + written, data.size() - written);
            if (n <= 0)
                break;
            written += static_cast<size_t>(n);
        }
        close(fd);
        if (written != data.size())
            return Fail(error, "cannot write " + name);
    }
    return true;
}

} // namespace platform
