// The minimap's strip (14): its place, the zoom steps, the facility buttons the game mode
// places and their navigation, the tool buttons' setting and the facility pictures'
// style names.
#include "windows/navigation/UIMinimapZoomWnd.h"
#include "app/CClientConfig.h"
#include "foundation/file/CRegistryKey.h"
#include "platform/registry/Registry.h"
#include "tests/support/RegistryAccess.h"
#include "controls/buttons/UIBitmapButton.h"
#include "game/chatcmd/CCmdSwitchTable.h"
#include "game/mode/GameModeGlobals.h"
#include "maps/CTownInfoMgr.h"
#include "tests/support/ScriptFileLoad.h"
#include "tests/support/UIWindowFactoryAccess.h"
#include "tests/windows/SocialDialogFixture.h"
#include "ui/UIPlaceholderWnd.h"
#include "ui/UITagTextHooks.h"
#include "ui/UIWindowFactory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{

TEST(MinimapZoom, StepsInSinglePrecisionWithinOneAndFour)
{
    const std::vector<float> in = {1.3333334f, 1.7777778f, 2.3703704f, 3.1604939f, 4.0f, 4.0f};
    float z = 1.0f;
    for (float expected : in)
    {
        z = UIMinimapZoomWnd::ZoomIn(z);
        EXPECT_EQ(z, expected);
    }
    const std::vector<float> out = {3.0f, 2.25f, 1.6875f, 1.265625f, 1.0f, 1.0f};
    for (float expected : out)
    {
        z = UIMinimapZoomWnd::ZoomOut(z);
        EXPECT_EQ(z, expected);
    }
}

TEST(MinimapZoom, FacilityPicturesSwapTheirStyleWord)
{
    const std::string lead = "0123456789A"; // eleven bytes before the word may hold either
    const struct
    {
        std::string name;
        bool quil;
        std::string expected;
    } cases[] = {
        {lead + "Information\\shop.bmp", true, lead + "quilminimap\\shop.bmp"},
        {lead + "quilminimap\\shop.bmp", false, lead + "Information\\shop.bmp"},
        {lead + "Information\\shop.bmp", false, lead + "Information\\shop.bmp"},
        {"Information\\shop.bmp", true, "Information\\shop.bmp"}, // before byte 11: left
        {lead + "elsewhere\\shop.bmp", true, lead + "elsewhere\\shop.bmp"},
        {"short", true, "short"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UIMinimapZoomWnd::StyledIconName(c.name, c.quil), c.expected) << c.name;
}

class UIMinimapZoomWndTest : public SocialDialogFixture
{
protected:
    UIMinimapZoomWndTest()
    {
        CTownInfoMgr::DestroyInstance();
        CTownInfoMgr::CreateInstance();
        testsupport::LoadWithScript(CTownInfoMgr::kTownScript, R"(
TownInfo = {
    brindle = {
        { name = "Tool Dealer", X = 40, Y = 50, TYPE = 1, icon = "shop.bmp" },
        { name = "Inn", X = 60, Y = 70, TYPE = 3, icon = "inn.bmp" },
    },
}
)",
                                    [] { return CTownInfoMgr::GetInstance()->Init(); });
        g_sessionMgr.m_currentMapName = "brindle";
        g_uiTagTextHooks.startNavigation = [this](const std::string& map, int kind, int flags, bool quiet, int x,
                                                  int y, int target)
        { navigations.push_back({map, kind, flags, quiet, x, y, target}); };
    }
    ~UIMinimapZoomWndTest() override
    {
        g_uiTagTextHooks.startNavigation = nullptr;
        CTownInfoMgr::DestroyInstance();
    }
    UIMinimapZoomWnd* Open() { return dynamic_cast<UIMinimapZoomWnd*>(g_windowMgr.MakeWindow(WID_MINIMAP_ZOOM)); }

    struct Navigation
    {
        std::string map;
        int kind, flags;
        bool quiet;
        int x, y, target;
    };
    std::vector<Navigation> navigations;
    ScopedRestore<std::string> map{g_sessionMgr.m_currentMapName};
    ScopedRestore<float> zoom{g_windowMgr.m_switches.minimapZoom, 1.0f};
    ScopedRestore<int> facilitiesShown{g_minimapFacilitiesShown, 1};
};

