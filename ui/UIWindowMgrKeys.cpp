// Keys: what is typed text and what is a hotkey, the keys of the interface itself, the
// hotkey behaviours, chat macros and the hide-interface cycle.
#include "ui/UIWindowMgr.h"

#include "foundation/shell/AppGlobals.h"
#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/MainWindow.h"
#include "app/login/CLoginSession.h"
#include "app/net/CConnection.h"
#include "app/net/CVelConnection.h"
#include "data/social/CGuildInfo.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/ime/KeyboardState.h"
#include "platform/text/CodePage.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"
#include "ui/IUIChatWindow.h"
#include "ui/IUIHotkeyRecorder.h"
#include "ui/UIManagerHooks.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIFrameWnd.h"
#include "ui/UIWindow.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace
{

enum Key
{
    kTab = 9,
    kEnter = 13,
    kShift = 16,
    kControl = 17,
    kAlt = 18,
    kCapsLock = 20,
    kEscape = 27,
    kSpace = 32,
    kPageUp = 33,
    kPageDown = 34,
    kLeft = 37,
    kUp = 38,
    kRight = 39,
    kDown = 40,
    kPrintScreen = 44,
    kInsert = 45,
    kF1 = 112,
    kF12 = 123,
    kScrollLock = 145,
    kImeProcessed = 229,
};

// A chat macro is sent from a buffer of this size; a longer one is cut.
constexpr size_t kMacroBuffer = 256;

CMode* CurrentMode()
{
    return g_modeMgr.GetCurMode();
}

void ModeMsg(int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0, intptr_t d = 0)
{
    if (CMode* mode = CurrentMode())
        mode->SendMsg(msg, a, b, c, d);
}

bool Held(int vk)
{
    return platform::KeyboardState::IsDown(static_cast<uint32_t>(vk));
}

bool ReplayOption(int option)
{
    return g_uiReplayHooks.viewOption && g_uiReplayHooks.viewOption(option);
}

// Hotkeys that still run while a replay plays back, by the view option they need (-1:
// always).
bool AllowedDuringPlayback(int b)
{
    switch (b)
    {
    case 103: case 108: case 113: case 115: case 120: case 139: case 140: case 141:
        return true;
    case 100:
        return ReplayOption(0);
    case 101: case 122: case 123: case 124:
        return ReplayOption(1);
    case 107: case 109:
        return ReplayOption(2);
    case 102:
        return ReplayOption(3);
    case 104: case 105:
        return ReplayOption(5);
    case 118: case 119:
        return ReplayOption(6);
    case 117:
        return ReplayOption(7);
    case 147:
        return ReplayOption(8);
    default:
        return false;
    }
}

IUIChatWindow* KeysChatOf(UIWindow* w)
{
    return dynamic_cast<IUIChatWindow*>(w);
}

// The player's guild record names a guild (an expelled player's record no longer does).
bool PlayerInGuild()
{
    return g_guildInfo.guildId != 0;
}

// The text cut to the buffer at whole characters.
std::string CutToBuffer(const std::string& text, size_t buffer)
{
    if (text.size() < buffer)
        return text;
    const char* begin = text.c_str();
    const char* end = begin + text.size();
    const char* p = begin;
    for (;;)
    {
        const char* next = UIWindow::NextChar(p, end);
        if (next <= p || static_cast<size_t>(next - begin) > buffer - 1)
            break;
        p = next;
    }
    return std::string(begin, p);
}

} // namespace

bool UIWindowMgr::IsReservedKey(int vk)
{
    return vk == kTab || vk == kEnter || vk == kShift || vk == kControl || vk == kAlt || vk == kCapsLock ||
           vk == kInsert || (vk >= kF1 && vk <= kF12);
}

bool UIWindowMgr::IsFocusInOtherWindow() const
{
    if (!m_focusEdit || !m_focusEdit->m_parent)
        return false;
    const UIWindow* parent = m_focusEdit->m_parent;
    return parent != DedicatedOrNull(WID_NEW_CHAT) && parent->m_show != 0;
}

bool UIWindowMgr::IsChatEditFocused()
{
    IUIChatWindow* chat = KeysChatOf(GetWindow(WID_NEW_CHAT));
    return chat && m_focusEdit && (m_focusEdit == chat->InputLine() || m_focusEdit == chat->SecondEdit());
}

