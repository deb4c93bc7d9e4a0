#pragma once

#include "foundation/file/CMemReadFile.h"

namespace myDPack
{

// An archive file opened for reading and writing by the updater.
class CMemWriteFile : public CMemReadFile
{
public:
    // Read and write access. Without truncate the file must exist; with it the file is
    // created, or emptied first.
    bool Open(const char* path, bool truncate = false, const platform::Path::Options& where = {});
    bool OpenHost(const std::string& hostPath, bool truncate = false);

    // Writes all length bytes at offset or reports false; the size grows to cover them.
    bool Write(uint32_t offset, const void* data, uint32_t length);
};

} // namespace myDPack
