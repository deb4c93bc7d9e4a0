#pragma once

#include "tests/support/ReplacementFileAccess.h"

// For the guard's life the file system the tests write to has no hard links (linkError,
// for instance EPERM as vfat gives) and, when renameError is not 0, no rename that never
// replaces either; a link error that is not a missing feature (EIO) makes every new file
// fail to take its name.
class RefusedFileSteps
{
public:
    RefusedFileSteps(int linkError, int renameError)
    {
        TestAccess<platform::ReplacementFile>::RefuseSteps(linkError, renameError);
    }
    ~RefusedFileSteps() { TestAccess<platform::ReplacementFile>::RefuseSteps(0, 0); }
    RefusedFileSteps(const RefusedFileSteps&) = delete;
    RefusedFileSteps& operator=(const RefusedFileSteps&) = delete;
};
