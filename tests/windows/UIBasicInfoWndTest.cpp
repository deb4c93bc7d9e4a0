// The basic information window in both styles: its place and size from the factory, its
// saved record, the fold, the texts it writes and the menu bar it drags along.
#include "windows/hud/UIBasicInfoWnd.h"
#include "app/login/CLoginSession.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/gauges/UIBarGraphPlayer.h"
#include "controls/gauges/UIINT64BarGraph.h"
#include "controls/text/UIStaticText2.h"
#include "foundation/lua/CLuaBridge.h"
#include "game/mode/CGameMode.h"
#include "game/mode/LoginHandOver.h"
#include "game/packets/CPacketDispatch.h"
#include "resource/CResMgr.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/windows/HudFixture.h"
#include "ui/UIRectInfo.h"
#include "windows/hud/UIHpSpGage.h"
#include "windows/hud/UIJobIcon.h"
#include "windows/hud/UIWeightText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>

namespace
{

class NewStyleBasicInfo : public HudFixture
{
protected:
    NewStyleBasicInfo() : HudFixture(1) {}
    UIBasicInfoWnd* Make() { return dynamic_cast<UIBasicInfoWnd*>(g_windowMgr.MakeWindow(WID_BASIC_INFO)); }
};

class ClassicBasicInfo : public HudFixture
{
protected:
    ClassicBasicInfo() : HudFixture(0) {}
    UIBasicInfoWnd* Make() { return dynamic_cast<UIBasicInfoWnd*>(g_windowMgr.MakeWindow(WID_BASIC_INFO)); }
    UIRectInfo& Record() { return g_windowMgr.Layout(LAYOUT_BASIC_INFO); }
};

TEST(UIBasicInfoWndValues, ExperienceShareIsTruncatedPerMilleAndZeroWithoutNextLevel)
{
    EXPECT_FLOAT_EQ(UIBasicInfoWnd::ExpPercent(37599, 100000), 37.5f);
    EXPECT_FLOAT_EQ(UIBasicInfoWnd::ExpPercent(999999, 1000000), 99.9f);
    EXPECT_EQ(UIBasicInfoWnd::ExpPercent(500, 0), 0.0f);
    EXPECT_EQ(UIBasicInfoWnd::ExpPercent(500, -3), 0.0f);
    EXPECT_EQ(UIBasicInfoWnd::PercentText(0.999), "99%");
    EXPECT_EQ(UIBasicInfoWnd::PercentText(1.0), "100%");
    EXPECT_EQ(UIBasicInfoWnd::PercentText(0.0), "0%");
}

TEST_F(NewStyleBasicInfo, OpensCompactAtTheOriginWithNameLineAndHpNumbers)
{
    UIBasicInfoWnd* w = Make();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_x, 0);
    EXPECT_EQ(w->m_y, 0);
    EXPECT_EQ(w->m_width, 237);
    EXPECT_EQ(w->m_height, 63);
    EXPECT_EQ(w->m_nameLine->m_fullText, "Lv.12 Tessa");
    EXPECT_EQ(w->m_hpValue->m_fullText, "250");
    EXPECT_EQ(w->m_hpMax->m_fullText, " / 1000");
    EXPECT_EQ(w->m_hpPercent->m_fullText, "25%");
    EXPECT_EQ(w->m_spPercent->m_fullText, "50%");
    // The value ends at x 134, the maximum starts at 135 and the share ends at 230.
    EXPECT_EQ(w->m_hpValue->m_x + w->m_hpValue->m_width, 134);
    EXPECT_EQ(w->m_hpMax->m_x, 135);
    EXPECT_EQ(w->m_hpPercent->m_x + w->m_hpPercent->m_width, 230);
    EXPECT_EQ(w->m_spValue->m_y, 42);
    // New-style parts shown, classic ones hidden, the fold button out of reach.
    EXPECT_EQ(w->m_jobIcon->m_show, 1);
    EXPECT_EQ(w->m_gauge->m_show, 1);
    EXPECT_EQ(w->m_summary1->m_show, 0);
    EXPECT_EQ(w->m_nameLabel->m_show, 0);
    EXPECT_EQ(w->m_weightLabel->m_show, 0);
    EXPECT_EQ(w->m_miniButton->m_show, 0);
    // The same window on the next request.
    EXPECT_EQ(Make(), w);
}

