#include "tests/support/EotFixture.h"

#include "platform/font/NEotFile.h"

#include <fstream>
#include <iterator>

namespace
{

void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void Put16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

} // namespace

std::vector<uint8_t> EotFixture::Wrap(const std::vector<uint8_t>& font, uint32_t flags)
{
    std::vector<uint8_t> h;
    Put32(h, 0); // total size, patched below
    Put32(h, static_cast<uint32_t>(font.size()));
    Put32(h, 0x00010000);
    Put32(h, flags);
    h.insert(h.end(), 10, 0); // PANOSE
    h.push_back(1);           // charset
    h.push_back(0);           // italic
    Put32(h, 400);
    Put16(h, 0);
    Put16(h, 0x504C);
    h.insert(h.end(), 16 + 8 + 4 + 16, 0); // ranges, checksum, reserved
    for (int name = 0; name < 4; ++name)
    {
        Put16(h, 0); // padding
        Put16(h, 0); // empty name
    }
    const size_t start = h.size();
    h.insert(h.end(), font.begin(), font.end());
    if (flags & 0x10000000)
        for (size_t i = start; i < h.size(); ++i)
            h[i] ^= 0x50;
    const uint32_t total = static_cast<uint32_t>(h.size());
    for (int i = 0; i < 4; ++i)
        h[i] = static_cast<uint8_t>(total >> (8 * i));
    return h;
}

std::vector<uint8_t> EotFixture::DamagedCompressed(bool blocksInRange)
{
    // Version, copy limit, then the second and third blocks' offsets (24 bits each, high
    // byte first), then the blocks.
    std::vector<uint8_t> mtx = {3, 0, 0, 100, 0, 0, 0, 0, 0, 0};
    if (blocksInRange)
    {
        mtx[6] = 40;
        mtx[9] = 60;
    }
    uint32_t noise = 12345;
    while (mtx.size() < 80)
    {
        noise = noise * 1103515245u + 12345u;
        mtx.push_back(blocksInRange ? static_cast<uint8_t>(noise >> 16) : 0);
    }
    return Wrap(mtx, 0x00000004);
}

std::vector<uint8_t> EotFixture::InstalledLatinFont()
{
    for (const char* path : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                             "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"})
    {
        std::ifstream in(path, std::ios::binary);
        if (in)
            return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return {};
}

bool EotFixture::WriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool EotFixture::Unwrap(std::vector<uint8_t> file, std::vector<uint8_t>& font, std::string& error)
{
    using platform::NEotFile;
    font.clear();
    NEotFile eot(std::move(file));
    NEotFile::State state = eot.Poll(NEotFile::kDecodeTimeoutMs);
    while (state == NEotFile::State::Running)
        state = eot.Poll(NEotFile::kDecodeTimeoutMs);
    if (state != NEotFile::State::Done)
    {
        error = eot.Error();
        return false;
    }
    font = std::move(eot.Font());
    return true;
}
