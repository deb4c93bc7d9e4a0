#include "windows/skills/UIHotKeyWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/balloons/UITransBalloonText.h"
#include "controls/buttons/UIBasicButton.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/lists/UITabControl.h"
#include "data/hotkey/CUserHotkeyMgr.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "session/CSessionMgr.h"
#include "ui/IUIChatWindow.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>

namespace UIHotKeyWndParts
{

constexpr int kHotKeyPrompt = 1486;
constexpr int kHotKeyModifierAlone = 1487;
constexpr int kHotKeyRefused = 1488;
constexpr int kHotKeyClash = 1489;
constexpr int kHotKeySaved = 3572;
constexpr uint32_t kHotKeyWarnColour = 0xFFFF;
constexpr uint32_t kLineColour = 0xC0C0C0;
constexpr int kHotKeyEscape = 27;
constexpr int kHotKeyShift = 16;
constexpr int kHotKeyCtrl = 17;
constexpr int kHotKeyAlt = 18;
constexpr int kHotKeySpace = 32;
constexpr int kHotKeyNumLock = 144;
constexpr int kHotKeyChatEntry = 31;

CLuaBridge* HotKeyLua()
{
    CLuaBridge* lua = g_sessionMgr.m_sessionLua;
    return lua && lua->IsOpen() ? lua : nullptr;
}

// A Lua "dd>ddss" call into an entry; false when the call failed.
bool HotKeyLuaEntry(const char* function, int tab, int original, USER_HOTKEY_INFO* out)
{
    CLuaBridge* lua = HotKeyLua();
    int key = 0, modifier = 0;
    const char* name = nullptr;
    const char* description = nullptr;
    if (!lua || !lua->CallFunc(function, "dd>ddss", tab + 1, original, &key, &modifier, &name, &description))
        return false;
    *out = USER_HOTKEY_INFO{key, modifier, name ? name : "", description ? description : ""};
    return true;
}

} // namespace UIHotKeyWndParts

UIHotKeyWnd::~UIHotKeyWnd()
{
    for (auto& map : m_pending)
        map.clear();
    if (m_prompt)
        g_windowMgr.RemoveWindow(m_prompt);
}

void UIHotKeyWnd::OnCreate(int cx, int cy)
{
    // Keys pressed while the window is open are captured, not played: a toggled skill
    // stops first.
    g_sessionMgr.StopToggledSkill();
    AddSystemButton();
    AddCloseButton("", 0);
    m_prompt = new UITransBalloonText;
    m_prompt->Create(cx, 20);
    m_promptText = MsgStr(UIHotKeyWndParts::kHotKeyPrompt);
    m_prompt->SetText(m_promptText.c_str(), 255);
    m_prompt->SetShow(0);
    g_windowMgr.AddWindow(m_prompt);

    m_tabs = new UITabControl;
    m_tabs->Create(1, 18);
    m_tabs->Setup(UITabControl::TOP, 17, 20, true, true, false, 0, 0, 0, 0, 0, 0);
    m_tabs->Move(3, 20);
    AddChild(m_tabs);
    for (int id : {1491, 3595, 1492, 1493})
        m_tabs->AddTab(MsgStr(id), "");

    auto textButton = [this, cy](int id, int caption, int x) {
        auto* b = new UIBasicButton;
        b->SetText(42, MsgStr(caption));
        b->Create(42, 20);
        b->Move(x, cy - 25);
        b->m_id = id;
        AddChild(b);
    };
    // Close, discard and save from the right edge leftwards; the defaults from the left.
    textButton(kClose, 3045, cx - 47);
    textButton(kDiscard, 218, cx - 94);
    textButton(kSave, 3384, cx - 141);
    textButton(kDefaults, 3873, 5);
    textButton(kOldDefaults, 3874, 52);
    const int x = 99;
    m_chatModeBox = new UICheckBox;
    m_chatModeBox->Create(150, 12);
    m_chatModeBox->SetBitmapsAndLabel(UIPath("checkbox_1.bmp").c_str(), UIPath("checkbox_0.bmp").c_str(),
                                      MsgStr(1775));
    m_chatModeBox->Move(x, cy - 22);
    m_chatModeBox->m_id = kChatMode;
    m_chatModeBox->SetCheckNoNotify(g_windowMgr.CanSetChatMode() ? 1 : 0);
    AddChild(m_chatModeBox);

    auto arrow = [this](int id, const char* name, int ax, int tooltip)
    {
        auto* b = new UIBitmapButton;
        const std::string path = UIPath((std::string("basic_interface\\") + name).c_str());
        const bool loaded = b->SetBitmapName(path.c_str(), UIBitmapButton::NORMAL, true);
        b->SetBitmapName(path.c_str(), UIBitmapButton::OVER, false);
        b->SetBitmapName(path.c_str(), UIBitmapButton::PRESSED, false);
        b->Create(loaded ? b->m_bitmapWidth : 14, loaded ? b->m_bitmapHeight : 14);
        b->Move(ax, 25);
        b->m_id = id;
        b->SetToolTip(MsgStr(tooltip));
        b->SetShow(0);
        AddChild(b);
        return b;
    };
    m_leftArrow = arrow(kLeft, "arw_left.bmp", cx - 80, 1053);
    m_rightArrow = arrow(kRight, "arw_right.bmp", cx - 20, 1054);
}

