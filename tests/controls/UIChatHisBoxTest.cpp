#include "controls/text/UIChatHisBox.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/controls/ControlFixture.h"
#include "controls/text/UIChatHisBox2.h"
#include "controls/lists/UIMemberListBox.h"
#include "controls/text/ItemLinkCode.h"
#include "controls/buttons/UIItemTagButton.h"
#include "foundation/data/ItemRecordHooks.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "session/CSessionMgr.h"
#include "tests/support/ScopedRestore.h"
#include "controls/buttons/UINaviLinkButton.h"
#include "controls/gauges/UIScrollBar.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <iterator>
#include <tuple>
#include <string>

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

TEST_F(ChatTest, LogsEndEveryLineInCrLfAndReportLogsCarryTheStamp)
{
    ScopedTempFolder folder;
    auto* box = MakeChat<UIChatHisBox2>();
    box->AddItem("abc");
    ASSERT_TRUE(box->SaveToFileWithKey(folder / "report.txt"));
    const std::vector<uint8_t> bytes = folder.Read("report.txt");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "abc\r\nKey value:L73ALY1RT2YXT0O0MFP315VJFL80");

    box->AddItem("second");
    ASSERT_TRUE(box->SaveToFile(folder / "chat.txt"));
    const std::vector<uint8_t> plain = folder.Read("chat.txt");
    EXPECT_EQ(std::string(plain.begin(), plain.end()), "abc\r\nsecond\r\n");

    auto* empty = MakeChat<UIChatHisBox2>();
    ASSERT_TRUE(empty->SaveToFile(folder / "empty.txt"));
    EXPECT_TRUE(folder.Read("empty.txt").empty());
    ASSERT_TRUE(empty->SaveToFileWithKey(folder / "empty-report.txt"));
    const std::vector<uint8_t> stamp = folder.Read("empty-report.txt");
    // The MD5 digest of no data.
    const uint8_t digest[16] = {0xd4, 0x1d, 0x8c, 0xd9, 0x8f, 0x00, 0xb2, 0x04,
                                0xe9, 0x80, 0x09, 0x98, 0xec, 0xf8, 0x42, 0x7e};
    EXPECT_EQ(std::string(stamp.begin(), stamp.end()), "Key value:" + UIChatHisBox2::KeyStamp(digest));
}

TEST_F(ChatTest, ALogReplacesALinkInsteadOfWritingThroughIt)
{
    ScopedTempFolder folder;
    ASSERT_TRUE(folder.Write("outside.txt", std::string("keep")));
    std::filesystem::create_symlink(folder / "outside.txt", folder / "log.txt");
    auto* box = MakeChat<UIChatHisBox2>();
    box->AddItem("line");
    ASSERT_TRUE(box->SaveToFile(folder / "log.txt"));
    const std::vector<uint8_t> kept = folder.Read("outside.txt");
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "keep");
    EXPECT_FALSE(std::filesystem::is_symlink(folder / "log.txt"));

    EXPECT_FALSE(box->SaveToFile(folder / ".."));
    EXPECT_FALSE(box->SaveToFile(folder / "a\nb.txt"));
    EXPECT_FALSE(box->SaveToFile(folder / "missing/x.txt")) << "a folder that is not there";
}

TEST_F(ChatTest, LogNamesFromTitlesAndNamesStayInsideTheirFolder)
{
    struct Case
    {
        std::string name;
        std::string clean;
    } cases[] = {
        {"room", "room"},
        {"../../etc/passwd", ".._.._etc_passwd"},
        {"..", "_"},
        {".", "_"},
        {"a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i"},
        {std::string("tab\tbell\x07"), "tab_bell_"},
        {std::string(100, 'x'), std::string(64, 'x')},
        {std::string(63, 'x') + "\xB0\xA1", std::string(63, 'x')}, // a double-byte character is never cut
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIChatHisBox2::CleanLogName(c.name), c.clean) << c.name;

    ScopedTempFolder folder;
    std::filesystem::create_directories(folder / "Chat");
    auto* box = MakeChat<UIChatHisBox2>();
    box->AddItem("x");
    const std::string path = folder / ("Chat/" + UIChatHisBox2::CleanLogName("../../evil") + ".txt");
    ASSERT_TRUE(box->SaveToFile(path));
    EXPECT_TRUE(folder.Exists("Chat/.._.._evil.txt"));
}

