#include "app/CMouse.h"

#include "platform/time/Clock.h"
#include "platform/ui/WindowMessages.h"

#include <gtest/gtest.h>

TEST(CMouse, DoubleClickNeedsTwoPressesWithinTheIntervalWithoutAMove)
{
    platform::ManualClock clock(10000);
    CMouse mouse;
    auto press = [&] { mouse.OnMessage(platform::WM_LBUTTONDOWN, 0, mouse.GetX(), mouse.GetY()); };
    auto release = [&] { mouse.OnMessage(platform::WM_LBUTTONUP, 0, mouse.GetX(), mouse.GetY()); };

    press();
    mouse.Update();
    EXPECT_EQ(mouse.GetLBtn(), CMouse::BUTTON_PRESSED);
    release();
    mouse.Update();
    EXPECT_EQ(mouse.GetLBtn(), CMouse::BUTTON_RELEASED);
    clock.Advance(400);
    press();
    mouse.Update();
    EXPECT_EQ(mouse.GetLBtn(), CMouse::BUTTON_DOUBLE_CLICK);
    release();
    mouse.Update();

    // With a move between the clicks the second press is a plain press.
    clock.Advance(1000);
    press();
    mouse.Update();
    release();
    mouse.Update();
    mouse.OnMessage(platform::WM_MOUSEMOVE, 0, 50, 60);
    mouse.Update();
    EXPECT_EQ(mouse.GetDX(), 50);
    EXPECT_EQ(mouse.GetDY(), 60);
    clock.Advance(100);
    press();
    mouse.Update();
    EXPECT_EQ(mouse.GetLBtn(), CMouse::BUTTON_PRESSED);
}

TEST(CMouse, HeldButtonAndWheelLastOneFrame)
{
    platform::ManualClock clock(5000);
    CMouse mouse;
    mouse.OnMessage(platform::WM_RBUTTONDOWN, 0, 0, 0);
    mouse.OnMessage(platform::WM_MOUSEWHEEL, static_cast<uint32_t>(static_cast<uint16_t>(-120)) << 16, 0, 0);
    mouse.Update();
    EXPECT_EQ(mouse.GetRBtn(), CMouse::BUTTON_PRESSED);
    EXPECT_EQ(mouse.GetWheel(), -120);
    mouse.Update();
    EXPECT_EQ(mouse.GetRBtn(), CMouse::BUTTON_HELD);
    EXPECT_EQ(mouse.GetWheel(), 0);
    mouse.OnMessage(platform::WM_RBUTTONUP, 0, 0, 0);
    mouse.Update();
    EXPECT_EQ(mouse.GetRBtn(), CMouse::BUTTON_RELEASED);
    mouse.Update();
    EXPECT_EQ(mouse.GetRBtn(), CMouse::BUTTON_NONE);
}

TEST(CMouse, InactiveMouseIgnoresFramesAndClearsButtonsOnTheNextMessage)
{
    CMouse mouse;
    mouse.OnMessage(platform::WM_LBUTTONDOWN, 0, 0, 0);
    mouse.SetActive(false);
    mouse.Update();
    EXPECT_EQ(mouse.GetLBtn(), CMouse::BUTTON_NONE);
    mouse.OnMessage(platform::WM_MOUSEMOVE, 0, 3, 4);
    EXPECT_TRUE(mouse.IsActive());
    mouse.Update();
    EXPECT_EQ(mouse.GetLBtn(), CMouse::BUTTON_NONE);
}
