#pragma once

#include "foundation/file/CFileMgr.h"
#include "tests/support/CFileMgrAccess.h"
#include "tests/support/ScopedTempFolder.h"

#include <gtest/gtest.h>

// A test whose data files live on the disk in a fresh folder, with no archives.
class DataFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_fileMgr.RemoveAllPaks();
        TestAccess<CFileMgr>::SetDiskBase(g_fileMgr, dir.Path());
    }
    void TearDown() override { TestAccess<CFileMgr>::SetDiskBase(g_fileMgr, {}); }

    ScopedTempFolder dir;
};
