#include "effect/classes/ground/CSevereRainStorm.h"

#include "effect/CEZ2STRParticle.h"
#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/EffectUtility.h"
#include "effect/classes/common/StrSteps.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>

namespace
{

constexpr const char* kGalaxyBottom =
    "SKY_EMPEROR\\SKE_TWINKLING_GALAXY\\twinkling_galaxy_bottom\\ske_twinkling_galaxy_bottom.str";
constexpr const char* kStarCannonSound = "effect\\SKY_EMPEROR\\ske_star_cannon.wav";
constexpr int kSevereRainTicks = 240;

// The table's entry for the level (levels from 1), held at the last entry.
template <size_t N> int LevelEntry(const int (&table)[N], unsigned level)
{
    return table[std::min<size_t>(level, N) - 1];
}

// The coordinate spread by a random whole number over width k: -2.5 k .. 2.5 k in
// steps of 0.1.
float SpreadOffset(int k)
{
    const int64_t width = static_cast<int64_t>(k) * 50;
    const int r = RandomModulo(static_cast<int>(width + 1));
    return (static_cast<float>(r) - static_cast<float>(k) * 25.0f) * 0.1f;
}

Vec3f SpreadPoint(Vec3f centre, int k)
{
    centre.x += SpreadOffset(k);
    centre.z += SpreadOffset(k);
    return centre;
}

float JitterOffset()
{
    return static_cast<float>(RandomModulo(451) - 225) * 0.1f;
}

} // namespace

CSevereRainStorm::CSevereRainStorm() : CEffect(1276) {}

bool CSevereRainStorm::Init()
{
    m_tick = 0;
    if (m_effectId == 2348)
        m_isExclusive = true;
    return true;
}

unsigned CSevereRainStorm::TableLevel() const
{
    return m_colourParam == 0 ? 1u : static_cast<unsigned>(m_colourParam);
}

int CSevereRainStorm::GetInterval() const
{
    // Level 0 reads as level 1; a level whose formula gives 0 or less spawns every tick.
    const int level = m_colourParam == 0 ? 1 : m_colourParam;
    int interval = 1;
    switch (m_effectId)
    {
    case 1276:
        interval = 3;
        break;
    case 1752:
        interval = 4 - (level + 1) / 2;
        break;
    case 2026:
        interval = 5;
        break;
    case 2165:
        interval = 9 - level / 3;
        break;
    case 2348:
    case 2351:
    case 2354:
        interval = 15;
        break;
    case 2349:
    case 2350:
        interval = 18;
        break;
    default:
        break;
    }
    return std::max(interval, 1);
}

CEZ2STRParticle* CSevereRainStorm::Add(const Vec3f& at, int kind, const char* file)
{
    CEZ2STRParticle* particle = str_steps::Take(at, kind, file, true, false);
    if (particle)
        m_particles.push_back(particle);
    return particle;
}

void CSevereRainStorm::AddSoundCue(const char* sound)
{
    str_steps::CueNextTick(*this, sound);
}

