#include "windows/hud/UIMenuWnd.h"

#include "app/CMode.h"
#include "app/CMouse.h"
#include "app/CModeMgr.h"
#include "controls/common/ControlBitmaps.h"
#include "platform/text/CodePage.h"
#include "resource/CBitmapRes.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>

namespace
{

constexpr int kMenuHalfRow = UIMenuWnd::kRowHeight / 2;

bool MenuIsSeparator(const std::string& entry)
{
    return entry == "-";
}

} // namespace

UIMenuWnd::UIMenuWnd() : m_keepOnce(g_mouse.GetLBtn() == CMouse::BUTTON_RELEASED) {}

bool UIMenuWnd::TakeKeepOnce()
{
    const bool kept = m_keepOnce;
    m_keepOnce = false;
    return kept;
}

void UIMenuWnd::OnProcess()
{
    // The flag belongs to the release of this frame: a menu made after the game mode's
    // look at that release does not keep it into the next one.
    if (g_mouse.GetLBtn() != CMouse::BUTTON_RELEASED)
        m_keepOnce = false;
}

void UIMenuWnd::Move(int x, int y)
{
    if (g_windowMgr.m_screenWidth - m_width < x)
        x -= m_width + 2;
    if (g_windowMgr.m_screenHeight - m_height < y)
        y -= m_height + 2;
    UIWindow::Move(x, y);
}

int UIMenuWnd::GetEntryAt(int x, int y) const
{
    if (x < 0 || x >= m_width || y < 0 || y >= m_height || m_entries.empty())
        return -1;
    return std::min(y / kMenuHalfRow, static_cast<int>(m_entries.size()) - 1);
}

void UIMenuWnd::OnMouseMove(int x, int y)
{
    OnMouseHover(x, y);
}

void UIMenuWnd::OnMouseHover(int x, int y)
{
    const int hover = GetEntryAt(x, y);
    if (hover != m_hover)
    {
        m_hover = hover;
        Invalidate();
    }
}

void UIMenuWnd::OnLBtnUp(int x, int y)
{
    const int index = GetEntryAt(x, y);
    m_hover = index;
    if (index < 0)
        return;
    if (MenuIsSeparator(m_entries[static_cast<size_t>(index)]))
    {
        m_keepOnce = true;
        return;
    }
    const auto end = m_entries.begin() + std::min(index, static_cast<int>(m_entries.size()) - 1);
    const int separators = static_cast<int>(std::count_if(m_entries.begin(), end, MenuIsSeparator));
    const int item = (index - separators) / 2;
    UIWindow* owner = m_ownerId == kOwnerKeyed ? g_windowMgr.FindMiniPartyWndBySlot(m_ownerKey)
                                               : g_windowMgr.GetWindow(m_ownerId);
    // The owner may open windows of its own in answer: the menu is already on its way out.
    g_windowMgr.DeleteWindow(WID_MENU);
    if (owner)
        owner->SendMsg(this, 48, item);
    else if (m_ownerId == kOwnerMode)
        if (CMode* mode = g_modeMgr.GetCurMode())
            mode->SendMsg(24, item);
}

void UIMenuWnd::OnDraw()
{
    const int w = m_width, h = m_height;
    ClearDC(SkinColorChip(6, 6));
    FillRect(1, 1, w - 2, h - 2, SkinColorChip(2, 2));
    const std::string folder = platform::AcpLiteral("유저인터페이스\\basic_interface\\");
    const CBitmapRes* lu = GetUIBitmap(folder + "sysboxs_lu.bmp");
    const CBitmapRes* ld = GetUIBitmap(folder + "sysboxs_ld.bmp");
    const CBitmapRes* ru = GetUIBitmap(folder + "sysboxs_ru.bmp");
    const CBitmapRes* rd = GetUIBitmap(folder + "sysboxs_rd.bmp");
    if (lu)
        DrawBitmap(0, 0, lu, 0);
    if (ld)
        DrawBitmap(0, h - ld->GetHeight(), ld, 0);
    if (ru)
        DrawBitmap(w - ru->GetWidth(), 0, ru, 0);
    if (rd)
        DrawBitmap(w - rd->GetWidth(), h - rd->GetHeight(), rd, 0);
    for (size_t i = 0; i < m_entries.size(); ++i)
    {
        const int row = static_cast<int>(i);
        if (MenuIsSeparator(m_entries[i]))
        {
            FillRect(0, kMenuHalfRow * row + 2, w, 1, SkinColorChip(14, 6));
            continue;
        }
        const int first = i == 0 || m_entries[i] != m_entries[i - 1] ? row : row - 1;
        if (row == m_hover)
            FillRect(3, kMenuHalfRow * first + 1, w - 6, 12, SkinColorChip(6, 2));
        TextOutA(3, kMenuHalfRow * first + 1, m_entries[i].c_str(), 0, 0, 12, 0, false, false);
    }
}

int64_t UIMenuWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 30:
    {
        int widest = 0;
        for (const std::string& entry : m_entries)
            widest = std::max(widest, GetTextWidth(entry.c_str(), 0, 0, 12, false, false));
        Resize(std::max(20, widest) + 6, kRowHeight * static_cast<int>(m_entries.size()) / 2);
        Invalidate();
        return 0;
    }
    case 31:
    {
        const std::string text = a ? reinterpret_cast<const char*>(a) : "";
        m_entries.push_back(text);
        m_entries.push_back(text);
        Invalidate();
        return 0;
    }
    case 72:
        m_entries.emplace_back("-");
        Invalidate();
        return 0;
    case 75:
        m_entries.clear();
        return 0;
    case 83:
        m_ownerId = static_cast<int>(a);
        m_ownerKey = static_cast<int>(b);
        return 0;
    default:
        return UIWindow::SendMsg(sender, msg, a, b, c, d);
    }
}