namespace
{

// The sibling after (forward) or before w that can take the focus, wrapping around; null
// when no other can.
UIWindow* NextFocusableSibling(UIWindow* w, bool forward)
{
    if (!w || !w->m_parent)
        return nullptr;
    const std::vector<UIWindow*> siblings(w->m_parent->m_children.begin(), w->m_parent->m_children.end());
    const auto at = std::find(siblings.begin(), siblings.end(), w);
    if (at == siblings.end())
        return nullptr;
    const size_t count = siblings.size();
    const size_t from = static_cast<size_t>(at - siblings.begin());
    for (size_t step = 1; step < count; ++step)
    {
        UIWindow* candidate = siblings[forward ? (from + step) % count : (from + count - step) % count];
        if (candidate->CanGetFocus())
            return candidate;
    }
    return nullptr;
}

// The window open under a recent id. The messenger's tab (69) is no window of its own:
// the party hotkeys make it as the messenger window, which stands for it here.
UIWindow* RecentWindow(int id)
{
    return g_windowMgr.GetWindow(id == WID_MESSENGER_TAB ? WID_MESSENGER_GROUP : id);
}

} // namespace

bool UIWindowMgr::TakesTypedText()
{
    if (!m_focusEdit)
        return false;
    if (!g_modeMgr.GetGameMode())
        return true;
    return !GetWindow(WID_HOT_KEY) && (m_chatMode || IsFocusInOtherWindow());
}

void UIWindowMgr::UpdateTextInput()
{
    g_mainWindow.EnableTextInput(TakesTypedText());
}

bool UIWindowMgr::OnKeyDown(int vk, int lParam, bool down)
{
    m_passCharToEdit = 1;
    if (!g_modeMgr.GetGameMode())
        return OnVirtualKey(vk, down);
    if (GetWindow(WID_HOT_KEY) || (!m_chatMode && !IsFocusInOtherWindow()))
        m_passCharToEdit = 0;
    const int r = CaptureHotkey(vk, lParam);
    if (UIWindow* recorder = GetWindow(WID_HOT_KEY))
    {
        if (auto* hotkeys = dynamic_cast<IUIHotkeyRecorder*>(recorder))
            hotkeys->RecordHotkey(r);
        return false;
    }
    const bool typed = (m_chatMode && IsChatEditFocused()) || IsFocusInOtherWindow();
    if (typed && (m_hotkeyModifier == kShift || (m_hotkeyModifier == 0 && !IsReservedKey(m_hotkeyKey))))
        return OnVirtualKey(vk, down);
    if (down)
    {
        if (vk != m_lastKeyDown)
            g_sessionMgr.StopToggledSkill();
        m_lastKeyDown = vk;
        if ((vk == kEnter || vk == kSpace) && OnEnterKey())
            return true;
        if (ExecuteHotkey(r))
        {
            if (IsFocusInOtherWindow() || IsChatEditFocused())
                m_passCharToEdit = 0;
            return true;
        }
    }
    return OnVirtualKey(vk, down);
}

bool UIWindowMgr::OnVirtualKey(int vk, bool down)
{
    switch (vk)
    {
    case kTab:
        if (Held(kControl))
            break;
        if (m_hotkeyModifier == 0 && GetWindow(WID_VQ_MAP))
            GetWindow(WID_VQ_MAP)->SendMsg(nullptr, 6, 187);
        else if (UIWindow* skills = GetWindow(WID_NEW_SKILL_LIST))
            skills->SendMsg(nullptr, 6, 211);
        else if (UIWindow* quests = GetWindow(WID_RENEW_QUEST))
            quests->SendMsg(nullptr, 6, 369);
        else if (!m_focusEdit)
            SetDefaultFocus();
        else if (UIWindow* next = NextFocusableSibling(m_focusEdit, !Held(kShift)))
            // The next field that takes the focus, wrapping around; controls that take
            // none (labels, buttons, check boxes) between two fields are passed over.
            SetFocusEdit(next);
        break;
    case kEnter:
        if (down)
            OnEnterKey();
        break;
    case kAlt:
        if (m_hotkeyModifier == 0)
            if (UIWindow* map = GetWindow(WID_VQ_MAP))
                map->SendMsg(nullptr, 6, 214);
        break;
    case kEscape:
        if (down)
            OnEscapeKey();
        break;
    case kPageUp:
        if (m_lastMadeWnd)
            m_lastMadeWnd->SendPageUp();
        break;
    case kPageDown:
        if (m_lastMadeWnd)
            m_lastMadeWnd->SendPageDown();
        break;
    case kUp:
        DispatchArrowUp();
        break;
    case kLeft:
        DispatchArrowLeft();
        break;
    case kRight:
        DispatchArrowRight();
        break;
    case kDown:
        OnDownKey();
        break;
    case kPrintScreen:
    case kScrollLock:
        if (down)
            ModeMsg(68);
        break;
    default:
        break;
    }
    return false;
}

