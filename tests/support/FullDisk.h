#pragma once

#include "tests/support/ReplacementFileAccess.h"

#include <cerrno>

// For the guard's life every crash-safe save fails as on a full disk: its content is not
// written and the save's reason is ENOSPC ("No space left on device").
class FullDisk
{
public:
    FullDisk() { TestAccess<platform::ReplacementFile>::RefuseWrites(ENOSPC); }
    ~FullDisk() { TestAccess<platform::ReplacementFile>::RefuseWrites(0); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
};
