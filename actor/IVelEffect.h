#pragma once

#include "foundation/math/Vec3f.h"

#include <cstdint>

class CAbleToMakeEffect;
class CGameObject;
class CMsgPayload;
class CRenderObject;

// A launcher effect (CVelEffect) as the object that launched it sees it. The launcher
// implements this; a carrier keeps its effects by it, files them in the world and sends
// them their messages through it.
class IVelEffect
{
public:
    virtual ~IVelEffect() = default;

    // The effect as a world object.
    virtual CRenderObject& Object() = 0;
    virtual int GetEffectId() const = 0;
    // Draw even while the player has switched effects off.
    virtual void SetForceRender(bool on) = 0;
    // A key the carrier gives the effect to find it again by tag and id.
    virtual int GetTag() const = 0;
    virtual void SetTag(int tag) = 0;
    // The instance key of a keyed launch.
    virtual int64_t GetInstanceKey() const = 0;
    virtual void SetInstanceKey(int64_t key) = 0;
    // Binds the effect to its master and starts it with the rotated launch offset.
    virtual void Init(CAbleToMakeEffect* master, int effectId, const Vec3f& offset) = 0;
    // The effect's own message handler (24: the master lets go of it; 80: a parameter).
    virtual void HandleMsg(CGameObject* sender, int msg, int64_t a, int64_t b, int64_t c) = 0;
    // A message with the record of its points (CEffectMsgPayload); an effect that reads
    // no records takes it as the plain message.
    virtual void HandleMsgWithPayload(CGameObject* sender, int msg, int64_t a, int64_t b, int64_t c,
                                      const CMsgPayload* /*payload*/)
    {
        HandleMsg(sender, msg, a, b, c);
    }
};
