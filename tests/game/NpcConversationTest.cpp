// An NPC conversation as the map server sends it: the packets through the real handlers
// into the talk (16) and menu (17) windows, the player's clicks on their buttons, and the
// requests that go back over the connection.
#include "app/CModeMgr.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UIItemTagButton.h"
#include "controls/lists/UIListBox.h"
#include "controls/text/UIEditCtrl.h"
#include "controls/text/UIItemTagOnMegaPhone.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/data/ItemRecordHooks.h"
#include "foundation/data/TaggedBlock.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/CTextFilter.h"
#include "foundation/text/MsgStringTable.h"
#include "game/packets/CPacketDispatch.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "tests/game/GameModeOnMap.h"
#include "tests/game/ListPacket.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/game/RecordingActor.h"
#include "tests/game/RequestCapture.h"
#include "tests/support/CModeMgrAccess.h"
#include "tests/support/ImageWriters.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/ui/FakeText.h"
#include "ui/UIManagerHooks.h"
#include "ui/UIReplayHooks.h"
#include "ui/UISnapHooks.h"
#include "ui/UITagTextViewer.h"
#include "ui/UIWindowMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UIItemTagButton.h"
#include "controls/lists/UIListBox.h"
#include "controls/text/UIEditCtrl.h"
#include "controls/text/UIItemTagOnMegaPhone.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/data/ItemRecordHooks.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/CTextFilter.h"
#include "tests/game/RecordingActor.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/ui/FakeText.h"
#include "windows/npc/NpcDialogWindows.h"
#include "windows/items/UIItemBaseWnd.h"
#include "windows/navigation/UIChooseWarpWnd.h"
#include "windows/npc/NpcDialogWindows.h"
#include "windows/npc/UIChooseWnd.h"
#include "windows/npc/UINpcEditDialogWnd.h"
#include "windows/npc/UINpcTextEditDialogWnd.h"
#include "windows/npc/UISayDialogWnd.h"
#include "windows/trading/UIChooseSellBuyWnd.h"
#include "world/CWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

constexpr uint32_t kNpc = 110;

class NpcConversation : public testing::Test
{
protected:
    NpcConversation()
    {
        NpcDialogWindows::RegisterWindowClasses();
        g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
        g_windowMgr.SetScreenSize(1024, 768);
        // The buttons' pictures, so that they have their size and take clicks.
        const std::vector<uint32_t> pixels(42 * 20, 0xFFD0DCE8u);
        const std::vector<uint8_t> bmp = fixtures::Bmp24(42, 20, pixels);
        for (const char* name : {"btn_next", "btn_close", "btn_ok", "btn_cancel", "btn_buy", "btn_sell"})
            for (const char* state : {"", "_a", "_b"})
                map.data.Write(std::string("data/texture/유저인터페이스/") + name + state + ".bmp",
                               std::string(bmp.begin(), bmp.end()));
        g_sessionMgr.m_npcAnswerClicked = false;
    }
    ~NpcConversation() override
    {
        for (int id : {16, 17, 25, 39, 56, 100})
            g_windowMgr.DeleteWindow(id);
        g_windowMgr.ProcessInput();
        UnregisterWindowClasses(NpcDialogWindows::RegisterWindowClasses);
        TestAccess<CModeMgr>::Reset(g_modeMgr);
        // The map's game mode filled the window manager's hooks: they go as the window
        // tests leave them.
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_uiManagerHooks = UIManagerHooks{};
        g_uiReplayHooks = UIReplayHooks{};
        g_uiSnapHooks = UISnapHooks{};
    }

    void SetUp() override
    {
        ASSERT_TRUE(requests.connected);
        ASSERT_TRUE(texts.loaded);
    }

