// The messenger and its party windows as the running client draws them on a virtual X
// display at 800 x 600 with generated bitmaps, in three scenes of one client run: the
// party tab of a party of four led by the player, with a mini-party card added from the
// menu; the friend tab with the friend settings docked beside it; the mini size with the
// card dragged onto another cell and a party join request. Skipped where no virtual X
// server can be started.
#include "game/handlers/PartyGuildPackets.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"
#include "tests/support/ClientOnDisplay.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/GoldenMessageTable.h"
#include "tests/support/GoldenScreenMode.h"
#include "tests/support/ImageWriters.h"
#include "tests/support/ScreenGolden.h"
#include "tests/windows/MessengerMembers.h"
#include "ui/UIRequestJoinPartyMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/party/MessengerCommands.h"
#include "windows/party/UIMessengerGroupWnd.h"
#include "windows/party/UIMiniPartyWnd.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace
{

constexpr const char* kMessengerGoldenReady = "messenger_golden_ready";

DPakFixture MessengerArt()
{
    DPakFixture pak;
    const std::string ui = "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\";
    const struct
    {
        const char* name;
        int width, height;
        uint32_t fill;
    } parts[] = {
        {"basic_interface\\titlebar_left", 8, 17, 0xFF7090C0u},  {"basic_interface\\titlebar_mid", 16, 17, 0xFF7090C0u},
        {"basic_interface\\titlebar_right", 8, 17, 0xFF7090C0u}, {"basic_interface\\btnbar_left2", 8, 21, 0xFFC0C8D0u},
        {"basic_interface\\btnbar_mid2", 16, 21, 0xFFC0C8D0u},   {"basic_interface\\btnbar_right2", 8, 21, 0xFFC0C8D0u},
        {"basic_interface\\mesbtn_left", 7, 40, 0xFFDCE4EEu},    {"basic_interface\\mesbtn_mid", 7, 40, 0xFFDCE4EEu},
        {"basic_interface\\mesbtn_right", 7, 40, 0xFFDCE4EEu},   {"basic_interface\\grp_online", 14, 14, 0xFF40B050u},
        {"renewalparty\\ico_partyCrown", 21, 10, 0xFFF0C030u},   {"renewalparty\\bg_partymember", 40, 16, 0xFF405870u},
        {"renewalparty\\icon_party_on", 10, 10, 0xFF40B050u},    {"renewalparty\\icon_party_me", 10, 10, 0xFF4080E0u},
        {"renewalparty\\icon_party_off", 10, 10, 0xFFA0A0A0u},   {"sys_close", 12, 12, 0xFFD0DCE8u},
        {"sys_mini", 12, 12, 0xFFD0DCE8u},                       {"btn_resize", 16, 16, 0xFFD0DCE8u},
        {"checkbox_1", 12, 12, 0xFF4070C0u},                     {"checkbox_0", 12, 12, 0xFFFFFFFFu},
        {"basic_interface\\sys_close_off", 12, 12, 0xFFD0DCE8u},
        {"basic_interface\\sys_close_on", 12, 12, 0xFFB0C4DCu},
        {"basic_interface\\sys_mini_off", 12, 12, 0xFFD0DCE8u},
        {"basic_interface\\sys_mini_on", 12, 12, 0xFFB0C4DCu},
        {"radiobtn_on", 12, 12, 0xFF4070C0u},
        {"radiobtn_off", 12, 12, 0xFFFFFFFFu},
        {"UIRenewal\\uiadventureragency\\bg_agency_admit", 220, 160, 0xFFF2EEE6u},
        {"uiadventureragency\\btn_block_on", 18, 18, 0xFFD04040u},
        {"uiadventureragency\\btn_block_off", 18, 18, 0xFFF0F0F0u},
    };
    for (const auto& part : parts)
        pak.Add(ui + part.name + ".bmp", fixtures::FramedBmp(part.width, part.height, part.fill), 0);
    for (int n = 1; n <= 11; ++n)
        for (const char* state : {".bmp", "_a.bmp", "_b.bmp"})
            pak.Add(ui + "basic_interface\\mesbtn_0" + std::to_string(n) + state,
                    fixtures::FramedBmp(24, 24, 0xFFB8C8DCu - static_cast<uint32_t>(n) * 0x0A0600u), 0);
    for (const char* state : {".bmp", "_a.bmp", "_b.bmp"})
        pak.Add(ui + "basic_interface\\mesbtn_partymaster_01" + state, fixtures::FramedBmp(24, 24, 0xFFE0C070u), 0);
    for (const char* off : {"mesbtn_01_disable", "mesbtn_03_disable"})
        pak.Add(ui + "basic_interface\\" + off + ".bmp", fixtures::FramedBmp(24, 24, 0xFFD8D8D8u), 0);
    const std::pair<int, uint32_t> jobs[] = {{4, 0xFFC8A870u}, {7, 0xFFC05040u}, {9, 0xFF50A050u}, {12, 0xFF5060C0u}};
    for (const auto& [job, colour] : jobs)
    {
        pak.Add(ui + "UIRenewal\\JobIcon\\mini2\\icon_job_" + std::to_string(job) + ".bmp",
                fixtures::FramedBmp(30, 30, colour), 0);
        pak.Add(ui + "UIRenewal\\JobIcon\\mini\\icon_job_" + std::to_string(job) + ".bmp",
                fixtures::FramedBmp(38, 38, colour), 0);
    }
    pak.Add(ui + "renewalparty\\img_partymini_bg.tga",
            fixtures::Tga(150, 36, 32, std::vector<uint32_t>(150 * 36, 0x60182030u)), 0);
    std::vector<uint32_t> chips(32 * 16, 0xFFE8ECF0u);
    chips[2 * 32 + 6] = 0xFFB8D0F0u;
    pak.Add(ui + "colorchip.bmp", fixtures::Bmp24(32, 16, chips), 0);
    const std::map<int, std::string> shown = {
        {102, "Friends"},  {103, "Party"},     {3231, "Members"}, {355, "Friend settings"},
        {361, "Open whispers from strangers"}, {359, "Open whispers from friends"},
        {362, "Chime on a new whisper"},       {3505, "Join request"}, {3489, "Accept"}, {3490, "Refuse"},
        {3378, "[%s] asks to join the party."}, {3518, "Ignore this player's requests until the client ends."}};
    pak.Add(fixtures::kMessageTableName, std::string_view(fixtures::MessageTableText(shown)), 0);
    ClientOnDisplay::AddClientInfo(pak);
    return pak;
}

class MessengerGoldenMode : public GoldenScreenMode
{
public:
    MessengerGoldenMode() : GoldenScreenMode(kMessengerGoldenReady, 3) {}

protected:
    // The party tab, the card of Wren added by its menu entry.
    void Place() override
    {
        g_sessionMgr.m_accountId = 2000001;
        g_sessionMgr.SetCharName("Aster");
        g_sessionMgr.m_partyName = "Lanternfolk";
        party_packets::g_partyState.leader = 1;
        messenger_members::AddMember(2000001, 150001, "Aster", 0, 4, 12, 0, "");
        messenger_members::AddMember(2000101, 150101, "Wren", 1, 7, 27, 0, "");
        messenger_members::AddMember(2000102, 150102, "Odalys", 1, 12, 31, 0, "");
        messenger_members::AddMember(2000103, 150103, "Thorne", 1, 9, 19, 1, "");
        messenger_members::AddFriend(2000101, 150101, "Wren", 0);
        messenger_members::AddFriend(2000201, 150201, "Maelis", 0);
        messenger_members::AddFriend(2000202, 150202, "Pike", 1);
        g_windowMgr.MakeWindow(WID_MESSENGER_TAB);
        auto* messenger = dynamic_cast<UIMessengerGroupWnd*>(g_windowMgr.GetWindow(WID_MESSENGER_GROUP));
        if (!messenger)
            return;
        messenger->OnRBtnDown(40, 17 + 34 + 5);
        messenger->OnRBtnUp(40, 17 + 34 + 5);
        const auto& entries = messenger->MenuEntries();
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].action == MessengerCommands::ACTION_ADD_CARD)
                messenger->SendMsg(nullptr, 48, static_cast<intptr_t>(i));
        g_windowMgr.DeleteWindow(WID_MENU);
    }
    // The friend tab with its settings docked; then the mini size, the card moved down a
    // cell and a join request.
    void PlaceScene(int scene) override
    {
        auto* messenger = dynamic_cast<UIMessengerGroupWnd*>(g_windowMgr.MakeWindow(WID_MESSENGER_GROUP));
        if (!messenger)
            return;
        if (scene == 1)
        {
            messenger->SendMsg(nullptr, 6, UIMessengerGroupWnd::kControlTab, 1);
            messenger->SendMsg(nullptr, 6, UIMessengerGroupWnd::kControlSettings);
            return;
        }
        messenger->SendMsg(nullptr, 6, UIFrameWnd::kMiniButtonId);
        messenger->Move(540, 20);
        g_windowMgr.CreateMiniPartyWindows();
        if (UIWindow* card = g_windowMgr.FindMiniPartyWndByAid(2000101))
        {
            g_windowMgr.DropMiniPartyCard(card, 4, 164 + 3 * 43);
            g_windowMgr.RelayoutMiniPartyWindows();
        }
        g_requestJoinPartyMgr.AddRequest(2200001, 2100001, "Hesper", 27, 12);
    }
};

std::string MessengerGolden(const char* name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

} // namespace

TEST(MessengerGolden, TheMessengerCardsAndDialogsMatchTheGoldenPictures)
{
    DPakFixture pak = MessengerArt();
    ExpectClientScreensMatchGoldens(
        800, 600, pak, []() -> CMode* { return new MessengerGoldenMode; }, kMessengerGoldenReady,
        {MessengerGolden("messenger_party.png"), MessengerGolden("messenger_friends.png"),
         MessengerGolden("messenger_mini_and_request.png")});
}
