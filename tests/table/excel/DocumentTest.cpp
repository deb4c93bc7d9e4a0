#include "table/excel/Document.h"

#include "tests/support/ScopedTempFolder.h"
#include "tests/support/ScopedWorkingFolder.h"
#include "tests/support/WorkbookFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

using fixtures::BiffStreamFixture;
using fixtures::CompoundFixture;
using WExcel::Cell;
using WExcel::Document;
using WExcel::Sheet;

namespace
{

using B = BiffStreamFixture;

struct Expect
{
    uint16_t row;
    uint16_t column;
    int32_t kind;
    int32_t integer;
    double number;
    std::string text;
    std::u16string wide;
};

void CheckCell(Sheet& sheet, const Expect& e)
{
    SCOPED_TRACE(testing::Message() << "row " << e.row << " column " << e.column);
    Cell* cell = sheet.CellAt(e.row, e.column);
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->ValueKind(), e.kind);
    switch (e.kind)
    {
    case Cell::kInteger:
        EXPECT_EQ(cell->IntegerValue(), e.integer);
        break;
    case Cell::kDouble:
        EXPECT_DOUBLE_EQ(cell->DoubleValue(), e.number);
        break;
    case Cell::kText:
        EXPECT_STREQ(cell->TextValue(), e.text.c_str());
        break;
    case Cell::kWideText:
        EXPECT_EQ(std::u16string(cell->WideTextValue()), e.wide);
        break;
    default:
        break;
    }
}

std::unique_ptr<Document> Open(const std::vector<uint8_t>& stream)
{
    auto doc = std::make_unique<Document>();
    EXPECT_TRUE(doc->OpenBytes(CompoundFixture::Workbook(stream)));
    return doc;
}

} // namespace

// Every kind of cell record gives the type the table loader relies on.
TEST(WorkbookReader, GivesEachCellRecordItsType)
{
    B f = B::OpenWorkbook({"Data"}, {"plain", "", "\xB0\xA1 949 bytes"}, 5, 10);
    f.Rk(0, 0, B::RkInteger(42))
        .Rk(0, 1, B::RkInteger(-5))
        .Rk(0, 2, B::RkInteger(510000000))
        .Rk(0, 3, B::RkInteger(1234, true))
        .Rk(0, 4, B::RkDouble(2.5))
        .Rk(0, 5, B::RkDouble(250.0, true))
        .MulRk(1, 0, {B::RkInteger(7), B::RkDouble(-0.5), B::RkInteger(500000000)})
        .Number(1, 3, 12.9)
        .LabelSst(2, 0, 0)
        .LabelSst(2, 1, 1)
        .LabelSst(2, 2, 2)
        .LabelSst(2, 3, 99)
        .Label(2, 4, "label")
        .WideLabel(2, 5, u"\xAC00wide")
        .BoolErr(3, 0, 1, false)
        .BoolErr(3, 1, 0, false)
        .BoolErr(3, 2, 0x07, true)
        .Blank(3, 3)
        .MulBlank(3, 4, 6)
        .Formula(3, 7, 9.0)
        .Record(0x1234, {1, 2, 3})
        .Eof();
    auto doc = Open(f.Build());
    Sheet* sheet = doc->SheetAt(0);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(doc->SheetAt(1), nullptr);
    const Expect cells[] = {
        {0, 0, Cell::kInteger, 42, 0, "", u""},
        {0, 1, Cell::kText, 0, 0, "-5", u""},
        {0, 2, Cell::kText, 0, 0, "510000000", u""},
        {0, 3, Cell::kDouble, 0, 12.34, "", u""},
        {0, 4, Cell::kDouble, 0, 2.5, "", u""},
        {0, 5, Cell::kDouble, 0, 2.5, "", u""},
        {1, 0, Cell::kInteger, 7, 0, "", u""},
        {1, 1, Cell::kDouble, 0, -0.5, "", u""},
        {1, 2, Cell::kInteger, 500000000, 0, "", u""},
        {1, 3, Cell::kDouble, 0, 12.9, "", u""},
        {2, 0, Cell::kText, 0, 0, "plain", u""},
        {2, 1, Cell::kEmpty, 0, 0, "", u""},
        {2, 2, Cell::kText, 0, 0, "\xB0\xA1 949 bytes", u""},
        {2, 3, Cell::kEmpty, 0, 0, "", u""},
        {2, 4, Cell::kText, 0, 0, "label", u""},
        {2, 5, Cell::kWideText, 0, 0, "", u"\xAC00wide"},
        {3, 0, Cell::kInteger, 1, 0, "", u""},
        {3, 1, Cell::kInteger, 0, 0, "", u""},
        {3, 2, Cell::kEmpty, 0, 0, "", u""},
        {3, 3, Cell::kEmpty, 0, 0, "", u""},
        {3, 5, Cell::kEmpty, 0, 0, "", u""},
        {3, 7, Cell::kEmpty, 0, 0, "", u""},
    };
    for (const Expect& e : cells)
        CheckCell(*sheet, e);
}

