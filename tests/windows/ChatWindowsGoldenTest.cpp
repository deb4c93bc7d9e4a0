// The chat window and the chat room window as the running client draws them on a virtual
// X display at 800 x 600, in the plain look, with generated button bitmaps: tabs, lines
// routed by the tabs' filters, the backdrop and the input line; the room's caption,
// history and member list. Each is compared with a golden picture. Skipped where no
// virtual X server can be started.
#include "platform/text/CodePage.h"
#include "tests/support/ChatWindowArt.h"
#include "tests/support/ClientOnDisplay.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/GoldenMessageTable.h"
#include "tests/support/GoldenScreenMode.h"
#include "tests/support/ImageWriters.h"
#include "tests/support/ScreenGolden.h"
#include "ui/ChatRoomInfo.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "windows/chat/ChatLayoutStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace
{

constexpr const char* kChatGoldenReady = "chat_golden_ready";
constexpr const char* kChatRoomGoldenReady = "chat_room_golden_ready";

// The bitmaps the two windows load in the plain look, and a small message table.
DPakFixture ChatArt()
{
    DPakFixture pak;
    const std::string ui = "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\";
    for (const fixtures::ChatWindowArtPart& part : fixtures::ChatWindowArtParts())
        pak.Add(ui + part.name + ".bmp", fixtures::FramedBmp(part.width, part.height, 0xFFD0DCE8u), 0);
    // The input line's back, the grips, the frames' close buttons, the floating window's
    // re-attach button and the filter window's borders, scroll bar, title and button bars.
    const fixtures::ChatWindowArtPart more[] = {
        {"basic_interface\\dialog_bg", 600, 24},      {"btn_resize", 16, 16},
        {"sys_close", 12, 12},                         {"sys_close_a", 12, 12},
        {"sys_close_b", 12, 12},                       {"basic_interface\\sys_close_off", 12, 12},
        {"basic_interface\\sys_close_off_a", 12, 12}, {"basic_interface\\sys_close_off_b", 12, 12},
        {"basic_interface\\stickon_a", 12, 12},       {"basic_interface\\stickon_b", 12, 12},
        {"basic_interface\\itemwin_left", 6, 8},      {"basic_interface\\itemwin_right", 6, 8},
        {"scroll0up", 12, 12},                         {"scroll0down", 12, 12},
        {"scroll0mid", 12, 4},                         {"scroll0bar_up", 12, 4},
        {"scroll0bar_mid", 12, 4},                     {"scroll0bar_down", 12, 4},
        {"basic_interface\\sys_close_on", 12, 12},    {"basic_interface\\titlebar_left", 8, 17},
        {"basic_interface\\titlebar_mid", 16, 17},    {"basic_interface\\titlebar_right", 8, 17},
        {"basic_interface\\btnbar_left", 8, 21},      {"basic_interface\\btnbar_mid", 16, 21},
        {"basic_interface\\btnbar_right", 8, 21},
    };
    for (const fixtures::ChatWindowArtPart& part : more)
        pak.Add(ui + part.name + ".bmp", fixtures::FramedBmp(part.width, part.height, 0xFFD0DCE8u), 0);
    // The on and off marks of the filters and the check box.
    for (const auto& [name, fill] : {std::pair{"basic_interface\\grp_online", 0xFF40C040u},
                                     std::pair{"basic_interface\\grp_offline", 0xFF909090u},
                                     std::pair{"checkbox_1", 0xFF4070C0u}, std::pair{"checkbox_0", 0xFFFFFFFFu}})
        pak.Add(ui + name + ".bmp", fixtures::FramedBmp(12, 12, fill), 0);
    // The skin's colour chips (a light body, the grey of the room's divider at (20, 6))
    // and the pieces of the frames' boxes.
    std::vector<uint32_t> chips(32 * 16, 0xFFE8ECF0u);
    chips[6 * 32 + 20] = 0xFF8E8E8Eu;
    pak.Add(ui + "colorchip.bmp", fixtures::Bmp24(32, 16, chips), 0);
    for (const char* piece : {"lu", "ru", "ld", "rd", "mu", "md", "lm", "rm"})
        pak.Add(ui + "sysbox_" + piece + ".bmp", fixtures::FramedBmp(14, 14, 0xFFC8D4E0u), 0);
    // The room's caption prefix, the filter window's title and its first labels; every
    // other text is empty.
    const std::map<int, std::string> shown = {
        {89, "[Room] "},   {1777, " filters"}, {1291, "Notices"}, {1277, "Talk"},   {1278, "Whispers"},
        {1279, "Parties"}, {1280, "Guilds"},   {1281, "Items"},   {1282, "Battle"}, {1283, "Status"}};
    pak.Add(fixtures::kMessageTableName, std::string_view(fixtures::MessageTableText(shown)), 0);
    ClientOnDisplay::AddClientInfo(pak);
    return pak;
}

// A chat window of two tabs with lines of three kinds (the second tab shows only trades),
// a floating window of whispers and the filter window on the first tab.
class ChatGoldenMode : public GoldenScreenMode
{
public:
    ChatGoldenMode() : GoldenScreenMode(kChatGoldenReady) {}

protected:
    void Place() override
    {
        ChatLayoutStore::SetCanDrag(true);
        SubChatWndRecord general;
        general.name = "General";
        for (int kind : {0, 1, 3})
            general.options[kind] = true;
        SubChatWndRecord trade;
        trade.name = "Trade";
        trade.options[3] = true;
        SubChatWndRecord whispers;
        whispers.name = "Whispers";
        whispers.options[2] = true;
        whispers.values[0] = 20;
        whispers.values[1] = 120;
        whispers.values[2] = 300;
        whispers.values[3] = 95;
        ChatLayoutStore::Append(true, general);
        ChatLayoutStore::Append(true, trade);
        ChatLayoutStore::Append(false, whispers);
        // The input line stays open (Enter does not switch it), and the window starts
        // hidden until the game shows it, as the manager's message 3 does.
        g_windowMgr.CanSetChatMode() = 0;
        g_windowMgr.MakeWindow(WID_NEW_CHAT);
        g_windowMgr.SendMsg(3);
        g_windowMgr.SendMsg(2, 4); // four levels of history
        // Up from the bottom edge, so that the input line is on the picture too.
        if (UIWindow* chat = g_windowMgr.GetWindow(WID_NEW_CHAT))
            chat->Move(20, 250);
        Line("Welcome back.", 0x00FFFF, 0);
        Line("Orsolya : anyone for the river crossing?", 0xFFFFFF, 1);
        Line("Brannoc : selling two lanterns", 0x00FF00, 3);
        Line("The gate closes at dusk.", 0x0000FF, 0);
        Line("Idris : meet me by the mill", 0xFF80FF, 2);
        // The filter window shows the first tab's filters.
        if (UIWindow* filters = g_windowMgr.MakeWindow(WID_BATTLE_MSG_OPTION))
        {
            filters->SendMsg(nullptr, 6, 188, 0, 1, 0);
            filters->Move(340, 20);
        }
    }

private:
    static void Line(const char* text, uint32_t colour, int kind)
    {
        g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(text), colour, kind);
    }
};

