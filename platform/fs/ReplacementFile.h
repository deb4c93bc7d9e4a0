#pragma once

#include "platform/fs/DiskFile.h"
#include "platform/system/TestAccess.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform
{

// The new content of a file, written under a name of its own in the same folder and
// renamed over the file only once it is complete and on the disk. A crash, a full disk
// or a failed write thus leaves the old file or the new one in place, never a cut one.
// Not shared between threads.
class ReplacementFile
{
public:
    ReplacementFile() = default;
    // A file that was not committed is discarded.
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Creates the file that will replace hostPath (a file not yet there is created by the
    // commit). A symbolic link at hostPath in the client's own settings folder
    // ($XDG_CONFIG_HOME/velkaris or ~/.config/velkaris) that ends at this user's regular
    // file inside the user's folders (home, $XDG_CONFIG_HOME) is followed: that file is
    // replaced and the link stays. Any other link, every one in the data folder among
    // them, is replaced itself. False when the folder is missing
    // or cannot be written to. An open replacement is discarded first.
    bool Open(const std::string& hostPath, FileRights rights = FileRights::Shared);
    bool IsOpen() const { return m_file.IsOpen(); }
    // Appends all len bytes; a failure spoils the replacement, so Commit refuses it.
    bool Write(const void* data, size_t len);
    // The file being written, for moving about and reading back; a failed write through it
    // is the caller's to report.
    DiskFile& File() { return m_file; }
    const std::string& TargetPath() const { return m_target; }

    // Puts the new content on the disk and in the place of the target, with the target's
    // old mode (narrowed to the owner for owner-only content). False, with the target as
    // it was, when a write failed or any step fails.
    bool Commit();
    // The same, but only while no file of the target's name exists: one that is there
    // stays as it was and the new content is discarded (false).
    bool CommitNew();
    // CommitNew under the first free name of nameFor(0), nameFor(1), ... (at most tries
    // of them): two writers of one name both keep their content. The name taken is
    // CommittedPath afterwards.
    bool CommitNewFirstFree(const std::function<std::string(int attempt)>& nameFor, int tries);
    const std::string& CommittedPath() const { return m_committed; }
    void Discard();

    // The whole content in one call.
    static bool WriteWhole(const std::string& hostPath, std::string_view bytes,
                           FileRights rights = FileRights::Shared);
    // The whole content of a file that costs no more than a download to make again (a
    // cached picture): placed by a rename like WriteWhole, so a reader never meets a cut
    // file, but without waiting for the disk; a crash may lose it.
    static bool WriteWholeUnsynced(const std::string& hostPath, std::string_view bytes,
                                   FileRights rights = FileRights::Shared);
    // The whole content as a new file; a file already there is kept (false).
    static bool WriteWholeNew(const std::string& hostPath, std::string_view bytes,
                              FileRights rights = FileRights::Shared);
    // Why the last WriteWhole or WriteWholeNew of this thread failed (an errno value, EEXIST
    // for a name that was taken); 0 after one that succeeded.
    static int LastError();
    // Why this replacement's last step failed (an errno value), 0 while none did.
    int Error() const { return m_error; }

    // How long a temporary must have gone unwritten before a later start may take it for
    // one that a killed writer left.
    static constexpr int64_t kStaleTemporaryAgeSeconds = 3600;
    // Removes from folderHost the temporaries that writers killed before their commit left
    // there: files named as Open names them (<target>.<process id>.<number>.tmp) for a
    // target that ours accepts (its file name only), this user's regular files, not
    // written for minAgeSeconds, whose process is no longer running. Anything else stays.
    // The count removed.
    static int RemoveStaleTemporaries(const std::string& folderHost,
                                      const std::function<bool(std::string_view targetName)>& ours,
                                      int64_t minAgeSeconds = kStaleTemporaryAgeSeconds);

private:
    template <class> friend struct ::TestAccess;

    // Errors the tests make the two no-replace steps fail with, the hard link and the
    // rename that never replaces (0: the step runs).
    static int s_linkRefusal;
    static int s_renameRefusal;
    // The error every write of content fails with (a full disk: ENOSPC); 0: writes run.
    static int s_writeRefusal;

    bool Finish(bool keepExisting);

    DiskFile m_file;
    std::string m_target;
    std::string m_temp;
    std::string m_committed;
    bool m_failed = false;
    bool m_sync = true;
    int m_error = 0;
    FileRights m_rights = FileRights::Shared;
};

} // namespace platform
