#pragma once

#include <string>
#include <vector>

// The names whose whispers the player blocks, in the order they were added; the server
// learns them again after every change of map server.
class CWhisperBlockMgr
{
public:
    static CWhisperBlockMgr& Instance();

    // False when the name is listed already.
    bool Add(const std::string& name);
    void Remove(const std::string& name);
    void Clear() { m_names.clear(); }
    bool Contains(const std::string& name) const;
    const std::vector<std::string>& Names() const { return m_names; }

private:
    std::vector<std::string> m_names;
};