    void Run(const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(bytes)));
    }
    static std::vector<uint8_t> Talk(const std::string& text)
    {
        return ListPacket(0x00B4, [&](PacketWriter& p) { p.U32(kNpc).Text(text, text.size() + 1); });
    }
    static std::vector<uint8_t> Menu(const std::string& text)
    {
        return ListPacket(0x00B7, [&](PacketWriter& p) { p.U32(kNpc).Text(text, text.size() + 1); });
    }
    static std::vector<uint8_t> Fixed(uint16_t id) { return PacketWriter(id).U32(kNpc).Done(); }
    static UISayDialogWnd* Say() { return dynamic_cast<UISayDialogWnd*>(g_windowMgr.GetWindow(16)); }
    static UIChooseWnd* Choose() { return dynamic_cast<UIChooseWnd*>(g_windowMgr.GetWindow(17)); }
    // A press and a release on the button, as the mouse gives them.
    static void Click(UIWindow* button)
    {
        ASSERT_NE(button, nullptr);
        button->OnLBtnDown(1, 1);
        button->OnLBtnUp(1, 1);
    }
    static UIWindow* Child(UIWindow* window, int id)
    {
        UIWindow* found = nullptr;
        for (UIWindow* child : window->m_children)
            if (child->m_id == id && child->m_show)
                found = child;
        return found;
    }
    static std::vector<uint8_t> Request(uint16_t id, std::vector<uint8_t> tail)
    {
        std::vector<uint8_t> out{static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8)};
        out.insert(out.end(), tail.begin(), tail.end());
        return out;
    }
    static std::vector<uint8_t> NpcBytes()
    {
        return {kNpc & 0xFF, 0, 0, 0};
    }
    static std::vector<uint8_t> Le32(int32_t v)
    {
        const auto u = static_cast<uint32_t>(v);
        return {static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8), static_cast<uint8_t>(u >> 16),
                static_cast<uint8_t>(u >> 24)};
    }
    static std::vector<uint8_t> Joined(std::vector<uint8_t> head, const std::vector<uint8_t>& tail)
    {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    }
    // The NPC stands in view, as the inputs ask.
    void NpcInView()
    {
        if (!map.mode.GetWorld()->GetActorByAID(static_cast<int>(kNpc)))
        {
            ASSERT_TRUE(map.mode.GetWorld()->AddActor(new RecordingActor(static_cast<int>(kNpc))));
        }
    }
    // The packets of one id among those sent.
    static RequestCapture::Bytes Only(const RequestCapture::Bytes& sent, uint16_t id)
    {
        RequestCapture::Bytes out;
        for (const std::vector<uint8_t>& packet : sent)
            if (packet.size() >= 2 && PacketReader(packet).U16(0) == id)
                out.push_back(packet);
        return out;
    }
    template <class W> static W* Window(int id) { return dynamic_cast<W*>(g_windowMgr.GetWindow(id)); }
    // The player types into the focused field, then presses Enter.
    static void TypeAndEnter(UIFrameWnd* window, UIEditCtrl* edit, const std::string& text)
    {
        ASSERT_NE(window, nullptr);
        edit->SetText(text.c_str());
        window->SendMsg(nullptr, 0);
    }

    using Bytes = RequestCapture::Bytes;
    testsupport::ManualClock clock{100000};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    NumberedMsgStrings texts{map.data};
    RequestCapture requests;
};

} // namespace

TEST_F(NpcConversation, TalkNextAndCloseGoBackToTheServerOnceWithinTheClickGuard)
{
    Run(Talk("Welcome"));
    UISayDialogWnd* say = Say();
    ASSERT_NE(say, nullptr);
    EXPECT_EQ(say->m_layer, 1);
    EXPECT_EQ((std::pair{say->m_width, say->m_height}), (std::pair{280, 180}));
    EXPECT_EQ((std::pair{say->m_x, say->m_y}), (std::pair{200, 100})) << "a fresh record holds no place yet";
    EXPECT_EQ((std::pair{say->m_viewer->m_x, say->m_viewer->m_y}), (std::pair{10, 10}));
    EXPECT_EQ(say->m_viewer->m_bgColor & 0xFFFFFF, 0xF2F2F2u);
    EXPECT_EQ(say->m_texts, (std::vector<std::string>{"Welcome"}));
    EXPECT_EQ(map.mode.m_npcDialogActive, 1);

    Run(Fixed(0x00B5));
    UIWindow* next = Child(say, UISayDialogWnd::kAnswerButtonId);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->m_y, 156);
    EXPECT_EQ(say->m_defaultButtonId, UISayDialogWnd::kAnswerButtonId);
    Click(next);
    EXPECT_EQ(requests.Sent(map.mode), (Bytes{Request(0x00B9, NpcBytes())}));
    EXPECT_EQ(Child(say, UISayDialogWnd::kAnswerButtonId), nullptr) << "the button goes until asked again";

    // A second next within 300 ms of the first answer sends nothing.
    Run(Fixed(0x00B5));
    clock.Advance(299);
    Click(Child(say, UISayDialogWnd::kAnswerButtonId));
    EXPECT_EQ(requests.Sent(map.mode), Bytes{});
    clock.Advance(1);
    Click(Child(say, UISayDialogWnd::kAnswerButtonId));
    EXPECT_EQ(requests.Sent(map.mode), (Bytes{Request(0x00B9, NpcBytes())}));

    // After next the following text replaces the old one.
    Run(Talk("Second"));
    EXPECT_EQ(say->m_texts, (std::vector<std::string>{"Second"}));
    Run(Talk("Third"));
    EXPECT_EQ(say->m_texts, (std::vector<std::string>{"Second", "Third"}));

    // Close, then Enter: the close request, and the talk and the menu go.
    g_windowMgr.MakeWindow(17);
    Run(Fixed(0x00B6));
    EXPECT_EQ(say->m_defaultButtonId, 196);
    say->SendMsg(nullptr, 0);
    EXPECT_EQ(requests.Sent(map.mode), (Bytes{Request(0x0146, NpcBytes())}));
    g_windowMgr.ProcessInput();
    EXPECT_EQ(Say(), nullptr);
    EXPECT_EQ(Choose(), nullptr);
    EXPECT_EQ(map.mode.m_npcDialogActive, 0);
}

