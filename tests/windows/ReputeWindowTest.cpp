// The reputation window over the reputation data: the page maths, the lights and the
// gauge of a standing, turning pages with the arrows, choosing a group, searching, the
// refresh when the server's list arrives, and the highlights of the page left behind.
#include "3dlib/CDCBitmap.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/lists/UIComboBoxDefWnd.h"
#include "controls/text/UIEditCtrl.h"
#include "data/repute/CReputeMgr.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/windows/ItemWindowFixture.h"
#include "windows/achievements/AchievementWindows.h"
#include "windows/quests/UIReputeWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

CReputeMgr::lcInfo Entry(const std::string& name, int64_t point, int64_t positive = 5000,
                         int64_t negative = 5000)
{
    CReputeMgr::lcInfo info;
    info.Name = name;
    info.point = point;
    info.MaxPoint_Positive = positive;
    info.MaxPoint_Negative = negative;
    return info;
}

// Seventeen entries 1-17 named "Post 1".."Post 17"; group 10 "Coast" holds 1-3 (points
// 100, -300, 199), group 20 "Hills" holds 4-17.
class ReputeWindow : public ItemWindowFixture
{
protected:
    ReputeWindow()
    {
        LoadNumberedMessages(data);
        AchievementWindows::RegisterWindowClasses();
        CReputeMgr* repute = CReputeMgr::GetInstance();
        repute->Entries().clear();
        repute->Groups().clear();
        for (int id = 1; id <= 17; ++id)
            repute->Entries()[id] = Entry("Post " + std::to_string(id), id * 1000);
        repute->Entries()[1].point = 100;
        repute->Entries()[2].point = -300;
        repute->Entries()[3].point = 199;
        repute->Groups()[10] = {"Coast", {1, 2, 3}};
        CReputeMgr::lcGroup hills{"Hills", {}};
        for (int id = 4; id <= 17; ++id)
            hills.ids.push_back(id);
        repute->Groups()[20] = hills;
        repute->waiting = 0;
    }
    ~ReputeWindow() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        UnregisterWindowClasses(AchievementWindows::RegisterWindowClasses);
        CReputeMgr::DestroyInstance();
    }
    static UIReputeWnd* Open() { return dynamic_cast<UIReputeWnd*>(g_windowMgr.MakeWindow(WID_REPUTE)); }
    static void Click(UIReputeWnd* w, int id) { w->SendMsg(nullptr, 6, id); }
    static std::vector<std::string> Names(const UIReputeWnd* w)
    {
        std::vector<std::string> out;
        for (const CReputeMgr::lcInfo* info : w->Shown())
            out.push_back(info->Name);
        return out;
    }
    static bool Shows(const UIBitmapButton* arrow) { return arrow && arrow->m_show != 0; }

    ScopedDataFolder data;
};

} // namespace

TEST(ReputeWindowMaths, PagesHoldEightEntriesAndAPageStaysInRange)
{
    const struct
    {
        size_t size;
        unsigned pages;
    } pages[] = {{0, 1}, {1, 1}, {8, 1}, {9, 2}, {16, 2}, {17, 3}, {24, 3}, {25, 4}};
    for (const auto& c : pages)
        EXPECT_EQ(UIReputeWnd::PageCount(c.size), c.pages) << c.size;
    const struct
    {
        unsigned n, count, page;
    } clamps[] = {{0, 3, 1}, {1, 3, 1}, {3, 3, 3}, {4, 3, 3}, {2, 1, 1}};
    for (const auto& c : clamps)
        EXPECT_EQ(UIReputeWnd::ClampPage(c.n, c.count), c.page) << c.n << "/" << c.count;
}