void UIWindowMgr::OnEscapeKey()
{
    // Escape also ends the player's away state while its window is open.
    if (GetWindow(WID_AUTO_MESSAGE))
        g_sessionMgr.m_autoMessage = 0;
    UIWindow* chatWnd = GetWindow(WID_NEW_CHAT);
    IUIChatWindow* chat = KeysChatOf(chatWnd);
    // 1: the chat input line closes.
    const bool inputOpen = IsChatEditFocused() || GetMostRecentWindowId() == WID_NEW_CHAT;
    if (inputOpen && m_chatMode && CanSetChatMode())
    {
        m_chatMode = 0;
        if (chat)
            chat->RelayoutInput();
        return;
    }
    // 2: a field of the chat panels gives up its text.
    if (chatWnd && m_focusEdit && m_focusEdit->m_x != -100)
    {
        UIWindow* parent = m_focusEdit->m_parent;
        bool attached = false;
        for (const auto& [key, w] : m_chatAttachedWnds)
            attached = attached || (w && w == parent);
        if (parent && ((chat && parent == chat->SubWindow()) || attached))
        {
            parent->SendMsg(m_focusEdit, 0, 1);
            return;
        }
    }
    // 3: a modal loop ends as if every window went.
    if (m_modalWnd)
    {
        m_modalResult = 183;
        return;
    }
    // 4: the newest window; during playback only one that takes input then. An id whose
    // window is gone (one the factory made nothing for) leaves the list first: it is no
    // window to close, and left at the front it would keep every Escape from the windows
    // behind it (the navigation window, which waits at the back) and toggle the game menu
    // instead.
    while (GetMostRecentWindowId() != -1 && !RecentWindow(GetMostRecentWindowId()))
        RemoveRecentWindow(GetMostRecentWindowId());
    const int id = GetMostRecentWindowId();
    const bool playing = UIReplayPlaying();
    if (playing && (static_cast<unsigned>(id) > static_cast<unsigned>(kWindowFlagIds - 1) ||
                    GetWindowFlag(3, static_cast<unsigned>(id)) == 0))
        return;
    // 5: windows whose Escape is a button of their own.
    if (UIWindow* w = id >= 0 ? GetWindow(id) : nullptr)
    {
        switch (id)
        {
        case 132: case 181: case 184: case 203: case 281: case 326:
            w->SendMsg(nullptr, 6, 196);
            return;
        case 22: case 23: case 24: case 25: case 41: case 44: case 161: case 174: case 178:
            if (!playing)
                w->SendMsg(nullptr, 6, 180);
            return;
        default:
            break;
        }
    }
    // The replay recording bar is a system window, so it is never in the recent list:
    // with nothing recent left, Escape is its way back (close, or back from its forms)
    // before the guide's question and the game menu. While it records it has none.
    if (id == -1 && !playing)
    {
        auto* bar = dynamic_cast<UIFrameWnd*>(GetWindow(WID_REPLAY_REC_CONTROL));
        if (bar && bar->m_show && bar->m_cancelButtonId != WID_NONE)
        {
            bar->SendMsg(nullptr, 1);
            return;
        }
    }
    // 6: nothing open while a route is guided: offer to stop it. Enter answers yes, as the
    // player who pressed Escape to be rid of the guide means; Escape answers no.
    if (id == -1 && g_uiManagerHooks.navigationActive && g_uiManagerHooks.navigationActive())
    {
        if (ErrorMsg(MsgStr(2239), 2, 1) == 182)
        {
            if (g_uiManagerHooks.stopNavigation)
                g_uiManagerHooks.stopNavigation();
            DeleteWindow(WID_NAVIGATION_RUIDE);
        }
        return;
    }
    // 7: the newest window closes.
    if (id != -1 && DeleteWindow(id))
        return;
    // 8: the system menu in the game, the way out on the login screens.
    if (g_quitFlag.load() || !g_modeMgr.IsRunning() || IsNpcDialogOpen())
        return;
    if (g_modeMgr.GetGameMode())
    {
        if (playing)
            return;
        if (GetWindow(WID_ESC_OPTION))
            DeleteWindow(WID_ESC_OPTION);
        else
            MakeWindow(WID_ESC_OPTION);
    }
    else if (g_modeMgr.GetLoginMode())
    {
        // As the character selection's close button asks: an account that signed in
        // through the login window goes back to it, any other leaves the program.
        if (GetWindow(WID_NEW_SELECT_CHAR) && g_loginSession.loginWindowShown)
        {
            if (ErrorMsg(MsgStr(3432), 2) == 182)
                ModeMsg(10011);
        }
        else if (ErrorMsg(MsgStr(17), 2) == 182)
        {
            if (CConnection* c = InstanceCVelConnection())
                c->Disconnect();
            ModeMsg(2);
        }
    }
}

