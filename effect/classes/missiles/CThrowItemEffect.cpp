#include "effect/classes/missiles/CThrowItemEffect.h"

#include "actor/CAbleToMakeEffect.h"
#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CParticle.h"
#include "effect/EffectUtility.h"
#include "foundation/math/DegreeTables.h"
#include "platform/text/CodePage.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr int kThrowRenderFlags = 5;
constexpr int kThrowAdditiveBlend = 6;
constexpr int kThrowKeepBlend = -1;
constexpr int kThrowDefaultBlend = 2;
// The speed of the ids that always take 26 frames: the distance / 25.
constexpr float kThrowSpeedByDistance = -1.0f;
constexpr int kThrowMaxFlightLength = 100;
constexpr float kThrowArrivedProgress = 1.05f;
constexpr int kThrowArrivedFade = 20;
constexpr int kThrowStarId = 981;
constexpr int kThrowOrbId = 989;
constexpr int kThrowVariantBlendId = 6; // the variant that draws with the default blend
constexpr float kThrowStarReach = 8.0f;
// The particle words: the flight direction (whole degrees), distance and speed.
constexpr int kThrowDistanceWord = 0;
constexpr int kThrowSpeedWord = 1;

int& ThrowDirection(CParticle& p)
{
    return p.iparam0;
}

struct ThrowColour
{
    int16_t red, green, blue;
};
constexpr ThrowColour kThrowWhite{255, 255, 255};
constexpr ThrowColour kThrowKnife{255, 200, 255};
constexpr ThrowColour kThrowByVariant{-1, -1, -1};

// The colours of the potion-like ids by the effect's variant (1..6).
constexpr ThrowColour kThrowVariantColours[] = {{255, 135, 135}, {255, 205, 135}, {255, 255, 135},
                                                {255, 255, 255}, {135, 135, 255}, {255, 255, 255}};

const char* const kThrowOrbTextures[] = {"effect\\WaterOrb.bmp", "effect\\StoneOrb.bmp",
                                         "effect\\FireOrb.bmp", "effect\\LightningOrb.bmp"};

struct ThrowRow
{
    int id;
    const char* texture; // UTF-8; null: by the owner's orb kind
    int duration;
    float arc;
    float size;
    ThrowColour colour;
    float spinAngle;
    float speed;
    float startLift;
    int destBlend;
    int startDelay;
    int throws;
};

constexpr ThrowRow kThrowRows[] = {
    {298,
     "유저인터페이스\\item\\빈병.bmp",
     300,
     30,
     1.5f,
     {135, 255, 135},
     0,
     kThrowSpeedByDistance,
     8,
     kThrowAdditiveBlend,
     0,
     1},
    {299, "유저인터페이스\\item\\빈포션병.bmp", 300, 30, 1.5f, kThrowByVariant, 0, kThrowSpeedByDistance, 8,
     kThrowAdditiveBlend, 0, 1},
    {308, "유저인터페이스\\item\\돌.bmp", 300, 10, 1.0f, kThrowWhite, 0, 2, 8, kThrowAdditiveBlend, 0, 1},
    {539, "유저인터페이스\\item\\화염병.bmp", 300, 1, 1.5f, kThrowWhite, 0, kThrowSpeedByDistance, 8,
     kThrowAdditiveBlend, 5, 1},
    {541, "유저인터페이스\\item\\버서크포션.bmp", 300, 30, 1.5f, kThrowByVariant, 0, kThrowSpeedByDistance, 8,
     kThrowAdditiveBlend, 0, 1},
    {600, "유저인터페이스\\item\\베넘나이프.bmp", 200, 1, 2.0f, kThrowKnife, 330, 3, 8, kThrowAdditiveBlend,
     0, 1},
    {613, "유저인터페이스\\item\\수리검.bmp", 200, 1, 2.0f, kThrowKnife, 330, 3, 8, kThrowAdditiveBlend, 0,
     1},
    {614, "유저인터페이스\\item\\쿠나이_독.bmp", 200, 1, 2.0f, kThrowKnife, 330, 3, 8, kThrowAdditiveBlend, 0,
     1},
    {615, "유저인터페이스\\item\\풍마_열화.bmp", 200, 1, 2.0f, kThrowKnife, 330, 3, 8, kThrowAdditiveBlend, 0,
     1},
    {616, "effect\\coin_a.bmp", 200, 1, 2.0f, kThrowKnife, 330, 3, 8, kThrowAdditiveBlend, 0, 1},
    {914, "유저인터페이스\\item\\폭탄버섯포자.bmp", 300, 30, 1.5f, kThrowByVariant, 0, kThrowSpeedByDistance,
     8, kThrowAdditiveBlend, 0, 1},
    {980, "유저인터페이스\\item\\염산병.bmp", 300, 1, 1.5f, kThrowWhite, 0, kThrowSpeedByDistance, 8,
     kThrowAdditiveBlend, 10, 1},
    {981, "유저인터페이스\\item\\쿠나이_독.bmp", 200, 1, 3.0f, kThrowKnife, 330, 1.5f, 8, kThrowAdditiveBlend,
     0, 8},
    {982, "effect\\coin_a.bmp", 200, 10, 2.5f, {255, 200, 0}, 330, 2, 8, kThrowAdditiveBlend, 0, 10},
    {983, "유저인터페이스\\item\\쿠나이_화.bmp", 200, 1, 2.0f, kThrowKnife, 330, 1, 8, kThrowAdditiveBlend, 0,
     1},
    {989, nullptr, 200, 0, 2.0f, kThrowWhite, 330, 1.5f, 15, kThrowKeepBlend, 0, 1},
};

