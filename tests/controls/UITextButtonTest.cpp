#include "tests/controls/BitmapFolder.h"
#include "tests/controls/ControlFixture.h"
#include "controls/buttons/UIBitmapButton2.h"
#include "controls/buttons/UIBmpRadioBtn.h"
#include "controls/common/UIItemMoveInfo.h"
#include "controls/buttons/UINaviLinkButton.h"
#include "controls/buttons/UITVBitmapButton.h"
#include "controls/buttons/UITVTextButton.h"
#include "controls/buttons/UITextButton.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace
{

class TextButtonTest : public ControlFixture
{
protected:
    void SetUp() override { parent = Open(1, 100, 50, 300, 200); }

    template <class T> T* Add(T* b, int w = 40, int h = 14)
    {
        if (b->m_width == 0)
            b->Create(w, h);
        b->Move(10, 20);
        parent->AddChild(b);
        return b;
    }

    // The messages the parent got, as (message, a, b).
    std::vector<std::tuple<int, intptr_t, intptr_t>> Sent() const
    {
        std::vector<std::tuple<int, intptr_t, intptr_t>> out;
        for (const auto& m : parent->messages)
            out.emplace_back(m.msg, m.a, m.b);
        return out;
    }

    ProbeWindow* parent = nullptr;
};

using ButtonSends = std::vector<std::tuple<int, intptr_t, intptr_t>>;

} // namespace

TEST_F(TextButtonTest, TheSizeFollowsTheBytesAndTheFontHeight)
{
    struct Case
    {
        const char* text;
        int height;
        bool outlined;
        int w, h;
    } cases[] = {
        {"abcd", 12, false, 36, 14},
        {"abcd", 12, true, 40, 14},
        {"", 12, false, 12, 14},
        {"abc", 15, false, 34, 17}, // 3 x 15 / 2 rounds down
    };
    for (const Case& c : cases)
    {
        UITextButton b;
        b.SetText(c.text, 0x123456, 0, c.height, c.outlined, false);
        EXPECT_EQ(b.m_width, c.w) << c.text << " " << c.height;
        EXPECT_EQ(b.m_height, c.h) << c.text << " " << c.height;
        EXPECT_EQ(b.m_curColor, 0x123456u);
        EXPECT_EQ(b.m_hoverColor, 0x123456u);
    }
}

TEST_F(TextButtonTest, LinksReportTheirIdAndLineToTheParent)
{
    auto* b = new UITextButton;
    b->SetText("link", 0xFF0000, 0, 12, false, true);
    Add(b);
    b->SetId(432);
    b->m_lineNumber = 5;
    b->m_hoverColor = 0x00FF00;

    b->OnMouseMove(2, 2);
    EXPECT_EQ(b->m_curColor, 0x00FF00u);
    EXPECT_EQ(b->m_state, 1);
    b->OnLBtnDown(2, 2);
    b->OnLBtnUp(2, 2);
    b->OnRBtnDown(2, 2);
    b->OnLBtnDown(2, 2);
    b->OnLBtnUp(200, 2); // released away: no link
    b->OnMouseMove(200, 2);
    EXPECT_EQ(b->m_curColor, 0xFF0000u);
    EXPECT_EQ(b->m_state, 0);
    EXPECT_EQ(Sent(), (ButtonSends{{98, 432, 5}, {99, 432, 5}}));

    parent->messages.clear();
    b->m_disabled = true;
    b->OnLBtnDown(2, 2);
    b->OnLBtnUp(2, 2);
    b->OnRBtnDown(2, 2);
    b->OnRBtnUp(2, 2);
    EXPECT_TRUE(Sent().empty()) << "a disabled link sends nothing";
    EXPECT_EQ(g_windowMgr.GetCapture(), nullptr);
}

// The wheel over a link scrolls what holds it, unless the link is disabled.
TEST_F(TextButtonTest, TheWheelOverALinkGoesToItsHolder)
{
    auto* button = Add(new UITextButton);
    button->SetText("link", 0, 0, 12, false, true);
    button->OnWheel(-120);
    EXPECT_EQ(parent->events, (std::vector<std::string>{"wheel -120"}));
    parent->events.clear();
    button->m_disabled = true;
    button->OnWheel(120);
    EXPECT_TRUE(parent->events.empty());
}

