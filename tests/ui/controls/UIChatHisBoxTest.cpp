#include "ui/controls/UIChatHisBox.h"
#include "tests/ui/controls/ControlFixture.h"
#include "ui/controls/UIChatHisBox2.h"
#include "ui/controls/UINaviLinkButton.h"
#include "ui/controls/UIScrollBar.h"

#include <gtest/gtest.h>

#include <iterator>

namespace
{

class ChatTest : public ControlFixture
{
protected:
    // A box of 200 x 70 (five 14-pixel rows) in window 1.
    template <typename Box = UIChatHisBox> Box* MakeChat(int width = 200)
    {
        window = Open(1, 0, 0, 400, 200);
        auto* box = new Box;
        box->Create(5, 5, width, 70, 0);
        window->AddChild(box);
        return box;
    }
    // A button standing for a link on a line, filed as one group.
    UINaviLinkButton* FileNaviButton(UIChatHisBox* box, int line)
    {
        auto* b = new UINaviLinkButton;
        b->SetText("<x>", 0, 0, 12, false, false);
        b->linkLine = line;
        box->AddChild(b);
        box->m_naviLinkGroups.push_back({UIChatLink{b, b}});
        return b;
    }
    static std::string Link(const std::string& place) { return NaviLink(place, 12, 13); }
    ProbeWindow* window = nullptr;
};

} // namespace

TEST_F(ChatTest, TheLineAfterTheLimitHalvesTheDisplay)
{
    UIChatHisBox* box = MakeChat();
    EXPECT_EQ(box->m_transparent, 1) << "the chat box is always transparent";
    EXPECT_EQ(box->m_lineHeight, 14);
    UINaviLinkButton* dropped = FileNaviButton(box, 10);
    UINaviLinkButton* kept = FileNaviButton(box, 200);
    for (int i = 0; i < 240; ++i)
        box->AddLine(("line " + std::to_string(i)).c_str(), 0xFFFFFF, i % 2 ? "speaker" : nullptr);
    EXPECT_EQ(box->LineCount(), 240) << "the 240th line is added without a trim";
    box->AddLine("line 240", 0x00FF00, nullptr);
    EXPECT_EQ(box->LineCount(), 121);
    EXPECT_EQ(box->m_lines.front(), "line 120");
    EXPECT_EQ(box->m_lines.back(), "line 240");
    EXPECT_EQ(box->m_lineColors.size(), 121u);
    EXPECT_EQ(box->m_lineTags.size(), 121u);
    EXPECT_EQ(box->m_lineColors.back(), 0x00FF00u);
    ASSERT_EQ(box->m_naviLinkGroups.size(), 1u);
    EXPECT_EQ(box->m_naviLinkGroups.front().front().button, kept);
    EXPECT_EQ(kept->linkLine, 80) << "renumbered 120 lines down";
    EXPECT_EQ(std::count(box->m_children.begin(), box->m_children.end(), dropped), 0) << "deleted";
    (void)dropped;
}

TEST_F(ChatTest, TheViewFollowsNewLinesOnlyFromTheBottom)
{
    UIChatHisBox* box = MakeChat();
    for (int i = 0; i < 8; ++i)
        box->AddLine("x", 0, nullptr);
    EXPECT_EQ(box->m_firstLine, 8 - 5) << "a reader at the bottom follows";
    EXPECT_EQ(box->m_vScrollBar->m_pos, 3);
    box->m_firstLine = 1; // scrolled up
    box->AddLine("y", 0, nullptr);
    EXPECT_EQ(box->m_firstLine, 1) << "a reader who scrolled up stays";
    box->m_firstLine = 9 - 5;
    box->AddLine("z", 0, nullptr);
    EXPECT_EQ(box->m_firstLine, 5);
}

