#pragma once

#include "actor/ActorHooks.h"
#include "actor/CRenderObject.h"
#include "actor/IVelEffect.h"

#include <array>
#include <vector>

// A launcher effect that only knows its id, for tests that count what an actor launched.
class StubVelEffect : public CRenderObject, public IVelEffect
{
public:
    CRenderObject& Object() override { return *this; }
    int GetEffectId() const override { return effectId; }
    void SetForceRender(bool) override {}
    int GetTag() const override { return 0; }
    void SetTag(int) override {}
    int64_t GetInstanceKey() const override { return 0; }
    void SetInstanceKey(int64_t) override {}
    void Init(CAbleToMakeEffect*, int id, const Vec3f&) override { effectId = id; }
    void HandleMsg(CGameObject*, int msg, int64_t a, int64_t b, int64_t c) override
    {
        messages.push_back({msg, a, b, c});
    }

    // The effect launcher's hook making stubs.
    static VelEffectMade Make()
    {
        auto* effect = new StubVelEffect;
        return VelEffectMade{reinterpret_cast<CVelEffect*>(static_cast<IVelEffect*>(effect)), effect};
    }

    int effectId = 0;
    // The effect messages it was sent: number and three values.
    std::vector<std::array<int64_t, 4>> messages;
};

// How many of the object's own effects carry the id.
inline int CountEffects(const CAbleToMakeEffect& object, int effectId)
{
    int count = 0;
    for (IVelEffect* effect : object.GetEffects())
        count += effect->GetEffectId() == effectId;
    return count;
}
