#include "ZipFixture.h"

#include <zlib.h>

namespace testsupport
{

namespace
{

void ZipPut16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void ZipPut32(std::vector<uint8_t>& out, uint32_t v)
{
    ZipPut16(out, v & 0xFFFF);
    ZipPut16(out, v >> 16);
}

std::string Deflate(const std::string& in)
{
    z_stream zs{};
    deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&zs, static_cast<uLong>(in.size())) + 16, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    zs.avail_in = static_cast<uInt>(in.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

uint32_t Crc(const std::string& s)
{
    return static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(s.data()), static_cast<uInt>(s.size())));
}

} // namespace

void ZipFixture::Add(const std::string& name, const std::string& data, bool stored)
{
    m_entries.push_back({name, stored ? data : Deflate(data), Crc(data), static_cast<uint32_t>(data.size()),
                         static_cast<uint16_t>(stored ? 0 : 8), 0100644u << 16});
}

void ZipFixture::AddSymlink(const std::string& name, const std::string& target)
{
    m_entries.push_back({name, target, Crc(target), static_cast<uint32_t>(target.size()), 0, 0120777u << 16});
}

void ZipFixture::AddFolder(const std::string& name)
{
    m_entries.push_back({name, "", 0, 0, 0, 040755u << 16});
}

std::vector<uint8_t> ZipFixture::Bytes() const
{
    std::vector<uint8_t> out;
    std::vector<uint32_t> offsets;
    for (const Entry& e : m_entries)
    {
        offsets.push_back(static_cast<uint32_t>(out.size()));
        ZipPut32(out, 0x04034b50);
        ZipPut16(out, 20);
        ZipPut16(out, 0);
        ZipPut16(out, e.method);
        ZipPut32(out, 0);
        ZipPut32(out, e.crc);
        ZipPut32(out, static_cast<uint32_t>(e.data.size()));
        ZipPut32(out, e.size);
        ZipPut16(out, static_cast<uint32_t>(e.name.size()));
        ZipPut16(out, 0);
        out.insert(out.end(), e.name.begin(), e.name.end());
        out.insert(out.end(), e.data.begin(), e.data.end());
    }
    const uint32_t dirStart = static_cast<uint32_t>(out.size());
    for (size_t i = 0; i < m_entries.size(); ++i)
    {
        const Entry& e = m_entries[i];
        ZipPut32(out, 0x02014b50);
        ZipPut16(out, (3u << 8) | 20); // made on Unix
        ZipPut16(out, 20);
        ZipPut16(out, 0);
        ZipPut16(out, e.method);
        ZipPut32(out, 0);
        ZipPut32(out, e.crc);
        ZipPut32(out, static_cast<uint32_t>(e.data.size()));
        ZipPut32(out, e.size);
        ZipPut16(out, static_cast<uint32_t>(e.name.size()));
        ZipPut16(out, 0);
        ZipPut16(out, 0);
        ZipPut16(out, 0);
        ZipPut16(out, 0);
        ZipPut32(out, e.attributes);
        ZipPut32(out, offsets[i]);
        out.insert(out.end(), e.name.begin(), e.name.end());
    }
    const uint32_t dirSize = static_cast<uint32_t>(out.size()) - dirStart;
    ZipPut32(out, 0x06054b50);
    ZipPut16(out, 0);
    ZipPut16(out, 0);
    ZipPut16(out, static_cast<uint32_t>(m_entries.size()));
    ZipPut16(out, static_cast<uint32_t>(m_entries.size()));
    ZipPut32(out, dirSize);
    ZipPut32(out, dirStart);
    ZipPut16(out, 0);
    return out;
}

} // namespace testsupport
