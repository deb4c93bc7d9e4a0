#pragma once

#include "tests/support/ScopedTempFolder.h"

#include <cstdint>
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
    // A picture of one colour in the interface folder, "data\texture\유저인터페이스\" + name.
    bool WriteUIPicture(const std::string& name, int width, int height, uint32_t argb) const;
    const ScopedTempFolder& Folder() const { return m_folder; }

private:
    ScopedTempFolder m_folder;
};
