#pragma once

#include "3dlib/CTexMgr.h"
#include "3dlib/CTexture.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CEffectMgr.h"
#include "effect/CParticle.h"
#include "platform/text/Random.h"
#include "resource/CGndRes.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/effect/EffectTestEnvironment.h"
#include "tests/effect/classes/EffectPictures.h"
#include "tests/support/GoldenFrame.h"
#include "tests/support/ScopedEffectHooks.h"
#include "tests/support/SceneFixture.h"
#include "world/C3dGround.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The stand of the effect class tests: a fake game mode, a renderer drawing into memory,
// the pools and the manager, every texture name served as a small white picture (so a
// particle's texture tells its name), and the generator seeded anew.
class EffectClassTest : public ::testing::Test
{
protected:
    // First of the members: the hooks a test installs go back after its tear-down.
    ScopedEffectHooks effectHooks;

    void SetUp() override
    {
        env.RunLua("function IsForceRenderEffect(id) return false end\n"
                   "function GetTableSizeForC(name) return 0 end\n");
        platform::Random::Seed(1);
        rig = std::make_unique<RenderRig>(2, 160, 120);
        ASSERT_EQ(rig->result, 0);
        ServeTextures([](const std::string&, int, int) { return 0xFFFFFFFFu; });
        ASSERT_TRUE(CEffectMemoryMgr::CreateInstance());
        ASSERT_TRUE(CEffectMgr::CreateInstance());
    }
    void TearDown() override
    {
        env.world.SetGround(nullptr);
        CEffectMgr::DestroyInstance();
        CEffectMemoryMgr::DestroyInstance();
        g_texMgr.DeleteAll();
        g_texMgr.SetImageSource({});
        rig.reset();
    }

    // Every texture of the effects as a 16 x 16 picture of these texels (by name, x, y).
    void ServeTextures(std::function<uint32_t(const std::string&, int, int)> texel)
    {
        ServeImages(
            [texel = std::move(texel)](const char* name, const std::function<void(const TexImage&)>& use)
            {
                std::vector<uint32_t> pixels(16 * 16);
                for (int y = 0; y < 16; ++y)
                    for (int x = 0; x < 16; ++x)
                        pixels[static_cast<size_t>(y * 16 + x)] = texel(name, x, y);
                use(TexImage{16, 16, pixels.data(), false});
                return true;
            });
    }
    // The textures of the effects from the source, and the field's grass once it is shown.
    void ServeImages(CTexMgr::ImageSource source)
    {
        g_texMgr.DeleteAll();
        m_images = std::move(source);
        g_texMgr.SetImageSource(
            [this](const char* name, const std::function<void(const TexImage&)>& use)
            {
                if (m_field && std::string(name) == "grass.bmp")
                {
                    use(TexImage{m_grass.width, m_grass.height, m_grass.pixels.data(), false});
                    return true;
                }
                return m_images && m_images(name, use);
            });
    }
    // A flat field of grass, 40 x 40 tiles at height 0 centred on the origin, in the world
    // the effects stand in; ExpectGolden draws it under them, lit from above. Shown after
    // the pictures are served, as serving anew drops every texture.
    void ShowField()
    {
        m_field = true;
        ASSERT_TRUE(scene::LoadGround(scene::FlatGround(40, 40, [](int, int) { return 0.0f; }), m_fieldFile));
        auto ground = std::make_unique<C3dGround>();
        ASSERT_TRUE(ground->Build(m_fieldFile));
        env.world.SetGround(std::move(ground));
    }

    template <typename T> T* Launch(int id, int owner = 0, Vec3f position = {})
    {
        SEffectLaunchInfo info;
        info.effectId = id;
        info.ownerGid = owner;
        info.x = position.x;
        info.y = position.y;
        info.z = position.z;
        return dynamic_cast<T*>(g_effectMgr->LaunchEffect(info));
    }
    static void Tick(int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            g_effectMgr->ProcessAll();
    }
    // The one-texture primitives a frame of the running effects queues, list by list.
    std::vector<const RenderPrimitive*> QueuedPrimitives()
    {
        CRenderer& r = *rig->renderer;
        r.ClearRenderLists();
        g_effectMgr->RenderAll();
        std::vector<const RenderPrimitive*> queued;
        for (const auto* list : {&r.opaqueList, &r.groundList, &r.lightmapList, &r.opaqueWrapList,
                                 &r.customBlendList, &r.customBlendEarlyList})
            queued.insert(queued.end(), list->begin(), list->end());
        for (const auto* list : {&r.alphaZWriteList, &r.twoPassList, &r.overlayList, &r.alphaList,
                                 &r.twoPassWrapList, &r.additiveZWriteList, &r.additiveList, &r.additiveOverlayList,
                                 &r.overlayEarlyList, &r.alphaTestList, &r.customBlendOverlayList})
            for (const auto& entry : *list)
                queued.push_back(entry.second);
        return queued;
    }
    static std::string TextureName(const CParticle& particle)
    {
        return particle.texture ? particle.texture->name : std::string();
    }
    // The golden of this folder's golden/ directory.
    static std::string GoldenPath(const char* name)
    {
        return (std::filesystem::path(__FILE__).parent_path().parent_path() / "golden" / name).string();
    }
    // Runs the effects for that many ticks with a frame drawn after each, over a dark
    // background (and the field when it is shown), seen through the view, and compares the last frame with the golden.
    void ExpectGolden(const char* golden, int ticks, const Matrix& view)
    {
        env.view = view;
        CRenderer& r = *rig->renderer;
        for (int frame = 0; frame < ticks; ++frame)
        {
            g_effectMgr->ProcessAll();
            r.SetBackgroundColor(0xFF101820);
            r.ClearBackground();
            if (m_field)
            {
                r.SetLight({0.5f, 0.7071f, 0.5f}, {1, 1, 1}, {0.3f, 0.3f, 0.3f});
                r.SetFog(false);
                env.world.RenderScene(view);
            }
            g_effectMgr->RenderAll();
            ASSERT_TRUE(r.DrawScene());
            r.Flip(false);
            env.world.OnFrameFlushed();
        }
        ExpectMatchesGolden(rig->window, GoldenPath(golden));
    }

    FakeEffectEnvironment env;
    std::unique_ptr<RenderRig> rig;

private:
    CTexMgr::ImageSource m_images;
    bool m_field = false;
    CGndRes m_fieldFile;
    effect_pictures::Picture m_grass = effect_pictures::Grass();
};

// A view from behind and above the origin, tilted down toward it.
inline Matrix EffectTestView(float back, float up, float tilt)
{
    Matrix turn;
    turn.MakeRotateX(tilt);
    Matrix away;
    away.MakeTranslate(0.0f, up, back);
    Matrix view;
    view.Multiply(turn, away);
    return view;
}
