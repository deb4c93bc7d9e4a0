#include "windows/guild/UIGuildWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/CMouse.h"
#include "data/social/CGuildInfo.h"
#include "foundation/text/MsgStringTable.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "platform/time/Clock.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/gauges/UIScrollBar.h"
#include "controls/text/UIStaticText.h"
#include "windows/login/UIDialogParts.h"

#include <algorithm>

namespace
{

constexpr int kGuildFirstCaptionMsg = 340;
constexpr int kGuildTitleBarBottom = 17;
constexpr int kGuildTabStripBottom = 41;
constexpr uint32_t kGuildOkDelayMs = 400;
constexpr int kGuildOkId = 179;
constexpr int kGuildListRowHeight = 19;
constexpr const char* kGuildNamelessTag = "<NAMELESS>";

} // namespace

std::string UIGuildWnd::StripNamelessTag(const std::string& name)
{
    const size_t at = name.find(kGuildNamelessTag);
    return at == std::string::npos ? name : name.substr(0, at);
}

bool UIGuildWnd::TabAllowed(int tab, int mask)
{
    switch (tab)
    {
    case 0:
    case 3:
        return true;
    case 1:
        return (mask & 0x01) != 0;
    case 2:
        return (mask & 0x02) != 0;
    case 4:
        return (mask & 0x10) != 0;
    case 5:
        return (mask & 0x80) != 0;
    default:
        return false;
    }
}

bool UIGuildWnd::RecordValid(const UIRectInfo& r, int screenWidth, int screenHeight)
{
    return r.width == kWidth && r.height == kHeight && r.x >= 0 && r.x <= screenWidth - r.width && r.y >= 0 &&
           r.y <= screenHeight - r.height && static_cast<unsigned>(r.extras[0]) < static_cast<unsigned>(kTabCount);
}

void UIGuildWnd::ResetRecord(UIRectInfo& r)
{
    r.x = 0;
    r.y = 34;
    r.width = kWidth;
    r.height = kHeight;
    r.extras[0] = 0;
}

int64_t UIGuildWnd::GameMsg(int msg, intptr_t a, intptr_t b, intptr_t c)
{
    CMode* mode = g_modeMgr.GetGameMode();
    return mode ? mode->SendMsg(msg, a, b, c) : 0;
}

void UIGuildWnd::AskFor(int kind, bool setFlag)
{
    if (setFlag && kind >= 0 && kind < static_cast<int>(g_guildInfo.requestFlags.size()))
        g_guildInfo.requestFlags[static_cast<size_t>(kind)] = 1;
    GameMsg(kGameMsgAskData, kind);
}

void UIGuildWnd::AskBasicWhileUnknown()
{
    if (g_guildInfo.masterName.empty())
        AskFor(REQ_BASIC, false);
}

void UIGuildWnd::CreateTabs()
{
    if (m_captions[0])
        return;
    if (g_guildInfo.permissionMask == -1)
        GameMsg(kGameMsgAskMask);
    for (int i = 0; i < kCaptionCount; ++i)
    {
        auto* caption = new UIStaticText;
        caption->Create(62, 15);
        caption->Move(3 + kTabWidth * i, 22);
        caption->SetTextEllipsisIfWide(MsgStr(kGuildFirstCaptionMsg + i), 0);
        AddChild(caption);
        m_captions[static_cast<size_t>(i)] = caption;
    }
    AddCloseButton("Alt+G", 0);
}

void UIGuildWnd::SaveInfo()
{
    if (!m_record)
        return;
    m_record->x = m_x;
    m_record->y = m_y;
    m_record->width = m_width;
    m_record->height = m_height;
    m_record->extras[0] = GetTabIndex();
}

void UIGuildWnd::OnDraw()
{
    const int w = m_width, h = m_height;
    FillRect(0, kGuildTitleBarBottom, w, 24, SkinColorChip(10, 2));
    for (int i = 0; i < kCaptionCount; ++i)
        FillRect(1 + kTabWidth * i, 18, 64, 23, i == GetTabIndex() ? SkinColorChip(2, 2) : SkinColorChip(14, 6));
    DrawTitleBar(false, nullptr, 0);
    FillRect(0, kGuildTabStripBottom, w, h - kGuildTabStripBottom, SkinColorChip(14, 6));
    FillRect(1, kGuildTabStripBottom, w - 2, h - kGuildTabStripBottom, SkinColorChip(2, 2));
    DrawButtonBar(2, 0, 1);
}

void UIGuildWnd::OnLBtnDown(int x, int y)
{
    if (y < kGuildTitleBarBottom)
    {
        UIFrameWnd::OnLBtnDown(x, y);
        return;
    }
    if (y <= kGuildTabStripBottom)
    {
        const int tab = x / kTabWidth;
        if (x >= 0 && tab < kCaptionCount && tab != GetTabIndex())
            SendMsg(this, kMsgSwitchTab, tab);
    }
}

int64_t UIGuildWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMsgRecord:
        m_record = g_windowMgr.LayoutAt(a);
        if (!m_record)
            return 0;
        if (!RecordValid(*m_record, g_windowMgr.m_screenWidth, g_windowMgr.m_screenHeight))
            ResetRecord(*m_record);
        Move(m_record->x, m_record->y);
        return 0;
    case kMsgRefresh:
        InvalidateAll();
        return 0;
    case kMsgSwitchTab:
    {
        const int tab = static_cast<int>(a);
        if (!TabAllowed(tab, g_guildInfo.permissionMask))
            return 0;
        // The open tab writes the shared record as it goes, so the new one opens in its place.
        g_windowMgr.DeleteWindow(WID_GUILD);
        g_windowMgr.MakeWindow(WID_GUILD_INFO_MANAGE + tab);
        return 0;
    }
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}

