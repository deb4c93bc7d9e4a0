// Keys: typed text or hotkey, the capture of a hotkey, the interface's own keys and the
// hotkey behaviours, with the hotkey script given in Lua.
#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/MainWindow.h"
#include "app/login/CLoginSession.h"
#include "data/social/CGuildInfo.h"
#include "foundation/file/CRegistryKey.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/ime/KeyboardState.h"
#include "platform/registry/Registry.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"
#include "tests/support/RegistryAccess.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/ui/ModalAnswerMode.h"
#include "tests/ui/UIChatWindowStub.h"
#include "tests/ui/UIManagerFixture.h"
#include "ui/IUIDragMiniPartyWindow.h"
#include "ui/UIManagerHooks.h"
#include "ui/UIWindowId.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace
{

class KeysRecordingMode : public CMode
{
public:
    int SendMsg(int msg, intptr_t a = 0, intptr_t = 0, intptr_t = 0, intptr_t = 0) override
    {
        messages.emplace_back(msg, a);
        return 0;
    }
    void OnUpdate() override
    {
        if (step)
            step();
    }
    std::vector<std::pair<int, intptr_t>> messages;
    std::function<void()> step;
};

// The hotkey script: key and modifier to a behaviour; the first hotkey list binds S
// (83) at entry 2 and D (68) at entry 4.
constexpr const char* kScript = R"(
function GetBehaviorOfHotKey2(state, key, mod)
  if key == 65 and mod == 17 then return 100 end
  if key == 65 and mod == 0 then return 101 end
  if key == 112 and mod == 0 then return 103 end
  if key == 90 and mod == 0 then return 113 end
  if key == 48 and mod == 0 then return 30 end
  if key == 49 and mod == 0 then return 215 end
  return -1
end
local list = { [0] = 70, 71, 83, 72, 68 }
function GetOriginalHotKeyListSize(tab) return 5 end
function GetHotKey(tab, index) return list[index], 16, "name", "text" end
)";

class UIKeysTest : public UIManagerFixture
{
protected:
    UIKeysTest()
    {
        lua.Open();
        EXPECT_TRUE(lua.RunBuffer(kScript, static_cast<int>(std::strlen(kScript))));
        savedLua = g_sessionMgr.m_sessionLua;
        g_sessionMgr.m_sessionLua = &lua;
        g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_GAME);
        platform::KeyboardState::ReleaseAll();
    }
    ~UIKeysTest() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_sessionMgr.m_sessionLua = savedLua;
        g_sessionMgr.m_shortcutBars[0].fill({});
        g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
        platform::KeyboardState::ReleaseAll();
    }

    // A key press with the modifiers held; true when the manager used it up.
    bool Press(int vk, std::initializer_list<int> held = {}, int lParam = 1)
    {
        for (int m : held)
            platform::KeyboardState::SetDown(static_cast<uint32_t>(m), true);
        const bool used = g_windowMgr.OnKeyDown(vk, lParam, true);
        for (int m : held)
            platform::KeyboardState::SetDown(static_cast<uint32_t>(m), false);
        return used;
    }

    static std::vector<intptr_t> Buttons(const ProbeWindow* w)
    {
        std::vector<intptr_t> out;
        for (const auto& m : w->messages)
            if (m.msg == 6)
                out.push_back(m.a);
        return out;
    }

    CLuaBridge lua;
    CLuaBridge* savedLua = nullptr;
    KeysRecordingMode mode;
};

} // namespace

TEST_F(UIKeysTest, WhileTheChatLineIsTypedOnLettersAreTextAndOtherKeysHotkeys)
{
    ProbeWindow* basic = Open(WID_BASIC_INFO);
    auto* chat = new ChatWindowStub;
    g_windowMgr.AddWindow(chat);
    g_windowMgr.Dedicated(WID_NEW_CHAT) = chat;
    g_windowMgr.m_chatMode = 1;
    g_windowMgr.SetFocusEdit(chat->input);
    struct Case
    {
        const char* what;
        int vk;
        std::vector<int> held;
        bool used;
        std::vector<intptr_t> pressed; // buttons the basic window got
    } cases[] = {
        {"A alone is text", 'A', {}, false, {}},
        {"Ctrl+A runs its hotkey", 'A', {17}, true, {197}},
        {"Shift+A is text", 'A', {16}, false, {}},
        {"F1 runs its hotkey", 112, {}, true, {356}},
    };
    for (const Case& c : cases)
    {
        basic->messages.clear();
        std::initializer_list<int> none{};
        const bool used = c.held.empty() ? Press(c.vk, none) : Press(c.vk, {c.held[0]});
        EXPECT_EQ(used, c.used) << c.what;
        EXPECT_EQ(Buttons(basic), c.pressed) << c.what;
    }
    // With the chat mode off and no focus, the letter is a hotkey.
    g_windowMgr.m_chatMode = 0;
    g_windowMgr.SetFocusEdit(nullptr);
    basic->messages.clear();
    EXPECT_TRUE(Press('A'));
    EXPECT_EQ(Buttons(basic), std::vector<intptr_t>{190});
    EXPECT_EQ(g_windowMgr.m_passCharToEdit, 0);
}