TEST_F(NpcConversation, AMovedTalkReopensWhereItWasLeft)
{
    Run(Talk("Hello"));
    UISayDialogWnd* say = Say();
    ASSERT_NE(say, nullptr);
    const int x = say->m_x + 15, y = say->m_y + 20;
    say->Move(x, y);
    g_windowMgr.DeleteWindow(16);
    g_windowMgr.ProcessInput();
    Run(Talk("Again"));
    ASSERT_NE(Say(), nullptr);
    EXPECT_EQ((std::pair{Say()->m_x, Say()->m_y}), (std::pair{x, y}));
}

TEST_F(NpcConversation, MenuEntriesAreNumberedAsTheServerListsThem)
{
    const std::string hidden = std::string("Secret") + MsgStr(666);
    struct Case
    {
        std::string menu;
        std::vector<std::string> lines;
        int line;      // the line chosen
        uint8_t choice; // the choice sent
    } cases[] = {
        {"Buy:Sell::Leave", {"Buy", "Sell", "Leave"}, 2, 3},
        {"Buy:" + hidden + ":Leave", {"Buy", "Leave"}, 1, 3},
        {"::Only::", {"Only"}, 0, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.menu);
        Run(Talk("Choose"));
        Run(Menu(c.menu));
        UIChooseWnd* choose = Choose();
        ASSERT_NE(choose, nullptr);
        EXPECT_EQ(choose->m_list->m_lines, c.lines);
        choose->m_list->m_selected = c.line;
        clock.Advance(1000);
        // The list and the OK button share id 179; the button is added last.
        UIWindow* ok = Child(choose, UIChooseWnd::kOkId);
        ASSERT_NE(ok, choose->m_list);
        Click(ok);
        std::vector<uint8_t> tail = NpcBytes();
        tail.push_back(c.choice);
        EXPECT_EQ(requests.Sent(map.mode), (Bytes{Request(0x00B8, tail)}));
        g_windowMgr.ProcessInput();
        EXPECT_EQ(Choose(), nullptr) << "an answer closes the menu";
    }

    // Cancel answers 0xFF and ends the talk.
    Run(Menu("Stay:Go"));
    Click(Child(Choose(), UIChooseWnd::kCancelId));
    const Bytes sent = requests.Sent(map.mode);
    ASSERT_FALSE(sent.empty());
    std::vector<uint8_t> cancel = NpcBytes();
    cancel.push_back(0xFF);
    EXPECT_EQ(sent.front(), Request(0x00B8, cancel));
    g_windowMgr.ProcessInput();
    EXPECT_EQ(Choose(), nullptr);
}