// A shared string split by CONTINUE goes on after a new flag byte that may switch its
// width; rich-text runs and phonetic data split the same way are skipped whole.
TEST(WorkbookReader, FollowsSharedStringsAcrossContinueRecords)
{
    std::vector<uint8_t> first = B::SstHead(3);
    auto add = [](std::vector<uint8_t>& to, const std::vector<uint8_t>& bytes)
    { to.insert(to.end(), bytes.begin(), bytes.end()); };
    // 0: "abcdef" begun single-byte, ended in 16 bits.
    add(first, B::SstStringHead(6, false));
    add(first, B::Narrow("abc"));
    std::vector<uint8_t> second = {0x01};
    add(second, B::Wide(u"d\xAC00" u"f"));
    // 1: "xyz" with two rich-text runs and 5 phonetic bytes, split inside the runs.
    add(second, B::SstStringHead(3, false, 2, 5));
    add(second, B::Narrow("xyz"));
    add(second, {1, 2, 3});
    std::vector<uint8_t> third = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    // 2: "tail" begun in 16 bits, ended single-byte: it stays wide.
    add(third, B::SstStringHead(4, true));
    add(third, B::Wide(u"ta"));
    std::vector<uint8_t> fourth = {0x00};
    add(fourth, B::Narrow("il"));

    B f;
    f.Bof(0x0005).BoundSheet("S").Sst({first, second, third, fourth}).Eof();
    f.Bof(0x0010).Dimensions(1, 3).LabelSst(0, 0, 0).LabelSst(0, 1, 1).LabelSst(0, 2, 2).Eof();
    auto doc = Open(f.Build());
    Sheet* sheet = doc->SheetAt(0);
    ASSERT_NE(sheet, nullptr);
    CheckCell(*sheet, {0, 0, Cell::kWideText, 0, 0, "", u"abcd\xAC00" u"f"});
    CheckCell(*sheet, {0, 1, Cell::kText, 0, 0, "xyz", u""});
    CheckCell(*sheet, {0, 2, Cell::kWideText, 0, 0, "", u"tail"});
}

// Sheets come in stream order with their names; each is as large as its DIMENSIONS
// record says, also where the cells used are fewer; a stream of either size reads.
TEST(WorkbookReader, SizesSheetsByTheirDimensions)
{
    for (uint32_t padding : {0u, 2000u})
    {
        SCOPED_TRACE(padding);
        B f;
        f.Bof(0x0005).BoundSheet("First").BoundSheet("Second").Eof();
        f.Bof(0x0010).Dimensions(40, 20).Rk(2, 3, B::RkInteger(1)).Eof();
        // A chart substream between the sheets is no worksheet.
        f.Bof(0x0020).Rk(0, 0, B::RkInteger(5)).Eof();
        f.Bof(0x0010).Dimensions(3, 2).Number(1, 1, 1.5);
        // Records the reader passes over, to move the stream out of the mini stream.
        for (uint32_t i = 0; i < padding; ++i)
            f.Record(0x0208, std::vector<uint8_t>(12, 0));
        f.Eof();
        auto doc = Open(f.Build());
        ASSERT_NE(doc->SheetAt(1), nullptr);
        EXPECT_EQ(doc->SheetAt(2), nullptr);
        EXPECT_EQ(doc->SheetAt(0)->Name(), u"First");
        EXPECT_EQ(doc->SheetAt(0)->RowCount(), 40);
        EXPECT_EQ(doc->SheetAt(0)->ColumnCount(), 20);
        EXPECT_EQ(doc->SheetAt(1)->Name(), u"Second");
        EXPECT_EQ(doc->SheetAt(1)->RowCount(), 3);
        EXPECT_EQ(doc->SheetAt(1)->ColumnCount(), 2);
        CheckCell(*doc->SheetAt(0), {2, 3, Cell::kInteger, 1, 0, "", u""});
        CheckCell(*doc->SheetAt(0), {39, 19, Cell::kEmpty, 0, 0, "", u""});
        CheckCell(*doc->SheetAt(1), {1, 1, Cell::kDouble, 0, 1.5, "", u""});
    }
}

