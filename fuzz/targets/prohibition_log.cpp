// The chat-ban log read back from the user's folder: any bytes as "ProhibitionLog.gd" in
// the working folder are read into a session, which keeps only whole records.
#include "fuzz/FuzzTargets.h"
#include "fuzz/WorkFolder.h"
#include "session/CSessionMgr.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

VELKARIS_FUZZ_TARGET(prohibition_log)
{
    static const std::string folder = []
    {
        const std::string made = FuzzWorkFolder("prohibition_log");
        std::error_code error;
        if (!made.empty())
            std::filesystem::current_path(made, error);
        return error ? std::string() : made;
    }();
    if (folder.empty())
        return 0;
    CSessionMgr session;
    const std::string path = session.GetProhibitionLogPath();
    FuzzWriteFile(path, data, size);
    session.LoadProhibitionLog();
    // Every record kept was read whole from the file (at least 28 bytes of it), and its
    // two names end inside their fields.
    if (session.m_prohibitionLog.size() > size / 28)
        __builtin_trap();
    for (const CSessionMgr::PROHIBITION_RECORD& record : session.m_prohibitionLog)
        if (record.name[31] != 0 || record.serverName[31] != 0)
            __builtin_trap();
    return 0;
}