TEST_F(UIMinimapZoomWndTest, StandsTopRightAndLetsClicksThrough)
{
    UIMinimapZoomWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_x, 655);
    EXPECT_EQ(w->m_y, 0);
    EXPECT_EQ(w->m_width, 128);
    EXPECT_EQ(w->m_height, 157);
    EXPECT_TRUE(w->IsClickThrough());
    EXPECT_EQ(w->ToolButtons().size(), 5u);
    w->SendMsg(nullptr, 6, UIMinimapZoomWnd::kZoomIn);
    EXPECT_EQ(g_windowMgr.m_switches.minimapZoom, 1.3333334f);
    w->SendMsg(nullptr, 6, UIMinimapZoomWnd::kZoomOut);
    EXPECT_EQ(g_windowMgr.m_switches.minimapZoom, 1.0f);
}

// The zoom the player steps to is the one the window layout writes at shutdown (and so
// the one the next start draws the minimap with).
TEST_F(UIMinimapZoomWndTest, TheChosenZoomIsTheOneTheLayoutSaves)
{
    ScopedRestore<std::string> registryKey{g_clientConfig.registryKey, "Software\\MinimapZoomTest"};
    TestAccess<platform::Registry>::Reset(platform::Registry::Instance());
    UIMinimapZoomWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, 6, UIMinimapZoomWnd::kZoomIn);
    w->SendMsg(nullptr, 6, UIMinimapZoomWnd::kZoomIn);
    g_windowMgr.SaveWindowInfo();
    CRegistryKey key;
    ASSERT_TRUE(key.Open(platform::kHiveLocalMachine, "Software\\MinimapZoomTest\\UIRectInfo"));
    uint32_t bits = 0;
    ASSERT_TRUE(key.QueryTyped("m_minimapZoomWnd", platform::kRegDword, &bits, sizeof bits));
    float saved = 0.0f;
    std::memcpy(&saved, &bits, sizeof saved);
    EXPECT_EQ(saved, 1.7777778f);
    TestAccess<platform::Registry>::Reset(platform::Registry::Instance());
}

TEST_F(UIMinimapZoomWndTest, FacilityButtonsArePlacedByTheMinimapAndNavigate)
{
    UIMinimapZoomWnd* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->FacilityCount(), 2u);
    UIBitmapButton* inn = w->FacilityButton(1);
    ASSERT_NE(inn, nullptr);
    EXPECT_EQ(inn->m_show, 0); // hidden until placed

    w->SendMsg(nullptr, 6, UIMinimapZoomWnd::kPlaceFacility, 1, 700, 40);
    EXPECT_NE(inn->m_show, 0);
    EXPECT_EQ(inn->m_x, 45);
    EXPECT_EQ(inn->m_y, 40);
    w->SendMsg(nullptr, 6, UIMinimapZoomWnd::kHideFacility, 1);
    EXPECT_EQ(inn->m_show, 0);
    // An index without a button is ignored.
    w->SendMsg(nullptr, 6, UIMinimapZoomWnd::kPlaceFacility, 9, 700, 40);

    // Hiding the facilities hides every button; showing them shows them all.
    w->SendMsg(nullptr, 6, UIMinimapZoomWnd::kFacilities);
    EXPECT_EQ(g_minimapFacilitiesShown, 0);
    w->SendMsg(nullptr, 6, UIMinimapZoomWnd::kFacilities);
    EXPECT_EQ(g_minimapFacilitiesShown, 1);
    EXPECT_NE(w->FacilityButton(0)->m_show, 0);

    w->SendMsg(nullptr, 6, UIMinimapZoomWnd::kFirstFacility + 1);
    ASSERT_EQ(navigations.size(), 1u);
    const Navigation& n = navigations[0];
    EXPECT_EQ(n.map, "brindle");
    EXPECT_EQ(n.kind, 0);
    EXPECT_EQ(n.flags, 5);
    EXPECT_TRUE(n.quiet);
    EXPECT_EQ(n.x, 60);
    EXPECT_EQ(n.y, 70);
    EXPECT_EQ(n.target, 1002);
    // A facility the map does not have navigates nowhere.
    w->SendMsg(nullptr, 6, UIMinimapZoomWnd::kFirstFacility + 5);
    EXPECT_EQ(navigations.size(), 1u);
}

