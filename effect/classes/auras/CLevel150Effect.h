#pragma once

#include "effect/CEffect.h"
#include "effect/classes/common/CBandJoint.h"

#include <array>
#include <cstdint>
#include <vector>

class CParticle;
class CTexture;

// An aura around its owner (978, 1022, 1174-1183, 1226, 2275): eight ribbons of bubbles
// winding around the owner that pulse and flatten, and two pairs of pulsing floor rings
// fixed in the world. The effect id chooses the colours.
class CLevel150Effect : public CEffect
{
public:
    static constexpr const char* kClassName = "CLevel150Effect";
    static constexpr int kBlueId = 978;
    static constexpr int kYellowId = 1022;
    static constexpr int kFirstColourId = 1174;
    static constexpr int kLastColourId = 1183;
    static constexpr int kRoseId = 1226;
    static constexpr int kOrangeId = 2275;
    static constexpr int kSegments = 22;
    static constexpr int kBubbleFrames = 27;

    // Red, green and blue of the ribbons and of the two ring sizes.
    struct Colours
    {
        uint8_t ribbon[3];
        uint8_t smallRing[3];
        uint8_t largeRing[3];
    };
    static Colours ColoursOf(int effectId);

    CLevel150Effect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    void SetColor(int r, int g, int b) override;
    void SetBlendMode(int mode) override;
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CParticle*>& GetRibbons() const { return m_ribbons; }
    const std::vector<CParticle*>& GetRings() const { return m_rings; }

private:
    void AddRibbons(int baseAlpha);
    void AddRings(float pulseSize, const char* texture, const uint8_t colour[3]);
    void UpdateRibbon(CParticle& particle);
    void UpdateRing(CParticle& particle, int longitude);
    // The bubble picture of the frame (0..26), looked up once.
    CTexture* BubbleFrame(int frame);
    bool IsColourId() const { return m_effectId >= kFirstColourId && m_effectId <= kLastColourId; }

    CBandJoint m_bandJoint;
    std::array<CTexture*, kBubbleFrames> m_bubbleFrames{};
    std::vector<CParticle*> m_ribbons;
    std::vector<CParticle*> m_rings;
};