int UIWindowMgr::CaptureHotkey(int vk, int lParam)
{
    if (m_modalWnd && GetWindow(WID_HOT_KEY))
        return 1;
    if (vk == kImeProcessed && (lParam & 0xFFFF) == 1)
    {
        // The input method took the key: its letter is read from the scan code.
        static const char kQ[] = "QWERTYUIOP", kA[] = "ASDFGHJKL", kZ[] = "ZXCVBNM";
        const int scan = (lParam >> 16) & 0xFF;
        if (scan >= 0x10 && scan <= 0x19)
            vk = kQ[scan - 0x10];
        else if (scan >= 0x1E && scan <= 0x26)
            vk = kA[scan - 0x1E];
        else if (scan >= 0x2C && scan <= 0x32)
            vk = kZ[scan - 0x2C];
        else if (scan == 0x33)
            vk = 188;
        else if (scan == 0x34)
            vk = 190;
    }
    m_hotkeyKey = vk;
    m_hotkeyModifier = 0;
    if (vk == kEscape)
        return 0;
    for (int modifier : {kAlt, kShift, kControl, kTab})
        if (modifier != vk && Held(modifier))
        {
            m_hotkeyModifier = modifier;
            break;
        }
    const int mod = m_hotkeyModifier;
    if (mod == 0)
        return vk == kTab || vk == kShift || vk == kControl || vk == kAlt ? 2 : 4;
    if ((vk == kTab && mod != kControl) || (vk == kAlt && mod == kTab) || (vk == kShift && mod == kTab))
        return 3;
    if ((vk == kAlt && (mod == kControl || mod == kShift)) || (vk == kControl && (mod == kTab || mod == kShift)))
        std::swap(m_hotkeyKey, m_hotkeyModifier);
    return 4;
}

int UIWindowMgr::GetHotKeyBehavior()
{
    int behavior = -1;
    if (CLuaBridge* lua = g_sessionMgr.m_sessionLua; lua && lua->IsOpen())
    {
        int answer = -1;
        if (lua->CallFunc("GetBehaviorOfHotKey2", "ddd>d", g_sessionMgr.GetStateFlag(10), m_hotkeyKey,
                          m_hotkeyModifier, &answer))
            behavior = answer;
    }
    if (behavior != -1)
        return behavior;
    // Shift and a key bound in the first hotkey list, while nothing is being typed.
    const bool typing = m_chatMode != 0 || IsFocusInOtherWindow();
    if (m_hotkeyModifier != kShift || typing)
        return -1;
    const int n = g_sessionMgr.GetHotKeyListSize(0);
    for (int i = 0; i < n; ++i)
    {
        CSessionMgr::HotKeyInfo info;
        g_sessionMgr.GetHotKey(&info, 0, i);
        const bool enabled = i < CSessionMgr::kShortcutsPerBar &&
                             g_sessionMgr.m_shortcutBars[0][static_cast<size_t>(i)].isSkill != 0;
        if (info.key == m_hotkeyKey && enabled)
            return i;
    }
    return -1;
}

void UIWindowMgr::ToggleWindow(int id)
{
    // The guild window stands open as the tab it shows (a tab switch makes the new tab under
    // its own id), so any open tab counts as the guild window.
    const bool open = GetWindow(id) || (id == WID_GUILD && GetOpenGuildWindow());
    if (open)
        DeleteWindow(id);
    else
        MakeWindow(id);
}

void UIWindowMgr::PressButton(int id, int button)
{
    if (UIWindow* w = GetWindow(id))
        w->SendMsg(nullptr, 6, button);
}

