#pragma once

#include "foundation/file/CFileMgr.h"
#include "platform/system/TestAccess.h"

#include <string>
#include <utility>

template <> struct TestAccess<CFileMgr>
{
    // The folder the disk names are resolved in; empty: the current folder.
    static void SetDiskBase(CFileMgr& files, std::string hostFolder)
    {
        files.m_where.base = std::move(hostFolder);
    }
};
