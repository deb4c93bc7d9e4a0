#include "ui/UIMessageBox.h"

#include "foundation/text/MsgStringTable.h"
#include "platform/system/Shell.h"
#include "platform/time/Clock.h"
#include "ui/UIWindowMgr.h"

#include <list>

namespace
{

constexpr int kButtonWidth = 60;
constexpr int kButtonHeight = 20;
constexpr int kButtonGap = 6;
constexpr int kTitleHeight = 17;
constexpr int kLinkMessage = 457;
constexpr uint32_t kMessageBoxTextColour = 0x000000; // COLORREF
constexpr uint32_t kButtonColour = 0xD8C8B8;
constexpr uint32_t kButtonEdge = 0x7A6A5A;

const char* Label(int button)
{
    switch (button)
    {
    case UIMessageBox::kOk:
        return "OK";
    case UIMessageBox::kCancel:
        return "Cancel";
    case UIMessageBox::kYes:
        return "Yes";
    case UIMessageBox::kNo:
        return "No";
    default:
        return "Link";
    }
}

} // namespace

UIMessageBox::UIMessageBox()
{
    m_id = WID_NONE;
}

void UIMessageBox::Init(const char* text, int kind, int /*flag*/, int timeoutMs, const char* title, int width,
                        int height, int modal, const char* picture)
{
    m_text = text ? text : "";
    m_title = title ? title : "";
    m_picture = picture ? picture : "";
    m_kind = kind;
    m_modal = modal != 0;
    m_timeoutMs = timeoutMs > 0 ? timeoutMs : 0;
    m_startTime = platform::Clock::Milliseconds();
    switch (kind)
    {
    case 2:
        m_buttons = {kOk, kYes, kNo};
        break;
    case 4:
        m_buttons = {kCancel};
        break;
    case 5:
        m_buttons = {kOk, kLink};
        break;
    default:
        m_buttons = {kOk};
        break;
    }
    if (m_surface)
        Resize(width, height);
    else
        Create(width, height);
    Move(g_windowMgr.CentreX(185), g_windowMgr.CentreY(180));
    Invalidate();
}

bool UIMessageBox::ButtonRect(int button, int& x, int& y, int& w, int& h) const
{
    const auto count = static_cast<int>(m_buttons.size());
    for (int i = 0; i < count; ++i)
        if (m_buttons[static_cast<size_t>(i)] == button)
        {
            w = kButtonWidth;
            h = kButtonHeight;
            x = m_width - (count - i) * (kButtonWidth + kButtonGap);
            y = m_height - kButtonHeight - kButtonGap;
            return true;
        }
    return false;
}

std::string UIMessageBox::ShownText() const
{
    if (m_timeoutMs <= 0)
        return m_text;
    // One whole-number placeholder, filled by hand: the text is never a format.
    const uint32_t elapsed = platform::Clock::Milliseconds() - m_startTime;
    const uint32_t left =
        elapsed >= static_cast<uint32_t>(m_timeoutMs) ? 0 : static_cast<uint32_t>(m_timeoutMs) - elapsed;
    std::string shown = m_text;
    const size_t at = shown.find("%d");
    if (at != std::string::npos)
        shown.replace(at, 2, std::to_string(left / 1000));
    return shown;
}

void UIMessageBox::OnDraw()
{
    ClearDC(kTransparentKey);
    DrawFrameSkin(0, 0, 0, 0);
    TextOutA(6, 2, m_title.c_str(), 0, 0, 12, kMessageBoxTextColour, true, false);
    std::list<std::string> lines;
    const std::string shown = ShownText();
    WrapText(shown.c_str(), &lines, m_width - 16);
    int y = kTitleHeight + 8;
    for (const std::string& line : lines)
    {
        TextOutA(8, y, line.c_str(), 0, 0, 12, kMessageBoxTextColour, false, false);
        y += 14;
    }
    for (int button : m_buttons)
    {
        int x = 0, by = 0, w = 0, h = 0;
        ButtonRect(button, x, by, w, h);
        FillRect(x, by, w, h, kButtonColour);
        DrawRectFrame(x, by, w, h, kButtonEdge);
        TextOutCentered(x, by + 4, Label(button), w, 0, 12, kMessageBoxTextColour, false);
    }
}

void UIMessageBox::OnProcess()
{
    if (m_timeoutMs <= 0)
        return;
    const uint32_t elapsed = platform::Clock::Milliseconds() - m_startTime;
    if (elapsed >= static_cast<uint32_t>(m_timeoutMs))
    {
        m_timeoutMs = 0;
        // A modal box ends its loop as timed out; one that is not modal just closes.
        if (m_modal)
            g_windowMgr.m_modalResult = kTimedOut;
        else
            g_windowMgr.RemoveWindow(this);
        return;
    }
    const int seconds = static_cast<int>((static_cast<uint32_t>(m_timeoutMs) - elapsed) / 1000);
    if (seconds != m_shownSeconds)
    {
        m_shownSeconds = seconds;
        Invalidate();
    }
}

void UIMessageBox::OnLBtnUp(int x, int y)
{
    UIFrameWnd::OnLBtnUp(x, y);
    for (int button : m_buttons)
    {
        int bx = 0, by = 0, w = 0, h = 0;
        ButtonRect(button, bx, by, w, h);
        if (x >= bx && x < bx + w && y >= by && y < by + h)
        {
            Press(button);
            return;
        }
    }
}

void UIMessageBox::Press(int button)
{
    SendMsg(this, 6, button);
}

int64_t UIMessageBox::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 0: // Enter presses the first button, Escape the last
        Press(m_buttons.front());
        return 0;
    case 1:
        Press(m_buttons.back());
        return 0;
    case 6:
        if (a == kLink)
            return SendMsg(sender, 98, kLink);
        if (m_modal)
            g_windowMgr.m_modalResult = static_cast<int>(a);
        else if (a == kOk || a == kYes || a == kNo)
            g_windowMgr.RemoveWindow(this);
        return 0;
    case 57:
        if (const char* text = reinterpret_cast<const char*>(a))
        {
            m_text = text;
            Invalidate();
        }
        return 0;
    case 156:
        m_modal = a != 0;
        return 0;
    case 157:
        if (a > 0)
            m_keepText = true;
        return 0;
    case 158:
        return m_keepText ? 1 : 0;
    case 98:
        // Only web addresses open: the shell refuses anything but http and https.
        if (a == kLink)
            platform::Shell::OpenUrl(MsgStr(kLinkMessage));
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
