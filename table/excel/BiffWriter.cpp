#include "table/excel/BiffWriter.h"

#include "table/excel/BiffRecord.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace WExcel
{
namespace
{

class Body
{
public:
    Body& U8(uint8_t v)
    {
        bytes.push_back(v);
        return *this;
    }
    Body& U16(uint16_t v) { return U8(static_cast<uint8_t>(v)).U8(static_cast<uint8_t>(v >> 8)); }
    Body& U32(uint32_t v) { return U16(static_cast<uint16_t>(v)).U16(static_cast<uint16_t>(v >> 16)); }
    Body& F64(double v)
    {
        uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        return U32(static_cast<uint32_t>(bits)).U32(static_cast<uint32_t>(bits >> 32));
    }

    std::vector<uint8_t> bytes;
};

class Stream
{
public:
    void Put(uint16_t id, const Body& body) { Put(id, body.bytes); }
    void Put(uint16_t id, const std::vector<uint8_t>& body)
    {
        Body head;
        head.U16(id).U16(static_cast<uint16_t>(body.size()));
        bytes.insert(bytes.end(), head.bytes.begin(), head.bytes.end());
        bytes.insert(bytes.end(), body.begin(), body.end());
    }
    void Patch32(size_t at, uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
    }

    std::vector<uint8_t> bytes;
};

Body Bof(uint16_t kind)
{
    Body b;
    b.U16(0x0600).U16(kind).U16(0x0DBB).U16(0x07CC).U32(0).U32(0x06);
    return b;
}

// A text as the shared-string table holds it: single bytes or 16-bit units.
struct Shared
{
    const Cell* cell;
    size_t Count() const
    {
        return std::min<size_t>(
            cell->ValueKind() == Cell::kText ? std::strlen(cell->TextValue())
                                             : std::char_traits<char16_t>::length(cell->WideTextValue()),
            0xFFFF);
    }
    bool Wide() const { return cell->ValueKind() == Cell::kWideText; }
    uint16_t Unit(size_t i) const
    {
        return Wide() ? static_cast<uint16_t>(cell->WideTextValue()[i])
                      : static_cast<uint8_t>(cell->TextValue()[i]);
    }
};

// The shared strings in an SST record and as many CONTINUE records as they need. A
// string's header never splits; its characters may, and each CONTINUE that carries the
// rest begins with the flag byte again.
std::vector<std::vector<uint8_t>> SharedStringRecords(const std::vector<Shared>& strings)
{
    std::vector<std::vector<uint8_t>> records(1);
    Body head;
    head.U32(static_cast<uint32_t>(strings.size())).U32(static_cast<uint32_t>(strings.size()));
    records[0] = head.bytes;
    auto room = [&records] { return BiffRecord::kMaxBody - records.back().size(); };
    for (const Shared& s : strings)
    {
        const size_t width = s.Wide() ? 2 : 1;
        const size_t count = s.Count();
        if (room() < 3 + width)
            records.emplace_back();
        Body h;
        h.U16(static_cast<uint16_t>(count)).U8(s.Wide() ? 1 : 0);
        records.back().insert(records.back().end(), h.bytes.begin(), h.bytes.end());
        size_t done = 0;
        while (done < count)
        {
            if (room() < width)
            {
                records.emplace_back();
                records.back().push_back(s.Wide() ? 1 : 0);
            }
            const size_t fit = std::min(count - done, room() / width);
            for (size_t i = 0; i < fit; ++i)
            {
                const uint16_t unit = s.Unit(done + i);
                records.back().push_back(static_cast<uint8_t>(unit));
                if (width == 2)
                    records.back().push_back(static_cast<uint8_t>(unit >> 8));
            }
            done += fit;
        }
    }
    return records;
}

void Globals(Stream& out)
{
    out.Put(BiffRecord::kCodePage, Body().U16(1200));
    out.Put(BiffRecord::kWindow1, Body().U16(0).U16(0).U16(0x4000).U16(0x2000).U16(0x0038).U16(0).U16(0).U16(1).U16(0x0258));
    for (int i = 0; i < 4; ++i)
    {
        Body font;
        font.U16(200).U16(0).U16(0x7FFF).U16(400).U16(0).U8(0).U8(0).U8(0).U8(0);
        font.U8(5).U8(0);
        for (char c : std::string("Arial"))
            font.U8(static_cast<uint8_t>(c));
        out.Put(BiffRecord::kFont, font);
    }
    // Fifteen style formats, the one cell format every cell uses (15), and the formats of
    // the five numbered built-in styles.
    const uint16_t styleFormats[5] = {43, 41, 44, 42, 9};
    for (int i = 0; i < 21; ++i)
    {
        const bool cellFormat = i == 15;
        const uint16_t font = (i >= 1 && i <= 4) ? (i <= 2 ? 1 : 2) : 0;
        const uint16_t format = i >= 16 ? styleFormats[i - 16] : 0;
        Body xf;
        xf.U16(font).U16(format).U16(cellFormat ? 0x0001 : 0xFFF5).U8(0x20).U8(0).U8(0);
        xf.U8(cellFormat ? 0x00 : (i >= 16 ? 0xF8 : 0xF4));
        xf.U32(0).U32(0).U16(0x20C0);
        out.Put(BiffRecord::kXf, xf);
    }
    const uint16_t styles[6][2] = {{0x8010, 3}, {0x8011, 6}, {0x8012, 4}, {0x8013, 7}, {0x8000, 0}, {0x8014, 5}};
    for (const auto& style : styles)
        out.Put(BiffRecord::kStyle, Body().U16(style[0]).U8(static_cast<uint8_t>(style[1])).U8(0xFF));
}

constexpr uint16_t kCellFormat = 15;

} // namespace

std::vector<uint8_t> BiffWriter::Write(const std::vector<std::unique_ptr<Sheet>>& sheets)
{
    Stream out;
    out.Put(BiffRecord::kBof, Bof(BiffRecord::kGlobalsStream));
    Globals(out);

    std::vector<size_t> sheetOffsets;
    for (const auto& sheet : sheets)
    {
        const std::u16string& name = sheet->Name();
        const size_t count = std::min<size_t>(name.size(), 31);
        const bool wide = std::any_of(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(count),
                                      [](char16_t c) { return c > 0xFF; });
        Body b;
        b.U32(0).U8(0).U8(0).U8(static_cast<uint8_t>(count)).U8(wide ? 1 : 0);
        for (size_t i = 0; i < count; ++i)
            wide ? b.U16(name[i]) : b.U8(static_cast<uint8_t>(name[i]));
        sheetOffsets.push_back(out.bytes.size() + 4);
        out.Put(BiffRecord::kBoundSheet, b);
    }

    // Every text cell of every sheet, in the order the sheets write them.
    std::vector<Shared> strings;
    for (const auto& sheet : sheets)
        for (const auto& [key, cell] : sheet->StoredCells())
            if (cell.ValueKind() == Cell::kText || cell.ValueKind() == Cell::kWideText)
                strings.push_back({&cell});
    const auto sst = SharedStringRecords(strings);
    out.Put(BiffRecord::kSst, sst[0]);
    for (size_t i = 1; i < sst.size(); ++i)
        out.Put(BiffRecord::kContinue, sst[i]);
    out.Put(BiffRecord::kEof, std::vector<uint8_t>());

    uint32_t nextString = 0;
    for (size_t s = 0; s < sheets.size(); ++s)
    {
        Sheet& sheet = *sheets[s];
        out.Patch32(sheetOffsets[s], static_cast<uint32_t>(out.bytes.size()));
        out.Put(BiffRecord::kBof, Bof(BiffRecord::kWorksheetStream));
        out.Put(BiffRecord::kDimensions, Body()
                                             .U32(0)
                                             .U32(static_cast<uint32_t>(sheet.RowCount()))
                                             .U16(0)
                                             .U16(static_cast<uint16_t>(sheet.ColumnCount()))
                                             .U16(0));
        for (const auto& [key, cell] : sheet.StoredCells())
        {
            const uint16_t row = static_cast<uint16_t>(key / Sheet::kMaxColumns);
            const uint16_t column = static_cast<uint16_t>(key % Sheet::kMaxColumns);
            Body b;
            b.U16(row).U16(column).U16(kCellFormat);
            switch (cell.ValueKind())
            {
            case Cell::kInteger:
                // Integer cells hold 0 to 500,000,000, which 30 bits keep.
                out.Put(BiffRecord::kRk, b.U32((static_cast<uint32_t>(cell.IntegerValue()) << 2) | 0x02));
                break;
            case Cell::kDouble:
                out.Put(BiffRecord::kNumber, b.F64(cell.DoubleValue()));
                break;
            case Cell::kText:
            case Cell::kWideText:
                out.Put(BiffRecord::kLabelSst, b.U32(nextString++));
                break;
            default:
                break;
            }
        }
        out.Put(BiffRecord::kWindow2, Body().U16(s == 0 ? 0x06B6 : 0x00B6).U16(0).U16(0).U32(0x40).U16(0).U16(0).U32(0));
        out.Put(BiffRecord::kEof, std::vector<uint8_t>());
    }
    return std::move(out.bytes);
}

} // namespace WExcel
