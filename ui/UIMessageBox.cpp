#include "ui/UIMessageBox.h"

#include "foundation/text/MsgStringTable.h"
#include "platform/system/Shell.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "platform/ui/MessageBox.h"
#include "ui/UIWindowMgr.h"

#include <cstdio>

namespace
{

constexpr int kMessageTitleMsg = 2639;
constexpr int kTitleBarHeight = 17;
constexpr uint32_t kMessageBoxTextColour = 0x000000; // COLORREF
constexpr uint32_t kMessageBoxButtonColour = 0xD8C8B8;
constexpr uint32_t kMessageBoxButtonEdge = 0x7A6A5A;

const char* MessageBoxButtonLabel(int button)
{
    return button == UIMessageBox::kOk || button == UIMessageBox::kYes ? "OK" : "Cancel";
}

int MessageBoxCeilSeconds(uint32_t ms)
{
    return static_cast<int>((ms + 999) / 1000);
}

} // namespace

UIMessageBox::UIMessageBox()
{
    m_id = WID_NONE;
}

std::string UIMessageBox::FillSeconds(const std::string& text, int seconds)
{
    std::string shown = text;
    const size_t at = shown.find("%d");
    if (at != std::string::npos)
        shown.replace(at, 2, std::to_string(seconds));
    return shown;
}

void UIMessageBox::Setup(const char* text, int kind, int flag, int timeoutMs, const char* title, int width,
                         int height, int returnIds, const char* picture)
{
    m_title = title ? title : "";
    // The usual title, the built-in word for a message, is that word of the message
    // table (message 2639 holds the same word in the built-in set), so that a service
    // reading its texts from a table of its own titles its boxes in its own language.
    // One of the sign-in's boxes spells the word the other common way.
    if (m_title == platform::AcpLiteral("메시지") || m_title == platform::AcpLiteral("메세지"))
        m_title = MsgStr(kMessageTitleMsg);
    m_format = m_shownText = text ? text : "";
    // Boxes drawn in the game's own windows are reported like the system's boxes.
    std::fprintf(stderr, "%s\n",
                 platform::MessageBox::ReportLine(platform::CodePage::ToUtf8(m_format), platform::CodePage::ToUtf8(m_title))
                     .c_str());
    m_startTime = platform::Clock::Milliseconds();
    m_endTime = m_startTime + static_cast<uint32_t>(timeoutMs);
    m_shownSeconds = MessageBoxCeilSeconds(static_cast<uint32_t>(timeoutMs > 0 ? timeoutMs : 0));
    m_countdown = timeoutMs > 0;
    if (m_countdown)
        m_shownText = FillSeconds(m_format, m_shownSeconds);
    m_returnIds = returnIds != 0;
    m_kind = kind;
    if (m_surface)
        Resize(width, height);
    else
        Create(width, height);
    Move(g_windowMgr.CentreX(185), g_windowMgr.CentreY(180));

    m_picture = picture ? picture : "";
    switch (kind)
    {
    case 0:
    case 5:
        m_buttons = {kOk};
        break;
    case 2:
        m_buttons = {kYes, kNo};
        break;
    case 4:
        m_buttons = {kCancel};
        break;
    default:
        m_buttons.clear();
        break;
    }
    BuildControls();
    ShowInViewer(m_shownText, width * 2 / 15);

    m_defaultButtonId = kCancel;
    m_cancelButtonId = WID_NONE;
    switch (kind)
    {
    case 0:
    case 5:
        m_defaultButtonId = kOk;
        break;
    case 2:
        m_defaultButtonId = flag != 0 ? kYes : kNo;
        m_cancelButtonId = kNo;
        break;
    default:
        break;
    }
    Invalidate();
}

UIWindow* UIMessageBox::Control(int id) const
{
    for (UIWindow* child : m_children)
        if (child->m_id == id)
            return child;
    return nullptr;
}

bool UIMessageBox::ButtonRect(int button, int& x, int& y, int& w, int& h) const
{
    const UIWindow* control = Control(button);
    if (!control)
        return false;
    x = control->m_x;
    y = control->m_y;
    w = control->m_width;
    h = control->m_height;
    return true;
}

void UIMessageBox::ShowSeconds(int seconds)
{
    m_shownSeconds = seconds;
    m_shownText = FillSeconds(m_format, seconds);
    ShowInViewer(m_shownText, kWrapChars);
}

void UIMessageBox::OnDraw()
{
    // The title bar with the system icon and the title, then the body under it. A skin
    // without the title bar's pictures gets the plain frame with the title on its band.
    ClearDC(kTransparentKey);
    if (DrawTitleBar(true, m_title.c_str(), m_width) > 0)
        DrawBody(kTitleBarHeight, m_width, nullptr);
    else
    {
        ClearDC(kTransparentKey);
        DrawFrameSkin(0, 0, 0, 0);
        TextOutA(6, 2, m_title.c_str(), 0, 0, 12, kMessageBoxTextColour, true, false);
    }
    // The controls draw themselves; buttons without pictures get a plain face with their
    // caption under them.
    if (!m_plainButtons)
        return;
    for (int button : m_buttons)
    {
        int x = 0, y = 0, w = 0, h = 0;
        if (!ButtonRect(button, x, y, w, h))
            continue;
        FillRect(x, y, w, h, kMessageBoxButtonColour);
        DrawRectFrame(x, y, w, h, kMessageBoxButtonEdge);
        TextOutCentered(x, y + 4, MessageBoxButtonLabel(button), w, 0, 12, kMessageBoxTextColour, false);
    }
}

void UIMessageBox::OnProcess()
{
    if (!m_countdown)
        return;
    const uint32_t now = platform::Clock::Milliseconds();
    if (static_cast<int32_t>(now - m_endTime) > 0)
    {
        m_countdown = false;
        // A modal box ends its loop as timed out; one that is not modal closes itself and
        // leaves the modal result to the box that owns it.
        if (m_returnIds)
            g_windowMgr.m_modalResult = kTimedOut;
        else
            g_windowMgr.RemoveWindow(this);
        return;
    }
    const int seconds = MessageBoxCeilSeconds(m_endTime - now);
    if (seconds != m_shownSeconds)
        ShowSeconds(seconds);
}

int64_t UIMessageBox::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 6:
        RecordUIEvent(static_cast<int>(a), static_cast<int>(b), static_cast<int>(c), static_cast<int>(d));
        if (m_returnIds)
            g_windowMgr.m_modalResult = static_cast<int>(a);
        else if (a == kOk || a == kYes || a == kNo)
            g_windowMgr.RemoveWindow(this);
        return 0;
    case 57:
        if (const char* text = reinterpret_cast<const char*>(a))
        {
            m_shownText = text;
            ShowInViewer(m_shownText, kWrapChars);
        }
        return 0;
    case 67:
        if (const char* text = reinterpret_cast<const char*>(a))
            m_format = text;
        return 0;
    case 98:
        // Only web addresses open: the shell refuses anything but http and https.
        if (a == kLink && c == 0)
            platform::Shell::OpenUrl(MsgStr(kLinkMessage));
        return 0;
    case 156:
        m_returnIds = a != 0;
        return 0;
    case 157:
        m_keepText = a > 0;
        return 0;
    case 158:
        return m_keepText ? 1 : 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
