// The party board and the guild-name dialog as the running client draws them on a virtual
// X display at 800 x 600 with the sample data's pictures and texts, in two scenes of one
// client run: the board centred on the first of three pages, filled by the agency manager
// as a web reply fills it, with the register bar of a party leader; then the guidance
// window dragged by its title bar, the guild-name dialog docked at its right edge and
// following it, both at half alpha while the button is held.
// Skipped where no virtual X server can be started.
#include "tests/tools/SampleArchive.h"
#include "tools/sampledata/SampleData.h"

#include "app/CMouse.h"
#include "contents/adventureragency/CAdventurerAgencyMgr.h"
#include "data/social/CGuildInfo.h"
#include "game/handlers/PartyGuildPackets.h"
#include "platform/ui/WindowMessages.h"
#include "session/CSessionMgr.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/GoldenScreenMode.h"
#include "tests/support/ScreenGolden.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/guild/UIGuildHelperWnd.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{

constexpr const char* kPartyBoardReady = "party_board_golden_ready";

// The first page of a board of 24 made-up parties.
std::string FirstPageReply()
{
    static const char* const leaders[] = {"Brannoc", "Ysolde", "Mirrow", "Tavish",  "Quenna",
                                          "Orrin",   "Seline", "Dagmar", "Fenwick", "Ilvara"};
    static const char* const notes[] = {"slow and steady", "need one more", "evening run", "new players fine",
                                        "bring potions"};
    nlohmann::json data = nlohmann::json::array();
    for (int i = 0; i < 10; ++i)
        data.push_back({{"CharName", leaders[i]},
                        {"AID", 3100001 + i},
                        {"GID", 3200001 + i},
                        {"Tanker", i % 2},
                        {"Healer", (i / 2) % 2},
                        {"Dealer", i % 3 != 0 ? 1 : 0},
                        {"Assist", i % 4 == 1 ? 1 : 0},
                        {"MinLV", 5 + i * 7},
                        {"MaxLV", 15 + i * 8},
                        {"Type", i % 7},
                        {"Memo", notes[i % 5]}});
    return nlohmann::json{{"Type", 1}, {"totalPage", 3}, {"data", data}}.dump();
}

class PartyBoardGoldenMode : public GoldenScreenMode
{
public:
    PartyBoardGoldenMode() : GoldenScreenMode(kPartyBoardReady, 2) {}

protected:
    // The board of a party leader without an entry, placed at the centre of the screen.
    void Place() override
    {
        g_sessionMgr.m_accountId = 2000001;
        g_sessionMgr.m_charId = 150001;
        g_sessionMgr.m_baseLevel = 42;
        g_sessionMgr.SetCharName("Tessaly");
        party_packets::g_partyState.leader = 1;
        UIRectInfo& record = g_windowMgr.Layout(LAYOUT_ADVEN_PARTY_BOARD);
        record.x = (800 - 480) / 2, record.y = (600 - 340) / 2, record.width = 480, record.height = 340;
        ShowOnly(g_windowMgr.MakeWindow(WID_ADVEN_PARTY_BOARD));
        if (CAdventurerAgencyMgr* agency = CAdventurerAgencyMgr::GetInstance())
            agency->OnLoadPartyList({"success", true}, FirstPageReply());
    }
    // The guidance window with the guild-name dialog, its title bar pressed and the mouse
    // moved on with the button held.
    void PlaceScene(int /*scene*/) override
    {
        g_guildInfo.Clear();
        UIRectInfo& record = g_windowMgr.Layout(LAYOUT_GUILD_HELPER);
        record.x = 150, record.y = 150, record.width = 200, record.height = 100;
        UIWindow* helper = g_windowMgr.MakeWindow(WID_GUILD_HELPER);
        ShowOnly(helper);
        helper->SendMsg(nullptr, 6, UIGuildHelperWnd::kCreateId);
        if (UIWindow* create = g_windowMgr.GetWindow(WID_CREATE_GUILD))
            create->SetShow(1);
        const int x = helper->m_x + 60, y = helper->m_y + 8;
        g_mouse.OnMessage(platform::WM_MOUSEMOVE, 0, x, y);
        g_mouse.OnMessage(platform::WM_LBUTTONDOWN, 0, x, y);
        g_mouse.OnMessage(platform::WM_MOUSEMOVE, 0, x + 70, y + 90);
    }

private:
    static void ShowOnly(UIWindow* shown)
    {
        for (UIWindow* w : g_windowMgr.m_windowList)
            w->SetShow(w == shown ? 1 : 0);
    }
};

std::string PartyBoardGolden(const char* name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

} // namespace

TEST(PartyBoardGolden, TheBoardAndTheDraggedGuildNameDialogMatchTheGoldenPictures)
{
    DPakFixture pak;
    for (const SampleData::File& file : SampleArchive::Files())
        pak.Add(file.name, file.bytes, 0);
    ExpectClientScreensMatchGoldens(
        800, 600, pak, []() -> CMode* { return new PartyBoardGoldenMode; }, kPartyBoardReady,
        {PartyBoardGolden("party_board.png"), PartyBoardGolden("guild_name_dialog_dragged.png")});
}
