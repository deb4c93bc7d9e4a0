// The guild information tab's emblem change and the guidance windows for a player
// without a guild: which pictures of the client's emblem folder are refused (size, bytes)
// with which message box, what reaches the uploader, the guild-name dialog docked at the
// guidance window and faded while it is dragged, the guidance window's saved place and
// the help text; and what the clan window shows.
#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/CMouse.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/lists/UIListBoxAgit.h"
#include "controls/lists/UIListBoxAgitMenu.h"
#include "controls/text/UIEditCtrl.h"
#include "controls/text/UITextViewer.h"
#include "data/social/CClanInfo.h"
#include "data/social/CGuildInfo.h"
#include "data/social/CGuildMgr.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/CTipList.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "platform/ui/WindowMessages.h"
#include "resource/CResMgr.h"
#include "session/CSessionMgr.h"
#include "tests/controls/SurfacePixel.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/game/RecordingChatWnd.h"
#include "tests/support/GifWriter.h"
#include "tests/support/ImageWriters.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/ui/UIManagerFixture.h"
#include "ui/UIMessageBox.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/guild/GuildWindows.h"
#include "windows/guild/IGuildEmblemUploader.h"
#include "windows/guild/UIAgitMessageBox.h"
#include "windows/guild/UIClanInfoManageWnd.h"
#include "windows/guild/UICreateGuildWnd.h"
#include "windows/guild/UIGuildHelperWnd.h"
#include "windows/guild/UIGuildInfoManageWnd.h"
#include "windows/guild/UIGuildTipWnd.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <cstdio>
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

// A GIF picture of one colour.
std::string GifPicture(uint16_t width, uint16_t height)
{
    fixtures::GifWriter gif;
    gif.width = width;
    gif.height = height;
    gif.colors = {0x000000, 0x3060C0};
    fixtures::GifWriter::Frame frame;
    frame.width = width;
    frame.height = height;
    frame.indexes.assign(static_cast<size_t>(width) * height, 1);
    gif.frames.push_back(frame);
    const std::vector<uint8_t> bytes = gif.Bytes();
    return std::string(bytes.begin(), bytes.end());
}

// An emblem as the emblem cache holds it: a 24 x 24 GIF of one frame per colour, each
// shown for a tenth of a second, compressed.
std::string CachedEmblem(const std::vector<uint32_t>& frameColours)
{
    fixtures::GifWriter gif;
    gif.width = gif.height = 24;
    gif.colors = {0x000000};
    for (size_t i = 0; i < frameColours.size(); ++i)
    {
        gif.colors.push_back(frameColours[i]);
        fixtures::GifWriter::Frame frame;
        frame.width = frame.height = 24;
        frame.indexes.assign(24 * 24, static_cast<uint8_t>(i + 1));
        frame.control = true;
        frame.delay = 10;
        gif.frames.push_back(frame);
    }
    const std::vector<uint8_t> bytes = gif.Bytes();
    std::vector<uint8_t> packed(compressBound(static_cast<uLong>(bytes.size())));
    uLongf length = static_cast<uLongf>(packed.size());
    if (compress(packed.data(), &length, bytes.data(), static_cast<uLong>(bytes.size())) != Z_OK)
        return {};
    return std::string(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(length));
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
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_guildInfo.Clear();
        UnregisterWindowClasses(GuildWindows::RegisterWindowClasses);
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
    data.Write("emblem\\flag.gif", GifPicture(24, 24));
    data.Write("emblem\\banner.gif", GifPicture(25, 24));
    auto* tab = dynamic_cast<UIGuildInfoManageWnd*>(g_windowMgr.MakeWindow(WID_GUILD_INFO_MANAGE));
    ASSERT_NE(tab, nullptr);
    tab->SendMsg(nullptr, 6, UIGuildInfoManageWnd::kEmblemButtonId);
    std::vector<std::string> files = tab->EmblemFiles();
    std::sort(files.begin(), files.end());
    ASSERT_EQ(files, (std::vector<std::string>{"banner.gif", "crest.bmp", "flag.gif", "heavy.bmp", "wide.bmp"}));
    EXPECT_EQ(tab->EmblemFiles().back().substr(tab->EmblemFiles().back().size() - 4), ".gif") << "the .bmp files first, then the .gif ones";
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
    const Case cases[] = {{"heavy.bmp", false, "m3587", 0}, {"wide.bmp", false, "m3587", 0},
                          {"banner.gif", false, "m3587", 0}, {"flag.gif", false, nullptr, 1},
                          {"crest.bmp", true, "m3586", 2},   {"crest.bmp", false, nullptr, 3}};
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
    EXPECT_EQ(uploader.uploads.size(), 3u) << "an index past the list does nothing";
}

