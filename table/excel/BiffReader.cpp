#include "table/excel/BiffReader.h"

#include "foundation/file/CByteReader.h"
#include "table/excel/BiffRecord.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

namespace WExcel
{
namespace
{

struct Record
{
    uint16_t id = 0;
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t offset = 0; // of the record's header in the stream
};

// A text as the file stored it: its single-byte characters as they stand while every
// part was single-byte, widened once a part was stored in 16 bits.
struct StoredText
{
    std::string narrow;
    std::u16string wide;
    bool isWide = false;

    void AppendNarrow(const uint8_t* p, size_t count)
    {
        if (isWide)
            for (size_t i = 0; i < count; ++i)
                wide.push_back(static_cast<char16_t>(p[i]));
        else
            narrow.append(reinterpret_cast<const char*>(p), count);
    }
    void AppendWide(const uint8_t* p, size_t count)
    {
        if (!isWide)
        {
            isWide = true;
            for (unsigned char c : narrow)
                wide.push_back(static_cast<char16_t>(c));
            narrow.clear();
        }
        CByteReader units(p, 2 * count);
        uint16_t unit = 0;
        while (units.U16(unit))
            wide.push_back(static_cast<char16_t>(unit));
    }
    // Into a cell: 8-bit text, wide text, or nothing for an empty text. A NUL inside
    // ends the text, as the cell keeps NUL-terminated texts.
    void Store(Cell& cell) const
    {
        if (isWide)
            cell.AssignWideText(wide.c_str());
        else
            cell.AssignText(narrow.c_str());
    }
};

// The body of a record and the CONTINUE records after it, read as one: raw reads run on
// across the seams, while the characters of a text that a seam splits go on after a new
// flag byte that may switch their width.
class ContinuedReader
{
public:
    void Add(const uint8_t* data, size_t size) { m_parts.push_back({data, size}); }

    bool Skip(uint64_t count)
    {
        while (count > 0)
        {
            if (!Settle())
                return false;
            const size_t step = static_cast<size_t>(std::min<uint64_t>(count, Left()));
            m_at += step;
            count -= step;
        }
        return true;
    }
    bool Bytes(uint8_t* out, size_t count)
    {
        for (size_t i = 0; i < count; ++i)
        {
            if (!Settle())
                return false;
            out[i] = m_parts[m_part].data[m_at++];
        }
        return true;
    }
    bool Text(uint16_t count, bool wide, StoredText& text)
    {
        size_t left = count;
        bool first = true;
        while (left > 0)
        {
            if (!first || Left() == 0)
            {
                // A new part: its first byte is the flag byte of the rest.
                if (!NextPart())
                    return false;
                uint8_t flags = 0;
                if (!Bytes(&flags, 1))
                    return false;
                wide = (flags & 0x01) != 0;
            }
            first = false;
            const size_t width = wide ? 2 : 1;
            const size_t fit = std::min(left, Left() / width);
            const uint8_t* p = m_parts[m_part].data + m_at;
            if (wide)
                text.AppendWide(p, fit);
            else
                text.AppendNarrow(p, fit);
            m_at += fit * width;
            left -= fit;
            // An odd byte left by a 16-bit text is not a character: the part ends here.
            if (left > 0)
                m_at = m_parts[m_part].size;
        }
        return true;
    }

private:
    struct Part
    {
        const uint8_t* data;
        size_t size;
    };
    size_t Left() const { return m_part < m_parts.size() ? m_parts[m_part].size - m_at : 0; }
    bool NextPart()
    {
        if (m_part + 1 >= m_parts.size())
            return false;
        ++m_part;
        m_at = 0;
        return true;
    }
    // Moves past finished parts; false at the end of the last.
    bool Settle()
    {
        while (Left() == 0)
            if (!NextPart())
                return false;
        return true;
    }

