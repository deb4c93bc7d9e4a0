#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The names whose whispers the player blocks, in byte order (case counts); the server
// learns them again after every change of map server. While tracking (once the
// account's stored settings were taken), every change asked of the list is counted, so
// that the settings are saved again only when something was asked to change.
class CWhisperBlockMgr
{
public:
    static CWhisperBlockMgr& Instance();
    // The manager factory's pair: the one list, emptied and untracked.
    static bool CreateInstance();
    static void DestroyInstance();

    // False when the name is listed already.
    bool Add(const std::string& name);
    void Remove(const std::string& name);
    void Clear();
    // Empties the list and stops and zeroes the counting: a new login begins.
    void Reset();
    bool Contains(const std::string& name) const;
    const std::vector<std::string>& Names() const { return m_names; }

    void SetTracking(bool tracking) { m_tracking = tracking; }
    bool IsTracking() const { return m_tracking; }
    uint64_t ChangeCount() const { return m_changeCount; }

private:
    void CountChange();

    bool m_tracking = false;
    uint64_t m_changeCount = 0;
    std::vector<std::string> m_names;
};