TEST(ReputeWindowMaths, LightsAndGaugeFollowTheStanding)
{
    const struct
    {
        int64_t point, positive, negative;
        int64_t total, lit;
        bool red;
        int64_t step;
        int gauge;
    } cases[] = {
        {-2500, 9000, 5000, 5, 2, true, 500, 149},
        {3000, 6000, 1000, 6, 3, false, 0, 0},
        {0, 4000, 2000, 4, 0, false, 0, 0},
        {999, 4000, 2000, 4, 0, false, 999, 298},
        {-1, 4000, 2999, 2, 0, true, 1, 0},
        {1001, 1500, 0, 1, 1, false, 1, 0},
        {INT64_MIN, 0, INT64_MAX, INT64_MAX / 1000, INT64_MAX / 1000, true, 808, 241},
    };
    for (const auto& c : cases)
    {
        const UIReputeWnd::Lights lights = UIReputeWnd::LightsOf(Entry("x", c.point, c.positive, c.negative));
        EXPECT_EQ(lights.total, c.total) << c.point;
        EXPECT_EQ(lights.lit, c.lit) << c.point;
        EXPECT_EQ(lights.red, c.red) << c.point;
        EXPECT_EQ(UIReputeWnd::StepPoints(c.point), c.step) << c.point;
        EXPECT_EQ(UIReputeWnd::GaugeWidth(c.point), c.gauge) << c.point;
    }
}

TEST(ReputeWindowMaths, ARowDrawsOnlyTheLightsThatFitUnderTheGauge)
{
    // The last light drawn ends inside the gauge's width, and one more would not.
    constexpr int64_t most = UIReputeWnd::kMaxLights;
    EXPECT_LE((most - 1) * UIReputeWnd::kLightStep + UIReputeWnd::kLightSize, UIReputeWnd::kGaugeWidth);
    EXPECT_GT(most * UIReputeWnd::kLightStep + UIReputeWnd::kLightSize, UIReputeWnd::kGaugeWidth);
    const struct
    {
        int64_t count, drawn;
    } cases[] = {{-3, 0}, {0, 0}, {5, 5}, {20, 20}, {21, 21}, {22, 21}, {INT64_MAX / 1000, 21}};
    for (const auto& c : cases)
        EXPECT_EQ(UIReputeWnd::LightsDrawn(c.count), c.drawn) << c.count;
    // A range of 30,000 points fills the row; 21,000 points light all of it.
    const UIReputeWnd::Lights lights = UIReputeWnd::LightsOf(Entry("x", 21500, 30000));
    EXPECT_EQ(UIReputeWnd::LightsDrawn(lights.total), 21);
    EXPECT_EQ(UIReputeWnd::LightsDrawn(lights.lit), 21);
}

TEST_F(ReputeWindow, OpensCentredOnAllGroupsAndTheArrowsFollowThePage)
{
    UIReputeWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_x, (800 - 640) / 2);
    EXPECT_EQ(w->m_y, (600 - 450) / 2);
    EXPECT_EQ(w->Combo()->GetText(), "m3829");
    EXPECT_EQ(w->Shown().size(), 17u);
    EXPECT_EQ(w->PageTotal(), 3u);
    EXPECT_EQ(w->Page(), 1u);
    EXPECT_FALSE(Shows(w->PrevArrow()));
    EXPECT_TRUE(Shows(w->NextArrow()));
    Click(w, UIReputeWnd::kNextId);
    EXPECT_EQ(w->Page(), 2u);
    EXPECT_TRUE(Shows(w->PrevArrow()));
    EXPECT_TRUE(Shows(w->NextArrow()));
    Click(w, UIReputeWnd::kNextId);
    Click(w, UIReputeWnd::kNextId);
    EXPECT_EQ(w->Page(), 3u);
    EXPECT_TRUE(Shows(w->PrevArrow()));
    EXPECT_FALSE(Shows(w->NextArrow()));
    Click(w, UIReputeWnd::kPrevId);
    Click(w, UIReputeWnd::kPrevId);
    Click(w, UIReputeWnd::kPrevId);
    EXPECT_EQ(w->Page(), 1u);

    Click(w, UIFrameWnd::kCloseButtonId);
    g_windowMgr.ProcessInput();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_REPUTE), nullptr);
}