TEST_F(NewStyleBasicInfo, DoubleClickDoesNotFold)
{
    UIBasicInfoWnd* w = Make();
    w->OnLBtnDblClk(20, 5);
    EXPECT_EQ(w->m_height, 63);
    EXPECT_EQ(w->m_full, 1);
}

TEST_F(NewStyleBasicInfo, JobPictureFollowsTheJobAndDeath)
{
    UIJobIcon icon;
    EXPECT_EQ(icon.PictureName(), "");
    bool dead = false;
    icon.m_isDead = [&] { return dead; };
    icon.m_job = [] { return 4012; };
    EXPECT_NE(icon.PictureName().find("JobIcon\\big\\icon_job_4012.bmp"), std::string::npos);
    dead = true;
    EXPECT_NE(icon.PictureName().find("JobIcon\\big\\icon_job_death.bmp"), std::string::npos);
}

TEST_F(ClassicBasicInfo, InvalidRecordFallsBackToFullLayoutAtOriginWithTheBarOpen)
{
    Record().x = 900;
    Record().y = 10;
    Record().width = 300;
    Record().height = 134;
    Record().extras[0] = 0;
    Record().extras[1] = 0;
    UIMenuIconWnd::SetOpenOption(false);
    UIBasicInfoWnd* w = Make();
    EXPECT_EQ(w->m_x, 0);
    EXPECT_EQ(w->m_y, 0);
    EXPECT_EQ(w->m_width, 220);
    EXPECT_EQ(w->m_height, 134);
    EXPECT_EQ(w->m_full, 1);
    EXPECT_TRUE(UIMenuIconWnd::IsOpenOption());
}

TEST_F(ClassicBasicInfo, ValidRecordKeepsPlaceFoldAndBarFlagAndSaveInfoWritesThemBack)
{
    Record().x = 300;
    Record().y = 200;
    Record().width = 220;
    Record().height = 55;
    Record().extras[0] = 0;
    Record().extras[1] = 0;
    UIBasicInfoWnd* w = Make();
    EXPECT_EQ(w->m_x, 300);
    EXPECT_EQ(w->m_y, 200);
    EXPECT_EQ(w->m_height, 55);
    EXPECT_EQ(w->m_full, 0);
    EXPECT_FALSE(UIMenuIconWnd::IsOpenOption());
    EXPECT_EQ(w->m_summary1->m_show, 1);
    EXPECT_EQ(w->m_hpBar->m_show, 0);

    w->Move(40, 30);
    UIMenuIconWnd::SetOpenOption(true);
    w->SendMsg(nullptr, 6, UIBasicInfoWnd::kMiniButtonId);
    w->SaveInfo();
    EXPECT_EQ(Record().x, 40);
    EXPECT_EQ(Record().y, 30);
    EXPECT_EQ(Record().width, 220);
    EXPECT_EQ(Record().height, 134);
    EXPECT_EQ(Record().extras[1], 1);
    EXPECT_EQ(Record().extras[0], 1);
}

TEST_F(ClassicBasicInfo, TheFoldButtonIsTheFramesOwnInTheTitleCorner)
{
    // The frame windows' fold pictures, as the sample data has them.
    for (const char* state : {"off", "on"})
        ASSERT_TRUE(data.WriteUIPicture(std::string("basic_interface/sys_mini_") + state + ".bmp", 12, 12,
                                        0xFFD0DCE8u));
    CResMgr::GetInstance()->UnloadAll();
    UIBasicInfoWnd* w = Make();
    ASSERT_NE(w, nullptr);
    const UIBitmapButton* fold = w->m_miniButton;
    ASSERT_NE(fold, nullptr);
    EXPECT_EQ(fold->m_parent, w);
    EXPECT_EQ(fold->m_id, UIBasicInfoWnd::kMiniButtonId);
    EXPECT_EQ(fold->m_x, 206);
    EXPECT_EQ(fold->m_y, 3);
    EXPECT_EQ(fold->m_toolTip, "Alt+V, Ctrl+V");
    // The fold pictures every frame window's title shows.
    EXPECT_NE(fold->m_bitmapNames[0].find("basic_interface\\sys_mini_off.bmp"), std::string::npos)
        << fold->m_bitmapNames[0];
    EXPECT_EQ(fold->m_show, 1);
    EXPECT_EQ(fold->m_width, 12);
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    CResMgr::GetInstance()->UnloadAll();
}

