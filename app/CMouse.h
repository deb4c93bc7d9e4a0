#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

// Mouse state the modes and the window manager read every frame. The window procedure
// feeds raw positions and button presses and releases; Update turns them into per-frame
// states. Presses and releases are kept in order, one taken per frame, so a click that
// begins and ends between two frames still shows as a press and then a release, at the
// place it was made.
class CMouse
{
public:
    enum ButtonState
    {
        BUTTON_NONE = 0,
        BUTTON_PRESSED = 1,
        BUTTON_HELD = 2,
        BUTTON_RELEASED = 3,
        BUTTON_DOUBLE_CLICK = 4,
    };

    CMouse() = default;
    virtual ~CMouse() = default;

    void Update();
    // Window messages (WM_MOUSEMOVE, button and wheel messages); x and y are client
    // coordinates of the cursor at the time of the message.
    void OnMessage(uint32_t msg, uint32_t wParam, int x, int y);
    void ClearButtons();
    void SetX(int x) { m_x = m_rawX = x; }
    void SetY(int y) { m_y = m_rawY = y; }
    void CenterPosition(int screenWidth, int screenHeight);
    void SetActive(bool active) { m_active = active; }
    bool IsActive() const { return m_active; }

    int GetX() const { return m_x; }
    int GetY() const { return m_y; }
    int GetDX() const { return m_dx; }
    int GetDY() const { return m_dy; }
    int GetLBtn() const { return m_left; }
    int GetRBtn() const { return m_right; }
    int GetWheel() const { return m_wheel; }

private:
    struct ButtonEvent
    {
        uint8_t down;
        int x, y;
    };
    // A runaway queue (no frames) keeps only its newest events.
    static constexpr std::size_t kMaxButtonEvents = 16;

    int ButtonStep(uint8_t raw, uint8_t previous, uint32_t& pressTime, uint32_t now) const;
    static void Queue(std::deque<ButtonEvent>& events, uint8_t down, int x, int y);
    // The button's state for this frame: the next queued press or release, else the
    // state it was left in; a taken event's place becomes the frame's cursor.
    uint8_t NextState(std::deque<ButtonEvent>& events, uint8_t& raw, bool& moved);

    int m_x = 0, m_y = 0;
    int m_dx = 0, m_dy = 0;
    int m_left = 0, m_right = 0;
    int m_wheel = 0;
    int m_rawX = 0, m_rawY = 0;
    int m_rawWheel = 0;
    uint8_t m_prevLeft = 0, m_prevRight = 0;
    uint8_t m_rawLeft = 0, m_rawRight = 0;
    std::deque<ButtonEvent> m_leftEvents, m_rightEvents;
    int m_eventX = 0, m_eventY = 0;
    uint32_t m_leftPressTime = 0, m_rightPressTime = 0;
    int m_doubleClickInterval = 500;
    bool m_active = true;
};

extern CMouse g_mouse;
