// The hotkey settings window (156) over a small Lua hotkey script: the two columns, key
// capture into pending changes, clashes and their scope, and the save through Lua.
#include "windows/skills/UIHotKeyWnd.h"
#include "controls/balloons/UITransBalloonText.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/lists/UITabControl.h"
#include "data/hotkey/CUserHotkeyMgr.h"
#include "foundation/lua/CLuaBridge.h"
#include "resource/CResMgr.h"
#include "tests/controls/SurfacePixel.h"
#include "tests/session/RecordingSessionHost.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/ui/FakeText.h"
#include "tests/windows/CUserHotkeyMgrAccess.h"
#include "tests/windows/ChatWindowsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{

// Tab 0 (Lua tab 1) holds 40 entries, the others 20; every entry has a description.
constexpr const char* kHotKeyScript = R"(
keys = {}
for t = 1, 4 do
  keys[t] = {}
  for i = 0, 39 do keys[t][i] = { 0, 0, "", "Action " .. t .. "-" .. i } end
end
keys[1][0] = { 112, 0, "F1", "Slot one" }
keys[4][0] = { 113, 0, "F2", "Second set one" }
keys[4][5] = { 112, 0, "F1", "Second set six" }
keys[3][2] = { 65, 18, "Alt+A", "Open map" }
function GetOriginalHotKeyListSize(t) if t == 1 then return 40 end return 20 end
function GetHotKey(t, i) local e = keys[t][i] return e[1], e[2], e[3], e[4] end
function GetKeyDes(k, m) return "K" .. k .. "M" .. m end
function GetWindowInfo(id) return 500, 460, 100, 100 end
log = ""
function ChangeUserHotKey(t, i, name, k, m) log = log .. t .. "," .. i .. "," .. name .. "," .. k .. "," .. m .. ";" end
function SaveUserHotKeys2(f) log = log .. "save " .. f end
)";

class UIHotKeyWndTest : public ChatWindowsFixture
{
protected:
    void SetUp() override
    {
        lua.Open();
        const std::string script = kHotKeyScript;
        ASSERT_TRUE(lua.RunBuffer(script.c_str(), static_cast<int>(script.size())));
        savedLua = g_sessionMgr.m_sessionLua;
        g_sessionMgr.m_sessionLua = &lua;
        w = dynamic_cast<UIHotKeyWnd*>(g_windowMgr.MakeWindow(WID_HOT_KEY));
        ASSERT_NE(w, nullptr);
    }
    void TearDown() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_sessionMgr.m_sessionLua = savedLua;
    }
    // Clicks the on-page position k (column k / 18, row k % 18).
    void Click(int k)
    {
        const int top = 17 + 20 + 3;
        w->OnLBtnDown(k / 18 == 0 ? 10 : w->m_width / 2 + 10, top + (k % 18) * 20 + 5);
    }
    bool Press(int key, int modifier, int result = 4)
    {
        g_windowMgr.m_hotkeyKey = key;
        g_windowMgr.m_hotkeyModifier = modifier;
        return w->OnKeyPressed(result);
    }
    USER_HOTKEY_INFO Pending(int tab, int original) const { return w->Pending(tab).at(original); }

    CLuaBridge lua;
    CLuaBridge* savedLua = nullptr;
    UIHotKeyWnd* w = nullptr;
};

TEST_F(UIHotKeyWndTest, TwoColumnsOf18AndAPromptForTheClickedEntry)
{
    EXPECT_EQ(w->HitTestEntry(10, 45), 0);
    EXPECT_EQ(w->HitTestEntry(w->m_width / 2 + 10, 45), 18);
    EXPECT_EQ(w->HitTestEntry(10, 40 + 17 * 20 + 5), 17);
    EXPECT_EQ(w->HitTestEntry(1, 45), -1);
    EXPECT_EQ(w->HitTestEntry(10, 30), -1);
    // Tab 0 has 40 entries: pages of 36.
    w->Tabs()->SetCurTab(2);
    EXPECT_EQ(w->CurrentTab(), 1);
    w->Tabs()->SetCurTab(0);
    EXPECT_EQ(w->CurrentTab(), 0);
    EXPECT_TRUE(w->Paged());
    EXPECT_EQ(w->PageCount(), 2);

    Click(3);
    EXPECT_EQ(w->Selected(), 3);
    EXPECT_EQ(w->PromptText(), MsgStr(1486));
    EXPECT_EQ(w->Prompt()->m_show, 1);
}

