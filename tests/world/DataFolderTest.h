#pragma once

#include "foundation/file/CFileMgr.h"
#include "tests/support/ScopedTempFolder.h"

#include <gtest/gtest.h>

// A test whose data files live on the disk in a fresh folder, with no archives.
class DataFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_fileMgr.RemoveAllPaks();
        g_fileMgr.SetDiskBase(dir.Path());
    }
    void TearDown() override { g_fileMgr.SetDiskBase({}); }

    ScopedTempFolder dir;
};