TEST_F(UIKeysTest, TheCaptureReadsTheModifierAndTurnsSomePairsRound)
{
    struct Case
    {
        const char* what;
        int vk;
        std::vector<int> held;
        int lParam;
        int result, key, modifier;
    } cases[] = {
        {"Escape", 27, {}, 1, 0, 27, 0},
        {"Tab alone", 9, {}, 1, 2, 9, 0},
        {"Tab with Shift is refused", 9, {16}, 1, 3, 9, 16},
        {"Control with Shift turns round", 17, {16}, 1, 4, 16, 17},
        {"Shift with Control stays", 16, {17}, 1, 4, 16, 17},
        {"Alt with Control turns round", 18, {17}, 1, 4, 17, 18},
        {"Alt first of the modifiers", 'K', {16, 18}, 1, 4, 'K', 18},
        {"a key the input method took: S by its scan code", 229, {}, 1 | (0x1F << 16), 4, 'S', 0},
        {"comma by its scan code", 229, {}, 1 | (0x33 << 16), 4, 188, 0},
        {"a repeated key the input method took stays", 229, {}, 2 | (0x1F << 16), 4, 229, 0},
    };
    for (const Case& c : cases)
    {
        for (int m : c.held)
            platform::KeyboardState::SetDown(static_cast<uint32_t>(m), true);
        EXPECT_EQ(g_windowMgr.CaptureHotkey(c.vk, c.lParam), c.result) << c.what;
        EXPECT_EQ(g_windowMgr.m_hotkeyKey, c.key) << c.what;
        EXPECT_EQ(g_windowMgr.m_hotkeyModifier, c.modifier) << c.what;
        platform::KeyboardState::ReleaseAll();
    }
    for (int vk : {9, 13, 16, 17, 18, 20, 45, 112, 123})
        EXPECT_TRUE(UIWindowMgr::IsReservedKey(vk)) << vk;
    for (int vk : {int{'A'}, 27, 111, 124})
        EXPECT_FALSE(UIWindowMgr::IsReservedKey(vk)) << vk;
}

TEST_F(UIKeysTest, EscapeEndsAModalLoopOrClosesTheNewestWindowOrOpensTheSystemMenu)
{
    // The system menu opens with nothing recent, and the next Escape closes it.
    Press(27);
    ASSERT_NE(g_windowMgr.GetWindow(WID_ESC_OPTION), nullptr);
    EXPECT_EQ(g_windowMgr.GetMostRecentWindowId(), WID_ESC_OPTION);
    Press(27);
    g_windowMgr.ProcessInput();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ESC_OPTION), nullptr);

    // A modal box: the loop ends as if every window went, nothing else closes.
    g_windowMgr.MakeWindow(WID_ITEM);
    int result = 0;
    mode.step = [] { g_windowMgr.OnKeyDown(27, 1, true); };
    result = g_windowMgr.ErrorMsg("sure?");
    EXPECT_EQ(result, 183);
    EXPECT_NE(g_windowMgr.GetWindow(WID_ITEM), nullptr);
    mode.step = nullptr;

    // Windows whose Escape is their own close or cancel button.
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    ProbeWindow* sellBuy = Open(WID_CHOOSE_SELL_BUY);
    ProbeWindow* battle = Open(WID_BATTLE_MSG_OPTION);
    g_windowMgr.PushRecentWindow(WID_CHOOSE_SELL_BUY);
    Press(27);
    EXPECT_EQ(Buttons(sellBuy), std::vector<intptr_t>{180});
    g_windowMgr.PushRecentWindow(WID_BATTLE_MSG_OPTION);
    Press(27);
    EXPECT_EQ(Buttons(battle), std::vector<intptr_t>{196});
    EXPECT_EQ(g_windowMgr.m_windowList.size(), 2u) << "both stay open: their buttons decide";
}

// Ids the factory made no window for stay in the recent list in front of the navigation
// window, which waits at its back: Escape passes over them to the navigation window's close
// button instead of opening the system menu, and they leave the list.
TEST_F(UIKeysTest, EscapeReachesTheNavigationWindowPastIdsWithoutAWindow)
{
    ProbeWindow* navigation = Open(WID_NAVIGATION_V4);
    g_windowMgr.PushRecentWindow(WID_NAVIGATION_V4);
    for (const int missing : {40, 88, 113})
        g_windowMgr.PushRecentWindow(missing);
    Press(27);
    EXPECT_EQ(Buttons(navigation), std::vector<intptr_t>{196});
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ESC_OPTION), nullptr);
    EXPECT_EQ(g_windowMgr.GetMostRecentWindowId(), WID_NAVIGATION_V4);
}

TEST_F(UIKeysTest, EscapeEndsTheAwayStateOnlyWhileTheAutoReplyWindowIsOpen)
{
    g_sessionMgr.m_autoMessage = 1;
    Open(WID_BASIC_INFO);
    g_windowMgr.PushRecentWindow(WID_BASIC_INFO);
    Press(27);
    EXPECT_EQ(g_sessionMgr.m_autoMessage, 1) << "without window 116 the flag stays";
    Open(WID_AUTO_MESSAGE);
    g_windowMgr.PushRecentWindow(WID_AUTO_MESSAGE);
    Press(27);
    EXPECT_EQ(g_sessionMgr.m_autoMessage, 0);
    g_sessionMgr.m_autoMessage = 0;
}

TEST_F(UIKeysTest, EscapeClosesTheChatLineOrHandsAPanelFieldBack)
{
    auto* chat = new ChatWindowStub;
    g_windowMgr.AddWindow(chat);
    g_windowMgr.Dedicated(WID_NEW_CHAT) = chat;
    g_windowMgr.m_chatMode = 1;
    g_windowMgr.SetFocusEdit(chat->input);
    Press(27);
    EXPECT_EQ(g_windowMgr.m_chatMode, 0);
    EXPECT_EQ(chat->relayouts, 1);

    g_windowMgr.SetFocusEdit(chat->panelField);
    Press(27);
    ASSERT_FALSE(chat->panel->messages.empty());
    EXPECT_EQ(chat->panel->messages[0].msg, 0);
    EXPECT_EQ(chat->panel->messages[0].sender, chat->panelField);
    EXPECT_EQ(chat->panel->messages[0].a, 1);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ESC_OPTION), nullptr);
}

TEST_F(UIKeysTest, DuringPlaybackEscapeLeavesSilencedWindowsAlone)
{
    bool playing = true;
    g_uiReplayHooks.isPlaying = [&playing] { return playing; };
    g_windowMgr.MakeWindow(WID_ITEM_DROP_CNT);
    g_windowMgr.m_recentWindows.push_front(WID_ITEM_DROP_CNT);
    Press(27);
    g_windowMgr.ProcessInput();
    EXPECT_NE(g_windowMgr.GetWindow(WID_ITEM_DROP_CNT), nullptr) << "window 15 takes no input then";
    playing = false;
    Press(27);
    g_windowMgr.ProcessInput();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ITEM_DROP_CNT), nullptr);
    // Nothing recent during playback: nothing happens, no system menu.
    playing = true;
    g_windowMgr.m_recentWindows.clear();
    Press(27);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ESC_OPTION), nullptr);
}

