// The guild window's tabs and dialogs as the player uses them: tab switches under the
// permission mask with the shared record, the member and position tabs' changes and the
// requests they send (bytes as the map server receives them), the member sort with code
// page names, the menu rules, the banished and all-guild lists, the notice and the
// reason dialogs.
#include "windows/guild/GuildWindows.h"
#include "app/CModeMgr.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/lists/UIListBoxAgit.h"
#include "controls/lists/UIListBoxAgitMenu.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/text/UIEditCtrl3.h"
#include "controls/text/UIEditCtrlVarId.h"
#include "controls/text/UIStaticText.h"
#include "data/social/CGuildInfo.h"
#include "data/social/CPlayerNameDictionary.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/CTextFilter.h"
#include "game/mode/CGameMode.h"
#include "game/packets/CPacketDispatch.h"
#include "platform/text/CodePage.h"
#include "resource/CResMgr.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"
#include "session/CSessionOptions.h"
#include "session/ISpritePathBuilder.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/controls/SurfacePixel.h"
#include "tests/game/GameModeOnMap.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/game/RecordingChatWnd.h"
#include "tests/game/RequestCapture.h"
#include "tests/support/ActWriter.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/SprWriter.h"
#include "tests/support/UIWindowFactoryAccess.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/ui/ModalAnswerMode.h"
#include "tests/ui/UIManagerFixture.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/common/UIComboBoxWnd.h"
#include "windows/guild/UIAgitMessageBox.h"
#include "windows/guild/UIGuildBanReasonDescWnd.h"
#include "windows/guild/UIGuildBanishedMemberWnd.h"
#include "windows/guild/UIGuildInfoManageWnd.h"
#include "windows/guild/UIGuildLeaveReasonDescWnd.h"
#include "windows/guild/UIGuildMemberManageWnd.h"
#include "windows/guild/UIGuildNoticeWnd.h"
#include "windows/guild/UIGuildPositionManageWnd.h"
#include "windows/guild/UIGuildSkillWnd.h"
#include "windows/guild/UIGuildTotalInfoWnd.h"
#include "windows/guild/UIGuildWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace
{

using Bytes = std::vector<uint8_t>;

uint16_t U16At(const Bytes& b, size_t at)
{
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

uint32_t U32At(const Bytes& b, size_t at)
{
    return static_cast<uint32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24));
}

std::vector<Bytes> WithId(const std::vector<Bytes>& sent, uint16_t id)
{
    std::vector<Bytes> out;
    for (const Bytes& b : sent)
        if (b.size() >= 2 && U16At(b, 0) == id)
            out.push_back(b);
    return out;
}

CGuildInfo::Member MadeMember(int aid, int cid, const std::string& name, int position, int level, int online)
{
    CGuildInfo::Member m;
    m.accountId = aid;
    m.charId = cid;
    m.name = name;
    m.positionId = position;
    m.level = level;
    m.online = online;
    return m;
}

// Names every head "guildhead\\head.*" and its hair colour n "guildhead_n.pal".
class GuildHeadNames : public ISpritePathBuilder
{
public:
    std::string BodyName(int, int, int, int, int) override { return ""; }
    std::string BodyPaletteName(int, int, int, int, int) override { return ""; }
    std::string HeadName(int kind, int, int, int&) override { return kind ? "guildhead\\head.spr" : "guildhead\\head.act"; }
    std::string HeadPaletteName(int, int, int, int palette) override
    {
        return "guildhead_" + std::to_string(palette) + ".pal";
    }
    std::string AccessoryName(int, int, int, int) override { return ""; }
    std::string ShieldName(int, int, int, int) override { return ""; }
    std::string RobeName(int, int, int, int, bool) override { return ""; }
    std::string ImfName(int, int) override { return ""; }
};

// The client's options as a freshly started client holds them, in place while the object
// lives; the session has none before and after.
class ScopedDefaultOptions
{
public:
    ScopedDefaultOptions() { g_sessionMgr.m_options = std::make_unique<CSessionOptions>(m_lua); }
    ~ScopedDefaultOptions() { g_sessionMgr.m_options.reset(); }
    ScopedDefaultOptions(const ScopedDefaultOptions&) = delete;
    ScopedDefaultOptions& operator=(const ScopedDefaultOptions&) = delete;
    CSessionOptions& Get() { return *g_sessionMgr.m_options; }

private:
    CLuaBridge m_lua;
};

class GuildWindowsTest : public UIManagerFixture
{
protected:
    GuildWindowsTest() : UIManagerFixture(800, 600)
    {
        GuildWindows::RegisterWindowClasses();
        g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
        g_guildInfo.Clear();
        g_guildInfo.guildId = 77;
        g_guildInfo.guildName = "Emberhall";
        g_guildInfo.masterName = "Aster";
        g_guildInfo.masterCharId = 150001;
        g_guildInfo.playerIsMaster = 1;
        g_guildInfo.permissionMask = 0xFF;
        g_sessionMgr.m_accountId = 2000001;
        g_sessionMgr.m_charId = 150001;
        g_sessionMgr.SetCharName("Aster");
        g_playerNameDictionary.Clear();
        for (int id = 0; id < 6; ++id)
            g_guildInfo.positionNames[id] = "Rank" + std::to_string(id);
    }
    ~GuildWindowsTest() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_guildInfo.Clear();
        g_playerNameDictionary.Clear();
        g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
        UnregisterWindowClasses(GuildWindows::RegisterWindowClasses);
    }
    static UIRectInfo& Record() { return g_windowMgr.Layout(LAYOUT_GUILD); }
    // The open (not queued for deletion) tab window, or null.
    static UIGuildWnd* OpenTab()
    {
        for (int id = WID_GUILD_INFO_MANAGE; id <= WID_GUILD_TOTAL_INFO; ++id)
            if (UIWindow* w = g_windowMgr.GetWindow(id))
            {
                const auto& queue = g_windowMgr.m_deleteQueue;
                if (std::find(queue.begin(), queue.end(), w) == queue.end())
                    return dynamic_cast<UIGuildWnd*>(w);
            }
        return nullptr;
    }
    std::vector<Bytes> Sent() { return requests.Sent(map.mode); }
    // The texts drawn on the row at y, by x.
    std::vector<std::pair<int, std::string>> DrawnAt(int y) const
    {
        std::vector<std::pair<int, std::string>> out;
        for (const TextDraw& d : text.draws)
            if (d.y == y)
                out.emplace_back(d.x, d.text);
        std::sort(out.begin(), out.end());
        return out;
    }
    // The labels standing on the list, top to bottom and left to right (the unused ones
    // wait off the window).
    static std::vector<std::string> ShownLabels(const UIWindow* w)
    {
        std::vector<const UIStaticText*> shown;
        for (const UIWindow* c : w->m_children)
            if (const auto* label = dynamic_cast<const UIStaticText*>(c); label && label->m_x >= 0 && label->m_y > 60)
                shown.push_back(label);
        std::sort(shown.begin(), shown.end(), [](const UIStaticText* a, const UIStaticText* b) {
            return std::make_pair(a->m_y, a->m_x) < std::make_pair(b->m_y, b->m_x);
        });
        std::vector<std::string> texts;
        for (const UIStaticText* label : shown)
            texts.push_back(label->m_shownText);
        return texts;
    }

    GameModeOnMap map{std::vector<std::string>(8, "........")};
    NumberedMsgStrings texts{map.data};
    RequestCapture requests;
    ScopedRestore<int> accountId{g_sessionMgr.m_accountId};
    ScopedRestore<int> charId{g_sessionMgr.m_charId};
};

} // namespace

TEST_F(GuildWindowsTest, ATabSwitchFollowsThePermissionMaskAndKeepsThePlaceAndTab)
{
    struct Case
    {
        int mask;
        int tab;
        bool opens;
    };
    const Case cases[] = {
        {-1, 1, true},  {-1, 5, true},    {-1, 6, false},  {0, 0, true},     {0, 3, true},  {0, 1, false},
        {0, 2, false},  {0x01, 1, true},  {0x02, 2, true}, {0x10, 4, true},  {0x10, 5, false},
        {0x80, 5, true}, {0xFF, 6, false},
    };
    for (const Case& c : cases)
    {
        g_guildInfo.permissionMask = c.mask;
        Record().x = 120, Record().y = 80, Record().width = 400, Record().height = 317, Record().extras[0] = 3;
        g_windowMgr.MakeWindow(WID_GUILD);
        UIGuildWnd* tab = OpenTab();
        ASSERT_NE(tab, nullptr);
        ASSERT_EQ(tab->GetTabIndex(), 3) << "the saved tab opens";
        EXPECT_EQ(tab->m_x, 120);
        tab->Move(140, 90);
        tab->SendMsg(tab, UIGuildWnd::kMsgSwitchTab, c.tab);
        g_windowMgr.ProcessInput();
        UIGuildWnd* now = OpenTab();
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now->GetTabIndex(), c.opens ? c.tab : 3) << "mask " << c.mask << " tab " << c.tab;
        if (c.opens)
        {
            EXPECT_EQ(now->m_x, 140) << "the new tab stands where the old one was moved";
            EXPECT_EQ(now->m_y, 90);
        }
        g_windowMgr.DeleteWindow(WID_GUILD);
        g_windowMgr.ProcessInput();
        EXPECT_EQ(Record().extras[0], c.opens ? c.tab : 3) << "the record keeps the last tab";
    }
}

