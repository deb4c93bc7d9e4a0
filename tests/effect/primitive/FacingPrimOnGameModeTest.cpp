// Camera-facing primitives as the running client draws them: no stand-in environment, the
// camera of the mode manager's game mode on a map of its own.
#include "effect/primitive/CEffectPrim.h"
#include "game/mode/CFramePacer.h"
#include "game/mode/CGameMode.h"
#include "world/CView.h"

#include "tests/effect/primitive/FakePrimLauncher.h"
#include "tests/effect/primitive/PrimTestRenderer.h"
#include "tests/game/GameModeOnMap.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// Width over height of the screen box of the first quad a primitive drew.
float DrawnAspect(const CEffectPrim& prim)
{
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (const SPrimFace& face : {prim.faces[0], prim.faces[1]})
        for (const SPrimVertex& v : face.vertices)
        {
            left = std::min(left, v.x);
            right = std::max(right, v.x);
            top = std::min(top, v.y);
            bottom = std::max(bottom, v.y);
        }
    return bottom > top ? (right - left) / (bottom - top) : 0.0f;
}

} // namespace

// A falling square and a spark of a spark pair face the camera however steeply it looks
// down: on the screen they stay square, not squashed to the height of an upright plate.
TEST(FacingPrimOnGameMode, SquaresFaceTheCameraAtItsLatitude)
{
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    CurrentGameMode current{map.mode};
    ScopedRestore<int> ticks{g_frameTickCount, 1};
    CView* view = map.mode.GetView();
    ASSERT_NE(view, nullptr);
    // The camera's turn reaches the effects through the start-up wiring; this test turns
    // only its latitude.
    view->SetLongitude(0.0f);
    PrimTestRenderer renderer;
    FakePrimLauncher launcher;
    launcher.alwaysDrawn = true;
    launcher.duration = 100000;
    launcher.position = view->GetCurrentFocus();

    for (float latitude : {-45.0f, -70.0f, -30.0f})
    {
        SCOPED_TRACE(latitude);
        view->SetLatitude(latitude);
        for (int id : {157, 155})
        {
            SCOPED_TRACE(id);
            std::unique_ptr<CEffectPrim> prim(launcher.Launch(id));
            SPrimSegment& s = prim->segments[0];
            s.state = 1;
            s.alpha = 200;
            s.scale = 4.0f;
            s.profile[12] = s.profile[13] = 200.0f; // the sparks' alphas
            prim->OnProcess();
            renderer.ClearRenderLists();
            prim->Render(view->GetViewMatrix());
            ASSERT_GE(renderer.QueuedCount(), 2u);
            EXPECT_NEAR(DrawnAspect(*prim), 1.0f, 0.05f);
        }
    }
}
