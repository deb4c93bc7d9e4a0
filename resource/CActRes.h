#pragma once

#include "resource/CMotion.h"
#include "resource/CRes.h"

#include <cstdint>
#include <string>
#include <vector>

// An action file (".act"): per action a list of motions, each a stack of sprite clips
// with its event and attach points; the file's event names and per-action delays.
// Lookups outside the ranges answer shared empty objects instead of failing.
class CActRes : public CRes
{
public:
    static constexpr float kDefaultDelay = 4.0f;

    CRes* Clone() const override { return new CActRes; }
    bool Load(const char* fileName) override;
    void Reset() override;

    // Parses a block in memory; name is the full resource name (its sheet is found
    // beside it for the position normalisation of some versions).
    bool LoadFromMemory(const char* name, const uint8_t* data, size_t size);

    const std::vector<CMotion>& GetMotionList(int action) const;
    const CMotion& GetMotion(int action, int motion) const;
    int GetMotionCount(int action) const;
    int GetActionCount() const { return static_cast<int>(m_actions.size()); }
    float GetDelay(int action) const;
    const std::string& GetEventName(int index) const;
    int GetEventCount() const { return static_cast<int>(m_events.size()); }
    int GetMaxClipCount() const { return m_maxClips; }
    const std::string& GetFileName() const { return m_fileName; }

private:
    bool Damaged(const char* name);
    void Normalise(const char* name, int version, const std::vector<std::pair<int32_t, int32_t>>& sizes);

    std::vector<std::vector<CMotion>> m_actions;
    int32_t m_maxClips = 0;
    std::vector<std::string> m_events;
    std::vector<float> m_delays;
    std::string m_fileName;
};