TEST_F(GuildInfoTabTest, AnEmblemFileGoneSinceTheListingIsRefusedAsNoPicture)
{
    data.Write("emblem\\crest.bmp", EmblemFile(24, 24, 2000));
    auto* tab = dynamic_cast<UIGuildInfoManageWnd*>(g_windowMgr.MakeWindow(WID_GUILD_INFO_MANAGE));
    ASSERT_NE(tab, nullptr);
    tab->SendMsg(nullptr, 6, UIGuildInfoManageWnd::kEmblemButtonId);
    ASSERT_EQ(tab->EmblemFiles(), std::vector<std::string>{"crest.bmp"});
    // The player deletes the file while the choice is open, then picks it.
    ASSERT_EQ(std::remove((data.Folder() / "emblem/crest.bmp").c_str()), 0);
    tab->SendMsg(nullptr, 39, 0);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"m3587"}) << "no picture to register is said, not passed over";
    EXPECT_TRUE(uploader.uploads.empty());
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

namespace
{

// A press and release of the left button at a screen point, each seen by one pass of the
// window manager over the mouse, as the frames of the game would.
void ClickScreen(testsupport::ManualClock& clock, int x, int y)
{
    const auto pass = [&clock] {
        clock.Advance(600);
        g_mouse.Update();
        g_windowMgr.ProcessInput();
    };
    g_mouse.OnMessage(platform::WM_MOUSEMOVE, 0, x, y);
    pass();
    g_mouse.OnMessage(platform::WM_LBUTTONDOWN, 0, x, y);
    pass();
    g_mouse.OnMessage(platform::WM_LBUTTONUP, 0, x, y);
    pass();
}

// The player during a modal wait: reads the message box on the screen (its text, its
// size and whether the disband dialog is open yet) and clicks its OK button.
class PlayerAtTheBox : public CMode
{
public:
    explicit PlayerAtTheBox(testsupport::ManualClock& clock) : m_clock(clock)
    {
        g_modeMgr.SetCurMode(this, CModeMgr::MODE_GAME);
    }
    ~PlayerAtTheBox() override { g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN); }
    PlayerAtTheBox(const PlayerAtTheBox&) = delete;
    PlayerAtTheBox& operator=(const PlayerAtTheBox&) = delete;

    void OnUpdate() override
    {
        const auto* box = dynamic_cast<const UIMessageBox*>(g_windowMgr.m_modalWnd);
        // A box that does not take the click would hold the test: give up after a while.
        if (!box || ++m_frames > 8)
        {
            g_windowMgr.m_modalResult = UIMessageBox::kNo;
            return;
        }
        if (m_frames == 1)
        {
            seen.push_back({box->Text(), box->m_width, box->m_height,
                            g_windowMgr.GetWindow(WID_CREATE_GUILD2) != nullptr});
        }
        int x = 0, y = 0, w = 0, h = 0;
        if (!box->ButtonRect(UIMessageBox::kOk, x, y, w, h))
            return;
        int ax = 0, ay = 0;
        box->GetAbsolutePos(&ax, &ay);
        ClickScreen(m_clock, ax + x + w / 2, ay + y + h / 2);
        if (g_windowMgr.m_modalResult == UIMessageBox::kOk)
            okClicked = true;
    }