TEST_F(ClassicBasicInfo, TitleDoubleClickFoldsAndUnfoldsAndTheBarHangsUnder)
{
    UIBasicInfoWnd* w = Make();
    UIWindow* bar = g_windowMgr.MakeWindow(WID_MENU_ICON);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->m_x, 0);
    EXPECT_EQ(bar->m_y, 134);
    EXPECT_EQ(bar->m_width, 220);
    EXPECT_EQ(bar->m_height, 197);

    w->OnLBtnDblClk(30, 17);
    EXPECT_EQ(w->m_height, 134) << "below the title strip";
    w->OnLBtnDblClk(30, 16);
    EXPECT_EQ(w->m_width, 220);
    EXPECT_EQ(w->m_height, 55);
    EXPECT_EQ(Record().extras[1], 0);
    EXPECT_EQ(bar->m_y, 55);
    w->OnLBtnDblClk(30, 0);
    EXPECT_EQ(w->m_height, 134);
}

TEST_F(ClassicBasicInfo, SummaryAndLabelsShowTruncatedSharesAndTheWeightTurnsRedAtTheThreshold)
{
    g_playerParams.baseExp = 0;
    g_playerParams.nextBaseExp = 0;
    UIBasicInfoWnd* w = Make();
    w->SendMsg(nullptr, 6, UIBasicInfoWnd::kMiniButtonId);
    EXPECT_NE(w->m_summary1->m_fullText.find("Lv.12 / "), std::string::npos) << w->m_summary1->m_fullText;
    EXPECT_NE(w->m_summary1->m_fullText.find("Exp. 0.0 %"), std::string::npos) << w->m_summary1->m_fullText;
    EXPECT_EQ(w->m_summary2->m_fullText, "HP. 250 / 1000 | SP. 30 / 60");

    g_sessionMgr.m_hp = 1500;
    g_sessionMgr.m_weight = 49;
    w->SendMsg(nullptr, UIBasicInfoWnd::kMsgRefresh);
    EXPECT_EQ(w->m_hpPercentLabel->m_fullText, "100%");
    EXPECT_EQ(w->m_weightLabel->m_red, 0);
    EXPECT_EQ(w->m_weightLabel->m_fullText, "Weight:  49 / 100");
    g_sessionMgr.m_weight = 50;
    w->SendMsg(nullptr, UIBasicInfoWnd::kMsgRefresh);
    EXPECT_EQ(w->m_weightLabel->m_red, 255);
    // A maximum of 0 divides by 1.
    g_sessionMgr.m_maxWeight = 0;
    g_sessionMgr.m_weight = 0;
    g_sessionMgr.m_maxHp = 0;
    w->SendMsg(nullptr, UIBasicInfoWnd::kMsgRefresh);
    EXPECT_EQ(w->m_weightLabel->m_red, 0);
    EXPECT_EQ(w->m_hpPercentLabel->m_fullText, "0%");
    // The vodo line sits 5 pixels from the right edge and the weight line 4 left of it.
    EXPECT_EQ(w->m_vodoLabel->m_fullText, "Vodo: 0");
    EXPECT_EQ(w->m_weightLabel->m_y, 115);
}

