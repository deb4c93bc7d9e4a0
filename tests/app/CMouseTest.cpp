#include "app/CMouse.h"

#include "platform/time/Clock.h"
#include "platform/ui/WindowMessages.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

#include <vector>

TEST(CMouse, DoubleClickNeedsTwoPressesWithinTheIntervalWithoutAMove)
{
    testsupport::ManualClock clock(10000);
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
    testsupport::ManualClock clock(5000);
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

// Presses and releases that come between two frames are each seen in a frame of their
// own, in order, where they were made.
TEST(CMouse, ClicksShorterThanAFrameAreNotLost)
{
    testsupport::ManualClock clock(20000);
    struct Case
    {
        const char* what;
        std::vector<uint32_t> messages; // between two frames
        std::vector<int> frames;        // the left button in the frames that follow
    } cases[] = {
        {"a click", {platform::WM_LBUTTONDOWN, platform::WM_LBUTTONUP},
         {CMouse::BUTTON_PRESSED, CMouse::BUTTON_RELEASED, CMouse::BUTTON_NONE}},
        {"a double click", {platform::WM_LBUTTONDOWN, platform::WM_LBUTTONUP, platform::WM_LBUTTONDOWN, platform::WM_LBUTTONUP},
         {CMouse::BUTTON_PRESSED, CMouse::BUTTON_RELEASED, CMouse::BUTTON_DOUBLE_CLICK, CMouse::BUTTON_RELEASED,
          CMouse::BUTTON_NONE}},
        {"a press that stays", {platform::WM_LBUTTONDOWN}, {CMouse::BUTTON_PRESSED, CMouse::BUTTON_HELD}},
    };
    for (const Case& c : cases)
    {
        CMouse mouse;
        clock.Advance(5000);
        for (uint32_t m : c.messages)
            mouse.OnMessage(m, 0, 40, 50);
        std::vector<int> seen;
        for (size_t i = 0; i < c.frames.size(); ++i)
        {
            mouse.Update();
            seen.push_back(mouse.GetLBtn());
        }
        EXPECT_EQ(seen, c.frames) << c.what;
    }
}

TEST(CMouse, AClickIsSeenWhereItWasMadeThoughTheCursorMovedOn)
{
    testsupport::ManualClock clock(30000);
    CMouse mouse;
    mouse.OnMessage(platform::WM_MOUSEMOVE, 0, 10, 10);
    mouse.OnMessage(platform::WM_RBUTTONDOWN, 0, 300, 200);
    mouse.OnMessage(platform::WM_RBUTTONUP, 0, 300, 200);
    mouse.OnMessage(platform::WM_MOUSEMOVE, 0, 500, 400);
    mouse.Update();
    EXPECT_EQ(mouse.GetRBtn(), CMouse::BUTTON_PRESSED);
    EXPECT_EQ(mouse.GetX(), 300);
    EXPECT_EQ(mouse.GetY(), 200);
    mouse.Update();
    EXPECT_EQ(mouse.GetRBtn(), CMouse::BUTTON_RELEASED);
    EXPECT_EQ(mouse.GetX(), 300);
    mouse.Update();
    EXPECT_EQ(mouse.GetRBtn(), CMouse::BUTTON_NONE);
    EXPECT_EQ(mouse.GetX(), 500);
    EXPECT_EQ(mouse.GetY(), 400);
}