// Dimensions past the grid's bounds are held to them; every cut of a workbook stream
// reads without a fault.
TEST(WorkbookReader, BoundsHugeDimensionsAndCutStreams)
{
    B f = B::OpenWorkbook({"S"}, {"one", "two"}, 0xFFFFFFFF, 0xFFFF);
    f.Rk(65535, 255, B::RkInteger(3)).LabelSst(1, 1, 1).Eof();
    const auto stream = f.Build();
    auto doc = Open(stream);
    ASSERT_NE(doc->SheetAt(0), nullptr);
    EXPECT_EQ(doc->SheetAt(0)->RowCount(), 65536);
    EXPECT_EQ(doc->SheetAt(0)->ColumnCount(), 256);
    CheckCell(*doc->SheetAt(0), {65535, 255, Cell::kInteger, 3, 0, "", u""});
    for (size_t cut = 0; cut < stream.size(); ++cut)
    {
        Document part;
        EXPECT_TRUE(part.OpenBytes(CompoundFixture::Workbook(
            std::vector<uint8_t>(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(cut)))));
    }
}

// A damaged container or one without the stream fails and keeps the sheets held before.
TEST(WorkbookReader, KeepsItsSheetsWhenAFileFails)
{
    using D = CompoundFixture::Damage;
    B f = B::OpenWorkbook({"S"}, {}, 1, 1);
    const auto stream = f.Rk(0, 0, B::RkInteger(8)).Eof().Build();
    for (D damage : {D::BadSignature, D::FatLoop, D::SectorPastEnd, D::DirectoryCycle, D::Truncated})
    {
        SCOPED_TRACE(static_cast<int>(damage));
        Document doc;
        doc.CreateBlank(2);
        EXPECT_FALSE(doc.OpenBytes(CompoundFixture::Workbook(stream, damage)));
        EXPECT_EQ(doc.SheetCount(), 2u);
    }
    Document doc;
    EXPECT_FALSE(doc.OpenBytes(CompoundFixture::Build({{u"workbook", stream}})));
    EXPECT_EQ(doc.SheetAt(0), nullptr);
}

// A sheet yields a cell for every position within its bounds, growing to it, and none
// beyond; what is set in a cell stays once another is asked for.
TEST(WorkbookSheet, GrowsToEveryPositionWithinItsBounds)
{
    Document doc;
    doc.CreateBlank(1);
    Sheet* sheet = doc.SheetAt(0);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->RowCount(), 0);
    EXPECT_EQ(sheet->ColumnCount(), 0);
    EXPECT_EQ(sheet->CellAt(65536, 0), nullptr);
    EXPECT_EQ(sheet->CellAt(0, 256), nullptr);
    EXPECT_EQ(sheet->RowCount(), 0);
    sheet->CellAt(4, 2)->AssignText("kept");
    EXPECT_EQ(sheet->RowCount(), 5);
    EXPECT_EQ(sheet->ColumnCount(), 3);
    sheet->CellAt(1, 9)->AssignInteger(3);
    EXPECT_EQ(sheet->ColumnCount(), 10);
    EXPECT_EQ(sheet->CellAt(0, 0)->ValueKind(), Cell::kEmpty);
    EXPECT_STREQ(sheet->CellAt(4, 2)->TextValue(), "kept");
    EXPECT_EQ(sheet->CellAt(1, 9)->IntegerValue(), 3);
    ASSERT_NE(sheet->CellAt(65535, 255), nullptr);
    EXPECT_EQ(sheet->RowCount(), 65536);
}

