#include "tests/support/WorkbookFixture.h"

#include "tests/support/ByteSink.h"

#include <algorithm>
#include <cstring>

namespace fixtures
{
namespace
{

ByteSink Cell(uint16_t row, uint16_t column)
{
    ByteSink b;
    b.U16(row).U16(column).U16(15);
    return b;
}

void F64(ByteSink& b, double value)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    b.U32(static_cast<uint32_t>(bits)).U32(static_cast<uint32_t>(bits >> 32));
}

} // namespace

BiffStreamFixture& BiffStreamFixture::Record(uint16_t id, const std::vector<uint8_t>& body)
{
    ByteSink head;
    head.U16(id).U16(static_cast<uint16_t>(body.size()));
    m_bytes.insert(m_bytes.end(), head.bytes.begin(), head.bytes.end());
    m_bytes.insert(m_bytes.end(), body.begin(), body.end());
    return *this;
}

BiffStreamFixture& BiffStreamFixture::Bof(uint16_t kind)
{
    if (kind == 0x0010)
        m_worksheetStarts.push_back(m_bytes.size());
    ByteSink b;
    b.U16(0x0600).U16(kind).U16(0x0DBB).U16(0x07CC).U32(0).U32(6);
    return Record(0x0809, b.bytes);
}

BiffStreamFixture& BiffStreamFixture::Eof()
{
    return Record(0x000A, {});
}

BiffStreamFixture& BiffStreamFixture::BoundSheet(const std::string& name)
{
    m_sheetSlots.push_back(m_bytes.size() + 4);
    ByteSink b;
    b.U32(0).U8(0).U8(0).U8(static_cast<uint8_t>(name.size())).U8(0).Text(name);
    return Record(0x0085, b.bytes);
}

BiffStreamFixture& BiffStreamFixture::Dimensions(uint32_t rows, uint16_t columns)
{
    ByteSink b;
    b.U32(0).U32(rows).U16(0).U16(columns).U16(0);
    return Record(0x0200, b.bytes);
}

BiffStreamFixture& BiffStreamFixture::Number(uint16_t row, uint16_t column, double value)
{
    ByteSink b = Cell(row, column);
    F64(b, value);
    return Record(0x0203, b.bytes);
}

BiffStreamFixture& BiffStreamFixture::Rk(uint16_t row, uint16_t column, uint32_t rk)
{
    return Record(0x027E, Cell(row, column).U32(rk).bytes);
}

BiffStreamFixture& BiffStreamFixture::MulRk(uint16_t row, uint16_t firstColumn, const std::vector<uint32_t>& rks)
{
    ByteSink b;
    b.U16(row).U16(firstColumn);
    for (uint32_t rk : rks)
        b.U16(15).U32(rk);
    b.U16(static_cast<uint16_t>(firstColumn + rks.size() - 1));
    return Record(0x00BD, b.bytes);
}

BiffStreamFixture& BiffStreamFixture::Label(uint16_t row, uint16_t column, const std::string& bytes)
{
    return Record(0x0204, Cell(row, column).U16(static_cast<uint16_t>(bytes.size())).U8(0).Text(bytes).bytes);
}

BiffStreamFixture& BiffStreamFixture::WideLabel(uint16_t row, uint16_t column, const std::u16string& text)
{
    return Record(0x0204, Cell(row, column).U16(static_cast<uint16_t>(text.size())).U8(1).Raw(Wide(text)).bytes);
}

BiffStreamFixture& BiffStreamFixture::LabelSst(uint16_t row, uint16_t column, uint32_t index)
{
    return Record(0x00FD, Cell(row, column).U32(index).bytes);
}

BiffStreamFixture& BiffStreamFixture::BoolErr(uint16_t row, uint16_t column, uint8_t value, bool isError)
{
    return Record(0x0205, Cell(row, column).U8(value).U8(isError ? 1 : 0).bytes);
}

BiffStreamFixture& BiffStreamFixture::Blank(uint16_t row, uint16_t column)
{
    return Record(0x0201, Cell(row, column).bytes);
}

BiffStreamFixture& BiffStreamFixture::MulBlank(uint16_t row, uint16_t firstColumn, uint16_t lastColumn)
{
    ByteSink b;
    b.U16(row).U16(firstColumn);
    for (uint32_t c = firstColumn; c <= lastColumn; ++c)
        b.U16(15);
    b.U16(lastColumn);
    return Record(0x00BE, b.bytes);
}

BiffStreamFixture& BiffStreamFixture::Formula(uint16_t row, uint16_t column, double cached)
{
    ByteSink b = Cell(row, column);
    F64(b, cached);
    // Flags, cache id, and a formula of one token: the integer 1.
    b.U16(0).U32(0).U16(3).U8(0x1E).U16(1);
    return Record(0x0006, b.bytes);
}

BiffStreamFixture& BiffStreamFixture::Sst(const std::vector<std::vector<uint8_t>>& pieces)
{
    for (size_t i = 0; i < pieces.size(); ++i)
        Record(i == 0 ? 0x00FC : 0x003C, pieces[i]);
    return *this;
}

