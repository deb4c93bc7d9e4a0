#include "windows/chat/UICommandListWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIScrollBar.h"
#include "controls/lists/UITab.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/lua/CLuaBridge.h"
#include "game/chatcmd/CCmdSwitchTable.h"
#include "resource/CBitmapRes.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>

namespace UICommandListParts
{

constexpr int kCommandListGraphicWindow = 305;
constexpr int kCommandListHelpCursor = 2;

std::string CommandListHelp(const std::string& text, int value)
{
    CLuaBridge* lua = g_sessionMgr.m_sessionLua;
    const char* help = nullptr;
    if (!lua || !lua->IsOpen() || !lua->CallFunc("l_GetCmdHelpMsg", "sd>s", text.c_str(), value, &help) ||
        !help)
        return "";
    return help;
}

} // namespace UICommandListParts

using namespace UICommandListParts;

std::vector<UICommandListWnd::Entry> UICommandListWnd::TabEntries(int tab)
{
    std::vector<Entry> entries;
    if (tab == 1)
    {
        for (const CChatCommandTable::Command& c : g_sessionMgr.m_chatCommands.CommandListCommands())
            entries.push_back({c.text, c.id, nullptr});
        return entries;
    }
    for (const CCmdSwitchTable::Changed& c : CCmdSwitchTable::Instance().ChangedSwitches())
        entries.push_back({c.text, c.id, c.value});
    return entries;
}

int UICommandListWnd::CurrentTab() const
{
    return m_tab ? m_tab->m_state : 0;
}

void UICommandListWnd::OnCreate(int cx, int cy)
{
    m_tab = new UITab;
    m_tab->Create(20, 89);
    m_tab->Move(0, 17);
    m_tab->m_tabCount = 2;
    m_tab->m_pictureSet = 1;
    m_tab->SendMsg(this, UITab::kSelectMsg, 0);
    AddChild(m_tab);
    m_scrollBar = new UIScrollBar;
    m_scrollBar->Create(cx - 15, 14, UIScrollBar::VERTICAL, cy - 38);
    AddChild(m_scrollBar);
    AddSystemButton();
    AddCloseButton("Alt+Y", 0);
    m_rows = (cy - 38) / kRowHeight;
    UpdateScrollBar();
}

void UICommandListWnd::UpdateScrollBar()
{
    const int entries = static_cast<int>(TabEntries(CurrentTab() == 1 ? 1 : 0).size());
    const int total = (entries + 1) / 2;
    const int most = std::max(0, total - m_rows);
    m_scrollActive = most != 0 ? 1 : 0;
    if (!m_scrollBar)
        return;
    if (most > 0)
    {
        m_scrollBar->SetRange(most, m_rows, total);
        m_firstRow = std::clamp(m_firstRow, 0, total - m_rows);
        m_scrollBar->SetPos(m_firstRow);
    }
    else
    {
        m_firstRow = 0;
        m_scrollBar->SetRange(0, m_rows, total);
    }
    m_scrollBar->Invalidate();
}

int UICommandListWnd::GetEntryAt(int x, int y) const
{
    if (x < 0 || y <= 16 || y >= m_rows * kRowHeight + 17)
        return -1;
    const int column = x / std::max(m_width / 2, 1);
    const int slot = column + 2 * ((y - 17) / kRowHeight);
    // Bounded by the list of the tab shown, so every command of either tab can be pointed at.
    const int index = m_firstRow * 2 + slot;
    const int count = static_cast<int>(TabEntries(CurrentTab() == 1 ? 1 : 0).size());
    return index < count ? index : -1;
}

