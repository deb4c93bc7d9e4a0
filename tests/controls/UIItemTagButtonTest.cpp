#include "controls/buttons/UIItemTagButton.h"
#include "tests/controls/ControlFixture.h"

#include <gtest/gtest.h>

namespace
{

class ItemTagButtonTest : public ControlFixture
{
};

} // namespace

// A press on an item link asks its window for the item (message 98 with the link's id, its
// value and the item); a press that arrives outside only clears the pressed look, and a
// disabled link takes no press at all.
TEST_F(ItemTagButtonTest, APressInsideAsksForTheItemAndOneOutsideOnlyClearsTheState)
{
    struct Case
    {
        const char* what;
        bool disabled;
        int x;
        bool told;
        int state;
    } cases[] = {
        {"inside", false, 5, true, 1},
        {"outside", false, 60, false, 0},
        {"disabled", true, 5, false, 2},
    };
    int id = 1;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ProbeWindow* window = Open(id++, 0, 0, 200, 100);
        auto* button = new UIItemTagButton;
        button->Create(40, 14);
        button->SetId(UIItemTagButton::kWindowId);
        button->m_item.SetItemId(1201);
        window->AddChild(button);
        button->m_disabled = c.disabled;
        button->m_state = 2;
        button->m_dirty = 0;
        button->OnLBtnDown(c.x, 5);
        if (c.told)
        {
            ASSERT_EQ(window->messages.size(), 1u);
            EXPECT_EQ(window->messages[0].msg, 98);
            EXPECT_EQ(window->messages[0].a, UIItemTagButton::kWindowId);
            EXPECT_EQ(window->messages[0].sender, button);
        }
        else
            EXPECT_TRUE(window->messages.empty());
        EXPECT_EQ(button->m_state, c.state);
        EXPECT_EQ(button->m_dirty != 0, !c.disabled) << "redrawn after a press it takes";
    }

    // Without a window the press still shows.
    UIItemTagButton alone;
    alone.Create(40, 14);
    alone.OnLBtnDown(5, 5);
    EXPECT_EQ(alone.m_state, 1);
}