TEST_F(ReputeWindow, TheGroupChooserAndTheSearchFieldAreFramedInDarkGreyAroundLightGrey)
{
    UIReputeWnd* w = Open();
    ASSERT_NE(w, nullptr);
    UIEditCtrl* edit = w->SearchEdit();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->m_x, 136);
    EXPECT_EQ(edit->m_y, 25);
    EXPECT_EQ(edit->m_width, 200);
    EXPECT_EQ(edit->m_height, 18);
    edit->OnDraw();
    ASSERT_TRUE(edit->m_surface && edit->m_surface->bits);
    const CDCBitmap& s = *edit->m_surface;
    const auto pixel = [&s](int x, int y) { return s.bits[static_cast<size_t>(y) * s.width + x] & 0xFFFFFF; };
    EXPECT_EQ(pixel(0, 0), 0x636363u);
    EXPECT_EQ(pixel(edit->m_width - 1, edit->m_height - 1), 0x636363u);
    EXPECT_EQ(pixel(0, edit->m_height / 2), 0x636363u);
    EXPECT_EQ(pixel(1, 1), 0xEFEFEFu);

    UIComboBoxDefWnd* combo = w->Combo();
    combo->OnDraw();
    ASSERT_TRUE(combo->m_surface && combo->m_surface->bits);
    const CDCBitmap& c = *combo->m_surface;
    EXPECT_EQ(combo->m_x, 8);
    EXPECT_EQ(combo->m_y, 25);
    EXPECT_EQ(combo->m_width, 122);
    EXPECT_EQ(c.bits[0] & 0xFFFFFF, 0x636363u);
    EXPECT_EQ(c.bits[c.width + 1] & 0xFFFFFF, 0xEFEFEFu);
}

TEST_F(ReputeWindow, AGroupShowsItsEntriesAndTheirSumAndAnEmptySearchReturnsToIt)
{
    UIReputeWnd* w = Open();
    ASSERT_NE(w, nullptr);
    Click(w, UIReputeWnd::kNextId);
    w->SendMsg(nullptr, UIReputeWnd::kSelectGroupMsg, reinterpret_cast<intptr_t>("Coast"));
    EXPECT_EQ(Names(w), (std::vector<std::string>{"Post 1", "Post 2", "Post 3"}));
    EXPECT_EQ(w->Page(), 1u);
    EXPECT_TRUE(w->GroupBoxShown());
    EXPECT_EQ(w->GroupPoints(), -1);

    // An unknown group changes nothing; a null text neither.
    w->SendMsg(nullptr, UIReputeWnd::kSelectGroupMsg, reinterpret_cast<intptr_t>("Dunes"));
    w->SendMsg(nullptr, UIReputeWnd::kSelectGroupMsg, 0);
    EXPECT_EQ(w->Shown().size(), 3u);

    // A search lists matching names over every group; the group box keeps its sum.
    w->SearchEdit()->SetText("Post 1");
    Click(w, UIReputeWnd::kSearchId);
    EXPECT_EQ(w->Shown().size(), 9u); // 1 and 10-17
    EXPECT_EQ(w->PageTotal(), 2u);
    EXPECT_TRUE(w->GroupBoxShown());
    w->SearchEdit()->SetText("nowhere");
    Click(w, UIReputeWnd::kSearchId);
    EXPECT_TRUE(w->Shown().empty());
    EXPECT_EQ(w->Page(), 1u);
    EXPECT_FALSE(Shows(w->PrevArrow()));
    EXPECT_FALSE(Shows(w->NextArrow()));
    w->SearchEdit()->SetText("");
    Click(w, UIReputeWnd::kSearchId);
    EXPECT_EQ(Names(w), (std::vector<std::string>{"Post 1", "Post 2", "Post 3"}));

    // Back to all groups.
    w->SendMsg(nullptr, UIReputeWnd::kSelectGroupMsg, reinterpret_cast<intptr_t>(MsgStr(3829)));
    EXPECT_EQ(w->Shown().size(), 17u);
    EXPECT_FALSE(w->GroupBoxShown());
}