// The guild key (hotkey behaviour 110) closes the guild window whichever tab it was turned
// to, and the next press opens it again on that tab, as one window.
TEST_F(GuildWindowsTest, TheGuildKeyClosesTheWindowOnWhicheverTabItShows)
{
    CLuaBridge lua;
    lua.Open();
    static const char* const guildKey = "function GetBehaviorOfHotKey2(state, key, mod) return 110 end";
    ASSERT_TRUE(lua.RunBuffer(guildKey, static_cast<int>(std::strlen(guildKey))));
    ScopedRestore<CLuaBridge*> sessionLua{g_sessionMgr.m_sessionLua, &lua};
    // The player's actor stands in guild 77.
    struct GuildMemberHost : CSessionHost
    {
        bool GetLocalPlayerGuildId(int* guildId) override
        {
            *guildId = 77;
            return true;
        }
    } host;
    CSessionHost* previousHost = &g_sessionMgr.Host();
    g_sessionMgr.SetHost(&host);
    ScopeExit restoreHost{[previousHost] { g_sessionMgr.SetHost(previousHost); }};
    auto pressKey = [] {
        EXPECT_TRUE(g_windowMgr.ExecuteHotkey(4));
        g_windowMgr.ProcessInput();
    };
    auto openTabs = [] {
        int n = 0;
        for (int id = WID_GUILD_INFO_MANAGE; id <= WID_GUILD_TOTAL_INFO; ++id)
            n += g_windowMgr.GetWindow(id) != nullptr;
        return n;
    };
    g_guildInfo.permissionMask = -1;
    Record().x = 120, Record().y = 80, Record().width = 400, Record().height = 317, Record().extras[0] = 0;
    ASSERT_NE(g_windowMgr.MakeWindow(WID_BASIC_INFO), nullptr);
    g_sessionMgr.SetStateFlag({5, 0, 0}); // the server has taken the loaded map: keys work
    ASSERT_EQ(OpenTab(), nullptr);
    pressKey();
    ASSERT_NE(OpenTab(), nullptr);
    OpenTab()->SendMsg(OpenTab(), UIGuildWnd::kMsgSwitchTab, 1);
    g_windowMgr.ProcessInput();
    ASSERT_NE(OpenTab(), nullptr);
    ASSERT_EQ(OpenTab()->GetTabIndex(), 1);

    pressKey();
    EXPECT_EQ(openTabs(), 0) << "the key closes the members tab";

    pressKey();
    ASSERT_NE(OpenTab(), nullptr);
    EXPECT_EQ(OpenTab()->GetTabIndex(), 1) << "it opens again on the last tab";
    EXPECT_EQ(openTabs(), 1);
    g_windowMgr.DeleteWindow(WID_GUILD);
    g_windowMgr.DeleteWindow(WID_BASIC_INFO);
    g_windowMgr.ProcessInput();
}

TEST_F(GuildWindowsTest, AnInvalidRecordIsResetAndTheStripIgnoresClicksPastTheSixthTab)
{
    // A place saved on a larger screen lies off this 800 x 600 one.
    Record().x = 700, Record().y = 100, Record().width = 400, Record().height = 317, Record().extras[0] = 2;
    g_windowMgr.MakeWindow(WID_GUILD);
    UIGuildWnd* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->GetTabIndex(), 0);
    // The default place (0, 34), moved down clear of the status panel it would cover.
    ASSERT_NE(g_windowMgr.GetWindow(WID_BASIC_INFO), nullptr);
    EXPECT_EQ(tab->m_x, 0);
    EXPECT_EQ(tab->m_y, g_windowMgr.GetWindow(WID_BASIC_INFO)->m_height);
    tab->OnLBtnDown(396, 30);
    g_windowMgr.ProcessInput();
    EXPECT_EQ(OpenTab()->GetTabIndex(), 0) << "x / 66 = 6 is no tab";
    tab->OnLBtnDown(66 * 5 + 10, 30);
    g_windowMgr.ProcessInput();
    ASSERT_NE(OpenTab(), nullptr);
    EXPECT_EQ(OpenTab()->GetTabIndex(), 5);
    g_windowMgr.DeleteWindow(WID_GUILD);
    g_windowMgr.ProcessInput();
    // A saved tab of 6 opens the all-guild list, which no click reaches.
    Record().extras[0] = 6;
    g_windowMgr.MakeWindow(WID_GUILD);
    ASSERT_NE(OpenTab(), nullptr);
    EXPECT_EQ(OpenTab()->GetTabIndex(), 6);
    EXPECT_NE(OpenTab()->Caption(0), nullptr);
}

TEST_F(GuildWindowsTest, TheMaskIsAskedWhileUnknownAndEachTabAsksForItsData)
{
    ASSERT_TRUE(requests.connected);
    g_guildInfo.permissionMask = -1;
    g_guildInfo.masterName.clear();
    Sent();
    Record().extras[0] = 1;
    g_windowMgr.MakeWindow(WID_GUILD);
    const std::vector<Bytes> sent = Sent();
    ASSERT_EQ(WithId(sent, 0x014D).size(), 1u);
    EXPECT_EQ(WithId(sent, 0x014D)[0].size(), 2u);
    std::vector<uint32_t> kinds;
    for (const Bytes& b : WithId(sent, 0x014F))
    {
        ASSERT_EQ(b.size(), 6u);
        kinds.push_back(U32At(b, 2));
    }
    EXPECT_EQ(kinds, (std::vector<uint32_t>{0, 1})) << "basic while the master is unknown, then the members";
    EXPECT_EQ(g_guildInfo.requestFlags[1], 1);
    EXPECT_EQ(g_guildInfo.requestFlags[0], 0) << "the basic ask for the unknown master sets no flag";
    g_guildInfo.permissionMask = 0xFF;
    OpenTab()->SendMsg(nullptr, UIGuildWnd::kMsgSwitchTab, 2);
    g_windowMgr.ProcessInput();
    const std::vector<Bytes> second = Sent();
    EXPECT_TRUE(WithId(second, 0x014D).empty()) << "a known mask is not asked again";
    EXPECT_EQ(g_guildInfo.requestFlags[CGuildInfo::kPositionsRequest], 1) << "the position changes are taken now";
}

// A member list can bring a position the position names do not hold yet: the drop-down
// then offers it too, with an empty title, so that it can be given like the others.
TEST_F(GuildWindowsTest, AMembersPositionWithoutANameJoinsTheDropDownWithAnEmptyTitle)
{
    UIWindowFactory::Register(WID_COMBO_BOX, [](const UIWindowIdRow&) -> UIWindow* { return new UIComboBoxWnd; });
    const ScopeExit unregister([] {
        g_windowMgr.DeleteWindow(WID_COMBO_BOX);
        TestAccess<UIWindowFactory>::Remove(WID_COMBO_BOX);
    });
    PacketWriter list(0x0154);
    list.LengthField();
    const std::tuple<uint32_t, const char*, uint32_t> members[] = {{150001, "Aster", 0}, {150102, "Wren", 6}};
    for (const auto& [charId, name, position] : members)
    {
        g_playerNameDictionary.AddName(static_cast<int>(charId), name);
        list.U32(charId + 1850000).U32(charId).U16(0).U16(0).U16(0).U16(7).U16(40).U32(0).U32(1).U32(position)
            .Text("note", 50)
            .Text(name, 24);
    }
    ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(list.Done())));
    auto* tab = dynamic_cast<UIGuildMemberManageWnd*>(g_windowMgr.MakeWindow(WID_GUILD_MEMBER_MANAGE));
    ASSERT_NE(tab, nullptr);
    std::vector<UIWindow*> dropDowns;
    for (UIWindow* child : tab->m_children)
        if (child->m_id == UIGuildMemberManageWnd::kDropDownId)
            dropDowns.push_back(child);
    ASSERT_GE(dropDowns.size(), 2u);
    tab->SendMsg(dropDowns[1], 6, UIGuildMemberManageWnd::kDropDownId);
    auto* combo = dynamic_cast<UIComboBoxWnd*>(g_windowMgr.GetWindow(WID_COMBO_BOX));
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(combo->m_list, nullptr);
    EXPECT_EQ(combo->m_list->m_lines,
              (std::vector<std::string>{"Rank0", "Rank1", "Rank2", "Rank3", "Rank4", "Rank5", ""}));

    // The server moving the member to another unnamed position brings that one in too.
    g_windowMgr.DeleteWindow(WID_COMBO_BOX);
    g_windowMgr.OnProcess();
    ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(
        map.mode, PacketReader(PacketWriter(0x0156).LengthField().U32(150102 + 1850000).U32(150102).U32(7).Done())));
    dropDowns.clear();
    for (UIWindow* child : tab->m_children)
        if (child->m_id == UIGuildMemberManageWnd::kDropDownId)
            dropDowns.push_back(child);
    ASSERT_GE(dropDowns.size(), 2u);
    tab->SendMsg(dropDowns[1], 6, UIGuildMemberManageWnd::kDropDownId);
    combo = dynamic_cast<UIComboBoxWnd*>(g_windowMgr.GetWindow(WID_COMBO_BOX));
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(combo->m_list, nullptr);
    EXPECT_EQ(combo->m_list->m_lines.size(), 8u);
}

