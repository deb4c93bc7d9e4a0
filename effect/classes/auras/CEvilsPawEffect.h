#pragma once

#include "effect/CEffect.h"

#include <array>
#include <string>
#include <vector>

class CParticle;
class CTexture;

// A paw over its owner (1039): one camera-facing quad cycling through twenty pictures,
// each shown for a few ticks. Scripts set its size, its frame time and where it floats;
// it runs until the manager removes it.
class CEvilsPawEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CEvilsPawEffect";
    static constexpr int kEffectId = 1039;
    static constexpr int kFrames = 20;
    // The script's field codes.
    static constexpr int kFieldSize = 8, kFieldFrameTicks = 11, kFieldOffset = 44;

    CEvilsPawEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override { return true; }
    // Back to the first picture with the current size and place.
    void Reset() override;
    void SetScriptField(int code, const std::vector<double>& values) override;
    const char* GetClassName() const override { return kClassName; }

    // "effect\<set>-<number>.tga" for the 0-based frame: sets 1 and 2 of ten each.
    static std::string FrameName(int frame);

    const std::vector<CParticle*>& GetQuads() const { return m_quads; }
    int GetTextureIndex() const { return m_textureIndex; }
    int GetFrameTicks() const { return m_frameTicks; }
    int GetQuadSize() const { return m_quadSize; }
    const Vec3f& GetQuadOffset() const { return m_quadOffset; }

private:
    void SetupQuad(CParticle& quad) const;
    CTexture* FrameTexture(int frame);

    std::vector<CParticle*> m_quads;
    int m_frameTicks = 5;
    int m_quadSize = 50;
    int m_countdown = 5;
    // 40 units above the effect (y grows downwards).
    Vec3f m_quadOffset{0.0f, -40.0f, 0.0f};
    int m_textureIndex = 0;
    std::array<CTexture*, kFrames> m_frameTextures{};
};
