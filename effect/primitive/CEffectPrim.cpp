#include "effect/primitive/CEffectPrim.h"

#include "actor/CGameActor.h"
#include "effect/CEffectEnvironment.h"
#include "effect/primitive/IPrimLauncher.h"
#include "session/CSessionMgr.h"
#include "world/CWorld.h"

#include <algorithm>

CEffectPrim::CEffectPrim()
{
    actionIndex = 0;
    motionIndex = 0;
    CRenderObject::angle = 0.0f;
    // Faces start cleared, with the usual alpha blend: a few drawings never set blends of
    // their own, and the renderer must not read whatever the memory held.
    for (SPrimFace& face : faces)
    {
        for (SPrimVertex& v : face.vertices)
            v = kClearVertex;
        face.texture = nullptr;
        face.srcBlend = 5;
        face.destBlend = 6;
    }
}

CEffectPrim::~CEffectPrim()
{
    // A primitive that still has its launcher leaves the launcher's list; one the
    // launcher detached has nothing to tell.
    if (masterEffect)
        masterEffect->HandleMsg(this, IPrimLauncher::kMsgPrimGone, 0, 0, 0);
}

void CEffectPrim::HandleMsg(CGameObject* /*sender*/, int64_t msg, int64_t /*a*/, int64_t /*b*/, int64_t /*c*/)
{
    if (msg == IPrimLauncher::kMsgDetach)
        masterEffect = nullptr;
}

void CEffectPrim::Bind(IPrimLauncher* master, int32_t id, const Vec3f& offset)
{
    masterEffect = master;
    bindOffset += offset;
    primId = id;
    if (master)
    {
        basePos = master->GetLauncherPosition();
        position = basePos;
    }
    variant = 0;
}

uint32_t CEffectPrim::PackArgb(float alphaValue) const
{
    // The alpha is kept within a byte: a value outside it would spill into the colour
    // (and a float outside the integers has no defined conversion).
    const auto a = static_cast<uint32_t>(static_cast<int32_t>(std::clamp(alphaValue, 0.0f, 255.0f)));
    return (a << 24) | ((static_cast<uint32_t>(red) & 0xFF) << 16) | ((static_cast<uint32_t>(green) & 0xFF) << 8) |
           (static_cast<uint32_t>(blue) & 0xFF);
}

void CEffectPrim::CaptureState(SPrimTrailRecord& t) const
{
    t.position = position;
    std::copy(std::begin(corners), std::end(corners), std::begin(t.corners));
    t.radius = radius;
    t.height = height;
    t.angle = angle;
    t.transform = transform;
    t.alpha = alpha;
    t.argb = PackArgb(alpha);
}

void CEffectPrim::ResetSegments()
{
    const int32_t count = std::clamp(trailLength, 1, kTrailCapacity);
    for (int32_t i = 0; i < count; ++i)
    {
        SPrimTrailRecord& t = trail[i];
        CaptureState(t);
        t.red = red;
        t.green = green;
        t.blue = blue;
    }
}

void CEffectPrim::ShiftTrail()
{
    const int32_t count = std::clamp(trailLength, 1, kTrailCapacity);
    const auto n = static_cast<float>(count);
    for (int32_t i = count - 1; i >= 1; --i)
    {
        SPrimTrailRecord& t = trail[i];
        const SPrimTrailRecord& newer = trail[i - 1];
        t.position = newer.position;
        std::copy(std::begin(newer.corners), std::end(newer.corners), std::begin(t.corners));
        t.radius = newer.radius;
        t.angle = newer.angle;
        t.transform = newer.transform;
        // Each older record loses one n-th of the alpha and half an n-th of the size, taken
        // as whole shares: alpha x (1 - i / n) would round 240 / 3 x 2 down to 159.99998,
        // and the packed alpha byte to 159.
        const auto age = static_cast<float>(i);
        t.alpha = alpha - (alpha / n) * age;
        t.height = height - (height / n) * age * 0.5f;
        t.argb = PackArgb(t.alpha);
    }
    CaptureState(trail[0]);
}

void CEffectPrim::AllocTextures(int32_t count)
{
    textureCount = std::max(count, 1);
    textures.assign(static_cast<size_t>(textureCount), nullptr);
}

CTexture* CEffectPrim::TextureAt(int32_t index) const
{
    if (index < 0 || index >= textureCount || static_cast<size_t>(index) >= textures.size())
        return nullptr;
    return textures[static_cast<size_t>(index)];
}

bool CEffectPrim::ActorShowsEffects(const CGameObject* object)
{
    const CGameActor* actor = object ? object->AsActor() : nullptr;
    if (!actor)
        return true;
    if (!actor->isVisible || !actor->isVisible2)
        return false;
    return (actor->GetStateFlags() & 0x4) == 0;
}

bool CEffectPrim::IsDrawable() const
{
    if (!masterEffect)
        return true;
    CEffectEnvironment& env = CEffectEnvironment::Current();
    if (!env.AreEffectsOn() && !masterEffect->IsAlwaysDrawn())
        return false;
    const CGameObject* carrier = masterEffect->GetCarrier();
    if (!carrier)
        return true;
    CWorld* world = env.GetWorld();
    if (!world)
        return true;
    const CGameObject* player = world->GetPlayer();
    const int32_t playerId = player ? player->aid : 0;
    if (carrier->aid == 0 || carrier->aid == playerId)
        return true;
    const CGameObject* owner = world->GetActorByAID(carrier->aid);
    if (!owner || owner->isRemoving)
        return true;
    const auto partyShows = [&](int32_t aid) {
        return world->AllowsPartyMarks() && g_sessionMgr.IsPartyMember(aid, true);
    };
    if (partyShows(owner->aid))
        return true;
    if (!ActorShowsEffects(owner))
        return false;
    if (masterEffect->GetEffectId() == 232)
    {
        // The launcher carries the second actor's id as an integer: an id read back from a
        // float loses its low bits above 2^24 and would name another actor.
        const auto targetId = static_cast<int32_t>(masterEffect->GetTargetActorId());
        if (targetId == playerId)
            return true;
        const CGameObject* target = world->GetActorByAID(targetId);
        if (!target || partyShows(targetId))
            return true;
        return ActorShowsEffects(target);
    }
    return true;
}