TEST_F(GuildWindowsTest, TheMasterSendsPositionChangesAsOneRequestOfTwelveBytesAMember)
{
    ASSERT_TRUE(requests.connected);
    g_guildInfo.AddMember(MadeMember(2000001, 150001, "Aster", 0, 90, 1));
    g_guildInfo.AddMember(MadeMember(2000102, 150102, "Wren", 2, 40, 1));
    g_guildInfo.AddMember(MadeMember(2000101, 150101, "Odalys", 3, 55, 0));
    auto* tab = dynamic_cast<UIGuildMemberManageWnd*>(g_windowMgr.MakeWindow(WID_GUILD_MEMBER_MANAGE));
    ASSERT_NE(tab, nullptr);
    Sent();
    std::vector<UIWindow*> dropDowns;
    for (UIWindow* child : tab->m_children)
        if (child->m_id == UIGuildMemberManageWnd::kDropDownId)
            dropDowns.push_back(child);
    ASSERT_EQ(dropDowns.size(), 6u);
    for (const auto& [row, position] : std::vector<std::pair<int, int>>{{2, 4}, {1, 5}, {0, 3}})
    {
        tab->SendMsg(dropDowns[static_cast<size_t>(row)], 6, UIGuildMemberManageWnd::kDropDownId);
        tab->SendMsg(nullptr, 39, position);
    }
    // Row 2 (Odalys) takes position 4, row 1 (Wren) position 5; position 0 (the master's)
    // can be neither given nor taken.
    ASSERT_EQ(tab->PendingChanges().size(), 2u) << "the master's own position stays";
    tab->SendMsg(nullptr, 6, UIGuildMemberManageWnd::kOkId);
    const std::vector<Bytes> sent = WithId(Sent(), 0x0155);
    ASSERT_EQ(sent.size(), 1u);
    const Bytes& b = sent[0];
    ASSERT_EQ(b.size(), 4u + 12u * 2u);
    EXPECT_EQ(U16At(b, 2), 28);
    // Ascending character id: Odalys (150101) before Wren (150102).
    EXPECT_EQ(U32At(b, 4), 2000101u);
    EXPECT_EQ(U32At(b, 8), 150101u);
    EXPECT_EQ(U32At(b, 12), 4u);
    EXPECT_EQ(U32At(b, 16), 2000102u);
    EXPECT_EQ(U32At(b, 24), 5u);
    EXPECT_TRUE(tab->PendingChanges().empty());
}

TEST_F(GuildWindowsTest, MorePositionChangesThanOnePacketHoldsGoOutInSeveralPackets)
{
    ASSERT_TRUE(requests.connected);
    auto& pending = g_guildInfo.pendingMemberPositions;
    for (uint32_t i = 0; i < 171; ++i)
        pending.push_back({3000000 + i, 160000 + i, 2});
    Sent();
    map.mode.SendMsg(UIGuildMemberManageWnd::kGameMsgSendPositions);
    const std::vector<Bytes> sent = WithId(Sent(), 0x0155);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].size(), 4u + 12u * 170u);
    EXPECT_EQ(sent[1].size(), 4u + 12u);
    EXPECT_EQ(U32At(sent[1], 8), 160170u);
    EXPECT_TRUE(pending.empty());
}

TEST_F(GuildWindowsTest, NamesSortByTheirWideCharactersStablyAndOnlineMembersCanComeFirst)
{
    const std::string ga = platform::AcpLiteral("가람"), na = platform::AcpLiteral("나래"), ha = platform::AcpLiteral("하늘");
    // Wide compare: Hangul after Latin letters, syllables in their code order.
    struct Case
    {
        std::string a, b;
        bool less;
    };
    const Case cases[] = {{"Alder", "Brin", true}, {"brin", "Brin", false}, {ga, na, true}, {ha, na, false},
                          {"Zed", ga, true},       {ga, ga, false},          {"Al", "Alder", true}};
    for (const Case& c : cases)
        EXPECT_EQ(UIGuildMemberManageWnd::CompareNamesWide(c.a, c.b), c.less) << c.a << " / " << c.b;

    ScopedDefaultOptions options;
    options.Get().guildMemberListSort = 0;
    g_guildInfo.AddMember(MadeMember(1, 11, ha, 1, 30, 0));
    g_guildInfo.AddMember(MadeMember(2, 12, "Corvin", 1, 30, 1));
    g_guildInfo.AddMember(MadeMember(3, 13, ga, 1, 50, 1));
    g_guildInfo.AddMember(MadeMember(4, 14, "Brin", 1, 30, 0));
    // The rows show the names the client holds for the characters.
    for (const auto& m : g_guildInfo.members)
        g_playerNameDictionary.AddName(m.charId, m.name);
    auto* tab = dynamic_cast<UIGuildMemberManageWnd*>(g_windowMgr.MakeWindow(WID_GUILD_MEMBER_MANAGE));
    ASSERT_NE(tab, nullptr);
    const auto names = [tab] {
        std::vector<std::string> out;
        for (const auto& m : tab->Members())
            out.push_back(m.name);
        return out;
    };
    tab->OnLBtnDown(10, 55);
    EXPECT_EQ(names(), (std::vector<std::string>{"Brin", "Corvin", ga, ha}));
    tab->OnLBtnDown(10, 55);
    EXPECT_EQ(names(), (std::vector<std::string>{ha, ga, "Corvin", "Brin"})) << "the second click sorts descending";
    // Level column: equal levels keep their order (stable).
    tab->SortByColumn(3);
    EXPECT_EQ(names(), (std::vector<std::string>{ha, "Corvin", "Brin", ga}));
    options.Get().guildMemberListSort = 1;
    tab->OnDraw();
    EXPECT_EQ(names(), (std::vector<std::string>{"Corvin", ga, ha, "Brin"})) << "online first, level order kept";
}

TEST_F(GuildWindowsTest, TheMemberMenuOffersWhatThePlayerMayDo)
{
    g_guildInfo.AddMember(MadeMember(2000001, 150001, "Aster", 0, 90, 1));
    g_guildInfo.AddMember(MadeMember(2000102, 150102, "Wren", 2, 40, 1));
    g_guildInfo.AddMember(MadeMember(2000103, 150103, "Pike", 2, 40, 0));
    struct Case
    {
        int me;           // the player's character id
        int master;       // 0: not known yet
        int expelRight;
        int row;
        std::vector<int> labels;
    };
    const Case cases[] = {
        {150001, 150001, 0, 0, {}},                        // the master on himself
        {150001, 150001, 0, 1, {509, 2923, 2043, 2808}},  // the master on an online member
        {150001, 150001, 0, 2, {509, 2923, 2808}},        // ... and on an offline one
        {150102, 150001, 0, 1, {508}},                    // a member on himself
        {150102, 150001, 1, 0, {2043, 2808}},             // the expel right never reaches the master
        {150102, 150001, 1, 2, {509, 2808}},
        {150102, 0, 1, 2, {509, 2808}},                   // master unknown: by name
        {150102, 0, 0, 1, {508}},
    };
    for (const Case& c : cases)
    {
        g_sessionMgr.m_charId = c.me;
        g_sessionMgr.SetCharName(c.me == 150001 ? "Aster" : "Wren");
        g_guildInfo.masterCharId = c.master;
        g_guildInfo.flagBit4 = c.expelRight;
        auto* tab = dynamic_cast<UIGuildMemberManageWnd*>(g_windowMgr.MakeWindow(WID_GUILD_MEMBER_MANAGE));
        ASSERT_NE(tab, nullptr);
        tab->OnLBtnDown(100, 66 + 44 * c.row + 10);
        tab->BuildMenuEntries();
        std::vector<std::string> expected;
        for (int label : c.labels)
            expected.push_back("m" + std::to_string(label));
        std::vector<std::string> got;
        for (const auto& entry : tab->MenuEntries())
            got.push_back(entry.first);
        EXPECT_EQ(got, expected) << "me " << c.me << " master " << c.master << " row " << c.row;
        g_windowMgr.DeleteWindow(WID_GUILD_MEMBER_MANAGE);
        g_windowMgr.ProcessInput();
    }
}