TEST_F(NpcConversation, AMessageTableWithoutTheHiddenChoiceMarkerHidesNoEntry)
{
    // A table whose fields are all empty, as a data set without the marker's text has it;
    // the numbered table goes back afterwards.
    const auto load = [this](const std::string& texts) {
        ASSERT_TRUE(map.data.Write("data\\msgStringTable.txt", texts));
        g_serviceType = 1;
        LoadMsgStringTable();
        g_serviceType = 0;
    };
    ScopeExit numbered([&] {
        std::string texts;
        for (int id = 0; id < kMsgStringCount; ++id)
            texts += "m" + std::to_string(id) + "#";
        load(texts);
    });
    load(std::string(kMsgStringCount, '#'));
    ASSERT_STREQ(MsgStr(666), "");
    Run(Talk("Choose"));
    Run(Menu("Buy:Sell:Leave"));
    ASSERT_NE(Choose(), nullptr);
    EXPECT_EQ(Choose()->m_list->m_lines, (std::vector<std::string>{"Buy", "Sell", "Leave"}));
    EXPECT_EQ(Choose()->m_indexTable, (std::vector<int>{0, 1, 2}));
}

TEST_F(NpcConversation, AnItemCodeShowsTheItemsNameAndALongCodeIsNone)
{
    struct Case
    {
        const char* text;
        std::string line;
    } cases[] = {
        {"^nItemID^0", ""},
        {"^nItemID^", "^nItemID^"},
        {"^nItemID^1234567890", "^nItemID^1234567890"}, // ten code characters: no item code
        {"Plain", "Plain"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIChooseWnd::EntryLine(c.text), c.line) << c.text;
    EXPECT_EQ(UIChooseWnd::EntryLine("^nItemID^512"), " ") << "an id the tables do not know";
}

TEST_F(NpcConversation, TheMailComposerBlocksTheConversationWithALine)
{
    Run(Talk("Hello"));
    Run(Fixed(0x00B5));
    UISayDialogWnd* say = Say();
    ASSERT_NE(say, nullptr);
    UIWindow* next = Child(say, UISayDialogWnd::kAnswerButtonId);
    g_windowMgr.MakeWindow(264);
    ASSERT_NE(g_windowMgr.GetWindow(264), nullptr);
    RecordingChatWnd::s_lines.clear();
    say->SendMsg(next, 6, UISayDialogWnd::kAnswerButtonId);
    EXPECT_EQ(requests.Sent(map.mode), Bytes{});
    ASSERT_FALSE(RecordingChatWnd::s_lines.empty());
    EXPECT_EQ(RecordingChatWnd::s_lines.back().first, MsgStr(2730));
    g_windowMgr.DeleteWindow(264);
}

TEST_F(NpcConversation, StatesRestoreOnlyWhatTheirBlocksHold)
{
    Run(Talk("One"));
    Run(Menu("A:B"));
    const std::vector<uint8_t> talkState = Say()->GetReplayState();
    const std::vector<uint8_t> menuState = Choose()->GetReplayState();
    g_windowMgr.DeleteWindow(16);
    g_windowMgr.DeleteWindow(17);
    g_windowMgr.ProcessInput();

    Run(Talk("Fresh"));
    Say()->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(talkState.data()),
                   static_cast<intptr_t>(talkState.size()));
    EXPECT_EQ(Say()->m_texts, (std::vector<std::string>{"Fresh", "One"}));
    Run(Menu("X"));
    Choose()->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(menuState.data()),
                      static_cast<intptr_t>(menuState.size()));
    EXPECT_EQ(Choose()->m_list->m_lines, (std::vector<std::string>{"X", "A", "B"}));

    // A block claiming more bytes than the state holds, or another first tag, adds nothing.
    std::vector<uint8_t> cut;
    AppendTaggedMarker(cut, 22500);
    AppendTaggedBlock(cut, 22503, "long", 4);
    cut[8] = 0xFF; // the text block's length now runs far past the end
    const std::vector<uint8_t> wrong(menuState.begin(), menuState.end());
    const std::vector<uint8_t>* states[] = {&cut, &wrong};
    for (const std::vector<uint8_t>* state : states)
        Say()->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(state->data()), static_cast<intptr_t>(state->size()));
    EXPECT_EQ(Say()->m_texts.size(), 2u);
}

