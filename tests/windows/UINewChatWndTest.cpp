// The chat window (1): height levels, placement, tabs, the send path and the routing of
// chat lines by the tabs' filters.
#include "tests/support/UIWindowFactoryAccess.h"
#include "tests/windows/ChatWindowsFixture.h"
#include "tests/windows/NaviLinkTyping.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedTempFolder.h"
#include "app/CSoundMgr.h"
#include "game/chatcmd/CGameChatCommandHost.h"
#include "session/CSessionMgr.h"
#include "ui/UIManagerHooks.h"
#include "ui/UIReplayHooks.h"
#include "controls/text/ItemLinkCode.h"
#include "controls/common/UIControlHooks.h"
#include "controls/text/UIChatEditCtrl.h"
#include "controls/lists/UITabControl.h"
#include "controls/text/UIWhisperEditCtrl.h"
#include "windows/common/UIComboBoxWnd.h"
#include "windows/items/UIItemBaseWnd.h"
#include "app/CMouse.h"
#include "platform/ui/WindowMessages.h"
#include "ui/InterfaceStyle.h"
#include "ui/UIWindowFactory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{

class UINewChatWndTest : public ChatWindowsFixture
{
protected:
    UINewChatWnd* chat = nullptr;

    void Open(const std::vector<TabSpec>& tabs = {{"General", {0, 1, 5}}, {"Trade", {2}}})
    {
        chat = OpenChat(tabs);
        ASSERT_NE(chat, nullptr);
    }
    std::vector<int> Sent() const
    {
        std::vector<int> msgs;
        for (const auto& s : mode.sent)
            msgs.push_back(s.msg);
        return msgs;
    }
    void Type(const std::string& text, const std::string& whisper = "")
    {
        chat->WhisperField()->SetText(whisper.c_str());
        chat->ChatLine()->SetText(text.c_str());
        chat->SendMsg(nullptr, 6, UINewChatWnd::kSend);
    }
    size_t Lines(int tab) const { return chat->TabBoxes()[static_cast<size_t>(tab)]->m_rawTexts.size(); }
};

TEST_F(UINewChatWndTest, HeightLevelsStepAsTheSizeButtonAndHotkeyAsk)
{
    struct Case
    {
        bool up;
        std::vector<int> levels;
    };
    const Case cases[] = {
        {true, {0, 1, 4, 7, 10, 13, 0}},
        {false, {13, 10, 7, 4, 1, 0, 15, 13}},
    };
    for (const Case& c : cases)
        for (size_t i = 0; i + 1 < c.levels.size(); ++i)
            EXPECT_EQ(UINewChatWnd::SteppedLevel(c.levels[i], c.up), c.levels[i + 1])
                << (c.up ? "up from " : "down from ") << c.levels[i];
}

TEST_F(UINewChatWndTest, OpensAtTheBottomAndKeepsItsBottomEdgeAcrossLevels)
{
    // The saved position lies off the screen: the window goes to the bottom-left corner.
    g_windowMgr.m_switches.chatWndX = 900;
    g_windowMgr.m_switches.chatWndStatus = 1;
    Open();
    EXPECT_EQ(chat->m_width, 600);
    EXPECT_EQ(chat->HeightLevel(), 1);
    EXPECT_EQ(chat->m_height, UINewChatWnd::HeightOfLevel(1));
    EXPECT_EQ(chat->m_x, 0);
    const int bottom = chat->m_y + chat->m_height;
    EXPECT_EQ(g_windowMgr.m_switches.chatWndY, 600 - 98 - 10); // stored back for the saved height

    for (int expected : {4, 7, 10, 13, 0, 1})
    {
        chat->SendMsg(nullptr, 6, UINewChatWnd::kSize);
        EXPECT_EQ(chat->HeightLevel(), expected);
        EXPECT_EQ(chat->m_height, UINewChatWnd::HeightOfLevel(expected));
        EXPECT_EQ(chat->m_y + chat->m_height, bottom) << "level " << expected;
    }
    EXPECT_EQ(UINewChatWnd::HeightOfLevel(0), 24);
    chat->SetHeightLevel(16);
    EXPECT_EQ(chat->HeightLevel(), 0);
    chat->SetHeightLevel(-1);
    EXPECT_EQ(chat->HeightLevel(), 15);
    // The top grip: a height below 72 closes the history, 72 and more give a level.
    chat->SendMsg(nullptr, 14, 2, 0, 71);
    EXPECT_EQ(chat->HeightLevel(), 0);
    chat->SendMsg(nullptr, 14, 2, 0, 72 + 14 * 3);
    EXPECT_EQ(chat->HeightLevel(), 4);

    chat->SaveInfo();
    EXPECT_EQ(g_windowMgr.m_switches.chatWndStatus, 4);
    EXPECT_EQ(g_windowMgr.m_switches.chatWndHeight, chat->m_height);
}

