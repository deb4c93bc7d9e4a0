#include "app/CMouse.h"
#include "platform/ui/WindowMessages.h"

#include "platform/time/Clock.h"

CMouse g_mouse;

void CMouse::ClearButtons()
{
    m_left = m_right = 0;
    m_rawLeft = m_rawRight = m_prevLeft = m_prevRight = 0;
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
        m_rawLeft = 1;
        break;
    case platform::WM_LBUTTONUP:
        m_rawLeft = 0;
        break;
    case platform::WM_RBUTTONDOWN:
        m_rawRight = 1;
        break;
    case platform::WM_RBUTTONUP:
        m_rawRight = 0;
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
    m_dx = m_rawX - m_x;
    m_dy = m_rawY - m_y;
    m_x = m_rawX;
    m_y = m_rawY;
    if (m_dx != 0 || m_dy != 0)
    {
        // A move cancels a pending double click.
        m_leftPressTime = now - static_cast<uint32_t>(m_doubleClickInterval);
        m_rightPressTime = now - static_cast<uint32_t>(m_doubleClickInterval);
    }
    m_left = ButtonStep(m_rawLeft, m_prevLeft, m_leftPressTime, now);
    m_right = ButtonStep(m_rawRight, m_prevRight, m_rightPressTime, now);
    m_wheel = m_rawWheel;
    m_rawWheel = 0;
    m_prevLeft = m_rawLeft;
    m_prevRight = m_rawRight;
}
