#include "controls/text/UIChatEditCtrl.h"
#include "controls/buttons/UIItemTagButton.h"
#include "controls/text/ItemLinkCode.h"
#include "controls/text/UIItemTagOnChat.h"
#include "controls/text/UIWhisperEditCtrl.h"
#include "foundation/data/ITEM_RECORD.h"
#include "tests/controls/ControlFixture.h"

#include <gtest/gtest.h>

namespace
{

class ChatEditTest : public ControlFixture
{
protected:
    template <typename Edit = UIChatEditCtrl> Edit* MakeEdit(int id = 485)
    {
        window = Open(1, 0, 400, 600, 100);
        auto* edit = new Edit;
        edit->Create(400, 18);
        edit->Move(10, 70);
        edit->SetId(id);
        window->AddChild(edit);
        return edit;
    }
    // Types a line into the focused box and sends it.
    static void Send(UIChatEditCtrl* edit, const std::string& line)
    {
        edit->SetText(line.c_str());
        edit->PushHistory();
    }
    static ITEM_RECORD Item(const std::string& name, int id)
    {
        ITEM_RECORD item;
        item.name = name;
        item.SetItemId(id);
        item.typeCode = 5;
        item.locationBits = 2;
        return item;
    }
    static std::vector<UIItemTagButton*> Buttons(UIWindow* w)
    {
        std::vector<UIItemTagButton*> out;
        for (UIWindow* child : w->m_children)
            if (auto* b = dynamic_cast<UIItemTagButton*>(child))
                out.push_back(b);
        return out;
    }
    ProbeWindow* window = nullptr;
};

} // namespace

TEST_F(ChatEditTest, HistoryKeepsTheLastThirtyLines)
{
    UIChatEditCtrl* edit = MakeEdit();
    g_windowMgr.SetFocusEdit(edit);
    Send(edit, "");
    EXPECT_TRUE(edit->m_history.empty()) << "an empty line is not kept";
    for (int i = 0; i < 31; ++i)
        Send(edit, "line" + std::to_string(i));
    ASSERT_EQ(edit->m_history.size(), 30u);
    EXPECT_EQ(edit->m_history.front(), "line1");
    EXPECT_EQ(edit->m_history.back(), "line30");
    EXPECT_EQ(edit->m_historyPos, 30);
    EXPECT_EQ(edit->GetText(), "") << "the box is empty after a new line";
}

TEST_F(ChatEditTest, BrowsingSavesAndRestoresTheUnsentLine)
{
    UIChatEditCtrl* edit = MakeEdit();
    g_windowMgr.SetFocusEdit(edit);
    edit->SendMsg(nullptr, 19);
    edit->SendMsg(nullptr, 18);
    EXPECT_EQ(edit->GetText(), "") << "nothing to browse";
    for (const char* line : {"one", "two", "three"})
        Send(edit, line);
    edit->SetText("typing");
    edit->SendMsg(nullptr, 19);
    EXPECT_EQ(edit->GetText(), "typing") << "19 while not browsing does nothing";
    edit->SendMsg(nullptr, 18);
    EXPECT_EQ(edit->GetText(), "three");
    for (int i = 0; i < 5; ++i)
        edit->SendMsg(nullptr, 18);
    EXPECT_EQ(edit->GetText(), "one") << "the oldest entry stays";
    edit->SendMsg(nullptr, 19);
    edit->SendMsg(nullptr, 19);
    edit->SendMsg(nullptr, 19);
    EXPECT_EQ(edit->GetText(), "typing");

    // Sending a recalled line replaces it and shows the next newer one.
    edit->SendMsg(nullptr, 18);
    edit->SendMsg(nullptr, 18);
    EXPECT_EQ(edit->GetText(), "two");
    edit->SetText("two!");
    edit->PushHistory();
    EXPECT_EQ(edit->m_history, (std::vector<std::string>{"one", "two!", "three"}));
    EXPECT_EQ(edit->GetText(), "three");
}