bool UIWindowMgr::ExecuteHotkey(int r)
{
    if (r != 4)
        return false;
    const int b = GetHotKeyBehavior();
    if (b == -1)
        return false;
    if (UIReplayPlaying() && !AllowedDuringPlayback(b))
        return false;
    if (g_sessionMgr.GetStateFlag(5) > 0 || m_hotkeyBlocked)
        return false;
    if (b >= 0 && b <= 44)
    {
        if (UIWindow* bar = GetWindow(WID_SHORT_CUT))
            bar->SendMsg(nullptr, 41, b % 9, b / 9);
        return true;
    }
    if (GetWindow(WID_CHOICE_PACKAGE_ITEM_BOX) && m_modalResult == 0)
        return false;
    const bool basic = GetWindow(WID_BASIC_INFO) != nullptr;
    auto toggleWithBasic = [&](int id)
    {
        if (basic)
            ToggleWindow(id);
    };
    switch (b)
    {
    case 100: PressButton(WID_BASIC_INFO, 197); return true;
    case 101: PressButton(WID_BASIC_INFO, 190); return true;
    case 102: PressButton(WID_BASIC_INFO, 191); return true;
    case 103: PressButton(WID_BASIC_INFO, 356); return true;
    case 104:
    case 105:
        if (basic)
        {
            const int flag = b == 104 ? 0 : 1;
            const bool changed = flag != m_quickViewFlag;
            m_quickViewFlag = flag;
            if (RecentWindow(WID_MESSENGER_TAB))
            {
                DeleteWindow(WID_MESSENGER_TAB);
                if (changed)
                    MakeWindow(WID_MESSENGER_TAB);
            }
            else
                MakeWindow(WID_MESSENGER_TAB);
        }
        return true;
    case 106: PressButton(WID_BASIC_INFO, 209); return true;
    case 109: PressButton(WID_BASIC_INFO, 189); return true;
    case 147: PressButton(WID_BASIC_INFO, 187); return true;
    case 107: PressButton(WID_MENU_ICON, 242); return true;
    case 132: PressButton(WID_MENU_ICON, 197); return true;
    case 108: toggleWithBasic(WID_VQ_MAP); return true;
    case 111: toggleWithBasic(WID_EMOTION_LIST); return true;
    case 114: toggleWithBasic(WID_EMOTION); return true;
    case 115: toggleWithBasic(WID_COMMAND_LIST); return true;
    case 123: toggleWithBasic(WID_PET_INFO); return true;
    case 128: toggleWithBasic(WID_FRIEND_OPTION); return true;
    case 144: toggleWithBasic(WID_CLAN_INFO_MANAGE); return true;
    case 110: toggleWithBasic(PlayerInGuild() ? WID_GUILD : WID_GUILD_HELPER); return true;
    case 112: ModeMsg(42, 22); return true;
    case 113: CycleMinimapZoom(); return true;
    case 116: ToggleHideInterface(); return true;
    case 117: PressButton(WID_SHORT_CUT, 211); return true;
    case 155: PressButton(WID_SHORT_CUT, 544); return true;
    case 118:
        if (basic)
            ShowWindow(WID_NEW_CHAT, m_switches.chatWndShow ? 0 : 1);
        return true;
    case 119: ToggleChatWindow(); return true;
    case 120: ModeMsg(41); return true;
    case 121: ModeMsg(68); return true;
    case 152: ModeMsg(304); return true;
    case 122:
        if (UIWindow* dungeon = GetWindow(WID_MEMORIAL_DUN))
            dungeon->SetShow(dungeon->m_show ? 0 : 1);
        else
            MakeWindow(WID_MEMORIAL_DUN);
        return true;
    case 124:
        if (basic && g_sessionMgr.m_homunId != -1)
            ToggleWindow(WID_HOMUN_INFO);
        return true;
    case 125:
        if (basic && g_sessionMgr.m_mercId != -1)
            ToggleWindow(WID_MER_INFO);
        return true;
    case 126:
    case 127:
    {
        const bool merc = b == 127;
        if ((merc ? g_sessionMgr.m_mercId : g_sessionMgr.m_homunId) == -1)
            return true;
        if (merc)
            g_sessionMgr.ResetMercInfo();
        else
            g_sessionMgr.ResetHomunInfo();
        if (g_modeMgr.GetGameMode() && g_uiManagerHooks.stopCompanionAI)
            g_uiManagerHooks.stopCompanionAI(merc);
        return true;
    }
    case 129:
        if (basic)
        {
            if (GetWindow(WID_PARTY_SETTING))
                DeleteWindow(WID_PARTY_SETTING);
            else if (g_sessionMgr.GetPartyMemberCount() > 0)
                MakeWindow(WID_PARTY_SETTING);
        }
        return true;
    case 131:
        if (IUIChatWindow* chat = KeysChatOf(GetWindow(WID_NEW_CHAT));
            basic && CanSetChatMode() && chat && (IsChatEditFocused() || !m_focusEdit))
        {
            chat->ToggleInput();
            if (m_focusEdit)
                m_focusEdit->SendMsg(nullptr, 0);
        }
        return true;
    case 137:
        if (basic)
        {
            if (GetWindow(WID_CASH_SHOP))
                DeleteWindow(WID_CASH_SHOP);
            else if (CMode* game = g_modeMgr.GetGameMode())
                game->SendMsg(323);
        }
        return true;
    case 138:
    case 151:
        PressButton(WID_MENU_ICON, b == 138 ? 394 : 471);
        PressButton(WID_BUTTONS_OF_BASIC, b == 138 ? 394 : 471);
        return true;
    case 139:
        if (UIReplayPlaying())
            if (UIWindow* control = GetWindow(WID_REPLAY_CONTROL))
            {
                const int mode = g_uiReplayHooks.playbackMode ? g_uiReplayHooks.playbackMode() : 0;
                control->SendMsg(nullptr, 6, mode == 6 ? 396 : 397);
                control->SendMsg(nullptr, 35);
            }
        return true;
    case 140:
    case 141:
        if (UIReplayPlaying())
            PressButton(WID_REPLAY_CONTROL, b == 140 ? 400 : 401);
        return true;
    case 142:
        if (GetWindow(WID_NAVIGATION_V4))
            PressButton(WID_NAVIGATION_V4, 196);
        else if (GetWindow(WID_VQ_MAP))
            PressButton(WID_VQ_MAP, 195);
        else
            MakeWindow(WID_NAVIGATION_V4);
        return true;
    case 146:
        if (GetWindow(WID_BANK_NEW))
            DeleteWindow(WID_BANK_NEW);
        else if (CVelConnection* c = InstanceCVelConnection())
        {
            const uint32_t aid = static_cast<uint32_t>(g_sessionMgr.m_accountId);
            uint8_t packet[6] = {static_cast<uint8_t>(2475 & 0xFF), static_cast<uint8_t>(2475 >> 8),
                                 static_cast<uint8_t>(aid), static_cast<uint8_t>(aid >> 8),
                                 static_cast<uint8_t>(aid >> 16), static_cast<uint8_t>(aid >> 24)};
            c->SendPacket(sizeof packet, packet);
        }
        return true;
    case 148:
    {
        // The bar turns one row, and the server is told the tab's rotation after it.
        const int tab = g_sessionMgr.GetStateFlag(10);
        if (UIWindow* bar = GetWindow(WID_SHORT_CUT))
            bar->SendMsg(nullptr, 143, 1, tab);
        if (CVelConnection* c = InstanceCVelConnection())
        {
            const int rotation = tab == 1 ? g_sessionMgr.m_shortcutPage1 : g_sessionMgr.m_shortcutPage0;
            uint8_t packet[5] = {0x22, 0x0B, static_cast<uint8_t>(tab), static_cast<uint8_t>(tab >> 8),
                                 static_cast<uint8_t>(rotation)};
            c->SendPacket(sizeof packet, packet);
        }
        return true;
    }
    case 135:
        // Pauses the letter keys of the shortcut bar (so that they can be typed), or lets
        // them act again.
        m_letterShortcutsPaused = m_letterShortcutsPaused ? 0 : 1;
        return true;
    case 153:
        // The social-posting key closes the posting window while its feature runs, and
        // opens the window when it is not open.
        if (!GetWindow(WID_CONNECT_TWITTER))
        {
            if (UIWindow* posting = MakeWindow(WID_CONNECT_TWITTER))
                posting->SetShow(1);
        }
        else if (g_uiManagerHooks.snsCaptureRunning && g_uiManagerHooks.snsCaptureRunning())
            PressButton(WID_CONNECT_TWITTER, 196);
        return true;
    case 149: ToggleWindow(WID_ACHIEVEMENT); return true;
    case 154: ToggleWindow(WID_TIPBOX); return true;
    case 157: ToggleWindow(WID_ADVEN_PARTY_BOARD); return true;
    case 160: ToggleWindow(WID_REPUTE); return true;
    case 150:
        if (g_modeMgr.GetGameMode() && !g_sessionMgr.IsIndoorMap(g_sessionMgr.m_currentMapName.c_str()))
        {
            if (!g_sessionMgr.IsMinimapAllowed())
                ErrorMsg(MsgStr(2767));
            else
                ToggleWindow(WID_MINI_MAP);
        }
        return true;
    case 159:
    {
        // The other players fade only on maps of property types 0 and 1; elsewhere the
        // key can only switch the fading off.
        const int type = g_sessionMgr.m_mapPropertyType;
        const bool mayFade = type == 0 || type == 1;
        g_sessionMgr.SetNoticeToggle(mayFade && g_sessionMgr.m_noticeToggle == 0 ? 1 : 0);
        return true;
    }
    default:
        break;
    }
    if (b >= 200 && b <= 209)
    {
        if (CurrentMode())
            SendChatMacro(b - 200);
        return true;
    }
    if (b >= 210 && b <= 219)
    {
        SendEmotionHotkey(b);
        return true;
    }
    return false;
}

