#include "effect/classes/missiles/CAcidifiedThrow.h"

#include "actor/CAbleToMakeEffect.h"
#include "effect/CEZ2STRParticle.h"
#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/EffectUtility.h"
#include "effect/classes/common/StrSteps.h"

namespace
{

struct AcidThrowFiles
{
    int effectId;
    const char* flask;
    const char* layers[3];
    const char* sound;
};

constexpr AcidThrowFiles kAcidFiles[] = {
    {2206,
     "acidified_zone_fire\\acidified_zone_fire_c\\acidified_zone_fire_c.str",
     {"acidified_zone_fire\\acidified_zone_fire_b\\acidified_zone_fire_b.str",
      "acidified_zone_fire\\acidified_zone_fire_b_bottom\\acidified_zone_fire_b_bottom.str",
      "acidified_zone_fire\\acidified_zone_fire_water\\acidified_zone_fire_water.str"},
     "effect\\BO_ACIDIFIED_ZONE_FIRE.wav"},
    {2214,
     "acidified_zone_water\\acidified_zone_water_c\\acidified_zone_water_c.str",
     {"acidified_zone_water\\acidified_zone_water_b\\acidified_zone_water_b.str",
      "acidified_zone_water\\acidified_zone_water_b_bottom\\acidified_zone_water_b_bottom.str",
      "acidified_zone_water\\acidified_zone_water_water\\acidified_zone_water_water.str"},
     "effect\\BO_ACIDIFIED_ZONE_WATER.wav"},
    {2222,
     "acidified_zone_wind\\acidified_zone_wind_c\\acidified_zone_wind_c.str",
     {"acidified_zone_wind\\acidified_zone_wind_b\\acidified_zone_wind_b.str",
      "acidified_zone_wind\\acidified_zone_wind_b_bottom\\acidified_zone_wind_b_bottom.str",
      "acidified_zone_wind\\acidified_zone_wind_water\\acidified_zone_wind_water.str"},
     "effect\\BO_ACIDIFIED_ZONE_WIND.wav"},
    {2230,
     "acidified_zone_ground\\acidified_zone_ground_c\\acidified_zone_ground_c.str",
     {"acidified_zone_ground\\acidified_zone_ground_b\\acidified_zone_ground_b.str",
      "acidified_zone_ground\\acidified_zone_ground_b_bottom\\acidified_zone_ground_b_bottom.str",
      "acidified_zone_ground\\acidified_zone_ground_water\\acidified_zone_ground_water.str"},
     "effect\\BO_ACIDIFIED_ZONE_GROUND.wav"},
};

const AcidThrowFiles* AcidFilesOf(int effectId)
{
    for (const AcidThrowFiles& files : kAcidFiles)
        if (files.effectId == effectId)
            return &files;
    return nullptr;
}

// The flask bends away from the target's side of the screen.
constexpr float kAcidLeftSide = 2.0943952f;  // 120 degrees
constexpr float kAcidRightSide = 4.1887903f; // 240 degrees
constexpr const char* kAcidLandingSound = "effect\\BO_ACIDIFIED_ZONE.wav";

} // namespace

CAcidifiedThrow::CAcidifiedThrow() : CEffect(2206) {}

bool CAcidifiedThrow::Init()
{
    m_flask = AllocEZ2STRParticle(m_position, str_steps::kUpper);
    m_zoneLayers[0] = AllocEZ2STRParticle(m_position, str_steps::kUpper);
    m_zoneLayers[1] = AllocEZ2STRParticle(m_position, str_steps::kGround);
    m_zoneLayers[2] = AllocEZ2STRParticle(m_position, str_steps::kUpper);
    if (!m_flask || !m_zoneLayers[0] || !m_zoneLayers[1] || !m_zoneLayers[2])
        return true;
    if (const AcidThrowFiles* files = AcidFilesOf(m_effectId))
    {
        m_flask->LoadStr(files->flask);
        for (int i = 0; i < 3; ++i)
            m_zoneLayers[i]->LoadStr(files->layers[i]);
    }
    m_flask->loop = true;
    // The target's place at launch, so a target gone before the first update is still
    // aimed at where it stood.
    m_targetPosition = m_attachPosition;
    m_progress = 1.0f;
    m_isAlive = true;
    return true;
}

void CAcidifiedThrow::Update()
{
    if (!m_isAlive)
        return;
    CAbleToMakeEffect* owner = str_steps::FindThrower(m_ownerGid, m_targetGid, m_targetPosition);
    if (!owner)
    {
        m_isAlive = false;
        return;
    }

    if (m_flask)
        Fly(owner->position);
    if (m_flask)
        return;

    bool stepped = false;
    for (CEZ2STRParticle*& layer : m_zoneLayers)
    {
        if (!layer)
            continue;
        if (!str_steps::IsRunning(layer))
        {
            str_steps::Free(layer);
            continue;
        }
        layer->position = {m_targetPosition.x - 1.0f, m_targetPosition.y - 14.0f, m_targetPosition.z};
        str_steps::Step(layer);
        stepped = true;
    }
    if (!stepped)
        m_isAlive = false;
}

void CAcidifiedThrow::Fly(const Vec3f& ownerPosition)
{
    const float side = str_steps::ToView(m_targetPosition).x < str_steps::ToView(ownerPosition).x
                           ? kAcidLeftSide
                           : kAcidRightSide;
    const Vec3f start = str_steps::LiftInView(ownerPosition, kStartLift);
    m_progress -= kProgressStep;
    const Vec3f control = m_targetPosition + str_steps::RotateAboutY(m_targetPosition - start, side);
    m_flask->position = str_steps::QuadraticCurve(m_targetPosition, control, start, m_progress);
    str_steps::Step(m_flask);
    if (m_progress <= 0.0f)
        Land();
}

void CAcidifiedThrow::Land()
{
    str_steps::Free(m_flask);
    CEffectEnvironment& environment = CEffectEnvironment::Current();
    Vec3f player;
    GetPlayerPosition(player);
    // The landing sits at the target's offset from the player, as every effect sound does.
    const float x = m_targetPosition.x - player.x;
    const float z = m_targetPosition.z - player.z;
    environment.PlayWave(kAcidLandingSound, x, 0.0f, z);
    if (const AcidThrowFiles* files = AcidFilesOf(m_effectId))
        environment.PlayWave(files->sound, x, 0.0f, z);
}

void CAcidifiedThrow::Render()
{
    if (m_flask)
    {
        str_steps::Draw(m_flask);
        return;
    }
    for (CEZ2STRParticle* layer : m_zoneLayers)
        str_steps::Draw(layer);
}

void CAcidifiedThrow::Release()
{
    str_steps::Free(m_flask);
    for (CEZ2STRParticle*& layer : m_zoneLayers)
        str_steps::Free(layer);
}