void UICommandListWnd::OnDraw()
{
    const int w = m_width, h = m_height;
    DrawTitleBar(false, "", 0);
    DrawBody(17, w, nullptr);
    const CBitmapRes* left = GetUIBitmap(UIPath("basic_interface\\itemwin_left.bmp"));
    const CBitmapRes* right = GetUIBitmap(UIPath("basic_interface\\itemwin_right.bmp"));
    if (left)
        for (int k = 0; k < (h - 42 + 7) / 8; ++k)
            DrawBitmap(0, 19 + 8 * k, left, 0);
    if (right)
        for (int k = 0; k < (h - 38 + 7) / 8; ++k)
            DrawBitmap(w - right->GetWidth(), 17 + 8 * k, right, 0);
    FillRect(18, 17, 1, h - 21, SkinColorChip(14, 6));
    const CBitmapRes* barLeft = GetUIBitmap(UIPath("basic_interface\\btnbar_left.bmp"));
    const CBitmapRes* barRight = GetUIBitmap(UIPath("basic_interface\\btnbar_right.bmp"));
    const CBitmapRes* barMid = GetUIBitmap(UIPath("basic_interface\\btnbar_mid.bmp"));
    if (barLeft && barRight && barMid && barMid->GetWidth() > 0)
    {
        const int y = h - barLeft->GetHeight();
        DrawBitmap(0, y, barLeft, 0);
        DrawBitmap(w - barRight->GetWidth(), h - barRight->GetHeight(), barRight, 0);
        const int gap = w - barLeft->GetWidth() - barRight->GetWidth();
        for (int k = 0; k < (gap + barMid->GetWidth() - 1) / barMid->GetWidth(); ++k)
            DrawBitmap(barLeft->GetWidth() + k * barMid->GetWidth(), h - barMid->GetHeight(), barMid, 0);
    }
    const char* title = g_serviceType == 12 ? "Lista de Comandos" : "Command List";
    TextOutWithShadow(17, 2, title, -1, 0x000000, 0xFFFFFF, 0, 12, false);

    const int tab = CurrentTab();
    const std::vector<Entry> entries = TabEntries(tab == 1 ? 1 : 0);
    const int m = (w - 40) / 2;
    const CBitmapRes* on = GetUIBitmap(UIPath("basic_interface\\grp_online.bmp"));
    const CBitmapRes* off = GetUIBitmap(UIPath("basic_interface\\grp_offline.bmp"));
    for (int n = 0; n < m_rows * 2; ++n)
    {
        const int index = m_firstRow * 2 + n;
        if (index >= static_cast<int>(entries.size()))
            break;
        const Entry& e = entries[static_cast<size_t>(index)];
        const int c = n % 2, r = n / 2;
        if (index == m_hover)
        {
            FillRect(m * c + 25, 20 * r + 19, m, 20, SkinColorChip(6, 2));
            FillRect(m * c + 26, 20 * r + 20, m - 2, 18, 0xFFFFFF);
        }
        if (tab == 1)
        {
            TextOutA(m * c + 40, 20 * r + 22, e.text.c_str(), -1, 0, 12, 0x000000, false, false);
            continue;
        }
        const bool switchedOn = e.value && *e.value != 0;
        if (const CBitmapRes* icon = switchedOn ? on : off)
            DrawBitmap(m * c + 27, 20 * r + 22, icon, 0);
        else
            FillRect(m * c + 28, 20 * r + 24, 8, 8, switchedOn ? 0x30B030 : 0x8080B0);
        TextOutA(m * c + 50, 20 * r + 22, e.text.c_str(), -1, 0, 12, 0x000000, false, false);
    }
}

void UICommandListWnd::OnMouseHover(int x, int y)
{
    const int index = GetEntryAt(x, y);
    if (index != m_hover)
    {
        m_hover = index;
        Invalidate();
    }
    const int tab = CurrentTab();
    const std::vector<Entry> entries = TabEntries(tab == 1 ? 1 : 0);
    if (index < 0 || index >= static_cast<int>(entries.size()))
        return;
    CMode* mode = g_modeMgr.GetCurMode();
    if (mode)
        mode->SetCursor(kCommandListHelpCursor);
    const Entry& e = entries[static_cast<size_t>(index)];
    const int value = tab != 1 && e.command == kHelpWithValueCommand && e.value ? *e.value : -1;
    m_lastHelp = CommandListHelp(e.text, value);
    if (m_lastHelp.empty() || !mode)
        return;
    int ax = 0, ay = 0;
    g_windowMgr.GetAbsoluteOffset(this, &ax, &ay);
    mode->ShowTransBalloon(m_lastHelp.c_str(), ax + ((x - 40) / 20) * 20 + 40, ay + ((y - 17) / 20) * 20 + 1,
                           0xFFFFFF, 0, true);
}

void UICommandListWnd::OnLBtnDown(int x, int y)
{
    if (y <= 16)
    {
        UIFrameWnd::OnLBtnDown(x, y);
        return;
    }
    const int index = GetEntryAt(x, y);
    if (index != m_hover)
    {
        m_hover = index;
        Invalidate();
    }
    const std::vector<Entry> entries = TabEntries(CurrentTab() == 1 ? 1 : 0);
    if (index < 0 || index >= static_cast<int>(entries.size()))
        return;
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->SendMsg(kRunCommandMsg, entries[static_cast<size_t>(index)].command, 0, 0, 0);
    Invalidate();
    if (UIWindow* graphics = g_windowMgr.GetWindow(kCommandListGraphicWindow))
        graphics->SendMsg(this, 60);
}

void UICommandListWnd::OnLBtnDblClk(int x, int y)
{
    if (y <= 16)
        UIFrameWnd::OnLBtnDblClk(x, y);
}

void UICommandListWnd::OnWheel(int delta)
{
    if (!m_scrollActive)
        return;
    const int step = std::min(m_rows - 1, 3);
    SendMsg(this, 7, delta < 0 ? step : -step);
}

int UICommandListWnd::MoveRows(int delta)
{
    const int before = m_firstRow;
    const int total = (static_cast<int>(TabEntries(CurrentTab() == 1 ? 1 : 0).size()) + 1) / 2;
    m_firstRow = std::clamp(m_firstRow + delta, 0, std::max(0, total - m_rows));
    if (m_firstRow != before)
    {
        UpdateScrollBar();
        Invalidate();
    }
    return m_firstRow - before;
}

int64_t UICommandListWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 6:
        if (a == kClose)
            g_windowMgr.DeleteWindow(112);
        return 0;
    case 7:
        return MoveRows(static_cast<int>(a));
    case 9:
        return MoveRows(-(m_rows - 1));
    case 10:
        return MoveRows(m_rows - 1);
    case UITab::kTabChangedMsg:
        Invalidate();
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
