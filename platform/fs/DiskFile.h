#pragma once

#include "platform/fs/Path.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform
{

// Who may read a file that is created: the owner and, as the umask allows, everyone
// else; or the owner alone (files that hold the user's secrets).
enum class FileRights
{
    Shared,
    OwnerOnly,
};

// A file on the disk opened by its program name (see Path), read and written with
// plain calls. Not shared between threads.
class DiskFile
{
public:
    enum Access : unsigned
    {
        kRead = 1,
        kWrite = 2,
        kReadWrite = kRead | kWrite,
    };
    enum class Disposition
    {
        OpenExisting, // fails when the file is missing
        CreateAlways, // creates or truncates
        OpenAlways,   // opens, creating when missing
        CreateNew,    // fails when the file exists
    };
    enum class Origin
    {
        Begin,
        Current,
        End,
    };

    DiskFile() = default;
    ~DiskFile();
    DiskFile(const DiskFile&) = delete;
    DiskFile& operator=(const DiskFile&) = delete;
    DiskFile(DiskFile&& other) noexcept;
    DiskFile& operator=(DiskFile&& other) noexcept;

    // An open file is closed first. Creating a file gives it the owner's read and write
    // rights (and, with shared rights, the group's and others' as the umask allows).
    bool Open(std::string_view acpPath, unsigned access, Disposition disposition,
              const Path::Options& where = {});
    bool OpenHost(const std::string& hostPath, unsigned access, Disposition disposition,
                  FileRights rights = FileRights::Shared);
    bool Close();
    bool IsOpen() const { return m_fd >= 0; }

    // Reads up to len bytes; *got (when given) is the number read. False on an error and
    // on a short read (the end of the file came first), so callers that need every byte
    // need test only the result.
    bool Read(void* dst, size_t len, size_t* got = nullptr);
    // Writes all len bytes or reports false.
    bool Write(const void* data, size_t len);
    // Moves the position; *position (when given) receives the new one. A position before
    // the start is refused.
    bool Seek(int64_t offset, Origin origin, uint64_t* position = nullptr);
    // Waits until what was written is on the disk itself.
    bool Sync();
    // Takes the whole file for this handle alone, as a Windows open without sharing does:
    // false, at once, while another handle holds it. The lock is advisory (it binds only
    // programs that ask for it too) and goes with the handle's close.
    bool LockExclusive();
    // The file's size, or -1 when no file is open.
    int64_t Size() const;
    // The host path of the open file.
    const std::string& HostPath() const { return m_hostPath; }

private:
    int m_fd = -1;
    std::string m_hostPath;
};

} // namespace platform
