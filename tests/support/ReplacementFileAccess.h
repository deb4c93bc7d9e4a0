#pragma once

#include "platform/fs/ReplacementFile.h"

template <> struct TestAccess<platform::ReplacementFile>
{
    // Makes the tests' file system lack hard links (linkError, for instance EPERM) and the
    // no-replace rename (renameError, for instance EINVAL); 0 lets the step run.
    static void RefuseSteps(int linkError, int renameError)
    {
        platform::ReplacementFile::s_linkRefusal = linkError;
        platform::ReplacementFile::s_renameRefusal = renameError;
    }
    // Makes every write of a replacement's content fail with error (ENOSPC for a full
    // disk); 0 lets writes run.
    static void RefuseWrites(int error) { platform::ReplacementFile::s_writeRefusal = error; }
};
