// The guild window and the clan window as the running client draws them on a virtual X
// display at 800 x 600 with generated bitmaps, in two scenes of one client run: the
// guild window opened on its saved member tab at (0, 34) with the six tab captions and a
// guild of five members; then the clan window at (0, 147) with its fallback pictures.
// Skipped where no virtual X server can be started.
#include "data/social/CClanInfo.h"
#include "data/social/CGuildInfo.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"
#include "tests/support/ClientOnDisplay.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/GoldenMessageTable.h"
#include "tests/support/GoldenScreenMode.h"
#include "tests/support/ImageWriters.h"
#include "tests/support/ScreenGolden.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace
{

constexpr const char* kGuildGoldenReady = "guild_golden_ready";

DPakFixture GuildArt()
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
        {"basic_interface\\grp_online", 14, 14, 0xFF40B050u},    {"basic_interface\\sys_close_off", 12, 12, 0xFFD0DCE8u},
        {"basic_interface\\sys_close_on", 12, 12, 0xFFB0C4DCu},  {"checkbox_1", 12, 12, 0xFF4070C0u},
        {"checkbox_0", 12, 12, 0xFFFFFFFFu},                     {"basic_interface\\txtbox_btn_a", 13, 13, 0xFFD0DCE8u},
        {"basic_interface\\txtbox_btn_b", 13, 13, 0xFFE0ECF8u},  {"basic_interface\\txtbox_btn_c", 13, 13, 0xFFB0BCC8u},
        {"btn_ok", 42, 20, 0xFFD0DCE8u},                         {"btn_ok_a", 42, 20, 0xFFE0ECF8u},
        {"btn_ok_b", 42, 20, 0xFFB0BCC8u},                       {"btn_ok_dis", 42, 20, 0xFFD8D8D8u},
        {"guild\\guild_arrow_up", 9, 6, 0xFF304860u},            {"guild\\guild_arrow_down", 9, 6, 0xFF304860u},
    };
    for (const auto& part : parts)
        pak.Add(ui + part.name + ".bmp", fixtures::FramedBmp(part.width, part.height, part.fill), 0);
    pak.Add(ui + "clan_system\\clan_emblem01.bmp", fixtures::FramedBmp(24, 24, 0xFF6080C0u), 0);
    pak.Add(ui + platform::AcpLiteral("illust\\펫_포포링.bmp"), fixtures::FramedBmp(100, 120, 0xFFC8B090u), 0);
    std::vector<uint32_t> chips(32 * 16, 0xFFE8ECF0u);
    chips[2 * 32 + 6] = 0xFFB8D0F0u;
    chips[6 * 32 + 14] = 0xFF90A0B8u;
    chips[2 * 32 + 10] = 0xFFC8D4E4u;
    pak.Add(ui + "colorchip.bmp", fixtures::Bmp24(32, 16, chips), 0);
    const std::map<int, std::string> shown = {
        {340, "Guild"},      {341, "Members"},     {342, "Positions"}, {343, "Skills"},   {344, "Banished"},
        {345, "Notice"},     {407, "Name"},        {503, "Position"},  {504, "Job"},      {408, "Level"},
        {506, "Share"},      {507, "Tribute"},     {2864, "Online members first"},        {3011, "%Y.%m.%d"},
        {3012, "Seen %s"},   {2355, " Clan "},     {2357, "Clan name"}, {2356, "Clan level"}, {2362, "Master"},
        {2363, "Members"},   {2364, "Territory"},  {2358, "Clan mark"}, {2359, "Allied clans"},
        {2360, "Hostile clans"}};
    pak.Add(fixtures::kMessageTableName, std::string_view(fixtures::MessageTableText(shown)), 0);
    ClientOnDisplay::AddClientInfo(pak);
    return pak;
}

CGuildInfo::Member GoldenMember(int id, const char* name, int position, const char* title, int level,
                                uint32_t tribute, int online)
{
    CGuildInfo::Member m;
    m.accountId = 2000000 + id;
    m.charId = 150000 + id;
    m.name = name;
    m.positionId = position;
    m.positionName = title;
    m.level = level;
    m.contribution = tribute;
    m.online = online;
    m.lastSeen = 1700000000u + static_cast<uint32_t>(id) * 86400u;
    return m;
}

class GuildGoldenMode : public GoldenScreenMode
{
public:
    GuildGoldenMode() : GoldenScreenMode(kGuildGoldenReady, 2) {}

protected:
    // The member tab, saved as the last tab, of a guild the player leads.
    void Place() override
    {
        g_sessionMgr.m_charId = 150001;
        g_sessionMgr.SetCharName("Aster");
        CGuildInfo& g = g_guildInfo;
        g.guildId = 77;
        g.guildName = "Emberhall";
        g.masterName = "Aster";
        g.masterCharId = 150001;
        g.playerIsMaster = 1;
        g.permissionMask = 0xFF;
        g.members = {GoldenMember(1, "Aster", 0, "Guildmaster", 52, 5200, 1),
                     GoldenMember(101, "Wren", 1, "Steward", 27, 4200, 1),
                     GoldenMember(102, "Odalys", 2, "Warden", 31, 2147483647u, 0),
                     GoldenMember(103, "Thorne", 3, "Scout", 19, 900, 0),
                     GoldenMember(302, "Calder", 4, "Member", 35, 3100, 1)};
        g.positionNames = {{0, "Guildmaster"}, {1, "Steward"}, {2, "Warden"}, {3, "Scout"}, {4, "Member"}};
        g.RecomputeShares();
        UIRectInfo& record = g_windowMgr.Layout(LAYOUT_GUILD);
        record.x = 0, record.y = 34, record.width = 400, record.height = 317, record.extras[0] = 1;
        g_windowMgr.MakeWindow(WID_GUILD);
    }
    // The clan window with its fixed pictures, at its factory place.
    void PlaceScene(int /*scene*/) override
    {
        g_clanInfo.hasClan = 1;
        g_clanInfo.clanId = 7;
        g_clanInfo.clanName = "Saltwind";
        g_clanInfo.masterName = "Ilsabet";
        g_clanInfo.onlineMembers = 12;
        g_clanInfo.mapName = "harbor";
        g_clanInfo.relations = {{0, "Tidewatch"}, {0, "Lanternfolk"}, {1, "Ashen Crows"}, {0, "Greywater"},
                                {0, "Fourth Ally"}};
        UIRectInfo& record = g_windowMgr.Layout(LAYOUT_CLAN);
        record.x = 0, record.y = 147, record.width = 400, record.height = 317;
        g_windowMgr.MakeWindow(WID_CLAN_INFO_MANAGE);
    }
};

std::string GuildGolden(const char* name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

} // namespace

TEST(GuildGolden, TheGuildAndClanWindowsMatchTheGoldenPictures)
{
    DPakFixture pak = GuildArt();
    ExpectClientScreensMatchGoldens(
        800, 600, pak, []() -> CMode* { return new GuildGoldenMode; }, kGuildGoldenReady,
        {GuildGolden("guild_member_tab.png"), GuildGolden("clan_window.png")});
}
