#pragma once

#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/IPrimLauncher.h"
#include "world/CWorld.h"

#include <algorithm>
#include <array>
#include <vector>

// A launcher effect as far as its primitives see it: it launches primitives into its own
// list and a world, drops one that tells it it is going, and detaches all of them when it
// is destroyed itself.
class FakePrimLauncher final : public IPrimLauncher
{
public:
    explicit FakePrimLauncher(CWorld* world = nullptr) : m_world(world) {}
    FakePrimLauncher(const FakePrimLauncher&) = delete;
    FakePrimLauncher& operator=(const FakePrimLauncher&) = delete;
    ~FakePrimLauncher()
    {
        for (CEffectPrim* prim : primList)
            prim->HandleMsg(nullptr, kMsgDetach, 0, 0, 0);
    }

    // Makes, binds and files a primitive as the launcher effect does.
    CEffectPrim* Launch(int id, const Vec3f& offset = {})
    {
        auto* prim = new CEffectPrim;
        prim->Bind(this, id, offset);
        primList.push_back(prim);
        if (m_world)
            m_world->AddGameObject(prim);
        return prim;
    }

    Vec3f GetLauncherPosition() const override { return position; }
    void GetScreenPos(float& x, float& y) const override
    {
        x = screenX;
        y = screenY;
    }
    int32_t GetEffectId() const override { return effectId; }
    int32_t GetFrameCounter() const override { return frameCounter; }
    int32_t GetDuration() const override { return duration; }
    Vec3f GetTargetPos() const override { return targetPos; }
    void SetTargetPos(const Vec3f& target) override { targetPos = target; }
    void SetStepCounter(int32_t value) override { stepCounter = value; }
    int32_t GetColorOverride(int which) const override { return colorOverride[static_cast<size_t>(which)]; }
    bool IsAlwaysDrawn() const override { return alwaysDrawn; }
    CGameObject* GetCarrier() const override { return carrier; }
    uint32_t GetTargetActorId() const override { return targetActorId; }
    void HandleMsg(CGameObject* sender, int64_t msg, int64_t a, int64_t b, int64_t c) override
    {
        ++messages;
        if (msg == kMsgPrimGone && a == 0 && b == 0 && c == 0)
            primList.erase(std::remove(primList.begin(), primList.end(), sender), primList.end());
    }

    Vec3f position;
    int32_t stepCounter = 0;
    float screenX = 0.0f, screenY = 0.0f;
    int32_t effectId = 0;
    int32_t frameCounter = 0;
    int32_t duration = 1000;
    Vec3f targetPos;
    std::array<int32_t, kOverrideCount> colorOverride{-1, -1, -1, -1};
    bool alwaysDrawn = false;
    CGameObject* carrier = nullptr;
    uint32_t targetActorId = 0;
    std::vector<CEffectPrim*> primList;
    int messages = 0;

private:
    CWorld* m_world;
};