TEST_F(UIKeysTest, TabWalksTheFocusRoundTheWindowsFields)
{
    ProbeWindow* form = Open(WID_ITEM);
    ProbeWindow* fields[3];
    for (int i = 0; i < 3; ++i)
    {
        fields[i] = new ProbeWindow(10, 10 + 20 * i, 50, 16);
        fields[i]->focusable = true;
        form->AddChild(fields[i]);
    }
    g_windowMgr.SetFocusEdit(fields[2]);
    g_windowMgr.OnVirtualKey(9, true);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), fields[0]) << "the last wraps to the first";
    g_windowMgr.OnVirtualKey(9, true);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), fields[1]);
    platform::KeyboardState::SetDown(16, true);
    g_windowMgr.SetFocusEdit(fields[0]);
    g_windowMgr.OnVirtualKey(9, true);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), fields[2]) << "Shift+Tab on the first goes to the last";
    g_windowMgr.OnVirtualKey(9, true);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), fields[1]);
}

TEST_F(UIKeysTest, HotkeyBehaviours)
{
    // 30: the shortcut bar's slot 3 on page 3.
    ProbeWindow* bar = Open(WID_SHORT_CUT);
    EXPECT_TRUE(Press('0'));
    ASSERT_EQ(bar->messages.size(), 1u);
    EXPECT_EQ(bar->messages[0].msg, 41);
    EXPECT_EQ(bar->messages[0].a, 3);
    EXPECT_EQ(bar->messages[0].b, 3);

    // 113 three times: the zoom opens opaque, turns translucent, closes.
    Press('Z');
    ASSERT_NE(g_windowMgr.GetWindow(WID_MINIMAP_ZOOM), nullptr);
    EXPECT_EQ(g_windowMgr.m_switches.minimapArgb, 0xFFFFFFFFu);
    Press('Z');
    EXPECT_EQ(g_windowMgr.m_switches.minimapArgb, 0xAAFFFFFFu);
    Press('Z');
    g_windowMgr.ProcessInput();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_MINIMAP_ZOOM), nullptr);

    // A blocked player runs none.
    g_sessionMgr.SetStateFlag({5, 1, 0});
    bar->messages.clear();
    EXPECT_FALSE(Press('0'));
    EXPECT_TRUE(bar->messages.empty());
    g_sessionMgr.SetStateFlag({5, 0, 0});

    // During playback only the allowed ones run: 30 is not, 113 is.
    g_uiReplayHooks.isPlaying = [] { return true; };
    g_windowMgr.m_hotkeyKey = '0';
    g_windowMgr.m_hotkeyModifier = 0;
    EXPECT_FALSE(g_windowMgr.ExecuteHotkey(4));
    EXPECT_TRUE(bar->messages.empty());
    g_windowMgr.m_hotkeyKey = 'Z';
    EXPECT_TRUE(g_windowMgr.ExecuteHotkey(4));
}

TEST_F(UIKeysTest, ShiftAndAKeyOfTheFirstHotkeyListWhenNothingIsTyped)
{
    g_sessionMgr.m_shortcutBars[0][2].isSkill = 1;
    g_windowMgr.m_hotkeyKey = 'S';
    g_windowMgr.m_hotkeyModifier = 16;
    EXPECT_EQ(g_windowMgr.GetHotKeyBehavior(), 2);
    g_windowMgr.m_hotkeyKey = 'D';
    EXPECT_EQ(g_windowMgr.GetHotKeyBehavior(), -1) << "entry 4 is not enabled";
    g_windowMgr.m_hotkeyKey = 'S';
    g_windowMgr.m_chatMode = 1;
    EXPECT_EQ(g_windowMgr.GetHotKeyBehavior(), -1) << "the chat mode is on";
}

TEST_F(UIKeysTest, EmotionHotkeysByServiceType)
{
    struct Case
    {
        int service, code, emotion; // -1: nothing sent
    } cases[] = {{0, 210, 13}, {0, 218, 67}, {6, 210, 13}, {12, 210, 51}, {6, 215, -1},
                 {14, 210, 66}, {20, 218, 64}, {4, 216, 64}, {3, 216, -1}, {0, 219, -1}};
    const int saved = g_serviceType;
    for (const Case& c : cases)
    {
        g_serviceType = c.service;
        mode.messages.clear();
        g_windowMgr.SendEmotionHotkey(c.code);
        if (c.emotion < 0)
            EXPECT_TRUE(mode.messages.empty()) << c.service << " " << c.code;
        else
            EXPECT_EQ(mode.messages, (std::vector<std::pair<int, intptr_t>>{{31, c.emotion}}))
                << c.service << " " << c.code;
    }
    g_serviceType = saved;
}

TEST_F(UIKeysTest, LetterShortcutsSendTheBarItsSlotAndLetTheKeyGoOn)
{
    ProbeWindow* bar = Open(WID_SHORT_CUT);
    EXPECT_FALSE(g_windowMgr.UseShortcutByScanCode('S', 1 | (0x1F << 16)));
    ASSERT_EQ(bar->messages.size(), 1u);
    EXPECT_EQ(bar->messages[0].msg, 41);
    EXPECT_EQ(bar->messages[0].a, 1);
    EXPECT_EQ(bar->messages[0].b, 2);
    g_windowMgr.UseShortcutByScanCode(188, 1 | (0x33 << 16));
    EXPECT_EQ(bar->messages.back().a, 7);
    EXPECT_EQ(bar->messages.back().b, 0);
    g_windowMgr.m_letterShortcutsPaused = 1;
    g_windowMgr.UseShortcutByScanCode('S', 1 | (0x1F << 16));
    EXPECT_EQ(bar->messages.size(), 2u);
}