TEST_F(UIHotKeyWndTest, AKeyPressBecomesAPendingBinding)
{
    EXPECT_FALSE(Press(65, 0)); // nothing selected
    Click(1);
    ASSERT_TRUE(Press(66, 17));
    EXPECT_EQ(Pending(0, 1).key, 66);
    EXPECT_EQ(Pending(0, 1).modifier, 17);
    EXPECT_EQ(Pending(0, 1).keyName, "K66M17");
    EXPECT_EQ(Pending(0, 1).description, "Action 1-1");
    // A modifier alone and a refused combination only say so.
    EXPECT_FALSE(Press(16, 0, 2));
    EXPECT_EQ(w->PromptText(), MsgStr(1487));
    EXPECT_FALSE(Press(9, 17, 3));
    EXPECT_EQ(w->PromptText(), MsgStr(1488));
    // Escape unbinds the selected entry.
    Click(0);
    ASSERT_TRUE(Press(27, 0, 0));
    EXPECT_EQ(Pending(0, 0).key, 0);
    EXPECT_EQ(Pending(0, 0).keyName, "");
    EXPECT_EQ(Pending(0, 0).description, "Slot one");
    // Discard drops every pending change.
    w->SendMsg(nullptr, 6, UIHotKeyWnd::kDiscard);
    EXPECT_TRUE(w->Pending(0).empty());
}

TEST_F(UIHotKeyWndTest, ClashesAskAndOnlyAConfirmationUnbindsTheOtherEntry)
{
    // The key the edited entry already has: nothing asked, nothing changed.
    Click(0);
    EXPECT_FALSE(Press(112, 0));
    EXPECT_TRUE(mode.boxes.empty());
    // F2 is bound on the second shortcut set only, which never clashes with the first.
    ASSERT_TRUE(Press(113, 0));
    EXPECT_TRUE(mode.boxes.empty());

    // On tab 2, Alt+A clashes with "Open map": refused, then confirmed.
    w->Tabs()->SetCurTab(3);
    ASSERT_EQ(w->CurrentTab(), 2);
    Click(0);
    EXPECT_FALSE(Press(65, 18));
    ASSERT_EQ(mode.boxes.size(), 1u);
    EXPECT_EQ(mode.boxes[0], MsgStr(1489));
    EXPECT_TRUE(w->Pending(2).empty());
    mode.boxAnswer = 182;
    ASSERT_TRUE(Press(65, 18));
    EXPECT_EQ(Pending(2, 2).key, 0);
    EXPECT_EQ(Pending(2, 0).key, 65);

    // F1 of the first shortcut set, taken on tab 2: both shortcut sets lose it.
    w->SendMsg(nullptr, 6, UIHotKeyWnd::kDiscard);
    Click(1);
    ASSERT_TRUE(Press(112, 0));
    EXPECT_EQ(Pending(0, 0).key, 0);
    EXPECT_EQ(Pending(3, 5).key, 0);
    EXPECT_EQ(Pending(2, 1).key, 112);
}

TEST_F(UIHotKeyWndTest, SaveHandsEveryChangeToLuaThenWritesTheFile)
{
    const int saves = TestAccess<CUserHotkeyMgr>::SaveCount();
    Click(2);
    ASSERT_TRUE(Press(67, 0));
    Click(1);
    ASSERT_TRUE(Press(68, 16));
    w->SendMsg(nullptr, 6, UIHotKeyWnd::kSave);
    std::string log;
    lua.GetGlobalString(&log, "log");
    EXPECT_EQ(log, "1,1,K68M16,68,16;1,2,K67M0,67,0;save SaveData\\UserKeys_s.lua");
    EXPECT_EQ(TestAccess<CUserHotkeyMgr>::SaveCount(), saves + 1);
    EXPECT_TRUE(Closed(WID_HOT_KEY));
}

