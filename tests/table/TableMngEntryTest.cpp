#include "table/TableMngEntry.h"

#include "tests/support/EntryQueueFixture.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/ScopedWorkingFolder.h"
#include "tests/support/WorkbookFixture.h"

#include <gtest/gtest.h>

#include <memory>

using fixtures::BiffStreamFixture;
using fixtures::CompoundFixture;
using fixtures::EntryQueueFixture;
using testsupport::MessageBoxRecorder;

namespace
{

// Puts the globals back as the process starts them, also when a test ends early.
class TableMngEntry : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_here.Entered()); }
    void TearDown() override
    {
        DestroyTableMng();
        g_tableMngUseBex = true;
    }

    ScopedTempFolder m_folder;
    ScopedWorkingFolder m_here{m_folder.Path()};
};

} // namespace

// Without an instance every entry point gives null or false and keeps its hands off the
// record it is given; so again after DestroyTableMng, which may run any number of times.
TEST_F(TableMngEntry, GiveNothingWithoutAnInstance)
{
    auto record = std::make_unique<ENTRY_QUEUE_INFO>(EntryQueueFixture::Sample(3));
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        EXPECT_EQ(GetTableMng(), nullptr);
        EXPECT_EQ(FindEntryQueueInfo(3), nullptr);
        EXPECT_FALSE(AddEntryQueueInfo(3, record.get()));
        EXPECT_FALSE(ReloadTableMng());
        EXPECT_FALSE(SaveTableMng());
        DestroyTableMng();
        DestroyTableMng();
        MessageBoxRecorder boxes;
        ASSERT_TRUE(CreateTableMng());
        DestroyTableMng();
    }
    EXPECT_EQ(record->id, 3);
}

// Creating loads the binary table by default, and reports true even when it is missing;
// a reload then passes the failure on. Cleared, the flag picks the spreadsheet.
TEST_F(TableMngEntry, CreateLoadsTheSourceTheFlagPicks)
{
    {
        MessageBoxRecorder boxes;
        ASSERT_TRUE(CreateTableMng());
        ASSERT_NE(GetTableMng(), nullptr);
        EXPECT_TRUE(GetTableMng()->Entries().empty());
        EXPECT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_FALSE(ReloadTableMng());
    }
    ASSERT_TRUE(m_folder.Write("Data/Table/EntryQueue.bex", EntryQueueFixture::Bex(1, {EntryQueueFixture::Sample(21)})));
    BiffStreamFixture sheet = BiffStreamFixture::OpenWorkbook({"S"}, {}, 4, 1);
    sheet.Rk(3, 0, BiffStreamFixture::RkInteger(31)).Eof();
    ASSERT_TRUE(m_folder.Write("Data/Table/EntryQueue.xls", CompoundFixture::Workbook(sheet.Build())));

    ASSERT_TRUE(CreateTableMng());
    EXPECT_NE(FindEntryQueueInfo(21), nullptr);
    EXPECT_EQ(FindEntryQueueInfo(31), nullptr);
    g_tableMngUseBex = false;
    ASSERT_TRUE(ReloadTableMng());
    EXPECT_EQ(FindEntryQueueInfo(21), nullptr);
    EXPECT_NE(FindEntryQueueInfo(31), nullptr);
    CTableMng* first = GetTableMng();
    ASSERT_TRUE(CreateTableMng());
    EXPECT_NE(FindEntryQueueInfo(31), nullptr);
    (void)first;
}

// A record added under an id is found as the very pointer, under that id and not its
// own; a second add under the id is refused; a save writes it, and a reload from the
// binary table drops it again.
TEST_F(TableMngEntry, AddFindSaveAndReload)
{
    ASSERT_TRUE(m_folder.Write("Data/Table/EntryQueue.bex", EntryQueueFixture::Bex(1, {EntryQueueFixture::Sample(21)})));
    ASSERT_TRUE(m_folder.Write("Data/Table/EntryQueue.xls",
                               CompoundFixture::Workbook(BiffStreamFixture::OpenWorkbook({"S"}, {}, 3, 1).Eof().Build())));
    ASSERT_TRUE(CreateTableMng());
    ENTRY_QUEUE_INFO* added = new ENTRY_QUEUE_INFO(EntryQueueFixture::Sample(50));
    ASSERT_TRUE(AddEntryQueueInfo(40, added));
    EXPECT_EQ(FindEntryQueueInfo(40), added);
    EXPECT_EQ(FindEntryQueueInfo(50), nullptr);
    auto second = std::make_unique<ENTRY_QUEUE_INFO>(EntryQueueFixture::Sample(40));
    EXPECT_FALSE(AddEntryQueueInfo(40, second.get()));
    EXPECT_EQ(FindEntryQueueInfo(40), added);
    EXPECT_FALSE(AddEntryQueueInfo(41, nullptr));

    ASSERT_TRUE(SaveTableMng());
    ASSERT_TRUE(ReloadTableMng());
    EXPECT_EQ(FindEntryQueueInfo(40), nullptr);
    EXPECT_NE(FindEntryQueueInfo(21), nullptr);
    g_tableMngUseBex = false;
    ASSERT_TRUE(ReloadTableMng());
    // The saved row carries the record's own id.
    EXPECT_NE(FindEntryQueueInfo(50), nullptr);
    EXPECT_NE(FindEntryQueueInfo(21), nullptr);
}
