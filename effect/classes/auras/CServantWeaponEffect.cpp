#include "effect/classes/auras/CServantWeaponEffect.h"

#include "effect/CEZ2STRParticle.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/classes/common/StrSteps.h"

#include <algorithm>
#include <vector>

namespace
{

constexpr const char* kServantCastFile = "servantweapon\\servantweapon_cast\\servantweapon_cast.str";
constexpr const char* kServantIdleFile = "servantweapon\\servantweapon\\servantweapon.str";
constexpr int kServantKind = 13;

const char* ShotFileOfSkill(int skillId)
{
    switch (skillId)
    {
    case 5202:
    case 5205:
        return "servantweapon\\servantweapon_shoot\\servantweapon_shoot.str";
    case 5203:
        return "servant_sign\\servant_sign_shot\\servant_sign_shot.str";
    case 5204:
        return "servant_phantom\\servant_phantom_shot\\servant_phantom_shot.str";
    default:
        return nullptr;
    }
}

} // namespace

CServantWeaponEffect::CServantWeaponEffect() : CEffect(kEffectId) {}

bool CServantWeaponEffect::Init()
{
    m_isExclusive = true;
    m_slotOffsets[0] = {-7.0f, -2.0f, 0.0f};
    m_slotOffsets[1] = {-10.0f, -12.0f, 0.0f};
    m_slotOffsets[2] = {0.0f, -19.0f, 0.0f};
    m_slotOffsets[3] = {10.0f, -12.0f, 0.0f};
    m_slotOffsets[4] = {7.0f, -2.0f, 0.0f};
    for (int i = 0; i < kSlots; ++i)
        AddWeapon();
    return true;
}

void CServantWeaponEffect::AddWeapon()
{
    for (int slot = 0; slot < kSlots; ++slot)
        if (!m_idle[slot] && !m_cast[slot])
        {
            m_cast[slot] = str_steps::Take(m_position, kServantKind, kServantCastFile, true, false);
            return;
        }
}

int CServantWeaponEffect::GetWeaponCount() const
{
    int count = 0;
    for (int slot = 0; slot < kSlots; ++slot)
        if (m_idle[slot] || m_cast[slot])
            ++count;
    return count;
}

void CServantWeaponEffect::FireWeapon(int skillId)
{
    int slot = -1;
    std::vector<int32_t> ages;
    for (const CEZ2STRParticle* idle : m_idle)
        if (idle)
            ages.push_back(idle->age);
    if (!ages.empty())
    {
        const int32_t oldest = *std::max_element(ages.begin(), ages.end());
        for (int i = 0; i < kSlots && slot < 0; ++i)
            if (m_idle[i] && m_idle[i]->age == oldest)
            {
                str_steps::Free(m_idle[i]);
                slot = i;
            }
    }
    else
        for (int i = 0; i < kSlots && slot < 0; ++i)
            if (m_cast[i])
            {
                str_steps::Free(m_cast[i]);
                slot = i;
            }
    if (slot < 0)
        return;
    const char* shotFile = ShotFileOfSkill(skillId);
    if (!shotFile)
        return;
    CEZ2STRParticle* shot = str_steps::Take(m_position, kServantKind, shotFile, true, false);
    if (!shot)
        return;
    str_steps::Free(m_shot[slot]);
    m_shot[slot] = shot;
}

void CServantWeaponEffect::Place(CEZ2STRParticle* particle, int slot) const
{
    particle->position = str_steps::OffsetInView(m_position, m_slotOffsets[slot]);
    str_steps::Step(particle);
    ++particle->age;
}

void CServantWeaponEffect::Update()
{
    for (int slot = 0; slot < kSlots; ++slot)
    {
        if (m_idle[slot])
            Place(m_idle[slot], slot);
        if (m_cast[slot])
        {
            if (str_steps::IsRunning(m_cast[slot]))
                Place(m_cast[slot], slot);
            else
            {
                str_steps::Free(m_cast[slot]);
                // Summoned: the weapon idles from the next tick.
                if (!m_idle[slot])
                    m_idle[slot] = str_steps::Take(m_position, kServantKind, kServantIdleFile, true, true);
            }
        }
        if (m_shot[slot])
        {
            if (str_steps::IsRunning(m_shot[slot]))
                Place(m_shot[slot], slot);
            else
                str_steps::Free(m_shot[slot]);
        }
    }
}

void CServantWeaponEffect::Render()
{
    for (int slot = 0; slot < kSlots; ++slot)
    {
        str_steps::Draw(m_idle[slot]);
        str_steps::Draw(m_cast[slot]);
        str_steps::Draw(m_shot[slot]);
    }
}

void CServantWeaponEffect::Release()
{
    for (int slot = 0; slot < kSlots; ++slot)
    {
        str_steps::Free(m_idle[slot]);
        str_steps::Free(m_cast[slot]);
        str_steps::Free(m_shot[slot]);
    }
}
