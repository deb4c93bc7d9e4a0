#pragma once

#include "effect/CEffect.h"

#include <cstdint>
#include <map>

class CEZ2STRParticle;

// Up to five shadow balls floating at fixed places of the screen about the owner (effect
// 2109), as many as the count the server reports: a ball comes with its create animation,
// idles in a loop and goes with its die animation. It lives as long as its owner.
class CFromTheAbyssEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CFromTheAbyssEffect";
    static constexpr int kEffectId = 2109;
    enum BallState
    {
        BALL_GONE = 0,
        BALL_CREATING = 1,
        BALL_IDLE = 2,
        BALL_DYING = 3,
    };
    struct BallSlot
    {
        float scale;
        Vec3f offset;
    };
    struct Ball
    {
        int32_t state = BALL_GONE;
        CEZ2STRParticle* particle = nullptr;
    };

    CFromTheAbyssEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    const char* GetClassName() const override { return kClassName; }

    // The balls shown become n: new ones are created, the highest ones die; a count
    // outside 0..5 changes nothing.
    void SetBallCount(int64_t count);
    int64_t GetBallCount() const { return m_ballCount; }
    const std::map<int64_t, Ball>& GetBalls() const { return m_balls; }

private:
    CEZ2STRParticle* TakeBall(const char* file, float scale, const Vec3f& offset, bool loop) const;
    void Place(CEZ2STRParticle* particle) const;

    int64_t m_maxBalls = 5;
    int64_t m_ballCount = 0;
    std::map<int64_t, BallSlot> m_ballSlots;
    std::map<int64_t, Ball> m_balls;
};