UIHotKeyWnd::Entry UIHotKeyWnd::GetEntry(int tab, int position) const
{
    Entry entry;
    entry.original = g_sessionMgr.GetOriginalHotKeyIndex(tab, position);
    if (entry.original == -1 || tab < 0 || tab > 3)
    {
        entry.original = -1;
        return entry;
    }
    const auto& pending = m_pending[static_cast<size_t>(tab)];
    if (auto it = pending.find(entry.original); it != pending.end() && !it->second.description.empty())
    {
        entry.info = it->second;
        return entry;
    }
    CSessionMgr::HotKeyInfo info;
    g_sessionMgr.GetHotKey(&info, tab, entry.original);
    entry.info = USER_HOTKEY_INFO{info.key, info.modifier, info.name, info.description};
    return entry;
}

void UIHotKeyWnd::SetPendingEntry(int tab, int original, const USER_HOTKEY_INFO& info)
{
    if (tab >= 0 && tab <= 3 && original >= 0)
        m_pending[static_cast<size_t>(tab)][original] = info;
}

int UIHotKeyWnd::HitTestEntry(int x, int y) const
{
    const int top = EntryTop();
    if (x < kMargin || x > m_width - kMargin || y < top || y > m_height - m_bottomBarHeight - kMargin)
        return -1;
    int position = (y - top) / kRowHeight;
    if (position >= kRowsPerColumn)
        return -1;
    if (x > m_width / 2)
        position += kRowsPerColumn;
    return position < g_sessionMgr.GetHotKeyListSize(m_curTab) ? position : -1;
}

void UIHotKeyWnd::ShowPrompt(const char* text, uint32_t colour)
{
    if (!m_prompt)
        return;
    m_promptText = text ? text : "";
    m_prompt->SetText(m_promptText.c_str(), 255);
    m_prompt->SetColorLine(m_promptText.c_str(), colour);
    int ax = 0, ay = 0;
    g_windowMgr.GetAbsoluteOffset(this, &ax, &ay);
    const int row = std::max(m_selected, 0) % kRowsPerColumn;
    m_prompt->Move(ax + (m_width - m_prompt->m_width) / 2, ay + EntryTop() + (row - 1) * kRowHeight);
    Invalidate();
}

void UIHotKeyWnd::OnLBtnDown(int x, int y)
{
    if (y < m_titleHeight)
        UIFrameWnd::OnLBtnDown(x, y);
    const int before = m_selected;
    m_selected = HitTestEntry(x, y);
    if (EditedPosition() < g_sessionMgr.GetHotKeyListSize(m_curTab))
    {
        if (m_selected == -1)
        {
            if (m_prompt)
                m_prompt->SetShow(0);
        }
        else
        {
            ShowPrompt(MsgStr(UIHotKeyWndParts::kHotKeyPrompt), 0xFFFFFF);
            m_prompt->SetShow(1);
            g_windowMgr.BringToTop(m_prompt);
        }
        if (m_selected == before)
            return;
    }
    Invalidate();
}