// A riding or all-jobs-mount job is named after the job it mounts, in the player's own
// form where the scripts give one.
TEST_F(ClassicBasicInfo, TheJobLabelNamesAMountedJobByItsBaseJob)
{
    const char* script = R"lua(
function ReqPCJobName(id)
    if id == 7 then return "Knight" end
    if id == 13 then return "Peco Knight" end
    if id == 4054 then return "Rune Knight" end
    if id == 4202 then return "Lion Rune Knight" end
    return ""
end
function ReqPCJobNameMan(id) if id == 4054 then return "Rune Knight (m)" end return "" end
function ReqPCJobNameWoman(id) return "" end
)lua";
    CLuaBridge lua;
    lua.Open();
    ASSERT_TRUE(lua.RunBuffer(script, static_cast<int>(std::strlen(script))));
    ScopedRestore looks{g_sessionMgr.m_jobLooks, CJobLookTables{}};
    ScopedRestore job{g_sessionMgr.m_jobId, 7};
    ScopedRestore option{g_sessionMgr.m_playerOption, uint32_t{0x20}};
    ScopedRestore sex{g_sessionMgr.m_sexValue, 1};
    ScopedRestore sexCopy{g_sessionMgr.m_sex};
    g_sessionMgr.m_jobLooks.BuildJobNames(lua);
    UIBasicInfoWnd* w = Make();
    w->SendMsg(nullptr, UIBasicInfoWnd::kMsgRefresh);
    EXPECT_EQ(w->m_jobLabel->m_fullText, "Knight") << "riding, the knight is drawn as job 13";
    EXPECT_NE(w->m_summary1->m_fullText.find(" / Knight / "), std::string::npos) << w->m_summary1->m_fullText;

    const struct
    {
        int job;
        int sex;
        const char* shown;
    } cases[] = {
        {4202, 1, "Rune Knight (m)"}, // the lion mount of the rune knight, male form
        {4202, 0, "Rune Knight"},     // no female form: the base job's own name
        {4054, 0, "Rune Knight"},
    };
    for (const auto& c : cases)
    {
        g_sessionMgr.m_jobId = c.job;
        g_sessionMgr.m_playerOption = 0;
        g_sessionMgr.m_sexValue = c.sex;
        w->SendMsg(nullptr, UIBasicInfoWnd::kMsgRefresh);
        EXPECT_EQ(w->m_jobLabel->m_fullText, c.shown) << c.job << " sex " << c.sex;
    }
}

// The collapsed panel's summary lines keep their 210-pixel width: a line too long for it
// ends in "..." inside the panel, and a line that fits is shown whole, even right after a
// shorter one.
TEST_F(ClassicBasicInfo, SummaryLinesAreCutAtTheirWidthAndNeverShrink)
{
    Record().x = 0;
    Record().y = 0;
    Record().width = 220;
    Record().height = 55;
    Record().extras[1] = 0;
    UIBasicInfoWnd* w = Make();
    ASSERT_EQ(w->m_height, 55);
    UIStaticText* line = w->m_summary2;
    const struct
    {
        int hp, maxHp;
        bool cut;
    } cases[] = {{2000000000, 2000000000, true}, {9, 10, false}, {10, 10, false}, {2000000000, 2000000000, true}};
    for (const auto& c : cases)
    {
        g_sessionMgr.m_hp = g_sessionMgr.m_sp = c.hp;
        g_sessionMgr.m_maxHp = g_sessionMgr.m_maxSp = c.maxHp;
        w->SendMsg(nullptr, UIBasicInfoWnd::kMsgRefresh);
        const std::string whole = "HP. " + std::to_string(c.hp) + " / " + std::to_string(c.maxHp) + " | SP. " +
                                  std::to_string(c.hp) + " / " + std::to_string(c.maxHp);
        EXPECT_EQ(line->m_fullText, whole);
        if (c.cut)
        {
            ASSERT_GE(line->m_shownText.size(), 3u);
            EXPECT_EQ(line->m_shownText.substr(line->m_shownText.size() - 3), "...") << line->m_shownText;
            EXPECT_LT(line->m_shownText.size(), whole.size());
        }
        else
            EXPECT_EQ(line->m_shownText, whole);
        EXPECT_EQ(line->m_width, 210) << whole;
        EXPECT_LE(line->m_x + line->m_width, w->m_width) << "the line stays inside the panel";
    }
}