    std::vector<Part> m_parts;
    size_t m_part = 0;
    size_t m_at = 0;
};

std::vector<StoredText> ReadSharedStrings(ContinuedReader& reader)
{
    std::vector<StoredText> strings;
    uint8_t head[8];
    uint32_t unique = 0;
    if (!reader.Bytes(head, sizeof head) || !CByteReader(head, sizeof head).U32At(4, unique))
        return strings;
    for (uint32_t i = 0; i < unique; ++i)
    {
        uint8_t header[3];
        uint16_t count = 0;
        if (!reader.Bytes(header, sizeof header) || !CByteReader(header, sizeof header).U16At(0, count))
            break;
        const uint8_t flags = header[2];
        uint16_t runs = 0;
        uint32_t phonetic = 0;
        uint8_t field[4];
        if ((flags & 0x08) && !(reader.Bytes(field, 2) && CByteReader(field, 2).U16At(0, runs)))
            break;
        if ((flags & 0x04) && !(reader.Bytes(field, 4) && CByteReader(field, 4).U32At(0, phonetic)))
            break;
        StoredText text;
        if (!reader.Text(count, (flags & 0x01) != 0, text))
            break;
        strings.push_back(std::move(text));
        // Rich-text runs and phonetic data run on across seams with no flag byte.
        if (!reader.Skip(uint64_t{runs} * 4 + phonetic))
            break;
    }
    return strings;
}

// The text of a LABEL record, after its cell's place: format, 16-bit count, flag
// byte, characters (as many as the record holds).
bool ReadLabel(CByteReader& in, StoredText& text)
{
    uint16_t count = 0;
    uint8_t flags = 0;
    if (!in.Skip(2) || !in.U16(count) || !in.U8(flags))
        return false;
    const bool wide = (flags & 0x01) != 0;
    const size_t fit = std::min<size_t>(count, in.Remaining() / (wide ? 2 : 1));
    const uint8_t* chars = in.Raw(fit * (wide ? 2 : 1));
    if (wide)
        text.AppendWide(chars, fit);
    else
        text.AppendNarrow(chars, fit);
    return true;
}

// A BOUNDSHEET record: the offset of the sheet's BOF, its state and kind, and its name
// with an 8-bit count.
void ReadSheetEntry(const Record& r, std::map<uint32_t, std::u16string>& names)
{
    CByteReader in(r.data, r.size);
    uint32_t offset = 0;
    uint8_t count = 0;
    uint8_t flags = 0;
    if (!in.U32(offset) || !in.Skip(2) || !in.U8(count) || !in.U8(flags))
        return;
    const bool wide = (flags & 0x01) != 0;
    StoredText name;
    const size_t fit = std::min<size_t>(count, in.Remaining() / (wide ? 2 : 1));
    const uint8_t* chars = in.Raw(fit * (wide ? 2 : 1));
    if (wide)
        name.AppendWide(chars, fit);
    else
        name.AppendNarrow(chars, fit);
    std::u16string text = name.wide;
    if (!name.isWide)
        for (unsigned char c : name.narrow)
            text.push_back(static_cast<char16_t>(c));
    names.emplace(offset, std::move(text));
}

// An RK value: 30 bits of an integer or of a double's high bits, optionally times 100.
void StoreRk(Cell& cell, uint32_t rk)
{
    const bool times100 = (rk & 0x01) != 0;
    if (rk & 0x02)
    {
        const int32_t value = static_cast<int32_t>(rk) >> 2;
        if (!times100)
            cell.AssignInteger(value);
        else
            cell.AssignDouble(value / 100.0);
        return;
    }
    const uint64_t bits = uint64_t{rk & 0xFFFFFFFCu} << 32;
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    cell.AssignDouble(times100 ? value / 100.0 : value);
}

double ToDouble(uint64_t bits)
{
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

class StreamParser
{
public:
    StreamParser(const std::vector<uint8_t>& stream, std::vector<std::unique_ptr<Sheet>>& sheets)
        : m_stream(stream), m_sheets(sheets)
    {
    }

    void Run()
    {
        Record r;
        while (Next(r))
        {
            switch (r.id)
            {
            case BiffRecord::kBof:
                Begin(r);
                break;
            case BiffRecord::kEof:
                if (m_depth > 0 && --m_depth == 0)
                    m_sheet = nullptr;
                break;
            case BiffRecord::kSst:
                ReadSst(r);
                break;
            case BiffRecord::kBoundSheet:
                ReadSheetEntry(r, m_names);
                break;
            default:
                if (m_sheet && m_depth == 1)
                    Cells(r);
                break;
            }
        }
    }

private:
    bool Next(Record& r)
    {
        CByteReader in(m_stream.data() + m_at, m_stream.size() - m_at);
        uint16_t size = 0;
        if (!in.U16(r.id) || !in.U16(size) || !(r.data = in.Raw(size)))
            return false;
        r.size = size;
        r.offset = m_at;
        m_at += in.Position();
        return true;
    }

    bool PeekContinue(Record& r)
    {
        const size_t saved = m_at;
        if (Next(r) && r.id == BiffRecord::kContinue)
            return true;
        m_at = saved;
        return false;
    }

    void Begin(const Record& r)
    {
        uint16_t kind = 0;
        CByteReader(r.data, r.size).U16At(2, kind);
        ++m_depth;
        if (m_depth != 1 || !m_seenGlobals)
        {
            m_seenGlobals = true;
            return;
        }
        if (kind != BiffRecord::kWorksheetStream)
            return;
        auto named = m_names.find(static_cast<uint32_t>(r.offset));
        std::u16string name = named != m_names.end() ? named->second : std::u16string();
        if (name.empty())
        {
            const std::string text = "Sheet" + std::to_string(m_sheets.size() + 1);
            name.assign(text.begin(), text.end());
        }
        m_sheets.push_back(std::make_unique<Sheet>(std::move(name)));
        m_sheet = m_sheets.back().get();
    }

    void ReadSst(const Record& r)
    {
        ContinuedReader reader;
        reader.Add(r.data, r.size);
        Record more;
        while (PeekContinue(more))
            reader.Add(more.data, more.size);
        m_strings = ReadSharedStrings(reader);
    }

    Cell* Place(uint32_t row, uint32_t column)
    {
        if (!m_sheet->Cover(row, column))
            return nullptr;
        return m_sheet->CellAt(row, column);
    }

    void Cells(const Record& r)
    {
        CByteReader in(r.data, r.size);
        if (r.id == BiffRecord::kDimensions)
        {
            // First and one-past-last row (32 bits), first and one-past-last column.
            uint32_t rows = 0;
            uint16_t columns = 0;
            if (in.U32At(4, rows) && in.U16At(10, columns))
                m_sheet->SetSize(rows, columns);
            return;
        }
        uint16_t row = 0;
        uint16_t column = 0;
        if (!in.U16(row) || !in.U16(column))
            return;
        Cell* cell = nullptr;
        switch (r.id)
        {
        case BiffRecord::kNumber:
        {
            uint64_t bits = 0;
            if (in.Skip(2) && in.U64(bits) && (cell = Place(row, column)))
                cell->AssignDouble(ToDouble(bits));
            break;
        }
        case BiffRecord::kRk:
        {
            uint32_t rk = 0;
            if (in.Skip(2) && in.U32(rk) && (cell = Place(row, column)))
                StoreRk(*cell, rk);
            break;
        }
        case BiffRecord::kMulRk:
        {
            // A format and an RK value per cell, then the last column.
            uint32_t rk = 0;
            for (uint32_t c = column; in.Remaining() >= 8 && in.Skip(2) && in.U32(rk); ++c)
                if ((cell = Place(row, c)))
                    StoreRk(*cell, rk);
            break;
        }
        case BiffRecord::kLabel:
        {
            StoredText text;
            if (ReadLabel(in, text) && (cell = Place(row, column)))
                text.Store(*cell);
            break;
        }
        case BiffRecord::kLabelSst:
        {
            uint32_t index = 0;
            if (in.Skip(2) && in.U32(index) && (cell = Place(row, column)) && index < m_strings.size())
                m_strings[index].Store(*cell);
            break;
        }
        case BiffRecord::kBoolErr:
        {
            // A Boolean is an integer 0 or 1; an error value leaves the cell empty.
            uint8_t value = 0;
            uint8_t isError = 0;
            if (in.Skip(2) && in.U8(value) && in.U8(isError) && (cell = Place(row, column)) && isError == 0)
                cell->AssignInteger(value != 0 ? 1 : 0);
            break;
        }
        case BiffRecord::kBlank:
        case BiffRecord::kFormula:
            m_sheet->Cover(row, column);
            break;
        case BiffRecord::kMulBlank:
        {
            uint16_t last = 0;
            if (r.size >= 8 && in.U16At(r.size - 2, last))
                m_sheet->Cover(row, std::max<uint32_t>(column, last));
            break;
        }
        default:
            break;
        }
    }

    const std::vector<uint8_t>& m_stream;
    std::vector<std::unique_ptr<Sheet>>& m_sheets;
    std::vector<StoredText> m_strings;
    std::map<uint32_t, std::u16string> m_names;
    Sheet* m_sheet = nullptr;
    size_t m_at = 0;
    int m_depth = 0;
    bool m_seenGlobals = false;
};

} // namespace

void BiffReader::Parse(const std::vector<uint8_t>& stream, std::vector<std::unique_ptr<Sheet>>& sheets)
{
    StreamParser(stream, sheets).Run();
}

} // namespace WExcel