TEST_F(GuildWindowsTest, ATaxPastFiftyIsReportedAndStoredAsFiftyAndOkSendsTheWholeEntry)
{
    ASSERT_TRUE(requests.connected);
    CGuildInfo::PositionSetting p;
    p.rankValue = 1, p.positionId = 1, p.name = "Warden", p.secondValue = 10;
    g_guildInfo.positionSettings = {p};
    auto* tab = dynamic_cast<UIGuildPositionManageWnd*>(g_windowMgr.MakeWindow(WID_GUILD_POSITION_MANAGE));
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(tab->TaxEdit(0), nullptr);
    Sent();
    RecordingChatWnd::s_lines.clear();
    struct Case
    {
        const char* typed;
        int stored;
        bool reported;
    };
    const Case cases[] = {{"55", 50, true}, {"-3", 0, true}, {"12", 12, false}, {"x", 0, false}};
    for (const Case& c : cases)
    {
        RecordingChatWnd::s_lines.clear();
        tab->TaxEdit(0)->SetText(c.typed);
        tab->SendMsg(tab->TaxEdit(0), 6, UIGuildPositionManageWnd::kTaxEditId);
        ASSERT_EQ(tab->PendingChanges().count(1), 1u);
        EXPECT_EQ(tab->PendingChanges().at(1).secondValue, c.stored) << c.typed;
        EXPECT_EQ(!RecordingChatWnd::s_lines.empty(), c.reported) << c.typed;
        if (c.reported && !RecordingChatWnd::s_lines.empty())
        {
            EXPECT_EQ(RecordingChatWnd::s_lines[0].first, "m3486");
            EXPECT_EQ(RecordingChatWnd::s_lines[0].second, 0x0000FFu) << "red";
        }
    }
    // A title longer than the packet field is cut on a whole character.
    const std::string wide = platform::AcpLiteral("가나다라마바사아자차카타");
    tab->TitleEdit(0)->SetText(wide.c_str());
    tab->SendMsg(tab->TitleEdit(0), 6, UIGuildPositionManageWnd::kTitleEditId);
    const std::string title = tab->PendingChanges().at(1).name;
    EXPECT_LE(title.size(), 23u);
    EXPECT_EQ(platform::CodePage::ToUtf16(title).find(u'\uFFFD'), std::u16string::npos) << "no half character";
    tab->SendMsg(nullptr, 6, UIGuildPositionManageWnd::kOkId);
    const std::vector<Bytes> sent = WithId(Sent(), 0x0161);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 44u);
    EXPECT_EQ(U32At(sent[0], 4), 1u);
    EXPECT_EQ(U32At(sent[0], 16), 0u) << "the last tax typed was no number";
    EXPECT_TRUE(tab->PendingChanges().empty());
}

// The master ticks a position's rights as a player does; a right ticked and unticked again
// still goes out, and the request carries each right in its own bit beside the rank, the
// tax and the title.
TEST_F(GuildWindowsTest, TickedRightsGoOutInTheirOwnBitsWithTheRankTaxAndTitle)
{
    ASSERT_TRUE(requests.connected);
    CGuildInfo::PositionSetting p;
    p.rankValue = 3, p.positionId = 4, p.name = "Warden", p.secondValue = 10;
    g_guildInfo.positionSettings = {p};
    auto* tab = dynamic_cast<UIGuildPositionManageWnd*>(g_windowMgr.MakeWindow(WID_GUILD_POSITION_MANAGE));
    ASSERT_NE(tab, nullptr);
    tab->DoDraw(0);
    Sent();
    const auto click = [tab](int right) {
        UICheckBox* box = tab->RightBox(0, right);
        ASSERT_NE(box, nullptr);
        box->OnLBtnDown(2, 2);
    };
    click(0); // invite on
    click(0); // and off again
    EXPECT_EQ(tab->PendingChanges().count(4), 1u) << "the entry stays pending";
    click(1); // punish
    click(2); // storage
    tab->SendMsg(nullptr, 6, UIGuildPositionManageWnd::kOkId);
    const std::vector<Bytes> sent = WithId(Sent(), 0x0161);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 44u);
    EXPECT_EQ(U32At(sent[0], 4), 4u) << "position id";
    EXPECT_EQ(U32At(sent[0], 8), 0x110u) << "punish and storage, not invite";
    EXPECT_EQ(U32At(sent[0], 12), 3u) << "rank";
    EXPECT_EQ(U32At(sent[0], 16), 10u) << "tax";
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data()) + 20), "Warden");
}

TEST_F(GuildWindowsTest, TheNoticeCountsItsBytesAndSendsOneHundredEightySixBytes)
{
    ASSERT_TRUE(requests.connected);
    g_guildInfo.noticeTitle = "Muster";
    g_guildInfo.noticeText = "";
    auto* tab = dynamic_cast<UIGuildNoticeWnd*>(g_windowMgr.MakeWindow(WID_GUILD_NOTICE));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->CounterText(), "[0/119]");
    tab->Body()->SetText(std::string(130, 'q').c_str());
    EXPECT_EQ(tab->CounterText(), "[119/119]") << "the box holds the packet's 119 bytes";
    tab->Subject()->SetText(std::string(70, 's').c_str());
    EXPECT_EQ(tab->Subject()->GetText().size(), 60u) << "the subject box takes 60 bytes; the packet keeps 59";
    Sent();
    tab->SendMsg(nullptr, 6, UIGuildNoticeWnd::kSendId);
    const std::vector<Bytes> sent = WithId(Sent(), 0x016E);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 186u);
    EXPECT_EQ(U32At(sent[0], 2), 77u);
    EXPECT_EQ(sent[0][6 + 58], 's');
    EXPECT_EQ(sent[0][6 + 59], 0);
    EXPECT_EQ(sent[0][66 + 118], 'q');
    EXPECT_EQ(sent[0][66 + 119], 0);
    // A member who is not the master sends nothing.
    g_guildInfo.playerIsMaster = 0;
    tab->SendMsg(nullptr, 6, UIGuildNoticeWnd::kSendId);
    EXPECT_TRUE(WithId(Sent(), 0x016E).empty());
    // A forbidden word in the body refuses the master's notice with a message box.
    g_guildInfo.playerIsMaster = 1;
    ScopedRestore<CTextFilter> filter{g_textFilter};
    g_textFilter.AddWord("grim");
    tab->Body()->SetText("a grim muster");
    {
        ModalAnswerMode answer(179);
        tab->SendMsg(nullptr, 6, UIGuildNoticeWnd::kSendId);
        EXPECT_EQ(answer.asked, std::vector<std::string>{"m14"});
    }
    g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
    EXPECT_TRUE(WithId(Sent(), 0x016E).empty());
}

TEST_F(GuildWindowsTest, EnterInTheReasonDialogsSendsFiftyFourBytes)
{
    ASSERT_TRUE(requests.connected);
    auto* leave = dynamic_cast<UIGuildLeaveReasonDescWnd*>(g_windowMgr.MakeWindow(WID_GUILD_LEAVE_REASON_DESC));
    ASSERT_NE(leave, nullptr);
    EXPECT_EQ(leave->m_width, 280);
    EXPECT_EQ(leave->m_height, 80);
    leave->Reason()->SetText(std::string(45, 'r').c_str());
    Sent();
    leave->SendMsg(nullptr, 0);
    std::vector<Bytes> sent = WithId(Sent(), 0x0159);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 54u);
    EXPECT_EQ(U32At(sent[0], 2), 77u);
    EXPECT_EQ(U32At(sent[0], 6), 2000001u);
    EXPECT_EQ(U32At(sent[0], 10), 150001u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&sent[0][14])), std::string(39, 'r'));
    g_windowMgr.ProcessInput();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_GUILD_LEAVE_REASON_DESC), nullptr);

    auto* ban = dynamic_cast<UIGuildBanReasonDescWnd*>(g_windowMgr.MakeWindow(WID_GUILD_BAN_REASON_DESC));
    ASSERT_NE(ban, nullptr);
    const SGuildMemberIds target{77, 2000102, 150102};
    ban->SendMsg(nullptr, 34, reinterpret_cast<intptr_t>(&target));
    ban->SendMsg(nullptr, 0);
    sent = WithId(Sent(), 0x015B);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 54u);
    EXPECT_EQ(U32At(sent[0], 6), 2000102u);
    EXPECT_EQ(U32At(sent[0], 10), 150102u);
    EXPECT_EQ(sent[0][14], 0) << "an empty reason is an empty field";
}

