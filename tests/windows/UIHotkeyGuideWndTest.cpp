// The hotkey guide (303) over a small hotkey script: the key table, the function lines'
// texts, the caps raised while a function's button is held, and its two buttons.
#include "windows/skills/UIHotkeyGuideWnd.h"
#include "controls/buttons/UIButton.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/MsgStringTable.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/windows/ChatWindowsFixture.h"
#include "windows/skills/SkillWindows.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Hotkey list 2 (the session's tab 1): status on Alt+V (index 47), equipment on Ctrl+Q
// (1), skills on Enter (2), inventory on Shift+Tab... and the option line's own entry
// set to F1, which the guide ignores. Index 9 (inventory) has a modifier outside the table.
constexpr const char* kScript = R"(
keys = { [47] = {86, 18}, [1] = {81, 17}, [2] = {13, 16}, [9] = {73, 250}, [-1] = {112, 0} }
function GetHotKey(t, i)
  if t ~= 2 then return 0, 0, "", "" end
  local k = keys[i]
  if k == nil then return 0, 0, "", "" end
  return k[1], k[2], "name", "what"
end
function GetWindowInfo(id) return 500, 460, 100, 100 end
)";

class HotkeyGuide : public ChatWindowsFixture
{
protected:
    void SetUp() override
    {
        lua.Open();
        ASSERT_TRUE(lua.RunBuffer(kScript, static_cast<int>(std::string(kScript).size())));
        savedLua = g_sessionMgr.m_sessionLua;
        g_sessionMgr.m_sessionLua = &lua;
        SkillWindows::RegisterWindowClasses();
        w = dynamic_cast<UIHotkeyGuideWnd*>(g_windowMgr.MakeWindow(UIHotkeyGuideWnd::kWindowId));
        ASSERT_NE(w, nullptr);
    }
    void TearDown() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        UnregisterWindowClasses(SkillWindows::RegisterWindowClasses);
        g_sessionMgr.m_sessionLua = savedLua;
    }
    void Hold(int line)
    {
        for (UIButton* b : w->buttons)
            b->m_state = 0;
        if (line >= 0)
            w->buttons[static_cast<size_t>(line)]->m_state = 2;
        w->OnProcess();
    }

    CLuaBridge lua;
    CLuaBridge* savedLua = nullptr;
    UIHotkeyGuideWnd* w = nullptr;
};

// The arrow and menu keys carry their symbols in the Korean face; the English service's
// face has none and shows words, never the Korean bytes read as accented letters.
TEST_F(HotkeyGuide, SymbolKeysShowTheirSymbolsOrTheirWordsInTheLatinFace)
{
    const struct
    {
        int code;
        std::string korean;
        std::string latin;
    } keys[] = {
        {0x26, "\xA1\xE8", "Up"},   {0x28, "\xA1\xE9", "Down"}, {0x25, "\xA1\xE7", "Left"},
        {0x27, "\xA1\xE6", "Right"}, {0x5D, "\xA2\xC7", "Menu"}, {0x08, "\xA1\xE7", "Back"},
    };
    for (const auto& k : keys)
        EXPECT_EQ(w->keys.at(k.code).label, k.korean) << k.code;
    ScopedRestore languageType(g_languageType, 1);
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    w = dynamic_cast<UIHotkeyGuideWnd*>(g_windowMgr.MakeWindow(UIHotkeyGuideWnd::kWindowId));
    ASSERT_NE(w, nullptr);
    for (const auto& k : keys)
        EXPECT_EQ(w->keys.at(k.code).label, k.latin) << k.code;
    EXPECT_EQ(w->keys.at(0x41).label, "A");
}

TEST_F(HotkeyGuide, OpensCentredWith99KeysAnd18Lines)
{
    EXPECT_EQ(w->m_width, 934);
    EXPECT_EQ(w->m_height, 498);
    EXPECT_EQ(w->m_x, (800 - 934) / 2);
    EXPECT_EQ(w->m_y, (600 - 498) / 2);
    EXPECT_EQ(w->keys.size(), 99u);
    ASSERT_EQ(w->entries.size(), 18u);
    ASSERT_EQ(w->buttons.size(), 18u);
    EXPECT_EQ(w->keys.at(0x19).label, "m3147");
    EXPECT_EQ(w->keys.at(0x70).label, "F1");
    EXPECT_EQ(w->keys.at(0x0D).caps[1].x, 876);
    // Line 7 sits in the second column, second row.
    EXPECT_EQ(w->buttons[7]->m_x, 246 + 26);
    EXPECT_EQ(w->buttons[7]->m_y, 30 + 310);
    EXPECT_EQ(w->buttons[7]->m_id, 2859);
}