TEST_F(ReputeWindow, TheGroupBoxLightsRedForASumBelowZeroAndBlueAboveIt)
{
    UIReputeWnd* w = Open();
    ASSERT_NE(w, nullptr);
    const auto light = [w] {
        w->OnDraw();
        const CDCBitmap& s = *w->m_surface;
        return s.bits[static_cast<size_t>(28 + 6) * s.width + 439 + 6] & 0xFFFFFF;
    };
    ASSERT_TRUE(w->m_surface && w->m_surface->bits);
    const uint32_t before = light();
    w->SendMsg(nullptr, UIReputeWnd::kSelectGroupMsg, reinterpret_cast<intptr_t>("Coast")); // 100 - 300 + 199
    EXPECT_EQ(light(), 0xFF0000u);
    w->SendMsg(nullptr, UIReputeWnd::kSelectGroupMsg, reinterpret_cast<intptr_t>("Hills"));
    EXPECT_EQ(light(), 0x7992CDu);
    w->SendMsg(nullptr, UIReputeWnd::kSelectGroupMsg, reinterpret_cast<intptr_t>(MsgStr(3829)));
    EXPECT_EQ(light(), before) << "no group box over all groups";
}

TEST_F(ReputeWindow, EnterInTheSearchFieldSearchesFromPageOne)
{
    UIReputeWnd* w = Open();
    ASSERT_NE(w, nullptr);
    Click(w, UIReputeWnd::kNextId);
    w->SearchEdit()->SetText("Post 1");
    // The field hands Enter to its window, which presses the search button.
    w->SendMsg(w->SearchEdit(), 0);
    EXPECT_EQ(w->Shown().size(), 9u); // 1 and 10-17
    EXPECT_EQ(w->Page(), 1u);
    EXPECT_EQ(w->PageTotal(), 2u);
}

TEST_F(ReputeWindow, TheArrivingListKeepsThePageWhileItStillExists)
{
    UIReputeWnd* w = Open();
    ASSERT_NE(w, nullptr);
    Click(w, UIReputeWnd::kNextId);
    w->SendMsg(nullptr, UIReputeWnd::kListReceivedMsg);
    EXPECT_EQ(w->Page(), 2u);
    // Entries that become hidden shrink the list to one page.
    for (int id = 5; id <= 17; ++id)
        CReputeMgr::GetInstance()->Entries()[id].visibility = 1;
    w->SendMsg(nullptr, UIReputeWnd::kListReceivedMsg);
    EXPECT_EQ(w->Shown().size(), 4u);
    EXPECT_EQ(w->Page(), 1u);
}

TEST_F(ReputeWindow, TurningAPageClearsTheHighlightsOfThePageLeft)
{
    CReputeMgr* repute = CReputeMgr::GetInstance();
    UIReputeWnd* w = Open();
    ASSERT_NE(w, nullptr);
    // Display order: group 10 (1-3), then group 20 (4-17); positions 0 and 8.
    repute->Entries()[1].highlight = true;
    repute->Entries()[10].highlight = true;
    Click(w, UIReputeWnd::kNextId);
    EXPECT_FALSE(repute->Entries()[1].highlight);
    EXPECT_TRUE(repute->Entries()[10].highlight);
    Click(w, UIFrameWnd::kCloseButtonId);
    EXPECT_FALSE(repute->Entries()[10].highlight);
}

TEST_F(ReputeWindow, TheDataOpensTheWindowOnAGroupAndRefreshesItWhenTheListArrives)
{
    ScopedRestore<CReputeMgr::WindowHooks> restore{CReputeMgr::s_window};
    CReputeMgr::s_window.window = [](bool make)
    { return (make ? g_windowMgr.MakeWindow(WID_REPUTE) : g_windowMgr.GetWindow(WID_REPUTE)) != nullptr; };
    CReputeMgr::s_window.send = [](int msg, const char* text)
    {
        if (UIWindow* w = g_windowMgr.GetWindow(WID_REPUTE))
            w->SendMsg(nullptr, msg, reinterpret_cast<intptr_t>(text));
    };
    CReputeMgr* repute = CReputeMgr::GetInstance();
    repute->NotifyChange(20, 12);
    auto* w = dynamic_cast<UIReputeWnd*>(g_windowMgr.GetWindow(WID_REPUTE));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Combo()->GetText(), "Hills");
    EXPECT_EQ(w->Shown().size(), 14u);
    EXPECT_TRUE(repute->Entries()[12].highlight);
    repute->SetPoint(4, 0);
    repute->Entries()[4].visibility = 2;
    repute->SetReceived(1);
    EXPECT_EQ(w->Shown().size(), 13u);
}
