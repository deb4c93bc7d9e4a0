// The parameter-change display over the worn equipment: the worn totals count an item
// once however many slots it fills and skip the head slots, a candidate replaces what is
// worn where it goes, a candidate without two values keeps the last ones, and the saved
// record is kept only when it fits the screen.
#include "data/item/ItemTables.h"
#include "tests/windows/EquipSideWindowFixture.h"
#include "tests/windows/ShopWindowFixture.h"
#include "ui/UIRectInfo.h"
#include "windows/hud/UIItemParamChangeDisplayWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{

using Totals = UIItemParamChangeDisplayWnd::Totals;

class ParamChangeDisplay : public EquipSideWindowFixture
{
protected:
    ParamChangeDisplay()
    {
        ClearItemTables();
        Describe(1201, 0x22, {40, 0});  // a two-handed weapon
        Describe(2301, 0x10, {0, 5});   // armour
        Describe(2302, 0x10, {0, 8});   // better armour
        Describe(2401, 0x100, {0, 3});  // headgear, not counted
        Describe(2501, 0x40, {0, 2});   // shoes
        Describe(2601, 0x10, {});       // armour without values
        Wear(1, 1201);
        Wear(5, 1201);
        Wear(2, 2301);
        Wear(8, 2401);
    }
    ~ParamChangeDisplay() override { ClearItemTables(); }

    static void Describe(int id, int location, std::vector<int32_t> params)
    {
        ITEM_DESC& d = ItemDescEntry(id);
        d.identifiedDisplayName = "Gear";
        d.equipLocation = location;
        d.params = std::move(params);
    }
    static void Wear(unsigned slot, int id)
    {
        ITEM_RECORD item = HeldItemRecord(10 + static_cast<int>(slot), id, 4, 1);
        g_sessionMgr.SetEquipItem(slot, item);
    }
    UIItemParamChangeDisplayWnd* Open()
    {
        return dynamic_cast<UIItemParamChangeDisplayWnd*>(g_windowMgr.MakeWindow(WID_ITEM_PARAM_CHANGE_DISPLAY));
    }
    static void Candidate(UIWindow* w, const std::string& id)
    {
        w->SendMsg(nullptr, UIItemParamChangeDisplayWnd::kMsgCandidate, reinterpret_cast<intptr_t>(id.c_str()), 1);
    }
    std::string DrawnAt(int x) const
    {
        const auto it = std::find_if(text.draws.begin(), text.draws.end(), [x](const TextDraw& d) { return d.x == x; });
        return it == text.draws.end() ? std::string("(none)") : it->text;
    }
};

TEST_F(ParamChangeDisplay, WornTotalsCountEachItemOnceAndLeaveTheHeadOut)
{
    const Totals worn = UIItemParamChangeDisplayWnd::SumWornParams();
    EXPECT_EQ(worn.attack, 40);
    EXPECT_EQ(worn.defence, 5);
    EXPECT_EQ(UIItemParamChangeDisplayWnd::FindWornByMask(0x10).defence, 5);
    EXPECT_EQ(UIItemParamChangeDisplayWnd::FindWornByMask(0x02).attack, 40);
    EXPECT_EQ(UIItemParamChangeDisplayWnd::FindWornByMask(-1).attack, 0);
    EXPECT_EQ(UIItemParamChangeDisplayWnd::FindWornByMask(0x100).defence, 0) << "head slots are not looked at";
}

TEST_F(ParamChangeDisplay, ACandidateReplacesWhatIsWornWhereItGoes)
{
    UIItemParamChangeDisplayWnd* w = Open();
    ASSERT_NE(w, nullptr);
    struct Case
    {
        const char* id;
        int attack, defence;
    } cases[] = {
        {"2302", 40, 8},  // armour for armour
        {"2501", 40, 7},  // shoes where none are worn: added
        {"2601", 40, 2},  // no two values: the shoes' values stay, now in place of the armour
        {"1201", 40, 5},  // the same weapon again
    };
    for (const Case& c : cases)
    {
        Candidate(w, c.id);
        EXPECT_EQ(w->Worn().attack, 40) << c.id;
        EXPECT_EQ(w->Worn().defence, 5) << c.id;
        EXPECT_EQ(w->New().attack, c.attack) << c.id;
        EXPECT_EQ(w->New().defence, c.defence) << c.id;
    }

    // An equip change recounts the worn side with the candidate kept: the session asks
    // the display to.
    Candidate(w, "2302");
    WindowHost host;
    CSessionHost& before = g_sessionMgr.Host();
    g_sessionMgr.SetHost(&host);
    ITEM_RECORD armour = HeldItemRecord(12, 2302, 4, 1);
    armour.locationBits = armour.wearState = 0x4; // where the fixture wears its armour
    g_sessionMgr.EquipItem(armour);
    g_sessionMgr.SetHost(&before);
    EXPECT_EQ(w->Worn().defence, 8);
    EXPECT_EQ(w->New().defence, 8);

    text.draws.clear();
    w->OnDraw();
    EXPECT_EQ(DrawnAt(70), "40");
    EXPECT_EQ(DrawnAt(110), "40");
    EXPECT_EQ(DrawnAt(202), "8");
    EXPECT_EQ(DrawnAt(242), "8");
    for (const TextDraw& d : text.draws)
        EXPECT_EQ(d.y, 10) << d.text;
}

TEST_F(ParamChangeDisplay, TheSavedPlaceIsKeptOnlyWhenItFitsTheScreen)
{
    struct Case
    {
        UIRectInfo record;
        int x, y;
    } cases[] = {
        {{100, 200, 280, 34}, 100, 200},
        {{700, 200, 280, 34}, 280, 246},  // past the right edge
        {{100, 200, 281, 34}, 280, 246},  // another width
        {{100, -1, 280, 34}, 280, 246},
    };
    UIRectInfo& record = g_windowMgr.Layout(LAYOUT_ITEM_PARAM_CHANGE_DISPLAY);
    for (const Case& c : cases)
    {
        UIItemParamChangeDisplayWnd* w = Open();
        ASSERT_NE(w, nullptr);
        record = c.record;
        w->SendMsg(nullptr, UIItemParamChangeDisplayWnd::kMsgLayout, reinterpret_cast<intptr_t>(&record));
        EXPECT_EQ(w->m_x, c.x);
        EXPECT_EQ(w->m_y, c.y);
        EXPECT_EQ(record.width, 280);
        w->Move(33, 44);
        w->SaveInfo();
        EXPECT_EQ(record.x, 33);
        EXPECT_EQ(record.y, 44);
        g_windowMgr.DeleteWindow(WID_ITEM_PARAM_CHANGE_DISPLAY);
    }
}

} // namespace
