// Launcher effects driven by fuzzed input: a clip (any bytes after a two-byte length)
// that every effect plays, then a script of launches of any id, steps with and without
// ticks, messages with any arguments and primitives launched on the newest effect.
#include "actor/ActorHooks.h"
#include "actor/CGameActor.h"
#include "effect/CEffectEnvironment.h"
#include "effect/launcher/CVelEffect.h"
#include "fuzz/FuzzTargets.h"
#include "resource/CEZeffectRes.h"
#include "tests/support/CEffectEnvironmentAccess.h"
#include "world/CWorld.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace launcher_fuzz
{
namespace
{

// Hands the fuzzed clip to every effect and files them in its own world.
class LauncherEnvironment : public CEffectEnvironment
{
public:
    explicit LauncherEnvironment(CEZeffectRes* clip) : m_clip(clip)
    {
        TestAccess<CEffectEnvironment>::Install(this);
    }
    ~LauncherEnvironment() override { TestAccess<CEffectEnvironment>::Install(nullptr); }
    CWorld* GetWorld() override { return &world; }
    CEZeffectRes* GetStrClip(const std::string&) override { return m_clip; }
    bool ResourceExists(const std::string&) override { return false; }
    bool IsMinEffect() override { return false; }
    bool IsScreenWaveHeld() override { return false; }
    bool IsPlayerInState3() override { return false; }
    CLuaBridge* GetLua() override { return nullptr; }
    int GetEffectDuration(int effectId) override { return effectId % 97; }
    void PlayWave(const char*, float, float, float) override {}
    void SendQuake(int) override {}

    CWorld world;

private:
    CEZeffectRes* m_clip;
};

int16_t Word(const uint8_t* p)
{
    return static_cast<int16_t>(p[0] | p[1] << 8);
}

} // namespace

VELKARIS_FUZZ_TARGET(launcher)
{
    if (size < 2)
        return 0;
    const size_t clipSize = std::min<size_t>(static_cast<uint16_t>(Word(data)), size - 2);
    CEZeffectRes clip;
    const bool haveClip = clip.LoadFromMemory(data + 2, clipSize);
    int ticks = 1;
    {
        LauncherEnvironment environment(haveClip ? &clip : nullptr);
        auto makers = std::make_pair(g_actorHooks.makeVelEffect, g_actorHooks.currentWorld);
        auto elapsed = g_actorHooks.elapsedTicks;
        g_actorHooks.makeVelEffect = []
        {
            auto* effect = new CVelEffect;
            return VelEffectMade{effect, effect};
        };
        g_actorHooks.currentWorld = [&environment] { return &environment.world; };
        g_actorHooks.elapsedTicks = [&ticks] { return ticks; };

        auto* master = new CGameActor;
        master->aid = 7;
        environment.world.AddActor(master);
        CVelEffect* newest = nullptr;
        const uint8_t* p = data + 2 + clipSize;
        const uint8_t* end = data + size;
        for (int steps = 0; end - p >= 9 && steps < 400; ++steps, p += 9)
        {
            const int id = Word(p + 1), a = Word(p + 3), b = Word(p + 5), c = Word(p + 7);
            switch (p[0] % 4)
            {
            case 0:
                ticks = a & 3;
                environment.world.ProcessGameObjects();
                // An effect the step ended is gone with it.
                newest = nullptr;
                break;
            case 1:
                newest = dynamic_cast<CVelEffect*>(master->LaunchLinkedEffect(id, Vec3f{}, a));
                break;
            case 2:
                if (newest)
                {
                    newest->HandleMsg(nullptr, static_cast<int64_t>(id) | (static_cast<int64_t>(b & 1) << 32),
                                      a, b, c);
                    newest->HandleMsg(nullptr, id, a, b, c);
                }
                break;
            default:
                if (newest && newest->LaunchEffectPrim(a & 0xFF, 0.0f, 0.0f, 0.0f))
                    newest->m_curPrim = newest->m_prims.back();
                break;
            }
        }
        environment.world.ClearObjects();
        g_actorHooks.makeVelEffect = std::move(makers.first);
        g_actorHooks.currentWorld = std::move(makers.second);
        g_actorHooks.elapsedTicks = std::move(elapsed);
    }
    return 0;
}

} // namespace launcher_fuzz
