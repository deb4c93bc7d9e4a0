#pragma once

#include "actor/ActorHooks.h"
#include "actor/CGameActor.h"
#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/CLauncherRoutines.h"
#include "tests/effect/EffectTestEnvironment.h"
#include "tests/effect/launcher/CLauncherRoutinesAccess.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/StrWriter.h"
#include "world/WorldHooks.h"

#include <functional>
#include <string>
#include <vector>

// Launcher effects on an actor of a fake effect world: the real launcher maker, a tick
// count tests set, a player the sounds are heard by, and a record of routine calls.
class LauncherTestRig
{
public:
    LauncherTestRig()
    {
        g_actorHooks.makeVelEffect = []
        {
            auto* effect = new CVelEffect;
            return VelEffectMade{effect, effect};
        };
        g_actorHooks.currentWorld = [this] { return env.GetWorld(); };
        g_actorHooks.elapsedTicks = [this] { return ticks; };
        g_worldHooks.makePlayer = [] { return new CRenderObject; };
        player = static_cast<CRenderObject*>(env.world.CreatePlayer());
        master = env.AddActor(7, Vec3f{40.0f, 0.0f, 70.0f});
        TestAccess<CLauncherRoutines>::SetWatcher(
            [this](const CVelEffect& effect, const std::string& call)
            {
                calls.push_back(std::to_string(effect.GetEffectId()) + " f" + std::to_string(effect.m_frame) +
                                " " + call);
            });
    }
    ~LauncherTestRig()
    {
        TestAccess<CLauncherRoutines>::SetWatcher(nullptr);
        // The effects go while the clips they hold are still there.
        env.world.ClearObjects();
    }

    // An effect of the id on the master.
    CVelEffect* Launch(int effectId, Vec3f offset = {}, int angle = 0)
    {
        return dynamic_cast<CVelEffect*>(master->LaunchLinkedEffect(effectId, offset, angle));
    }
    // A clip the launcher finds under the name.
    void AddClip(const std::string& name, const fixtures::StrFile& file)
    {
        env.AddClip(name, fixtures::StrBytes(file));
    }

    FakeEffectEnvironment env;
    ScopedRestore<std::function<VelEffectMade()>> maker{g_actorHooks.makeVelEffect};
    ScopedRestore<std::function<CWorld*()>> world{g_actorHooks.currentWorld};
    ScopedRestore<std::function<int()>> elapsed{g_actorHooks.elapsedTicks};
    ScopedRestore<std::function<CGameObject*()>> playerMaker{g_worldHooks.makePlayer};
    int ticks = 1;
    CRenderObject* player = nullptr;
    CGameActor* master = nullptr;
    std::vector<std::string> calls;
};

// A key of a .str clip: a base key (type 0) or a change key at the frame.
inline fixtures::StrKey StrKeyAt(int frame, int type = 0, float posX = 320.0f)
{
    fixtures::StrKey key;
    key.frame = frame;
    key.type = type;
    key.posX = posX;
    return key;
}

// A layer with the keys and that many textures.
inline fixtures::StrLayer StrLayerOf(std::vector<fixtures::StrKey> keys, int textures = 1)
{
    fixtures::StrLayer layer;
    for (int i = 0; i < textures; ++i)
        layer.textures.push_back("t" + std::to_string(i) + ".bmp");
    layer.keys = std::move(keys);
    return layer;
}