TEST_F(ChatEditTest, WhisperNamesAreKeptOnceAndBrowsed)
{
    auto* names = MakeEdit<UIWhisperEditCtrl>(486);
    auto* other = new UIChatEditCtrl;
    other->Create(50, 18);
    window->AddChild(other);
    for (const char* name : {"Aria", "Bram", "Aria", ""})
    {
        g_windowMgr.SetFocusEdit(names);
        names->SetText(name);
        g_windowMgr.SetFocusEdit(other);
    }
    EXPECT_EQ(names->m_names, (std::vector<std::string>{"Aria", "Bram"}));
    EXPECT_EQ(names->m_namePos, 2) << "leaving the box empty resets the position";
    g_windowMgr.SetFocusEdit(names);
    names->SendMsg(nullptr, 18);
    EXPECT_EQ(names->GetText(), "Bram");
    names->SendMsg(nullptr, 18);
    names->SendMsg(nullptr, 18);
    EXPECT_EQ(names->GetText(), "Aria");
    names->SendMsg(nullptr, 19);
    names->SendMsg(nullptr, 19);
    EXPECT_EQ(names->GetText(), "");
    EXPECT_EQ(names->m_namePos, 2);
}

TEST_F(ChatEditTest, ItemLinksGoInWhileTheyFitAndAreEncodedForSending)
{
    g_uiControlHooks.itemName = [](int) { return std::string("Sword"); };
    UIChatEditCtrl* edit = MakeEdit();
    edit->m_maxLength = 40;
    g_windowMgr.SetFocusEdit(edit);
    language.InsertText("look ");
    edit->InsertItemLink(nullptr);
    const ITEM_RECORD sword = Item("Sword", 1201);
    edit->InsertItemLink(&sword);
    ASSERT_NE(edit->m_itemTags, nullptr);
    EXPECT_EQ(language.GetInputText(), "look <Sword>");
    ASSERT_EQ(Buttons(edit).size(), 1u);
    UIItemTagButton* button = Buttons(edit)[0];
    EXPECT_EQ(button->m_id, 459);
    EXPECT_EQ(button->m_caption, "<Sword>");
    EXPECT_EQ(button->m_normalColor, 0x12B8A4u) << "red 164, green 184, blue 18";
    EXPECT_EQ(button->m_item.GetItemId(), 1201);

    edit->OnDraw();
    const std::string code = ItemLinkCode::Encode(Item("Sword", 1201), 0);
    EXPECT_EQ(edit->m_itemTags->m_encodedLinkText, "look <ITEML>" + code + "</ITEML>");
    EXPECT_EQ(button->m_x, FakeText::Width("look ", 12, false) + 2) << "the button lies over its caption";

    const std::string before = language.GetInputText();
    const ITEM_RECORD longName = Item("A very long name of an item here", 7);
    edit->InsertItemLink(&longName); // 12 + 34 > 40
    EXPECT_EQ(language.GetInputText(), before) << "a link that does not fit is refused";
    EXPECT_EQ(Buttons(edit).size(), 1u);
}

// In a line scrolled sideways the button follows the caption by the text still shown in
// front of it, and stands aside once the caption starts left of the shown part.
TEST_F(ChatEditTest, ALinkButtonFollowsItsCaptionWhenTheLineIsScrolledSideways)
{
    g_uiControlHooks.itemName = [](int) { return std::string("Sword"); };
    UIChatEditCtrl* edit = MakeEdit();
    edit->m_maxLength = 40;
    g_windowMgr.SetFocusEdit(edit);
    language.InsertText("look ");
    const ITEM_RECORD sword = Item("Sword", 1201);
    edit->InsertItemLink(&sword);
    ASSERT_EQ(Buttons(edit).size(), 1u);
    UIItemTagButton* button = Buttons(edit)[0];

    edit->m_scrollOffset = 2;
    edit->OnDraw();
    ASSERT_EQ(edit->m_scrollOffset, 2);
    EXPECT_EQ(button->m_x, FakeText::Width("ok ", 12, false) + 2) << "\"lo\" has scrolled off";

    edit->m_scrollOffset = 7;
    edit->OnDraw();
    ASSERT_EQ(edit->m_scrollOffset, 7);
    EXPECT_EQ(button->m_x, 1000) << "the caption starts left of the shown part";
}

// The button over a caption in the line names the item in brackets while the mouse rests
// on it, the caption shown whole or not.
TEST_F(ChatEditTest, ALinkButtonInTheLineShowsTheBracketedNameWhileTheMouseRestsOnIt)
{
    UIChatEditCtrl* edit = MakeEdit();
    edit->m_maxLength = 200;
    g_windowMgr.SetFocusEdit(edit);
    const ITEM_RECORD sword = Item("Sword", 1201);
    edit->InsertItemLink(&sword);
    const std::vector<UIItemTagButton*> buttons = Buttons(edit);
    ASSERT_EQ(buttons.size(), 1u);
    ASSERT_EQ(buttons[0]->m_caption, "<Sword>");
    buttons[0]->OnMouseHover(1, 1);
    ASSERT_EQ(balloons.size(), 1u);
    EXPECT_EQ(balloons[0].text, "<Sword>");
}

