#pragma once

#include "3dlib/CTexMgr.h"
#include "3dlib/CTexture.h"
#include "effect/launcher/CVelEffect.h"
#include "effect/primitive/CEffectPrim.h"
#include "platform/text/Random.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/effect/launcher/LauncherTestRig.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The stand of the per-effect routine tests: launcher effects on an actor of a fake
// effect world (LauncherTestRig), every texture served as a small white picture so that
// a primitive's texture tells its name, and the generator seeded anew.
class RoutineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform::Random::Seed(1);
        render = std::make_unique<RenderRig>(2, 32, 32);
        ASSERT_EQ(render->result, 0);
        g_texMgr.DeleteAll();
        g_texMgr.SetImageSource(
            [](const char*, const std::function<void(const TexImage&)>& use)
            {
                static const std::vector<uint32_t> pixels(4, 0xFFFFFFFFu);
                use(TexImage{2, 2, pixels.data(), false});
                return true;
            });
    }
    void TearDown() override
    {
        rig.env.world.ClearObjects();
        g_texMgr.DeleteAll();
        g_texMgr.SetImageSource({});
        render.reset();
    }

    // Everything of the world gone and a fresh player and master in their places.
    void Reset()
    {
        rig.env.world.ClearObjects();
        rig.player = static_cast<CRenderObject*>(rig.env.world.CreatePlayer());
        rig.master = rig.env.AddActor(7, Vec3f{40.0f, 0.0f, 70.0f});
    }
    // An effect of the id with that duration on the master.
    CVelEffect* Start(int id, int duration = 100)
    {
        rig.env.durations[id] = duration;
        CVelEffect* effect = rig.Launch(id);
        EXPECT_NE(effect, nullptr);
        return effect;
    }
    // Runs the effect's passes; false once it ended (it is then gone).
    static bool Run(CVelEffect* effect, int passes = 1)
    {
        for (int i = 0; i < passes; ++i)
            if (!effect->OnProcess())
                return false;
        return true;
    }
    static std::vector<CEffectPrim*> Prims(const CVelEffect* effect)
    {
        return {effect->m_prims.begin(), effect->m_prims.end()};
    }
    static std::string TextureName(const CEffectPrim* prim, int index = 0)
    {
        const CTexture* texture = prim->TextureAt(index);
        return texture ? texture->name : std::string();
    }

    LauncherTestRig rig;
    std::unique_ptr<RenderRig> render;
};