void UIWindowMgr::CycleMinimapZoom()
{
    if (!g_modeMgr.GetGameMode() || g_sessionMgr.IsIndoorMap(g_sessionMgr.m_currentMapName.c_str()) ||
        GetWindow(WID_VQ_MAP))
        return;
    // Closed, then opaque, then translucent, then closed again.
    constexpr uint32_t kOpaque = 0xFFFFFFFF, kTranslucent = 0xAAFFFFFF;
    if (!GetWindow(WID_MINIMAP_ZOOM))
    {
        m_switches.minimapArgb = kOpaque;
        MakeWindow(WID_MINIMAP_ZOOM);
    }
    else if (m_switches.minimapArgb == kOpaque)
        m_switches.minimapArgb = kTranslucent;
    else
        DeleteWindow(WID_MINIMAP_ZOOM);
    if (UIWindow* zoom = GetWindow(WID_MINIMAP_ZOOM))
        zoom->Invalidate();
}

void UIWindowMgr::ToggleChatWindow()
{
    UIWindow* chat = GetWindow(WID_NEW_CHAT);
    if (!chat)
        return;
    const bool chatView = !UIReplayHidesChat();
    if (chat->m_show)
    {
        chat->SendMsg(nullptr, 2);
        if (chat->m_state != 0 || !chatView)
            return;
        chat->SetShow(0);
        m_switches.chatWndShow = 0;
        chat->SaveInfo();
        return;
    }
    if (!chatView)
        return;
    chat->SetShow(1);
    m_switches.chatWndShow = 1;
    BringToTop(chat);
    if (IUIChatWindow* c = KeysChatOf(chat))
        c->RelayoutInput();
}