TEST_F(UINewChatWndTest, BuildsATabAndAHistoryBoxPerRecord)
{
    Open();
    ASSERT_EQ(chat->TabBoxes().size(), 2u);
    EXPECT_EQ(chat->TabStrip()->m_tabNames, (std::vector<std::string>{"General", "Trade"}));
    EXPECT_EQ(chat->TabWidth(), chat->TabStrip()->m_width / 2);
    // Only the current tab's box stands in the window.
    EXPECT_EQ(chat->TabBoxes()[0]->m_x, 5);
    EXPECT_LT(chat->TabBoxes()[1]->m_x, 0);
    chat->SendMsg(chat->TabStrip(), 22, 1);
    EXPECT_EQ(chat->CurrentTab(), 1);
    EXPECT_LT(chat->TabBoxes()[0]->m_x, 0);
    EXPECT_EQ(chat->TabBoxes()[1]->m_x, 5);
}

TEST_F(UINewChatWndTest, EnterSendsTheLineAsAChatCommandOrAWhisper)
{
    Open();
    Type("hello");
    ASSERT_EQ(Sent(), std::vector<int>{42});
    EXPECT_EQ(mode.sent[0].a, 0); // plain chat
    EXPECT_EQ(mode.sent[0].pending, "hello");
    EXPECT_EQ(chat->ChatLine()->GetText(), "");
    ASSERT_FALSE(chat->ChatLine()->m_history.empty());
    EXPECT_EQ(chat->ChatLine()->m_history.back(), "hello");

    mode.sent.clear();
    Type("psst", "Orsolya");
    ASSERT_EQ(Sent(), std::vector<int>{11});
    EXPECT_EQ(mode.sent[0].name, "Orsolya");
    EXPECT_EQ(mode.sent[0].pending, "psst");

    // A command runs as a command even while a whisper name is set.
    mode.sent.clear();
    Type("/nosuchthing", "Orsolya");
    ASSERT_EQ(Sent(), std::vector<int>{42});

    // Only the text before a line feed goes.
    mode.sent.clear();
    Type("first\nsecond");
    ASSERT_EQ(Sent(), std::vector<int>{42});
    EXPECT_EQ(mode.sent[0].pending, "first");
}

// Typed commands that read the client or act at once: a stat raise reaches the game mode
// before the command runs, an invitation without a name puts its prompt into the chat
// text, a volume command without a value names the current volume.
TEST_F(UINewChatWndTest, TypedCommandsReadAndReachTheRunningClient)
{
    ScopedRestore<IChatCommandHost*> host{g_sessionMgr.m_chatCommandHost, &CGameChatCommandHost::Instance()};
    ScopedRestore<std::string> pending{g_windowMgr.m_lastChatText, ""};
    const bool madeSound = !g_soundMgr && CSoundMgr::CreateInstance();
    ASSERT_NE(g_soundMgr, nullptr);
    const int savedSound = g_soundMgr->GetSoundVolume();
    const int savedMusic = g_soundMgr->GetStreamVolume();
    g_soundMgr->SetSoundVolume(71);
    g_soundMgr->SetStreamVolume(42);
    Open();

    Type("/str+ 5");
    ASSERT_EQ(Sent(), (std::vector<int>{30, 42}));
    EXPECT_EQ(mode.sent[0].a, 13) << "strength";
    EXPECT_EQ(mode.sent[1].a, 135);
    mode.sent.clear();
    Type("/crt+ 2");
    ASSERT_EQ(Sent(), (std::vector<int>{314, 42}));
    EXPECT_EQ(mode.sent[0].a, 224);

    mode.sent.clear();
    Type("/invite");
    ASSERT_EQ(Sent(), std::vector<int>{42});
    EXPECT_EQ(mode.sent[0].a, 182);
    EXPECT_EQ(mode.sent[0].pending, "m2532");
    EXPECT_EQ(mode.sent[0].args[0], "");

    mode.sent.clear();
    Type("/v");
    Type("/bv");
    ASSERT_EQ(Sent(), (std::vector<int>{42, 42}));
    EXPECT_EQ(mode.sent[0].a, 12);
    EXPECT_EQ(mode.sent[0].args[0], "71");
    EXPECT_EQ(mode.sent[1].a, 13);
    EXPECT_EQ(mode.sent[1].args[0], "42");

    g_soundMgr->SetSoundVolume(savedSound);
    g_soundMgr->SetStreamVolume(savedMusic);
    if (madeSound)
        CSoundMgr::DestroyInstance();
}

