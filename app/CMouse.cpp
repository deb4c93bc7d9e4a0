#include "app/CMouse.h"
#include "platform/ui/WindowMessages.h"

#include "platform/time/Clock.h"

CMouse g_mouse;

void CMouse::ClearButtons()
{
    m_left = m_right = 0;
    m_rawLeft = m_rawRight = m_prevLeft = m_prevRight = 0;
    m_leftEvents.clear();
    m_rightEvents.clear();
}

void CMouse::Queue(std::deque<ButtonEvent>& events, uint8_t down, int x, int y)
{
    if (events.size() >= kMaxButtonEvents)
        events.pop_front();
    events.push_back(ButtonEvent{down, x, y});
}

uint8_t CMouse::NextState(std::deque<ButtonEvent>& events, uint8_t& raw, bool& moved)
{
    if (events.empty())
        return raw;
    const ButtonEvent e = events.front();
    events.pop_front();
    raw = e.down;
    if (!moved)
    {
        m_eventX = e.x;
        m_eventY = e.y;
        moved = true;
    }
    return raw;
}

void CMouse::CenterPosition(int screenWidth, int screenHeight)
{
    SetX(screenWidth / 2);
    SetY(screenHeight / 2);
}

void CMouse::OnMessage(uint32_t msg, uint32_t wParam, int x, int y)
{
    if (!m_active)
    {
        ClearButtons();
        m_active = true;
    }
    switch (msg)
    {
    case platform::WM_MOUSEMOVE:
        m_rawX = x;
        m_rawY = y;
        break;
    case platform::WM_LBUTTONDOWN:
    case platform::WM_LBUTTONUP:
        m_rawX = x;
        m_rawY = y;
        Queue(m_leftEvents, msg == platform::WM_LBUTTONDOWN ? 1 : 0, x, y);
        break;
    case platform::WM_RBUTTONDOWN:
    case platform::WM_RBUTTONUP:
        m_rawX = x;
        m_rawY = y;
        Queue(m_rightEvents, msg == platform::WM_RBUTTONDOWN ? 1 : 0, x, y);
        break;
    case platform::WM_MOUSEWHEEL:
        m_rawWheel = static_cast<int16_t>(static_cast<uint16_t>(wParam >> 16));
        break;
    default:
        break;
    }
}

int CMouse::ButtonStep(uint8_t raw, uint8_t previous, uint32_t& pressTime, uint32_t now) const
{
    const auto interval = static_cast<uint32_t>(m_doubleClickInterval);
    if (!raw)
        return previous ? BUTTON_RELEASED : BUTTON_NONE;
    if (previous)
        return BUTTON_HELD;
    // Ticks wrap, so the window is tested by unsigned difference.
    if (now - pressTime < interval)
    {
        pressTime = now - interval;
        return BUTTON_DOUBLE_CLICK;
    }
    pressTime = now;
    return BUTTON_PRESSED;
}

void CMouse::Update()
{
    if (!m_active)
        return;
    const uint32_t now = platform::Clock::Milliseconds();
    // A press or release taken this frame is seen where it happened; later moves show
    // in the frames after it.
    bool atEvent = false;
    const uint8_t left = NextState(m_leftEvents, m_rawLeft, atEvent);
    const uint8_t right = NextState(m_rightEvents, m_rawRight, atEvent);
    const int x = atEvent ? m_eventX : m_rawX;
    const int y = atEvent ? m_eventY : m_rawY;
    m_dx = x - m_x;
    m_dy = y - m_y;
    m_x = x;
    m_y = y;
    if (m_dx != 0 || m_dy != 0)
    {
        // A move cancels a pending double click.
        m_leftPressTime = now - static_cast<uint32_t>(m_doubleClickInterval);
        m_rightPressTime = now - static_cast<uint32_t>(m_doubleClickInterval);
    }
    m_left = ButtonStep(left, m_prevLeft, m_leftPressTime, now);
    m_right = ButtonStep(right, m_prevRight, m_rightPressTime, now);
    m_wheel = m_rawWheel;
    m_rawWheel = 0;
    m_prevLeft = left;
    m_prevRight = right;
}
