#include "effect/classes/ground/CGaleStorm.h"

#include "effect/CEZ2STRParticle.h"
#include "effect/EffectUtility.h"
#include "effect/classes/common/StrSteps.h"

#include <algorithm>

namespace
{

constexpr int64_t kGaleAreaSizes[10] = {5, 5, 5, 5, 7, 7, 7, 9, 9, 11};
constexpr const char* kGaleStormFile = "galestorm\\galestorm\\galestorm.str";
constexpr const char* kGaleArrowFile = "galestorm\\galestorm_arrow\\galestorm_arrow.str";
constexpr const char* kGaleSound = "effect\\WH_GALESTORM.wav";

} // namespace

CGaleStorm::CGaleStorm() : CEffect(1973) {}

int64_t CGaleStorm::AreaSizeOfLevel(int level)
{
    // Level 0 reads as level 1; a negative level (none) reads as a very large one.
    const unsigned k = std::min(level == 0 ? 1u : static_cast<unsigned>(level), 10u);
    return kGaleAreaSizes[k - 1];
}

bool CGaleStorm::Init()
{
    m_areaSize = AreaSizeOfLevel(m_colourParam);
    return true;
}

Vec3f CGaleStorm::RandomPoint() const
{
    // A whole-unit point of the square of side 5 x size centred on the effect, x drawn
    // first.
    const int side = static_cast<int>(5 * m_areaSize);
    const float half = static_cast<float>(side) * 0.5f;
    Vec3f point = m_position;
    point.x += static_cast<float>(RandomModulo(side + 1)) - half;
    point.z += static_cast<float>(RandomModulo(side + 1)) - half;
    return point;
}

void CGaleStorm::Add(const char* file)
{
    if (CEZ2STRParticle* particle = str_steps::Take(RandomPoint(), str_steps::kUpper, file, true, false))
        m_particles.push_back(particle);
}

void CGaleStorm::Update()
{
    if (m_frameCounter <= m_duration)
    {
        const int size = static_cast<int>(m_areaSize);
        if (m_frameCounter % (100 / size) == 0)
            Add(kGaleStormFile);
        if (m_frameCounter % (30 / size) == 0)
        {
            Add(kGaleArrowFile);
            if (RandomModulo(7) == 0)
                str_steps::CueNextTick(*this, kGaleSound);
        }
    }
    str_steps::StepList(m_particles);
}

bool CGaleStorm::IsAlive()
{
    if (m_frameCounter > m_duration && m_particles.empty())
        return false;
    return IsOwnerAlive();
}

void CGaleStorm::Render()
{
    str_steps::DrawList(m_particles);
}

void CGaleStorm::Release()
{
    str_steps::FreeList(m_particles);
}