// The chat line typed on the map with the letter shortcuts on: every letter stays in
// the line (before, each letter's shortcut emptied the line, so only the last letter
// was sent), and no letter uses a shortcut-bar slot while the line is open.
TEST_F(UIKeysTest, LettersTypedIntoTheOpenChatLineAreNotShortcuts)
{
    ProbeWindow* bar = Open(WID_SHORT_CUT);
    auto* chat = new ChatWindowStub;
    g_windowMgr.AddWindow(chat);
    g_windowMgr.Dedicated(WID_NEW_CHAT) = chat;
    auto* line = new FakeEdit("", false);
    chat->AddChild(line);
    chat->inputOverride = line;
    g_windowMgr.SetFocusEdit(line);
    ASSERT_EQ(g_windowMgr.m_letterShortcuts, 1);

    // The window procedure's order for each letter: the manager's key handling, the
    // letter shortcut, then the character.
    auto type = [&](const std::string& letters) {
        for (char ch : letters)
        {
            const int vk = ch - 'a' + 'A';
            const int scan = ch == 'p' ? 0x19 : ch == 'r' ? 0x13 : ch == 'o' ? 0x18 : ch == 'b' ? 0x30 : 0x12;
            const int lParam = 1 | (scan << 16);
            EXPECT_FALSE(g_windowMgr.OnKeyDown(vk, lParam, true));
            g_windowMgr.OnShortcutKey(vk, lParam);
            if (g_windowMgr.m_passCharToEdit)
                line->m_text += ch;
        }
    };
    g_windowMgr.m_chatMode = 1;
    type("probe");
    EXPECT_EQ(line->m_text, "probe");
    EXPECT_TRUE(bar->messages.empty());

    // With the chat line closed the letters are the bar's, as the shortcut mode wants.
    g_windowMgr.m_chatMode = 0;
    line->m_text = "x";
    type("e");
    ASSERT_EQ(bar->messages.size(), 1u);
    EXPECT_EQ(bar->messages[0].msg, 41);
    EXPECT_EQ(line->m_text, "");
}

// The system's text input is on only while a typed character would reach a text field.
TEST_F(UIKeysTest, TextInputIsOnWhileTypingCanGoSomewhere)
{
    auto* chat = new ChatWindowStub;
    g_windowMgr.AddWindow(chat);
    g_windowMgr.Dedicated(WID_NEW_CHAT) = chat;
    ProbeWindow* dialog = Open(WID_BASIC_INFO);
    auto* field = new ProbeWindow(5, 5, 40, 16);
    field->focusable = true;
    dialog->AddChild(field);

    struct Case
    {
        const char* what;
        bool gameMode;
        UIWindow* focus;
        int chatMode;
        bool hotkeyWindow;
        bool on;
    } cases[] = {
        {"no text field has the focus", true, nullptr, 1, false, false},
        {"the login's fields", false, field, 0, false, true},
        {"the closed chat line", true, chat->input, 0, false, false},
        {"the open chat line", true, chat->input, 1, false, true},
        {"a field of another window", true, field, 0, false, true},
        {"the hotkey window records keys", true, field, 1, true, false},
    };
    for (const Case& c : cases)
    {
        if (c.gameMode)
            g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_GAME);
        else
            g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_LOGIN);
        g_windowMgr.SetFocusEdit(c.focus);
        g_windowMgr.m_chatMode = static_cast<uint8_t>(c.chatMode);
        if (c.hotkeyWindow)
            Open(WID_HOT_KEY);
        g_windowMgr.ProcessInput();
        EXPECT_EQ(g_mainWindow.TextInputEnabled(), c.on) << c.what;
        if (c.hotkeyWindow)
            g_windowMgr.DeleteWindow(WID_HOT_KEY);
    }
    g_windowMgr.SetFocusEdit(nullptr);
    g_windowMgr.UpdateTextInput();
    EXPECT_FALSE(g_mainWindow.TextInputEnabled());
}

// Tab between the login's two fields: the password field comes before the ID field among
// the window's children, with a label and a check box that take no focus around them.
TEST_F(UIKeysTest, TabGoesToTheNextFieldPassingOverWhatTakesNoFocus)
{
    g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_LOGIN);
    ProbeWindow* login = Open(WID_LOGIN, 100, 100, 301, 132);
    auto* label = new ProbeWindow(73, 87, 72, 22);
    auto* password = new ProbeWindow(15, 64, 153, 16);
    auto* id = new ProbeWindow(15, 40, 153, 16);
    auto* checkBox = new ProbeWindow(56, 85, 13, 13);
    password->focusable = true;
    id->focusable = true;
    for (UIWindow* w : {static_cast<UIWindow*>(label), static_cast<UIWindow*>(password), static_cast<UIWindow*>(id),
                        static_cast<UIWindow*>(checkBox)})
        login->AddChild(w);
    g_windowMgr.SetFocusEdit(id);
    Press(9);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), password) << "Tab from the ID field";
    Press(9);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), id) << "Tab from the password field";
    Press(9, {16});
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), password) << "Shift+Tab from the ID field";
    Press(9, {16});
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), id) << "Shift+Tab from the password field";
}

TEST_F(UIKeysTest, AMapChangeStartsTheHideCycleOver)
{
    Open(WID_NEW_CHAT);
    Open(WID_BASIC_INFO);
    Open(WID_ITEM);
    g_windowMgr.ToggleHideInterface();
    ASSERT_EQ(g_windowMgr.m_hideState, 1);
    ASSERT_FALSE(g_windowMgr.m_hiddenWnds.empty());

    // The map changes: everything but the chat goes, and the map entry opens its windows.
    g_windowMgr.RemoveAllWindowsExceptChat();
    EXPECT_EQ(g_windowMgr.m_hideState, 0);
    EXPECT_TRUE(g_windowMgr.m_hiddenWnds.empty());
    ProbeWindow* basic = Open(WID_BASIC_INFO);
    Open(WID_ITEM);

    // The next press is a first press again: it notes what is shown, closes the bag as a
    // first press does and hides nothing yet; the stale list of the old map shows nothing.
    g_windowMgr.ToggleHideInterface();
    g_windowMgr.ProcessInput();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ITEM), nullptr);
    EXPECT_EQ(g_windowMgr.m_hideState, 1);
    EXPECT_TRUE(basic->m_show);
    EXPECT_EQ(Buttons(basic), (std::vector<intptr_t>{217, 217}));
}

