#pragma once

#include <cstdint>
#include <map>
#include <string>

// The reputation data: two values and a changed mark per reputation key the data knows,
// a name per reputation group, and whether the client still waits for the server's list.
class CReputeMgr
{
public:
    struct Entry
    {
        int32_t first = 0;
        int32_t second = 0;
        bool changed = false;
    };

    // Made on first use.
    static CReputeMgr& Instance();

    // Makes a key known (the reputation tables list them), with a group name per group.
    void AddKey(uint64_t key) { m_entries.emplace(key, Entry()); }
    void SetGroupName(uint64_t groupKey, const std::string& name) { m_groupNames[groupKey] = name; }

    // Stores the values of a known key; false (nothing stored) for an unknown one.
    bool SetValues(uint64_t key, int32_t first, int32_t second);
    bool MarkChanged(uint64_t key);
    const Entry* Find(uint64_t key) const;
    std::string GroupName(uint64_t groupKey) const;

    int waiting = 0;

    void Clear();

private:
    std::map<uint64_t, Entry> m_entries;
    std::map<uint64_t, std::string> m_groupNames;
};