// Everything the hand-over of a login writes into the session, put back afterwards.
struct HandOverRestore
{
    CSessionMgr& s = g_sessionMgr;
    ScopedRestore<int> charId{s.m_charId}, job{s.m_jobId}, sex{s.m_sex}, sexValue{s.m_sexValue};
    ScopedRestore<int> hair{s.m_headStyle}, hairColor{s.m_headPalette}, clothes{s.m_bodyPalette}, robe{s.m_robeId};
    ScopedRestore<uint32_t> option{s.m_playerOption};
    ScopedRestore<std::array<int, 6>> stats{s.m_stats};
    ScopedRestore<std::array<int, 3>> transforms{s.m_transformJobs}, states{s.m_playerStates};
    ScopedRestore<uint8_t> notice{s.m_noticeToggle};
    ScopedRestore<std::string> map{s.m_currentMapName}, server{s.m_serverName}, selected{s.m_selectedServerName};
    ScopedRestore<std::vector<std::string>> names{s.m_accountCharNames};
    ScopedRestore<int> tickBase{s.m_serverTickBase}, tickMisses{s.m_serverTickMisses};
    ScopedRestore<int> weightShare{s.m_weightWarningPercent};
    ScopedRestore<uint32_t> playStart{g_playStartTime};
    ScopedRestore<SPlayerLook> look{g_playerLook};
};

// On the first frame on the map the panel shows the character chosen at the select window:
// its HP and SP, levels, experience share and money, before the map server sends any of them.
// A chosen slot without a record leaves the panel as it was.
TEST_F(ClassicBasicInfo, ShowsTheChosenCharacterFromTheFirstFrameOnTheMap)
{
    HandOverRestore restore;
    g_playerParams.nextBaseExp = 1000;
    CLoginSession login;
    login.accountId = 0x01020304;
    login.charId = 150003;
    login.mapName = "dunmar";
    CHARACTER_INFO2& c = login.character;
    std::strcpy(c.name, "Charlie");
    c.hp = (int64_t{7} << 32) | 412; // the high half is not the client's
    c.maxHp = 530;
    c.sp = 96;
    c.maxSp = 101;
    c.baseLevel = 34;
    c.jobLevel = 21;
    c.baseExp = 375;
    c.money = 1234567;
    const struct
    {
        bool hasCharacter;
        const char* summary1;
        const char* summary2;
        const char* jobLevel;
        const char* money;
    } cases[] = {
        {false, "Lv.12 / ", "HP. 250 / 1000 | SP. 30 / 60", "7", "Vodo: 0"},
        {true, "Lv.34 / ", "HP. 412 / 530 | SP. 96 / 101", "21", "Vodo: 1,234,567"},
    };
    for (const auto& k : cases)
    {
        login.hasCharacter = k.hasCharacter;
        HandOverLoginSession(login, g_sessionMgr);
        UIBasicInfoWnd* w = Make();
        ASSERT_NE(w, nullptr);
        w->SendMsg(nullptr, UIBasicInfoWnd::kMsgRefresh);
        SCOPED_TRACE(k.hasCharacter ? "a record" : "no record");
        EXPECT_NE(w->m_summary1->m_fullText.find(k.summary1), std::string::npos) << w->m_summary1->m_fullText;
        EXPECT_EQ(w->m_summary2->m_fullText, k.summary2);
        EXPECT_EQ(w->m_jobLevelLabel->m_fullText, k.jobLevel);
        EXPECT_EQ(w->m_vodoLabel->m_fullText, k.money);
    }
    UIBasicInfoWnd* w = Make();
    EXPECT_NE(w->m_summary1->m_fullText.find("Exp. 37.5 %"), std::string::npos) << w->m_summary1->m_fullText;
    EXPECT_EQ(w->m_nameLabel->m_fullText, "Charlie");
    EXPECT_EQ(w->m_hpPercentLabel->m_fullText, "77%");
}

