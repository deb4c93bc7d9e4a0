#pragma once

#include "tests/support/ScopedTempFolder.h"

#include <string>

// A temporary folder as the file manager's disk, with no archives and the archive-first
// order; the file manager is reset when the object goes away.
class ScopedDataFolder
{
public:
    ScopedDataFolder();
    ~ScopedDataFolder();
    ScopedDataFolder(const ScopedDataFolder&) = delete;
    ScopedDataFolder& operator=(const ScopedDataFolder&) = delete;

    // Writes a file below the folder; the name uses '\' or '/' between folders.
    bool Write(const std::string& name, const std::string& bytes) const;
    const ScopedTempFolder& Folder() const { return m_folder; }

private:
    ScopedTempFolder m_folder;
};
