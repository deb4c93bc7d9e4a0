#include "controls/buttons/UICheckBox.h"
#include "controls/buttons/UIRadioBtn.h"
#include "tests/controls/BitmapFolder.h"
#include "tests/controls/ControlFixture.h"
#include "ui/UIReplayHooks.h"

#include <gtest/gtest.h>

namespace
{

class CheckBoxTest : public ControlFixture
{
protected:
    template <typename Control> Control* Make()
    {
        window = Open(1, 0, 0, 300, 200);
        auto* control = new Control;
        control->Create(60, 14);
        control->Move(20, 30);
        window->AddChild(control);
        return control;
    }
    std::vector<std::pair<int, intptr_t>> Sent() const
    {
        std::vector<std::pair<int, intptr_t>> out;
        for (const auto& m : window->messages)
            out.emplace_back(m.msg, m.msg == 2 ? m.a : m.b);
        return out;
    }
    ProbeWindow* window = nullptr;
};

} // namespace

TEST_F(CheckBoxTest, ClickFlipsTheBoxAndTellsTheWindowAndItsGroup)
{
    auto* box = Make<UICheckBox>();
    EXPECT_EQ(box->m_id, 208);
    box->OnLBtnDown(1, 1);
    EXPECT_EQ(box->GetCheck(), 1);
    box->m_groupMsg = 1;
    box->OnLBtnDown(1, 1);
    EXPECT_EQ(box->GetCheck(), 0) << "two clicks come back";
    using Sent_t = std::vector<std::pair<int, intptr_t>>;
    EXPECT_EQ(Sent(), (Sent_t{{6, 1}, {6, 0}, {2, -1}}));
    box->m_groupValue = 4;
    box->OnLBtnDown(1, 1);
    EXPECT_EQ(Sent().back(), (std::pair<int, intptr_t>{2, 4}));
}

TEST_F(CheckBoxTest, ReplayPlaybackAndInactiveBoxesIgnoreInput)
{
    auto* box = Make<UICheckBox>();
    g_uiReplayHooks.isPlaying = [] { return true; };
    box->OnLBtnDown(1, 1);
    EXPECT_EQ(box->GetCheck(), 0);
    EXPECT_TRUE(window->messages.empty()) << "a replay plays the clicks, not the player";
    g_uiReplayHooks = UIReplayHooks{};

    box->m_inactive = 1;
    box->SetCheck(1);
    box->OnLBtnDown(1, 1);
    EXPECT_EQ(box->GetCheck(), 0);
    EXPECT_TRUE(window->messages.empty());
    box->m_inactive = 0;
    box->SetCheckNoNotify(1);
    EXPECT_TRUE(window->messages.empty());
    box->SetCheck(0);
    ASSERT_EQ(window->messages.size(), 1u);
    EXPECT_EQ(window->messages[0].a, 208);
}

TEST_F(CheckBoxTest, LabelWidensTheBoxBesideItsPicture)
{
    BitmapFolder folder;
    ASSERT_TRUE(folder.Add("on.bmp", 13, 13, 0xFF0000));
    ASSERT_TRUE(folder.Add("off.bmp", 13, 13, 0x00FF00));
    UICheckBox box;
    box.SetBitmaps("on.bmp", "off.bmp");
    EXPECT_EQ(box.m_width, 13);
    box.Create(13, 13);
    box.SetBitmapsAndLabel("on.bmp", "off.bmp", "abcdefg"); // 42 pixels at height 12
    EXPECT_EQ(box.m_width, 42 + 13 + 3);
    EXPECT_EQ(box.m_height, 13);
}

TEST_F(CheckBoxTest, RadioReportsWithoutChangingUntilTheWindowAnswers)
{
    auto* radio = Make<UIRadioBtn>();
    EXPECT_EQ(radio->m_id, 210);
    radio->m_value = 3;
    radio->SendMsg(nullptr, 13, 1);
    radio->OnLBtnDown(1, 1);
    EXPECT_EQ(radio->m_state, 1);
    ASSERT_EQ(window->messages.size(), 1u) << "a click on a button already on still reports";
    EXPECT_EQ(window->messages[0].a, 210);
    EXPECT_EQ(window->messages[0].b, 3);
    radio->SendMsg(nullptr, 13, 0);
    EXPECT_EQ(radio->m_state, 0);
    radio->SendMsg(nullptr, 99, 1);
    EXPECT_EQ(radio->m_state, 0) << "other messages are ignored";

    radio->m_enabled = 0;
    radio->SetText("off");
    radio->OnLBtnDown(1, 1);
    EXPECT_EQ(window->messages.size(), 1u);
    radio->OnDraw();
    ASSERT_FALSE(text.draws.empty());
    EXPECT_EQ(text.draws.back().colour, UIRadioBtn::kDisabledColour);
    EXPECT_EQ(text.draws.back().x, 13);
}

// A label whose font cell is taller than the box stands on the box's bottom edge, so its
// descenders are not cut; one that fits starts at the top.
TEST_F(CheckBoxTest, ALabelTallerThanTheBoxStandsOnItsBottomEdge)
{
    BitmapFolder folder;
    ASSERT_TRUE(folder.Add("on.bmp", 12, 12, 0xFF0000));
    ASSERT_TRUE(folder.Add("off.bmp", 12, 12, 0x00FF00));
    window = Open(1, 0, 0, 300, 200);
    auto* box = new UICheckBox;
    box->Create(60, 12);
    window->AddChild(box);
    box->SetBitmapsAndLabel("on.bmp", "off.bmp", "Fog");
    const struct
    {
        int labelHeight, y;
    } cases[] = {{12, 0}, {10, 0}, {15, -3}, {16, -4}};
    for (const auto& c : cases)
    {
        box->m_labelHeight = c.labelHeight;
        text.draws.clear();
        box->OnDraw();
        ASSERT_EQ(text.draws.size(), 1u) << c.labelHeight;
        EXPECT_EQ(text.draws[0].y, c.y) << "label height " << c.labelHeight;
        EXPECT_EQ(text.draws[0].x, 12 + 3);
    }
}
