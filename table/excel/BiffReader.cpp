#include "table/excel/BiffReader.h"

#include "table/excel/BiffRecord.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

namespace WExcel
{
namespace
{

uint16_t U16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t U32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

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
        for (size_t i = 0; i < count; ++i)
            wide.push_back(static_cast<char16_t>(U16(p + 2 * i)));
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
    if (!reader.Bytes(head, sizeof head))
        return strings;
    const uint32_t unique = U32(head + 4);
    for (uint32_t i = 0; i < unique; ++i)
    {
        uint8_t header[3];
        if (!reader.Bytes(header, sizeof header))
            break;
        const uint16_t count = U16(header);
        const uint8_t flags = header[2];
        uint16_t runs = 0;
        uint32_t phonetic = 0;
        uint8_t field[4];
        if (flags & 0x08)
        {
            if (!reader.Bytes(field, 2))
                break;
            runs = U16(field);
        }
        if (flags & 0x04)
        {
            if (!reader.Bytes(field, 4))
                break;
            phonetic = U32(field);
        }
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

// Reads a text of a LABEL record: 16-bit count, flag byte, characters.
bool ReadLabel(const Record& r, StoredText& text)
{
    if (r.size < 9)
        return false;
    const uint16_t count = U16(r.data + 6);
    const bool wide = (r.data[8] & 0x01) != 0;
    const size_t width = wide ? 2 : 1;
    const size_t fit = std::min<size_t>(count, (r.size - 9) / width);
    if (wide)
        text.AppendWide(r.data + 9, fit);
    else
        text.AppendNarrow(r.data + 9, fit);
    return true;
}

std::u16string ReadSheetName(const Record& r)
{
    std::u16string name;
    if (r.size < 8)
        return name;
    const size_t count = r.data[6];
    const bool wide = (r.data[7] & 0x01) != 0;
    const size_t fit = std::min(count, (r.size - 8) / (wide ? 2 : 1));
    for (size_t i = 0; i < fit; ++i)
        name.push_back(wide ? static_cast<char16_t>(U16(r.data + 8 + 2 * i)) : static_cast<char16_t>(r.data[8 + i]));
    return name;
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

double ReadDouble(const uint8_t* p)
{
    uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | p[i];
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
                if (r.size >= 4)
                    m_names.emplace(U32(r.data), ReadSheetName(r));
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
        if (m_stream.size() - m_at < 4 || m_at > m_stream.size())
            return false;
        const uint8_t* p = m_stream.data() + m_at;
        const uint16_t size = U16(p + 2);
        if (m_stream.size() - m_at - 4 < size)
            return false;
        r.id = U16(p);
        r.size = size;
        r.data = p + 4;
        r.offset = m_at;
        m_at += 4 + size;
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
        const uint16_t kind = r.size >= 4 ? U16(r.data + 2) : 0;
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
        if (r.id == BiffRecord::kDimensions)
        {
            if (r.size >= 12)
                m_sheet->SetSize(U32(r.data + 4), U16(r.data + 10));
            return;
        }
        if (r.size < 6)
            return;
        const uint16_t row = U16(r.data);
        const uint16_t column = U16(r.data + 2);
        Cell* cell = nullptr;
        switch (r.id)
        {
        case BiffRecord::kNumber:
            if (r.size >= 14 && (cell = Place(row, column)))
                cell->AssignDouble(ReadDouble(r.data + 6));
            break;
        case BiffRecord::kRk:
            if (r.size >= 10 && (cell = Place(row, column)))
                StoreRk(*cell, U32(r.data + 6));
            break;
        case BiffRecord::kMulRk:
        {
            // Row, first column, then 6 bytes per cell and the last column.
            const size_t count = (r.size - 6) / 6;
            for (size_t i = 0; i < count; ++i)
                if ((cell = Place(row, column + static_cast<uint32_t>(i))))
                    StoreRk(*cell, U32(r.data + 4 + 6 * i + 2));
            break;
        }
        case BiffRecord::kLabel:
        {
            StoredText text;
            if (ReadLabel(r, text) && (cell = Place(row, column)))
                text.Store(*cell);
            break;
        }
        case BiffRecord::kLabelSst:
            if (r.size >= 10)
            {
                const uint32_t index = U32(r.data + 6);
                if ((cell = Place(row, column)) && index < m_strings.size())
                    m_strings[index].Store(*cell);
            }
            break;
        case BiffRecord::kBoolErr:
            // A Boolean is an integer 0 or 1; an error value leaves the cell empty.
            if (r.size >= 8 && (cell = Place(row, column)) && r.data[7] == 0)
                cell->AssignInteger(r.data[6] != 0 ? 1 : 0);
            break;
        case BiffRecord::kBlank:
        case BiffRecord::kFormula:
            m_sheet->Cover(row, column);
            break;
        case BiffRecord::kMulBlank:
            if (r.size >= 8)
                m_sheet->Cover(row, std::max<uint32_t>(column, U16(r.data + r.size - 2)));
            break;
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
