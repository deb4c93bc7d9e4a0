// Cross-checks of the workbook reader and writer against the Debian spreadsheet and
// compound-file modules of Python (python3-xlrd, python3-xlwt, python3-olefile, which
// scripts/install-deps.sh installs). A missing module skips its check with a message.
#include "table/excel/Document.h"

#include "platform/cfb/CompoundFile.h"
#include "platform/system/Process.h"
#include "tests/support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using WExcel::Cell;
using WExcel::Document;
using WExcel::Sheet;

namespace
{

constexpr int kModuleMissing = 77;
const char* const kPython = "/usr/bin/python3";

// Runs a Python script with arguments; the exit code, kModuleMissing when a module it
// imports is not installed.
int RunPython(const std::string& script, const std::vector<std::string>& args)
{
    std::vector<std::string> all = {"-c", script};
    all.insert(all.end(), args.begin(), args.end());
    return platform::Process::Wait(platform::Process::Spawn(kPython, all));
}

std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes every sheet and non-empty cell of a workbook as xlrd reads it, one line each:
// "sheet <name> <rows> <columns>", then "<row> <column> <type> <value>" with numbers as
// repr gives them and texts in UTF-8.
const char* const kXlrdDump = R"(
import sys
try:
    import xlrd
except ImportError:
    sys.exit(77)
book = xlrd.open_workbook(sys.argv[1])
with open(sys.argv[2], 'w', encoding='utf-8') as out:
    for sheet in book.sheets():
        out.write('sheet %s %d %d\n' % (sheet.name, sheet.nrows, sheet.ncols))
        for r in range(sheet.nrows):
            for c in range(sheet.ncols):
                cell = sheet.cell(r, c)
                if cell.ctype == xlrd.XL_CELL_EMPTY:
                    continue
                value = repr(cell.value) if cell.ctype == xlrd.XL_CELL_NUMBER else cell.value
                out.write('%d %d %d %s\n' % (r, c, cell.ctype, value))
)";

// Checks the container: a compound file whose one stream is "Workbook", holding the
// bytes of the file given.
const char* const kOlefileCheck = R"(
import sys
try:
    import olefile
except ImportError:
    sys.exit(77)
if not olefile.isOleFile(sys.argv[1]):
    sys.exit('not a compound file')
ole = olefile.OleFileIO(sys.argv[1])
if ole.listdir() != [['Workbook']]:
    sys.exit('streams: %r' % ole.listdir())
with open(sys.argv[2], 'rb') as f:
    expected = f.read()
if ole.get_size('Workbook') != len(expected):
    sys.exit('size %d, not %d' % (ole.get_size('Workbook'), len(expected)))
if ole.openstream('Workbook').read() != expected:
    sys.exit('the stream differs')
)";

// Writes a workbook with xlwt: two sheets, numbers as xlwt stores them (RK or NUMBER),
// texts of both widths, a long text that runs into CONTINUE records, a Boolean, a
// formula and a formatted blank.
const char* const kXlwtWrite = R"(
import sys
try:
    import xlwt
except ImportError:
    sys.exit(77)
book = xlwt.Workbook(encoding='utf-8')
a = book.add_sheet('Alpha')
a.write(0, 0, 42)
a.write(0, 1, -7)
a.write(0, 2, 2.5)
a.write(0, 3, 0.123)
a.write(0, 4, 1234.56)
a.write(0, 5, 600000000)
a.write(1, 0, 'plain')
a.write(1, 1, '\uac00\ub098')
a.write(1, 2, 'x' * 9000)
a.write(2, 0, True)
a.write(2, 1, xlwt.Formula('1+2'))
a.write(2, 2, '', xlwt.easyxf('font: bold on'))
b = book.add_sheet('Beta')
b.write(4, 6, 'second')
book.save(sys.argv[1])
)";

} // namespace