TEST_F(ChatTest, MessagesAreWrappedToTheWidthAndCarryTheirTag)
{
    UIChatHisBox* box = MakeChat(100); // 84 pixels for text: 14 characters
    box->AddText("abcdefghijklmnopqrstuvwxyz", 0x0000FF, "speaker");
    ASSERT_EQ(box->LineCount(), 2);
    EXPECT_EQ(box->m_lines[0].size(), 14u);
    EXPECT_STREQ(box->GetLineTag(0), "speaker");
    EXPECT_STREQ(box->GetLineTag(1), "speaker");
    box->AddText("untagged", 0, nullptr);
    EXPECT_EQ(box->GetLineTag(2), nullptr);

    box->OnLBtnDown(5, 14 + 3);
    EXPECT_EQ(box->m_selected, 1);
    box->OnLBtnDblClk(5, 17);
    ASSERT_FALSE(window->messages.empty());
    EXPECT_EQ(window->messages.back().msg, 6);
    EXPECT_EQ(window->messages.back().a, 342);
    EXPECT_STREQ(reinterpret_cast<const char*>(window->messages.back().b), "speaker");
    window->messages.clear();
    box->OnLBtnDown(5, 2 * 14 + 3);
    box->OnLBtnDblClk(5, 2 * 14 + 3);
    EXPECT_TRUE(window->messages.empty()) << "a line without a tag sends nothing";
}

TEST_F(ChatTest, ADoubleClickPastTheTagListSendsNothing)
{
    UIChatHisBox* box = MakeChat();
    for (int i = 0; i < 3; ++i)
        box->AddLine("tagged", 0, "who");
    // Lines added past the tag list (as a multi-line link message leaves them).
    box->AddItem("untracked");
    box->m_selected = 3;
    box->OnLBtnDblClk(0, 0);
    EXPECT_TRUE(window->messages.empty());
}

TEST_F(ChatTest, AResizeRewrapsFromTheRawStore)
{
    UIChatHisBox* box = MakeChat(100);
    const std::string message = "abcdefghijklmnopqrstuvwxyz";
    box->StoreRawLine(message.c_str(), 0x0000FF, "who");
    box->AddText(message.c_str(), 0x0000FF, "who");
    ASSERT_EQ(box->LineCount(), 2);
    box->Resize(200, 70, false);
    EXPECT_EQ(box->LineCount(), 2) << "no rewrap asked";
    box->Resize(100, 70, true);
    box->Resize(400, 70, true);
    ASSERT_EQ(box->LineCount(), 1);
    EXPECT_EQ(box->m_lines[0], message);
    EXPECT_EQ(box->m_lineColors[0], 0x0000FFu);
    EXPECT_STREQ(box->GetLineTag(0), "who");
}

TEST_F(ChatTest, TheRawStoreKeepsItsNewestHalfAtTheLimit)
{
    UIChatHisBox* box = MakeChat();
    for (int i = 0; i < 240; ++i)
        box->StoreRawLine(("m" + std::to_string(i)).c_str(), 0, nullptr);
    EXPECT_EQ(box->m_rawTexts.size(), 240u);
    box->StoreRawLine("m240", 0, nullptr);
    ASSERT_EQ(box->m_rawTexts.size(), 121u);
    EXPECT_EQ(box->m_rawTexts.front(), "m120");
    EXPECT_EQ(box->LineCount(), 120) << "the display is laid out again from the kept half";
}

