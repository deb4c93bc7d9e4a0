// The game screen's heads-up display as the running client draws it on a virtual X
// display at 1024 x 768 with the sample data's pictures: the basic information window,
// the experience strip, the menu icon bar, the map name and the picture gauge, first in
// the new look, then in the classic one (the basic window with the menu bar hanging under
// it), each compared with a golden picture. Skipped where no virtual X server can be
// started.
#include "tests/tools/SampleArchive.h"
#include "tools/sampledata/SampleData.h"
#include "tools/sampledata/SampleMap.h"

#include "session/CSessionMgr.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/GoldenScreenMode.h"
#include "tests/support/ScreenGolden.h"
#include "ui/InterfaceStyle.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/hud/UIPlayerHpSpGage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>

namespace
{

constexpr const char* kHudGoldenReady = "hud_golden_ready";

class HudGoldenMode : public GoldenScreenMode
{
public:
    HudGoldenMode() : GoldenScreenMode(kHudGoldenReady, 2) {}

protected:
    void Place() override
    {
        CSessionMgr& s = g_sessionMgr;
        s.SetCharName("Tessa");
        s.m_hp = 250;
        s.m_maxHp = 1000;
        s.m_sp = 45;
        s.m_maxSp = 60;
        s.m_baseLevel = 12;
        s.m_jobLevel = 7;
        s.m_weight = 50;
        s.m_maxWeight = 100;
        s.m_currentMapName = SampleMap::kName;
        InterfaceStyle::Set(1);
        Windows();
    }
    void PlaceScene(int /*scene*/) override
    {
        InterfaceStyle::Set(0);
        Windows();
    }

private:
    // The windows map entry makes, and the gauge the game mode keeps under the player
    // (here where a player in the middle of the screen would have it); the other windows
    // the client start shows (the shortcut bars, the chat) are hidden.
    static void Windows()
    {
        const int hud[] = {WID_BASIC_INFO, WID_EXP_BAR, WID_MENU_ICON, WID_MAP_NAME};
        for (int id : hud)
            g_windowMgr.MakeWindow(id);
        g_windowMgr.ApplyInterfaceStyle();
        for (UIWindow* w : g_windowMgr.m_windowList)
            if (std::find(std::begin(hud), std::end(hud), w->m_id) == std::end(hud))
                w->SetShow(0);
        auto* gauge = new UIPlayerHpSpGage;
        gauge->Create(UIPlayerHpSpGage::kWidth, UIPlayerHpSpGage::kHeight);
        gauge->SetHpGetters([] { return static_cast<int64_t>(g_sessionMgr.m_hp); },
                            [] { return static_cast<int64_t>(g_sessionMgr.m_maxHp); });
        gauge->SetSpGetters([] { return static_cast<int64_t>(g_sessionMgr.m_sp); },
                            [] { return static_cast<int64_t>(g_sessionMgr.m_maxSp); });
        gauge->Move(512 - 31, 400);
        gauge->SetShow(1);
        g_windowMgr.AddWindow(gauge);
    }
};

std::string HudGolden(const char* name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

} // namespace

TEST(HudGolden, BothLooksMatchTheGoldenPictures)
{
    DPakFixture pak;
    for (const SampleData::File& file : SampleArchive::Files())
        pak.Add(file.name, file.bytes, 0);
    ExpectClientScreensMatchGoldens(1024, 768, pak, []() -> CMode* { return new HudGoldenMode; }, kHudGoldenReady,
                                    {HudGolden("hud_new.png"), HudGolden("hud_classic.png")});
}
