#include "table/CTableMng.h"

#include "platform/fs/DiskFile.h"
#include "platform/text/CodePage.h"
#include "platform/ui/MessageBox.h"
#include "table/excel/Document.h"

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace
{

using platform::CodePage;
using Text = char[ENTRY_QUEUE_INFO::kTextSize];

constexpr size_t kMaxTextBytes = ENTRY_QUEUE_INFO::kTextSize - 1;

// The longest start of text, up to limit bytes, that ends on a character boundary of
// the ANSI code page: a double-byte character is kept whole or left out.
size_t CutAtCharacter(std::string_view text, size_t limit)
{
    if (text.size() <= limit)
        return text.size();
    size_t at = 0;
    while (at < limit)
    {
        const size_t step = CodePage::IsLeadByte(static_cast<uint8_t>(text[at])) && at + 1 < text.size() ? 2 : 1;
        if (at + step > limit)
            break;
        at += step;
    }
    return at;
}

// Stores text in a zeroed field, cut at a character boundary to 259 bytes.
void StoreText(Text& field, std::string_view text)
{
    const size_t length = CutAtCharacter(text, kMaxTextBytes);
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

// A field's text: up to its NUL, or, for a field that holds none, its first 259 bytes
// cut at a character boundary.
std::string_view FieldText(const Text& field)
{
    const void* nul = std::memchr(field, 0, sizeof(Text));
    if (nul)
        return std::string_view(field, static_cast<size_t>(static_cast<const char*>(nul) - field));
    const std::string_view whole(field, sizeof(Text));
    return whole.substr(0, CutAtCharacter(whole, kMaxTextBytes));
}

// A field that ends without a NUL is cut as FieldText reads it.
void Terminate(Text& field)
{
    const size_t length = FieldText(field).size();
    std::memset(field + length, 0, sizeof(Text) - length);
}

// The text conversion of a loaded cell: 8-bit text byte for byte, wide text through the
// ANSI code page; any other cell leaves the field empty.
void ReadText(Text& field, const WExcel::Cell& cell)
{
    if (cell.ValueKind() == WExcel::Cell::kText)
    {
        StoreText(field, cell.TextValue());
    }
    else if (cell.ValueKind() == WExcel::Cell::kWideText)
    {
        std::u16string_view wide(cell.WideTextValue());
        // At most 259 characters, a surrogate pair kept whole.
        if (wide.size() > kMaxTextBytes)
        {
            size_t keep = kMaxTextBytes;
            if (wide[keep - 1] >= 0xD800 && wide[keep - 1] <= 0xDBFF)
                --keep;
            wide = wide.substr(0, keep);
        }
        StoreText(field, CodePage::FromUtf16(wide, CodePage::kAnsi));
    }
}

void WriteText(WExcel::Cell& cell, const Text& field)
{
    const std::u16string wide = CodePage::ToUtf16(FieldText(field), CodePage::kAnsi);
    cell.AssignWideText(wide.c_str());
}

enum class Kind
{
    Integer,
    Byte,
    Text,
};

// The spreadsheet's columns 0 to 16, one field each.
struct Column
{
    Kind kind;
    int32_t ENTRY_QUEUE_INFO::*integer;
    uint8_t ENTRY_QUEUE_INFO::*byte;
    Text ENTRY_QUEUE_INFO::*text;
};

constexpr Column Int(int32_t ENTRY_QUEUE_INFO::*field)
{
    return {Kind::Integer, field, nullptr, nullptr};
}
constexpr Column Byte(uint8_t ENTRY_QUEUE_INFO::*field)
{
    return {Kind::Byte, nullptr, field, nullptr};
}
constexpr Column Txt(Text ENTRY_QUEUE_INFO::*field)
{
    return {Kind::Text, nullptr, nullptr, field};
}

constexpr Column kLayout[CTableMng::kColumns] = {
    Int(&ENTRY_QUEUE_INFO::id),
    Txt(&ENTRY_QUEUE_INFO::name),
    Txt(&ENTRY_QUEUE_INFO::title),
    Int(&ENTRY_QUEUE_INFO::teamSizeA),
    Int(&ENTRY_QUEUE_INFO::teamSizeB),
    Byte(&ENTRY_QUEUE_INFO::byte1),
    Byte(&ENTRY_QUEUE_INFO::byte2),
    Byte(&ENTRY_QUEUE_INFO::byte3),
    Byte(&ENTRY_QUEUE_INFO::byte4),
    Byte(&ENTRY_QUEUE_INFO::levelLimitType),
    Int(&ENTRY_QUEUE_INFO::levelLimit),
    Int(&ENTRY_QUEUE_INFO::levelLimitHigh),
    Txt(&ENTRY_QUEUE_INFO::rewardWin),
    Txt(&ENTRY_QUEUE_INFO::rewardDraw),
    Txt(&ENTRY_QUEUE_INFO::rewardLoss),
    Txt(&ENTRY_QUEUE_INFO::objective),
    Txt(&ENTRY_QUEUE_INFO::imageFile),
};

void ReadColumn(ENTRY_QUEUE_INFO& record, const Column& column, const WExcel::Cell& cell)
{
    switch (column.kind)
    {
    case Kind::Integer:
        record.*column.integer = cell.IntegerValue();
        break;
    case Kind::Byte:
        // The low 8 bits, whatever the rest: 300 gives 44, -1 gives 255.
        record.*column.byte = static_cast<uint8_t>(cell.IntegerValue());
        break;
    case Kind::Text:
        ReadText(record.*column.text, cell);
        break;
    }
}

void WriteColumn(WExcel::Cell& cell, const ENTRY_QUEUE_INFO& record, const Column& column)
{
    switch (column.kind)
    {
    case Kind::Integer:
        cell.AssignInteger(record.*column.integer);
        break;
    case Kind::Byte:
        cell.AssignInteger(record.*column.byte);
        break;
    case Kind::Text:
        WriteText(cell, record.*column.text);
        break;
    }
}

void ShowXlsLoadFailure()
{
    platform::MessageBox::Show("Data\\Table\\EntryQueue.xls Load Fail", "Load Failed", platform::MB_ICONWARNING);
}

// One field of a binary record: as many of its bytes as the file still has, the rest
// left 0. Returns the bytes delivered.
size_t ReadField(platform::DiskFile& file, void* field, size_t size)
{
    size_t got = 0;
    file.Read(field, size, &got);
    return got;
}

size_t ReadInteger(platform::DiskFile& file, int32_t& value)
{
    uint8_t bytes[4] = {};
    const size_t got = ReadField(file, bytes, sizeof bytes);
    value = static_cast<int32_t>(static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
                                 (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24));
    return got;
}

} // namespace

CTableMng::~CTableMng()
{
    Clear();
}

ENTRY_QUEUE_INFO* CTableMng::Find(uint32_t id) const
{
    auto found = entries.find(id);
    return found != entries.end() ? found->second : nullptr;
}

bool CTableMng::Add(uint32_t id, ENTRY_QUEUE_INFO* record)
{
    // A null record takes its key like any other; Find then gives null for it, Clear
    // deletes nothing for it and the writer gives it no row.
    return entries.emplace(id, record).second;
}

void CTableMng::Clear()
{
    for (auto& [id, record] : entries)
        delete record;
    entries.clear();
}

bool CTableMng::LoadXls()
{
    Clear();
    auto document = std::make_unique<WExcel::Document>();
    return ReadXls(document.get());
}

bool CTableMng::ReadXls(WExcel::Document* document)
{
    if (!document)
        return false;
    if (!document->OpenFile(kXlsPath))
    {
        ShowXlsLoadFailure();
        return false;
    }
    WExcel::Sheet* sheet = document->SheetAt(0);
    if (!sheet)
        return false;
    const int32_t rows = sheet->RowCount();
    for (int32_t r = kHeadingRows; r < rows; ++r)
    {
        const uint32_t row = static_cast<uint32_t>(r);
        auto record = std::make_unique<ENTRY_QUEUE_INFO>();
        WExcel::Cell* cell = sheet->CellAt(row, 0);
        if (!cell)
        {
            ShowXlsLoadFailure();
            continue;
        }
        record->id = cell->IntegerValue();
        if (record->id == 0)
            continue;
        bool complete = true;
        for (uint32_t c = 1; c < kColumns && complete; ++c)
        {
            cell = sheet->CellAt(row, c);
            if (cell)
                ReadColumn(*record, kLayout[c], *cell);
            else
                complete = false;
        }
        if (!complete)
        {
            ShowXlsLoadFailure();
            continue;
        }
        const uint32_t key = static_cast<uint32_t>(record->id);
        if (entries.count(key))
        {
            platform::MessageBox::Show("EntryQueue Map Key is already Exist!!!", "Row [" + std::to_string(r + 1) + "]",
                                       platform::MB_OK);
            ShowXlsLoadFailure();
            continue;
        }
        entries.emplace(key, record.release());
    }
    return true;
}

bool CTableMng::LoadBex()
{
    Clear();
    return ReadBex();
}

bool CTableMng::ReadBex()
{
    platform::DiskFile file;
    // Opened for this reader alone, as the file's own program does; another reader that
    // holds it makes the open fail.
    if (!file.Open(kBexPath, platform::DiskFile::kRead, platform::DiskFile::Disposition::OpenExisting) ||
        !file.LockExclusive())
    {
        platform::MessageBox::Show("Data\\Table\\EntryQueue.bex", "Load Failed",
                                   platform::MB_OK | platform::MB_ICONWARNING);
        return false;
    }
    int32_t count = 0;
    ReadInteger(file, count);
    for (uint32_t k = 0; k < static_cast<uint32_t>(count); ++k)
    {
        auto record = std::make_unique<ENTRY_QUEUE_INFO>();
        ENTRY_QUEUE_INFO& e = *record;
        size_t got = ReadInteger(file, e.id);
        got += ReadField(file, e.name, sizeof e.name);
        got += ReadField(file, e.title, sizeof e.title);
        got += ReadInteger(file, e.teamSizeA);
        got += ReadInteger(file, e.teamSizeB);
        for (uint8_t* byte : {&e.byte1, &e.byte2, &e.byte3, &e.byte4, &e.levelLimitType})
            got += ReadField(file, byte, 1);
        got += ReadInteger(file, e.levelLimit);
        got += ReadInteger(file, e.levelLimitHigh);
        for (Text* text : {&e.rewardWin, &e.rewardDraw, &e.rewardLoss, &e.objective, &e.imageFile})
            got += ReadField(file, *text, sizeof(Text));
        for (Text* text : {&e.name, &e.title, &e.rewardWin, &e.rewardDraw, &e.rewardLoss, &e.objective, &e.imageFile})
            Terminate(*text);
        const uint32_t key = static_cast<uint32_t>(e.id);
        if (!entries.count(key))
            entries.emplace(key, record.release());
        // A record wholly past the end of the file is blank, and so is every later one:
        // each would be a duplicate of this one's id 0, so the count need not be run out.
        if (got == 0)
            break;
    }
    return true;
}

bool CTableMng::SaveXls()
{
    auto source = std::make_unique<WExcel::Document>();
    if (!source->OpenFile(kXlsPath))
        return false;
    WExcel::Sheet* heading = source->SheetAt(0);
    if (!heading)
        return false;
    auto written = std::make_unique<WExcel::Document>();
    written->CreateBlank(1);
    WExcel::Sheet* sheet = written->SheetAt(0);
    if (!sheet)
        return false;

    const int32_t columns = heading->ColumnCount();
    for (uint32_t row = 0; row < kHeadingRows; ++row)
        for (int32_t c = 0; c < columns; ++c)
        {
            const uint32_t column = static_cast<uint32_t>(c);
            WExcel::Cell* from = heading->CellAt(row, column);
            WExcel::Cell* to = sheet->CellAt(row, column);
            if (!from || !to)
                continue;
            switch (from->ValueKind())
            {
            case WExcel::Cell::kText:
                to->AssignText(from->TextValue());
                break;
            case WExcel::Cell::kWideText:
                to->AssignWideText(from->WideTextValue());
                break;
            case WExcel::Cell::kInteger:
                to->AssignInteger(from->IntegerValue());
                break;
            case WExcel::Cell::kDouble:
                to->AssignDouble(from->DoubleValue());
                break;
            default:
                break;
            }
        }

    uint32_t row = kHeadingRows;
    for (const auto& [id, record] : entries)
    {
        if (!record)
            continue;
        for (uint32_t c = 0; c < kColumns; ++c)
            if (WExcel::Cell* cell = sheet->CellAt(row, c))
                WriteColumn(*cell, *record, kLayout[c]);
        ++row;
    }

    // The old file is closed before it is replaced. The new workbook takes its place in
    // one step once it is whole on the disk, so a failed write leaves the old one.
    source.reset();
    return written->ReplaceFile(kXlsPath);
}
