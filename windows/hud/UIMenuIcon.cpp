#include "windows/hud/UIMenuIcon.h"

#include "controls/buttons/UIButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/common/ControlMode.h"
#include "data/social/CGuildInfo.h"
#include "foundation/text/ClientText.h"
#include "resource/CBitmapRes.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/hud/MenuActions.h"

#include <cmath>

namespace
{

constexpr int kOldStyleOffset = 4;
// Game-mode message that asks the server for the cash shop.
constexpr int kSendCashShopMsg = 323;
constexpr uint32_t kLabelColour = 0xFFFFFF;
constexpr uint32_t kLabelOutline = 0x222222;

const CBitmapRes* Bitmap(const std::string& name)
{
    return GetUIBitmap(name);
}

} // namespace

UIMenuIcon::UIMenuIcon(int controlId, Action action) : m_action(action)
{
    m_id = controlId;
    m_width = kWidth;
    m_height = kHeight;
}

std::string UIMenuIcon::IconPath(const char* name)
{
    return UIPath((std::string("UIRenewal\\MenuIcon\\") + name).c_str());
}

int UIMenuIcon::SetBitmapNames(const std::string& base)
{
    static const char* const kSuffixes[] = {"_normal",     "_mouseon",     "_pressed",     "_disabled",
                                            "_old_normal", "_old_mouseon", "_old_pressed", "_old_disabled"};
    int state = 0;
    for (const char* suffix : kSuffixes)
        m_bitmaps[state++] = IconPath((base + suffix + ".bmp").c_str());
    return state;
}

bool UIMenuIcon::IsControlBlocked(int controlId)
{
    if (!UIReplayPlaying())
        return false;
    switch (controlId)
    {
    case 196:
    case 266:
    case 281:
    case 505:
    case 575:
        return false;
    default:
        break;
    }
    // The windows whose data a replay may hold, by the replay's view option of each.
    int option = 0;
    switch (controlId)
    {
    case 190: option = 1; break;
    case 189: option = 2; break;
    case 191: option = 3; break;
    case 194: option = 4; break;
    case 187: option = 8; break;
    default: return true;
    }
    return !(g_uiReplayHooks.viewOption && g_uiReplayHooks.viewOption(option));
}

void UIMenuIcon::OnDraw()
{
    ClearDC(kTransparentKey);
    const bool newStyle = g_windowMgr.IsNewUIQuil();
    const auto entry = m_bitmaps.find(m_state + (newStyle ? 0 : kOldStyleOffset));
    if (entry == m_bitmaps.end())
        return;
    const CBitmapRes* picture = Bitmap(entry->second);
    if (newStyle)
    {
        if (picture)
            DrawBitmap(static_cast<int>(std::trunc((m_width - picture->GetWidth()) / 2.0)), 0, picture, 1);
        if (m_new == 1)
            if (const CBitmapRes* badge = Bitmap(IconPath("img_new.bmp")))
                DrawBitmap(m_width - badge->GetWidth() - 5, 0, badge, 1);
        if (!m_label.empty())
            TextOutWithOutlineCentered(1, 35, m_label.c_str(), m_width - 1, static_cast<int>(m_label.size()),
                                       kLabelColour, kLabelOutline, 0, LabelHeight(), false);
        return;
    }
    if (picture)
        DrawBitmap(0, m_new == 1 ? 8 : 7, picture, 1);
    if (m_new == 1)
        DrawBitmap(0, m_state == kStatePressed ? 3 : 2, Bitmap(IconPath("img_old_new.bmp")), 1);
}

int UIMenuIcon::LabelHeight()
{
    // A label wider than the icon would be centred out past both edges and lose its first
    // and last letters: it is written smaller until it fits, outline included.
    int height = kLabelHeight;
    while (height > kSmallestLabelHeight &&
           GetTextWidth(m_label.c_str(), 0, 0, height, false, false) + 2 > m_width - 1)
        --height;
    return height;
}

void UIMenuIcon::OnLBtnDown(int /*x*/, int /*y*/)
{
    g_windowMgr.SetCapture(this);
    m_state = kStatePressed;
    Invalidate();
}

void UIMenuIcon::OnLBtnDblClk(int x, int y)
{
    OnLBtnDown(x, y);
}

void UIMenuIcon::OnLBtnUp(int /*x*/, int /*y*/)
{
    if (g_windowMgr.GetCapture() != this)
        return;
    SendMsg(this, 6, m_id);
    g_windowMgr.ReleaseCapture();
    m_state = 0;
    Invalidate();
}

void UIMenuIcon::OnMouseLeave()
{
    m_state = 0;
    Invalidate();
}

std::string UIMenuIcon::BalloonText(const std::string& shortcut) const
{
    if (g_windowMgr.IsNewUIQuil())
        return shortcut;
    if (shortcut.empty())
        return m_label;
    return m_label + " (" + shortcut + ")";
}

void UIMenuIcon::OnMouseHover(int /*x*/, int /*y*/)
{
    std::string text;
    if (m_action == Action::Toggle && m_windowId == WID_ESC_OPTION)
        // The option icon names its key instead of a script's shortcut text.
        text = g_windowMgr.IsNewUIQuil() ? std::string("Esc") : std::string(ClientText::Get(ClientText::OptionBalloon));
    else
        text = BalloonText(UIButton::GetWindowBehaviorText(m_windowId));
    if (!text.empty())
        ShowModeBalloonAt(*this, 0, -20, text, 0xFFFFFFFF);
}

void UIMenuIcon::Activate()
{
    switch (m_action)
    {
    case Action::Toggle: MenuActions::Toggle(m_windowId); break;
    case Action::Guild: MenuActions::Toggle(g_guildInfo.guildId > 0 ? WID_GUILD : WID_GUILD_HELPER); break;
    case Action::Quest: MenuActions::Toggle(WID_RENEW_QUEST); break;
    case Action::Navigation: MenuActions::ToggleNavigation(this); break;
    case Action::Bank: MenuActions::SendBankRequest(); break;
    case Action::Replay: MenuActions::ToggleReplayRecording(); break;
    case Action::Mail:
        if (!MenuActions::RefuseMail())
            MenuActions::Toggle(WID_RODEX_INBOX);
        break;
    case Action::Shop:
        if (!g_windowMgr.DeleteWindow(WID_CASH_SHOP))
            SendModeMsg(kSendCashShopMsg);
        break;
    case Action::Attendance:
        if (!g_windowMgr.DeleteWindow(WID_CHECK_ATTENDANCE))
            MenuActions::SendAttendanceRequest();
        break;
    }
}

int64_t UIMenuIcon::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == 6 && !IsControlBlocked(m_id))
        Activate();
    return UIWindow::SendMsg(sender, msg, a, b, c, d);
}
