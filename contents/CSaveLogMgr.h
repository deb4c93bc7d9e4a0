#pragma once

#include <cstdint>
#include <string>

// The display report sent to the web service's log branch when the program ends: the
// configured screen size, whether the render device runs full screen and whether the
// newer interface option is on. The manager counts the reports started and not yet
// completed; the teardown waits for that count before it stops the async work.
class CSaveLogMgr
{
public:
    // What one report carries, gathered by the caller from the session and the renderer.
    struct DisplayReport
    {
        uint32_t accountId = 0;
        std::string authToken;
        std::string worldName;
        int width = 0;
        int height = 0;
        bool fullScreen = false;
        bool newInterface = false;
    };

    static constexpr const char* kPoolName = "Save DisplayLog";

    // Built on first use, with an empty log address and nothing pending.
    static CSaveLogMgr* GetInstance();
    static void DestroyInstance();

    // The log address becomes the base address followed by "/log"; an empty base address
    // leaves it empty and returns false. Set once, at start-up.
    bool Init(const std::string& baseAddress);
    // Queues one report to the log address followed by "/display" and counts it. A report
    // that could not be queued (no async work manager, no free work) is not counted, so the
    // teardown never waits for a report that was never started.
    void SendDisplayLog(const DisplayReport& report);
    // The completion of a report, success or not: nothing pending for it any more.
    void OnDisplayLogComplete();

    int GetPendingCount() const { return m_pendingCount; }
    const std::string& GetLogAddress() const { return m_logAddress; }

private:
    std::string m_logAddress;
    int m_pendingCount = 0;
};