TEST_F(NpcConversation, TheNumberInputSendsTheValueOfItsLeadingDigits)
{
    // Asked for an NPC out of view, nothing opens.
    Run(Fixed(0x0142));
    EXPECT_EQ(g_windowMgr.GetWindow(56), nullptr);
    NpcInView();
    struct Case
    {
        const char* typed;
        int32_t sent; // the value sent; no request for an empty field
        bool any;
    } cases[] = {{"12abc", 12, true}, {"-40", -40, true}, {"abc", 0, true}, {"", 0, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.typed);
        Run(Fixed(0x0142));
        auto* input = Window<UINpcEditDialogWnd>(56);
        ASSERT_NE(input, nullptr);
        EXPECT_EQ((std::pair{input->m_width, input->m_height}), (std::pair{176, 46}));
        EXPECT_EQ(input->m_npcId, static_cast<int32_t>(kNpc));
        EXPECT_EQ(input->m_edit->m_maxLength, 12);
        EXPECT_EQ((std::pair{input->m_edit->m_width, input->m_edit->m_x}), (std::pair{99, 15}));
        TypeAndEnter(input, input->m_edit, c.typed);
        g_windowMgr.ProcessInput();
        if (c.any)
        {
            EXPECT_EQ(requests.Sent(map.mode), (Bytes{Request(0x0143, Joined(NpcBytes(), Le32(c.sent)))}));
            EXPECT_EQ(g_windowMgr.GetWindow(56), nullptr) << "the answer closes the input";
        }
        else
        {
            EXPECT_EQ(requests.Sent(map.mode), Bytes{});
            EXPECT_NE(g_windowMgr.GetWindow(56), nullptr) << "an empty field keeps the input open";
        }
    }
    // A fresh input starts at "0", all selected; OK sends it.
    g_windowMgr.DeleteWindow(56);
    g_windowMgr.ProcessInput();
    Run(Fixed(0x0142));
    auto* input = Window<UINpcEditDialogWnd>(56);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->m_edit->GetText(), "0");
    Click(Child(input, UINpcEditDialogWnd::kOkId));
    EXPECT_EQ(requests.Sent(map.mode), (Bytes{Request(0x0143, Joined(NpcBytes(), Le32(0)))}));
}

TEST_F(NpcConversation, TheTextInputSendsACleanLineAndKeepsARefusedOne)
{
    // The word filter holds one made-up word for this test.
    struct FilterWords
    {
        std::vector<std::string> saved = g_textFilter.GetWords();
        ~FilterWords()
        {
            g_textFilter.Clear();
            for (const std::string& word : saved)
                g_textFilter.AddWord(word.c_str());
        }
    } keep;
    g_textFilter.Clear();
    g_textFilter.AddWord("grimble");
    NpcInView();
    // The text goes with its terminating 0 byte, as the game mode's request is built.
    const auto textRequest = [](const std::string& text) {
        std::vector<uint8_t> tail{static_cast<uint8_t>(text.size() + 9), 0};
        tail.insert(tail.end(), {kNpc & 0xFF, 0, 0, 0});
        tail.insert(tail.end(), text.begin(), text.end());
        tail.push_back(0);
        return Request(0x01D5, tail);
    };
    struct Case
    {
        const char* typed;
        std::string sent;   // empty: nothing sent, the input stays
        int line;           // the chat line's message, 0 for none
        std::string left;   // what the field holds when the input stays
        bool red;
    } cases[] = {
        {"plum tart", "plum tart", 0, "", false},
        {"first\nsecond", "first", 0, "", false},
        {"a Grimble here", "", 14, "a Grimble here", true},
        {"see <ITEML>x</ITEML>", "", 3042, "", false},
        {"", "", 0, "", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.typed);
        Run(Fixed(0x01D4));
        auto* input = Window<UINpcTextEditDialogWnd>(100);
        ASSERT_NE(input, nullptr);
        EXPECT_EQ((std::pair{input->m_width, input->m_edit->m_width}), (std::pair{346, 269}));
        EXPECT_EQ(input->m_edit->m_id, UINpcTextEditDialogWnd::kEditId);
        EXPECT_EQ(input->m_edit->m_maxLength, 70);
        input->m_edit->SetTextColor(0, 0, 0, 0);
        RecordingChatWnd::s_lines.clear();
        TypeAndEnter(input, input->m_edit, c.typed);
        g_windowMgr.ProcessInput();
        if (!c.sent.empty())
        {
            EXPECT_EQ(requests.Sent(map.mode), (Bytes{textRequest(c.sent)}));
            EXPECT_EQ(g_windowMgr.GetWindow(100), nullptr);
            continue;
        }
        EXPECT_EQ(requests.Sent(map.mode), Bytes{});
        ASSERT_EQ(Window<UINpcTextEditDialogWnd>(100), input) << "a refused text keeps the input open";
        EXPECT_EQ(input->m_edit->GetText(), c.left);
        EXPECT_EQ(input->m_edit->m_textColor == 0x0000FF, c.red);
        if (c.line)
        {
            ASSERT_FALSE(RecordingChatWnd::s_lines.empty());
            EXPECT_EQ(RecordingChatWnd::s_lines.back(), (std::pair{std::string(MsgStr(c.line)), 0x0000FFu}));
        }
        g_windowMgr.DeleteWindow(100);
        g_windowMgr.ProcessInput();
    }

    // The server itself (id 0) may ask too; another NPC out of view may not.
    Run(PacketWriter(0x01D4).U32(0).Done());
    EXPECT_NE(g_windowMgr.GetWindow(100), nullptr);
    g_windowMgr.DeleteWindow(100);
    g_windowMgr.ProcessInput();
    Run(PacketWriter(0x01D4).U32(kNpc + 1).Done());
    EXPECT_EQ(g_windowMgr.GetWindow(100), nullptr);
}