int UIWindowMgr::SendChatMacro(int n)
{
    const std::vector<std::string>& macros = g_sessionMgr.m_chatMacros.Texts();
    if (n < 0 || static_cast<size_t>(n) >= macros.size())
        return 0;
    const std::string text = CutToBuffer(macros[static_cast<size_t>(n)], kMacroBuffer);
    if (GetWindow(WID_BASIC_INFO) && UIWindow::HasDisplayTags(text))
        return ErrorMsg(MsgStr(3667));
    if (!text.empty() && text[0] == '/')
    {
        if (g_sessionMgr.IsEmotionCommand(text.c_str()))
            return 1;
        int id = 0;
        std::string args[3];
        const int at = g_sessionMgr.ParseChatCommand(text.c_str(), &id, args);
        if (at >= 0)
            m_lastChatText = text.substr(std::min(static_cast<size_t>(at), text.size()));
        ModeMsg(42, id, reinterpret_cast<intptr_t>(&args[0]), reinterpret_cast<intptr_t>(&args[1]),
                reinterpret_cast<intptr_t>(&args[2]));
        return 0;
    }
    m_lastChatText = text;
    const int msg = g_uiManagerHooks.chatMessage ? g_uiManagerHooks.chatMessage() : 6;
    ModeMsg(msg, reinterpret_cast<intptr_t>(m_lastChatText.c_str()));
    return 0;
}

void UIWindowMgr::ToggleHideInterface()
{
    m_hiddenWnds.remove_if([this](const UIWindow* w) { return !IsListed(w); });
    auto shownTopLevel = [this]
    {
        std::vector<UIWindow*> out;
        for (UIWindow* w : m_windowList)
            if (w->m_show)
                out.push_back(w);
        return out;
    };
    auto hidden = [this](const UIWindow* w)
    { return std::find(m_hiddenWnds.begin(), m_hiddenWnds.end(), w) != m_hiddenWnds.end(); };
    switch (m_hideState)
    {
    case 0:
        PressButton(WID_BASIC_INFO, 217);
        if (m_hiddenWnds.empty())
            for (UIWindow* w : shownTopLevel())
                m_hiddenWnds.push_back(w);
        m_hideState = 1;
        // The basic window's button 217 changes nothing the player sees in either look, so
        // the first press goes on to the next step: a press always closes or hides something.
        [[fallthrough]];
    case 1:
    {
        bool closed = false;
        for (UIWindow* w : shownTopLevel())
        {
            if (!IsListed(w))
                continue;
            if (IsSystemWindow(w->m_id))
            {
                if (!hidden(w))
                    m_hiddenWnds.push_back(w);
            }
            else
            {
                RemoveWindow(w);
                closed = true;
            }
        }
        if (closed)
        {
            PressButton(WID_BASIC_INFO, 217);
            break;
        }
        for (UIWindow* w : m_windowList)
            w->SetShow(0);
        // The zoom row comes back with the interface only when it was there before.
        m_hideClosedMinimapZoom = GetWindow(WID_MINIMAP_ZOOM) != nullptr;
        DeleteWindow(WID_MINIMAP_ZOOM);
        if (g_uiManagerHooks.playerHudEffect)
            g_uiManagerHooks.playerHudEffect(false);
        m_hideState = 2;
        break;
    }
    default:
    {
        bool any = false;
        for (UIWindow* w : shownTopLevel())
        {
            any = true;
            if (hidden(w))
                w->SetShow(0);
            else
                RemoveWindow(w);
        }
        if (any)
        {
            ShowShopTitles(0);
            PressButton(WID_BASIC_INFO, 217);
            break;
        }
        for (UIWindow* w : m_hiddenWnds)
            w->SetShow(1);
        ShowShopTitles(m_shopTitlesShown);
        if (m_hideClosedMinimapZoom)
            MakeWindow(WID_MINIMAP_ZOOM);
        m_hideClosedMinimapZoom = false;
        if (g_uiManagerHooks.playerHudEffect)
            g_uiManagerHooks.playerHudEffect(true);
        m_hideState = 1;
        break;
    }
    }
}

