#pragma once

#include "actor/CPc.h"
#include "effect/primitive/CEffectPrim.h"
#include "game/mode/CFramePacer.h"
#include "platform/text/Random.h"
#include "tests/effect/EffectTestEnvironment.h"
#include "tests/effect/primitive/FakePrimLauncher.h"
#include "tests/support/ScopedRestore.h"
#include "world/WorldHooks.h"

#include <gtest/gtest.h>

#include <memory>

// A launcher, a fake game mode and a ticking frame pacer for the tests of the per-frame
// primitive routines: each pass of OnProcess runs the routine of the primitive's id.
class PrimProcessFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedTicks = g_frameTickCount;
        g_frameTickCount = 1;
        platform::Random::Seed(11);
    }
    void TearDown() override { g_frameTickCount = m_savedTicks; }

    // A primitive of the id that lives long, with its first segments switched on.
    std::unique_ptr<CEffectPrim> Prim(int id, int on = 1)
    {
        std::unique_ptr<CEffectPrim> p(launcher.Launch(id));
        p->duration = 100000;
        for (int i = 0; i < on; ++i)
            p->segments[i].state = 1;
        return p;
    }

    static void Run(CEffectPrim& p, int frames)
    {
        for (int i = 0; i < frames; ++i)
            p.OnProcess();
    }

    // The local player, with that id, at a place and facing.
    CRenderObject* Player(int aid, const Vec3f& at = {}, float facing = 0.0f)
    {
        g_worldHooks.makePlayer = [aid] {
            auto* pc = new CPc();
            pc->aid = aid;
            return pc;
        };
        auto* player = static_cast<CRenderObject*>(env.world.CreatePlayer());
        if (player)
        {
            player->position = at;
            player->angle = facing;
        }
        return player;
    }

    ScopedRestore<decltype(g_worldHooks.makePlayer)> m_makePlayer{g_worldHooks.makePlayer};
    FakeEffectEnvironment env;
    FakePrimLauncher launcher;

private:
    int m_savedTicks = 0;
};