TEST_F(ChatEditTest, LinkLimitAndCaptionRemoval)
{
    UIChatEditCtrl* edit = MakeEdit();
    edit->m_maxLength = 200;
    g_windowMgr.SetFocusEdit(edit);
    for (int i = 0; i < 4; ++i)
    {
        const ITEM_RECORD gem = Item("Gem" + std::to_string(i), 100 + i);
        edit->InsertItemLink(&gem);
    }
    EXPECT_EQ(language.GetInputText(), "<Gem0><Gem1><Gem2>") << "a fourth link is refused";
    edit->OnDraw();
    ASSERT_EQ(Buttons(edit).size(), 3u);

    // Backspace over the ">" of the last caption: the caret stands where the bracket was.
    language.SetSelection(18, 18);
    language.OnChar(8);
    edit->OnDraw();
    EXPECT_EQ(language.GetInputText(), "<Gem0><Gem1>") << "the damaged caption goes whole";
    EXPECT_EQ(Buttons(edit).size(), 2u);

    // The caret entering a caption from the left jumps past it.
    language.SetSelection(1, 1);
    edit->OnDraw();
    EXPECT_EQ(language.GetCaret(), 6);

    // Deleting both captions at once: the keeper goes at the next draws.
    edit->SetText("plain");
    g_windowMgr.SetFocusEdit(edit);
    for (int i = 0; i < 3 && edit->m_itemTags; ++i)
        edit->OnDraw();
    EXPECT_EQ(edit->m_itemTags, nullptr);
    EXPECT_TRUE(Buttons(edit).empty());
}

TEST_F(ChatEditTest, LinkButtonIsRefusedWithoutAFocusedControl)
{
    UIItemTagCtrl tags;
    tags.SetBaseText("", 200);
    tags.AddItemTag(Item("Orb", 5), UIItemTagCtrl::kChatLinkColour);
    EXPECT_TRUE(tags.m_tagEntries.empty()) << "no window took the button: no link, no leak";

    UIItemTagOnChat chat;
    EXPECT_FALSE(chat.CanInsertTag("Orb", 200)) << "no chat line focused, chat input off";
}

TEST_F(ChatEditTest, TheCaretEnteringACaptionFromTheRightStopsBeforeIt)
{
    UIChatEditCtrl* edit = MakeEdit();
    edit->m_maxLength = 200;
    g_windowMgr.SetFocusEdit(edit);
    for (int i = 0; i < 2; ++i)
    {
        const ITEM_RECORD gem = Item("Gem" + std::to_string(i), 100 + i);
        edit->InsertItemLink(&gem);
    }
    ASSERT_EQ(language.GetInputText(), "<Gem0><Gem1>");
    language.SetSelection(12, 12);
    edit->OnDraw();
    language.SetSelection(11, 11); // one step left, into "<Gem1>"
    edit->OnDraw();
    EXPECT_EQ(language.GetCaret(), 6);
    EXPECT_EQ(Buttons(edit).size(), 2u) << "moving the caret damages nothing";
}

TEST_F(ChatEditTest, LinksOfOneNameAreToldApartByTheirOrder)
{
    UIChatEditCtrl* edit = MakeEdit();
    edit->m_maxLength = 200;
    g_windowMgr.SetFocusEdit(edit);
    const ITEM_RECORD first = Item("Gem", 100);
    const ITEM_RECORD second = Item("Gem", 101);
    edit->InsertItemLink(&first);
    edit->InsertItemLink(&second);
    ASSERT_EQ(language.GetInputText(), "<Gem><Gem>");
    edit->OnDraw();
    ASSERT_EQ(Buttons(edit).size(), 2u);

    edit->OnDraw();
    const std::string firstLink = "<ITEML>" + ItemLinkCode::Encode(first, 0) + "</ITEML>";
    const std::string secondLink = "<ITEML>" + ItemLinkCode::Encode(second, 0) + "</ITEML>";
    EXPECT_EQ(edit->m_itemTags->m_encodedLinkText, firstLink + secondLink);

    // The second caption goes whole: the one caption left is the first link's, and only
    // its code is sent.
    language.SetSelection(5, 10);
    language.OnChar(8);
    ASSERT_EQ(language.GetInputText(), "<Gem>");
    edit->OnDraw();
    EXPECT_EQ(edit->m_itemTags->m_encodedLinkText, firstLink);
}
