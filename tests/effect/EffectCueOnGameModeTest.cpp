// The cues of effects and the camera they face as the running client plays them: no
// stand-in environment, the game mode of the mode manager on a map of its own.
#include "app/CModeMgr.h"
#include "effect/CEZ2STREffect.h"
#include "effect/primitive/CEffectPrim.h"
#include "game/mode/CFramePacer.h"
#include "game/mode/GameModeGlobals.h"
#include "world/CView.h"

#include "tests/effect/EffectTestEnvironment.h"
#include "tests/effect/primitive/FakePrimLauncher.h"
#include "tests/effect/primitive/PrimTestRenderer.h"
#include "tests/game/GameModeOnMap.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// One tick of a STR effect of that id with the cues its id gives it.
void FirstTickOf(int effectId)
{
    CEZ2STREffect effect;
    effect.m_effectId = effectId;
    effect.InitSound();
    effect.ProcessFrame(0);
}

// The screen corners of the faces a primitive of id 54 (two light wedges turned toward
// the camera) queues after one tick in whatever effect environment is installed.
std::vector<float> FacingWedgeCorners()
{
    PrimTestRenderer renderer;
    ScopedRestore<int> ticks{g_frameTickCount, 1};
    FakePrimLauncher launcher;
    std::unique_ptr<CEffectPrim> prim(launcher.Launch(54));
    SPrimSegment& s = prim->segments[0];
    s.state = 1;
    s.alpha = 200;
    s.scale = 20.0f;
    s.param = 90;
    prim->OnProcess();
    prim->Render(PrimViewAt(100.0f));
    std::vector<float> corners;
    for (const RenderPrimitive* queued : renderer.Queued())
        for (int v = 0; v < queued->vertexCount; ++v)
        {
            corners.push_back(queued->vertices[v].x);
            corners.push_back(queued->vertices[v].y);
        }
    return corners;
}

} // namespace

// A shake cue of an effect shakes the camera of the running game mode for the default
// quake's time, as the "/quake" option allows; an effect without one leaves it still.
TEST(EffectCueOnGameMode, AShakeCueShakesTheCameraWhileTheQuakeOptionIsOn)
{
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    CurrentGameMode current{map.mode};
    ScopedRestore<int> quake{g_screenShakeOn, 1};
    CView* view = map.mode.GetView();
    ASSERT_NE(view, nullptr);

    FirstTickOf(1546); // render settings only
    EXPECT_FALSE(view->IsShaking());
    FirstTickOf(2313); // a shake in its first frame
    EXPECT_TRUE(view->IsShaking());
    EXPECT_EQ(view->GetShakeDurationMs(), 650);

    view->StartShake(false, 0, 0.0f, 0.0f, 0.0f);
    g_screenShakeOn = 0;
    FirstTickOf(2313);
    EXPECT_FALSE(view->IsShaking());
}

// Quads that face the camera turn with the running camera's latitude: they are drawn as
// the same primitive turned by a camera at that latitude.
TEST(EffectCueOnGameMode, CameraFacingQuadsTurnWithTheCamerasLatitude)
{
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    CurrentGameMode current{map.mode};
    CView* view = map.mode.GetView();
    ASSERT_NE(view, nullptr);

    for (const float latitude : {-45.0f, -80.0f, -20.0f})
    {
        view->SetLatitude(latitude);
        const std::vector<float> drawn = FacingWedgeCorners();
        ASSERT_FALSE(drawn.empty());
        std::vector<float> expected;
        {
            FakeEffectEnvironment camera;
            camera.latitude = latitude;
            camera.longitude = view->GetLongitude();
            expected = FacingWedgeCorners();
        }
        ASSERT_EQ(drawn.size(), expected.size()) << latitude;
        for (size_t i = 0; i < drawn.size(); ++i)
            EXPECT_NEAR(drawn[i], expected[i], 0.001f) << latitude << " corner value " << i;
    }
}
