#include "table/CTableMng.h"

#include "platform/fs/DiskFile.h"
#include "table/excel/Document.h"
#include "tests/support/EntryQueueFixture.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/ScopedWorkingFolder.h"
#include "tests/support/WorkbookFixture.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using fixtures::BiffStreamFixture;
using fixtures::CompoundFixture;
using fixtures::EntryQueueFixture;
using testsupport::MessageBoxRecorder;

namespace
{

using B = BiffStreamFixture;

ENTRY_QUEUE_INFO* NewRecord(int32_t id, int seed = 0)
{
    return new ENTRY_QUEUE_INFO(EntryQueueFixture::Sample(id, seed));
}

bool SameRecord(const ENTRY_QUEUE_INFO& a, const ENTRY_QUEUE_INFO& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

std::vector<uint32_t> Keys(const CTableMng& table)
{
    std::vector<uint32_t> keys;
    for (const auto& [id, record] : table.Entries())
        keys.push_back(id);
    return keys;
}

// A working folder with a "Data/Table" folder for the table's files.
class TableFolder
{
public:
    TableFolder() : m_here(m_folder.Path()) {}
    bool Ready() const { return m_here.Entered(); }
    bool Write(const std::string& name, const std::vector<uint8_t>& bytes) const
    {
        return m_folder.Write("Data/Table/" + name, bytes);
    }
    std::vector<uint8_t> Read(const std::string& name) const { return m_folder.Read("Data/Table/" + name); }
    bool Exists(const std::string& name) const { return m_folder.Exists("Data/Table/" + name); }

private:
    ScopedTempFolder m_folder;
    ScopedWorkingFolder m_here;
};

} // namespace

// Records are filed under the key given, the first one filed under a key stays, and the
// table walks its keys as unsigned numbers.
TEST(CTableMng, FilesRecordsUnderUnsignedKeys)
{
    CTableMng table;
    EXPECT_TRUE(table.Init());
    EXPECT_EQ(table.Find(0), nullptr);
    table.Clear();

    ENTRY_QUEUE_INFO* a = NewRecord(9);
    std::unique_ptr<ENTRY_QUEUE_INFO> b(NewRecord(7));
    EXPECT_TRUE(table.Add(7, a));
    EXPECT_FALSE(table.Add(7, b.get()));
    EXPECT_EQ(table.Find(7), a);
    EXPECT_EQ(table.Find(9), nullptr);
    // A null record is filed like any other: its key is taken, and nothing is found
    // or deleted under it.
    EXPECT_TRUE(table.Add(5, nullptr));
    EXPECT_EQ(table.Find(5), nullptr);
    std::unique_ptr<ENTRY_QUEUE_INFO> late(NewRecord(5));
    EXPECT_FALSE(table.Add(5, late.get()));

    EXPECT_TRUE(table.Add(static_cast<uint32_t>(-1), NewRecord(-1)));
    EXPECT_TRUE(table.Add(2, NewRecord(2)));
    EXPECT_EQ(Keys(table), (std::vector<uint32_t>{2, 5, 7, 0xFFFFFFFFu}));

    table.Release();
    EXPECT_EQ(table.Find(7), nullptr);
    EXPECT_TRUE(table.Add(7, b.release()));
}

// ClearMap lets the records go without deleting them; the destructor deletes what the
// table holds (the sanitizer would report a record freed twice or never).
TEST(CTableMng, ClearMapLeavesTheRecordsToTheCaller)
{
    std::unique_ptr<ENTRY_QUEUE_INFO> kept(NewRecord(1));
    {
        CTableMng table;
        ASSERT_TRUE(table.Add(1, kept.get()));
        table.ClearMap();
        EXPECT_EQ(table.Find(1), nullptr);
        EXPECT_TRUE(table.Add(3, NewRecord(3)));
    }
    EXPECT_EQ(kept->id, 1);
}

// The binary table's records enter field by field; short files read by the rules of
// the short read: missing bytes stay 0, and a count past the end stops at the first
// blank record.
TEST(CTableMngBex, LoadsRecordsByTheShortReadRules)
{
    using F = EntryQueueFixture;
    const ENTRY_QUEUE_INFO r9 = F::Sample(9, 1);
    const ENTRY_QUEUE_INFO r7 = F::Sample(7, 2);
    const ENTRY_QUEUE_INFO r7b = F::Sample(7, 3);
    ENTRY_QUEUE_INFO zero{};
    ENTRY_QUEUE_INFO r0 = F::Sample(0, 4);
    auto cut = [](std::vector<uint8_t> bytes, size_t size)
    {
        bytes.resize(size);
        return bytes;
    };
    ENTRY_QUEUE_INFO partial = r7;
    // Of 1,000 bytes: every field up to rewardWin (545 + 260), then 195 of rewardDraw.
    std::memset(partial.rewardDraw + 195, 0, 65);
    for (char* text : {partial.rewardLoss, partial.objective, partial.imageFile})
        std::memset(text, 0, ENTRY_QUEUE_INFO::kTextSize);
    struct Case
    {
        const char* what;
        std::vector<uint8_t> file;
        std::vector<std::pair<uint32_t, ENTRY_QUEUE_INFO>> expected;
    };
    const Case cases[] = {
        {"empty file", {}, {}},
        {"count 0 before records", F::Bex(0, {r9, r7}), {}},
        {"count 2 of three", F::Bex(2, {r9, r7, r0}), {{7, r7}, {9, r9}}},
        {"duplicate id", F::Bex(2, {r7, r7b}), {{7, r7}}},
        {"id 0", F::Bex(1, {r0}), {{0, r0}}},
        {"cut record", cut(F::Bex(2, {r9, r7}), 4 + 1845 + 1000), {{7, partial}, {9, r9}}},
        {"count past the end", F::Bex(5, {r9}), {{0, zero}, {9, r9}}},
        {"largest count", F::Bex(0xFFFFFFFF, {r9}), {{0, zero}, {9, r9}}},
        {"three bytes", {2, 0, 0}, {{0, zero}}},
        {"a blank after id 0", F::Bex(3, {r0}), {{0, r0}}},
    };
    TableFolder folder;
    ASSERT_TRUE(folder.Ready());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(folder.Write("EntryQueue.bex", c.file));
        MessageBoxRecorder boxes;
        CTableMng table;
        ASSERT_TRUE(table.Add(12345, NewRecord(12345)));
        EXPECT_TRUE(table.LoadBex());
        EXPECT_TRUE(boxes.Boxes().empty());
        ASSERT_EQ(table.Entries().size(), c.expected.size());
        for (const auto& [key, record] : c.expected)
        {
            ENTRY_QUEUE_INFO* found = table.Find(key);
            ASSERT_NE(found, nullptr) << key;
            EXPECT_TRUE(SameRecord(*found, record)) << key;
        }
    }
}