// The megaphone text: Shift+click on an item puts its caption at the end of the field with
// the link's button over it, and OK sends the text with the item's link code in place of
// the caption. A caption that would end past the field's width has its button aside.
TEST_F(NpcConversation, AnItemLinkedIntoTheTextInputGoesWithItsLinkCode)
{
    FakeText metrics; // six pixels a letter
    CLanguage language;
    ScopedRestore<CLanguage*> typing(g_language, &language);
    ScopedRestore names(g_itemRecordHooks);
    g_itemRecordHooks.itemName = [](int, bool) { return "Sword"; };
    NpcInView();
    ITEM_RECORD sword;
    sword.SetItemId(1201);
    sword.identified = 1;

    Run(Fixed(0x01D4));
    auto* input = Window<UINpcTextEditDialogWnd>(100);
    ASSERT_NE(input, nullptr);
    ASSERT_EQ(g_windowMgr.GetFocusEdit(), input->m_edit);
    language.InsertText("buy ");
    UIItemBaseWnd::LinkIntoFocusedEdit(sword);
    EXPECT_EQ(input->m_edit->GetText(), "buy <Sword>");
    ASSERT_NE(input->LinkControl(), nullptr);
    UIItemTagButton* button = input->LinkControl()->m_tagEntries.front().button;
    EXPECT_EQ(button->m_parent, input);
    EXPECT_EQ(button->m_curColor, 0x0012B8A4u);
    input->OnDraw();
    EXPECT_EQ(std::pair(button->m_x, button->m_y), std::pair(15 + 2 + 4 * 6, 22 + 1)) << "over its caption";

    Click(Child(input, UINpcTextEditDialogWnd::kOkId));
    // Id 1201 ("jn"), not equipment, no refine, view 0, grade 0, four empty card slots.
    const std::string sent = "buy <ITEML>000000jn&00'00)00)00)00)00</ITEML>";
    std::vector<uint8_t> tail{static_cast<uint8_t>(sent.size() + 9), 0, kNpc & 0xFF, 0, 0, 0};
    tail.insert(tail.end(), sent.begin(), sent.end());
    tail.push_back(0);
    EXPECT_EQ(requests.Sent(map.mode), (Bytes{Request(0x01D5, tail)}));
    g_windowMgr.ProcessInput();

    Run(Fixed(0x01D4));
    input = Window<UINpcTextEditDialogWnd>(100);
    ASSERT_NE(input, nullptr);
    language.InsertText(std::string(44, 'a').c_str());
    UIItemBaseWnd::LinkIntoFocusedEdit(sword);
    ASSERT_NE(input->LinkControl(), nullptr);
    button = input->LinkControl()->m_tagEntries.front().button;
    g_windowMgr.SetFocusEdit(nullptr);
    input->OnDraw();
    EXPECT_EQ(std::pair(button->m_x, button->m_y), std::pair(1000, 22 + 1)) << "44 letters and the caption pass 269";
    g_windowMgr.DeleteWindow(100);
    g_windowMgr.ProcessInput();
}