    struct Seen
    {
        std::string text;
        int width, height;
        bool dialogOpen;
    };
    std::vector<Seen> seen;
    bool okClicked = false;

private:
    testsupport::ManualClock& m_clock;
    int m_frames = 0;
};

} // namespace

// The master clicks the disband button: a message box warns that the guild storage's
// items are lost, and once it is answered the disband dialog asks for the guild's name.
TEST_F(GuildInfoTabTest, TheDisbandButtonWarnsOfTheStorageThenOpensTheDisbandDialog)
{
    testsupport::ManualClock clock(100000);
    ScopeExit mouse([] { g_mouse.ClearButtons(); });
    auto* tab = dynamic_cast<UIGuildInfoManageWnd*>(g_windowMgr.MakeWindow(WID_GUILD_INFO_MANAGE));
    ASSERT_NE(tab, nullptr);
    UIBitmapButton* button = tab->DisbandButton();
    ASSERT_NE(button, nullptr);
    int bx = 0, by = 0;
    button->GetAbsolutePos(&bx, &by);
    ASSERT_GE(bx, tab->m_x) << "the master's button stands on the tab";

    PlayerAtTheBox player(clock);
    ClickScreen(clock, bx + button->m_width / 2, by + button->m_height / 2);
    ASSERT_EQ(player.seen.size(), 1u) << "one box";
    EXPECT_EQ(player.seen[0].text, "m2564");
    EXPECT_EQ(std::make_pair(player.seen[0].width, player.seen[0].height), std::make_pair(280, 120));
    EXPECT_FALSE(player.seen[0].dialogOpen) << "the dialog waits for the answer";
    EXPECT_TRUE(player.okClicked);
    auto* dialog = dynamic_cast<UICreateGuildWnd*>(g_windowMgr.GetWindow(WID_CREATE_GUILD2));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Mode(), 1);
    text.draws.clear();
    dialog->DoDraw(0);
    const bool titled = std::any_of(text.draws.begin(), text.draws.end(),
                                    [](const TextDraw& d) { return d.text == "m2088"; });
    EXPECT_TRUE(titled) << "the disband dialog's title";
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

// The emblem of the guild stands at (300, 65) of the information tab. An animated one is
// drawn again on every frame, so the player sees it move on; a still one is drawn once.
TEST_F(GuildInfoTabTest, AnAnimatedEmblemMovesOnInTheTabAndAStillOneIsDrawnOnce)
{
    testsupport::ManualClock clock(1000);
    constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00;
    struct Case
    {
        int version;
        std::vector<uint32_t> frames;
    };
    const Case cases[] = {{5, {kRed, kGreen}}, {6, {kRed}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.frames.size());
        g_guildMgr.SetEmblemVersion(77, c.version);
        ASSERT_TRUE(data.Write("_tmpEmblem\\" + CGuildMgr::MakeEmblemFileName(77, c.version), CachedEmblem(c.frames)));
        auto* tab = dynamic_cast<UIGuildInfoManageWnd*>(g_windowMgr.MakeWindow(WID_GUILD_INFO_MANAGE));
        ASSERT_NE(tab, nullptr);
        // The transparent castle list has its parent drawn again whenever it draws itself;
        // without it the tab's own redrawing is what shows.
        tab->CastleList()->SetShow(0);
        tab->DoDraw(0);
        ASSERT_EQ(SurfacePixel(*tab, 300 + 12, 65 + 12), kRed) << "the first frame of the emblem";
        ASSERT_EQ(tab->m_dirty, 0);
        clock.Advance(100);
        CResMgr::GetInstance()->UpdateAnimated();
        g_windowMgr.OnProcess();
        tab->DoDraw(0);
        EXPECT_EQ(SurfacePixel(*tab, 300 + 12, 65 + 12), c.frames.back());
        g_windowMgr.DeleteWindow(WID_GUILD);
        g_windowMgr.ProcessInput();
    }
    for (const Case& c : cases)
        if (CRes* res = CResMgr::GetInstance()->GetStr(CGuildMgr::MakeEmblemFileName(77, c.version)))
            CResMgr::GetInstance()->Unload(res);
    g_guildMgr.SetEmblemVersion(77, 0);
}