// F11 as a player meets it: every press changes what is on the screen. The first closes
// the windows that are no system windows (or, with none open, hides the interface), the
// next hides the rest, the next brings it back; the minimap's zoom row comes back only
// when it was there.
TEST_F(UIKeysTest, EveryPressOfTheHideKeyChangesTheScreenAndTheZoomRowComesBackOnlyWhenItWasThere)
{
    ProbeWindow* basic = Open(WID_BASIC_INFO);
    ProbeWindow* chat = Open(WID_NEW_CHAT);
    Open(WID_ITEM);
    auto shown = [&] { return std::vector<bool>{basic->m_show != 0, chat->m_show != 0}; };

    g_windowMgr.ToggleHideInterface();
    g_windowMgr.ProcessInput();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ITEM), nullptr) << "the first press closes the bag";
    EXPECT_EQ(shown(), (std::vector<bool>{true, true}));
    g_windowMgr.ToggleHideInterface();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false})) << "the second hides the rest";
    g_windowMgr.ToggleHideInterface();
    g_windowMgr.ProcessInput();
    EXPECT_EQ(shown(), (std::vector<bool>{true, true})) << "the third brings it back";
    EXPECT_EQ(g_windowMgr.GetWindow(WID_MINIMAP_ZOOM), nullptr) << "no zoom row that was not there";

    // With only system windows open the first press hides them at once; a zoom row that
    // was open goes with them and comes back.
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    basic = Open(WID_BASIC_INFO);
    chat = Open(WID_NEW_CHAT);
    ASSERT_NE(g_windowMgr.MakeWindow(WID_MINIMAP_ZOOM), nullptr);
    g_windowMgr.ToggleHideInterface();
    g_windowMgr.ProcessInput();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false}));
    EXPECT_EQ(g_windowMgr.GetWindow(WID_MINIMAP_ZOOM), nullptr);
    g_windowMgr.ToggleHideInterface();
    g_windowMgr.ProcessInput();
    EXPECT_EQ(shown(), (std::vector<bool>{true, true}));
    EXPECT_NE(g_windowMgr.GetWindow(WID_MINIMAP_ZOOM), nullptr);
}

namespace
{

// The hotkey script answers the key itself as the behaviour, so any behaviour can be run.
bool RunBehaviour(CLuaBridge& lua, int behaviour)
{
    static const char* const byKey = "function GetBehaviorOfHotKey2(state, key, mod) return key end";
    EXPECT_TRUE(lua.RunBuffer(byKey, static_cast<int>(std::strlen(byKey))));
    g_windowMgr.m_hotkeyKey = behaviour;
    g_windowMgr.m_hotkeyModifier = 0;
    return g_windowMgr.ExecuteHotkey(4);
}

} // namespace

// Behaviours 0 to 44 are the shortcut bar's slots, nine to a page: the bar hears the slot
// and then the page.
TEST_F(UIKeysTest, ShortcutBehavioursNameTheirSlotAndPage)
{
    ProbeWindow* bar = Open(WID_SHORT_CUT);
    const struct
    {
        int behaviour, slot, page;
    } cases[] = {{0, 0, 0}, {8, 8, 0}, {9, 0, 1}, {11, 2, 1}, {25, 7, 2}, {44, 8, 4}};
    for (const auto& c : cases)
    {
        bar->messages.clear();
        EXPECT_TRUE(RunBehaviour(lua, c.behaviour)) << c.behaviour;
        ASSERT_EQ(bar->messages.size(), 1u) << c.behaviour;
        EXPECT_EQ(bar->messages[0].msg, 41) << c.behaviour;
        EXPECT_EQ(bar->messages[0].a, c.slot) << c.behaviour;
        EXPECT_EQ(bar->messages[0].b, c.page) << c.behaviour;
    }
}

TEST_F(UIKeysTest, EveryButtonBehaviourPressesItsButtonOnItsWindow)
{
    struct Case
    {
        int behaviour, window, button;
    } cases[] = {
        {100, WID_BASIC_INFO, 197}, {101, WID_BASIC_INFO, 190}, {102, WID_BASIC_INFO, 191},
        {103, WID_BASIC_INFO, 356}, {106, WID_BASIC_INFO, 209}, {109, WID_BASIC_INFO, 189},
        {147, WID_BASIC_INFO, 187}, {107, WID_MENU_ICON, 242},  {132, WID_MENU_ICON, 197},
        {117, WID_SHORT_CUT, 211},  {155, WID_SHORT_CUT, 544},  {138, WID_MENU_ICON, 394},
        {138, WID_BUTTONS_OF_BASIC, 394}, {151, WID_MENU_ICON, 471}, {151, WID_BUTTONS_OF_BASIC, 471},
        {142, WID_NAVIGATION_V4, 196}, {142, WID_VQ_MAP, 195},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("behaviour " + std::to_string(c.behaviour) + " on window " + std::to_string(c.window));
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        ProbeWindow* target = Open(c.window);
        // A decoy of every other window the table presses: only the right one hears it.
        std::vector<ProbeWindow*> others;
        for (int id : {WID_BASIC_INFO, WID_MENU_ICON, WID_SHORT_CUT, WID_BUTTONS_OF_BASIC})
            if (id != c.window && !(c.behaviour == 142))
                others.push_back(Open(id));
        EXPECT_TRUE(RunBehaviour(lua, c.behaviour));
        EXPECT_EQ(Buttons(target), (std::vector<intptr_t>{c.button}));
        const bool pressesTwo = c.behaviour == 138 || c.behaviour == 151;
        for (const ProbeWindow* other : others)
        {
            if (pressesTwo && (other->m_id == WID_MENU_ICON || other->m_id == WID_BUTTONS_OF_BASIC))
                continue;
            EXPECT_TRUE(Buttons(other).empty()) << "window " << other->m_id << " was pressed too";
        }
    }
}

