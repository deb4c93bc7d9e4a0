// An effect animation clip played through the STR particle: any bytes as the file, then
// a few hundred updates with loops, repeats and a time budget, drawn each time, as the
// STR effects play files from the data folders.
#include "effect/CEZ2STRParticle.h"
#include "effect/CEffectEnvironment.h"
#include "fuzz/FuzzTargets.h"
#include "resource/CEZeffectRes.h"
#include "tests/support/CEffectEnvironmentAccess.h"

#include <cstddef>
#include <cstdint>

namespace str_particle_fuzz
{
namespace
{

// Hands the fuzzed clip to the particle; everything else as without a game mode.
class ClipEnvironment : public CEffectEnvironment
{
public:
    explicit ClipEnvironment(CEZeffectRes* clip)
        : m_clip(clip)
    {
        TestAccess<CEffectEnvironment>::Install(this);
    }
    ~ClipEnvironment() override { TestAccess<CEffectEnvironment>::Install(nullptr); }
    CEZeffectRes* GetStrClip(const std::string&) override { return m_clip; }
    bool ResourceExists(const std::string&) override { return false; }
    bool IsMinEffect() override { return false; }
    bool IsScreenWaveHeld() override { return false; }
    CLuaBridge* GetLua() override { return nullptr; }

private:
    CEZeffectRes* m_clip;
};

} // namespace

VELKARIS_FUZZ_TARGET(str_particle)
{
    CEZeffectRes clip;
    if (!clip.LoadFromMemory(data, size))
        return 0;
    ClipEnvironment environment(&clip);
    for (int variant = 0; variant < 3; ++variant)
    {
        CEZ2STRParticle particle(Vec3f{}, variant == 2 ? CParticle::kFlagsScreen : CParticle::kFlagsEffect);
        particle.LoadStrFile("fuzz\\clip.str");
        particle.loop = variant == 0;
        particle.repeatCount = variant == 1 ? 2 : 0;
        particle.timeBudget = variant == 2 ? 800 : 0;
        particle.FastForward(0.5f);
        for (int update = 0; update < 300 && particle.Update(0.0f, -80.0f, 0.0f); ++update)
            particle.Render(Matrix::Identity());
    }
    return 0;
}

} // namespace str_particle_fuzz