TEST_F(UINewChatWndTest, RefusedLinesNeverReachTheGameMode)
{
    Open();
    struct Case
    {
        const char* typed;
        const char* why;
    };
    const Case cases[] = {
        {"", "empty"},
        {"look <ITEML>000001</ITEML>", "typed item link"},
        {"go <NAVIL>somewhere</NAVIL>", "typed navigation link"},
    };
    for (const Case& c : cases)
    {
        Type(c.typed);
        EXPECT_TRUE(mode.sent.empty()) << c.why;
        EXPECT_EQ(chat->ChatLine()->GetText(), "") << c.why;
    }
    // A refusal is told in every tab, whatever its filters.
    EXPECT_EQ(Lines(0), 2u);
    EXPECT_EQ(Lines(1), 2u);
}

TEST_F(UINewChatWndTest, LinesReachTheTabsWhoseFilterTakesTheirKind)
{
    Open();
    struct Case
    {
        int kind;
        uint32_t colour;
        bool general;
        bool trade;
    };
    const Case cases[] = {
        {5, 0xFFFFFF, true, false},   {2, 0xFFFFFF, false, true}, {22, 0xFFFFFF, true, true},
        {0, 0x0000FF, true, true},    {0, 0x00FF00, true, false}, {7, 0xFFFFFF, false, false},
        {30, 0xFFFFFF, false, false}, // no such filter: dropped, never read past the record
    };
    for (const Case& c : cases)
    {
        const size_t g = Lines(0), t = Lines(1);
        Line("a line", c.colour, c.kind);
        EXPECT_EQ(Lines(0) - g, c.general ? 1u : 0u) << "kind " << c.kind;
        EXPECT_EQ(Lines(1) - t, c.trade ? 1u : 0u) << "kind " << c.kind;
    }
    // Routing reads the records; it never adds one.
    EXPECT_EQ(ChatLayoutStore::Total(), 2);
}

// A run of the client with a trace names each line a tab took, as the tab shows it, and
// none that no tab's filter takes.
TEST_F(UINewChatWndTest, TheTraceNamesEveryLineATabTook)
{
    Open();
    ScopedTempFolder folder;
    const std::string trace = folder / "trace.txt";
    const char* before = std::getenv("VELKARIS_TRACE");
    const std::string saved = before ? before : "";
    setenv("VELKARIS_TRACE", trace.c_str(), 1);
    const ScopeExit restore([&] {
        if (before)
            setenv("VELKARIS_TRACE", saved.c_str(), 1);
        else
            unsetenv("VELKARIS_TRACE");
    });
    Line("Aster : said in the general tab", 0x00FF00, 1);
    Line("offered in trade", 0xFFFFFF, 2);
    Line("no tab takes this", 0xFFFFFF, 7);
    const std::vector<uint8_t> written = folder.Read("trace.txt");
    EXPECT_EQ(std::string(written.begin(), written.end()),
              "chat line: Aster : said in the general tab\nchat line: offered in trade\n");
}

TEST_F(UINewChatWndTest, SpeakerNamesComeFromTheTextButNeverThePlayersOwn)
{
    Open();
    UIChatHisBox* box = chat->TabBoxes()[0];
    Line("Orsolya : good morning", 0xFFFFFF, 1);
    EXPECT_EQ(box->m_rawTags.back(), "Orsolya");
    Line("Tamsin : my own line", 0xFFFFFF, 1);
    EXPECT_EQ(box->m_rawTags.back(), "");
    // Kind 0 takes no name from its text; a name given with the line stays.
    Line("Orsolya : notice", 0xFFFFFF, 0);
    EXPECT_EQ(box->m_rawTags.back(), "");
    Line("from a window", 0xFFFFFF, 0, "Brannoc");
    EXPECT_EQ(box->m_rawTags.back(), "Brannoc");
}

TEST_F(UINewChatWndTest, LongLinesArriveIn94BytePieces)
{
    Open();
    UIChatHisBox* box = chat->TabBoxes()[0];
    std::string text;
    while (text.size() < 200)
        text += "word ";
    text.resize(200);
    Line(text.c_str(), 0xFFFFFF, 0);
    EXPECT_EQ(box->m_rawTexts.back(), text); // the raw log keeps the line whole
    ASSERT_EQ(box->LineCount(), 3);
    // A piece keeps the blanks after its last word, even past the 94 bytes.
    for (const std::string& piece : box->m_lines)
        EXPECT_LE(piece.substr(0, piece.find_last_not_of(' ') + 1).size(), 94u);
}

