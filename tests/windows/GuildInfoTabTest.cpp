// The guild information tab's emblem change and the guidance windows for a player
// without a guild: which pictures of the client's emblem folder are refused (size, bytes)
// with which message box, what reaches the uploader, and the guild-name dialog docked
// at the guidance window and faded while it is dragged.
#include "data/social/CClanInfo.h"
#include "data/social/CGuildInfo.h"
#include "foundation/lua/CLuaBridge.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"
#include "tests/game/RecordingChatWnd.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/support/ImageWriters.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/ScopedRestore.h"
#include "tests/ui/UIManagerFixture.h"
#include "ui/UIMessageBox.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/text/UIEditCtrl.h"
#include "controls/lists/UIListBoxAgit.h"
#include "controls/lists/UIListBoxAgitMenu.h"
#include "windows/guild/UIAgitMessageBox.h"
#include "windows/guild/UIClanInfoManageWnd.h"
#include "windows/guild/UICreateGuildWnd.h"
#include "windows/guild/GuildWindows.h"
#include "windows/guild/IGuildEmblemUploader.h"
#include "windows/guild/UIGuildHelperWnd.h"
#include "windows/guild/UIGuildInfoManageWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

class RecordingUploader : public IGuildEmblemUploader
{
public:
    bool Upload(const std::string& fileName, int guildId) override
    {
        uploads.emplace_back(fileName, guildId);
        return !busy;
    }
    std::vector<std::pair<std::string, int>> uploads;
    bool busy = false;
};

// A picture of the size, its file grown with zero bytes to the byte count.
std::string EmblemFile(int width, int height, size_t bytes)
{
    std::vector<uint8_t> bmp = fixtures::FramedBmp(width, height, 0xFF6080C0u);
    if (bmp.size() < bytes)
        bmp.resize(bytes, 0);
    return std::string(bmp.begin(), bmp.end());
}

class GuildInfoTabTest : public UIManagerFixture
{
protected:
    GuildInfoTabTest() : UIManagerFixture(800, 600)
    {
        GuildWindows::RegisterWindowClasses();
        g_guildInfo.Clear();
        g_guildInfo.guildId = 77;
        g_guildInfo.masterName = "Aster";
        g_guildInfo.playerIsMaster = 1;
        IGuildEmblemUploader::Install(&uploader);
    }
    ~GuildInfoTabTest() override
    {
        IGuildEmblemUploader::Install(nullptr);
        g_windowMgr.Reset();
        g_guildInfo.Clear();
        GuildWindows::UnregisterWindowClasses();
    }
    // The texts of the message boxes shown since the last call; the boxes go.
    static std::vector<std::string> Boxes()
    {
        std::vector<std::string> texts;
        std::vector<UIWindow*> shown;
        for (UIWindow* w : g_windowMgr.m_windowList)
            if (auto* box = dynamic_cast<UIMessageBox*>(w))
            {
                texts.push_back(box->Text());
                shown.push_back(w);
            }
        for (UIWindow* w : shown)
            g_windowMgr.RemoveWindow(w);
        g_windowMgr.ProcessInput();
        return texts;
    }

    ScopedDataFolder data;
    NumberedMsgStrings texts{data};
    RecordingUploader uploader;
};

} // namespace

TEST_F(GuildInfoTabTest, OnlyATwentyFourSquarePictureOfAtMost51200BytesIsUploaded)
{
    data.Write("emblem\\crest.bmp", EmblemFile(24, 24, 51200));
    data.Write("emblem\\heavy.bmp", EmblemFile(24, 24, 51201));
    data.Write("emblem\\wide.bmp", EmblemFile(25, 24, 2000));
    auto* tab = dynamic_cast<UIGuildInfoManageWnd*>(g_windowMgr.MakeWindow(WID_GUILD_INFO_MANAGE));
    ASSERT_NE(tab, nullptr);
    tab->SendMsg(nullptr, 6, UIGuildInfoManageWnd::kEmblemButtonId);
    std::vector<std::string> files = tab->EmblemFiles();
    std::sort(files.begin(), files.end());
    ASSERT_EQ(files, (std::vector<std::string>{"crest.bmp", "heavy.bmp", "wide.bmp"}));
    EXPECT_NE(g_windowMgr.GetWindow(WID_COMBO_BOX), nullptr) << "the names are offered to choose from";
    const auto indexOf = [tab](const std::string& name) {
        const auto& list = tab->EmblemFiles();
        return static_cast<int>(std::find(list.begin(), list.end(), name) - list.begin());
    };
    struct Case
    {
        const char* file;
        bool busy;
        const char* box;
        size_t uploads;
    };
    const Case cases[] = {{"heavy.bmp", false, "m3587", 0},
                          {"wide.bmp", false, "m3587", 0},
                          {"crest.bmp", true, "m3586", 1},
                          {"crest.bmp", false, nullptr, 2}};
    for (const Case& c : cases)
    {
        uploader.busy = c.busy;
        tab->SendMsg(nullptr, 39, indexOf(c.file));
        const std::vector<std::string> shown = Boxes();
        EXPECT_EQ(shown, c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{}) << c.file;
        ASSERT_EQ(uploader.uploads.size(), c.uploads) << c.file;
    }
    EXPECT_EQ(uploader.uploads.back().first, "emblem\\crest.bmp") << "the file of the folder that was listed";
    EXPECT_EQ(uploader.uploads.back().second, 77);
    tab->SendMsg(nullptr, 39, 9);
    EXPECT_EQ(uploader.uploads.size(), 2u) << "an index past the list does nothing";
}