TEST_F(NpcConversation, WithTheMailComposerOpenOnlyTheTextInputsOkAnswers)
{
    NpcInView();
    Run(Fixed(0x0142));
    Run(Fixed(0x01D4));
    auto* number = Window<UINpcEditDialogWnd>(56);
    auto* text = Window<UINpcTextEditDialogWnd>(100);
    ASSERT_TRUE(number && text);
    text->m_edit->SetText("hello");
    g_windowMgr.MakeWindow(264);
    ASSERT_NE(g_windowMgr.GetWindow(264), nullptr);
    RecordingChatWnd::s_lines.clear();
    number->SendMsg(nullptr, 6, UINpcEditDialogWnd::kOkId);
    text->SendMsg(nullptr, 0);
    EXPECT_EQ(requests.Sent(map.mode), Bytes{});
    EXPECT_EQ(RecordingChatWnd::s_lines.size(), 2u);
    for (const auto& line : RecordingChatWnd::s_lines)
        EXPECT_EQ(line.first, MsgStr(2730));
    Click(Child(text, UINpcTextEditDialogWnd::kOkId));
    const Bytes sent = requests.Sent(map.mode);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(PacketReader(sent[0]).U16(0), 0x01D5);
    g_windowMgr.DeleteWindow(264);
}

TEST_F(NpcConversation, TheWarpListAnswersTheRawNameOfTheChosenLine)
{
    const auto warpList = [](uint16_t skill, std::vector<std::string> names) {
        PacketWriter p(0x011C);
        p.U16(skill);
        for (const std::string& name : names)
            p.Text(name, 16);
        return p.Done();
    };
    const auto answer = [](uint16_t skill, const std::string& name) {
        std::vector<uint8_t> tail{static_cast<uint8_t>(skill), static_cast<uint8_t>(skill >> 8)};
        std::vector<uint8_t> field(16, 0);
        std::copy(name.begin(), name.end(), field.begin());
        tail.insert(tail.end(), field.begin(), field.end());
        return Request(0x011B, tail);
    };
    const std::string cancelLine = MsgStr(218);
    const std::string shownField = UIChooseWarpWnd::ShownName("field01.gat");
    struct Case
    {
        int line; // the line chosen, -1 for the Cancel button
        std::string sent;
    } cases[] = {{0, "field01.gat"}, {1, "Random"}, {2, "cancel"}, {-1, "cancel"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        Run(warpList(27, {"field01.gat", "", "Random", ""}));
        auto* warp = Window<UIChooseWarpWnd>(39);
        ASSERT_NE(warp, nullptr);
        EXPECT_EQ(warp->m_list->m_lines, (std::vector<std::string>{shownField, MsgStr(212), cancelLine}));
        // OK without a chosen line does nothing.
        warp->m_list->m_selected = -1;
        Click(Child(warp, UIChooseWarpWnd::kOkId));
        EXPECT_EQ(requests.Sent(map.mode), Bytes{});
        if (c.line >= 0)
        {
            warp->m_list->m_selected = c.line;
            warp->SendMsg(nullptr, 0);
        }
        else
            Click(Child(warp, UIChooseWarpWnd::kCancelId));
        EXPECT_EQ(requests.Sent(map.mode), (Bytes{answer(27, c.sent)}));
        g_windowMgr.ProcessInput();
        EXPECT_EQ(g_windowMgr.GetWindow(39), nullptr);
    }

    // A name that fills its whole field in the older list is answered with all its 16 bytes.
    Run(warpList(27, {"abcdefghijklmnop", "", "", ""}));
    auto* full = Window<UIChooseWarpWnd>(39);
    ASSERT_NE(full, nullptr);
    full->m_list->m_selected = 0;
    Click(Child(full, UIChooseWarpWnd::kOkId));
    EXPECT_EQ(requests.Sent(map.mode), (Bytes{answer(27, "abcdefghijklmnop")}));
    g_windowMgr.ProcessInput();

    // The newer list cuts a name that fills its field to 15 characters.
    PacketWriter newer(0x0ABE);
    newer.LengthField().U16(28).Text("abcdefghijklmnop", 16);
    Run(newer.Done());
    auto* warp = Window<UIChooseWarpWnd>(39);
    ASSERT_NE(warp, nullptr);
    EXPECT_EQ(warp->m_names, (std::vector<std::string>{"abcdefghijklmno", "cancel"}));

    // A restored state shows the lines it holds, then the cancel line.
    std::vector<uint8_t> state;
    AppendTaggedMarker(state, 21950);
    AppendTaggedBlock(state, 21953, "Random", 6);
    AppendTaggedMarker(state, 21951);
    g_windowMgr.DeleteWindow(39);
    g_windowMgr.ProcessInput();
    Run(warpList(27, {"", "", "", ""}));
    warp = Window<UIChooseWarpWnd>(39);
    ASSERT_NE(warp, nullptr);
    warp->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(state.data()), static_cast<intptr_t>(state.size()));
    EXPECT_EQ(warp->m_names, (std::vector<std::string>{"cancel", "Random", "cancel"}));
    // A state cut before its end marker adds its lines but no cancel.
    state.resize(state.size() - 6);
    warp->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(state.data()), static_cast<intptr_t>(state.size()));
    EXPECT_EQ(warp->m_names.size(), 4u);
}

