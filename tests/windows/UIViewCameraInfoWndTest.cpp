// The camera values window: three red lines of the view's values, empty without a player.
#include "actor/CPlayer.h"
#include "app/CModeMgr.h"
#include "tests/game/GameModeOnMap.h"
#include "tests/windows/HudFixture.h"
#include "windows/system/UIViewCameraInfoWnd.h"
#include "world/CView.h"
#include "world/WorldHooks.h"

#include <gtest/gtest.h>

namespace
{

class CameraInfoWindow : public HudFixture
{
protected:
    CameraInfoWindow() : HudFixture(1) {}
    ~CameraInfoWindow() override { g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN); }
};

TEST_F(CameraInfoWindow, ShowsTheViewsValuesInRedWithThreeDecimalsOnlyWithAPlayer)
{
    UIWindow* window = g_windowMgr.MakeWindow(WID_VIEW_CAMERA_INFO);
    ASSERT_NE(dynamic_cast<UIViewCameraInfoWnd*>(window), nullptr);
    EXPECT_EQ(window->m_width, 150);
    EXPECT_EQ(window->m_height, 100);
    EXPECT_TRUE(window->IsClickThrough());
    text.draws.clear();
    window->OnDraw();
    EXPECT_TRUE(text.draws.empty()) << "no game mode, nothing but the transparent surface";

    // Entering the map takes the windows down; the map's own window then shows the view.
    ScopedRestore<std::function<CGameObject*()>> makePlayer{g_worldHooks.makePlayer,
                                                            [] { return static_cast<CGameObject*>(new CPlayer); }};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
    window = g_windowMgr.MakeWindow(WID_VIEW_CAMERA_INFO);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(map.mode.GetView(), nullptr);
    CView& view = *map.mode.GetView();
    view.SetDistance(230.0f);
    view.SetLongitude(12.5f);
    view.SetLatitude(-45.25f);
    text.draws.clear();
    window->OnDraw();
    ASSERT_EQ(text.draws.size(), 3u);
    const char* lines[] = {"range : 230.000", "rotation : 12.500", "latitude : -45.250"};
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(text.draws[i].text, lines[i]);
        EXPECT_EQ(text.draws[i].x, 10);
        EXPECT_EQ(text.draws[i].y, 10 + 15 * static_cast<int>(i));
        EXPECT_EQ(text.draws[i].colour, 0x0000FFu) << "red with its outer bytes exchanged";
        EXPECT_TRUE(text.draws[i].bold);
    }
    g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
}

} // namespace