TEST_F(GuildInfoTabTest, AnEmptyEmblemFolderIsSaidAndANonMasterHasNoButtons)
{
    auto* tab = dynamic_cast<UIGuildInfoManageWnd*>(g_windowMgr.MakeWindow(WID_GUILD_INFO_MANAGE));
    ASSERT_NE(tab, nullptr);
    EXPECT_GT(tab->EmblemButton()->m_x, 0);
    tab->SendMsg(nullptr, 6, UIGuildInfoManageWnd::kEmblemButtonId);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"m3037"});
    g_guildInfo.playerIsMaster = 0;
    tab->SendMsg(nullptr, 60);
    EXPECT_EQ(tab->EmblemButton()->m_x, -200);
    EXPECT_EQ(tab->DisbandButton()->m_y, -200);
}

TEST_F(GuildInfoTabTest, TheRelationMenuIsTheMastersAndAFourthAllyCannotBeChosen)
{
    g_guildInfo.relations = {{701, 0, "Tidewatch"}, {702, 1, "Ashen Crows"}, {703, 0, "Lanternfolk"},
                             {704, 0, "Greywater"}, {705, 0, "Fourth"}};
    auto* tab = dynamic_cast<UIGuildInfoManageWnd*>(g_windowMgr.MakeWindow(WID_GUILD_INFO_MANAGE));
    ASSERT_NE(tab, nullptr);
    tab->OnRBtnUp(210, 157 + 16 * 2 + 4);
    EXPECT_EQ(tab->SelectedAlly(), 2);
    EXPECT_EQ(tab->MenuEntries().size(), 1u);
    EXPECT_NE(g_windowMgr.GetWindow(WID_MENU), nullptr);
    // Below the third row: a row of the box but no ally; the enemy selection goes.
    tab->OnRBtnUp(210, 232 + 2);
    EXPECT_EQ(tab->SelectedEnemy(), 0);
    tab->OnRBtnUp(210, 157 + 16 * 2 + 14);
    EXPECT_EQ(tab->SelectedEnemy(), -1);
    g_guildInfo.playerIsMaster = 0;
    g_windowMgr.DeleteWindow(WID_MENU);
    g_windowMgr.ProcessInput();
    tab->OnRBtnUp(210, 232 + 2);
    EXPECT_TRUE(tab->MenuEntries().empty());
    EXPECT_EQ(g_windowMgr.GetWindow(WID_MENU), nullptr) << "no menu for a member";
}

TEST_F(GuildInfoTabTest, TheCreateDialogTogglesAndFollowsTheGuidanceWindowAtHalfAlpha)
{
    auto* helper = dynamic_cast<UIGuildHelperWnd*>(g_windowMgr.MakeWindow(WID_GUILD_HELPER));
    ASSERT_NE(helper, nullptr);
    helper->SendMsg(nullptr, 6, UIGuildHelperWnd::kCreateId);
    UIWindow* create = g_windowMgr.GetWindow(WID_CREATE_GUILD);
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create->m_x, helper->m_x + helper->m_width + 2);
    EXPECT_EQ(create->m_y, helper->m_y);
    helper->OnLBtnDown(20, 5);
    EXPECT_EQ(create->m_alphaTarget, 128u);
    helper->Move(helper->m_x + 30, helper->m_y + 40);
    helper->OnMouseMove(20, 5);
    EXPECT_EQ(create->m_x, helper->m_x + helper->m_width + 2) << "docked at the right edge";
    EXPECT_EQ(create->m_y, helper->m_y);
    helper->OnLBtnUp(20, 5);
    EXPECT_EQ(create->m_alphaTarget, 255u);
    helper->SendMsg(nullptr, 6, UIGuildHelperWnd::kCreateId);
    g_windowMgr.ProcessInput();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_CREATE_GUILD), nullptr) << "the second press closes it";
}