TEST_F(UIKeysTest, EveryWindowBehaviourOpensItsWindowAndClosesItAgain)
{
    struct Case
    {
        int behaviour, window;
        bool needsBasic;
    } cases[] = {
        {108, WID_VQ_MAP, true}, {111, 87, true},  {114, 86, true},  {115, 112, true},
        {128, 68, true},         {144, 237, true}, {110, 212, true},
        {149, 270, false},       {154, 315, false}, {157, 324, false}, {160, 346, false},
        {142, WID_NAVIGATION_V4, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("behaviour " + std::to_string(c.behaviour));
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        if (c.needsBasic)
        {
            EXPECT_TRUE(RunBehaviour(lua, c.behaviour));
            EXPECT_EQ(g_windowMgr.GetWindow(c.window), nullptr) << "nothing opens without the basic window";
            Open(WID_BASIC_INFO);
        }
        EXPECT_TRUE(RunBehaviour(lua, c.behaviour));
        UIWindow* opened = g_windowMgr.GetWindow(c.window);
        ASSERT_NE(opened, nullptr);
        for (int other : {int{WID_VQ_MAP}, 87, 86, 112, 68, 237, 212, 270, 315, 324, 346,
                          int{WID_NAVIGATION_V4}})
        {
            if (other == c.window)
                continue;
            EXPECT_EQ(g_windowMgr.GetWindow(other), nullptr) << "window " << other << " opened too";
        }
        if (c.behaviour == 142)
            continue; // a second press minimises the navigation window instead
        EXPECT_TRUE(RunBehaviour(lua, c.behaviour));
        g_windowMgr.ProcessInput();
        EXPECT_EQ(g_windowMgr.GetWindow(c.window), nullptr) << "the second press closes it";
    }

    // The messenger's two views open its group window.
    for (int behaviour : {104, 105})
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        Open(WID_BASIC_INFO);
        EXPECT_TRUE(RunBehaviour(lua, behaviour));
        EXPECT_NE(g_windowMgr.GetWindow(WID_MESSENGER_GROUP), nullptr) << "behaviour " << behaviour;
        EXPECT_EQ(g_windowMgr.m_quickViewFlag, behaviour - 104);
    }
}

namespace
{

// The player's actor still carries the guild's mark (the look packets have not caught up).
class GuildMarkHost : public CSessionHost
{
public:
    bool GetLocalPlayerGuildId(int* guildId) override
    {
        *guildId = 77;
        return true;
    }
};

} // namespace

// The guild key opens the guild window while the player's guild record names a guild, and
// the guild helper once the player was expelled, whatever mark the actor still carries.
TEST_F(UIKeysTest, TheGuildKeyOpensTheGuildWindowOnlyWhileTheGuildRecordNamesAGuild)
{
    GuildMarkHost host;
    CSessionHost& before = g_sessionMgr.Host();
    g_sessionMgr.SetHost(&host);
    ScopeExit back([&before] { g_sessionMgr.SetHost(&before); });
    ScopedRestore<int> record{g_guildInfo.guildId, 0};
    for (const auto& [guild, window, other] : {std::tuple{0, 212, int{WID_GUILD}}, std::tuple{77, int{WID_GUILD}, 212}})
    {
        SCOPED_TRACE("guild " + std::to_string(guild));
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        Open(WID_BASIC_INFO);
        g_guildInfo.guildId = guild;
        EXPECT_TRUE(RunBehaviour(lua, 110));
        EXPECT_NE(g_windowMgr.GetWindow(window), nullptr);
        EXPECT_EQ(g_windowMgr.GetWindow(other), nullptr);
    }
}