uint32_t BiffStreamFixture::RkInteger(int32_t value, bool times100)
{
    return (static_cast<uint32_t>(value) << 2) | 0x02 | (times100 ? 0x01 : 0x00);
}

uint32_t BiffStreamFixture::RkDouble(double value, bool times100)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return (static_cast<uint32_t>(bits >> 32) & 0xFFFFFFFCu) | (times100 ? 0x01 : 0x00);
}

std::vector<uint8_t> BiffStreamFixture::SstHead(uint32_t count)
{
    ByteSink b;
    b.U32(count).U32(count);
    return b.bytes;
}

std::vector<uint8_t> BiffStreamFixture::SstStringHead(uint16_t count, bool wide, uint16_t runs, uint32_t phonetic)
{
    ByteSink b;
    b.U16(count).U8(static_cast<uint8_t>((wide ? 0x01 : 0) | (runs ? 0x08 : 0) | (phonetic ? 0x04 : 0)));
    if (runs)
        b.U16(runs);
    if (phonetic)
        b.U32(phonetic);
    return b.bytes;
}

std::vector<uint8_t> BiffStreamFixture::Narrow(const std::string& bytes)
{
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

std::vector<uint8_t> BiffStreamFixture::Wide(const std::u16string& text)
{
    ByteSink b;
    for (char16_t c : text)
        b.U16(static_cast<uint16_t>(c));
    return b.bytes;
}

std::vector<uint8_t> BiffStreamFixture::Build() const
{
    std::vector<uint8_t> out = m_bytes;
    for (size_t i = 0; i < m_sheetSlots.size() && i < m_worksheetStarts.size(); ++i)
        for (int k = 0; k < 4; ++k)
            out[m_sheetSlots[i] + static_cast<size_t>(k)] = static_cast<uint8_t>(m_worksheetStarts[i] >> (8 * k));
    return out;
}

BiffStreamFixture BiffStreamFixture::OpenWorkbook(const std::vector<std::string>& sheetNames,
                                                  const std::vector<std::string>& sharedStrings, uint32_t rows,
                                                  uint16_t columns)
{
    BiffStreamFixture f;
    f.Bof(0x0005);
    for (const std::string& name : sheetNames)
        f.BoundSheet(name);
    std::vector<uint8_t> sst = SstHead(static_cast<uint32_t>(sharedStrings.size()));
    for (const std::string& s : sharedStrings)
    {
        const auto head = SstStringHead(static_cast<uint16_t>(s.size()), false);
        sst.insert(sst.end(), head.begin(), head.end());
        sst.insert(sst.end(), s.begin(), s.end());
    }
    f.Sst({sst}).Eof();
    for (size_t i = 0; i < sheetNames.size(); ++i)
    {
        f.Bof(0x0010).Dimensions(rows, columns);
        if (i + 1 < sheetNames.size())
            f.Eof();
    }
    return f;
}

// ----------------------------------------------------------------------------

namespace
{

constexpr uint32_t kEnd = 0xFFFFFFFE;
constexpr uint32_t kFree = 0xFFFFFFFF;
constexpr uint32_t kFatSector = 0xFFFFFFFD;
constexpr uint32_t kNone = 0xFFFFFFFF;

size_t Sectors(size_t bytes, size_t unit)
{
    return (bytes + unit - 1) / unit;
}

// Directory order: shorter names first, then by upper-cased units.
bool NameBefore(const std::u16string& a, const std::u16string& b)
{
    if (a.size() != b.size())
        return a.size() < b.size();
    for (size_t i = 0; i < a.size(); ++i)
    {
        const char16_t x = (a[i] >= u'a' && a[i] <= u'z') ? static_cast<char16_t>(a[i] - 32) : a[i];
        const char16_t y = (b[i] >= u'a' && b[i] <= u'z') ? static_cast<char16_t>(b[i] - 32) : b[i];
        if (x != y)
            return x < y;
    }
    return false;
}

void Entry(ByteSink& dir, const std::u16string& name, uint8_t type, uint32_t left, uint32_t right, uint32_t child,
           uint32_t start, uint32_t size)
{
    const size_t at = dir.bytes.size();
    for (char16_t c : name)
        dir.U16(static_cast<uint16_t>(c));
    while (dir.bytes.size() < at + 64)
        dir.U8(0);
    dir.U16(static_cast<uint16_t>(name.empty() ? 0 : (name.size() + 1) * 2)).U8(type).U8(1);
    dir.U32(left).U32(right).U32(child);
    for (int i = 0; i < 16 + 4 + 16; ++i)
        dir.U8(0);
    dir.U32(start).U32(size).U32(0);
}

} // namespace

std::vector<uint8_t> CompoundFixture::Build(const std::vector<Stream>& unsorted, Damage damage)
{
    std::vector<Stream> streams = unsorted;
    std::stable_sort(streams.begin(), streams.end(),
                     [](const Stream& a, const Stream& b) { return NameBefore(a.name, b.name); });

    // Small streams in the mini stream, one after another in 64-byte units.
    std::vector<uint32_t> starts(streams.size(), kEnd);
    std::vector<uint32_t> miniFat;
    std::vector<uint8_t> mini;
    for (size_t i = 0; i < streams.size(); ++i)
    {
        const auto& bytes = streams[i].bytes;
        if (bytes.empty() || bytes.size() >= 4096)
            continue;
        const size_t first = mini.size() / 64;
        const size_t count = Sectors(bytes.size(), 64);
        starts[i] = static_cast<uint32_t>(first);
        for (size_t k = 0; k < count; ++k)
            miniFat.push_back(k + 1 < count ? static_cast<uint32_t>(first + k + 1) : kEnd);
        mini.insert(mini.end(), bytes.begin(), bytes.end());
        mini.resize((first + count) * 64, 0);
    }

    const size_t dirSectors = Sectors(streams.size() + 1, 4);
    const size_t miniFatSectors = Sectors(miniFat.size() * 4, 512);
    const size_t miniSectors = Sectors(mini.size(), 512);
    size_t bigSectors = 0;
    for (const Stream& s : streams)
        if (s.bytes.size() >= 4096)
            bigSectors += Sectors(s.bytes.size(), 512);
    const size_t data = dirSectors + miniFatSectors + miniSectors + bigSectors;
    size_t fatSectors = 1;
    while (fatSectors * 128 < data + fatSectors)
        ++fatSectors;

    std::vector<uint32_t> fat(fatSectors * 128, kFree);
    size_t next = 0;
    for (size_t i = 0; i < fatSectors; ++i)
        fat[next++] = kFatSector;
    auto chain = [&fat, &next](size_t count)
    {
        const size_t first = next;
        for (size_t k = 0; k < count; ++k, ++next)
            fat[next] = k + 1 < count ? static_cast<uint32_t>(next + 1) : kEnd;
        return count ? static_cast<uint32_t>(first) : kEnd;
    };
    const uint32_t dirStart = chain(dirSectors);
    const uint32_t miniFatStart = chain(miniFatSectors);
    const uint32_t miniStart = chain(miniSectors);
    std::vector<uint8_t> big;
    for (size_t i = 0; i < streams.size(); ++i)
        if (streams[i].bytes.size() >= 4096)
        {
            const size_t count = Sectors(streams[i].bytes.size(), 512);
            starts[i] = chain(count);
            big.insert(big.end(), streams[i].bytes.begin(), streams[i].bytes.end());
            big.resize(Sectors(big.size(), 512) * 512, 0);
        }

    if (damage == Damage::FatLoop)
        fat[dirStart + dirSectors - 1] = dirStart;
    if (damage == Damage::SectorPastEnd && !streams.empty())
        starts[0] = 0x00FFFFF0;

    // The root's children chained to the right in name order.
    ByteSink dir;
    Entry(dir, u"Root Entry", 5, kNone, kNone, streams.empty() ? kNone : 1, miniStart,
          static_cast<uint32_t>(mini.size()));
    for (size_t i = 0; i < streams.size(); ++i)
    {
        uint32_t right = i + 1 < streams.size() ? static_cast<uint32_t>(i + 2) : kNone;
        if (damage == Damage::DirectoryCycle && i == 0)
            right = 1;
        Entry(dir, streams[i].name, 2, kNone, right, kNone, starts[i], static_cast<uint32_t>(streams[i].bytes.size()));
    }
    while (dir.bytes.size() < dirSectors * 512)
        Entry(dir, u"", 0, kNone, kNone, kNone, kEnd, 0);

    ByteSink file;
    static const uint8_t signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    for (uint8_t b : signature)
        file.U8(b);
    for (int i = 0; i < 16; ++i)
        file.U8(0);
    file.U16(0x003E).U16(3).U16(0xFFFE).U16(9).U16(6);
    for (int i = 0; i < 6; ++i)
        file.U8(0);
    file.U32(0).U32(static_cast<uint32_t>(fatSectors)).U32(dirStart).U32(0).U32(4096);
    file.U32(miniFatStart).U32(static_cast<uint32_t>(miniFatSectors)).U32(kEnd).U32(0);
    for (size_t i = 0; i < 109; ++i)
        file.U32(i < fatSectors ? static_cast<uint32_t>(i) : kFree);
    for (uint32_t entry : fat)
        file.U32(entry);
    file.Raw(dir.bytes);
    ByteSink miniFatBytes;
    for (uint32_t entry : miniFat)
        miniFatBytes.U32(entry);
    while (miniFatBytes.bytes.size() < miniFatSectors * 512)
        miniFatBytes.U32(kFree);
    file.Raw(miniFatBytes.bytes);
    std::vector<uint8_t> miniPadded = mini;
    miniPadded.resize(miniSectors * 512, 0);
    file.Raw(miniPadded).Raw(big);

    std::vector<uint8_t> out = std::move(file.bytes);
    if (damage == Damage::BadSignature)
        out[0] ^= 0xFF;
    if (damage == Damage::Truncated)
        out.resize(out.size() / 2);
    return out;
}

std::vector<uint8_t> CompoundFixture::Workbook(const std::vector<uint8_t>& stream, Damage damage)
{
    return Build({{u"Workbook", stream}}, damage);
}

} // namespace fixtures
