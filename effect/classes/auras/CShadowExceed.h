#pragma once

#include "effect/CEffect.h"

#include <vector>

class CAbleToMakeEffect;
class CEZ2STRParticle;

// The shadow exceed (effect 1867): a shadow and its ground layer, the front pair when the
// owner faces the camera and the back pair otherwise (mirrored on one side), set off from
// the owner on the screen by its facing. Once both have played it hands over to the
// lasting effect 1004 on the owner, which goes again when this effect is released.
class CShadowExceed : public CEffect
{
public:
    static constexpr const char* kClassName = "CShadowExceed";
    static constexpr int kLastingEffect = 1004;

    CShadowExceed();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CEZ2STRParticle*>& GetParticles() const { return m_particles; }
    bool IsHandedOver() const { return m_handedOver != 0; }

private:
    // Sends the owner the removal of effect 1004 once for each copy it carries.
    static void RemoveLasting(CAbleToMakeEffect& owner);

    std::vector<CEZ2STRParticle*> m_particles;
    unsigned char m_handedOver = 0;
};