TEST_F(UIKeysTest, MessageBehavioursReachTheModeAndUnknownOnesAreRefused)
{
    struct Case
    {
        int behaviour, msg;
        intptr_t a;
    } cases[] = {{112, 42, 22}, {120, 41, 0}, {121, 68, 0}, {152, 304, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("behaviour " + std::to_string(c.behaviour));
        mode.messages.clear();
        EXPECT_TRUE(RunBehaviour(lua, c.behaviour));
        ASSERT_EQ(mode.messages.size(), 1u);
        EXPECT_EQ(mode.messages[0].first, c.msg);
        EXPECT_EQ(mode.messages[0].second, c.a);
    }
    for (int unknown : {45, 99, 130, 133, 134, 136, 143, 145, 156, 158, 161, 199, 220})
    {
        SCOPED_TRACE("behaviour " + std::to_string(unknown));
        mode.messages.clear();
        EXPECT_FALSE(RunBehaviour(lua, unknown));
        EXPECT_TRUE(mode.messages.empty());
    }
}

TEST_F(UIKeysTest, ThePostingKeyOpensThePostingWindowAndClosesItOnlyWhileItsCaptureRuns)
{
    g_windowMgr.DeleteWindow(WID_CONNECT_TWITTER);
    EXPECT_TRUE(RunBehaviour(lua, 153));
    EXPECT_NE(g_windowMgr.GetWindow(WID_CONNECT_TWITTER), nullptr) << "a closed window opens";
    g_windowMgr.DeleteWindow(WID_CONNECT_TWITTER);
    ProbeWindow* posting = Open(WID_CONNECT_TWITTER);
    EXPECT_TRUE(RunBehaviour(lua, 153));
    EXPECT_TRUE(Buttons(posting).empty()) << "no capture manager: nothing";
    bool running = false;
    g_uiManagerHooks.snsCaptureRunning = [&running] { return running; };
    EXPECT_TRUE(RunBehaviour(lua, 153));
    EXPECT_TRUE(Buttons(posting).empty());
    running = true;
    EXPECT_TRUE(RunBehaviour(lua, 153));
    EXPECT_EQ(Buttons(posting), (std::vector<intptr_t>{196}));
}

TEST_F(UIKeysTest, ThePauseKeyStopsAndRestartsTheLetterShortcuts)
{
    ProbeWindow* bar = Open(WID_SHORT_CUT);
    const int s = 1 | (0x1F << 16);
    EXPECT_TRUE(RunBehaviour(lua, 135));
    EXPECT_EQ(g_windowMgr.m_letterShortcutsPaused, 1);
    g_windowMgr.UseShortcutByScanCode('S', s);
    EXPECT_TRUE(bar->messages.empty()) << "paused: the letter is only typed";
    EXPECT_TRUE(RunBehaviour(lua, 135));
    EXPECT_EQ(g_windowMgr.m_letterShortcutsPaused, 0);
    g_windowMgr.UseShortcutByScanCode('S', s);
    ASSERT_EQ(bar->messages.size(), 1u) << "running again";
    EXPECT_EQ(bar->messages[0].msg, 41);
    EXPECT_EQ(g_windowMgr.m_letterShortcuts, 1) << "the shortcuts themselves stay on";
}

namespace
{

// A party member's picture dragged out of the messenger.
class DraggedMember : public ProbeWindow, public IUIDragMiniPartyWindow
{
public:
    bool IsDragging() const override { return true; }
    int GrabX() const override { return 0; }
    int GrabY() const override { return 0; }
};

} // namespace

TEST_F(UIKeysTest, AWindowOpenedByItsHotkeyEndsTheDragOfAPartyMember)
{
    // The script says which behaviours open a window: 108 does, 112 does not.
    const char* script = "function GetBehaviorOfHotKey2(state, key, mod) return key end\n"
                         "function IsBeHaviorOfWindow(b) return b == 108 end";
    ASSERT_TRUE(lua.RunBuffer(script, static_cast<int>(std::strlen(script))));
    for (int behaviour : {112, 108})
    {
        SCOPED_TRACE("behaviour " + std::to_string(behaviour));
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        auto* drag = new DraggedMember;
        g_windowMgr.SetDragMiniPartyWnd(drag);
        ASSERT_TRUE(g_windowMgr.IsDraggingMiniParty());
        g_windowMgr.m_hotkeyKey = behaviour;
        g_windowMgr.m_hotkeyModifier = 0;
        g_windowMgr.MakeWindow(WID_ITEM);
        if (behaviour == 108)
        {
            EXPECT_EQ(g_windowMgr.m_dragMiniPartyWnd, nullptr) << "the drag is cancelled";
            EXPECT_EQ(drag->m_state, 1);
            g_windowMgr.ProcessInput();
            EXPECT_FALSE(g_windowMgr.IsListed(drag)) << "and its picture goes";
        }
        else
        {
            EXPECT_EQ(g_windowMgr.m_dragMiniPartyWnd, drag) << "another key leaves the drag alone";
            EXPECT_TRUE(g_windowMgr.IsDraggingMiniParty());
        }
        EXPECT_NE(g_windowMgr.GetWindow(WID_ITEM), nullptr) << "the window opens either way";
    }
}

TEST_F(UIKeysTest, ChatMacroKeysSendTheirLineByTheChatModeOrAsACommand)
{
    const std::string clientKey = "Software\\VelkarisKeysTest";
    TestAccess<platform::Registry>::Reset(platform::Registry::Instance());
    {
        CRegistryKey key;
        ASSERT_TRUE(key.Create(platform::kHiveLocalMachine, (clientKey + "\\ShortCutList").c_str()));
        for (const auto& [name, text] : {std::pair{"0", "hello there"}, std::pair{"1", "/sit down"}})
            ASSERT_TRUE(key.SetValue(name, platform::kRegSz, text, static_cast<uint32_t>(std::strlen(text) + 1)));
    }
    g_sessionMgr.m_chatMacros.LoadChatMacros(clientKey);

    // Alt+0: the line as typed chat, by the chat mode the hook picks.
    EXPECT_TRUE(RunBehaviour(lua, 200));
    ASSERT_EQ(mode.messages.size(), 1u);
    EXPECT_EQ(mode.messages[0].first, 6);
    EXPECT_STREQ(reinterpret_cast<const char*>(mode.messages[0].second), "hello there");
    EXPECT_EQ(g_windowMgr.m_lastChatText, "hello there");
    g_uiManagerHooks.chatMessage = [] { return 129; };
    mode.messages.clear();
    EXPECT_TRUE(RunBehaviour(lua, 200));
    ASSERT_EQ(mode.messages.size(), 1u);
    EXPECT_EQ(mode.messages[0].first, 129) << "guild chat while the player's chat mode says so";

    // Alt+1: a slash line is a chat command for the mode.
    mode.messages.clear();
    EXPECT_TRUE(RunBehaviour(lua, 201));
    ASSERT_EQ(mode.messages.size(), 1u);
    EXPECT_EQ(mode.messages[0].first, 42);

    // A digit without a line sends nothing.
    mode.messages.clear();
    EXPECT_EQ(g_windowMgr.SendChatMacro(10), 0);
    EXPECT_TRUE(mode.messages.empty());
    TestAccess<platform::Registry>::Reset(platform::Registry::Instance());
    g_sessionMgr.m_chatMacros = CChatMacroTable{};
}

// The refining window is one of the windows Escape never closes (it is no recent window):
// Escape closes the inventory opened beside it, then opens and closes the system menu over
// it, and the refining window stays through all of it.
TEST_F(UIKeysTest, EscapeClosesTheWindowsBesideTheRefiningWindowButNotTheRefiningWindow)
{
    ASSERT_NE(g_windowMgr.MakeWindow(WID_REFINING), nullptr);
    ASSERT_NE(g_windowMgr.MakeWindow(WID_ITEM), nullptr);
    EXPECT_EQ(g_windowMgr.GetMostRecentWindowId(), WID_ITEM);
    Press(27);
    g_windowMgr.ProcessInput();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ITEM), nullptr);
    EXPECT_EQ(g_windowMgr.GetMostRecentWindowId(), -1) << "the refining window is no recent window";
    for (const bool menuOpen : {true, false, true})
    {
        Press(27);
        g_windowMgr.ProcessInput();
        EXPECT_EQ(g_windowMgr.GetWindow(WID_ESC_OPTION) != nullptr, menuOpen);
        EXPECT_NE(g_windowMgr.GetWindow(WID_REFINING), nullptr) << "Escape leaves the refining window open";
    }
}