TEST_F(GuildWindowsTest, TheBanishedListPagesItsRowsAndMasksForbiddenReasons)
{
    ASSERT_TRUE(requests.connected);
    ScopedRestore<CTextFilter> filter{g_textFilter};
    g_textFilter.AddWord("grim");
    Sent();
    auto* tab = dynamic_cast<UIGuildBanishedMemberWnd*>(g_windowMgr.MakeWindow(WID_GUILD_BANISHED_MEMBER));
    ASSERT_NE(tab, nullptr);
    std::vector<uint32_t> kinds;
    for (const Bytes& b : WithId(Sent(), 0x014F))
        kinds.push_back(U32At(b, 2));
    EXPECT_EQ(kinds, std::vector<uint32_t>{4});
    EXPECT_EQ(g_guildInfo.requestFlags[4], 1);

    // Empty: the captions over the empty grid, and a click picks nothing.
    text.draws.clear();
    tab->OnDraw();
    EXPECT_EQ(DrawnAt(49), (std::vector<std::pair<int, std::string>>{{8, "m407"}, {91, "m462"}}));
    EXPECT_TRUE(ShownLabels(tab).empty());
    tab->OnLBtnDown(50, 70);
    EXPECT_EQ(tab->Selected(), -1);

    // Fourteen banished members arrive: eleven rows at a time, three more to scroll to.
    for (int i = 0; i < 14; ++i)
        g_guildInfo.expelled.push_back(
            {150200 + i, "Exile" + std::to_string(i), i == 4 ? "a grim deed" : "reason " + std::to_string(i)});
    // A reason past 259 bytes is cut on a whole character.
    g_guildInfo.expelled[1].reason = std::string(258, 'a') + "\xB0\xA1";
    tab->SendMsg(nullptr, 60);
    tab->OnDraw();
    std::vector<std::string> labels = ShownLabels(tab);
    ASSERT_EQ(labels.size(), 22u);
    EXPECT_EQ(labels[0], "Exile0");
    EXPECT_EQ(labels[1], "reason 0");
    EXPECT_EQ(labels[3], std::string(258, 'a'));
    EXPECT_EQ(labels[9], "a **** deed") << "the forbidden word is masked";
    EXPECT_EQ(tab->SendMsg(nullptr, 7, 5), 3) << "the scroll stops at the last row";
    tab->OnDraw();
    labels = ShownLabels(tab);
    EXPECT_EQ(labels.front(), "Exile3");
    EXPECT_EQ(labels[labels.size() - 2], "Exile13");
    tab->OnLBtnDown(50, 65 + 19 * 2 + 5);
    EXPECT_EQ(tab->Selected(), 5) << "the third row shown";
    tab->OnLBtnDown(50, 274);
    EXPECT_EQ(tab->Selected(), -1) << "below the rows";
    EXPECT_EQ(tab->SendMsg(nullptr, 9), -3) << "a page up from the fourth row goes to the first";
    EXPECT_EQ(tab->SendMsg(nullptr, 9), 0);
    tab->OnWheel(-120);
    tab->OnDraw();
    EXPECT_EQ(ShownLabels(tab).front(), "Exile3") << "the wheel scrolls three rows";
}

TEST_F(GuildWindowsTest, TheAllGuildListOpensFromTheSavedTabWithItsCaptionsAndRows)
{
    ASSERT_TRUE(requests.connected);
    g_guildInfo.masterName.clear();
    Sent();
    Record().extras[0] = 6;
    g_windowMgr.MakeWindow(WID_GUILD);
    auto* tab = dynamic_cast<UIGuildTotalInfoWnd*>(OpenTab());
    ASSERT_NE(tab, nullptr);
    std::vector<uint32_t> kinds;
    for (const Bytes& b : WithId(Sent(), 0x014F))
        kinds.push_back(U32At(b, 2));
    EXPECT_EQ(kinds, (std::vector<uint32_t>{0, 5}));
    EXPECT_EQ(g_guildInfo.requestFlags[5], 0) << "the all-guild ask sets no flag";
    text.draws.clear();
    tab->OnDraw();
    EXPECT_EQ(DrawnAt(49), (std::vector<std::pair<int, std::string>>{
                               {8, "m517"}, {160, "m518"}, {243, "m519"}, {314, "m520"}}));
    EXPECT_TRUE(DrawnAt(68).empty()) << "no guild is listed";

    for (int i = 0; i < 13; ++i)
        g_guildInfo.allGuilds.push_back({"Order" + std::to_string(i), 10 + i, 20 + i, 56, i + 1});
    tab->SendMsg(nullptr, 60);
    text.draws.clear();
    tab->OnDraw();
    EXPECT_EQ(DrawnAt(68), (std::vector<std::pair<int, std::string>>{{160, "10"}, {243, "20/56"}, {314, "1"}}));
    const std::vector<std::string> labels = ShownLabels(tab);
    ASSERT_EQ(labels.size(), 12u) << "twelve rows";
    EXPECT_EQ(labels.back(), "Order11");
    tab->OnLBtnDown(50, 292);
    EXPECT_EQ(tab->Selected(), 11) << "the twelfth row reaches down to 293";
    EXPECT_EQ(tab->SendMsg(nullptr, 10), 1) << "one more guild to scroll to";
}

TEST_F(GuildWindowsTest, TheMasterRaisesAGuildSkillWhilePointsRemain)
{
    ASSERT_TRUE(requests.connected);
    CSkillInfo raised;
    raised.skillId = 10001, raised.type = 1, raised.level = 1, raised.upgradable = 1;
    CSkillInfo top;
    top.skillId = 10002, top.type = 0, top.level = 3, top.upgradable = 0;
    CSkillInfo unlearned;
    unlearned.skillId = 10003, unlearned.level = 0, unlearned.upgradable = 0;
    g_sessionMgr.m_guildSkills = {raised, top, unlearned};
    g_guildInfo.skillPoints = 2;
    auto* tab = dynamic_cast<UIGuildSkillWnd*>(g_windowMgr.MakeWindow(WID_GUILD_SKILL));
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->Skills().size(), 2u) << "a skill neither learned nor learnable is left out";
    EXPECT_EQ(tab->LevelUpButton(0)->m_x, 78) << "an upgradable skill shows its button";
    EXPECT_LT(tab->LevelUpButton(1)->m_x, 0) << "a skill at its top does not";
    Sent();
    tab->SendMsg(nullptr, 6, UIGuildSkillWnd::kFirstLevelUpId);
    std::vector<Bytes> sent = WithId(Sent(), 0x0112);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 4u);
    EXPECT_EQ(U16At(sent[0], 2), 10001);
    g_guildInfo.skillPoints = 0;
    tab->PlaceRowButtons();
    EXPECT_LT(tab->LevelUpButton(0)->m_x, 0);
    tab->SendMsg(nullptr, 6, UIGuildSkillWnd::kFirstLevelUpId);
    EXPECT_TRUE(WithId(Sent(), 0x0112).empty());
    g_sessionMgr.m_guildSkills.clear();
}

TEST_F(GuildWindowsTest, AnActiveGuildSkillIsDraggedAsAShortcutButNotDuringAReplay)
{
    CSkillInfo active;
    active.skillId = 10010, active.type = 16, active.level = 1, active.idName = "GUILD_RALLY";
    CSkillInfo passive;
    passive.skillId = 10000, passive.type = 0, passive.level = 1, passive.idName = "GUILD_BANNER";
    g_sessionMgr.m_guildSkills = {active, passive};
    auto* tab = dynamic_cast<UIGuildSkillWnd*>(g_windowMgr.MakeWindow(WID_GUILD_SKILL));
    ASSERT_NE(tab, nullptr);
    struct Case
    {
        bool replay;
        int row;
        int dy; // pixels below the row's top
        int dragKind;
    };
    // The row's top pixel belongs to the row: a press there drags as well.
    const Case cases[] = {{false, 0, 10, UIGuildSkillWnd::kSkillDragKind},
                          {false, 0, 0, UIGuildSkillWnd::kSkillDragKind},
                          {false, 1, 10, 0},
                          {true, 0, 10, 0}};
    for (const Case& c : cases)
    {
        map.mode.m_drag = {};
        g_uiReplayHooks.isPlaying = [&c] { return c.replay; };
        const int y = 41 + UIGuildSkillWnd::kRowHeight * c.row + c.dy;
        tab->OnLBtnDown(120, y);
        EXPECT_EQ(tab->Selected(), c.row) << "a click selects in every case";
        EXPECT_EQ(map.mode.m_drag.sourceKind, c.dragKind) << "replay " << c.replay << " y " << y;
        if (c.dragKind != 0)
        {
            EXPECT_EQ(map.mode.m_drag.itemNumber, 10010);
        }
        tab->OnLBtnUp(120, y);
    }
    g_uiReplayHooks = UIReplayHooks{};
    g_sessionMgr.m_guildSkills.clear();
}