TEST_F(UINewChatWndTest, TabsAreAddedUpToTheLimitAndOverflowIntoFloatingWindows)
{
    Open();
    chat->SendMsg(nullptr, 6, UINewChatWnd::kAddTab);
    ASSERT_EQ(ChatLayoutStore::Tabs().size(), 3u);
    EXPECT_EQ(ChatLayoutStore::Tabs().at(2).name, "NewTab_3");
    EXPECT_EQ(chat->CurrentTab(), 2);
    EXPECT_EQ(chat->TabBoxes().size(), 3u);
    for (bool b : ChatLayoutStore::Tabs().at(2).options)
        EXPECT_FALSE(b);

    while (ChatLayoutStore::Total() < 10)
        chat->SendMsg(nullptr, 6, UINewChatWnd::kAddTab);
    // The strip filled up first: the last ones became floating windows, the first of
    // them at (100, 100).
    ASSERT_FALSE(ChatLayoutStore::Floats().empty());
    const int firstFloat = static_cast<int>(ChatLayoutStore::Tabs().size()) + 1;
    EXPECT_EQ(ChatLayoutStore::Floats().at(0).name, "NewTab_" + std::to_string(firstFloat));
    UISubChatHisWnd* floating = UISubChatHisWnd::OpenWindows().at(0);
    EXPECT_EQ(floating->m_x, 100);
    EXPECT_EQ(floating->m_y, 100);
    EXPECT_EQ(floating->Name(), "NewTab_" + std::to_string(firstFloat));

    // The eleventh is refused with a box.
    chat->SendMsg(nullptr, 6, UINewChatWnd::kAddTab);
    EXPECT_EQ(ChatLayoutStore::Total(), 10);
    ASSERT_EQ(mode.boxes.size(), 1u);
    EXPECT_EQ(mode.boxes[0], MsgStr(1578));
}

TEST_F(UINewChatWndTest, FloatingWindowsKeepTheirLinesAcrossMapChanges)
{
    Open();
    Line("before the first map", 0xFFFFFF, 5);
    chat->SendMsg(nullptr, 6, UINewChatWnd::kDetach);
    ASSERT_EQ(UISubChatHisWnd::OpenWindows().size(), 1u);
    UISubChatHisWnd* floating = UISubChatHisWnd::OpenWindows().at(0);
    EXPECT_EQ(g_windowMgr.m_chatAttachedWnds.at(0), floating) << "the manager keeps it attached";
    for (const char* line : {"on the second map", "on the third map"})
    {
        g_windowMgr.RemoveAllWindowsExceptChat();
        ASSERT_EQ(g_windowMgr.GetWindow(WID_NEW_CHAT), chat);
        ASSERT_EQ(UISubChatHisWnd::OpenWindows().size(), 1u);
        EXPECT_EQ(UISubChatHisWnd::OpenWindows().at(0), floating);
        EXPECT_TRUE(g_windowMgr.IsListed(floating)) << "still drawn and clicked";
        Line(line, 0xFFFFFF, 1);
    }
    ASSERT_EQ(floating->History()->m_rawTexts.size(), 3u);
    EXPECT_EQ(floating->History()->m_rawTexts.front(), "before the first map");
    EXPECT_EQ(floating->History()->m_rawTexts.back(), "on the third map");

    // A full removal (leaving the game) takes it with everything else.
    g_windowMgr.RemoveAllWindows();
    EXPECT_TRUE(UISubChatHisWnd::OpenWindows().empty());
    EXPECT_TRUE(g_windowMgr.m_chatAttachedWnds.empty());
}

TEST_F(UINewChatWndTest, AnArrivedNameLaysOutTheTabsAndTheFloatingWindowsAgain)
{
    Open();
    Line("kept", 0xFFFFFF, 5);
    chat->SendMsg(nullptr, 6, UINewChatWnd::kDetach);
    ASSERT_EQ(UISubChatHisWnd::OpenWindows().size(), 1u);
    UIChatHisBox* floating = UISubChatHisWnd::OpenWindows().at(0)->History();
    Line("kept too", 0xFFFFFF, 1);
    // Lines laid out without being stored show whether a box was laid out again.
    floating->AddItem("transient");
    chat->TabBoxes().at(0)->AddItem("transient");
    const int floatingLines = floating->LineCount(), tabLines = chat->TabBoxes().at(0)->LineCount();
    chat->SendMsg(nullptr, 154, reinterpret_cast<intptr_t>("Halvard"));
    EXPECT_EQ(floating->LineCount(), floatingLines - 1);
    EXPECT_EQ(chat->TabBoxes().at(0)->LineCount(), tabLines - 1);
}

