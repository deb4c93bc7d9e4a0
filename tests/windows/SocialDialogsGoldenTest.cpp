// The social dialogs as the running client draws them on a virtual X display at
// 800 x 600 with generated bitmaps: a whisper window with a few lines, the chat room
// creation window, the command list, the tip box over a small tip source (first scene),
// and the second-password keypad (second scene). Each scene is compared with its golden
// picture. Skipped where no virtual X server can be started.
#include "app/CClientConfig.h"
#include "app/login/CLoginSession.h"
#include "platform/text/CodePage.h"
#include "tests/support/ChatWindowArt.h"
#include "tests/support/ClientOnDisplay.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/GoldenMessageTable.h"
#include "tests/support/GoldenScreenMode.h"
#include "tests/support/ImageWriters.h"
#include "tests/support/ScreenGolden.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "windows/events/ITipboxSource.h"
#include "windows/events/UITipboxWnd.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace
{

constexpr const char* kSocialGoldenReady = "social_golden_ready";

DPakFixture SocialArt()
{
    DPakFixture pak;
    const std::string ui = "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\";
    for (const fixtures::ChatWindowArtPart& part : fixtures::ChatWindowArtParts())
        pak.Add(ui + part.name + ".bmp", fixtures::FramedBmp(part.width, part.height, 0xFFD0DCE8u), 0);
    const fixtures::ChatWindowArtPart more[] = {
        {"btn_resize", 16, 16},          {"btn_ok", 42, 20},           {"btn_cancel", 42, 20},
        {"sys_close", 12, 12},           {"basic_interface\\sys_close_off", 12, 12},
        {"basic_interface\\txtbox_btn_a", 13, 13},
        {"btn_big_ok", 100, 24},         {"btn_big_next", 100, 24},    {"btn_big_change", 100, 24},
        {"btn_big_cancel", 100, 24},     {"basic_interface\\reset-a", 116, 56},
        {"tipbox\\btn_close_normal", 60, 18}, {"tipbox\\bt_arrowL_on", 12, 12}, {"tipbox\\bt_arrowR_on", 12, 12},
        {"tipbox\\bt_arrowL_off", 12, 12},    {"tipbox\\bt_arrowR_off", 12, 12},
        {"tipbox\\btn_searchbar_normal", 24, 15}, {"tipbox\\img_noImage", 238, 318},
        {"tipbox\\ico_effect1", 10, 10}, {"tipbox\\ico_effect6", 6, 6},
        // The frames: title bar, button bar and the keypad's back.
        {"basic_interface\\titlebar_left", 8, 17},  {"basic_interface\\titlebar_mid", 16, 17},
        {"basic_interface\\titlebar_right", 8, 17}, {"basic_interface\\btnbar_left2", 8, 21},
        {"basic_interface\\btnbar_mid2", 16, 21},   {"basic_interface\\btnbar_right2", 8, 21},
        {"basic_interface\\2ndpassword_bg", 540, 327},
    };
    for (const fixtures::ChatWindowArtPart& part : more)
        pak.Add(ui + part.name + ".bmp", fixtures::FramedBmp(part.width, part.height, 0xFFD0DCE8u), 0);
    for (int d = 0; d < 10; ++d)
        pak.Add(ui + "basic_interface\\" + std::to_string(d) + "-a.bmp",
                fixtures::FramedBmp(56, 56, 0xFFE0E8F0u - static_cast<uint32_t>(d) * 0x000A0A00u), 0);
    for (const auto& [name, fill] : {std::pair{"basic_interface\\grp_online", 0xFF40C040u},
                                     std::pair{"basic_interface\\grp_offline", 0xFF909090u},
                                     std::pair{"checkbox_1", 0xFF4070C0u}, std::pair{"checkbox_0", 0xFFFFFFFFu},
                                     std::pair{"radiobtn_on", 0xFF4070C0u}, std::pair{"radiobtn_off", 0xFFFFFFFFu}})
        pak.Add(ui + name + ".bmp", fixtures::FramedBmp(12, 12, fill), 0);
    std::vector<uint32_t> chips(32 * 16, 0xFFE8ECF0u);
    pak.Add(ui + "colorchip.bmp", fixtures::Bmp24(32, 16, chips), 0);
    for (const char* piece : {"lu", "ru", "ld", "rd", "mu", "md", "lm", "rm"})
        pak.Add(ui + "sysbox_" + piece + ".bmp", fixtures::FramedBmp(14, 14, 0xFFC8D4E0u), 0);
    const std::map<int, std::string> shown = {
        {125, "New room"}, {131, "people"}, {130, "Chat"}, {200, "Closed"}, {201, "Open"},
        {1899, "Second password"}, {1905, "Click the digits of your code"}, {2566, "Four digits"},
        {1012, "Code"}, {1013, "New code"}, {1014, "Again"}, {3238, "Tips"}, {3939, "Show at start"},
        {1299, "Close"}, {3253, "search"}};
    pak.Add(fixtures::kMessageTableName, std::string_view(fixtures::MessageTableText(shown)), 0);
    ClientOnDisplay::AddClientInfo(pak);
    return pak;
}

// One tip of two pages with a travelling icon and a dotted path.
class GoldenTipSource : public ITipboxSource
{
public:
    void PickRandomTip() override {}
    void SelectTip(int /*id*/) override {}
    std::string TipTitle(int /*id*/) const override { return "Reading the map#map"; }
    std::string CurrentTitle() const override { return TipTitle(1); }
    int PageCount() const override { return 2; }
    int PageIndex() const override { return m_page; }
    void SetPageIndex(int index) override { m_page = index; }
    bool IsLastPage() const override { return m_page >= 1; }
    std::string PageText(int /*index*/) const override
    {
        return "The map in the corner shows the land around you.\nClick a sign on it to walk there.";
    }
    std::vector<int> Search(const std::string& /*text*/) override { return {1}; }
    bool HasSearchResults() const override { return true; }
    std::vector<TipboxMarker> Markers() const override { return {{6, 0, 40, 60, 200, 60, 4.0f}}; }
    TipboxPicture Picture() const override { return {}; }

private:
    int m_page = 0;
};

GoldenTipSource g_goldenTips;

class SocialGoldenMode : public GoldenScreenMode
{
public:
    SocialGoldenMode() : GoldenScreenMode(kSocialGoldenReady, 2) {}

protected:
    void Place() override
    {
        g_windowMgr.SendMsg(14, reinterpret_cast<intptr_t>("Orsolya"), 0, reinterpret_cast<intptr_t>("C42"));
        if (UIWindow* whisper = g_windowMgr.GetWhisperWindow("Orsolya"))
        {
            whisper->Move(10, 10);
            whisper->SendMsg(nullptr, 37, reinterpret_cast<intptr_t>("Orsolya : are you at the mill?"), 0x222222);
            whisper->SendMsg(nullptr, 37, reinterpret_cast<intptr_t>("Idris : on my way"), 30720);
        }
        if (UIWindow* room = g_windowMgr.MakeWindow(WID_CHAT_ROOM_MAKE))
            room->Move(310, 10);
        if (UIWindow* commands = g_windowMgr.MakeWindow(WID_COMMAND_LIST))
            commands->Move(10, 150);
        UITipboxWnd::SetSource(&g_goldenTips);
        if (auto* tips = dynamic_cast<UITipboxWnd*>(g_windowMgr.MakeWindow(WID_TIPBOX)))
        {
            tips->Move(300, 200);
            tips->ShowTip(1);
        }
    }
    void PlaceScene(int /*scene*/) override
    {
        UITipboxWnd::SetSource(nullptr);
        g_clientConfig.keypadConstants = true;
        g_clientConfig.keypadMultiplier = 1103515245u;
        g_clientConfig.keypadAddend = 12345u;
        g_loginSession.secondPasswordSeed = 4242;
        g_loginSession.secondPasswordMode = 2;
        if (UIWindow* keypad = g_windowMgr.MakeWindow(WID_SECOND_PASSWORD_INPUT))
        {
            keypad->Move(130, 100);
            for (int digit : {3, 1})
                keypad->SendMsg(nullptr, 6, 288 + digit);
        }
    }
};

std::string SocialGolden(const char* name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

} // namespace

TEST(SocialDialogsGolden, TheDialogsAndTheKeypadMatchTheGoldenPictures)
{
    DPakFixture pak = SocialArt();
    ExpectClientScreensMatchGoldens(
        800, 600, pak, []() -> CMode* { return new SocialGoldenMode; }, kSocialGoldenReady,
        {SocialGolden("social_dialogs.png"), SocialGolden("second_password_keypad.png")});
}