// An online member's head is the head sprite's second clip, centred in the row's first 44
// pixels at y 70 of its row, in the member's own hair colour; an offline member shows none.
TEST_F(GuildWindowsTest, AnOnlineMembersHeadIsDrawnInItsOwnHairColour)
{
    RenderRig rig(1, 64, 48);
    ASSERT_EQ(rig.result, 0);
    GuildHeadNames names;
    g_sessionMgr.SetSpritePathBuilder(&names);
    ScopeExit restoreNames([] { g_sessionMgr.SetSpritePathBuilder(nullptr); });
    constexpr uint32_t kOwnGreen = 0x00FF00, kDyedBlue = 0x0000FF;
    fixtures::SprWriter spr;
    fixtures::SprWriter::PaletteImage image;
    image.width = image.height = 4;
    image.indexes.assign(16, 1);
    spr.paletteImages.push_back(image);
    spr.palette[4 + 1] = static_cast<uint8_t>(255); // entry 1 green
    fixtures::ActWriter act;
    fixtures::ActWriter::Motion motion;
    motion.clips.resize(2);
    motion.clips[0].sprIndex = -1;
    motion.clips[1].sprIndex = 0;
    act.actions.assign(8, {motion});
    act.delays.assign(8, 4.0f);
    std::string dye(1024, '\0');
    dye[4 + 2] = static_cast<char>(255); // entry 1 blue
    const std::vector<uint8_t> sprBytes = spr.Bytes(), actBytes = act.Bytes();
    ASSERT_TRUE(map.data.Write("data\\sprite\\guildhead\\head.spr", std::string(sprBytes.begin(), sprBytes.end())));
    ASSERT_TRUE(map.data.Write("data\\sprite\\guildhead\\head.act", std::string(actBytes.begin(), actBytes.end())));
    ASSERT_TRUE(map.data.Write("data\\palette\\guildhead_3.pal", dye));

    CGuildInfo::Member own = MadeMember(2000102, 150102, "Wren", 2, 40, 1);
    CGuildInfo::Member dyed = MadeMember(2000101, 150101, "Odalys", 3, 55, 1);
    dyed.headPalette = 3;
    CGuildInfo::Member away = MadeMember(2000103, 150103, "Thorne", 3, 19, 0);
    away.headPalette = 3;
    for (const auto& m : {own, dyed, away})
        g_guildInfo.AddMember(m);
    auto* tab = dynamic_cast<UIGuildMemberManageWnd*>(g_windowMgr.MakeWindow(WID_GUILD_MEMBER_MANAGE));
    ASSERT_NE(tab, nullptr);
    tab->DoDraw(0);
    // The canvas may hold fewer bits a channel than the files.
    const auto near = [tab](int x, int y, uint32_t rgb) {
        const uint32_t p = SurfacePixel(*tab, x, y);
        for (int shift : {16, 8, 0})
            if (std::abs(static_cast<int>(p >> shift & 0xFF) - static_cast<int>(rgb >> shift & 0xFF)) > 16)
                return false;
        return true;
    };
    // A 4-pixel head: x from (44 - 4) / 2 + 6 = 26 to 29, y from 70 of its row.
    const uint32_t expected[] = {kOwnGreen, kDyedBlue, 0};
    for (int row = 0; row < 3; ++row)
    {
        const int top = 70 + UIGuildMemberManageWnd::kRowHeight * row;
        SCOPED_TRACE(row);
        if (expected[row] != 0)
        {
            EXPECT_TRUE(near(26, top, expected[row]));
            EXPECT_TRUE(near(29, top + 3, expected[row]));
            EXPECT_FALSE(near(25, top, expected[row])) << "the head is 4 pixels wide";
            EXPECT_FALSE(near(26, top - 1, expected[row]));
        }
        else
            for (uint32_t colour : {kOwnGreen, kDyedBlue})
                EXPECT_FALSE(near(26, top, colour)) << "no head for a member who is away";
    }
    g_windowMgr.DeleteWindow(WID_GUILD);
    g_windowMgr.ProcessInput();
    for (const char* name : {"guildhead\\head.spr", "guildhead\\head.act", "guildhead_3.pal"})
        if (CRes* res = CResMgr::GetInstance()->Get(name))
            CResMgr::GetInstance()->Unload(res);
}

// A name wider than its 51-pixel label ends in "..." in the member list; a short one
// stands whole.
TEST_F(GuildWindowsTest, AMemberNameWiderThanItsLabelEndsInAnEllipsis)
{
    const std::string longName = "Bartholomew Ravenscroft";
    g_guildInfo.AddMember(MadeMember(2000102, 150102, "Wren", 2, 40, 0));
    g_guildInfo.AddMember(MadeMember(2000103, 150103, longName, 3, 19, 0));
    // The list's names are the ones the client holds for the characters.
    g_playerNameDictionary.AddName(150102, "Wren");
    g_playerNameDictionary.AddName(150103, longName);
    auto* tab = dynamic_cast<UIGuildMemberManageWnd*>(g_windowMgr.MakeWindow(WID_GUILD_MEMBER_MANAGE));
    ASSERT_NE(tab, nullptr);
    tab->DoDraw(0);
    const auto shownAt = [tab](int y) -> std::string {
        for (UIWindow* child : tab->m_children)
            if (auto* label = dynamic_cast<UIStaticText*>(child); label && label->m_x == 43 && label->m_y == y)
                return label->m_shownText;
        return "(none)";
    };
    EXPECT_EQ(shownAt(83 - 4), "Wren");
    const std::string cut = shownAt(83 + UIGuildMemberManageWnd::kRowHeight - 4);
    ASSERT_GE(cut.size(), 3u) << cut;
    EXPECT_EQ(cut.substr(cut.size() - 3), "...") << cut;
    EXPECT_EQ(longName.compare(0, cut.size() - 3, cut, 0, cut.size() - 3), 0) << cut;
}

// The text of the member tab's label standing at (x, y), or "(none)".
std::string MemberLabelAt(const UIWindow* tab, int x, int y)
{
    for (const UIWindow* child : tab->m_children)
        if (const auto* label = dynamic_cast<const UIStaticText*>(child); label && label->m_x == x && label->m_y == y)
            return label->m_shownText;
    return "(none)";
}

// The check box under the list puts the members online at the top of the rows as soon as
// it is ticked, and the choice stays with the client's options.
TEST_F(GuildWindowsTest, TickingSortOnlineBringsTheMembersOnlineToTheTopRows)
{
    ScopedDefaultOptions scoped;
    CSessionOptions* options = &scoped.Get();
    options->guildMemberListSort = 0;
    g_guildInfo.AddMember(MadeMember(2000103, 150103, "Pike", 2, 40, 0));
    g_guildInfo.AddMember(MadeMember(2000102, 150102, "Wren", 2, 40, 1));
    g_playerNameDictionary.AddName(150102, "Wren");
    g_playerNameDictionary.AddName(150103, "Pike");
    auto* tab = dynamic_cast<UIGuildMemberManageWnd*>(g_windowMgr.MakeWindow(WID_GUILD_MEMBER_MANAGE));
    ASSERT_NE(tab, nullptr);
    tab->DoDraw(0);
    EXPECT_EQ(MemberLabelAt(tab, 43, 83 - 4), "Pike");
    UICheckBox* box = nullptr;
    for (UIWindow* child : tab->m_children)
        if (auto* b = dynamic_cast<UICheckBox*>(child); b && b->m_id == UIGuildMemberManageWnd::kSortOnlineId)
            box = b;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_x, 12);
    EXPECT_EQ(box->m_y, tab->m_height - 18);
    box->OnLBtnDown(2, 2);
    tab->DoDraw(0);
    EXPECT_EQ(MemberLabelAt(tab, 43, 83 - 4), "Wren") << "the member online comes first";
    EXPECT_EQ(MemberLabelAt(tab, 43, 83 + UIGuildMemberManageWnd::kRowHeight - 4), "Pike");
    EXPECT_EQ(options->guildMemberListSort, 1);
}