TEST_F(UINewChatWndTest, DeleteRenumbersAndMovesTheCurrentTabLeft)
{
    Open({{"One", {1}}, {"Two", {2}}, {"Three", {3}}});
    chat->SendMsg(chat->TabStrip(), 22, 1);
    chat->SendMsg(nullptr, 6, UINewChatWnd::kDeleteTab);
    ASSERT_EQ(ChatLayoutStore::Tabs().size(), 2u);
    EXPECT_EQ(ChatLayoutStore::Tabs().at(0).name, "One");
    EXPECT_EQ(ChatLayoutStore::Tabs().at(1).name, "Three");
    EXPECT_TRUE(ChatLayoutStore::Tabs().at(1).options[3]);
    EXPECT_EQ(chat->CurrentTab(), 0);
    EXPECT_EQ(chat->TabBoxes().size(), 2u);
    // Deleting the first tab keeps tab 0 current; the last tab stays.
    chat->SendMsg(nullptr, 6, UINewChatWnd::kDeleteTab);
    EXPECT_EQ(chat->CurrentTab(), 0);
    EXPECT_EQ(ChatLayoutStore::Tabs().at(0).name, "Three");
    chat->SendMsg(nullptr, 6, UINewChatWnd::kDeleteTab);
    chat->SendMsg(nullptr, 6, UINewChatWnd::kDetach);
    EXPECT_EQ(ChatLayoutStore::Tabs().size(), 1u);
    EXPECT_TRUE(ChatLayoutStore::Floats().empty());
}

TEST_F(UINewChatWndTest, DetachedTabsFloatWithTheirLinesAndComeBackWhenDropped)
{
    Open();
    Line("kept across the move", 0xFFFFFF, 5);
    // Locked: nothing moves.
    ChatLayoutStore::SetCanDrag(false);
    chat->SendMsg(nullptr, 6, UINewChatWnd::kDetach);
    EXPECT_EQ(ChatLayoutStore::Tabs().size(), 2u);
    ChatLayoutStore::SetCanDrag(true);

    chat->SendMsg(nullptr, 6, UINewChatWnd::kDetach);
    ASSERT_EQ(ChatLayoutStore::Tabs().size(), 1u);
    ASSERT_EQ(ChatLayoutStore::Floats().size(), 1u);
    EXPECT_EQ(ChatLayoutStore::Floats().at(0).name, "General");
    UISubChatHisWnd* floating = UISubChatHisWnd::OpenWindows().at(0);
    EXPECT_EQ(floating->m_x, 100);
    EXPECT_EQ(floating->m_y, 100);
    ASSERT_EQ(floating->History()->m_rawTexts.size(), 1u);
    // It goes on getting the lines its filter takes.
    Line("after the move", 0xFFFFFF, 1);
    EXPECT_EQ(floating->History()->m_rawTexts.size(), 2u);

    // Dropped with its bottom-left corner on the chat window it becomes a tab again.
    floating->Move(chat->m_x + 10, chat->m_y + chat->m_height - 20 - floating->m_height);
    floating->OnLBtnUp(0, 0);
    EXPECT_TRUE(UISubChatHisWnd::OpenWindows().empty());
    ASSERT_EQ(ChatLayoutStore::Tabs().size(), 2u);
    EXPECT_EQ(ChatLayoutStore::Tabs().at(1).name, "General");
    EXPECT_TRUE(ChatLayoutStore::Floats().empty());
    EXPECT_EQ(chat->CurrentTab(), 1);
    EXPECT_EQ(chat->TabBoxes()[1]->m_rawTexts.size(), 2u);
}

TEST_F(UINewChatWndTest, WhisperNamesAreChosenAndRemoved)
{
    Open();
    for (const char* name : {"Orsolya", "Brannoc", "Idris"})
        g_windowMgr.AddWhisperName(name);
    g_windowMgr.SetWhisperTarget("Brannoc");
    EXPECT_EQ(chat->WhisperField()->GetText(), "Brannoc");
    EXPECT_EQ(chat->WhisperIndex(), 1);
    // Removing a name before the current one moves the index with it; removing the
    // current one leaves no name chosen.
    chat->SendMsg(nullptr, 70, reinterpret_cast<intptr_t>("ORSOLYA"));
    EXPECT_EQ(chat->WhisperIndex(), 0);
    chat->SendMsg(nullptr, 70, reinterpret_cast<intptr_t>("brannoc"));
    EXPECT_EQ(chat->WhisperNames(), std::vector<std::string>{"Idris"});
    EXPECT_EQ(chat->WhisperIndex(), 1);
}