TEST_F(ChatTest, ABoxTakesOverAnotherBoxsMessages)
{
    UIChatHisBox* from = MakeChat();
    from->StoreRawLine("one", 0x0000FF, "a");
    from->StoreRawLine("two", 0x00FF00, nullptr);
    auto* to = new UIChatHisBox;
    to->Create(5, 5, 200, 70, 0);
    window->AddChild(to);
    to->CopyMessagesFrom(*from);
    ASSERT_EQ(to->LineCount(), 2);
    EXPECT_EQ(to->m_lines[1], "two");
    EXPECT_EQ(to->m_lineColors[0], 0x0000FFu);
    EXPECT_STREQ(to->GetLineTag(0), "a");

    to->AddItem("shown only");
    to->CopyMessagesFrom(*to);
    EXPECT_EQ(to->LineCount(), 2) << "the box itself: laid out again from its own messages";
    to->OnPlayerNameKnown("someone");
    EXPECT_EQ(to->LineCount(), 2);
}

TEST_F(ChatTest, RightToLeftLinesEndNineteenPixelsFromTheRightEdge)
{
    ScopedRestore<int> service(g_serviceType);
    ScopedRestore<bool> arabic(g_windowMgr.m_arabicInterface);
    UIChatHisBox* box = MakeChat(200);
    box->AddLine("abcd", 0x0000FF, nullptr);
    struct Case
    {
        int service;
        bool arabic;
        int x;
    } cases[] = {{19, true, 200 - 24 - 19}, {19, false, 2}, {0, true, 2}};
    for (const Case& c : cases)
    {
        g_serviceType = c.service;
        g_windowMgr.m_arabicInterface = c.arabic;
        text.draws.clear();
        box->OnDraw();
        ASSERT_EQ(text.draws.size(), 2u);
        EXPECT_EQ(text.draws[0].x, c.x + 1) << "shadow, " << c.service << c.arabic;
        EXPECT_EQ(text.draws[1].x, c.x) << c.service << c.arabic;
    }
}

TEST_F(ChatTest, MemberListsHighlightTheSelectionReportRightClicksAndShowLongNames)
{
    auto* members = MakeChat<UIMemberListBox>(60);
    members->AddLine("ann", 0, nullptr);
    members->AddLine("a very long member name", 0, nullptr);
    members->OnLBtnDown(5, 14 + 3);
    EXPECT_EQ(members->m_selected, 1);
    text.draws.clear();
    members->OnDraw();
    ASSERT_EQ(text.draws.size(), 2u) << "no shadows";
    EXPECT_EQ(text.draws[1].x, 2);

    members->OnMouseHover(5, 3);
    EXPECT_TRUE(balloons.empty()) << "a name that fits";
    members->OnMouseHover(5, 14 + 5);
    ASSERT_EQ(balloons.size(), 1u);
    EXPECT_EQ(balloons[0].text, "a very long member name");

    members->OnRBtnUp(1, 1);
    ASSERT_FALSE(window->messages.empty());
    EXPECT_EQ(window->messages.back().msg, UIMemberListBox::kRightClickMsg);
    EXPECT_EQ(window->messages.back().sender, nullptr);
}

