#pragma once

#include <string>

namespace platform
{

// Digests of files on the disk, for checking a file against a published checksum.
class FileDigest
{
public:
    // The SHA-256 of the file's bytes in lower-case hexadecimal; empty when the file
    // cannot be read.
    static std::string Sha256Hex(const std::string& hostPath);
};

} // namespace platform