// The information lines as the player reads them, the experience in red from guild level
// 50 on, and the allies and enemies in their boxes, at most three of each.
TEST_F(GuildInfoTabTest, TheInformationLinesAndRelationsStandWhereTheyBelong)
{
    g_guildInfo.guildName = "Emberhall";
    g_guildInfo.memberCount = 12;
    g_guildInfo.values = {};
    g_guildInfo.values[2] = 16; // the maximum
    g_guildInfo.values[3] = 41; // the average level
    g_guildInfo.values[4] = 9000;
    g_guildInfo.thirdText = "Saltmarsh";
    g_guildInfo.relations = {{701, 0, "Tidewatch"}, {702, 1, "Ashen Crows"}, {703, 0, "Lanternfolk"},
                             {704, 0, "Greywater"}, {705, 0, "Fourth"}};
    auto* tab = dynamic_cast<UIGuildInfoManageWnd*>(g_windowMgr.MakeWindow(WID_GUILD_INFO_MANAGE));
    ASSERT_NE(tab, nullptr);
    for (const int level : {49, 50})
    {
        SCOPED_TRACE(level);
        g_guildInfo.values[0] = level;
        text.draws.clear();
        tab->Invalidate();
        tab->DoDraw(0);
        const auto at = [this](int x, int y) -> const TextDraw* {
            for (const TextDraw& d : text.draws)
                if (d.x == x && d.y == y)
                    return &d;
            return nullptr;
        };
        const struct
        {
            int x, y;
            std::string line;
        } lines[] = {{8, 49, "m328 : Emberhall"},    {8, 65, "m329 : " + std::to_string(level)},
                     {8, 81, "m330 : Aster"},        {8, 97, "m331 : 12 / 16"},
                     {8, 113, "m332 : 41"},          {8, 129, "m333 : Saltmarsh"},
                     {200, 49, "m335 : 9000"},       {204, 157, "Tidewatch"},
                     {204, 173, "Lanternfolk"},      {204, 189, "Greywater"},
                     {204, 231, "Ashen Crows"}};
        for (const auto& l : lines)
        {
            const TextDraw* d = at(l.x, l.y);
            ASSERT_NE(d, nullptr) << l.line;
            EXPECT_EQ(d->text, l.line);
        }
        EXPECT_EQ(at(200, 49)->colour, level >= 50 ? 0x0000FFu : 0u) << "the experience turns red at level 50";
        EXPECT_EQ(at(204, 205), nullptr) << "no fourth ally";
        const std::vector<std::string> drawn = text.Texts();
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "Fourth"), 0);
    }
}