TEST_F(ChatTest, AMemberNameReachingUnderTheScrollBarShowsInABalloon)
{
    // 60 pixels wide: a nine-letter name (54 pixels) fits while the list does not scroll and
    // runs under the vertical bar once it does.
    auto* members = MakeChat<UIMemberListBox>(60);
    members->AddLine("ann", 0, nullptr);
    members->AddLine("ninechars", 0, nullptr);
    members->OnMouseHover(5, 14 + 5);
    EXPECT_TRUE(balloons.empty()) << "the whole width is free while nothing scrolls";

    for (int i = 0; i < 4; ++i)
        members->AddLine("x", 0, nullptr);
    ASSERT_EQ(members->m_canScroll, 1);
    // The list followed its newest line: the name now stands on the top row.
    ASSERT_EQ(members->m_firstLine, 1);
    members->OnMouseHover(5, 6);
    ASSERT_EQ(balloons.size(), 1u);
    EXPECT_EQ(balloons[0].text, "ninechars");
    EXPECT_EQ(balloons[0].x, 5 - 4);
    EXPECT_EQ(balloons[0].y, 5) << "level with the top of the name's row";
}

TEST_F(ChatTest, ARightClickOnALogBoxReachesItsWindowWhereItHappened)
{
    struct Holder : UIWindow
    {
        int x = -1, y = -1;
        void OnRBtnUp(int px, int py) override
        {
            x = px;
            y = py;
        }
    };
    auto* holder = new Holder;
    holder->Create(300, 200);
    g_windowMgr.AddWindow(holder);
    auto* box = new UIChatHisBox2;
    box->Create(5, 30, 200, 70, 0);
    holder->AddChild(box);
    box->OnRBtnUp(7, 9);
    EXPECT_EQ(holder->x, 5 + 7);
    EXPECT_EQ(holder->y, 30 + 9);
}

namespace
{

// The link of a known item (id 1201, "Knife") or of an id the item table does not know.
std::string ItemLink(int id)
{
    ITEM_RECORD item;
    item.SetItemId(id);
    return "<ITEML>" + ItemLinkCode::Encode(item, 0) + "</ITEML>";
}

void KnowKnives()
{
    g_uiControlHooks.itemName = [](int id) { return id == 1201 ? std::string("Knife") : std::string("Unknown Item"); };
}

std::vector<UIItemTagButton*> ItemButtons(UIChatHisBox* box)
{
    std::vector<UIItemTagButton*> out;
    for (const auto& group : box->m_itemLinkGroups)
        for (const UIChatLink& link : group)
            out.push_back(static_cast<UIItemTagButton*>(link.button));
    return out;
}

} // namespace

TEST_F(ChatTest, AnItemLinkShowsItsCaptionUnderAButton)
{
    KnowKnives();
    UIChatHisBox* box = MakeChat();
    box->AddLine(("Get " + ItemLink(1201) + " now").c_str(), 0x00FF00, "who");
    ASSERT_EQ(box->LineCount(), 1);
    EXPECT_EQ(box->m_lines[0], "Get <Knife> now");
    const auto buttons = ItemButtons(box);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->m_caption, "<Knife>");
    EXPECT_EQ(buttons[0]->m_id, UIItemTagButton::kWindowId);
    EXPECT_EQ(buttons[0]->linkX, 4 * 6);
    EXPECT_EQ(buttons[0]->linkLine, 0);
    EXPECT_EQ(buttons[0]->m_width, 7 * 6 + 1);
    EXPECT_EQ(buttons[0]->m_item.GetItemId(), 1201);
    EXPECT_EQ(buttons[0]->m_toolTip, "Knife");

    buttons[0]->OnMouseHover(1, 1);
    EXPECT_TRUE(balloons.empty()) << "a caption shown whole needs no balloon";

    box->ClearLines();
    EXPECT_TRUE(box->m_itemLinkGroups.empty());
    EXPECT_EQ(box->m_children.size(), 2u) << "only the scroll bars are left";
}

