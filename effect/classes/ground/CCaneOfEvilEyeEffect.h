#pragma once

#include "effect/CEffect.h"

#include <cstdint>
#include <vector>

class CEZ2STRParticle;

// Eight eyes hovering in a ring around a skill unit (effect 2307) and, once a second of
// the system clock, a fan of beams from the centre toward every eye, each beam turned and
// stretched to its eye on the screen. Eyes start, loop and, after Finish, end; beams
// start and end. The effect ends when everything has ended or the unit is gone.
class CCaneOfEvilEyeEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CCaneOfEvilEyeEffect";
    static constexpr int kEffectId = 2307;
    static constexpr uint32_t kLightPeriodMs = 1000;
    enum Phase
    {
        PHASE_START = 1,
        PHASE_LOOP = 2,
        PHASE_END = 3,
    };

    CCaneOfEvilEyeEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override;
    const char* GetClassName() const override { return kClassName; }

    // Every eye and every beam not yet ending plays its end animation (the unit left).
    void Finish();
    // The finish of the unit's running cane effect, when it has one.
    static void FinishOf(int unitGid);

    const std::vector<CEZ2STRParticle*>& GetEyes() const { return m_eyes; }
    const std::vector<CEZ2STRParticle*>& GetLights() const { return m_lights; }

private:
    CEZ2STRParticle* TakeEye(const Vec3f& offset, int phase) const;
    CEZ2STRParticle* TakeLight(const Vec3f& point, int phase) const;
    void SpawnLights();
    void StepLights();
    void Place(CEZ2STRParticle* particle, const Vec3f& offset) const;

    uint32_t m_lastLightTime;
    std::vector<CEZ2STRParticle*> m_eyes;
    std::vector<CEZ2STRParticle*> m_lights;
};
