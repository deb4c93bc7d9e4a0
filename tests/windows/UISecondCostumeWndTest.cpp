// The dress room (259) over a small dress script: the four lists asked for the character's
// sex and job, the look worn now selected, categories and list clicks, the eight turns and
// the values the preview is drawn with; it sends nothing.
#include "windows/styling/UISecondCostumeWnd.h"
#include "controls/lists/UIComboBoxDefWnd.h"
#include "controls/lists/UIListBoxNavi.h"
#include "foundation/lua/CLuaBridge.h"
#include "game/mode/GameModeGlobals.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/windows/ChatWindowsFixture.h"
#include "tests/windows/UIWindowPacketsAccess.h"
#include "ui/UIWindowFactory.h"
#include "windows/common/UIWindowPackets.h"
#include "windows/equipment/EquipWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Three hair colours, two hair styles for women only, no clothes colour, and three clothes
// styles that record what they were asked.
constexpr const char* kDressScript = R"(
asked = ""
local colours = { "Ash", "Rust", "Moss" }
function _get_DressHeadPaletteList(sex, i)
  if colours[i] == nil then return nil end
  return colours[i], 10 * i
end
function _get_Headstylelist(sex, i)
  if sex == 1 and i <= 2 then return "Style " .. i, i + 4 end
  return nil
end
function _get_DressBodyPaletteList(sex, i) return nil end
function _get_dresslist(sex, job, i)
  asked = asked .. sex .. "/" .. job .. "/" .. i .. " "
  if i <= 3 then return "Dress " .. i, 100 + i end
  return nil
end
)";

class DressRoom : public ChatWindowsFixture
{
protected:
    void SetUp() override
    {
        lua.Open();
        ASSERT_TRUE(lua.RunBuffer(kDressScript, static_cast<int>(std::string(kDressScript).size())));
        g_sessionMgr.m_sessionLua = &lua;
        g_sessionMgr.m_sexValue = 1;
        g_sessionMgr.m_jobId = 7;
        g_sessionMgr.m_playerOption = 0;
        g_sessionMgr.m_madoGearKind = 0;
        g_sessionMgr.m_headPalette = 20;
        g_sessionMgr.m_headStyle = 99;
        g_sessionMgr.m_bodyPalette = 0;
        g_sessionMgr.m_robeId = 12;
        g_playerLook.bodyStyle = 103;
        g_playerLook.headgear = {3, 4, 5};
        EquipWindows::RegisterWindowClasses();
        TestAccess<UIWindowPackets>::SetSink([this](const std::vector<uint8_t>& p) { sent.push_back(p); });
    }
    void TearDown() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        UnregisterWindowClasses(EquipWindows::RegisterWindowClasses);
        TestAccess<UIWindowPackets>::SetSink(nullptr);
    }
    UISecondCostumeWnd* Open()
    {
        return dynamic_cast<UISecondCostumeWnd*>(g_windowMgr.MakeWindow(UISecondCostumeWnd::kWindowId));
    }
    static std::vector<std::string> Names(const std::vector<UISecondCostumeWnd::Choice>& list)
    {
        std::vector<std::string> out;
        for (const auto& c : list)
            out.push_back(c.name + "=" + std::to_string(c.id));
        return out;
    }
    // A click on line `row` of the choice list, as the mouse gives it.
    static void ClickRow(UISecondCostumeWnd* w, int row)
    {
        UIListBoxNavi* list = w->GetList();
        list->OnLBtnDown(10, row * list->m_lineHeight + list->m_lineHeight / 2);
    }

    CLuaBridge lua;
    ScopedRestore<CLuaBridge*> savedLua{g_sessionMgr.m_sessionLua};
    ScopedRestore<SPlayerLook> savedLook{g_playerLook};
    std::vector<std::vector<uint8_t>> sent;
};

TEST_F(DressRoom, OpensAtItsPlaceWithTheFourListsOfTheCharactersSexAndJob)
{
    UISecondCostumeWnd* w = Open();
    ASSERT_NE(w, nullptr);
    // 800 x 600: (200 + (800 - 640) / 2, 200 x 600 / 480 + 46).
    EXPECT_EQ((std::vector<int>{w->m_x, w->m_y, w->m_width, w->m_height}), (std::vector<int>{280, 296, 395, 205}));
    using V = std::vector<std::string>;
    EXPECT_EQ(Names(w->GetChoices(0)), (V{"Ash=10", "Rust=20", "Moss=30"}));
    EXPECT_EQ(Names(w->GetChoices(1)), (V{"Style 1=5", "Style 2=6"}));
    EXPECT_TRUE(w->GetChoices(2).empty());
    EXPECT_EQ(Names(w->GetChoices(3)), (V{"Dress 1=101", "Dress 2=102", "Dress 3=103"}));
    std::string asked;
    lua.GetGlobalString(&asked, "asked");
    EXPECT_EQ(asked, "1/7/1 1/7/2 1/7/3 1/7/4 ") << "asked with sex and job, up to the first nil";
    // The colour worn is selected; a hair style that is no choice selects the first.
    EXPECT_EQ((std::vector<int>{w->GetSelection(0), w->GetSelection(1), w->GetSelection(2), w->GetSelection(3)}),
              (std::vector<int>{1, 0, 0, 2}));
    // The list shows the hair colours with the worn one selected.
    EXPECT_EQ(w->GetList()->m_lines, (V{"Ash", "Rust", "Moss"}));
    EXPECT_EQ(w->GetList()->m_selected, 1);
    EXPECT_EQ(w->GetCategoryBox()->GetText(), "m2763");
}