TEST_F(TextButtonTest, ACutCaptionEndsInDotsAndKeepsTheFullText)
{
    auto* b = new UITextButton;
    b->SetText("a rather long caption", 0, 0, 12, false, false);
    Add(b);
    b->LimitWidth(60, 14);
    EXPECT_EQ(b->m_width, 60);
    EXPECT_EQ(b->m_caption, "a rather long caption");
    ASSERT_GE(b->m_displayText.size(), 3u);
    EXPECT_EQ(b->m_displayText.substr(b->m_displayText.size() - 3), "...");
    EXPECT_LE(b->GetTextWidth(b->m_displayText.c_str(), 0, 0, 12, false, false), 60);

    b->LimitWidth(500, 14);
    EXPECT_EQ(b->m_displayText, "a rather long caption") << "a wide enough box shows it whole";
}

TEST_F(TextButtonTest, ABoxAtLeastAsWideAsTheTextShowsTheCaptionWhole)
{
    struct Case
    {
        int maxWidth;
        int width, height;
    } cases[] = {
        {24, 24, 9}, // the text width itself
        {25, 25, 9}, // a link's box: text width + 1
        {26, 26, 14},
        {80, 26, 14},
    };
    for (const Case& c : cases)
    {
        auto* b = new UITextButton;
        b->SetText("abcd", 0, 0, 12, false, true);
        Add(b);
        b->LimitWidth(c.maxWidth, 9);
        EXPECT_EQ(b->m_width, c.width) << c.maxWidth;
        EXPECT_EQ(b->m_height, c.height) << c.maxWidth;
        EXPECT_EQ(b->m_displayText, "abcd") << c.maxWidth;
    }
}

TEST_F(TextButtonTest, ANavigationLinkGuidesToItsPlaceUnlessDisabled)
{
    std::vector<std::tuple<std::string, int, int>> asked;
    g_uiControlHooks.navigateToMapPos = [&](const std::string& map, int x, int y)
    {
        asked.emplace_back(map, x, y);
        return true;
    };
    auto* b = new UINaviLinkButton;
    b->SetText("<harbour 70,125>", 0, 0, 12, false, false);
    Add(b);
    EXPECT_EQ(b->m_id, 433);
    b->m_naviTag = NaviLink("harbour", 70, 125);
    b->OnLBtnDown(1, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], std::make_tuple(std::string("harbour"), 70, 125));

    b->m_disabled = true;
    b->OnLBtnDown(1, 1);
    EXPECT_EQ(asked.size(), 1u) << "a disabled link starts nothing";

    b->m_disabled = false;
    for (const char* broken : {"<NAVIL>harbour", "</NAVIL>", "<NAVIL>0102</NAVIL>"})
    {
        b->m_naviTag = broken;
        b->OnLBtnDown(1, 1);
    }
    EXPECT_EQ(asked.size(), 1u) << "links without a closing tag or a place start nothing";
}

TEST_F(TextButtonTest, TreeAndPictureButtonsReportTheirNodeOrId)
{
    int node = 0;
    auto* text = Add(new UITVTextButton);
    text->m_node = &node;
    auto* picture = Add(new UITVBitmapButton);
    picture->m_node = &node;
    auto* plain = Add(new UIBitmapButton2);
    plain->SetId(77);
    const auto nodeArg = reinterpret_cast<intptr_t>(&node);

    text->OnLBtnDown(1, 1);
    text->OnLBtnUp(1, 1);
    picture->OnLBtnDown(1, 1);
    picture->OnLBtnUp(1, 1);
    picture->OnRBtnDown(1, 1);
    plain->OnLBtnDown(1, 1);
    plain->OnLBtnUp(1, 1);
    plain->OnRBtnDown(1, 1);
    EXPECT_EQ(Sent(), (ButtonSends{{107, nodeArg, 0}, {6, text->m_id, text->m_value}, {100, nodeArg, 0}, {101, nodeArg, 0}, {100, 77, 0}, {101, 77, 0}}));

    parent->messages.clear();
    for (UIButton* b : std::initializer_list<UIButton*>{text, picture, plain})
    {
        b->m_disabled = true;
        b->OnLBtnDown(1, 1);
        b->OnLBtnUp(1, 1);
        b->OnRBtnDown(1, 1);
        b->OnRBtnUp(1, 1);
    }
    EXPECT_TRUE(Sent().empty()) << "disabled tree and picture buttons send nothing";
}

