// The emotion list (87) and the emotion shortcut window (86) over a small emotion script:
// pages and their buttons, the hover cells, clicks and double clicks, and the ten lines
// saved to the settings store.
#include "windows/chat/EmotionWindows.h"
#include "controls/buttons/UISpriteButton.h"
#include "controls/buttons/UITextButton.h"
#include "controls/text/UIEditCtrl2.h"
#include "controls/text/UIStaticText.h"
#include "foundation/file/CRegistryKey.h"
#include "foundation/lua/CLuaBridge.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/windows/ChatWindowsFixture.h"
#include "windows/chat/UIEmotionListWnd.h"
#include "windows/chat/UIEmotionWnd.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

constexpr const char* kEmotionScript = R"(
count = 31
performed = {}
function GetEmotionOrderListSize() return count end
function GetEmotionActionByWndIdx(i) if i == 3 then return -1 end return i + 100 end
function GetEmotionMsg(i) return "/e" .. i end
function ReqEmotionByIndex(i) performed[#performed + 1] = i end
function GetHotKey(t, i)
  if t == 3 and i == 4 then return 0, 0, "Ctrl+5", "" end
  return 0, 0, "", ""
end
)";

class EmotionWindows_ : public ChatWindowsFixture
{
protected:
    void SetUp() override
    {
        lua.Open();
        ASSERT_TRUE(lua.RunBuffer(kEmotionScript, static_cast<int>(std::string(kEmotionScript).size())));
        savedLua = g_sessionMgr.m_sessionLua;
        g_sessionMgr.m_sessionLua = &lua;
        EmotionWindows::RegisterWindowClasses();
        g_sessionMgr.m_chatMacros.LoadChatMacros(g_clientConfig.registryKey);
    }
    void TearDown() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        UnregisterWindowClasses(EmotionWindows::RegisterWindowClasses);
        g_sessionMgr.m_sessionLua = savedLua;
    }
    UIEmotionListWnd* OpenList()
    {
        return dynamic_cast<UIEmotionListWnd*>(g_windowMgr.MakeWindow(UIEmotionListWnd::kWindowId));
    }
    std::string Performed()
    {
        std::string out;
        lua.RunBuffer("p = table.concat(performed, ',')", 32);
        lua.GetGlobalString(&out, "p");
        return out;
    }
    // The centre of page cell c.
    static int CellX(int c) { return 11 + 47 * (c % 5) + 20; }
    static int CellY(int c) { return 28 + 47 * (c / 5) + 10; }

    CLuaBridge lua;
    CLuaBridge* savedLua = nullptr;
};

TEST_F(EmotionWindows_, ThirtyOneEmotionsMakeTwoPagesWithOnlyTheNextButtonOnTheFirst)
{
    UIEmotionListWnd* w = OpenList();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Count(), 31);
    EXPECT_EQ(w->PageCount(), 2);
    EXPECT_EQ(w->PageText(), "1 / 2");
    EXPECT_LT(w->PreviousButton()->m_x, 0);
    EXPECT_GT(w->NextButton()->m_x, 0);
    // Five to a row from (11, 28); icon 30 is on the next page.
    EXPECT_EQ(w->Icon(0)->m_x, 11);
    EXPECT_EQ(w->Icon(4)->m_x, 11 + 4 * 47);
    EXPECT_EQ(w->Icon(5)->m_x, 11);
    EXPECT_EQ(w->Icon(5)->m_y, 28 + 47);
    EXPECT_EQ(w->Icon(30)->m_x, -100);
    // Actions come from the script; a negative answer keeps action 0.
    EXPECT_EQ(w->Icon(2)->m_action, 102);
    EXPECT_EQ(w->Icon(3)->m_action, 0);

    w->SendMsg(nullptr, UITextButton::kClickLinkMsg, UIEmotionListWnd::kNext);
    EXPECT_EQ(w->PageText(), "2 / 2");
    EXPECT_EQ(w->Icon(30)->m_x, 11);
    EXPECT_EQ(w->Icon(0)->m_x, -100);
    EXPECT_GT(w->PreviousButton()->m_x, 0);
    EXPECT_LT(w->NextButton()->m_x, 0);
    w->SendMsg(nullptr, UITextButton::kClickLinkMsg, UIEmotionListWnd::kNext); // already last
    EXPECT_EQ(w->Page(), 2);
    w->SendMsg(nullptr, UITextButton::kClickLinkMsg, UIEmotionListWnd::kPrevious);
    EXPECT_EQ(w->Page(), 1);
}

TEST_F(EmotionWindows_, ThePageButtonsAreTanAndTurnPinkUnderThePointer)
{
    UIEmotionListWnd* w = OpenList();
    ASSERT_NE(w, nullptr);
    UITextButton* next = w->NextButton();
    // The text colours keep red in the lowest byte: E1B39F, and FF9A9A under the pointer.
    const struct
    {
        int x, y;
        uint32_t colour;
    } cases[] = {{-5, -5, 0x9FB3E1u}, {3, 3, 0x9A9AFFu}, {-5, -5, 0x9FB3E1u}};
    for (const auto& c : cases)
    {
        next->OnMouseMove(c.x, c.y);
        text.draws.clear();
        next->OnDraw();
        ASSERT_EQ(text.draws.size(), 1u);
        EXPECT_EQ(text.draws[0].colour, c.colour) << "pointer at " << c.x << "," << c.y;
    }
}