TEST_F(UIHotKeyWndTest, OpeningStopsTheToggledSkillAndTheFramesCloseBoxClosesWithoutSaving)
{
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    RecordingSessionHost host;
    CSessionHost* savedHost = &g_sessionMgr.Host();
    g_sessionMgr.SetHost(&host);
    g_sessionMgr.SetStateFlag({CSessionMgr::kToggledSkillEntry, 1, 0});
    w = dynamic_cast<UIHotKeyWnd*>(g_windowMgr.MakeWindow(WID_HOT_KEY));
    g_sessionMgr.SetHost(savedHost);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(host.packets, (std::vector<std::vector<uint8_t>>{{0x11, 0x0B, 0xF4, 0x07}}));

    UIBitmapButton* closeBox = nullptr;
    for (UIWindow* child : w->m_children)
        if (child->m_id == UIHotKeyWnd::kClose && child->m_x == w->m_width - 14 && child->m_y == 3)
            closeBox = dynamic_cast<UIBitmapButton*>(child);
    ASSERT_NE(closeBox, nullptr);
    Click(1);
    ASSERT_TRUE(Press(68, 16));
    w->SendMsg(closeBox, 6, UIHotKeyWnd::kClose);
    std::string log;
    lua.GetGlobalString(&log, "log");
    EXPECT_EQ(log, "") << "nothing is saved";
    EXPECT_TRUE(Closed(WID_HOT_KEY));
}

TEST_F(UIHotKeyWndTest, TheFrameAndThePageCounterAreDrawnAroundTheList)
{
    // The frame's bars from the skin: a title bar of 17 and a button bar of 21 pixels.
    struct Unload
    {
        Unload() { CResMgr::GetInstance()->UnloadAll(); }
        ~Unload() { CResMgr::GetInstance()->UnloadAll(); }
    };
    for (const char* part : {"titlebar_left", "titlebar_mid", "titlebar_right"})
        ASSERT_TRUE(data.WriteUIPicture(std::string("basic_interface\\") + part + ".bmp", 8, 17, 0xFF7090C0u));
    for (const char* part : {"btnbar_left2", "btnbar_mid2", "btnbar_right2"})
        ASSERT_TRUE(data.WriteUIPicture(std::string("basic_interface\\") + part + ".bmp", 8, 21, 0xFF40A060u));
    const Unload unload;
    FakeText text_;
    w->Tabs()->SetCurTab(2);
    w->Tabs()->SetCurTab(0); // 40 entries: two pages
    ASSERT_TRUE(w->Paged());
    w->OnDraw();
    EXPECT_EQ(SurfacePixel(*w, w->m_width / 2, 1), 0x7090C0u);
    EXPECT_EQ(SurfacePixel(*w, w->m_width / 2, w->m_height - 1), 0x40A060u);

    // The outline stands on the button bar's height; its sides reach 3 pixels up beside
    // the tabs and a line closes it right of them.
    const int top = 17 + 20 + 3;
    const int bottom = top + w->m_height - 6 - 21 - 20 - 17 - 1;
    EXPECT_EQ(SurfacePixel(*w, 10, bottom), 0xC0C0C0u);
    EXPECT_EQ(SurfacePixel(*w, 3, top - 2), 0xC0C0C0u);
    EXPECT_EQ(SurfacePixel(*w, w->m_width - 4, top - 2), 0xC0C0C0u);
    EXPECT_EQ(SurfacePixel(*w, w->m_width - 10, top - 3), 0xC0C0C0u);

    // "1 / 2" centred above the arrows: the page in its colour, the count in grey, both
    // with a white outline, and the title in the title bar.
    const int whole = FakeText::Width("1 / 2", 11, true);
    const int x = w->m_width - 80 + (14 - whole + 60) / 2; // the plain arrow is 14 wide
    const auto drawn = [&text_](const std::string& text, int x, int y, uint32_t colour)
    {
        return std::any_of(text_.draws.begin(), text_.draws.end(), [&](const TextDraw& d)
                           { return d.text == text && d.x == x && d.y == y && d.colour == colour; });
    };
    EXPECT_TRUE(drawn("1", x, 25, 0x7F3CFF));
    EXPECT_TRUE(drawn("1", x + 1, 25, 0xFFFFFF));
    EXPECT_TRUE(drawn(" / 2", x + FakeText::Width("1", 11, true), 25, 0x666666));
    EXPECT_TRUE(drawn(MsgStr(1494), 18, 17 - 14, 0x000000));
}

} // namespace