TEST_F(ClassicBasicInfo, TheWeightTurnsRedAtTheShareTheServerSent)
{
    // The share comes with 0x0ADE; until one above 0 arrives the line turns red at 50%.
    ScopedRestore<int> threshold{g_sessionMgr.m_weightWarningPercent, 0};
    CGameMode mode;
    UIBasicInfoWnd* w = Make();
    ASSERT_NE(w, nullptr);
    const struct
    {
        std::optional<int32_t> sent;
        int weight;
        int red;
    } cases[] = {{std::nullopt, 49, 0}, {std::nullopt, 50, 255}, {80, 50, 0},  {80, 79, 0},
                 {80, 80, 255},         {0, 79, 0},              {-5, 80, 255}, {30, 30, 255}};
    for (const auto& c : cases)
    {
        if (c.sent)
        {
            ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(
                mode, PacketReader(PacketWriter(0x0ADE).U32(static_cast<uint32_t>(*c.sent)).Done())));
        }
        g_sessionMgr.m_weight = c.weight;
        w->SendMsg(nullptr, UIBasicInfoWnd::kMsgRefresh);
        EXPECT_EQ(w->m_weightLabel->m_red, c.red) << "weight " << c.weight << " after " << c.sent.value_or(-1);
    }
}

TEST_F(ClassicBasicInfo, OtherButtonsGoToTheMenuBarOnlyWhenItIsOpen)
{
    UIBasicInfoWnd* w = Make();
    w->SendMsg(nullptr, 6, 187);
    EXPECT_FALSE(g_windowMgr.GetWindow(WID_STATUS)) << "no bar, nothing opens";
    ProbeWindow* bar = Open(WID_MENU_ICON);
    w->SendMsg(nullptr, 6, 187);
    ASSERT_EQ(bar->messages.size(), 1u);
    EXPECT_EQ(bar->messages[0].sender, w);
    EXPECT_EQ(bar->messages[0].msg, 6);
    EXPECT_EQ(bar->messages[0].a, 187);
}

TEST_F(ClassicBasicInfo, ExperienceBarsHideAtTheJobsHighestLevels)
{
    g_sessionMgr.m_baseLevel = g_sessionMgr.GetMaxBaseLevel(g_sessionMgr.GetMountedJob());
    UIBasicInfoWnd* w = Make();
    EXPECT_EQ(w->m_baseExpBar->m_show, 0);
    g_sessionMgr.m_baseLevel -= 1;
    w->SendMsg(nullptr, UIBasicInfoWnd::kMsgLayout);
    EXPECT_EQ(w->m_baseExpBar->m_show, 1);
}

} // namespace

// The graphic settings' theme box switches a running screen: the windows made in the new
// style take the classic sizes (the menu bar hanging under the basic window), the title
// fold gives the short panel, and switching back gives the new sizes again.
TEST_F(NewStyleBasicInfo, SwitchingTheRunningScreenToClassicAndBackTakesEachStylesSizes)
{
    UIBasicInfoWnd* w = Make();
    UIWindow* bar = g_windowMgr.MakeWindow(WID_MENU_ICON);
    UIWindow* strip = g_windowMgr.MakeWindow(WID_EXP_BAR);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(strip, nullptr);
    struct Sizes
    {
        int x, y, width, height;
        bool operator==(const Sizes&) const = default;
    };
    const auto sizes = [](const UIWindow* window) {
        return Sizes{window->m_x, window->m_y, window->m_width, window->m_height};
    };
    EXPECT_EQ(sizes(w), (Sizes{0, 0, 237, 63}));
    EXPECT_EQ(sizes(bar), (Sizes{639, 471, 374, 286}));

    InterfaceStyle::Set(0);
    g_windowMgr.ApplyInterfaceStyle();
    EXPECT_EQ(sizes(w), (Sizes{0, 0, 220, 134}));
    EXPECT_EQ(sizes(bar), (Sizes{0, 134, 220, 197}));
    EXPECT_EQ(strip->m_show, 0);
    w->OnLBtnDblClk(30, 5);
    EXPECT_EQ(sizes(w), (Sizes{0, 0, 220, 55}));
    EXPECT_EQ(sizes(bar), (Sizes{0, 55, 220, 197}));
    w->OnLBtnDblClk(30, 5);

    InterfaceStyle::Set(1);
    g_windowMgr.ApplyInterfaceStyle();
    EXPECT_EQ(sizes(w), (Sizes{0, 0, 237, 63}));
    EXPECT_EQ(sizes(bar), (Sizes{639, 471, 374, 286}));
    EXPECT_EQ(strip->m_show, 1);
}