// levelLimit and levelLimitHigh come from offsets 537 and 541 of a packed record; texts
// keep their bytes, and a text without its NUL is cut at a character boundary.
TEST(CTableMngBex, ReadsPackedFieldsAndBoundsTheirTexts)
{
    std::vector<uint8_t> record = EntryQueueFixture::BexRecord(EntryQueueFixture::Sample(4));
    const uint8_t limits[8] = {0x11, 0x22, 0x33, 0x44, 0xF0, 0xFF, 0xFF, 0xFF};
    std::memcpy(record.data() + 537, limits, sizeof limits);
    // name: 259 bytes and its NUL, the highest byte values included.
    for (size_t i = 0; i < 259; ++i)
        record[4 + i] = static_cast<uint8_t>(0x80 + i % 0x7F);
    record[4 + 259] = 0;
    // title: 260 bytes without a NUL, a double-byte character over bytes 258 and 259.
    std::memset(record.data() + 264, 'a', 258);
    record[264 + 258] = 0xB0;
    record[264 + 259] = 0xA1;
    std::vector<uint8_t> file(4 + record.size(), 0);
    file[0] = 1;
    std::copy(record.begin(), record.end(), file.begin() + 4);

    TableFolder folder;
    ASSERT_TRUE(folder.Ready());
    ASSERT_TRUE(folder.Write("EntryQueue.bex", file));
    CTableMng table;
    ASSERT_TRUE(table.LoadBex());
    const ENTRY_QUEUE_INFO* e = table.Find(4);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->levelLimit, 0x44332211);
    EXPECT_EQ(e->levelLimitHigh, -16);
    EXPECT_EQ(std::memcmp(e->name, record.data() + 4, 260), 0);
    EXPECT_EQ(std::string(e->title), std::string(258, 'a'));
}