void UIHotKeyWnd::OnMouseHover(int x, int y)
{
    const int k = HitTestEntry(x, y);
    if (k == -1)
        return;
    const Entry entry = GetEntry(m_curTab, k + (m_page - 1) * kPerPage);
    CMode* mode = g_modeMgr.GetCurMode();
    if (entry.info.description.empty() || !mode)
        return;
    int ax = 0, ay = 0;
    g_windowMgr.GetAbsoluteOffset(this, &ax, &ay);
    mode->ShowTransBalloon(entry.info.description.c_str(), ax + (k / kRowsPerColumn) * (m_width / 2) + 20,
                           ay + EntryTop() + (k % kRowsPerColumn - 1) * kRowHeight, 0xFFFFFFFF, 0, true);
}

int UIHotKeyWnd::ResolveKeyConflict(int key, int modifier)
{
    for (int tab = 0; tab <= 3; ++tab)
    {
        // The two shortcut sets are never active together.
        if ((m_curTab == 0 && tab == 3) || (m_curTab == 3 && tab == 0))
            continue;
        const int size = g_sessionMgr.GetHotKeyListSize(tab);
        for (int position = 0; position < size; ++position)
        {
            const Entry entry = GetEntry(tab, position);
            if (entry.original == -1 || entry.info.key != key || entry.info.modifier != modifier)
                continue;
            if (tab == m_curTab && position == EditedPosition())
                return 1;
            const std::string question =
                FormatMsgText(MsgStr(UIHotKeyWndParts::kHotKeyClash), {entry.info.description}).substr(0, 99);
            if (g_windowMgr.ErrorMsg(question.c_str(), 2, 1, 0, 0, nullptr, 280, 120) != 182)
                return 1;
            USER_HOTKEY_INFO unbound{0, 0, "", entry.info.description};
            SetPendingEntry(tab, entry.original, unbound);
            if (tab == 0 && m_curTab != 0)
            {
                const int second = g_sessionMgr.GetHotKeyListSize(3);
                for (int p = 0; p < second; ++p)
                {
                    const Entry other = GetEntry(3, p);
                    if (other.original != -1 && other.info.key == key && other.info.modifier == modifier)
                        SetPendingEntry(3, other.original,
                                        USER_HOTKEY_INFO{0, 0, "", other.info.description});
                }
            }
            return 0;
        }
    }
    return 0;
}

bool UIHotKeyWnd::OnKeyPressed(int result)
{
    using namespace UIHotKeyWndParts;
    ShowPrompt(MsgStr(kHotKeyPrompt), 0xFFFFFF);
    if (m_selected == -1)
        return false;
    const int key = g_windowMgr.m_hotkeyKey;
    const int modifier = g_windowMgr.m_hotkeyModifier;
    const Entry edited = GetEntry(m_curTab, EditedPosition());
    if (m_curTab == 1 && edited.original == kHotKeyChatEntry)
    {
        const auto is = [&](int k) { return key == k || modifier == k; };
        if (is(kHotKeyAlt) || is(kHotKeyCtrl) || is(kHotKeyShift))
            result = 3;
        else if (key == kHotKeySpace || key == kHotKeyNumLock)
            result = modifier != 0 ? ResolveKeyConflict(key, modifier) : 2;
        else if (result == 4)
            result = modifier != 0 || UIWindowMgr::IsReservedKey(key) ? ResolveKeyConflict(key, modifier) : 3;
    }
    else if (result == 4)
        result = ResolveKeyConflict(key, modifier);
    if (result == 1)
        return false;
    if (result == 2 || result == 3)
    {
        ShowPrompt(MsgStr(result == 2 ? kHotKeyModifierAlone : kHotKeyRefused), kHotKeyWarnColour);
        return false;
    }
    if (edited.original == -1)
        return false;
    USER_HOTKEY_INFO info = edited.info;
    if (key == kHotKeyEscape)
    {
        info.key = 0;
        info.modifier = 0;
        info.keyName.clear();
    }
    else
    {
        info.key = key;
        info.modifier = modifier;
        const char* name = nullptr;
        if (CLuaBridge* lua = HotKeyLua();
            lua && lua->CallFunc("GetKeyDes", "dd>s", key, modifier, &name) && name)
            info.keyName = name;
    }
    SetPendingEntry(m_curTab, edited.original, info);
    Invalidate();
    return true;
}