// What the writer saves, xlrd reads cell for cell and olefile finds in a sound container,
// for a workbook small enough for the mini stream and one large enough for sectors.
TEST(WorkbookCrossCheck, XlrdAndOlefileReadWhatTheWriterSaved)
{
    for (bool large : {false, true})
    {
        SCOPED_TRACE(large);
        Document doc;
        doc.CreateBlank(2);
        Sheet* a = doc.SheetAt(0);
        a->CellAt(0, 0)->AssignInteger(42);
        a->CellAt(0, 1)->AssignInteger(500000000);
        a->CellAt(0, 2)->AssignInteger(-7);
        a->CellAt(0, 3)->AssignDouble(2.5);
        a->CellAt(1, 0)->AssignText("plain");
        a->CellAt(1, 1)->AssignWideText(u"\xAC00\xB098");
        const std::string longText(large ? 9000 : 10, 'y');
        a->CellAt(2, 3)->AssignText(longText.c_str());
        doc.SheetAt(1)->CellAt(1, 1)->AssignWideText(u"second");

        ScopedTempFolder folder;
        std::vector<uint8_t> file;
        ASSERT_TRUE(doc.Serialise(file));
        ASSERT_TRUE(folder.Write("saved.xls", file));

        const int read = RunPython(kXlrdDump, {folder / "saved.xls", folder / "dump.txt"});
        if (read == kModuleMissing)
            GTEST_SKIP() << "python3-xlrd is not installed: the writer is not cross-checked";
        ASSERT_EQ(read, 0);
        const std::string expected = "sheet Sheet1 3 4\n"
                                     "0 0 2 42.0\n"
                                     "0 1 2 500000000.0\n"
                                     "0 2 1 -7\n"
                                     "0 3 2 2.5\n"
                                     "1 0 1 plain\n"
                                     "1 1 1 \xEA\xB0\x80\xEB\x82\x98\n"
                                     "2 3 1 " +
                                     longText +
                                     "\n"
                                     "sheet Sheet2 2 2\n"
                                     "1 1 1 second\n";
        EXPECT_EQ(ReadText(folder / "dump.txt"), expected);

        std::vector<uint8_t> stream;
        ASSERT_EQ(platform::CompoundFile::ReadRootStream(file, u"Workbook", stream), platform::CompoundFile::Result::Ok);
        EXPECT_EQ(stream.size() >= 4096, large);
        ASSERT_TRUE(folder.Write("stream.bin", stream));
        const int checked = RunPython(kOlefileCheck, {folder / "saved.xls", folder / "stream.bin"});
        if (checked == kModuleMissing)
            GTEST_SKIP() << "python3-olefile is not installed: the container is not cross-checked";
        EXPECT_EQ(checked, 0);
    }
}

// What xlwt writes, the reader loads: xlwt's RK and NUMBER forms, texts of both widths
// and across CONTINUE, Booleans, formulas and blanks, and both sheets by name.
TEST(WorkbookCrossCheck, ReaderLoadsWhatXlwtWrote)
{
    ScopedTempFolder folder;
    const int written = RunPython(kXlwtWrite, {folder / "xlwt.xls"});
    if (written == kModuleMissing)
        GTEST_SKIP() << "python3-xlwt is not installed: the reader is not cross-checked";
    ASSERT_EQ(written, 0);
    const std::vector<uint8_t> file = folder.Read("xlwt.xls");
    Document doc;
    ASSERT_TRUE(doc.OpenBytes(file));
    ASSERT_EQ(doc.SheetCount(), 2u);
    Sheet* a = doc.SheetAt(0);
    EXPECT_EQ(a->Name(), u"Alpha");
    EXPECT_EQ(doc.SheetAt(1)->Name(), u"Beta");
    EXPECT_EQ(a->RowCount(), 3);
    EXPECT_EQ(a->ColumnCount(), 6);
    EXPECT_EQ(a->CellAt(0, 0)->IntegerValue(), 42);
    EXPECT_EQ(a->CellAt(0, 1)->IntegerValue(), -7);
    EXPECT_EQ(a->CellAt(0, 2)->DoubleValue(), 2.5);
    EXPECT_EQ(a->CellAt(0, 3)->DoubleValue(), 0.123);
    EXPECT_DOUBLE_EQ(a->CellAt(0, 4)->DoubleValue(), 1234.56);
    EXPECT_EQ(a->CellAt(0, 5)->IntegerValue(), 600000000);
    ASSERT_EQ(a->CellAt(1, 0)->ValueKind(), Cell::kText);
    EXPECT_STREQ(a->CellAt(1, 0)->TextValue(), "plain");
    ASSERT_EQ(a->CellAt(1, 1)->ValueKind(), Cell::kWideText);
    EXPECT_EQ(std::u16string(a->CellAt(1, 1)->WideTextValue()), u"\xAC00\xB098");
    ASSERT_EQ(a->CellAt(1, 2)->ValueKind(), Cell::kText);
    EXPECT_EQ(std::string(a->CellAt(1, 2)->TextValue()), std::string(9000, 'x'));
    EXPECT_EQ(a->CellAt(2, 0)->ValueKind(), Cell::kInteger);
    EXPECT_EQ(a->CellAt(2, 0)->IntegerValue(), 1);
    EXPECT_EQ(a->CellAt(2, 1)->ValueKind(), Cell::kEmpty);
    EXPECT_EQ(a->CellAt(2, 2)->ValueKind(), Cell::kEmpty);
    Sheet* b = doc.SheetAt(1);
    ASSERT_EQ(b->CellAt(4, 6)->ValueKind(), Cell::kText);
    EXPECT_STREQ(b->CellAt(4, 6)->TextValue(), "second");
}