TEST_F(DressRoom, CategoriesKeepTheirOwnSelectionAndAnEmptyClickChangesNothing)
{
    UISecondCostumeWnd* w = Open();
    ASSERT_NE(w, nullptr);
    ClickRow(w, 2);
    EXPECT_EQ(w->GetSelection(0), 2);
    w->SendMsg(w->GetCategoryBox(), UIComboBoxDefWnd::kChoiceMsg, UISecondCostumeWnd::CLOTHES_STYLE);
    EXPECT_EQ(w->GetCategory(), UISecondCostumeWnd::CLOTHES_STYLE);
    EXPECT_EQ(w->GetList()->m_lines, (std::vector<std::string>{"Dress 1", "Dress 2", "Dress 3"}));
    EXPECT_EQ(w->GetList()->m_selected, 2);
    ClickRow(w, 0);
    // Below the last line: no selection, and the category keeps its choice.
    ClickRow(w, 6);
    EXPECT_EQ(w->GetSelection(3), 0);
    w->SendMsg(w->GetCategoryBox(), UIComboBoxDefWnd::kChoiceMsg, UISecondCostumeWnd::HAIR_COLOUR);
    EXPECT_EQ(w->GetList()->m_selected, 2) << "the hair colour chosen before";
    // The empty category shows nothing; a category out of range is ignored.
    w->SendMsg(w->GetCategoryBox(), UIComboBoxDefWnd::kChoiceMsg, UISecondCostumeWnd::CLOTHES_COLOUR);
    EXPECT_TRUE(w->GetList()->m_lines.empty());
    w->SendMsg(w->GetCategoryBox(), UIComboBoxDefWnd::kChoiceMsg, 4);
    EXPECT_EQ(w->GetCategory(), UISecondCostumeWnd::CLOTHES_COLOUR);

    const UISecondCostumeWnd::Preview p = w->GetPreview();
    EXPECT_EQ((std::vector<int>{p.sex, p.job, p.hairColour, p.hairStyle, p.clothesColour, p.clothesStyle, p.garment}),
              (std::vector<int>{1, 7, 30, 5, 0, 101, 12}))
        << "an empty category draws 0";
    EXPECT_EQ(p.headgear, (std::array<int, 3>{3, 4, 5}));
}

TEST_F(DressRoom, TheArrowsTurnThePreviewAroundAndCloseDeletesTheWindowSendingNothing)
{
    UISecondCostumeWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetDirection(), 0);
    const struct
    {
        int button;
        int expected;
    } turns[] = {{UISecondCostumeWnd::kTurnRight, 7}, {UISecondCostumeWnd::kTurnRight, 6},
                 {UISecondCostumeWnd::kTurnLeft, 7},  {UISecondCostumeWnd::kTurnLeft, 0},
                 {UISecondCostumeWnd::kTurnLeft, 1}};
    for (const auto& t : turns)
    {
        w->SendMsg(nullptr, 6, t.button);
        EXPECT_EQ(w->GetDirection(), t.expected);
        EXPECT_EQ(w->GetPreview().direction, t.expected);
    }
    w->OnDraw();
    w->SendMsg(nullptr, 6, UIFrameWnd::kCloseButtonId);
    g_windowMgr.OnProcess();
    EXPECT_EQ(g_windowMgr.GetWindow(UISecondCostumeWnd::kWindowId), nullptr);
    EXPECT_TRUE(sent.empty());
}

TEST_F(DressRoom, AScriptThatNeverEndsItsListIsCutAndNoScriptLeavesTheListsEmpty)
{
    const std::string endless = "function _get_DressHeadPaletteList(sex, i) return 'c' .. i, i end";
    ASSERT_TRUE(lua.RunBuffer(endless.c_str(), static_cast<int>(endless.size())));
    UISecondCostumeWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetChoices(0).size(), static_cast<size_t>(UISecondCostumeWnd::kMaxChoices));
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);

    g_sessionMgr.m_sessionLua = nullptr;
    w = Open();
    ASSERT_NE(w, nullptr);
    for (int c = 0; c < UISecondCostumeWnd::kCategoryCount; ++c)
        EXPECT_TRUE(w->GetChoices(c).empty());
    const UISecondCostumeWnd::Preview p = w->GetPreview();
    EXPECT_EQ((std::vector<int>{p.hairColour, p.hairStyle, p.clothesColour, p.clothesStyle}),
              (std::vector<int>{0, 0, 0, 0}));
    w->OnDraw();
}

} // namespace