// A chat message with an item link reaches the box through AddText as every message does:
// the link stays whole (its code is longer than the box is wide) and shows as its caption
// under a button, on a line that keeps the speaker's tag.
TEST_F(ChatTest, AnItemLinkAddedAsAMessageIsNotWrappedApart)
{
    KnowKnives();
    UIChatHisBox* box = MakeChat(100); // 14 characters a line
    const std::string message = "Get " + ItemLink(1201);
    ASSERT_GT(message.size(), 14u);
    box->AddText(message.c_str(), 0x00FF00, "who");
    ASSERT_EQ(box->LineCount(), 1);
    EXPECT_EQ(box->m_lines[0], "Get <Knife>");
    EXPECT_STREQ(box->GetLineTag(0), "who");
    const auto buttons = ItemButtons(box);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->m_caption, "<Knife>");
    EXPECT_EQ(buttons[0]->m_item.GetItemId(), 1201);
}

TEST_F(ChatTest, OnlyLinksOfKnownItemsBecomeCaptions)
{
    KnowKnives();
    UIChatHisBox* box = MakeChat(800);
    const std::string unknown = ItemLink(9999);
    const std::string stray = "<ITEML>xx</ITEML>";
    box->AddLine(("a" + unknown + "b" + stray + "c" + ItemLink(1201)).c_str(), 0, nullptr);
    ASSERT_EQ(box->LineCount(), 1);
    EXPECT_EQ(box->m_lines[0], "a" + unknown + "b" + stray + "c<Knife>");
    EXPECT_EQ(ItemButtons(box).size(), 1u);

    box->AddLine("<ITEML>never closed", 0, nullptr);
    EXPECT_EQ(box->m_lines[1], "<ITEML>never closed");
    box->AddLine(("nested <ITEML>x<ITEML>" + ItemLink(1201).substr(7) + " end").c_str(), 0, nullptr);
    EXPECT_EQ(box->m_lines[2], "nested <ITEML>x<Knife> end") << "the innermost opening tag counts";
}

TEST_F(ChatTest, ACaptionThatWouldBeCutMovesWholeToTheNextLine)
{
    KnowKnives();
    UIChatHisBox* box = MakeChat(100); // 84 pixels: 14 characters
    box->AddLine(("abcdefghij " + ItemLink(1201) + " z").c_str(), 0x0000FF, "who");
    ASSERT_EQ(box->LineCount(), 2);
    EXPECT_EQ(box->m_lines[0], "abcdefghij ");
    EXPECT_EQ(box->m_lines[1], "<Knife> z");
    const auto buttons = ItemButtons(box);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->linkLine, 1);
    EXPECT_EQ(buttons[0]->linkX, 0);
    EXPECT_EQ(box->m_lineColors, (std::vector<uint32_t>{0x0000FF, 0x0000FF}));
    EXPECT_STREQ(box->GetLineTag(0), "who");
    EXPECT_EQ(box->GetLineTag(1), nullptr);
}

// A message of up to 23 wrapped lines has a caption that the wrap cut moved whole to the
// next line; from 24 lines on the lines stay as the wrap gave them, and the cut caption
// gets no button.
TEST_F(ChatTest, OnlyMessagesOfFewerThanTwentyFourLinesAreReflowed)
{
    KnowKnives();
    for (const int fillers : {21, 22})
    {
        SCOPED_TRACE(fillers);
        UIChatHisBox* box = MakeChat(100); // 84 pixels: 14 characters
        std::string message;
        for (int i = 0; i < fillers; ++i)
            message += std::string(14, 'a'); // one whole line each
        // The wrap cuts "<Knife>" after its first two characters.
        message += "abcdefghijkl" + ItemLink(1201);
        box->AddLine(message.c_str(), 0, nullptr);
        ASSERT_EQ(box->LineCount(), fillers + 2);
        EXPECT_EQ(box->m_lines[static_cast<size_t>(fillers)].substr(0, 12), "abcdefghijkl");
        if (fillers + 2 <= 23)
        {
            EXPECT_EQ(box->m_lines[static_cast<size_t>(fillers) + 1], "<Knife>");
            EXPECT_EQ(ItemButtons(box).size(), 1u);
        }
        else
        {
            EXPECT_NE(box->m_lines[static_cast<size_t>(fillers) + 1], "<Knife>");
            EXPECT_TRUE(ItemButtons(box).empty());
        }
    }
}

