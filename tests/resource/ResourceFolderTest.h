#pragma once

#include "foundation/file/CFileMgr.h"
#include "resource/CResMgr.h"
#include "tests/support/CFileMgrAccess.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/myResouceGetErrorMessageOutputAccess.h"

#include <gtest/gtest.h>

// A test whose data files live in a fresh folder on the disk ("data/..." below it),
// with message boxes recorded and the shared resource cache emptied around it.
class ResourceFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_fileMgr.RemoveAllPaks();
        TestAccess<CFileMgr>::SetDiskBase(g_fileMgr, dir.Path());
        CResMgr::GetInstance()->UnloadAll();
        TestAccess<myResouceGetErrorMessageOutput>::Clear(CResMgr::GetInstance()->GetReporter());
    }
    void TearDown() override
    {
        CResMgr::GetInstance()->UnloadAll();
        TestAccess<myResouceGetErrorMessageOutput>::Clear(CResMgr::GetInstance()->GetReporter());
        TestAccess<CFileMgr>::SetDiskBase(g_fileMgr, {});
    }

    bool WriteData(const std::string& relative, const std::vector<uint8_t>& bytes)
    {
        return dir.Write("data/" + relative, bytes);
    }

    ScopedTempFolder dir;
    testsupport::MessageBoxRecorder boxes;
};