// Each row names the member's job as the member's own sex has it. A click on the job
// header sorts by the names the player's own sex gives, so two members of one job keep
// their order whichever their sexes.
TEST_F(GuildWindowsTest, TheJobColumnNamesEachMembersJobForTheMembersOwnSex)
{
    ScopedRestore<CJobLookTables> looks{g_sessionMgr.m_jobLooks};
    ScopedRestore<int> playerSex{g_sessionMgr.m_sexValue, 1};
    ScopedRestore<int> sexShown{g_sessionMgr.m_sex};
    CLuaBridge lua;
    lua.Open();
    const std::string script = "function ReqPCJobName(id) if id == 7 then return 'Kt' end return '' end\n"
                               "function ReqPCJobNameMan(id) if id == 7 then return 'Sir' end return '' end\n"
                               "function ReqPCJobNameWoman(id) if id == 7 then return 'Dame' end return '' end\n";
    ASSERT_TRUE(lua.RunBuffer(script.c_str(), static_cast<int>(script.size())));
    g_sessionMgr.m_jobLooks.BuildJobNames(lua);
    CGuildInfo::Member him = MadeMember(2000102, 150102, "Wren", 2, 40, 0);
    CGuildInfo::Member her = MadeMember(2000103, 150103, "Pike", 2, 40, 0);
    him.job = her.job = 7;
    him.sex = 1;
    her.sex = 0;
    g_guildInfo.AddMember(him);
    g_guildInfo.AddMember(her);
    auto* tab = dynamic_cast<UIGuildMemberManageWnd*>(g_windowMgr.MakeWindow(WID_GUILD_MEMBER_MANAGE));
    ASSERT_NE(tab, nullptr);
    const auto jobs = [tab] {
        tab->DoDraw(0);
        return std::vector<std::string>{MemberLabelAt(tab, 175, 83), MemberLabelAt(tab, 175, 83 + UIGuildMemberManageWnd::kRowHeight)};
    };
    EXPECT_EQ(jobs(), (std::vector<std::string>{"Sir", "Dame"}));
    for (const char* direction : {"ascending", "descending"})
    {
        tab->OnLBtnDown(175, 55);
        EXPECT_EQ(jobs(), (std::vector<std::string>{"Sir", "Dame"})) << direction;
    }
}

// A member list whose names never reached the client's name dictionary (the oldest list
// form) shows those members as nameless, as for any character the client has no name
// for, and their actions wait for the name, which is asked of the map server; a name the
// dictionary holds is shown.
TEST_F(GuildWindowsTest, AMemberWhoseNameTheClientLacksIsShownNamelessAndItsActionsWait)
{
    g_playerNameDictionary.AddName(150102, "Wrenna");
    PacketWriter list(0x0154);
    list.LengthField();
    const std::pair<uint32_t, const char*> members[] = {{150102, "Wren"}, {150103, "Pike"}};
    for (const auto& [charId, name] : members)
        list.U32(charId + 1850000).U32(charId).U16(0).U16(0).U16(0).U16(7).U16(40).U32(0).U32(0).U32(2)
            .Text("note", 50)
            .Text(name, 24);
    ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(list.Done())));
    auto* tab = dynamic_cast<UIGuildMemberManageWnd*>(g_windowMgr.MakeWindow(WID_GUILD_MEMBER_MANAGE));
    ASSERT_NE(tab, nullptr);
    tab->DoDraw(0);
    EXPECT_EQ(MemberLabelAt(tab, 43, 83 - 4), "Wrenna");
    EXPECT_EQ(MemberLabelAt(tab, 43, 83 + UIGuildMemberManageWnd::kRowHeight - 4), "m581");
    // The map server is asked for the missing name (0x0369), and only for it.
    std::vector<std::vector<uint8_t>> requests;
    for (uint32_t now : {7000u, 7016u})
        g_playerNameDictionary.Process(now, [&requests](const std::vector<uint8_t>& packet) { requests.push_back(packet); });
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0], (std::vector<uint8_t>{0x69, 0x03, 0x57, 0x4A, 0x02, 0x00})) << "character 150103";

    tab->OnLBtnDown(100, 66 + UIGuildMemberManageWnd::kRowHeight + 10);
    tab->BuildMenuEntries();
    const auto& entries = tab->MenuEntries();
    const auto mail = std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.first == "m2808"; });
    ASSERT_NE(mail, entries.end());
    RecordingChatWnd::s_lines.clear();
    tab->SendMsg(nullptr, 48, mail - entries.begin());
    ASSERT_EQ(RecordingChatWnd::s_lines.size(), 1u);
    EXPECT_EQ(RecordingChatWnd::s_lines[0].first, "m3041");
    EXPECT_EQ(RecordingChatWnd::s_lines[0].second, 0x0000FFu) << "red";
}

namespace
{

// The session's answers about the map: only whether it is a siege map.
class SiegeMapHost : public CSessionHost
{
public:
    int GetWorldMapFlag() override { return siege; }
    int siege = 0;
};

UIAgitMessageBox* OpenConfirmation()
{
    for (UIWindow* w : g_windowMgr.m_windowList)
        if (auto* box = dynamic_cast<UIAgitMessageBox*>(w))
        {
            const auto& queue = g_windowMgr.m_deleteQueue;
            if (std::find(queue.begin(), queue.end(), w) == queue.end())
                return box;
        }
    return nullptr;
}

} // namespace

// A right click on a castle opens its menu beside the row. The values row asks for that
// castle's defence and commerce at once; the move row asks first (OK sends the move,
// Cancel nothing) and is refused with a red line on a siege map.
TEST_F(GuildWindowsTest, TheCastleMenuMovesThereAfterAskingAndAsksForTheCastlesValues)
{
    ASSERT_TRUE(requests.connected);
    CLuaBridge lua;
    lua.Open();
    const char script[] = "function get_agit_name(id) return 'Keep ' .. id end\n"
                          "function get_agit_costzeny(id, siege) if siege then return 900 end return 300 end\n";
    ASSERT_TRUE(lua.RunBuffer(script, static_cast<int>(sizeof script - 1)));
    ScopedRestore<CLuaBridge*> bridge{g_sessionMgr.m_sessionLua, &lua};
    g_guildInfo.agitIds = {5, 9};
    auto* tab = dynamic_cast<UIGuildInfoManageWnd*>(g_windowMgr.MakeWindow(WID_GUILD_INFO_MANAGE));
    ASSERT_NE(tab, nullptr);
    UIListBoxAgit* list = tab->CastleList();
    UIListBoxAgitMenu* menu = tab->CastleMenu();
    const auto choose = [&](int castleRow, int menuRow) {
        list->OnRBtnDown(10, 13 * castleRow + 4);
        ASSERT_TRUE(menu->m_show);
        EXPECT_EQ(menu->m_x, list->m_x + list->m_width - 3);
        EXPECT_EQ(menu->m_y, list->m_y + 13 * castleRow + 2) << "beside the clicked row";
        menu->OnMouseHover(10, 16 * menuRow + 4);
        menu->OnLBtnDown(10, 16 * menuRow + 4);
        EXPECT_FALSE(menu->m_show) << "a chosen row closes the menu";
    };
    Sent();
    choose(1, 1);
    std::vector<Bytes> sent = Sent();
    ASSERT_EQ(WithId(sent, 0x0B2C).size(), 1u);
    EXPECT_EQ(WithId(sent, 0x0B2C)[0], (Bytes{0x2C, 0x0B, 9}));
    EXPECT_EQ(OpenConfirmation(), nullptr);

    SiegeMapHost host;
    CSessionHost& before = g_sessionMgr.Host();
    g_sessionMgr.SetHost(&host);
    ScopeExit restoreHost([&before] { g_sessionMgr.SetHost(&before); });
    host.siege = 1;
    RecordingChatWnd::s_lines.clear();
    choose(0, 0);
    ASSERT_EQ(RecordingChatWnd::s_lines.size(), 1u);
    EXPECT_EQ(RecordingChatWnd::s_lines[0].first, "m3633");
    EXPECT_EQ(RecordingChatWnd::s_lines[0].second, 0x0000FFu);
    EXPECT_EQ(OpenConfirmation(), nullptr) << "no move from a siege map";
    host.siege = 0;

    for (const int answer : {UIAgitMessageBox::kCancelId, UIAgitMessageBox::kOkId})
    {
        choose(0, 0);
        UIAgitMessageBox* box = OpenConfirmation();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->m_width, 310);
        EXPECT_EQ(box->m_x, (800 - 310) / 2);
        EXPECT_TRUE(Sent().empty()) << "nothing before the answer";
        box->SendMsg(nullptr, 6, answer);
        g_windowMgr.ProcessInput();
        EXPECT_EQ(OpenConfirmation(), nullptr);
        sent = Sent();
        if (answer == UIAgitMessageBox::kOkId)
        {
            ASSERT_EQ(WithId(sent, 0x0B28).size(), 1u);
            EXPECT_EQ(WithId(sent, 0x0B28)[0], (Bytes{0x28, 0x0B, 5}));
        }
        else
            EXPECT_TRUE(sent.empty());
    }
}

