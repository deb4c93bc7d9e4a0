#include "3dlib/RenderGlobals.h"
#include "3dlib/renderer/CRenderer.h"
#include "resource/C3dAttr.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/support/CWeatherMgrAccess.h"
#include "tests/support/GoldenFrame.h"
#include "tests/support/SceneFixture.h"
#include "world/C3dActor.h"
#include "world/C3dGround.h"
#include "maps/CWeatherMgr.h"
#include "world/CWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace
{

std::string SceneGoldenPath(const char* name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

// The small map in a world: ground, water, attribute map and one box on it, lit from
// latitude and longitude 45 with white diffuse and 0.3 ambient as a world file gives.
class SmallMapScene
{
public:
    SmallMapScene()
    {
        EXPECT_TRUE(scene::LoadGround(scene::SmallMapGround(), m_gnd));
        scene::AttrFromGround(m_gnd, m_attr);
        EXPECT_TRUE(scene::LoadModel(scene::BoxModel(3.0f, 7.0f), m_box));
        auto ground = std::make_unique<C3dGround>();
        EXPECT_TRUE(ground->Build(m_gnd));
        world.SetGround(std::move(ground));
        world.SetAttr(&m_attr);
        auto model = std::make_unique<C3dActor>();
        EXPECT_TRUE(
            model->Build(scene::Record({14.0f, 0.0f, -6.0f}, 0, 1.0f, {1.0f, 1.0f, 1.0f}, 30.0f), &m_box));
        box = world.AddModel(std::move(model));
        const float s = std::sin(3.141592f / 4.0f), c = std::cos(3.141592f / 4.0f);
        direction = {s * s, c, s * c};
        CWeatherMgr::SetTints({1, 1, 1}, {1, 1, 1}, {0.3f, 0.3f, 0.3f});
    }
    ~SmallMapScene() { TestAccess<CWeatherMgr>::Reset(); }

    void Draw(CRenderer& r)
    {
        r.SetLight(direction, {1, 1, 1}, {0.3f, 0.3f, 0.3f});
        r.SetFog(false);
        r.SetBackgroundColor(0xFF6080A0);
        r.ClearBackground();
        world.RenderScene(scene::SceneView());
        ASSERT_TRUE(r.DrawScene());
        r.Flip(false);
        world.OnFrameFlushed();
    }

    CWorld world;
    C3dActor* box = nullptr;
    Vec3f direction;

private:
    CGndRes m_gnd;
    C3dAttr m_attr;
    C3dModelResV1 m_box;
};

} // namespace

TEST(SceneGolden, TheSmallMapOnBothBackEnds)
{
    // The back-ends draw this scene alike: both match the same pictures.
    for (int kind : {1, 2})
    {
        RenderRig rig(kind, 320, 240);
        ASSERT_EQ(rig.result, S_OK);
        scene::SceneImages images;
        SmallMapScene map;
        map.Draw(*rig.renderer);
        ExpectMatchesGolden(rig.window, SceneGoldenPath("map.png"));

        // Shading off: the ground without its light maps.
        CWeatherMgr::SetShadingOff(true);
        map.Draw(*rig.renderer);
        CWeatherMgr::SetShadingOff(false);
        ExpectMatchesGolden(rig.window, SceneGoldenPath("map_shading_off.png"));

        // A ray from the camera past the box marks it as hiding: it draws translucent.
        Ray ray;
        ray.origin = {-20.0f, -130.0f, -135.0f};
        ray.direction = (Vec3f{14.0f, -3.0f, -6.0f} - ray.origin).Normalized();
        map.world.MarkOccluders(ray, 1000.0f, false);
        ASSERT_TRUE(map.box->IsHiding());
        map.Draw(*rig.renderer);
        ExpectMatchesGolden(rig.window, SceneGoldenPath("map_hiding.png"));
    }
}

TEST(SceneGolden, TheTwoStepGroundLooksLikeTheOneStepGround)
{
    RenderRig rig(2, 320, 240);
    ASSERT_EQ(rig.result, S_OK);
    scene::SceneImages images;
    SmallMapScene map;
    map.Draw(*rig.renderer);
    const std::vector<uint32_t> oneStep = rig.window.Frame();
    const bool modulate = g_canModulateAlphaAddColor;
    g_canModulateAlphaAddColor = false;
    map.Draw(*rig.renderer);
    g_canModulateAlphaAddColor = modulate;
    const std::vector<uint32_t> twoStep = rig.window.Frame();
    ASSERT_EQ(oneStep.size(), twoStep.size());
    size_t differing = 0;
    for (size_t i = 0; i < oneStep.size(); ++i)
        for (int shift : {0, 8, 16})
            if (std::abs(static_cast<int>((oneStep[i] >> shift) & 0xFF) -
                         static_cast<int>((twoStep[i] >> shift) & 0xFF)) > 6)
            {
                ++differing;
                break;
            }
    EXPECT_LT(differing, oneStep.size() / 100);
}