TEST_F(HotkeyGuide, LinesShowTheirCombinationsTheOptionIsAlwaysEscAndUnboundIsNon)
{
    const struct
    {
        size_t line;
        const char* text;
    } cases[] = {
        {0, "Alt + V"}, {1, "Ctrl + Q"}, {2, "Shift + Enter"}, {3, " + I"}, {4, "Non"}, {9, "Esc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(w->EntryText(w->entries[c.line]), c.text) << c.line;
}

TEST_F(HotkeyGuide, HoldingAButtonRaisesItsCapsUntilLetGo)
{
    Hold(0); // status: V, then Alt
    EXPECT_EQ(w->pressedId, 105);
    EXPECT_EQ(w->highlightKeys, (std::vector<int>{86, 18}));
    Hold(2); // skills: Enter and Shift, two caps each
    EXPECT_EQ(w->highlightKeys, (std::vector<int>{13, 16}));
    EXPECT_TRUE(w->keys.at(13).caps[1].visible);
    EXPECT_TRUE(w->keys.at(16).caps[1].visible);
    Hold(4); // party: nothing assigned
    EXPECT_EQ(w->pressedId, 103);
    EXPECT_TRUE(w->highlightKeys.empty());
    Hold(3); // a modifier outside the table: only the key's cap
    EXPECT_EQ(w->highlightKeys, (std::vector<int>{73, 250}));
    w->OnDraw();
    EXPECT_EQ(w->keys.at(250).label, "");
    EXPECT_FALSE(w->keys.at(250).caps[0].visible);
    Hold(-1);
    EXPECT_EQ(w->pressedId, UIHotkeyGuideWnd::kNoneHeld);
    EXPECT_TRUE(w->highlightKeys.empty());
}

// The guide's colours are RRGGBB: the combinations in blue, the key labels and the
// captions in dark grey, the skill-key caption in dark blue.
TEST_F(HotkeyGuide, TextsAreDrawnInTheirColours)
{
    text.draws.clear();
    w->OnDraw();
    const auto colourOf = [this](const std::string& shown, int height) -> int64_t
    {
        for (const TextDraw& d : text.draws)
            if (d.text == shown && d.height == height)
                return d.colour;
        return -1;
    };
    // The text calls take Windows colours, red in the lowest byte.
    EXPECT_EQ(colourOf("Alt + V", 12), 0xA55139) << "3951A5";
    EXPECT_EQ(colourOf("Non", 12), 0xA55139);
    EXPECT_EQ(colourOf("F1", 12), 0x2B2625) << "25262B";
    EXPECT_EQ(colourOf(MsgStr(3131), 12), 0x2B2625);
    EXPECT_EQ(colourOf(MsgStr(3130), 11), 0x5B2C24) << "242C5B";
}

TEST_F(HotkeyGuide, LabelsSitAsTheirCapsSay)
{
    const struct
    {
        SKeyCap cap;
        int width, x;
    } cases[] = {
        {{true, 100, 0, 6, 36, 0, 36}, 10, 113},
        {{true, 100, 0, 0, 75, 15, 36}, 10, 115},
        {{true, 100, 0, 2, 75, 20, 36}, 10, 145},
        {{true, 100, 0, 3, 75, 20, 36}, 10, 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(w->LabelX(c.cap, c.width), c.x);
}

TEST_F(HotkeyGuide, CloseAndTheSettingsButton)
{
    w->SendMsg(nullptr, 6, UIHotkeyGuideWnd::kSettingsButton);
    EXPECT_TRUE(Closed(UIHotkeyGuideWnd::kWindowId));
    UIWindow* settings = g_windowMgr.GetWindow(156);
    ASSERT_NE(settings, nullptr);
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    auto* again = g_windowMgr.MakeWindow(UIHotkeyGuideWnd::kWindowId);
    ASSERT_NE(again, nullptr);
    again->SendMsg(nullptr, 6, UIFrameWnd::kCloseButtonId);
    EXPECT_TRUE(Closed(UIHotkeyGuideWnd::kWindowId));
}

} // namespace