void UIGuildWnd::MakeScrollBar(int x, int y, int length)
{
    m_paging.bar = new UIScrollBar;
    m_paging.bar->Create(x, y, UIScrollBar::VERTICAL, length);
    AddChild(m_paging.bar);
}

void UIGuildWnd::UpdatePaging(int count)
{
    Paging& p = m_paging;
    const int perRow = std::max(p.perRow, 1);
    const int pages = (std::max(count, 0) + perRow - 1) / perRow;
    const int maximum = std::max(pages - p.visibleRows, 0);
    p.scrollable = maximum > 0;
    if (p.scrollable)
        p.first = std::clamp(p.first, 0, pages - p.visibleRows);
    else
        p.first = 0;
    if (p.bar)
    {
        p.bar->SetRange(maximum, p.visibleRows, pages);
        p.bar->SetPos(p.first);
        p.bar->Invalidate();
    }
}

int64_t UIGuildWnd::ScrollPaging(int msg, intptr_t step, int count)
{
    Paging& p = m_paging;
    int delta = 0;
    if (msg == UIScrollBar::kScrollVMsg)
        delta = static_cast<int>(step);
    else if (msg == UIScrollBar::kPageUpMsg)
        delta = -(p.visibleRows - 1);
    else if (msg == UIScrollBar::kPageDownMsg)
        delta = p.visibleRows - 1;
    const int before = p.first;
    p.first += delta;
    if (p.first == before)
        return 0;
    UpdatePaging(count);
    Invalidate();
    return p.first - before;
}

void UIGuildWnd::WheelPaging(int delta)
{
    if (!m_paging.scrollable)
        return;
    const int n = std::min(m_paging.visibleRows - 1, 3);
    SendMsg(this, UIScrollBar::kScrollVMsg, delta < 0 ? n : -n);
}

void UIGuildWnd::OpenMenu(const std::vector<std::pair<std::string, int>>& entries)
{
    if (g_windowMgr.GetWindow(WID_MENU))
        g_windowMgr.DeleteWindow(WID_MENU);
    if (entries.empty())
        return;
    UIWindow* menu = g_windowMgr.MakeWindow(WID_MENU);
    if (!menu)
        return;
    for (const auto& entry : entries)
        menu->SendMsg(this, 31, reinterpret_cast<intptr_t>(entry.first.c_str()));
    menu->SendMsg(this, 83, m_id);
    menu->SendMsg(this, 30);
    const int sw = g_windowMgr.m_screenWidth, sh = g_windowMgr.m_screenHeight;
    menu->Move(std::min(std::max(g_mouse.GetX() + 1, 1), sw - menu->m_width),
               std::min(std::max(g_mouse.GetY() + 1, 1), sh - menu->m_height));
}

void UIGuildWnd::MoveChildAway(UIWindow* child)
{
    if (child)
        child->Move(-200, -200);
}

void UIGuildWnd::MakeOkButton()
{
    m_ok = UIDialogParts::AddButton(this, kGuildOkId, -200, -200, "btn_ok", "OK");
    m_ok->SetBitmapName(UIPath("btn_ok_dis.bmp").c_str(), UIBitmapButton::DISABLED, false);
    m_defaultButtonId = kGuildOkId;
}

void UIGuildWnd::PlaceOkButton(bool pending)
{
    if (!m_ok)
        return;
    if (g_guildInfo.playerIsMaster && pending)
        m_ok->Move(m_width - 61, m_height - 23);
    else
        m_ok->Move(-200, -200);
}

void UIGuildWnd::PressOk()
{
    if (m_ok)
        m_ok->m_disabled = true;
    m_okPressedAt = std::max<uint32_t>(platform::Clock::Milliseconds(), 1);
}

void UIGuildWnd::OnProcess()
{
    UIFrameWnd::OnProcess();
    if (m_okPressedAt != 0 && platform::Clock::Milliseconds() - m_okPressedAt > kGuildOkDelayMs)
    {
        m_okPressedAt = 0;
        if (m_ok)
            m_ok->m_disabled = false;
    }
}

int UIGuildWnd::ListRowAt(int x, int y, int bottom, int count) const
{
    if (x < 4 || x > m_width - 14 || y < 65 || y >= bottom)
        return -1;
    const int index = m_paging.first + (y - 65) / kGuildListRowHeight;
    return index < count ? index : -1;
}

void UIGuildWnd::SelectListRow(int x, int y, int bottom, int count, int& selected)
{
    const int hit = ListRowAt(x, y, bottom, count);
    if (hit == selected)
        return;
    selected = hit;
    Invalidate();
}

int64_t UIGuildWnd::ListTabMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d, int count)
{
    switch (msg)
    {
    case 6:
        if (a != kCloseButtonId)
            return UIGuildWnd::SendMsg(sender, msg, a, b, c, d);
        g_windowMgr.DeleteWindow(WID_GUILD);
        return 0;
    case UIScrollBar::kScrollVMsg:
    case UIScrollBar::kPageUpMsg:
    case UIScrollBar::kPageDownMsg:
        return ScrollPaging(msg, a, count);
    default:
        return UIGuildWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