namespace
{

// The shortcut-bar slot and row of a letter key by its scan code (a single press only):
// Q to O row 1, A to L row 2, Z to the full stop row 0.
bool LetterShortcutOf(int lParam, int* slot, int* row)
{
    if ((lParam & 0xFFFF) != 1)
        return false;
    const int scan = (lParam >> 16) & 0xFF;
    if (scan >= 0x10 && scan <= 0x18)
        *row = 1, *slot = scan - 0x10;
    else if (scan >= 0x1E && scan <= 0x26)
        *row = 2, *slot = scan - 0x1E;
    else if (scan >= 0x2C && scan <= 0x34)
        *row = 0, *slot = scan - 0x2C;
    else
        return false;
    return true;
}

} // namespace

bool UIWindowMgr::UseShortcutByScanCode(int /*wParam*/, int lParam)
{
    UIWindow* bar = GetWindow(WID_SHORT_CUT);
    int slot = 0, row = 0;
    if (m_letterShortcuts && !m_letterShortcutsPaused && bar && LetterShortcutOf(lParam, &slot, &row))
        bar->SendMsg(nullptr, 41, slot, row);
    // The key still reaches the focused control.
    return false;
}

void UIWindowMgr::OnShortcutKey(int wParam, int lParam)
{
    // Service 15 has no letter shortcuts. A letter typed into the open chat line is
    // text: as a shortcut it would also empty the line before its character arrives,
    // leaving only the last letter to be sent.
    if (g_serviceType == 15 || (m_chatMode && IsChatEditFocused()))
        return;
    int slot = 0, row = 0;
    const bool used = m_letterShortcuts && !m_letterShortcutsPaused && GetWindow(WID_SHORT_CUT) &&
                      LetterShortcutOf(lParam, &slot, &row);
    UseShortcutByScanCode(wParam, lParam);
    // The letter that ran a shortcut does not stay in the chat line.
    if (used)
        ClearChatInput();
}

void UIWindowMgr::SendEmotionHotkey(int code)
{
    CMode* mode = CurrentMode();
    if (!mode || code < 210 || code > 218)
        return;
    const int row = code - 210;
    static const int kType0[] = {13, 35, 48, 49, 50, 51, 64, 66, 67};
    static const int kTypes14And20[] = {66, 67, 13, 35, 48, 49, 50, 51, 64};
    int emotion = -1;
    const int type = g_serviceType;
    if (type == 0)
        emotion = kType0[row];
    else if (type == 14 || type == 20)
        emotion = kTypes14And20[row];
    else
    {
        // The other services each have a few of the emotions.
        struct Other
        {
            int code, type, emotion;
        };
        static const Other kOthers[] = {{210, 6, 13}, {210, 12, 51}, {210, 11, 64}, {211, 6, 35}, {212, 7, 48},
                                        {213, 8, 49}, {214, 8, 50},  {216, 4, 64}};
        for (const Other& o : kOthers)
            if (o.code == code && o.type == type)
                emotion = o.emotion;
    }
    if (emotion >= 0)
        mode->SendMsg(31, emotion);
}

namespace
{

bool IsEdgeSibling(const UIWindow* w, bool first)
{
    if (!w || !w->m_parent)
        return w != nullptr;
    const auto& siblings = w->m_parent->m_children;
    return !siblings.empty() && (first ? siblings.front() : siblings.back()) == w;
}

} // namespace

bool UIWindowMgr::IsFirstSibling(const UIWindow* w)
{
    return IsEdgeSibling(w, true);
}

bool UIWindowMgr::IsLastSibling(const UIWindow* w)
{
    return IsEdgeSibling(w, false);
}

void UIWindowMgr::SendToActivatable(int msg)
{
    const std::vector<UIWindow*> windows(m_windowList.begin(), m_windowList.end());
    for (UIWindow* w : windows)
        if (IsListed(w) && w->CanActivate())
            w->SendMsg(nullptr, msg);
}

void UIWindowMgr::DispatchArrowUp()
{
    for (int id : {WID_CHOOSE, WID_SAY_DIALOG, WID_QUIL_NEW_DIALOG, WID_COMBO_BOX, WID_COMBO_BOX_ID, WID_CHOOSE_WARP,
                   WID_MAKE_TARGET_LIST})
        if (UIWindow* w = GetWindow(id))
        {
            w->SendMsg(nullptr, 18);
            return;
        }
    if (m_focusEdit)
        m_focusEdit->SendMsg(nullptr, 18);
    else
        SendToActivatable(18);
}

void UIWindowMgr::DispatchArrowLeft()
{
    for (int id : {WID_CHANGE_NAME, WID_BOOK})
        if (UIWindow* w = GetWindow(id))
        {
            w->SendMsg(nullptr, 20);
            return;
        }
    SendToActivatable(20);
}

void UIWindowMgr::DispatchArrowRight()
{
    for (int id : {WID_CHANGE_NAME, WID_BOOK})
        if (UIWindow* w = GetWindow(id))
        {
            w->SendMsg(nullptr, 21);
            return;
        }
    SendToActivatable(21);
}
