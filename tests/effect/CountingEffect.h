#pragma once

#include "effect/CEffect.h"

#include <functional>

struct CountingEffectCounts
{
    int made = 0, inits = 0, sounds = 0, updates = 0, renders = 0, releases = 0, deletes = 0;
};

// Counts what the manager does to it; its behaviour is set per test.
class CountingEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CountingEffect";
    using Counts = CountingEffectCounts;
    static inline CountingEffectCounts counts;
    static inline bool singleInstanceOnInit = false;
    // Run in Update with the effect itself.
    static inline std::function<void(CountingEffect&)> onUpdate;

    CountingEffect() { ++counts.made; }
    ~CountingEffect() override { ++counts.deletes; }
    bool Init() override
    {
        ++counts.inits;
        if (singleInstanceOnInit)
            m_isExclusive = true;
        return false; // a failed set-up is filed all the same
    }
    void InitSound() override { ++counts.sounds; }
    void Update() override
    {
        ++counts.updates;
        if (onUpdate)
            onUpdate(*this);
    }
    void Render() override { ++counts.renders; }
    void Release() override { ++counts.releases; }
    bool IsAlive() override { return alive && IsOwnerAlive(); }
    const char* GetClassName() const override { return kClassName; }

    bool alive = true;
};


inline void ResetCountingEffect()
{
    CountingEffect::counts = {};
    CountingEffect::singleInstanceOnInit = false;
    CountingEffect::onUpdate = nullptr;
}