void CSevereRainStorm::Spawn()
{
    const unsigned level = TableLevel();
    const bool ownerAlive = IsOwnerAlive();
    switch (m_effectId)
    {
    case 1276:
    {
        Vec3f at = m_position;
        const bool minusX = RandomModulo(10) < 5;
        const float dx = static_cast<float>(RandomModulo(251)) * 0.1f;
        at.x += minusX ? -dx : dx;
        const bool minusZ = RandomModulo(10) < 5;
        const float dz = static_cast<float>(RandomModulo(251)) * 0.1f;
        at.z += 10.0f + (minusZ ? -dz : dz);
        const char* file =
            CEffectEnvironment::Current().IsMinEffect()
                ? "mineffect\\new_severerainstorm\\new_severerainstorm\\new_severerainstorm.str"
                : "new_severerainstorm\\new_severerainstorm\\new_severerainstorm.str";
        if (CEZ2STRParticle* rain = Add(at, 1, file))
            rain->renderFlags = str_steps::kUpper;
        break;
    }
    case 1752:
    {
        static constexpr int kSpreads[] = {11, 13, 15, 17, 19};
        const Vec3f at = SpreadPoint(m_position, LevelEntry(kSpreads, level));
        Add(at, str_steps::kGround,
            "rain_of_crystal\\rain_of_crystal_attack_bottom\\rain_of_crystal_attack_bottom.str");
        Add(at, str_steps::kUpper, "rain_of_crystal\\rain_of_crystal_attack\\rain_of_crystal_attack.str");
        if (RandomModulo(7) == 0)
            AddSoundCue("effect\\AG_RAIN_OF_CRYSTAL.wav");
        break;
    }
    case 2026:
    {
        Vec3f at = m_position;
        at.x += JitterOffset();
        at.z += JitterOffset();
        Add(at, str_steps::kUpper, "diamond_storm\\diamond_storm\\diamond_storm.str");
        break;
    }
    case 2165:
    {
        static constexpr int kSpreads[] = {3, 3, 3, 5, 5, 5, 7, 7, 7, 9};
        Add(SpreadPoint(m_position, LevelEntry(kSpreads, level)), str_steps::kUpper,
            "crossrain\\cross_rain\\cross_rain.str");
        break;
    }
    case 2348:
    {
        if (!ownerAlive)
            break;
        char file[128];
        std::snprintf(file, sizeof(file),
                      "SKY_EMPEROR\\SKE_TWINKLING_GALAXY\\twinkling_galaxy\\ske_twinkling_galaxy%02d.str",
                      (m_tick / 15) % 4);
        for (CEZ2STRParticle* galaxy :
             {Add(m_position, str_steps::kGround, kGalaxyBottom), Add(m_position, str_steps::kUpper, file)})
            if (galaxy)
                galaxy->offset = {0.2f, -13.5f, 0.0f};
        AddSoundCue(kStarCannonSound);
        break;
    }
    case 2349:
    case 2350:
    {
        if (!ownerAlive)
            break;
        static constexpr int kSpreads[] = {13, 13, 11, 11, 9};
        const Vec3f at =
            SpreadPoint({m_position.x, m_position.y - 15.0f, m_position.z}, LevelEntry(kSpreads, level));
        if (m_effectId == 2349)
        {
            Add(at, str_steps::kGround, kGalaxyBottom);
            Add(at, str_steps::kUpper,
                "SKY_EMPEROR\\SKE_TWINKLING_GALAXY\\twinkling_galaxy\\ske_twinkling_galaxy03.str");
        }
        else
        {
            Add(at, str_steps::kGround,
                "SKY_EMPEROR\\SKE_STAR_CANNON\\star_cannon_bottom\\ske_star_cannon_bottom.str");
            Add(at, str_steps::kUpper, "SKY_EMPEROR\\SKE_STAR_CANNON\\star_cannon\\ske_star_cannon.str");
        }
        AddSoundCue(kStarCannonSound);
        break;
    }
    case 2351:
    {
        if (!ownerAlive)
            break;
        static constexpr int kSpreads[] = {11, 11, 11, 9};
        // A server level above 10 drops no more than level 10 does.
        const int drops = (std::min(m_colourParam == 0 ? 1 : m_colourParam, 10) + 1) / 2;
        for (int i = 0; i < drops; ++i)
        {
            const Vec3f at =
                SpreadPoint({m_position.x, m_position.y - 15.0f, m_position.z}, LevelEntry(kSpreads, level));
            Add(at, str_steps::kGround,
                "NIGHT_WATCH\\NW_GRENADES_DROPPING\\grenades_dropping_bottom\\grenades_dropping_bottom.str");
            Add(at, str_steps::kUpper,
                "NIGHT_WATCH\\NW_GRENADES_DROPPING\\grenades_dropping\\grenades_dropping.str");
        }
        break;
    }
    case 2354:
    {
        if (!ownerAlive)
            break;
        for (int i = 0; i < 3; ++i)
        {
            Vec3f at{m_position.x, m_position.y - 15.0f, m_position.z};
            at.x += JitterOffset();
            at.z += JitterOffset();
            const float scale = static_cast<float>(RandomModulo(51) + 50) * 0.01f;
            if (CEZ2STRParticle* hit =
                    Add(at, str_steps::kUpper,
                        "NIGHT_WATCH\\NW_MISSION_BOMBARD\\mission_bombard\\mission_bombard_hit.str"))
                hit->zoom = scale;
        }
        break;
    }
    default:
        break;
    }
}

void CSevereRainStorm::Update()
{
    if (m_tick % GetInterval() == 0)
        Spawn();
    for (size_t i = 0; i < m_particles.size();)
    {
        CEZ2STRParticle* particle = m_particles[i];
        if (!str_steps::IsRunning(particle))
        {
            FreeParticle(particle);
            m_particles.erase(m_particles.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (m_effectId == 2348)
        {
            // The galaxies follow the owner in the camera's space and play two steps a tick.
            particle->position = str_steps::OffsetInView(m_position, particle->offset);
            str_steps::Step(particle);
        }
        str_steps::Step(particle);
        ++i;
    }
    ++m_tick;
}

bool CSevereRainStorm::IsAlive()
{
    switch (m_effectId)
    {
    case 1276:
        return m_tick <= kSevereRainTicks;
    case 1752:
    case 2165:
        return IsOwnerAlive();
    case 2026:
        return m_tick <= CEffectEnvironment::Current().GetEffectDuration(2026);
    case 2348:
    case 2349:
    case 2350:
    case 2351:
    case 2354:
        return IsOwnerAlive() || !m_particles.empty();
    default:
        return true;
    }
}

void CSevereRainStorm::Render()
{
    str_steps::DrawList(m_particles);
}

void CSevereRainStorm::Release()
{
    str_steps::FreeList(m_particles);
}
