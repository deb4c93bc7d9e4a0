#pragma once

#include "resource/CRes.h"

#include <cstdint>
#include <vector>

// A layer offset file (".imf"): for each sprite layer, action and motion, a stacking
// priority and an (x, y) offset. Layers 0 to 14 and actions 0 to 103 at most.
class CImfRes : public CRes
{
public:
    static constexpr int kMaxLayers = 15;
    static constexpr int kMaxActions = 104;

    struct Offset
    {
        int32_t x = 0;
        int32_t y = 0;
    };

    CRes* Clone() const override { return new CImfRes; }
    bool Load(const char* fileName) override;
    void Reset() override;

    bool LoadFromMemory(const uint8_t* data, size_t size);

    // The lowest layer whose priority at that action and motion is the given one; -1
    // when none is, or when the action or motion is past the counts of the layer whose
    // number equals the priority.
    int GetLayerAtPriority(int priority, int action, int motion) const;
    // Out-of-range indexes give a zero offset and priority -1.
    Offset GetOffset(int layer, int action, int motion) const;
    int GetPriority(int layer, int action, int motion) const;
    int GetLayerCount() const { return static_cast<int>(m_layers.size()); }
    int GetActionCount(int layer) const;
    int GetMotionCount(int layer, int action) const;
    int GetMaxMotionCount(int layer) const;

private:
    struct Action
    {
        std::vector<int32_t> priority;
        std::vector<int32_t> x;
        std::vector<int32_t> y;
    };

    const Action* Find(int layer, int action, int motion) const;

    std::vector<std::vector<Action>> m_layers;
    int32_t m_actionCounts[kMaxLayers] = {};
    int32_t m_motionCounts[kMaxLayers][kMaxActions] = {};
};