// A file that is missing, or held by another reader, gives one box and an empty table.
TEST(CTableMngBex, ReportsAFileItCannotOpen)
{
    TableFolder folder;
    ASSERT_TRUE(folder.Ready());
    for (bool present : {false, true})
    {
        SCOPED_TRACE(present);
        platform::DiskFile holder;
        if (present)
        {
            ASSERT_TRUE(folder.Write("EntryQueue.bex", EntryQueueFixture::Bex(1, {EntryQueueFixture::Sample(3)})));
            ASSERT_TRUE(holder.Open(CTableMng::kBexPath, platform::DiskFile::kRead,
                                    platform::DiskFile::Disposition::OpenExisting));
            ASSERT_TRUE(holder.LockExclusive());
        }
        MessageBoxRecorder boxes;
        CTableMng table;
        ASSERT_TRUE(table.Add(8, NewRecord(8)));
        EXPECT_FALSE(table.LoadBex());
        EXPECT_TRUE(table.Entries().empty());
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, "Data\\Table\\EntryQueue.bex");
        EXPECT_EQ(boxes.Boxes()[0].title, "Load Failed");
        EXPECT_EQ(boxes.Boxes()[0].flags, platform::MB_OK | platform::MB_ICONWARNING);
    }
}

namespace
{

// A spreadsheet with three heading rows and the given data-row records, written cell
// record by cell record.
std::vector<uint8_t> Spreadsheet(const std::function<void(B&)>& rows, uint32_t rowCount)
{
    B f = B::OpenWorkbook({"EntryQueue"}, {"Id", "Name"}, rowCount, 17);
    f.LabelSst(0, 0, 0).LabelSst(0, 1, 1);
    // A record in a heading row is never read.
    f.Rk(2, 0, B::RkInteger(77)).Label(2, 1, "heading");
    rows(f);
    return CompoundFixture::Workbook(f.Eof().Build());
}

} // namespace

// Data rows from row 3 load with the conversions of each column's kind.
TEST(CTableMngXls, LoadsDataRowsWithTheirConversions)
{
    TableFolder folder;
    ASSERT_TRUE(folder.Ready());
    const std::string longText = std::string(258, 'x') + "\xB0\xA1" + "tail";
    const auto file = Spreadsheet(
        [&](B& f)
        {
            f.Number(3, 0, 12.9).Label(3, 1, "Field").WideLabel(3, 2, u"\xAC00 court");
            f.Number(3, 3, -12.9).Label(3, 4, "34 players").Rk(3, 5, B::RkInteger(300)).Rk(3, 6, B::RkInteger(-1));
            f.Rk(3, 12, B::RkInteger(5)).Number(3, 13, 1.5).Label(3, 14, longText).Rk(3, 20, B::RkInteger(9));
            // Skipped without a message: blank, 0, wide text and a word in column 0.
            f.Label(4, 1, "no id").Rk(5, 0, B::RkInteger(0)).WideLabel(6, 0, u"12").Label(7, 0, "none");
            f.Rk(8, 0, B::RkInteger(-3));
            f.Label(9, 0, "510000000");
        },
        12);
    ASSERT_TRUE(folder.Write("EntryQueue.xls", file));
    MessageBoxRecorder boxes;
    CTableMng table;
    ASSERT_TRUE(table.LoadXls());
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(Keys(table), (std::vector<uint32_t>{12, 510000000, 0xFFFFFFFDu}));
    const ENTRY_QUEUE_INFO* e = table.Find(12);
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->name, "Field");
    EXPECT_STREQ(e->title, "\xB0\xA1 court");
    EXPECT_EQ(e->teamSizeA, -12);
    EXPECT_EQ(e->teamSizeB, 34);
    EXPECT_EQ(e->byte1, 44);
    EXPECT_EQ(e->byte2, 255);
    EXPECT_STREQ(e->rewardWin, "");
    EXPECT_STREQ(e->rewardDraw, "");
    // Too long for its field: cut before the double-byte character that would not fit.
    EXPECT_EQ(std::string(e->rewardLoss), std::string(258, 'x'));
    EXPECT_STREQ(e->imageFile, "");
    const ENTRY_QUEUE_INFO* bare = table.Find(static_cast<uint32_t>(-3));
    ASSERT_NE(bare, nullptr);
    ENTRY_QUEUE_INFO expected{};
    expected.id = -3;
    EXPECT_TRUE(SameRecord(*bare, expected));
}

