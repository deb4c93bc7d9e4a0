#include "effect/classes/auras/CChargingPierceEffect.h"

#include "3dlib/CTexture.h"
#include "actor/CAbleToMakeEffect.h"
#include "effect/CEZ2STRParticle.h"
#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/EffectUtility.h"
#include "effect/classes/common/StrSteps.h"

namespace
{

constexpr const char* kPierceOrbTexture = "effect\\new_chargingpierce\\cha_orb.bmp";
constexpr const char* kPierceCastFile =
    "new_chargingpierce\\new_chargingpierce_cast\\new_chargingpierce_cast.str";
constexpr int kPierceOrbKind = 257;
constexpr float kPierceOrbSize = 1.5f;
constexpr float kPierceOrbDepthBias = 0.035f;
// Orbs and casts stand this high before the owner; a mounted owner lifts them 3 more.
constexpr float kPierceOrbLift = -10.0f;
constexpr float kPierceCastLift = -13.0f;
constexpr float kPierceMountLift = -3.0f;

} // namespace

CChargingPierceEffect::CChargingPierceEffect() : CEffect(kEffectId) {}

bool CChargingPierceEffect::Init()
{
    m_isExclusive = true;
    for (int slot = 0; slot < kSlots; ++slot)
        m_slotOffsets[slot] = {-5.0f + 2.5f * static_cast<float>(slot % 5), slot < 5 ? -2.5f : 0.0f, 0.0f};
    return true;
}

int32_t CChargingPierceEffect::CountOccupied() const
{
    int32_t count = 0;
    for (int slot = 0; slot < kSlots; ++slot)
        if (m_orbs[slot] || m_casts[slot])
            ++count;
    return count;
}

int32_t CChargingPierceEffect::SetChargeCount(uint64_t count)
{
    if (count > kSlots)
        return 0;
    const int32_t wanted = static_cast<int32_t>(count);
    if (wanted < CountOccupied())
        Release();
    const int32_t held = CountOccupied();
    if (held >= wanted)
        return held;
    for (int slot = held; slot < wanted; ++slot)
        if (!m_orbs[slot] && !m_casts[slot])
            m_casts[slot] = str_steps::Take(m_position, str_steps::kUpper, kPierceCastFile, false, false);
    return wanted;
}

CParticle* CChargingPierceEffect::TakeOrb() const
{
    CParticle* orb = AllocParticle(m_position, kPierceOrbKind);
    if (!orb)
        return nullptr;
    orb->ownerEffectId = m_effectId;
    orb->index = 1;
    orb->group = 0;
    orb->state = 1;
    orb->SetTexture(kPierceOrbTexture);
    orb->size = kPierceOrbSize;
    orb->depthBias = kPierceOrbDepthBias;
    CParticle::SetUnitQuad(orb->corners);
    return orb;
}

float CChargingPierceEffect::OwnerLift(float standing) const
{
    const CAbleToMakeEffect* owner = FindEffectOwner(m_ownerGid);
    const bool riding = owner && CEffectEnvironment::Current().GetOwnerFacts(*owner).ridingType != 0;
    return riding ? standing + kPierceMountLift : standing;
}

void CChargingPierceEffect::PlaceOrb(CParticle* orb, int slot, float lift) const
{
    CEffectEnvironment& environment = CEffectEnvironment::Current();
    Matrix turnX;
    turnX.MakeRotateX(EffectRadians(environment.GetCameraLatitude()));
    Matrix turnY;
    turnY.MakeRotateY(EffectRadians(environment.GetCameraLongitude()));
    Matrix facing;
    facing.Multiply(turnX, turnY);
    const Vec3f& offset = m_slotOffsets[slot];
    const Vec3f p = facing.TransformVector({offset.x, offset.y + lift, offset.z});
    Matrix scale;
    scale.MakeScale(orb->size, orb->size, 1.0f);
    orb->transform.Multiply(scale, facing);
    orb->transform.AppendTranslate(m_position + p);
}

void CChargingPierceEffect::Update()
{
    for (int slot = 0; slot < kSlots; ++slot)
    {
        if (m_orbs[slot])
            PlaceOrb(m_orbs[slot], slot, OwnerLift(kPierceOrbLift));
        CEZ2STRParticle*& cast = m_casts[slot];
        if (!cast)
            continue;
        if (!str_steps::IsRunning(cast))
        {
            str_steps::Free(cast);
            // The new orb is placed at once: unplaced, this frame would draw it at the
            // map's origin.
            if (!m_orbs[slot] && (m_orbs[slot] = TakeOrb()) != nullptr)
                PlaceOrb(m_orbs[slot], slot, OwnerLift(kPierceOrbLift));
            continue;
        }
        if (!CEffectEnvironment::Current().GetWorld())
            continue;
        const Vec3f& offset = m_slotOffsets[slot];
        cast->position =
            str_steps::OffsetInView(m_position, {offset.x, offset.y + OwnerLift(kPierceCastLift), 0.0f});
        str_steps::Step(cast);
        ++cast->age;
    }
}

void CChargingPierceEffect::Render()
{
    for (int slot = 0; slot < kSlots; ++slot)
    {
        if (CParticle* orb = m_orbs[slot])
        {
            ImageWindow window;
            GetImageWindow(orb->texture, window);
            // The image stands upright: its bottom row at the quad's top edge.
            orb->BuildQuad(true, window.vBottom, window.vTop, window.uLeft, window.uRight, 0, false);
        }
        str_steps::Draw(m_casts[slot]);
    }
}

void CChargingPierceEffect::Release()
{
    for (int slot = 0; slot < kSlots; ++slot)
    {
        FreeParticle(m_orbs[slot]);
        m_orbs[slot] = nullptr;
        str_steps::Free(m_casts[slot]);
    }
}