TEST_F(NpcConversation, TheDealQuestionAsksOnceForBuyOrSellAndCancelEndsTheTalk)
{
    struct Case
    {
        int press; // 0: Enter
        int kind;  // the kind sent, -1 for none
    } cases[] = {{0, 0}, {UIChooseSellBuyWnd::kBuyId, 0}, {UIChooseSellBuyWnd::kSellId, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.press);
        Run(Fixed(0x00C4));
        auto* deal = Window<UIChooseSellBuyWnd>(25);
        ASSERT_NE(deal, nullptr);
        EXPECT_EQ(map.mode.m_npcDialogActive, 1);
        if (c.press == 0)
            deal->SendMsg(nullptr, 0);
        else
            Click(Child(deal, c.press));
        // (Removing the shop windows tells the server each time, 0x09D4, as the window
        // manager does for any of them.)
        EXPECT_EQ(Only(requests.Sent(map.mode), 0x00C5),
                  (Bytes{Request(0x00C5, Joined(NpcBytes(), {static_cast<uint8_t>(c.kind)}))}));
        EXPECT_EQ(deal->m_show, 0) << "the question hides while the shop opens";
        deal->SendMsg(nullptr, 6, UIChooseSellBuyWnd::kSellId);
        EXPECT_EQ(Only(requests.Sent(map.mode), 0x00C5), Bytes{}) << "a hidden question sends nothing more";
        g_windowMgr.DeleteWindow(25);
        g_windowMgr.ProcessInput();
    }

    // Cancel ends the talk: the talk closes with its request and the question goes.
    Run(Talk("Shop"));
    Run(Fixed(0x00C4));
    Click(Child(Window<UIChooseSellBuyWnd>(25), UIChooseSellBuyWnd::kCancelId));
    const Bytes cancelled = requests.Sent(map.mode);
    EXPECT_EQ(Only(cancelled, 0x0146), (Bytes{Request(0x0146, {0, 0, 0, 0})}));
    EXPECT_EQ(Only(cancelled, 0x00C5), Bytes{});
    g_windowMgr.ProcessInput();
    EXPECT_EQ(g_windowMgr.GetWindow(25), nullptr);
    EXPECT_EQ(Say(), nullptr);
    EXPECT_EQ(map.mode.m_npcDialogActive, 0);

    // A restored question is open for no NPC in particular; a state without its end
    // marker restores nothing.
    Run(Fixed(0x00C4));
    auto* deal = Window<UIChooseSellBuyWnd>(25);
    ASSERT_NE(deal, nullptr);
    std::vector<uint8_t> state = deal->GetReplayState();
    map.mode.m_npcDialogActive = 0;
    std::vector<uint8_t> cut(state.begin(), state.end() - 6);
    deal->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(cut.data()), static_cast<intptr_t>(cut.size()));
    EXPECT_EQ(deal->m_request, static_cast<int32_t>(kNpc));
    deal->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(state.data()), static_cast<intptr_t>(state.size()));
    EXPECT_EQ(deal->m_request, 0);
    EXPECT_EQ(map.mode.m_npcDialogActive, 1);
}