// The chat mode picked in the chat-mode list colours the chat line's text, and only the
// text: no outline is drawn around it.
TEST_F(UINewChatWndTest, TheChosenChatModeColoursTheChatLineWithoutAnOutline)
{
    Open();
    const struct
    {
        int mode;
        uint32_t colour;
    } cases[] = {{1, 0x800080}, {2, 0x808000}, {0, 0x000000}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mode);
        chat->SendMsg(nullptr, 6, UINewChatWnd::kChatMode);
        UIWindow* list = g_windowMgr.GetWindow(WID_COMBO_BOX);
        ASSERT_NE(list, nullptr);
        chat->SendMsg(list, 39, c.mode);
        chat->ChatLine()->SetText("hello");
        text.draws.clear();
        chat->ChatLine()->OnDraw();
        std::vector<uint32_t> colours;
        for (const TextDraw& d : text.draws)
            if (d.text == "hello")
                colours.push_back(d.colour);
        EXPECT_EQ(colours, std::vector<uint32_t>{c.colour});
    }
}

TEST_F(UINewChatWndTest, AReplayWithoutTheChatWindowLeavesItStill)
{
    Open();
    ScopedRestore<UIReplayHooks> hooks{g_uiReplayHooks};
    bool chatShown = false;
    g_uiReplayHooks.isPlaying = [] { return true; };
    g_uiReplayHooks.showChatWindow = [&chatShown] { return chatShown; };
    const int level = chat->m_state;
    const size_t lines = Lines(0);

    // Every message answers 1 and changes nothing: no line shown, nothing sent, no new
    // height, no tab added.
    EXPECT_EQ(chat->SendMsg(nullptr, 37, reinterpret_cast<intptr_t>("held back"), 0xFFFFFF, 0), 1);
    EXPECT_EQ(chat->SendMsg(nullptr, 15, level + 3), 1);
    EXPECT_EQ(chat->SendMsg(nullptr, 6, UINewChatWnd::kAddTab), 1);
    Type("not sent");
    EXPECT_EQ(Lines(0), lines);
    EXPECT_EQ(chat->m_state, level);
    EXPECT_EQ(chat->TabBoxes().size(), 2u);
    EXPECT_TRUE(mode.sent.empty());

    // A replay that shows the chat window lets it work as in play.
    chatShown = true;
    EXPECT_EQ(chat->SendMsg(nullptr, 37, reinterpret_cast<intptr_t>("shown"), 0xFFFFFF, 0), 0);
    EXPECT_EQ(Lines(0), lines + 1);
    Type("sent");
    EXPECT_EQ(Sent(), std::vector<int>{42});
}

TEST_F(UINewChatWndTest, OtherWindowsReadItsLinksWrittenOutAndItsEditsIdleWhileTheInputIsClosed)
{
    ScopedRestore<UIManagerHooks> managerHooks{g_uiManagerHooks};
    ScopedRestore<UIControlHooks> controlHooks{g_uiControlHooks};
    ChatWindows::InstallHooks();
    g_uiControlHooks.itemName = [](int id) { return id == 501 ? std::string("Lantern") : std::string(); };
    ITEM_RECORD item;
    item.name = "Lantern";
    item.SetItemId(501);
    item.typeCode = 5;
    const std::string linked = "see <ITEML>" + ItemLinkCode::Encode(item, 0) + "</ITEML> here";
    EXPECT_EQ(g_uiManagerHooks.expandItemLinks(linked), linked) << "no chat window: unchanged";

    Open();
    const std::string shown = g_uiManagerHooks.expandItemLinks(linked);
    EXPECT_EQ(shown, "see <Lantern> here");

    // No caret blinks in the chat window's two edits while its input is closed.
    ScopedRestore<uint8_t> open{g_windowMgr.m_chatMode, 0};
    const auto& idle = g_uiControlHooks.chatEditIdle;
    EXPECT_TRUE(idle(chat->ChatLine()));
    EXPECT_TRUE(idle(chat->WhisperField()));
    EXPECT_FALSE(idle(chat->TabBoxes()[0]));
    EXPECT_FALSE(idle(nullptr));
    g_windowMgr.m_chatMode = 1;
    EXPECT_FALSE(idle(chat->ChatLine()));
}

