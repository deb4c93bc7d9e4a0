#include "controls/lists/UITab.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/gauges/UIResizer.h"
#include "controls/lists/UIBitmapTab.h"
#include "controls/pictures/UISlotBitmap.h"
#include "controls/pictures/UIStaticBitmap.h"
#include "tests/controls/BitmapFolder.h"
#include "tests/controls/ControlFixture.h"

#include <gtest/gtest.h>

namespace
{

class TabTest : public ControlFixture
{
protected:
    template <typename Control, typename... Args> Control* Make(int w, int h, Args... args)
    {
        window = Open(1, 100, 50, 200, 100);
        auto* control = new Control(args...);
        control->Create(w, h);
        control->Move(10, 20);
        window->AddChild(control);
        return control;
    }
    std::vector<intptr_t> Changes() const
    {
        std::vector<intptr_t> out;
        for (const auto& m : window->messages)
            if (m.msg == 22)
                out.push_back(m.a);
        return out;
    }
    ProbeWindow* window = nullptr;
};

} // namespace

TEST_F(TabTest, EqualSlicesSelectTabsAndThePressedOneSendsNothing)
{
    auto* tab = Make<UITab>(30, 90);
    for (const auto& [y, want] : {std::pair{29, 0}, std::pair{30, 1}, std::pair{89, 2}, std::pair{200, 2}})
        EXPECT_EQ(tab->TabAt(y), want) << y;
    tab->OnLBtnDown(5, 50);
    tab->OnLBtnDown(5, 50);
    EXPECT_EQ(Changes(), std::vector<intptr_t>{1});
    tab->SendMsg(nullptr, 13, 2);
    EXPECT_EQ(tab->m_state, 2);
    EXPECT_EQ(Changes().size(), 1u) << "message 13 tells nobody";

    tab->Resize(30, 2);
    tab->m_tabCount = 3;
    EXPECT_EQ(tab->TabAt(1), 1) << "a strip lower than its tab count divides by no zero";
    tab->m_tabCount = 0;
    EXPECT_EQ(tab->TabAt(1), 0);
}

TEST_F(TabTest, BitmapTabsStackTheirPicturesAndHitByHeights)
{
    BitmapFolder folder;
    ASSERT_TRUE(folder.Add("tab_a.bmp", 20, 30, 0xFF0000));
    ASSERT_TRUE(folder.Add("tab_b.bmp", 22, 35, 0x00FF00));
    auto* tabs = Make<UIBitmapTab>(10, 10);
    const char* format = "tab_%c.bmp";
    tabs->SendMsg(nullptr, 78, reinterpret_cast<intptr_t>(format));
    tabs->SendMsg(nullptr, 78, reinterpret_cast<intptr_t>(format));
    tabs->SendMsg(nullptr, 78, reinterpret_cast<intptr_t>("missing_%c.bmp"));
    tabs->SendMsg(nullptr, 78, 0);
    ASSERT_EQ(tabs->m_tabs.size(), 2u);
    tabs->SendMsg(nullptr, 14);
    EXPECT_EQ(tabs->m_width, 20);
    EXPECT_EQ(tabs->m_height, 60);
    EXPECT_EQ(UIBitmapTab::PictureName(format, 'b'), "tab_b.bmp");
    tabs->OnLBtnDown(3, 45);
    tabs->OnLBtnDown(3, 61);
    EXPECT_EQ(Changes(), std::vector<intptr_t>{1}) << "below the last tab selects nothing";
    tabs->SendMsg(nullptr, 75);
    EXPECT_TRUE(tabs->m_tabs.empty());
}

TEST_F(TabTest, GripSendsTheSizeItsModeGives)
{
    window = Open(1, 100, 50, 200, 100);
    struct Case
    {
        int mode, dx, dy, width, height;
    };
    const Case cases[] = {
        {7, 30, 20, 230, 120}, {0, -10, 0, 210, 100}, {3, 5, 15, 200, 115},
        {4, 10, 10, 190, 90},  {5, 10, 10, 210, 90},  {9, 10, 10, 200, 100},
    };
    for (const Case& c : cases)
    {
        auto* grip = new UIResizer;
        grip->Create(10, 10);
        grip->Move(190, 90);
        grip->SetResizeMode(c.mode);
        window->AddChild(grip);
        window->messages.clear();
        grip->OnLBtnDown(2, 2);
        EXPECT_EQ(g_windowMgr.GetCapture(), grip);
        grip->OnMouseMove(2 + c.dx, 2 + c.dy);
        grip->OnMouseMove(2, 2);
        ASSERT_EQ(window->messages.size(), 2u) << c.mode;
        EXPECT_EQ(window->messages[0].msg, 14);
        EXPECT_EQ(window->messages[0].a, c.mode);
        EXPECT_EQ(window->messages[0].b, c.width) << c.mode;
        EXPECT_EQ(window->messages[0].c, c.height) << c.mode;
        EXPECT_EQ(window->messages[1].b, 200) << "back at the start: the size at the start";
        EXPECT_EQ(window->messages[1].c, 100);
        grip->OnLBtnUp(500, 500);
        EXPECT_EQ(g_windowMgr.GetCapture(), nullptr) << "a release anywhere ends the drag";
        grip->OnMouseMove(40, 40);
        EXPECT_EQ(window->messages.size(), 2u);
        window->RemoveChild(grip, true);
    }
}

TEST_F(TabTest, StaticAndSlotPicturesPassOrReportClicks)
{
    auto* picture = Make<UIStaticBitmap>(20, 20);
    picture->m_state = 1;
    picture->OnLBtnDown(3, 4);
    ASSERT_FALSE(window->events.empty());
    EXPECT_EQ(window->events.back(), "down 13,24") << "invisible, still passes the click in parent coordinates";
    picture->OnMouseHover(3, 4);
    EXPECT_EQ(window->events.back(), "down 13,24")
        << "hovering stays with the picture unless it passes it on";
    picture->m_passHover = 1;
    picture->OnMouseHover(3, 4);
    EXPECT_EQ(window->events.back(), "hover 3,4") << "passed on as the point came";

    auto* slot = Make<UISlotBitmap>(40, 60, 5, uint8_t{1});
    slot->SetId(300);
    UIWindow* add = nullptr;
    for (UIWindow* child : slot->m_children)
        if (dynamic_cast<UIBitmapButton*>(child) && child->m_id == 198)
            add = child;
    ASSERT_NE(add, nullptr) << "the slot shows its add button";
    window->messages.clear();
    slot->OnLBtnDown(1, 1);
    slot->OnLBtnDblClk(1, 1);
    slot->OnRBtnDown(1, 1);
    slot->SendMsg(add, 6, 198);
    struct Want
    {
        int msg;
        intptr_t a, b;
    };
    const Want want[] = {{13, 5, 0}, {6, 300, 0}, {6, 179, 0}, {13, 5, 0}, {6, 300, 221}, {6, 198, 5}};
    ASSERT_EQ(window->messages.size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i)
    {
        EXPECT_EQ(window->messages[i].msg, want[i].msg) << i;
        EXPECT_EQ(window->messages[i].a, want[i].a) << i;
        EXPECT_EQ(window->messages[i].b, want[i].b) << i;
    }
    slot->SendMsg(nullptr, 13, 2);
    EXPECT_EQ(slot->m_state, 2);
}