TEST_F(ChatTest, AWholeMapLinkShowsTheMapNameAloneAndGuidesToTheWholeMap)
{
    std::vector<std::tuple<std::string, int, int>> asked;
    g_uiControlHooks.navigateToMapPos = [&](const std::string& map, int x, int y) {
        asked.emplace_back(map, x, y);
        return true;
    };
    UIChatHisBox* box = MakeChat();
    box->AddLine(("go " + NaviLink("harbour", 1000, 1000)).c_str(), 0, nullptr);
    ASSERT_EQ(box->LineCount(), 1);
    EXPECT_EQ(box->m_lines[0], "go <harbour>");
    ASSERT_EQ(box->m_naviLinkGroups.size(), 1u);
    auto* button = static_cast<UINaviLinkButton*>(box->m_naviLinkGroups.front()[0].button);
    button->OnLBtnDown(1, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], std::make_tuple(std::string("harbour"), 1000, 1000));
}

TEST_F(ChatTest, AMadeItemsLinkAsksOnceForItsNamelessMakerAndShowsTheNameWhenItComes)
{
    // The maker's and the element's words come from the built-in message texts.
    LoadMsgStringTable();
    KnowKnives();
    std::map<int, std::string> known;
    ScopedRestore<ItemRecordHooks> hooks{g_itemRecordHooks, {}};
    g_itemRecordHooks.itemName = [](int id, bool) { return id == 1201 ? "Knife" : "Unknown Item"; };
    g_itemRecordHooks.playerName = [&known](int id) { return known.count(id) ? known[id] : std::string(); };
    ScopedRestore<std::set<int>> wanted{g_sessionMgr.m_wantedNameIds, {}};
    const std::string nameless = MsgStr(581);
    ASSERT_FALSE(nameless.empty());

    ITEM_RECORD made;
    made.SetItemId(1201);
    made.identified = true;
    made.cards = {254, 0, 77777 & 0xFFFF, 77777 >> 16};
    const std::string line = "Look " + ("<ITEML>" + ItemLinkCode::Encode(made, 0) + "</ITEML>");
    UIChatHisBox* box = MakeChat(800);
    for (int i = 0; i < 2; ++i)
    {
        box->StoreRawLine(line.c_str(), 0, nullptr);
        box->AddLine(line.c_str(), 0, nullptr);
    }
    auto buttons = ItemButtons(box);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_NE(buttons[0]->m_caption.find(nameless), std::string::npos) << buttons[0]->m_caption;
    EXPECT_EQ(g_sessionMgr.m_wantedNameIds, (std::set<int>{77777})) << "the maker is wanted once";

    // A plain item names no maker and wants nothing.
    g_sessionMgr.m_wantedNameIds.clear();
    box->AddLine(("Get " + ItemLink(1201)).c_str(), 0, nullptr);
    EXPECT_TRUE(g_sessionMgr.m_wantedNameIds.empty());

    known[77777] = "Halvard";
    box->OnPlayerNameKnown("Halvard");
    buttons = ItemButtons(box);
    ASSERT_EQ(buttons.size(), 2u) << "the stored lines laid out again";
    for (const UIItemTagButton* button : buttons)
    {
        EXPECT_NE(button->m_caption.find("Halvard"), std::string::npos) << button->m_caption;
        EXPECT_EQ(button->m_caption.find(nameless), std::string::npos);
    }
    EXPECT_TRUE(g_sessionMgr.m_wantedNameIds.empty()) << "a known maker is not asked for again";
}