TEST_F(TextButtonTest, ThePictureRadioButtonSendsItsValueAndShowsItsTooltipAbove)
{
    auto* b = Add(new UIBmpRadioBtn, 30, 20);
    EXPECT_EQ(b->m_id, 210);
    b->m_value = 4;
    b->OnLBtnDown(1, 1);
    EXPECT_EQ(Sent(), (ButtonSends{{6, 210, 4}}));

    b->m_tooltip = "pick me";
    b->OnMouseHover(1, 1);
    ASSERT_EQ(balloons.size(), 1u);
    EXPECT_EQ(balloons[0].text, "pick me");
    EXPECT_EQ(balloons[0].y, 50 + 20 - 20);

    parent->messages.clear();
    b->m_disabled = 1;
    b->OnLBtnDown(1, 1);
    EXPECT_EQ(Sent(), (ButtonSends{{6, 210, 4}})) << "a disabled radio button still reports its press";
}

TEST_F(TextButtonTest, TheMoveInfoLinkAsksTheTooltipOnEveryHoverAndHidesItOnLeaving)
{
    auto* link = Add(new UIItemMoveInfo);
    link->OnMouseLeave(); // never shown: hiding does no harm
    ProbeWindow* tooltip = Open(UIItemMoveInfo::kTooltipWindow);
    link->OnMouseHover(1, 1); // an id not yet set goes as 0
    link->m_itemId = 501;
    link->OnMouseHover(1, 1);
    link->OnMouseHover(1, 1);
    ASSERT_EQ(tooltip->messages.size(), 3u);
    EXPECT_EQ(tooltip->messages[0].msg, UIItemMoveInfo::kShowMoveInfoMsg);
    EXPECT_EQ(tooltip->messages[0].a, 0);
    EXPECT_EQ(tooltip->messages[2].a, 501);
    EXPECT_EQ(tooltip->messages[2].sender, nullptr);
    link->OnMouseLeave();
    EXPECT_EQ(tooltip->m_show, 0);
}

TEST_F(TextButtonTest, ThePictureRadioButtonDrawsTheCaptionOfItsLook)
{
    BitmapFolder folder;
    ASSERT_TRUE(folder.Add("radio_on.bmp", 40, 20, 0x00FF00));
    auto* b = Add(new UIBmpRadioBtn, 50, 16);
    ASSERT_TRUE(b->SetBitmap("radio_on.bmp", 2));
    EXPECT_EQ(b->m_width, 50) << "the control never shrinks";
    EXPECT_EQ(b->m_height, 20);
    EXPECT_FALSE(b->SetBitmap("missing.bmp", 0));
    b->m_caption = "ok";
    b->AddCaptionStyle(2, 12, 0x112233, true, true, 5, 4);
    b->AddCaptionStyle(2, 12, 0x445566, false, true, 7, 3);
    ASSERT_EQ(b->m_captionStyles.size(), 1u);

    struct Case
    {
        int selected, disabled;
        std::vector<std::tuple<int, int, uint32_t>> draws; // x, y, colour
    };
    // "ok" is 12 x 12 at height 12: centred at (19, 4) in 50 x 20.
    const Case cases[] = {
        {1, 0, {{7, 3, 0xFFFFFF}, {8, 4, 0x445566}}},   // the selected style, the shadow first
        {1, 1, {{19, 4, 0xE2E2E2}, {20, 5, 0x6F6F6F}}}, // disabled wins; no style: centred
        {0, 0, {{20, 5, 0xD7D7D7}, {19, 4, 0x000000}}},
    };
    for (const Case& c : cases)
    {
        b->SendMsg(nullptr, 13, c.selected);
        b->m_disabled = static_cast<uint8_t>(c.disabled);
        text.draws.clear();
        b->OnDraw();
        std::vector<std::tuple<int, int, uint32_t>> drawn;
        for (const TextDraw& d : text.draws)
            drawn.emplace_back(d.x, d.y, d.colour);
        EXPECT_EQ(drawn, c.draws) << c.selected << c.disabled;
    }
}