TEST_F(GuildInfoTabTest, TheClanWindowListsItsFiguresAndAtMostThreeClansOfEachKind)
{
    g_clanInfo.Reset();
    g_clanInfo.hasClan = 1;
    g_clanInfo.clanId = 3;
    g_clanInfo.clanName = "Thornwake";
    g_clanInfo.masterName = "Ilse";
    g_clanInfo.onlineMembers = 17;
    g_clanInfo.mapName = "moorland";
    const char* names[] = {"Ally1", "Foe1", "Ally2", "Ally3", "Foe2", "Ally4", "Foe3", "Foe4"};
    for (const char* name : names)
        g_clanInfo.relations.push_back({name[0] == 'A' ? 0 : 1, name});
    auto* w = dynamic_cast<UIClanInfoManageWnd*>(g_windowMgr.MakeWindow(WID_CLAN_INFO_MANAGE));
    ASSERT_NE(w, nullptr);
    text.draws.clear();
    w->OnDraw();
    std::vector<std::pair<std::pair<int, int>, std::string>> drawn;
    for (const TextDraw& d : text.draws)
        drawn.push_back({{d.x, d.y}, d.text});
    const std::vector<std::pair<std::pair<int, int>, std::string>> expected = {
        {{8, 49}, "m2357 : Thornwake"}, {{8, 65}, "m2356 : 1"},       {{8, 81}, "m2362 : Ilse"},
        {{8, 97}, "m2363 : "},           {{138, 97}, "   17"},          {{8, 113}, "m2364 : moorland"},
        {{200, 65}, "m2358"},            {{200, 139}, "m2359"},         {{204, 157}, "Ally1"},
        {{204, 173}, "Ally2"},           {{204, 189}, "Ally3"},         {{200, 213}, "m2360"},
        {{204, 231}, "Foe1"},            {{204, 247}, "Foe2"},          {{204, 263}, "Foe3"},
    };
    EXPECT_EQ(drawn, expected);
    g_clanInfo.Reset();
}

TEST_F(GuildInfoTabTest, TheGuidanceWindowOpensAtItsSavedPlaceOrAtTheTopWhenThatIsOffTheScreen)
{
    UIRectInfo& record = g_windowMgr.Layout(LAYOUT_GUILD_HELPER);
    struct Case
    {
        int x, y, w, h;
        int atX, atY;
    } cases[] = {{300, 200, 200, 100, 300, 200}, {700, 200, 200, 100, 230, 0}, {-1, 20, 200, 100, 230, 0},
                 {10, 20, 0, 100, 230, 0}};
    for (const Case& c : cases)
    {
        record.x = c.x, record.y = c.y, record.width = c.w, record.height = c.h;
        UIWindow* helper = g_windowMgr.MakeWindow(WID_GUILD_HELPER);
        ASSERT_NE(helper, nullptr);
        EXPECT_EQ(std::make_pair(helper->m_x, helper->m_y), std::make_pair(c.atX, c.atY)) << c.x << "," << c.w;
        helper->Move(40, 50);
        g_windowMgr.DeleteWindow(WID_GUILD_HELPER);
        g_windowMgr.ProcessInput();
        EXPECT_EQ(std::make_pair(record.x, record.y), std::make_pair(40, 50)) << "the place is kept on closing";
    }
}

TEST_F(GuildInfoTabTest, TheHelpWindowShowsEveryLineOfTheGuildTipsAndIgnoresOtherMessages)
{
    ScopedRestore<int> service{g_serviceType, 0};
    ScopedRestore<CTipList> tips{g_guildTips, CTipList(CTipList::Kind::GuildTips)};
    ASSERT_TRUE(data.Write("GuildTip.txt", "Found a guild\r\nwith a name#Invite\r\nmembers#"));
    auto* helper = g_windowMgr.MakeWindow(WID_GUILD_HELPER);
    ASSERT_NE(helper, nullptr);
    helper->SendMsg(nullptr, 6, UIGuildHelperWnd::kHelpId);
    auto* tip = dynamic_cast<UIGuildTipWnd*>(g_windowMgr.GetWindow(WID_GUILD_TIP));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(std::make_pair(tip->m_width, tip->m_height), std::make_pair(330, 230));
    EXPECT_EQ(tip->Viewer()->m_lines,
              (std::vector<std::string>{"Found a guild", "with a name", "Invite", "members"}));
    // Enter and Escape reach it as the default and the cancel button: it stays.
    EXPECT_EQ(tip->SendMsg(nullptr, 6, 179), 0);
    EXPECT_EQ(tip->SendMsg(nullptr, 6, 180), 0);
    g_windowMgr.ProcessInput();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_GUILD_TIP), tip);
    // The help button again closes it.
    helper->SendMsg(nullptr, 6, UIGuildHelperWnd::kHelpId);
    g_windowMgr.ProcessInput();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_GUILD_TIP), nullptr);
}
