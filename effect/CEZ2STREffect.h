#pragma once

#include "effect/CStrParticleEffect.h"

#include <cstdint>
#include <string>

class CAbleToMakeEffect;
class CEZ2STRParticle;

// The effect that plays one STR animation in the world through one STR particle: the
// file of its effect id, the sound cues and settings of its id, kept at the effect's
// position, lifted onto its owner's body or head where the id asks for it.
class CEZ2STREffect : public CStrParticleEffect
{
public:
    static constexpr const char* kClassName = "CEZ2STREffect";
    // The file effect 1412 plays until SetStrFile names another.
    static constexpr const char* kDefaultStrFile = "빨간포션.str";
    // The pixels an animation not placed on its owner is drawn above its position.
    static constexpr float kUnplacedLift = -80.0f;

    CEZ2STREffect();
    ~CEZ2STREffect() override;

    void SetCallback(ParticleSubmit submit) override;
    bool Init() override;
    void Update() override;
    void Render() override;
    bool IsAlive() override;
    void InitSound() override;
    void SetStartProgress(float fraction) override;
    void SetRepeatCount(int plays) override;
    void SetStartDelay(int ms) override;
    void SetStrFile(const char* name) override;
    void SetRenderFlags(int flags) override;
    void SetScreenOffset(float x, float y, float extra, bool attachToWindow, int windowId) override;
    int GetFrame() override;
    const char* GetClassName() const override { return kClassName; }

    // Loads the id's file into the particle.
    virtual void LoadStrForId(CEZ2STRParticle* particle, int effectId);

    bool IsHeadEffect() const;
    bool IsOwnerAttachedId() const;
    // Moves the particle's position onto the owner; false when the id is not placed,
    // the owner is gone or both offsets come out negative.
    bool PlaceOnOwner(CEZ2STRParticle* particle);
    float GetSideOffset(int effectId, const std::string& strPath) const;
    int GetHeightOffset(int effectId, const CAbleToMakeEffect* owner) const;

    const std::string& GetStrFileName() const { return m_strFileName; }
    uint32_t GetScreenTint() const { return m_screenTint; }

    // Keep the animation's rotation fixed in the world while the camera turns.
    bool m_turnWithCamera = false;

private:
    std::string m_strFileName;
    bool m_adjustPositionWhenShrunk = false;
    uint32_t m_screenTint = 0;
    double m_lastCameraLongitude = 0.0;
    bool m_attachedToHead = false;
};