// The master ends an alliance or a hostility from the relation lists' menu: the packet
// names the other guild and the kind of relation.
TEST_F(GuildWindowsTest, TheMasterEndsARelationByNamingTheOtherGuildAndItsKind)
{
    ASSERT_TRUE(requests.connected);
    g_guildInfo.relations = {{701, 0, "Tidewatch"}, {702, 1, "Ashen Crows"}, {703, 0, "Lanternfolk"}};
    auto* tab = dynamic_cast<UIGuildInfoManageWnd*>(g_windowMgr.MakeWindow(WID_GUILD_INFO_MANAGE));
    ASSERT_NE(tab, nullptr);
    struct Case
    {
        int y;
        uint32_t guildId, kind;
    };
    const Case cases[] = {{157 + 16 + 4, 703, 0}, {231 + 4, 702, 1}};
    for (const Case& c : cases)
    {
        Sent();
        tab->OnRBtnUp(210, c.y);
        ASSERT_NE(g_windowMgr.GetWindow(WID_MENU), nullptr);
        tab->SendMsg(nullptr, 48, 0);
        const std::vector<Bytes> sent = WithId(Sent(), 0x0183);
        ASSERT_EQ(sent.size(), 1u) << c.guildId;
        ASSERT_EQ(sent[0].size(), 10u);
        EXPECT_EQ(U32At(sent[0], 2), c.guildId);
        EXPECT_EQ(U32At(sent[0], 6), c.kind);
    }
}

// After the server's list of changed positions the member tab lists the members by
// position again (in the direction the position column had) and the guild keeps that
// order; a master who handed the position over has no drop-downs any more.
TEST_F(GuildWindowsTest, ChangedPositionsSortTheMembersByPositionAndAFormerMasterLosesTheDropDowns)
{
    g_guildInfo.AddMember(MadeMember(2000001, 150001, "Aster", 0, 90, 1));
    g_guildInfo.AddMember(MadeMember(2000102, 150102, "Wren", 2, 40, 1));
    g_guildInfo.AddMember(MadeMember(2000101, 150101, "Odalys", 3, 55, 0));
    auto* tab = dynamic_cast<UIGuildMemberManageWnd*>(g_windowMgr.MakeWindow(WID_GUILD_MEMBER_MANAGE));
    ASSERT_NE(tab, nullptr);
    std::vector<UIWindow*> dropDowns;
    for (UIWindow* child : tab->m_children)
        if (child->m_id == UIGuildMemberManageWnd::kDropDownId)
            dropDowns.push_back(child);
    ASSERT_EQ(dropDowns.size(), 6u);
    const auto names = [](const std::vector<CGuildInfo::Member>& members) {
        std::vector<std::string> out;
        for (const auto& m : members)
            out.push_back(m.name);
        return out;
    };
    struct Case
    {
        int headerClicks; // on the position column before the change
        std::vector<std::string> order;
    };
    const Case cases[] = {{0, {"Wren", "Aster", "Odalys"}}, {2, {"Odalys", "Aster", "Wren"}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.headerClicks);
        tab->SortByColumn(3);
        for (int i = 0; i < c.headerClicks; ++i)
            tab->SortByColumn(1);
        // Wren is the master now, Aster took Wren's place.
        g_guildInfo.members[0].positionId = 2;
        g_guildInfo.members[1].positionId = 0;
        g_guildInfo.masterCharId = 150102;
        g_guildInfo.playerIsMaster = 0;
        tab->SendMsg(nullptr, 106);
        EXPECT_EQ(names(tab->Members()), c.order);
        EXPECT_EQ(names(g_guildInfo.members), c.order) << "the guild keeps the window's order";
        for (UIWindow* button : dropDowns)
            EXPECT_EQ(button->m_show, 0);
        // Back as it was for the next case.
        g_guildInfo.members = {MadeMember(2000001, 150001, "Aster", 0, 90, 1),
                               MadeMember(2000102, 150102, "Wren", 2, 40, 1),
                               MadeMember(2000101, 150101, "Odalys", 3, 55, 0)};
        g_guildInfo.playerIsMaster = 1;
        tab->SendMsg(nullptr, 60);
    }
}

// The server's changed positions reach the position tab only once a position tab asked
// for the positions; from then on the tab shows the new title and tax.
TEST_F(GuildWindowsTest, ChangedPositionsReachThePositionTabOnceItAskedForThem)
{
    g_guildInfo.playerIsMaster = 0;
    CGuildInfo::PositionSetting p;
    p.rankValue = 1, p.positionId = 1, p.name = "Warden", p.secondValue = 10;
    g_guildInfo.positionSettings = {p};
    ScopedRestore<std::function<void()>> refresh{g_guildInfo.hooks.refreshWindows,
                                                 [] { g_windowMgr.RefreshGuildWindows(); }};
    const std::vector<uint8_t> change =
        PacketWriter(0x0174).LengthField().U32(1).U32(0).U32(1).U32(8).Text("Keeper", 24).Done();
    const auto receive = [&] { ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(change))); };
    receive();
    EXPECT_EQ(g_guildInfo.positionSettings[0].name, "Warden") << "nobody asked for the positions yet";
    auto* tab = dynamic_cast<UIGuildPositionManageWnd*>(g_windowMgr.MakeWindow(WID_GUILD_POSITION_MANAGE));
    ASSERT_NE(tab, nullptr);
    const auto shown = [tab](int x) -> std::string {
        tab->DoDraw(0);
        for (UIWindow* child : tab->m_children)
            if (auto* label = dynamic_cast<UIStaticText*>(child); label && label->m_x == x && label->m_y == 68 - 2)
                return label->m_shownText;
        return "(none)";
    };
    EXPECT_EQ(shown(59), "Warden");
    receive();
    EXPECT_EQ(shown(59), "Keeper");
    EXPECT_EQ(shown(343), "8 %");
}

// Each skill row: the level ("Nv" on service 12), the SP cost or the passive mark, the
// name in black; a skill not learned yet shows its name in grey and no level.
TEST_F(GuildWindowsTest, ASkillRowShowsItsLevelAndCostOrPassiveMarkAndAnUnlearnedOneIsGrey)
{
    CSkillInfo active;
    active.skillId = 10001, active.type = 1, active.level = 3, active.spCost = 15, active.upgradable = 1;
    CSkillInfo passive;
    passive.skillId = 10002, passive.type = 0, passive.level = 2, passive.upgradable = 0;
    CSkillInfo unlearned;
    unlearned.skillId = 10003, unlearned.type = 1, unlearned.level = 0, unlearned.upgradable = 1;
    g_sessionMgr.m_guildSkills = {active, passive, unlearned};
    ScopeExit clearSkills([] { g_sessionMgr.m_guildSkills.clear(); });
    ScopedRestore<int> service{g_serviceType};
    auto* tab = dynamic_cast<UIGuildSkillWnd*>(g_windowMgr.MakeWindow(WID_GUILD_SKILL));
    ASSERT_NE(tab, nullptr);
    for (const int type : {0, 12})
    {
        SCOPED_TRACE(type);
        g_serviceType = type;
        text.draws.clear();
        tab->Invalidate();
        tab->DoDraw(0);
        const auto at = [this](int x, int y) -> const TextDraw* {
            for (const TextDraw& d : text.draws)
                if (d.x == x && d.y == y)
                    return &d;
            return nullptr;
        };
        const char* level = type == 12 ? "Nv : " : "Lv : ";
        ASSERT_NE(at(113, 58), nullptr);
        EXPECT_EQ(at(113, 58)->text, std::string(level) + "3");
        ASSERT_NE(at(212, 58), nullptr);
        EXPECT_EQ(at(212, 58)->text, "Sp : 15");
        ASSERT_NE(at(113, 58 + 34), nullptr);
        EXPECT_EQ(at(113, 58 + 34)->text, std::string(level) + "2");
        ASSERT_NE(at(212, 58 + 34), nullptr);
        EXPECT_EQ(at(212, 58 + 34)->text, "m286") << "the passive mark";
        EXPECT_EQ(at(113, 58 + 68), nullptr) << "no level for a skill not learned";
        EXPECT_EQ(at(212, 58 + 68), nullptr);
        for (int row = 0; row < 3; ++row)
        {
            const TextDraw* name = at(112, 46 + 34 * row);
            ASSERT_NE(name, nullptr) << row;
            EXPECT_EQ(name->colour, row == 2 ? 0x787878u : 0u) << row;
        }
    }
}