TEST_F(UINewChatWndTest, AnItemPressedWithShiftIsLinkedIntoTheChatLineWhileItHasTheKeyboard)
{
    ScopedRestore<UIControlHooks> controlHooks{g_uiControlHooks};
    g_uiControlHooks.itemName = [](int id) { return id == 1201 ? std::string("Knife") : std::string(); };
    Open();
    ASSERT_EQ(g_windowMgr.GetFocusEdit(), chat->ChatLine());
    ITEM_RECORD knife;
    knife.name = "Knife";
    knife.SetItemId(1201);
    knife.typeCode = 5;
    knife.index = 3;
    knife.count = 1;
    knife.identified = true;
    UIItemBaseWnd::LinkIntoFocusedEdit(knife);
    EXPECT_EQ(chat->ChatLine()->GetText(), "<Knife>");
    // The whisper-name box beside it never takes a link, nor does the chat line take an
    // unidentified item.
    chat->ChatLine()->SetText("");
    g_windowMgr.SetFocusEdit(chat->WhisperField());
    UIItemBaseWnd::LinkIntoFocusedEdit(knife);
    EXPECT_EQ(chat->WhisperField()->GetText(), "");
    g_windowMgr.SetFocusEdit(chat->ChatLine());
    knife.identified = false;
    UIItemBaseWnd::LinkIntoFocusedEdit(knife);
    EXPECT_EQ(chat->ChatLine()->GetText(), "");
}

// A navigation link goes out as its code; once it is edited away, the line goes out as
// typed.
TEST_F(UINewChatWndTest, ALinkGoesOutAsItsCodeAndAnEditedAwayLinkLeavesNothingBehind)
{
    NaviLinkTyping typing;
    Open();
    NaviLinkTyping::TypeLink(chat->ChatLine());
    chat->SendMsg(nullptr, 6, UINewChatWnd::kSend);
    ASSERT_EQ(Sent(), std::vector<int>{42});
    EXPECT_EQ(mode.sent[0].pending, std::string("go ") + NaviLinkTyping::kLink);
    NaviLinkTyping::EditLinkAway(chat->ChatLine(), "fresh words");
    chat->SendMsg(nullptr, 6, UINewChatWnd::kSend);
    ASSERT_EQ(mode.sent.size(), 2u);
    EXPECT_EQ(mode.sent[1].pending, "fresh words");
}

TEST_F(UINewChatWndTest, EnterOpensAndClosesTheInputWithTheChatModeSwitch)
{
    g_windowMgr.CanSetChatMode() = 1;
    Open();
    ASSERT_EQ(g_windowMgr.m_chatMode, 0) << "with the switch the input starts closed";
    UIWindow* other = g_windowMgr.MakeWindow(WID_BATTLE_MSG_OPTION);
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(g_windowMgr.m_lastMadeWnd, other);

    // Opening: the chat line is focused and empty, the chat window is the active window.
    chat->ChatLine()->SetText("stale");
    chat->ToggleInput();
    EXPECT_EQ(g_windowMgr.m_chatMode, 1);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), chat->ChatLine());
    EXPECT_EQ(chat->ChatLine()->GetText(), "");
    EXPECT_EQ(g_windowMgr.m_lastMadeWnd, chat);

    // A line being typed keeps it open; an empty line closes it and nothing is active.
    chat->ChatLine()->SetText("half a line");
    chat->ToggleInput();
    EXPECT_EQ(g_windowMgr.m_chatMode, 1);
    chat->ChatLine()->SetText("");
    chat->ToggleInput();
    EXPECT_EQ(g_windowMgr.m_chatMode, 0);
    EXPECT_EQ(g_windowMgr.m_lastMadeWnd, nullptr);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), nullptr);
}

} // namespace