// A duplicate id shows its row in one box and the load failure in another; the first
// record stays and later rows still load.
TEST(CTableMngXls, ReportsADuplicateIdAndGoesOn)
{
    TableFolder folder;
    ASSERT_TRUE(folder.Ready());
    const auto file = Spreadsheet(
        [](B& f)
        {
            f.Rk(5, 0, B::RkInteger(40)).Label(5, 1, "first");
            f.Rk(7, 0, B::RkInteger(40)).Label(7, 1, "second");
            f.Rk(9, 0, B::RkInteger(41));
        },
        10);
    ASSERT_TRUE(folder.Write("EntryQueue.xls", file));
    MessageBoxRecorder boxes;
    CTableMng table;
    ASSERT_TRUE(table.LoadXls());
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].text, "EntryQueue Map Key is already Exist!!!");
    EXPECT_EQ(boxes.Boxes()[0].title, "Row [8]");
    EXPECT_EQ(boxes.Boxes()[0].flags, platform::MB_OK);
    EXPECT_EQ(boxes.Boxes()[1].text, "Data\\Table\\EntryQueue.xls Load Fail");
    EXPECT_EQ(boxes.Boxes()[1].title, "Load Failed");
    EXPECT_EQ(boxes.Boxes()[1].flags, platform::MB_ICONWARNING);
    ASSERT_NE(table.Find(40), nullptr);
    EXPECT_STREQ(table.Find(40)->name, "first");
    EXPECT_NE(table.Find(41), nullptr);
}

// A missing or damaged file shows the load failure and empties the table; a sheet of
// three rows or a workbook without sheets shows nothing.
TEST(CTableMngXls, FailsOnFilesItCannotRead)
{
    struct Case
    {
        const char* what;
        std::vector<uint8_t> file;
        bool result;
        size_t boxes;
    };
    B noSheets;
    noSheets.Bof(0x0005).Eof();
    const Case cases[] = {
        {"missing", {}, false, 1},
        {"damaged", CompoundFixture::Workbook(std::vector<uint8_t>(100, 0), CompoundFixture::Damage::FatLoop), false, 1},
        {"no sheet", CompoundFixture::Workbook(noSheets.Build()), false, 0},
        {"three rows", Spreadsheet([](B&) {}, 3), true, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TableFolder folder;
        ASSERT_TRUE(folder.Ready());
        if (!c.file.empty())
        {
            ASSERT_TRUE(folder.Write("EntryQueue.xls", c.file));
        }
        MessageBoxRecorder boxes;
        CTableMng table;
        ASSERT_TRUE(table.Add(8, NewRecord(8)));
        EXPECT_EQ(table.LoadXls(), c.result);
        EXPECT_TRUE(table.Entries().empty());
        EXPECT_EQ(boxes.Boxes().size(), c.boxes);
        EXPECT_FALSE(table.ReadXls(nullptr));
    }
}

// Saving writes the heading rows of the old file, cell kind by cell kind, and one row
// per record in key order; loading it again gives every field back, ids above
// 500,000,000 and negative ones included.
TEST(CTableMngXls, SavesWhatItLoadsBack)
{
    TableFolder folder;
    ASSERT_TRUE(folder.Ready());
    B heading = B::OpenWorkbook({"EntryQueue"}, {"Id"}, 3, 20);
    heading.LabelSst(0, 0, 0).WideLabel(0, 1, u"\xAC00").Rk(1, 0, B::RkInteger(3)).Number(1, 1, 2.5);
    heading.Rk(1, 19, B::RkInteger(-4)).Rk(3, 0, B::RkInteger(999)).Eof();
    ASSERT_TRUE(folder.Write("EntryQueue.xls", CompoundFixture::Workbook(heading.Build())));

    CTableMng table;
    std::vector<ENTRY_QUEUE_INFO> records = {EntryQueueFixture::Sample(2, 1), EntryQueueFixture::Sample(-1, 2),
                                             EntryQueueFixture::Sample(600000000, 3),
                                             EntryQueueFixture::Sample(500000000, 4)};
    records[1].teamSizeA = -2147483647 - 1;
    records[2].levelLimitHigh = 2147483647;
    EntryQueueFixture::SetText(records[3].objective, std::string(258, '\xB1') + "z");
    for (const ENTRY_QUEUE_INFO& r : records)
        ASSERT_TRUE(table.Add(static_cast<uint32_t>(r.id), new ENTRY_QUEUE_INFO(r)));
    // An entry without a record gets no row: the rows of the others follow on.
    ASSERT_TRUE(table.Add(3, nullptr));
    ASSERT_TRUE(table.Save());

    WExcel::Document saved;
    ASSERT_TRUE(saved.OpenBytes(folder.Read("EntryQueue.xls")));
    WExcel::Sheet* sheet = saved.SheetAt(0);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->RowCount(), 7);
    EXPECT_STREQ(sheet->CellAt(0, 0)->TextValue(), "Id");
    EXPECT_EQ(std::u16string(sheet->CellAt(0, 1)->WideTextValue()), u"\xAC00");
    EXPECT_EQ(sheet->CellAt(1, 0)->IntegerValue(), 3);
    EXPECT_EQ(sheet->CellAt(1, 1)->DoubleValue(), 2.5);
    EXPECT_EQ(sheet->CellAt(1, 19)->IntegerValue(), -4);
    EXPECT_EQ(sheet->CellAt(6, 0)->IntegerValue(), -1);
    EXPECT_EQ(sheet->CellAt(6, 1)->ValueKind(), WExcel::Cell::kWideText);

    CTableMng loaded;
    ASSERT_TRUE(loaded.LoadXls());
    EXPECT_EQ(Keys(loaded), (std::vector<uint32_t>{2, 500000000, 600000000, 0xFFFFFFFFu}));
    for (const ENTRY_QUEUE_INFO& r : records)
    {
        const ENTRY_QUEUE_INFO* back = loaded.Find(static_cast<uint32_t>(r.id));
        ASSERT_NE(back, nullptr) << r.id;
        EXPECT_TRUE(SameRecord(*back, r)) << r.id;
    }
}