namespace
{

// The login mode answering every question with yes and keeping what it is told.
class AnsweringLoginMode : public ModalAnswerMode
{
public:
    AnsweringLoginMode() : ModalAnswerMode(182) {}
    int SendMsg(int msg, intptr_t = 0, intptr_t = 0, intptr_t = 0, intptr_t = 0) override
    {
        messages.push_back(msg);
        return 0;
    }
    std::vector<int> messages;
};

} // namespace

// On the character selection Escape asks as its close button does: back to the sign-in
// for an account that signed in through the login window, out of the program otherwise.
TEST_F(UIKeysTest, EscapeOnTheCharacterSelectionAsksByHowTheAccountSignedIn)
{
    const bool saved = g_loginSession.loginWindowShown;
    for (bool throughLoginWindow : {true, false})
    {
        SCOPED_TRACE(throughLoginWindow);
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        Open(WID_NEW_SELECT_CHAR);
        g_loginSession.loginWindowShown = throughLoginWindow;
        AnsweringLoginMode login;
        Press(27);
        ASSERT_EQ(login.asked.size(), 1u);
        EXPECT_EQ(login.asked[0], MsgStr(throughLoginWindow ? 3432 : 17));
        EXPECT_EQ(login.messages, std::vector<int>{throughLoginWindow ? 10011 : 2});
    }
    g_loginSession.loginWindowShown = saved;
    g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_GAME);
}

// The party hotkeys open the messenger under its tab's id, which has no window of its own:
// Escape closes the messenger as the newest window (not the game menu, not the guide's
// question), and the hotkey pressed again closes it too. With nothing open, the guide's
// question takes Enter as yes.
TEST_F(UIKeysTest, EscapeClosesThePartyWindowAndEnterOnTheGuidesQuestionStopsTheGuide)
{
    Open(WID_BASIC_INFO);
    int stopped = 0;
    g_uiManagerHooks.navigationActive = [] { return true; };
    g_uiManagerHooks.stopNavigation = [&stopped] { ++stopped; };

    // The behaviour runs as Alt+P runs it; the keys then go back to the fixture's script.
    auto partyKey = [this]
    {
        EXPECT_TRUE(RunBehaviour(lua, 105));
        EXPECT_TRUE(lua.RunBuffer(kScript, static_cast<int>(std::strlen(kScript))));
    };
    partyKey();
    ASSERT_NE(g_windowMgr.GetWindow(WID_MESSENGER_GROUP), nullptr);
    // A question asked here is answered no, so that the test ends on its failure.
    mode.step = [] { g_windowMgr.OnKeyDown(27, 1, true); };
    Press(27);
    mode.step = nullptr;
    g_windowMgr.ProcessInput();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_MESSENGER_GROUP), nullptr);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ESC_OPTION), nullptr);
    EXPECT_EQ(stopped, 0) << "no question while a window was open";

    partyKey();
    ASSERT_NE(g_windowMgr.GetWindow(WID_MESSENGER_GROUP), nullptr);
    partyKey();
    g_windowMgr.ProcessInput();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_MESSENGER_GROUP), nullptr) << "the hotkey closes it again";

    mode.step = [] { g_windowMgr.OnKeyDown(13, 1, true); };
    Press(27);
    mode.step = nullptr;
    EXPECT_EQ(stopped, 1) << "Enter answers the guide's question with yes";
}

namespace
{

// The session's chat lines, as the chat window would get them.
class ChatLineHost : public CSessionHost
{
public:
    void AddChatLine(const std::string& text, uint32_t, int) override { lines.push_back(text); }
    std::vector<std::string> lines;
};

} // namespace

TEST_F(UIKeysTest, TheFadeKeyFadesThePlayersOnlyOnMapsOfPropertyTypesZeroAndOne)
{
    CSessionHost& savedHost = g_sessionMgr.Host();
    ChatLineHost host;
    g_sessionMgr.SetHost(&host);
    const int savedType = g_sessionMgr.m_mapPropertyType;
    const std::string on = MsgStr(3852);
    const std::string off = MsgStr(3853);
    constexpr int kFadeKey = 159;

    struct Case
    {
        int mapType;
        uint8_t before;
        uint8_t after;
        std::vector<std::string> lines;
    } cases[] = {
        {0, 0, 1, {on}},
        {1, 0, 1, {on}},
        {1, 1, 0, {off}},
        {3, 0, 0, {}},
        {3, 1, 0, {off}},
        {5, 0, 0, {}},
    };
    for (const Case& c : cases)
    {
        g_sessionMgr.m_mapPropertyType = c.mapType;
        g_sessionMgr.m_noticeToggle = c.before;
        host.lines.clear();
        EXPECT_TRUE(RunBehaviour(lua, kFadeKey));
        EXPECT_EQ(host.lines, c.lines) << "map type " << c.mapType << ", fading " << int(c.before);
        // The players' drawing follows the switch: only the value 1 fades them.
        EXPECT_EQ(g_sessionMgr.m_noticeToggle == 1, c.after == 1) << "map type " << c.mapType;
    }

    g_sessionMgr.m_noticeToggle = 0;
    g_sessionMgr.m_mapPropertyType = savedType;
    g_sessionMgr.SetHost(&savedHost);
}
