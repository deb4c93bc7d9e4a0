// An NPC conversation as the map server sends it: the packets through the real handlers
// into the talk (16) and menu (17) windows, the player's clicks on their buttons, and the
// requests that go back over the connection.
#include "app/CModeMgr.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "foundation/data/TaggedBlock.h"
#include "foundation/text/MsgStringTable.h"
#include "game/packets/CPacketDispatch.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "tests/game/GameModeOnMap.h"
#include "tests/game/ListPacket.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/game/RequestCapture.h"
#include "tests/support/ImageWriters.h"
#include "tests/support/ScopedRestore.h"
#include "ui/UITagTextViewer.h"
#include "ui/UIManagerHooks.h"
#include "ui/UIReplayHooks.h"
#include "ui/UISnapHooks.h"
#include "ui/UIWindowMgr.h"
#include "ui/controls/UIBitmapButton.h"
#include "ui/controls/UIListBox.h"
#include "ui/windows/NpcDialogWindows.h"
#include "ui/windows/UIChooseWnd.h"
#include "ui/windows/UISayDialogWnd.h"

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
        for (const char* name : {"btn_next", "btn_close", "btn_ok", "btn_cancel"})
            for (const char* state : {"", "_a", "_b"})
                map.data.Write(std::string("data/texture/유저인터페이스/") + name + state + ".bmp",
                               std::string(bmp.begin(), bmp.end()));
        g_sessionMgr.m_npcAnswerClicked = false;
    }
    ~NpcConversation() override
    {
        g_windowMgr.DeleteWindow(16);
        g_windowMgr.DeleteWindow(17);
        g_windowMgr.ProcessInput();
        NpcDialogWindows::UnregisterWindowClasses();
        g_modeMgr.Reset();
        // The map's game mode filled the window manager's hooks: they go as the window
        // tests leave them.
        g_windowMgr.Reset();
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

    using Bytes = RequestCapture::Bytes;
    platform::ManualClock clock{100000};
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