namespace
{

class UINewChatWndDropDownTest : public UINewChatWndTest
{
protected:
    UINewChatWndDropDownTest()
    {
        UIWindowFactory::Register(WID_COMBO_BOX, [](const UIWindowIdRow&) -> UIWindow* { return new UIComboBoxWnd; });
        g_mouse.ClearButtons();
    }
    ~UINewChatWndDropDownTest() override
    {
        InterfaceStyle::Set(-1);
        TestAccess<UIWindowFactory>::Remove(WID_COMBO_BOX);
    }
    void Mouse(uint32_t msg, int x, int y)
    {
        g_mouse.OnMessage(msg, 0, x, y);
        clock.Advance(600);
        g_mouse.Update();
        g_windowMgr.ProcessInput();
    }
    // Drags the chat window by its frame (just above the chat line) by (dx, dy).
    void Drag(int dx, int dy)
    {
        const int x = chat->m_x + chat->ChatLine()->m_x + 10, y = chat->m_y + chat->ChatLine()->m_y - 3;
        ASSERT_EQ(g_windowMgr.HitTest(x, y), chat);
        Mouse(platform::WM_MOUSEMOVE, x, y);
        Mouse(platform::WM_LBUTTONDOWN, x, y);
        Mouse(platform::WM_MOUSEMOVE, x + dx / 2, y + dy / 2);
        Mouse(platform::WM_MOUSEMOVE, x + dx, y + dy);
        Mouse(platform::WM_LBUTTONUP, x + dx, y + dy);
    }
};

} // namespace

// The chat window dragged against the top of the screen opens its whisper names upward,
// seven pixels past the screen's top. In the classic look the drop-down snaps onto the
// screen's edges as any frame window does; in the new look the chat window asks it to
// stand where it is put (message 173 with 1), sticking out.
TEST_F(UINewChatWndDropDownTest, TheWhisperListSnapsOntoTheScreenInTheClassicLookAndSticksOutInTheNew)
{
    g_windowMgr.m_switches.chatWndStatus = 1;
    Open();
    for (const char* name : {"Orsolya", "Brannoc", "Idris", "Wendeline"})
        g_windowMgr.AddWhisperName(name);
    Drag(30, 4 - chat->m_y);
    EXPECT_EQ(chat->m_y, 0) << "the chat window itself snaps onto the top";
    EXPECT_EQ(chat->m_x, 30);
    const struct
    {
        int style;
        int x, y;
    } cases[] = {
        {0, 31, 0},  // placed at (31, -7): its top pulled onto the screen's
        {1, 42, -7}, // placed at (42, -7) and left there
    };
    for (const auto& c : cases)
    {
        InterfaceStyle::Set(c.style);
        chat->SendMsg(nullptr, 6, UINewChatWnd::kWhisperList);
        UIWindow* list = g_windowMgr.GetWindow(WID_COMBO_BOX);
        ASSERT_NE(list, nullptr) << c.style;
        EXPECT_EQ(list->m_height, 80);
        EXPECT_EQ(list->m_x, c.x) << c.style;
        EXPECT_EQ(list->m_y, c.y) << c.style;
        g_windowMgr.DeleteWindow(WID_COMBO_BOX);
    }
}

// Names typed into the whisper field join its list and become the current name, and the
// arrow keys step through them: the whisper list opens on the name the field shows, and
// removing a name keeps the current one, or leaves none chosen when it was the one removed.
TEST_F(UINewChatWndDropDownTest, TypedWhisperNamesAreTheCurrentNameOfTheWhisperList)
{
    Open();
    for (const char* name : {"Orsolya", "Brannoc", "Idris"})
    {
        // Typed into the field, then the chat line clicked.
        g_windowMgr.SetFocusEdit(chat->WhisperField());
        language.InsertText(name);
        g_windowMgr.SetFocusEdit(chat->ChatLine());
    }
    ASSERT_EQ(chat->WhisperNames(), (std::vector<std::string>{"Orsolya", "Brannoc", "Idris"}));
    EXPECT_EQ(chat->WhisperField()->GetText(), "Idris");
    const auto listed = [this]() -> int {
        chat->SendMsg(nullptr, 6, UINewChatWnd::kWhisperList);
        auto* list = dynamic_cast<UIComboBoxWnd*>(g_windowMgr.GetWindow(WID_COMBO_BOX));
        const int row = list ? list->m_list->m_selected : -1;
        g_windowMgr.DeleteWindow(WID_COMBO_BOX);
        return row;
    };
    EXPECT_EQ(listed(), 2);

    chat->SendMsg(nullptr, 70, reinterpret_cast<intptr_t>("orsolya"));
    EXPECT_EQ(listed(), 1) << "Idris stays the current name";
    chat->WhisperField()->SendMsg(nullptr, UIWhisperEditCtrl::kPrevMsg); // the up arrow
    EXPECT_EQ(chat->WhisperField()->GetText(), "Brannoc");
    EXPECT_EQ(listed(), 0);
    chat->SendMsg(nullptr, 70, reinterpret_cast<intptr_t>("Brannoc"));
    EXPECT_EQ(listed(), 1) << "the empty row after the one name left";
}
