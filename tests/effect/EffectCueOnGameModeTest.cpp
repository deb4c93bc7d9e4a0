// The cues of effects as the running client plays them: no stand-in environment, the
// game mode of the mode manager on a map of its own.
#include "app/CModeMgr.h"
#include "effect/CEZ2STREffect.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "world/CView.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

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