TEST_F(EmotionWindows_, ThirtyEmotionsHideBothPageButtons)
{
    lua.RunBuffer("count = 30", 10);
    UIEmotionListWnd* w = OpenList();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->PageText(), "1 / 1");
    EXPECT_LT(w->PreviousButton()->m_x, 0);
    EXPECT_LT(w->NextButton()->m_x, 0);
}

TEST_F(EmotionWindows_, CellsUnderThePointerAndTheDoubleClick)
{
    UIEmotionListWnd* w = OpenList();
    ASSERT_NE(w, nullptr);
    const struct
    {
        int x, y, cell;
    } cases[] = {{12, 21, 0},   {57, 21, 0},  {58, 21, 1},
                 {12, 66, 0},   {12, 67, 5},  {12, 301, 25},
                 {12, 302, -1}, {245, 40, 4}, {CellX(29), CellY(29), 29}};
    for (const auto& c : cases)
        EXPECT_EQ(w->HitTestCell(c.x, c.y), c.cell) << c.x << "," << c.y;
    w->OnLBtnDblClk(CellX(7), CellY(7));
    w->OnLBtnDblClk(12, 320); // over the page text: nothing
    w->OnLBtnDblClk(CellX(2), 10); // over the title strip: the top row's cell
    w->SendMsg(nullptr, UITextButton::kClickLinkMsg, UIEmotionListWnd::kNext);
    EXPECT_EQ(w->HitTestCell(CellX(1), CellY(1)), -1); // page 2 holds one emotion
    w->OnLBtnDblClk(CellX(0), CellY(0));
    EXPECT_EQ(Performed(), "7,2,30");
}

TEST_F(EmotionWindows_, AClickFillsTheFocusedShortcutLineOrNothing)
{
    auto* shortcuts = dynamic_cast<UIEmotionWnd*>(g_windowMgr.MakeWindow(UIEmotionWnd::kWindowId));
    ASSERT_NE(shortcuts, nullptr);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), shortcuts->Line(0));
    UIEmotionListWnd* w = OpenList();
    ASSERT_NE(w, nullptr);
    g_windowMgr.SetFocusEdit(shortcuts->Line(3));
    w->OnMouseMove(CellX(6), CellY(6));
    w->OnLBtnDown(CellX(6), CellY(6));
    EXPECT_EQ(shortcuts->Line(3)->GetText(), "/e6");
    // No line focused: nothing changes.
    g_windowMgr.SetFocusEdit(nullptr);
    const std::string before = shortcuts->Line(0)->GetText();
    w->OnMouseMove(CellX(8), CellY(8));
    w->OnLBtnDown(CellX(8), CellY(8));
    EXPECT_EQ(shortcuts->Line(0)->GetText(), before);
    EXPECT_EQ(shortcuts->Line(3)->GetText(), "/e6");
}

TEST_F(EmotionWindows_, EnterSavesTheTenLinesAndAnEmptiedLineKeepsTheSessionText)
{
    auto* w = dynamic_cast<UIEmotionWnd*>(g_windowMgr.MakeWindow(UIEmotionWnd::kWindowId));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Label(0)->m_fullText, "Alt + 1");
    EXPECT_EQ(w->Label(9)->m_fullText, "Alt + 0");
    EXPECT_EQ(w->Label(4)->m_fullText, "Ctrl+5");
    const std::string kept = g_sessionMgr.m_chatMacros.Texts()[2];
    for (int i = 0; i < UIEmotionWnd::kLines; ++i)
        w->Line(i)->SetText(("line " + std::to_string(i)).c_str());
    w->Line(2)->SetText("");
    w->SendMsg(nullptr, 0);
    EXPECT_FALSE(Closed(UIEmotionWnd::kWindowId));
    CRegistryKey key;
    ASSERT_TRUE(
        key.Open(platform::kHiveLocalMachine, (g_clientConfig.registryKey + "\\ShortCutList").c_str()));
    for (int i = 0; i < UIEmotionWnd::kLines; ++i)
    {
        char value[64] = {};
        const char name[2] = {static_cast<char>('0' + i), 0};
        ASSERT_TRUE(key.QueryTyped(name, platform::kRegSz, value, sizeof value)) << i;
        EXPECT_EQ(std::string(value), i == 2 ? "" : "line " + std::to_string(i));
    }
    EXPECT_EQ(g_sessionMgr.m_chatMacros.Texts()[0], "line 0");
    EXPECT_EQ(g_sessionMgr.m_chatMacros.Texts()[2], kept);
    // The list button opens the list and closes it again.
    w->SendMsg(nullptr, 6, UIEmotionWnd::kListButton);
    EXPECT_NE(g_windowMgr.GetWindow(UIEmotionListWnd::kWindowId), nullptr);
    w->SendMsg(nullptr, 6, UIEmotionWnd::kListButton);
    EXPECT_TRUE(Closed(UIEmotionListWnd::kWindowId));
}

} // namespace