bool IsColouredByVariant(const ThrowRow& row)
{
    return row.colour.red == kThrowByVariant.red;
}

const ThrowRow* FindThrowRow(int effectId)
{
    for (const ThrowRow& row : kThrowRows)
        if (row.id == effectId)
            return &row;
    return nullptr;
}

} // namespace

float CThrowItemEffect::Distance(const CParticle& particle)
{
    return particle.fparam[kThrowDistanceWord];
}

float CThrowItemEffect::Speed(const CParticle& particle)
{
    return particle.fparam[kThrowSpeedWord];
}

bool CThrowItemEffect::Init()
{
    const ThrowRow* row = FindThrowRow(m_effectId);
    CAbleToMakeEffect* owner = FindEffectOwner(m_ownerGid);
    if (row)
        m_throwCount = row->throws;
    if (m_effectId == kThrowStarId && m_targetGid == 0)
        m_attachPosition = m_position - Vec3f{kThrowStarReach, 0.0f, 0.0f};
    // The orbs: one icon for each orb the owner holds; without the owner, one aimed throw.
    if (m_effectId == kThrowOrbId && owner)
    {
        m_throwCount = std::max(0, owner->orbCount);
        m_particlesPerThrow = 1;
    }
    const bool setUp = m_effectId != kThrowOrbId || owner;
    for (int g = 0; g < m_throwCount; ++g)
        for (int n = 0; n < m_particlesPerThrow; ++n)
        {
            CParticle* particle = AllocParticle(m_position, kThrowRenderFlags);
            if (!particle)
                continue;
            particle->ownerEffectId = m_effectId;
            particle->index = n;
            particle->group = g;
            particle->state = 1; // the kind
            CParticle::SetUnitQuad(particle->corners);
            if (setUp)
                SetUp(*particle);
            else
                Aim(*particle);
            m_particles.push_back(particle);
        }
    return true;
}

void CThrowItemEffect::SetUp(CParticle& particle)
{
    const ThrowRow* row = FindThrowRow(m_effectId);
    if (!row)
        return Aim(particle);
    const CAbleToMakeEffect* owner = FindEffectOwner(m_ownerGid);
    if (row->texture)
        particle.SetTexture(platform::AcpLiteral(row->texture));
    else if (owner && owner->orbKind >= 1 && owner->orbKind <= 4)
        particle.SetTexture(kThrowOrbTextures[owner->orbKind - 1]);
    m_duration = row->duration;
    m_arcHeight = row->arc;
    m_startDelay = row->startDelay;
    particle.size = row->size;
    if (IsColouredByVariant(*row))
        ColourByVariant(particle);
    else
    {
        particle.SetColor(row->colour.red, row->colour.green, row->colour.blue);
        if (row->destBlend != kThrowKeepBlend)
            particle.destBlend = row->destBlend;
    }
    particle.angle = row->spinAngle;
    const float dx = m_attachPosition.x - m_position.x;
    const float dz = m_attachPosition.z - m_position.z;
    particle.fparam[kThrowSpeedWord] =
        row->speed == kThrowSpeedByDistance ? std::sqrt(dx * dx + dz * dz) / 25.0f : row->speed;
    particle.offset = m_position - Vec3f{0.0f, row->startLift, 0.0f};
    particle.alpha = 255;
    Aim(particle);
}

void CThrowItemEffect::ColourByVariant(CParticle& particle) const
{
    const int variant = m_colourParam == -1 ? 1 : m_colourParam;
    const ThrowColour& colour =
        variant >= 1 && variant <= 6 ? kThrowVariantColours[variant - 1] : kThrowWhite;
    particle.SetColor(colour.red, colour.green, colour.blue);
    particle.destBlend = variant == kThrowVariantBlendId ? kThrowDefaultBlend : kThrowAdditiveBlend;
}

