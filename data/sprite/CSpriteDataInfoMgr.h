#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The frame counts and frame delays that a fixed set of sprites plays its actions with, in
// place of their action files' own. Both tables are keyed by the action file's bare name
// ("name.act", no folder) as code-page 949 bytes, matched byte for byte, and hold one
// value per entry index (action x 8 + direction). Filled once at start-up, read-only
// after, main thread only.
class CSpriteDataInfoMgr
{
public:
    using CountTable = std::map<std::string, std::vector<int32_t>>;
    using DelayTable = std::map<std::string, std::vector<float>>;

    CSpriteDataInfoMgr();
    virtual ~CSpriteDataInfoMgr() = default;
    CSpriteDataInfoMgr(const CSpriteDataInfoMgr&) = delete;
    CSpriteDataInfoMgr& operator=(const CSpriteDataInfoMgr&) = delete;

    // Makes the one instance into g_spriteDataInfoMgr, with both tables empty; false,
    // changing nothing, when one exists already or memory runs out.
    static bool CreateInstance();
    static void DestroyInstance();

    // Builds the frame-count table, then the frame-delay table; always true.
    bool Init();

    // The table's value at the index; 0 (0.0, false) for a name no table holds or an
    // index outside its row.
    int32_t GetFrameCount(const std::string& actName, int32_t index) const;
    float GetFrameDelay(const std::string& actName, int32_t index) const;
    // Whether the frame-count table holds a value at the index and it is not value.
    bool IsFrameCountDifferent(const std::string& actName, int32_t index, int32_t value) const;

    const CountTable& FrameCountTable() const { return m_frameCounts; }
    const DelayTable& FrameDelayTable() const { return m_frameDelays; }

private:
    void BuildFrameCountTable();
    void BuildFrameDelayTable();

    bool m_isReady = false;
    // Destroyed in reverse: the delays first.
    CountTable m_frameCounts;
    DelayTable m_frameDelays;
};

extern CSpriteDataInfoMgr* g_spriteDataInfoMgr;