TEST_F(GuildInfoTabTest, ANamelessCastleLeavesNoRowAndTheMenuActsOnTheClickedRowsCastle)
{
    CLuaBridge lua;
    lua.Open();
    const char script[] = "function get_agit_name(id) if id == 3 then return '' end return 'Keep ' .. id end\n"
                          "function get_agit_costzeny(id, siege) if siege then return 900 end return 300 end\n";
    ASSERT_TRUE(lua.RunBuffer(script, static_cast<int>(sizeof script - 1)));
    ScopedRestore<CLuaBridge*> bridge{g_sessionMgr.m_sessionLua, &lua};
    g_guildInfo.agitIds = {3, 5, 9};
    auto* tab = dynamic_cast<UIGuildInfoManageWnd*>(g_windowMgr.MakeWindow(WID_GUILD_INFO_MANAGE));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->CastleList()->m_lines, (std::vector<std::string>{"Keep 5", "Keep 9"}));
    EXPECT_EQ(tab->CastleRowIds(), (std::vector<int>{5, 9}));
    // A right click on the second row opens the menu beside it for that castle.
    tab->CastleList()->OnRBtnDown(10, 13 + 4);
    EXPECT_TRUE(tab->CastleMenu()->m_show);
    EXPECT_EQ(tab->CastleMenu()->m_castleIndex, 1);
    EXPECT_EQ(tab->CastleMenu()->m_y, tab->CastleList()->m_y + 13 + 2);
    const size_t before = g_windowMgr.m_windowList.size();
    tab->RunCastleAction(0);
    ASSERT_EQ(g_windowMgr.m_windowList.size(), before + 1) << "the confirmation box";
    auto* box = dynamic_cast<UIAgitMessageBox*>(g_windowMgr.m_windowList.back());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_castleId, 9) << "the castle of the row, not of the third id";
    EXPECT_EQ(box->m_width, 310);
    tab->SendMsg(nullptr, UIListBoxAgit::kHideMenuMsg);
    EXPECT_FALSE(tab->CastleMenu()->m_show);
    EXPECT_EQ(tab->CastleMenu()->m_castleIndex, -1);
}

TEST_F(GuildInfoTabTest, TheClanWindowFallsBackToTheFirstEmblemAndShowsNoneOutsideAClan)
{
    const std::string clan = "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\clan_system\\";
    data.Write(clan + "clan_emblem01.bmp", EmblemFile(24, 24, 0));
    data.Write(clan + "clan_emblem04.bmp", EmblemFile(24, 24, 0));
    struct Case
    {
        uint8_t inClan;
        int clanId;
        const char* emblem; // null: none
    };
    const Case cases[] = {{1, 4, "clan_emblem04.bmp"}, {1, 6, "clan_emblem01.bmp"}, {0, 4, nullptr}};
    for (const Case& c : cases)
    {
        g_clanInfo.Reset();
        g_clanInfo.hasClan = c.inClan;
        g_clanInfo.clanId = c.clanId;
        auto* w = dynamic_cast<UIClanInfoManageWnd*>(g_windowMgr.MakeWindow(WID_CLAN_INFO_MANAGE));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->m_width, 400);
        EXPECT_EQ(w->m_height, 317);
        const CBitmapRes* expected =
            c.emblem ? GetUIBitmap(UIPath((std::string("clan_system\\") + c.emblem).c_str())) : nullptr;
        EXPECT_EQ(w->Emblem(), expected) << "clan " << c.clanId;
        EXPECT_EQ(g_clanInfo.level, c.inClan ? 1 : 0);
        g_windowMgr.DeleteWindow(WID_CLAN_INFO_MANAGE);
        g_windowMgr.ProcessInput();
    }
    g_clanInfo.Reset();
}

TEST_F(GuildInfoTabTest, TheGuildNameDialogRefusesAnEmptyNameAndAnItemLink)
{
    auto* create = dynamic_cast<UICreateGuildWnd*>(g_windowMgr.MakeWindow(WID_CREATE_GUILD));
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create->Mode(), 0);
    auto* disband = dynamic_cast<UICreateGuildWnd*>(g_windowMgr.MakeWindow(WID_CREATE_GUILD2));
    ASSERT_NE(disband, nullptr);
    EXPECT_EQ(disband->Mode(), 1);
    const std::pair<const char*, const char*> cases[] = {{"", "m2080"}, {"<ITEML>x</ITEML>", "m2812"}};
    for (const auto& [name, line] : cases)
    {
        RecordingChatWnd::s_lines.clear();
        create->NameBox()->SetText(name);
        create->SendMsg(nullptr, 6, UICreateGuildWnd::kOkId);
        ASSERT_EQ(RecordingChatWnd::s_lines.size(), 1u) << name;
        EXPECT_EQ(RecordingChatWnd::s_lines[0].first, line);
        EXPECT_EQ(RecordingChatWnd::s_lines[0].second, 0x0000FFu);
    }
    EXPECT_NE(g_windowMgr.GetWindow(WID_CREATE_GUILD), nullptr) << "the dialog stays for another name";
}