void UIHotKeyWnd::SaveKeys()
{
    // The manager checks each binding before the scripts take it and writes the user key
    // file; without one the scripts are told directly.
    CLuaBridge* lua = UIHotKeyWndParts::HotKeyLua();
    for (int tab = 0; tab <= 3; ++tab)
        for (const auto& [original, info] : m_pending[static_cast<size_t>(tab)])
        {
            if (g_userHotkeyMgr)
                g_userHotkeyMgr->ChangeUserHotKey(tab, original, info.key, info.modifier, info.keyName);
            else if (lua)
                lua->CallFunc("ChangeUserHotKey", "ddsdd", tab + 1, original, info.keyName.c_str(), info.key,
                              info.modifier);
        }
    if (g_userHotkeyMgr)
        g_userHotkeyMgr->SaveUserHotKeys();
    else if (lua)
        lua->CallFunc("SaveUserHotKeys2", "s", CUserHotkeyMgr::kUserKeyFile);
    const std::string line = FormatMsgText(MsgStr(UIHotKeyWndParts::kHotKeySaved), {""}).substr(0, 499);
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(line.c_str()), UIHotKeyWndParts::kHotKeyWarnColour);
}

void UIHotKeyWnd::LoadDefaultKeys(bool oldLayout)
{
    m_selected = -1;
    for (auto& map : m_pending)
        map.clear();
    for (int page = 0; page <= 3; ++page)
    {
        const int tab = CUserHotkeyMgr::GetHotKeyTab(page);
        const int size = g_sessionMgr.GetHotKeyListSize(tab);
        for (int position = 0; position < size; ++position)
        {
            const int original = g_sessionMgr.GetOriginalHotKeyIndex(tab, position);
            if (original == -1)
                continue;
            USER_HOTKEY_INFO user, chosen;
            if (!oldLayout && (!UIHotKeyWndParts::HotKeyLuaEntry("GetUserHotKeyInfo", tab, original, &user) ||
                               user.description.empty()))
                continue;
            const char* source = oldLayout ? "GetOriginalHotKeyInfo_OldVer" : "GetOriginalHotKeyInfo";
            if (UIHotKeyWndParts::HotKeyLuaEntry(source, tab, original, &chosen) &&
                !chosen.description.empty())
                m_pending[static_cast<size_t>(tab)][original] = chosen;
        }
    }
    Invalidate();
}

void UIHotKeyWnd::UpdatePageButtons()
{
    if (m_leftArrow)
        m_leftArrow->SetActive(m_page > 1);
    if (m_rightArrow)
        m_rightArrow->SetActive(m_page < m_pageCount);
    Invalidate();
}

void UIHotKeyWnd::SwitchTab(int page)
{
    const int tab = CUserHotkeyMgr::GetHotKeyTab(page);
    if (!(tab == m_curTab && tab == 1))
    {
        m_leftArrow->SetShow(0);
        m_rightArrow->SetShow(0);
    }
    if (tab == m_curTab)
        return;
    m_selected = -1;
    m_curTab = tab;
    m_paged = false;
    m_page = 1;
    const int size = g_sessionMgr.GetHotKeyListSize(tab);
    if (size > kPerPage)
    {
        m_paged = true;
        m_pageCount = (size + kPerPage - 1) / kPerPage;
        m_rightArrow->SetShow(1);
        m_rightArrow->SetActive(true);
    }
    Invalidate();
}

void UIHotKeyWnd::SetChatMode(bool on)
{
    g_windowMgr.CanSetChatMode() = on ? 1 : 0;
    UIWindow* chatWnd = g_windowMgr.GetWindow(WID_NEW_CHAT);
    if (!chatWnd)
        return;
    if (on)
    {
        chatWnd->Invalidate();
        return;
    }
    // The chat line is always open without the chat mode.
    g_windowMgr.m_chatMode = 0;
    if (auto* chat = dynamic_cast<IUIChatWindow*>(chatWnd))
        chat->ToggleInput();
}

int64_t UIHotKeyWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == 22)
    {
        if (sender == m_tabs)
            SwitchTab(static_cast<int>(a));
        else if (m_tabs)
            m_tabs->SetCurTab(static_cast<int>(a));
        return 0;
    }
    if (msg != 6)
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    switch (a)
    {
    case kSave:
        CUserHotkeyMgr::CountSave();
        SaveKeys();
        g_windowMgr.DeleteWindow(kWindowId);
        return 0;
    case kClose:
        g_windowMgr.DeleteWindow(kWindowId);
        return 0;
    case kDiscard:
        m_selected = -1;
        for (auto& map : m_pending)
            map.clear();
        Invalidate();
        return 0;
    case kChatMode:
        SetChatMode(b != 0);
        return 0;
    case kLeft:
        if (m_page > 1)
            --m_page;
        UpdatePageButtons();
        return 0;
    case kRight:
        if (m_page < m_pageCount)
            ++m_page;
        UpdatePageButtons();
        return 0;
    case kDefaults:
        LoadDefaultKeys(false);
        return 0;
    case kOldDefaults:
        LoadDefaultKeys(true);
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}

