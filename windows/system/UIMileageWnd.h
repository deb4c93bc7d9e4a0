#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <string>

// The café mileage counter (267): the points and the time left until the next point,
// counted down once a second while shown and below the 300-point cap. A click (on any
// map but the type-20 ones) asks for the mileage page (0x0A16). Message 34 carries the
// server's values (active flag, points, elapsed seconds, background number) into the
// session, which keeps them across maps and which the counter shows; an inactive one
// clears the session's active flag and hides the counter.
class UIMileageWnd : public UIFrameWnd
{
public:
    static constexpr int kMaxPoints = 300;
    static constexpr int kHourSeconds = 3600;
    static constexpr int kMsgValues = 34;
    static constexpr uint16_t kPageRequest = 0x0A16;

    void OnCreate(int cx, int cy) override;
    void OnProcess() override;
    void OnDraw() override;
    void OnMouseHover(int x, int y) override;
    void OnLBtnDown(int /*x*/, int /*y*/) override {}
    void OnMouseMove(int /*x*/, int /*y*/) override {}
    void OnLBtnUp(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // "MM : SS" of the time left, or "-- : --" at the cap.
    std::string TimeText() const;
    static int Points();
    static int RemainingSeconds();
    const std::string& Tooltip() const { return m_tooltip; }

private:
    uint32_t m_lastTick = 0;
    std::string m_tooltip;
};