void CThrowItemEffect::Aim(CParticle& particle)
{
    m_heightDifference = m_attachPosition.y - m_position.y;
    const float dx = m_attachPosition.x - m_position.x;
    const float dz = m_attachPosition.z - m_position.z;
    const int spread =
        m_effectId == kThrowStarId && m_throwCount > 0 ? particle.group * (360 / m_throwCount) : 0;
    ThrowDirection(particle) = WrapWholeDegrees(static_cast<int>(GetVectorAngle(dx, dz)) + spread);
    const float distance = std::sqrt(dx * dx + dz * dz);
    particle.fparam[kThrowDistanceWord] = distance;
    const float speed = Speed(particle);
    for (int i = 0; i < kThrowMaxFlightLength; ++i)
        if (distance < static_cast<float>(i) * speed)
        {
            m_flightLength = i;
            break;
        }
}

void CThrowItemEffect::Step(CParticle& particle)
{
    if (particle.index == 0)
    {
        particle.angle = static_cast<float>(WrapWholeDegrees(static_cast<int>(particle.angle + 45.0f)));
    }
    else
    {
        m_trail.Follow(particle);
        particle.offset = m_trail.Position();
    }
    // A flight of no length (no distance or no speed) has arrived from the start.
    const float progress = m_flightLength > 0
                               ? static_cast<float>(m_frameCounter) / static_cast<float>(m_flightLength)
                               : kThrowArrivedProgress + 1.0f;
    float arcLift = 0.0f;
    if (progress > kThrowArrivedProgress)
    {
        particle.alpha = std::max(0, particle.alpha - kThrowArrivedFade);
    }
    else
    {
        const float speed = Speed(particle);
        const float distance = Distance(particle);
        if (distance > 0.0f)
            particle.offset.y += speed / distance * m_heightDifference;
        particle.offset.z += SinDeg(ThrowDirection(particle)) * speed;
        particle.offset.x += CosDeg(ThrowDirection(particle)) * speed;
        arcLift = SinDeg(static_cast<int>(progress * 180.0f)) * m_arcHeight;
    }
    m_trail.Leave(particle.alpha, particle.angle, particle.offset);
    if (particle.alpha < 1)
        return;
    Matrix turn;
    turn.MakeRotateX(EffectRadians(CEffectEnvironment::Current().GetCameraLatitude()));
    turn.AppendRotateY(EffectRadians(particle.angle));
    particle.transform.MakeScale(particle.size, particle.size, 1.0f);
    particle.transform.Multiply(particle.transform, turn);
    particle.transform.AppendTranslate(
        Vec3f{particle.offset.x, particle.offset.y - arcLift, particle.offset.z});
    // The star's first knife turns its thrower with it.
    if (m_effectId == kThrowStarId && particle.index == 0 && particle.group == 0)
        if (CAbleToMakeEffect* owner = FindEffectOwner(m_ownerGid))
            owner->angle = static_cast<float>(WrapWholeDegrees(static_cast<int>(owner->angle + 45.0f)));
}

void CThrowItemEffect::Update()
{
    // The game mode hands the variant over once the effect is launched, after Init: the
    // potions take its colour from the first frame on.
    if (const ThrowRow* row = FindThrowRow(m_effectId); row && IsColouredByVariant(*row))
        for (CParticle* particle : m_particles)
            ColourByVariant(*particle);
    if (m_frameCounter < m_startDelay)
        return;
    for (CParticle* particle : m_particles)
    {
        particle->position = m_position;
        Step(*particle);
        ++particle->age;
    }
}

void CThrowItemEffect::Render()
{
    // Before its first step an icon has no place yet: it is not drawn.
    for (CParticle* particle : m_particles)
        if (particle->age > 0)
            particle->BuildQuad(true, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CThrowItemEffect::Release()
{
    for (CParticle* particle : m_particles)
        FreeParticle(particle);
    m_particles.clear();
}

void CThrowItemEffect::InitSound()
{
    const char* sound = nullptr;
    if (m_effectId == 298)
        sound = "_heal_effect.wav";
    else if (m_effectId >= 613 && m_effectId <= 616)
        sound = "effect\\닌자_던지기.wav";
    else if (m_effectId == 914)
        sound = "effect\\G스포어익스플로젼.wav";
    if (sound)
        AddCue(kCueSound, platform::AcpLiteral(sound).c_str(), 0, 0.0f);
}