// The conversions of a cell's value, by its type.
TEST(WorkbookCell, ConvertsItsValueByType)
{
    struct Case
    {
        const char* what;
        void (*set)(Cell&);
        int32_t kind;
        int32_t integer;
        double number;
    };
    const Case cases[] = {
        {"integer", [](Cell& c) { c.AssignInteger(500000000); }, Cell::kInteger, 500000000, 500000000.0},
        {"large integer", [](Cell& c) { c.AssignInteger(500000001); }, Cell::kText, 500000001, 0.0},
        {"negative integer", [](Cell& c) { c.AssignInteger(INT_MIN); }, Cell::kText, INT_MIN, 0.0},
        {"double", [](Cell& c) { c.AssignDouble(-2.7); }, Cell::kDouble, -2, -2.7},
        {"double beyond", [](Cell& c) { c.AssignDouble(3e9); }, Cell::kDouble, INT_MIN, 3e9},
        {"not a number", [](Cell& c) { c.AssignDouble(std::nan("")); }, Cell::kDouble, INT_MIN, std::nan("")},
        {"text number", [](Cell& c) { c.AssignText("  34 abc"); }, Cell::kText, 34, 0.0},
        {"text signed", [](Cell& c) { c.AssignText("-12x"); }, Cell::kText, -12, 0.0},
        {"text overflow", [](Cell& c) { c.AssignText("99999999999"); }, Cell::kText, INT_MAX, 0.0},
        {"text word", [](Cell& c) { c.AssignText("abc"); }, Cell::kText, 0, 0.0},
        {"wide", [](Cell& c) { c.AssignWideText(u"12"); }, Cell::kWideText, 0, 0.0},
        {"empty text", [](Cell& c) { c.AssignText("x"); c.AssignText(""); }, Cell::kEmpty, 0, 0.0},
        {"empty wide", [](Cell& c) { c.AssignWideText(u"x"); c.AssignWideText(u""); }, Cell::kEmpty, 0, 0.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Cell cell;
        c.set(cell);
        EXPECT_EQ(cell.ValueKind(), c.kind);
        EXPECT_EQ(cell.IntegerValue(), c.integer);
        if (std::isnan(c.number))
        {
            EXPECT_TRUE(std::isnan(cell.DoubleValue()));
        }
        else
        {
            EXPECT_EQ(cell.DoubleValue(), c.number);
        }
    }
    Cell cell;
    cell.AssignText("text");
    cell.AssignWideText(u"wide");
    EXPECT_STREQ(cell.TextValue(), "");
    cell.AssignText("text");
    EXPECT_EQ(std::u16string(cell.WideTextValue()), u"");
}

// A blank workbook has numbered sheets, skipping a number already taken.
TEST(WorkbookDocument, StartsBlankWorkbooksWithNumberedSheets)
{
    Document doc;
    EXPECT_EQ(doc.SheetAt(0), nullptr);
    for (int32_t count : {-1, 0, 1})
    {
        doc.CreateBlank(count);
        ASSERT_EQ(doc.SheetCount(), 1u);
        EXPECT_EQ(doc.SheetAt(0)->Name(), u"Sheet1");
    }
    doc.CreateBlank(3);
    ASSERT_EQ(doc.SheetCount(), 3u);
    EXPECT_EQ(doc.SheetAt(2)->Name(), u"Sheet3");
}

// Files are found on the disk by a program name in any letter case, must be writable,
// and stay readable after the document that saved them is gone.
TEST(WorkbookDocument, OpensAndSavesFilesOnTheDisk)
{
    ScopedTempFolder folder;
    ScopedWorkingFolder here(folder.Path());
    ASSERT_TRUE(here.Entered());
    B f = B::OpenWorkbook({"S"}, {"name"}, 4, 2);
    ASSERT_TRUE(folder.Write("Data/Table/Book.xls", CompoundFixture::Workbook(f.LabelSst(3, 1, 0).Eof().Build())));
    Document doc;
    EXPECT_FALSE(doc.OpenFile("Data\\Table\\Missing.xls"));
    ASSERT_TRUE(doc.OpenFile("data\\TABLE\\book.XLS"));
    CheckCell(*doc.SheetAt(0), {3, 1, Cell::kText, 0, 0, "name", u""});

    doc.SheetAt(0)->CellAt(5, 0)->AssignWideText(u"\xAC00");
    ASSERT_TRUE(doc.SaveToFile("Data\\Table\\Saved.xls"));
    Document again;
    ASSERT_TRUE(again.OpenFile("Data\\Table\\Saved.xls"));
    CheckCell(*again.SheetAt(0), {3, 1, Cell::kText, 0, 0, "name", u""});
    CheckCell(*again.SheetAt(0), {5, 0, Cell::kWideText, 0, 0, "", u"\xAC00"});

    if (geteuid() != 0)
    {
        // Root opens a read-only file all the same.
        ASSERT_EQ(chmod((folder / "Data/Table/Book.xls").c_str(), 0444), 0);
        EXPECT_FALSE(again.OpenFile("Data\\Table\\Book.xls"));
    }
}

// What the writer saves reads back cell for cell: every kind, texts long enough to run
// the shared strings across CONTINUE records in both widths, several sheets and the
// grid's size.
TEST(WorkbookWriter, SavesWhatTheReaderReadsBack)
{
    Document doc;
    doc.CreateBlank(2);
    Sheet* a = doc.SheetAt(0);
    std::string longNarrow(9000, 'n');
    for (size_t i = 0; i < longNarrow.size(); ++i)
        longNarrow[i] = static_cast<char>(0x80 + i % 120);
    std::u16string longWide(6000, u'\xAC01');
    a->CellAt(0, 0)->AssignInteger(0);
    a->CellAt(0, 1)->AssignInteger(500000000);
    a->CellAt(0, 2)->AssignInteger(-7);
    a->CellAt(0, 3)->AssignInteger(INT_MAX);
    a->CellAt(0, 4)->AssignDouble(-1.25e-7);
    a->CellAt(1, 0)->AssignText(longNarrow.c_str());
    a->CellAt(1, 1)->AssignWideText(longWide.c_str());
    for (uint16_t r = 2; r < 600; ++r)
        a->CellAt(r, r % 17)->AssignText(("row " + std::to_string(r)).c_str());
    a->CellAt(700, 30);
    doc.SheetAt(1)->CellAt(2, 2)->AssignWideText(u"second");

    std::vector<uint8_t> file;
    ASSERT_TRUE(doc.Serialise(file));
    Document back;
    ASSERT_TRUE(back.OpenBytes(file));
    ASSERT_EQ(back.SheetCount(), 2u);
    Sheet* b = back.SheetAt(0);
    EXPECT_EQ(b->RowCount(), 701);
    EXPECT_EQ(b->ColumnCount(), 31);
    EXPECT_EQ(back.SheetAt(1)->Name(), u"Sheet2");
    CheckCell(*b, {0, 0, Cell::kInteger, 0, 0, "", u""});
    CheckCell(*b, {0, 1, Cell::kInteger, 500000000, 0, "", u""});
    CheckCell(*b, {0, 2, Cell::kText, 0, 0, "-7", u""});
    CheckCell(*b, {0, 3, Cell::kText, 0, 0, std::to_string(INT_MAX), u""});
    CheckCell(*b, {0, 4, Cell::kDouble, 0, -1.25e-7, "", u""});
    CheckCell(*b, {1, 0, Cell::kText, 0, 0, longNarrow, u""});
    CheckCell(*b, {1, 1, Cell::kWideText, 0, 0, "", longWide});
    for (uint16_t r = 2; r < 600; ++r)
        CheckCell(*b, {r, static_cast<uint16_t>(r % 17), Cell::kText, 0, 0, "row " + std::to_string(r), u""});
    CheckCell(*back.SheetAt(1), {2, 2, Cell::kWideText, 0, 0, "", u"second"});
}