// A room of three members, its owner first, with a few lines of talk.
class ChatRoomGoldenMode : public GoldenScreenMode
{
public:
    ChatRoomGoldenMode() : GoldenScreenMode(kChatRoomGoldenReady) {}

protected:
    void Place() override
    {
        UIWindow* room = g_windowMgr.MakeWindow(WID_CHAT_ROOM);
        if (!room)
            return;
        room->SendMsg(nullptr, 14, 7, 344, 184);
        room->Move(200, 150);
        ChatRoomInfo info;
        info.title = "Lantern makers";
        info.memberCount = 3;
        info.memberLimit = 12;
        room->SendMsg(nullptr, 34, reinterpret_cast<intptr_t>(&info));
        for (const auto& [name, role] : {std::pair{"Idris", 0}, std::pair{"Orsolya", 1}, std::pair{"Brannoc", 1}})
            room->SendMsg(nullptr, 44, reinterpret_cast<intptr_t>(name), role);
        for (const auto& [text, colour] :
             {std::pair{"Idris : the wicks came in today", 0x222222}, std::pair{"Orsolya : how many?", 0x222222},
              std::pair{"Idris : forty, all waxed", 0x222222}})
            room->SendMsg(nullptr, 37, reinterpret_cast<intptr_t>(text), colour);
    }
};

std::string Golden(const char* name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

} // namespace

TEST(ChatWindowsGolden, TheChatWindowMatchesTheGoldenPicture)
{
    DPakFixture pak = ChatArt();
    ExpectClientScreenMatchesGolden(
        800, 600, pak, []() -> CMode* { return new ChatGoldenMode; }, kChatGoldenReady, Golden("chat_window.png"),
        "chat_window_failure.png");
}

TEST(ChatWindowsGolden, TheChatRoomWindowMatchesTheGoldenPicture)
{
    DPakFixture pak = ChatArt();
    ExpectClientScreenMatchesGolden(
        800, 600, pak, []() -> CMode* { return new ChatRoomGoldenMode; }, kChatRoomGoldenReady,
        Golden("chat_room_window.png"), "chat_room_window_failure.png");
}
