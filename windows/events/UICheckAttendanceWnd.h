#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <ctime>

class UIBmpTextButton;
class UICheckAttendanceWnd_Banner;

// The daily attendance event (328): a grid of day slots with each day's reward, the
// event period, the days until it ends and today's slot, which blinks until the player
// clicks it to check in. The days come from the attendance manager, the progress from
// the server (message 34 with days x 10 + flag, flag 0 while today is open).
class UICheckAttendanceWnd : public UIFrameWnd
{
public:
    static constexpr int kTodayId = 179;
    static constexpr int kStateMsg = 34;
    static constexpr uint16_t kCheckInPacket = 0x0AEF;
    static constexpr int kMaxSlots = 20;
    static constexpr int kWidth = 488;
    static constexpr int kHeight = 413;
    static constexpr int kBannerHeight = 42;

    UICheckAttendanceWnd();

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void DrawOverlay() override;
    void OnProcess() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // Whole days from now to 15:00 local time of the YYYYMMDD end date; 0 once less
    // than a second is left.
    static int DaysLeft(int32_t endDate, std::time_t now);
    // The day slot under (x, y), -1 off the cells (the gaps between them included).
    int HitTestSlot(int x, int y) const;

    UICheckAttendanceWnd_Banner* Banner() const { return m_banner; }
    UIBmpTextButton* CloseButton() const { return m_closeButton; }
    int TotalDays() const { return m_totalDays; }
    bool CanCheck() const { return m_canCheck != 0; }
    int AttendedDays() const { return m_attendedDays; }
    int DaysLeftShown() const { return m_daysLeft; }
    int Blink() const { return m_blink; }
    // The status text: today's day to click, or the day last attended.
    std::string StatusText() const;
    // The stamp picture of an attended slot, empty for a slot not attended.
    std::string StampOf(int slot) const;

private:
    // The extra height above the grid while the banner shows.
    int BannerOffset() const;
    // Takes the server's state value and fills the banner again.
    void TakeState(int64_t value);

    int m_totalDays = 0;
    uint8_t m_canCheck = 0;
    int m_attendedDays = 0;
    int m_daysLeft = 0;
    int m_blink = 0;
    UICheckAttendanceWnd_Banner* m_banner = nullptr;
    UIBmpTextButton* m_closeButton = nullptr;
};