void UIHotKeyWnd::OnDraw()
{
    using UIHotKeyWndParts::kLineColour;
    if (m_height == m_titleHeight)
        return;
    m_titleHeight = DrawTitleBar(true, MsgStr(1494), 0);
    DrawBody(m_titleHeight, 0, nullptr);
    m_bottomBarHeight = DrawButtonBar(2, 0, 1);
    const int half = m_width / 2;
    const int first = m_paged ? (m_page - 1) * kPerPage : 0;
    const int size = g_sessionMgr.GetHotKeyListSize(m_curTab);
    const uint32_t keyBox = m_curTab == 0 ? 0xFFEFD6 : m_curTab == 3 ? 0xEFD6FF : 0xDFFFFE;
    int j = 0;
    for (int position = first; position < std::min(size, first + kPerPage); ++position)
    {
        const Entry entry = GetEntry(m_curTab, position);
        if (entry.info.description.empty())
            continue;
        const int column = j / kRowsPerColumn;
        const int left = column == 0 ? kMargin : half;
        const int right = column == 0 ? half : m_width - kMargin;
        const int y = EntryTop() + kRowHeight * (j % kRowsPerColumn);
        FillRect(right - 80, y, 80, 19, keyBox);
        if (j == m_selected)
            FillRect(left + 1, y, half - 4, 19, 0xE1E1FF);
        FillRect(left, y + 19, 215, 1, kLineColour);
        FillRect(right - 80, y, 1, 20, kLineColour);
        std::string description;
        GetEllipsisTextEx(description, 130, entry.info.description.c_str(), 0, 12, false);
        const int dw = GetTextWidth(description.c_str(), -1, 0, 12, false, false);
        TextOutA(left + (half - 83 - dw) / 2, y + 5, description.c_str(), -1, 0, 12, 0x000000, false, false);
        const std::string name = !entry.info.keyName.empty() ? entry.info.keyName
                                 : entry.info.key != 0       ? MsgStr(1700)
                                                             : MsgStr(1518);
        TextOutCentered(right - 80, y + 5, name.c_str(), 80, 0, 12, 0x000000, false);
        ++j;
    }
    if (m_paged && m_leftArrow)
        DrawPageCounter();
    const int top = EntryTop();
    const int height = m_height - 6 - m_bottomBarHeight - kTabBarHeight - m_titleHeight;
    DrawRectFrame(kMargin, top, m_width - 6, height, kLineColour);
    FillRect(half, top, 1, height, kLineColour);
    // The frame reaches up beside the tabs and closes along the top right of them.
    FillRect(kMargin, top - kMargin, 1, kMargin, kLineColour);
    FillRect(m_width - kMargin - 1, top - kMargin, 1, kMargin, kLineColour);
    const int tabsRight = m_tabs ? m_tabs->m_x + m_tabs->m_width : kMargin;
    FillRect(tabsRight, top - kMargin, m_width - kMargin - tabsRight, 1, kLineColour);
}

void UIHotKeyWnd::DrawPageCounter()
{
    // "page / count" centred above the arrows: the page in its colour, the rest in grey.
    const std::string page = std::to_string(m_page);
    const std::string rest = " / " + std::to_string(m_pageCount);
    const int whole = GetTextWidth((page + rest).c_str(), -1, 0, 11, true, false);
    const int x = m_leftArrow->m_x + (m_leftArrow->m_width - whole + 60) / 2;
    TextOutWithOutline(x, 25, page.c_str(), -1, 0x7F3CFF, 0xFFFFFF, 0, 11, true, false);
    TextOutWithOutline(x + GetTextWidth(page.c_str(), -1, 0, 11, true, false), 25, rest.c_str(), -1, 0x666666,
                       0xFFFFFF, 0, 11, true, false);
}