TEST_F(UIMinimapZoomWndTest, AMapWithoutFacilitiesHasNoButtonsAndTheToolsFollowTheSetting)
{
    g_sessionMgr.m_currentMapName = "elsewhere.rsw";
    CCmdSwitchTable& switches = CCmdSwitchTable::Instance();
    struct SettingGuard
    {
        CCmdSwitchTable& table;
        int before = table.Get(221);
        ~SettingGuard() { table.Set(221, before); }
    } guard{switches};
    switches.Set(221, 0);
    UIMinimapZoomWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->FacilityCount(), 0u);
    w->SendMsg(nullptr, 6, UIMinimapZoomWnd::kFacilities);
    EXPECT_EQ(g_minimapFacilitiesShown, 0);
    for (UIBitmapButton* tool : w->ToolButtons())
        EXPECT_EQ(tool->m_show, 0);
    switches.Set(221, 1);
    w->SendMsg(nullptr, 6, UIMinimapZoomWnd::kApplyButtonSetting);
    for (UIBitmapButton* tool : w->ToolButtons())
        EXPECT_NE(tool->m_show, 0);
}

TEST_F(UIMinimapZoomWndTest, TheExtendedMinimapAndTheWorldMapOpenAndCloseExceptOnAMapWithout)
{
    for (int id : {WID_MINI_MAP, WID_VQ_MAP})
        UIWindowFactory::Register(id, [](const UIWindowIdRow& row) -> UIWindow* {
            return new UIPlaceholderWnd(row);
        });
    struct Unregister
    {
        ~Unregister()
        {
            for (int id : {WID_MINI_MAP, WID_VQ_MAP})
            {
                g_windowMgr.DeleteWindow(id);
                TestAccess<UIWindowFactory>::Remove(id);
            }
        }
    } unregister;
    ScopedRestore<std::vector<std::string>> excepted{g_sessionMgr.m_mapTables.m_exceptionMinimapTable, {"hidden"}};
    UIMinimapZoomWnd* w = Open();
    ASSERT_NE(w, nullptr);
    const struct
    {
        int press;
        int window;
        bool open;
    } presses[] = {
        {UIMinimapZoomWnd::kExtended, WID_MINI_MAP, true},   {UIMinimapZoomWnd::kExtended, WID_MINI_MAP, false},
        {UIMinimapZoomWnd::kWorldMap, WID_VQ_MAP, true},     {UIMinimapZoomWnd::kWorldMap, WID_VQ_MAP, false},
    };
    for (const auto& p : presses)
    {
        w->SendMsg(nullptr, 6, p.press);
        g_windowMgr.OnProcess();
        EXPECT_EQ(g_windowMgr.GetWindow(p.window) != nullptr, p.open) << p.press;
    }
    EXPECT_TRUE(social.boxes.empty());
    // A map the extended minimap does not support says so and opens nothing.
    g_sessionMgr.m_currentMapName = "hidden";
    w->SendMsg(nullptr, 6, UIMinimapZoomWnd::kExtended);
    g_windowMgr.OnProcess();
    EXPECT_EQ(social.boxes, (std::vector<std::string>{"m2767"}));
    EXPECT_EQ(g_windowMgr.GetWindow(WID_MINI_MAP), nullptr);
}

} // namespace
