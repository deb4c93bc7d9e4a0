#pragma once

#include "effect/CEffect.h"

#include <array>
#include <vector>

class CParticle;
class CTexture;

// Up to five coins circling their owner, each showing one of five pictures by its angle
// to the camera so that it seems to spin, and one glow for every coin above five. The
// coin-count packet starts a fresh effect, writes the count and runs Init again.
class CRichsCoinEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CRichsCoinEffect";
    static constexpr int kEffectId = 1135;
    static constexpr int kMaxCoins = 5;
    // The most coins a server count may ask for; more is taken as this many.
    static constexpr int kMaxCount = 10;

    CRichsCoinEffect() : CEffect(kEffectId) {}

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    const char* GetClassName() const override { return kClassName; }

    void SetCount(int count);
    int GetCount() const { return m_count; }
    const std::vector<CParticle*>& GetCoins() const { return m_coins; }
    const std::vector<CParticle*>& GetGlows() const { return m_glows; }

    // The coin picture (1..5) for a coin angle in radians seen from a camera longitude.
    static int CoinPicture(float angle, float cameraLongitude);

private:
    std::vector<CParticle*> m_coins;
    std::vector<CParticle*> m_glows;
    int m_count = 0;
    std::array<CTexture*, kMaxCoins> m_pictures{}; // by picture, looked up on first use
};