// Without an old file nothing is written; a write that fails keeps the old file whole;
// a text field without its NUL is written cut.
TEST(CTableMngXls, KeepsTheOldFileWhenSavingFails)
{
    TableFolder folder;
    ASSERT_TRUE(folder.Ready());
    CTableMng table;
    ENTRY_QUEUE_INFO* unterminated = NewRecord(6);
    std::memset(unterminated->name, 'n', sizeof unterminated->name);
    ASSERT_TRUE(table.Add(6, unterminated));
    EXPECT_FALSE(table.SaveXls());
    EXPECT_FALSE(folder.Exists("EntryQueue.xls"));

    const auto old = Spreadsheet([](B& f) { f.Rk(3, 0, B::RkInteger(1)); }, 4);
    ASSERT_TRUE(folder.Write("EntryQueue.xls", old));
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(table.Add(100 + static_cast<uint32_t>(i), NewRecord(100 + i, i)));
    {
        // The file-size limit makes the write fail (with EFBIG, its signal ignored) even
        // where permissions would not stop it.
        struct rlimit saved;
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        struct sigaction ignore{}, previous{};
        ignore.sa_handler = SIG_IGN;
        ASSERT_EQ(sigaction(SIGXFSZ, &ignore, &previous), 0);
        struct rlimit small = saved;
        small.rlim_cur = old.size() + 512;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool result = table.SaveXls();
        setrlimit(RLIMIT_FSIZE, &saved);
        sigaction(SIGXFSZ, &previous, nullptr);
        EXPECT_FALSE(result);
    }
    EXPECT_EQ(folder.Read("EntryQueue.xls"), old);

    ASSERT_TRUE(table.SaveXls());
    CTableMng loaded;
    ASSERT_TRUE(loaded.LoadXls());
    ASSERT_NE(loaded.Find(6), nullptr);
    EXPECT_EQ(std::string(loaded.Find(6)->name), std::string(259, 'n'));
    EXPECT_EQ(loaded.Entries().size(), 201u);
}
