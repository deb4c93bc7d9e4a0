// The map name label: its place, the name cut at 111 px with the whole name in a balloon,
// and its drawing.
#include "windows/hud/UIMapNameWnd.h"
#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "foundation/shell/CShellHooks.h"
#include "maps/CMapInfoMgr.h"
#include "platform/text/CodePage.h"
#include "resource/CResMgr.h"
#include "tests/controls/SurfacePixel.h"
#include "tests/support/ImageWriters.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/windows/HudFixture.h"

#include <gtest/gtest.h>

namespace
{

class MapNameWindow : public HudFixture
{
protected:
    MapNameWindow() : HudFixture(1), madeMapInfo(!CMapInfoMgr::GetInstance())
    {
        if (madeMapInfo)
            CMapInfoMgr::CreateInstance();
        savedHooks = g_shellHooks;
        g_shellHooks.windows.showBalloon = [this](int, const std::string& text, uint32_t, uint8_t, int& w, int& h) {
            balloons.push_back(text);
            w = 40;
            h = 20;
            return true;
        };
        g_shellHooks.windows.moveBalloon = [](int, int, int) { return 1; };
        savedMap = g_sessionMgr.m_currentMapName;
        g_sessionMgr.m_currentMapName = "ridge";
        g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_GAME);
    }
    ~MapNameWindow() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
        g_sessionMgr.m_currentMapName = savedMap;
        g_shellHooks = savedHooks;
        if (madeMapInfo)
            CMapInfoMgr::DestroyInstance();
    }
    UIMapNameWnd* Make()
    {
        return dynamic_cast<UIMapNameWnd*>(g_windowMgr.MakeWindow(WID_MAP_NAME));
    }

    bool madeMapInfo;
    CShellHooks savedHooks;
    std::string savedMap;
    CMode mode;
    std::vector<std::string> balloons;
};

TEST_F(MapNameWindow, NamesThatFitTheBoxAreDrawnWholeAndLongerOnesAreCutWithTheirWholeNameInABalloon)
{
    // 6 px a character: 18 fit in 111 px, 19 do not.
    const struct
    {
        const char* name;
        const char* shown;
        const char* balloon;
    } cases[] = {
        {"Ridge of Eighteen.", "Ridge of Eighteen.", ""},
        {"Ridge of Nineteen..", "Ridge of Ninete...", "Ridge of Nineteen.."},
        {"", "", ""},
    };
    for (const auto& c : cases)
    {
        CMapInfoMgr::GetInstance()->SetDisplayName("ridge.rsw", c.name, false);
        g_windowMgr.DeleteWindow(WID_MAP_NAME);
        UIMapNameWnd* label = Make();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->m_shownName, c.shown) << c.name;
        EXPECT_EQ(label->m_balloonText, c.balloon) << c.name;
        balloons.clear();
        label->OnMouseHover(3, 3);
        EXPECT_EQ(balloons, std::string(c.balloon).empty() ? std::vector<std::string>{}
                                                            : std::vector<std::string>{c.balloon})
            << c.name;
    }
}

// The cut lies 14 pixels inside the window's width: a name exactly that wide is whole, one
// pixel more of it is cut.
TEST_F(MapNameWindow, TheCutLiesFourteenPixelsInsideTheWidth)
{
    CMapInfoMgr::GetInstance()->SetDisplayName("ridge.rsw", "Ridge of Eighteen.", false); // 108 px
    UIMapNameWnd* label = Make();
    ASSERT_NE(label, nullptr);
    for (int width : {122, 121})
    {
        label->Resize(width, UIMapNameWnd::kHeight);
        label->SendMsg(nullptr, UIMapNameWnd::kMsgRefreshName);
        const bool whole = width - 14 >= 108;
        EXPECT_EQ(label->m_shownName == "Ridge of Eighteen.", whole) << width << ": " << label->m_shownName;
        EXPECT_EQ(label->m_balloonText.empty(), whole) << width;
    }
}

TEST_F(MapNameWindow, SitsUnderTheMinimapLetsClicksThroughAndHidesInTheClassicStyle)
{
    CMapInfoMgr::GetInstance()->SetDisplayName("ridge.rsw", "Ridge", false);
    UIMapNameWnd* label = Make();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->m_x, 879);
    EXPECT_EQ(label->m_y, 159);
    EXPECT_EQ(label->m_width, UIMapNameWnd::kWidth);
    EXPECT_EQ(label->m_height, UIMapNameWnd::kHeight);
    EXPECT_TRUE(label->m_show);
    EXPECT_TRUE(label->IsClickThrough());
    EXPECT_FALSE(label->CanActivate());
    label->OnLBtnDown(4, 4);
    label->OnMouseMove(60, 20);
    EXPECT_EQ(label->m_x, 879);

    // Name in yellow over its black shadow one pixel down and right, centred.
    text.draws.clear();
    label->OnDraw();
    ASSERT_EQ(text.draws.size(), 2u);
    EXPECT_EQ(text.draws[0].colour, 0x000000u);
    EXPECT_EQ(text.draws[1].colour, UIWindow::TextColour(0xFFEF3A));
    EXPECT_EQ(text.draws[1].colour, 0x3AEFFFu);
    EXPECT_EQ(text.draws[1].x, (125 - 30) / 2);
    EXPECT_EQ(text.draws[1].y, 7);
    EXPECT_EQ(text.draws[0].x, text.draws[1].x + 1);
    EXPECT_EQ(text.draws[0].y, 8);

    // Outside the game mode a refresh clears the balloon only.
    CMapInfoMgr::GetInstance()->SetDisplayName("ridge.rsw", "Ridge of Nineteen..", false);
    label->SendMsg(nullptr, UIMapNameWnd::kMsgRefreshName);
    EXPECT_EQ(label->m_balloonText, "Ridge of Nineteen..");
    g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
    label->SendMsg(nullptr, UIMapNameWnd::kMsgRefreshName);
    EXPECT_EQ(label->m_balloonText, "");
    EXPECT_EQ(label->m_shownName, "Ridge of Ninete...");

    InterfaceStyle::Set(0);
    EXPECT_EQ(Make(), label);
    EXPECT_FALSE(label->m_show);
}

// The background picture is the selected look's: a service whose pictures lie in "UI\"
// shows that one.
TEST_F(MapNameWindow, TheBackgroundFollowsTheLookOfTheInterface)
{
    CResMgr::GetInstance()->UnloadAll();
    const auto picture = [this](const std::string& at, uint32_t argb)
    {
        const std::vector<uint32_t> pixels(125 * 25, argb);
        const std::vector<uint8_t> bmp = fixtures::Bmp24(125, 25, pixels);
        data.Write(at, std::string(bmp.begin(), bmp.end()));
    };
    picture("data/texture/" + platform::AcpLiteral("유저인터페이스") + "/UIRenewal/mapname/bg_fieldname.bmp",
            0xFF00FF00);
    picture("data/texture/UI/UIRenewal/mapname/bg_fieldname.bmp", 0xFF0000FF);
    g_shellHooks.resources.exists = [](const std::string& name)
    { return name == "UI\\UIRenewal\\mapname\\bg_fieldname.bmp"; };
    const int service = g_serviceType;
    g_serviceType = 1;
    UIMapNameWnd* label = Make();
    ASSERT_NE(label, nullptr);
    label->OnDraw();
    g_serviceType = service;
    ASSERT_NE(label->m_surface, nullptr);
    EXPECT_EQ(SurfacePixel(*label, 2, 2), 0x0000FFu);
    CResMgr::GetInstance()->UnloadAll();
}

} // namespace
