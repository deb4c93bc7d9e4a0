// The graphic settings window as the running client draws it on a virtual X display at
// 1024 x 768, in the plain look with generated check boxes, slider and frame pictures:
// the basic tab and the advanced tab, each compared with a golden picture. Skipped where
// no virtual X server can be started.
#include "controls/lists/UITabControl.h"
#include "platform/text/CodePage.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/GoldenMessageTable.h"
#include "tests/support/GoldenScreenMode.h"
#include "tests/support/ImageWriters.h"
#include "tests/support/ScreenGolden.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <utility>

namespace
{

constexpr const char* kGraphicSettingReady = "graphic_setting_golden_ready";

class GraphicSettingGoldenMode : public GoldenScreenMode
{
public:
    GraphicSettingGoldenMode() : GoldenScreenMode(kGraphicSettingReady, 2) {}

protected:
    void Place() override { g_windowMgr.MakeWindow(WID_GRAPHIC_SETTING); }
    void PlaceScene(int /*scene*/) override
    {
        if (UIWindow* settings = g_windowMgr.MakeWindow(WID_GRAPHIC_SETTING))
            settings->SendMsg(nullptr, UITabControl::kTabChangedMsg, 1);
    }
};

// Made-up texts for the labels, tabs and title the window shows.
std::map<int, std::string> SettingTexts()
{
    return {
        {2374, "Game Settings"}, {3163, "Basic"},        {3164, "Advanced"},    {1999, "attack"},
        {2000, "skill"},         {2001, "item"},         {3169, "Fog"},         {3170, "Light aura"},
        {3171, "Aura on"},       {3172, "Effects"},      {3173, "Shading"},     {3576, "Big damage"},
        {3577, "Map name"},      {2002, "NoCtrl"},       {3174, "No Shift"},    {3089, "on"},
        {3868, "Mail from all"}, {3177, "Full"},         {3178, "Confine"},     {1998, "Trilinear"},
        {3195, "More"},          {3882, "Theme"},        {3883, "Classic"},     {3884, "New"},
        {3885, "Skin"},          {3090, "<Basic Skin>"}, {278, "Snap"},         {3179, "Effects"},
        {3180, "Control"},       {1485, "Sound"},        {1495, "Music"},       {1496, "Effects"},
        {3509, "Zoom Out"},      {4097, "API"},          {3181, "Device"},      {3182, "Resolution"},
        {324, "Sprites"},        {325, "Textures"},      {3183, "Full screen"}, {3184, "Mouse"},
        {3526, "Emblem Frame"},
    };
}

// The skin's colour chips, the check boxes, the theme switch, the buttons and the frame.
DPakFixture GraphicSettingArt()
{
    DPakFixture pak;
    const std::string ui = "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\";
    std::vector<uint32_t> chips(32 * 16, 0xFFE8ECF0u);
    chips[2 * 32 + 22] = 0xFF8E8E8Eu;
    chips[0] = 0xFFA8B8D0u;
    pak.Add(ui + "colorchip.bmp", fixtures::Bmp24(32, 16, chips), 0);
    for (const auto& [name, fill] :
         {std::pair{"checkbox_1", 0xFF4070C0u}, std::pair{"checkbox_0", 0xFFFFFFFFu}})
        pak.Add(ui + name + ".bmp", fixtures::FramedBmp(12, 12, fill), 0);
    pak.Add(ui + "UIRenewal\\BasicInfo\\btn_tema_1.bmp", fixtures::FramedBmp(34, 9, 0xFF40A060u), 0);
    pak.Add(ui + "UIRenewal\\BasicInfo\\btn_tema_0.bmp", fixtures::FramedBmp(34, 9, 0xFFA04060u), 0);
    pak.Add(ui + "basic_interface\\txtbox_btn_a.bmp", fixtures::FramedBmp(15, 16, 0xFFB0B8C8u), 0);
    uint32_t shade = 0;
    for (const char* button : {"btn_reset", "btn_apply", "btn_close"})
    {
        for (const char* state : {"", "_a", "_b"})
            pak.Add(ui + button + state + ".bmp", fixtures::FramedBmp(42, 20, 0xFFC8D8E8u - shade), 0);
        shade += 0x101000u;
    }
    const struct
    {
        const char* name;
        int width, height;
        uint32_t colour, rim;
    } frameParts[] = {
        {"basic_interface\\titlebar_left", 8, 17, 0xFF7090C0u, 0xFF405880u},
        {"basic_interface\\titlebar_mid", 16, 17, 0xFF7090C0u, 0xFF7090C0u},
        {"basic_interface\\titlebar_right", 8, 17, 0xFF7090C0u, 0xFF405880u},
        {"basic_interface\\btnbar_left2", 8, 21, 0xFFC0C8D0u, 0xFF8090A0u},
        {"basic_interface\\btnbar_mid2", 16, 21, 0xFFC0C8D0u, 0xFFC0C8D0u},
        {"basic_interface\\btnbar_right2", 8, 21, 0xFFC0C8D0u, 0xFF8090A0u},
    };
    for (const auto& part : frameParts)
        pak.Add(ui + part.name + ".bmp", fixtures::FramedBmp(part.width, part.height, part.colour, part.rim),
                0);
    // The sliders' arrows, track and thumb.
    for (const auto& [name, width, fill] :
         {std::tuple{"scroll1left", 12, 0xFFB0B8C8u}, std::tuple{"scroll1right", 12, 0xFFB0B8C8u},
          std::tuple{"scroll1mid", 4, 0xFFF4F6F8u}, std::tuple{"scroll1bar_left", 4, 0xFF6080B0u},
          std::tuple{"scroll1bar_mid", 4, 0xFF6080B0u}, std::tuple{"scroll1bar_right", 4, 0xFF6080B0u}})
        pak.Add(ui + name + ".bmp", fixtures::FramedBmp(width, 12, fill), 0);
    pak.Add(fixtures::kMessageTableName, fixtures::MessageTableText(SettingTexts()), 0);
    return pak;
}

std::string GraphicSettingGolden(const char* name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

} // namespace

TEST(GraphicSettingGolden, BothTabsMatchTheGoldenPictures)
{
    DPakFixture pak = GraphicSettingArt();
    ExpectClientScreensMatchGoldens(1024, 768, pak, []() -> CMode* { return new GraphicSettingGoldenMode; },
                                    kGraphicSettingReady,
                                    {GraphicSettingGolden("graphic_settings_basic.png"),
                                     GraphicSettingGolden("graphic_settings_advanced.png")});
}