TEST_F(ChatTest, NavigationLinksGetAButtonOnTheirLine)
{
    UIChatHisBox* box = MakeChat();
    box->AddLine(("go to " + Link("harbour") + " now").c_str(), 0x00FFFF, "who");
    ASSERT_EQ(box->LineCount(), 1);
    EXPECT_EQ(box->m_lines[0], "go to <harbour 12,13> now");
    ASSERT_EQ(box->m_naviLinkGroups.size(), 1u);
    auto* button = dynamic_cast<UINaviLinkButton*>(box->m_naviLinkGroups.front().front().button);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->m_caption, "<harbour 12,13>");
    EXPECT_EQ(button->GetLinkText(), Link("harbour"));
    EXPECT_EQ(button->linkLine, 0);
    EXPECT_EQ(button->linkX, 6 * 6);
    box->OnDraw();
    EXPECT_EQ(button->m_x, 6 * 6 + 1);
    EXPECT_EQ(button->m_y, 2);

    int navigated = 0;
    g_uiControlHooks.navigateToMapPos = [&](const std::string& map, int x, int y)
    {
        EXPECT_EQ(map, "harbour");
        EXPECT_EQ(x, 12);
        EXPECT_EQ(y, 13);
        ++navigated;
        return true;
    };
    button->OnLBtnDown(1, 1);
    EXPECT_EQ(navigated, 1);

    box->ClearLines();
    EXPECT_TRUE(box->m_naviLinkGroups.empty());
    EXPECT_EQ(box->m_children.size(), 2u) << "only the scroll bars are left";
}

TEST_F(ChatTest, ButtonsOfLinesOutOfViewAreMovedAway)
{
    UIChatHisBox* box = MakeChat();
    box->AddLine(("at " + Link("cove")).c_str(), 0, nullptr);
    for (int i = 0; i < 10; ++i)
        box->AddLine("more", 0, nullptr);
    box->OnDraw();
    UITextButton* button = box->m_naviLinkGroups.front().front().button;
    EXPECT_EQ(button->m_x, -100);
    EXPECT_EQ(button->m_y, -100);
}

TEST_F(ChatTest, LinesAreDrawnShadowedOrPlain)
{
    UIChatHisBox* box = MakeChat();
    box->AddLine("hello", 0x00FF00, nullptr);
    text.draws.clear();
    box->OnDraw();
    ASSERT_EQ(text.draws.size(), 2u);
    EXPECT_EQ(text.draws[0].colour, 0u);
    EXPECT_EQ(text.draws[0].x, 3);
    EXPECT_EQ(text.draws[0].y, 4);
    EXPECT_EQ(text.draws[1].colour, 0x00FF00u);
    EXPECT_EQ(text.draws[1].x, 2);
    EXPECT_EQ(text.draws[1].y, 3);
    ASSERT_FALSE(window->messages.empty());
    EXPECT_EQ(window->messages.back().msg, 116) << "the owner clears the box's area";

    auto* opaque = MakeChat<UIChatHisBox2>();
    EXPECT_EQ(opaque->m_transparent, 0);
    EXPECT_FALSE(opaque->IsClickThrough());
    opaque->AddLine("plain", 0x0000FF, nullptr);
    text.draws.clear();
    opaque->OnDraw();
    ASSERT_EQ(text.draws.size(), 1u);
    EXPECT_EQ(text.draws[0].colour, 0x0000FFu);
}

TEST_F(ChatTest, MalformedLinkTagsFromTheServerAreShownWithoutHarm)
{
    UIChatHisBox* box = MakeChat(120);
    const char* texts[] = {
        "<NAVIL>",
        "</NAVIL>",
        "</NAVIL>before<NAVIL>",
        "<NAVIL></NAVIL>",
        "<NAVIL>x</NAVIL>",
        "<NAVIL>harbour\xB0</NAVIL> a lead byte cut off",
        "<NAVIL><NAVIL>harbour0c0d</NAVIL></NAVIL>",
        "<ITEML>",
        "<ITEML></ITEML>",
        "text <ITEML>abc",
        "\xB0",
    };
    for (const char* text : texts)
    {
        box->AddText(text, 0xFFFFFF, "who");
        box->AddLine(text, 0xFFFFFF, nullptr);
        box->StoreRawLine(text, 0xFFFFFF, nullptr);
    }
    EXPECT_GE(box->LineCount(), 2 * static_cast<int>(std::size(texts)));
    box->OnDraw();
    box->Resize(300, 70, true);
    box->OnDraw();
    for (int line = 0; line < box->LineCount(); ++line)
    {
        box->m_selected = line;
        box->OnLBtnDblClk(0, 0);
    }
    box->ClearLines();
    EXPECT_EQ(box->LineCount(), 0);
}
