// The battle-field queue windows against the queue manager, the dispatch and a local map
// server: the list and its apply checks, the standby and ready dialogs the notices open,
// and the ready dialog's countdown on a hand-driven clock.
#include "app/CModeMgr.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "foundation/text/MsgStringTable.h"
#include "data/queue/CEntryQueueMgr.h"
#include "data/social/CGuildInfo.h"
#include "game/handlers/PartyGuildPackets.h"
#include "game/packets/CPacketDispatch.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/UIMessageBox.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "controls/lists/UIEntryQueueListBox.h"
#include "controls/text/UIStaticText.h"
#include "controls/text/UITextViewer.h"
#include "windows/battle/EntryQueueWindows.h"
#include "windows/battle/UIEntryQueueHelpWnd.h"
#include "windows/battle/UIEntryQueueRequestWnd.h"
#include "windows/battle/UIEntryQueueStandByWnd.h"
#include "windows/battle/UIEntryQueueWnd.h"
#include "windows/hud/UIButtonsOfBasicWnd.h"
#include "maps/CMapPropertyMgr.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/game/RequestCapture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScopedWindowClasses.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/ui/UIManagerFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using QueueRequests = RequestCapture::Bytes;
using QueueBytes = std::vector<uint8_t>;

// The current mode while a window asks a question: the game mode's requests go on to it,
// and each frame of the question's wait answers it and keeps its text.
class QueueAnsweringMode : public CMode
{
public:
    explicit QueueAnsweringMode(CGameMode& game) : m_game(game) {}
    int SendMsg(int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0, intptr_t d = 0) override
    {
        return m_game.SendMsg(msg, a, b, c, d);
    }
    void OnUpdate() override
    {
        if (const auto* box = dynamic_cast<const UIMessageBox*>(g_windowMgr.m_modalWnd))
            asked.push_back(box->Text());
        g_windowMgr.m_modalResult = answer;
    }
    int answer = 182;
    std::vector<std::string> asked;

private:
    CGameMode& m_game;
};

QueueBytes QueuePadded(QueueBytes head, size_t size)
{
    head.resize(size, 0);
    return head;
}

class EntryQueueWindowsTest : public UIManagerFixture
{
protected:
    EntryQueueWindowsTest() : UIManagerFixture(1024, 768)
    {
        EntryQueueWindows::RegisterWindowClasses();
        g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
        CEntryQueueMgr::CreateInstance(nullptr);
        // Ids out of order: the list and the current queue go by id.
        CEntryQueueMgr::AddQueue(9, {"vale_b", "Vale Skirmish", "win", "draw", "loss", "hold the ford", "vale.bmp"},
                                 {10, 12, 0, 0, 0, 0, 3, 40, 60});
        CEntryQueueMgr::AddQueue(4, {"mire_a", "Mire Rush", "", "", "", "", ""}, {3, 3, 0, 0, 0, 0, 2, 55, 0});
        // Same shown name as 9 at a higher id: not listed.
        CEntryQueueMgr::AddQueue(12, {"vale_c", "Vale Skirmish", "", "", "", "", ""}, std::vector<int>(9));
        NumberedMsgStrings::TakeLines();
    }
    ~EntryQueueWindowsTest() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        CEntryQueueMgr::DestroyInstance();
        g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
        g_sessionMgr.m_playerStatusList.clear();
        g_sessionMgr.ClearParty();
        party_packets::g_partyState = party_packets::SPartyState{};
    }

    static CEntryQueueMgr& Mgr() { return *CEntryQueueMgr::GetInstance(); }
    template <class W> static W* Window(int id) { return dynamic_cast<W*>(g_windowMgr.GetWindow(id)); }
    static bool Open(int id) { return g_windowMgr.GetWindow(id) != nullptr; }
    void Arrive(const QueueBytes& bytes) { ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(bytes))); }
    // The entry-queue requests the server got since the last call.
    QueueRequests QueueSent()
    {
        QueueRequests out;
        for (const QueueBytes& p : requests.Sent(map.mode))
        {
            const uint16_t id = static_cast<uint16_t>(p[0] | p[1] << 8);
            if (id == 0x08D7 || id == 0x08DA || id == 0x08E0 || id == 0x090A)
                out.push_back(p);
        }
        return out;
    }
    // Presses a button of the list window while the answering mode answers its question.
    void Press(UIEntryQueueWnd* w, int button)
    {
        g_modeMgr.SetCurMode(&answering, CModeMgr::MODE_GAME);
        w->SendMsg(nullptr, 6, button);
        g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
    }

    ScopedWindowClasses classes;
    testsupport::ManualClock clock{100000};
    GameModeOnMap map{{"....", "...."}};
    NumberedMsgStrings texts{map.data,
                             {{2126, ":%s"}, {2134, ":%d"}, {2136, ":%s"}, {2137, ":%d"}, {2138, ":%d"},
                              {2150, ":%d/%d"}, {2153, ":%d-%d"}}};
    RequestCapture requests;
    QueueAnsweringMode answering{map.mode};
};

} // namespace

TEST_F(EntryQueueWindowsTest, TheListShowsTheLowestQueueAndAChosenLineShowsItsQueue)
{
    Mgr().SetCurrent(9);
    g_windowMgr.MakeWindow(WID_ENTRY_QUEUE);
    auto* w = Window<UIEntryQueueWnd>(WID_ENTRY_QUEUE);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_width, 350);
    // Opening makes the lowest id current, whatever was current before.
    ASSERT_NE(Mgr().GetCurrent(), nullptr);
    EXPECT_EQ(Mgr().GetCurrent()->id, 4);
    // One line per shown name, in id order.
    EXPECT_EQ(w->List()->m_lines, (std::vector<std::string>{"Mire Rush", "Vale Skirmish"}));
    EXPECT_EQ(w->RowValue(3)->m_fullText, "m2152");

    w->SendMsg(w->List(), UIEntryQueueWnd::kSelectMsg, w->List()->m_id, 1);
    EXPECT_EQ(Mgr().GetCurrent()->id, 9);
    EXPECT_EQ(w->GetSelectedRow(), 1);
    const std::vector<std::string> expected{"Vale Skirmish", "hold the ford", "m2150:10/12", "m2153:40-60",
                                            "win",           "draw",          "loss"};
    for (int row = 0; row < UIEntryQueueWnd::kRows; ++row)
    {
        SCOPED_TRACE(row);
        EXPECT_EQ(w->RowLabel(row)->m_fullText, "m" + std::to_string(2139 + row));
        EXPECT_EQ(w->RowValue(row)->m_fullText, expected[static_cast<size_t>(row)]);
        // Each value stands after its label on the label's line.
        EXPECT_EQ(w->RowValue(row)->m_x, w->RowLabel(row)->m_x + w->RowLabel(row)->m_width + 5);
        EXPECT_EQ(w->RowValue(row)->m_y, 165 + 20 * row);
    }
    // A line past the end changes nothing.
    w->SendMsg(w->List(), UIEntryQueueWnd::kSelectMsg, w->List()->m_id, 5);
    EXPECT_EQ(Mgr().GetCurrent()->id, 9);
}

TEST_F(EntryQueueWindowsTest, ApplyingAloneAnsweredYesSendsTheApplicationAndNoSendsNothing)
{
    g_windowMgr.MakeWindow(WID_ENTRY_QUEUE);
    auto* w = Window<UIEntryQueueWnd>(WID_ENTRY_QUEUE);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(requests.connected);
    Press(w, UIEntryQueueWnd::kApplyAloneId);
    EXPECT_EQ(answering.asked, (std::vector<std::string>{"Mire Rush m2146"}));
    EXPECT_EQ(QueueSent(), (QueueRequests{QueuePadded({0xD7, 0x08, 1, 0, 'm', 'i', 'r', 'e', '_', 'a'}, 28)}));

    answering.answer = 183;
    Press(w, UIEntryQueueWnd::kApplyAloneId);
    EXPECT_EQ(QueueSent(), QueueRequests{});
}

TEST_F(EntryQueueWindowsTest, TheApplyChecksRunInOrderAndTheFirstRefusalEndsIt)
{
    CMapPropertyMgr::CreateInstance();
    ScopedRestore<int> guildId{g_guildInfo.guildId, 0};
    ScopedRestore<int> master{g_guildInfo.playerIsMaster, 0};
    ScopedRestore<int> online{g_guildInfo.onlineCount, 0};
    const auto partyOf = [](int members, int loggedOut) {
        g_sessionMgr.ClearParty();
        for (int i = 0; i < members; ++i)
        {
            PARTY_MEMBER m;
            m.accountId = 100 + i;
            m.name = "member" + std::to_string(i);
            m.state = i < loggedOut ? 1 : 0;
            g_sessionMgr.AddPartyMember(m);
        }
    };
    const struct
    {
        const char* what;
        int button;
        std::function<void()> setup;
        std::string box; // empty: asked and sent
    } cases[] = {
        {"map forbids", 0, [] { CMapPropertyMgr::GetInstance()->SetProperty(g_sessionMgr.m_mapPropertyType, 19, 1); }, "m2155"},
        {"map first", 2, [] {
             CMapPropertyMgr::GetInstance()->SetProperty(g_sessionMgr.m_mapPropertyType, 19, 1);
             g_sessionMgr.m_playerStatusList.push_back({UIEntryQueueWnd::kReapplyWaitStatus});
         }, "m2155"},
        {"another property value", 0, [] { CMapPropertyMgr::GetInstance()->SetProperty(g_sessionMgr.m_mapPropertyType, 19, 2); }, ""},
        {"waiting to apply again", 1, [] { g_sessionMgr.m_playerStatusList.push_back({UIEntryQueueWnd::kReapplyWaitStatus}); }, "m2156"},
        {"no party", 1, [] {}, "m2157"},
        {"not the leader", 1, [&partyOf] { partyOf(2, 0); }, "m2158"},
        {"party fills the queue", 1, [&partyOf] { partyOf(3, 0); party_packets::g_partyState.leader = 1; }, ""},
        {"party one too many", 1, [&partyOf] { partyOf(4, 0); party_packets::g_partyState.leader = 1; }, "m2159"},
        {"logged out members do not count", 1, [&partyOf] { partyOf(5, 2); party_packets::g_partyState.leader = 1; }, ""},
        {"no guild", 2, [] {}, "m2160"},
        {"not the master", 2, [] { g_guildInfo.guildId = 5; }, "m2161"},
        {"guild too large", 2, [] { g_guildInfo.guildId = 5; g_guildInfo.playerIsMaster = 1; g_guildInfo.onlineCount = 4; }, "m2162"},
        {"guild fits", 2, [] { g_guildInfo.guildId = 5; g_guildInfo.playerIsMaster = 1; g_guildInfo.onlineCount = 3; }, ""},
    };
    g_windowMgr.MakeWindow(WID_ENTRY_QUEUE);
    auto* w = Window<UIEntryQueueWnd>(WID_ENTRY_QUEUE);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(Mgr().GetCurrent()->sizeA, 3);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        CMapPropertyMgr::GetInstance()->SetProperty(g_sessionMgr.m_mapPropertyType, 19, 0);
        g_sessionMgr.m_playerStatusList.clear();
        g_sessionMgr.ClearParty();
        party_packets::g_partyState.leader = 0;
        g_guildInfo.guildId = 0;
        g_guildInfo.playerIsMaster = 0;
        g_guildInfo.onlineCount = 0;
        answering.asked.clear();
        c.setup();
        Press(w, c.button);
        // A refusal is the only box; otherwise the one box asks for confirmation.
        const std::string confirm = "Mire Rush m" + std::to_string(2146 + c.button);
        EXPECT_EQ(answering.asked, std::vector<std::string>{c.box.empty() ? confirm : c.box});
        const QueueRequests sent = QueueSent();
        ASSERT_EQ(sent.size(), c.box.empty() ? 1u : 0u);
        if (!sent.empty())
        {
            EXPECT_EQ(sent[0][2], c.button == 0 ? 1 : c.button == 1 ? 2 : 4);
        }
    }
    CMapPropertyMgr::DestroyInstance();
}

TEST_F(EntryQueueWindowsTest, TheSavedPlaceIsUsedWhenItFitsAndReplacedWhenItDoesNot)
{
    UIRectInfo& saved = g_windowMgr.Layout(LAYOUT_BATTLEFIELD);
    saved.x = 600, saved.y = 300, saved.width = 350, saved.height = 350;
    g_windowMgr.MakeWindow(WID_ENTRY_QUEUE);
    const UIWindow* w = g_windowMgr.GetWindow(WID_ENTRY_QUEUE);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_x, 600);
    EXPECT_EQ(w->m_y, 300);
    g_windowMgr.DeleteWindow(WID_ENTRY_QUEUE);
    g_windowMgr.OnProcess();

    saved.x = 900; // runs off a 1024-pixel screen
    g_windowMgr.MakeWindow(WID_ENTRY_QUEUE);
    w = g_windowMgr.GetWindow(WID_ENTRY_QUEUE);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_x, 350);
    EXPECT_EQ(w->m_y, 150);
}

TEST_F(EntryQueueWindowsTest, TheNoticesOpenTheStandbyAndReadyDialogsAndFillThem)
{
    Mgr().SetCurrent(9);
    Arrive(PacketWriter(0x08D8).U8(1).Text("vale_b", 24).Done());
    ASSERT_TRUE(Open(WID_ENTRY_QUEUE_STAND_BY));
    EXPECT_TRUE(Mgr().IsWaiting());
    auto* standby = Window<UIEntryQueueStandByWnd>(WID_ENTRY_QUEUE_STAND_BY);
    ASSERT_NE(standby, nullptr);
    EXPECT_EQ(standby->m_width, 280);
    EXPECT_EQ(standby->m_x, (1024 - 640) / 2 + 185);

    // The standby notice fills the open dialog in place.
    Arrive(PacketWriter(0x08D9).Text("vale_b", 24).U32(7).Done());
    EXPECT_EQ(Window<UIEntryQueueStandByWnd>(WID_ENTRY_QUEUE_STAND_BY), standby);
    EXPECT_EQ(standby->Lines(), (std::array<std::string, 3>{"m2136:vale_b", "m2137:22", "m2138:7"}));
    Arrive(PacketWriter(0x08D9).Text("vale_b", 24).U32(2).Done());
    EXPECT_EQ(standby->Lines()[2], "m2138:2");

    // The standby's cancel withdraws the application for the current queue.
    ASSERT_TRUE(requests.connected);
    standby->SendMsg(nullptr, 6, UIEntryQueueStandByWnd::kCancelId);
    EXPECT_EQ(QueueSent(), (QueueRequests{QueuePadded({0xDA, 0x08, 'v', 'a', 'l', 'e', '_', 'b'}, 26)}));

    // A ready notice opens the ready dialog with the queue's shown name; accepting sends
    // the answer with both names, closes both dialogs and keeps the waiting.
    Arrive(PacketWriter(0x08DF).Text("vale_b", 24).Text("gate3", 24).Done());
    auto* ready = Window<UIEntryQueueRequestWnd>(WID_ENTRY_QUEUE_REQUEST);
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(ready->Viewer()->m_lines.front(), "m2126:Vale Skirmish");
    NumberedMsgStrings::TakeLines();
    ready->SendMsg(nullptr, 6, UIEntryQueueRequestWnd::kOkId);
    ready->SendMsg(nullptr, 6, UIEntryQueueRequestWnd::kOkId);
    QueueBytes accept = QueuePadded({0xE0, 0x08, 1, 'v', 'a', 'l', 'e', '_', 'b'}, 51);
    std::copy_n("gate3", 5, accept.begin() + 27);
    EXPECT_EQ(QueueSent(), QueueRequests{accept});
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), std::vector<std::string>{"m2132"});
    EXPECT_FALSE(Open(WID_ENTRY_QUEUE_STAND_BY));
    EXPECT_FALSE(Open(WID_ENTRY_QUEUE_REQUEST));
    EXPECT_TRUE(Mgr().IsWaiting());

    // The queue's end (0x090E) lets the battle-field button open the list again; a
    // refused request and the forward notice change nothing here.
    Arrive(PacketWriter(0x08E1).U8(1).Zero(48).Done());
    Arrive(PacketWriter(0x090E).Done());
    EXPECT_FALSE(Mgr().IsWaiting());
    EXPECT_EQ(Mgr().GetCurrent(), nullptr);
}

TEST_F(EntryQueueWindowsTest, AStandbyNameFillingItsWholeFieldIsCutToTwentyThreeBytes)
{
    // The name's 24 bytes carry no terminator: the 23 before the last name the queue and
    // fill the standby dialog.
    const std::string name23 = "stormwatch_ridge_battle";
    ASSERT_EQ(name23.size(), 23u);
    CEntryQueueMgr::AddQueue(30, {name23, "Ridge", "", "", "", "", ""}, {5, 6, 0, 0, 0, 0, 0, 0, 0});
    Arrive(PacketWriter(0x08D9).Text(name23 + "X", 24).U32(4).Done());
    ASSERT_NE(Mgr().GetCurrent(), nullptr);
    EXPECT_EQ(Mgr().GetCurrent()->displayName, "Ridge");
    auto* standby = Window<UIEntryQueueStandByWnd>(WID_ENTRY_QUEUE_STAND_BY);
    ASSERT_NE(standby, nullptr);
    EXPECT_EQ(standby->Lines(), (std::array<std::string, 3>{"m2136:" + name23, "m2137:11", "m2138:4"}));
}

TEST_F(EntryQueueWindowsTest, TheReadyDialogDeclinesByItselfAfterTwentyCountedSecondsExactlyOnce)
{
    Mgr().SetCurrent(4);
    Mgr().SetWaiting(true);
    g_windowMgr.MakeWindow(WID_ENTRY_QUEUE_STAND_BY);
    Arrive(PacketWriter(0x08DF).Text("mire_a", 24).Text("r1", 24).Done());
    auto* ready = Window<UIEntryQueueRequestWnd>(WID_ENTRY_QUEUE_REQUEST);
    ASSERT_NE(ready, nullptr);
    ASSERT_TRUE(requests.connected);
    EXPECT_EQ(ready->CountdownLabel()->m_fullText, "m2134:20");
    // Its frame close button, Enter and Escape do nothing.
    for (int msg : {0, 1})
        ready->SendMsg(nullptr, msg);
    ready->SendMsg(nullptr, 6, UIFrameWnd::kCloseButtonId);
    EXPECT_TRUE(Open(WID_ENTRY_QUEUE_REQUEST));

    // The first frame already counts a second.
    g_windowMgr.OnProcess();
    EXPECT_EQ(ready->Remaining(), 19);
    EXPECT_EQ(ready->CountdownLabel()->m_fullText, "m2134:19");
    // A frame within the second counts nothing.
    clock.Advance(1000);
    g_windowMgr.OnProcess();
    EXPECT_EQ(ready->Remaining(), 19);
    int frames = 0;
    while (Open(WID_ENTRY_QUEUE_REQUEST) && frames < 40)
    {
        clock.Advance(1001 - (frames == 0 ? 1000 : 0));
        ready->DoDraw(1);
        ready->DoDraw(1);
        g_windowMgr.OnProcess();
        ++frames;
    }
    // 19 more seconds of real time.
    EXPECT_EQ(frames, 19);
    QueueBytes decline = QueuePadded({0xE0, 0x08, 2, 'm', 'i', 'r', 'e', '_', 'a'}, 51);
    decline[27] = 'r';
    decline[28] = '1';
    EXPECT_EQ(QueueSent(), QueueRequests{decline});
    EXPECT_FALSE(Open(WID_ENTRY_QUEUE_STAND_BY));
    EXPECT_FALSE(Mgr().IsWaiting());
}

TEST_F(EntryQueueWindowsTest, WithoutACurrentQueueTheDialogsSendNothingAndShowNoQueueName)
{
    // A standby notice for a queue the list does not hold: the dialog opens, its cancel
    // withdraws nothing and its close button closes it.
    Arrive(PacketWriter(0x08D9).Text("gone_x", 24).U32(3).Done());
    auto* standby = Window<UIEntryQueueStandByWnd>(WID_ENTRY_QUEUE_STAND_BY);
    ASSERT_NE(standby, nullptr);
    ASSERT_EQ(Mgr().GetCurrent(), nullptr);
    ASSERT_TRUE(requests.connected);
    standby->SendMsg(nullptr, 6, UIEntryQueueStandByWnd::kCancelId);
    EXPECT_TRUE(QueueSent().empty());
    EXPECT_TRUE(Open(WID_ENTRY_QUEUE_STAND_BY));
    standby->SendMsg(nullptr, 6, UIEntryQueueStandByWnd::kCloseId);
    EXPECT_FALSE(Open(WID_ENTRY_QUEUE_STAND_BY));

    // The ready dialog names no queue: the viewer keeps no empty line, so the question
    // leads, followed by the four lines of the warning.
    g_windowMgr.MakeWindow(WID_ENTRY_QUEUE_REQUEST);
    auto* ready = Window<UIEntryQueueRequestWnd>(WID_ENTRY_QUEUE_REQUEST);
    ASSERT_NE(ready, nullptr);
    std::vector<std::string> expected{MsgStr(2127)};
    for (int msg = 2128; msg <= 2131; ++msg)
        expected.push_back(MsgStr(msg));
    EXPECT_EQ(std::vector<std::string>(ready->Viewer()->m_lines.begin(), ready->Viewer()->m_lines.end()), expected);
}

TEST_F(EntryQueueWindowsTest, TheHelpShowsTheRulesLineByLineAndItsButtonClosesIt)
{
    g_windowMgr.MakeWindow(WID_ENTRY_QUEUE_HELP);
    auto* help = Window<UIEntryQueueHelpWnd>(WID_ENTRY_QUEUE_HELP);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->m_height, 280);
    std::vector<std::string> rules;
    for (int msg = 2116; msg <= 2124; ++msg)
        rules.push_back(MsgStr(msg));
    // Long rules wrap onto more lines; joined they are the nine rules in order.
    std::string shown;
    for (const std::string& line : help->Viewer()->m_lines)
        shown += line;
    std::string expected;
    for (const std::string& rule : rules)
        expected += rule;
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(help->Viewer()->m_lines.front(), rules.front());
    for (int msg : {0, 1})
        help->SendMsg(nullptr, msg);
    EXPECT_TRUE(Open(WID_ENTRY_QUEUE_HELP)) << "Enter and Escape do nothing";
    help->SendMsg(nullptr, 6, UIEntryQueueHelpWnd::kCloseId);
    EXPECT_FALSE(Open(WID_ENTRY_QUEUE_HELP));
}

TEST_F(EntryQueueWindowsTest, TheHelpButtonTogglesTheHelpAndTheCloseButtonsCloseTheList)
{
    g_windowMgr.MakeWindow(WID_ENTRY_QUEUE);
    auto* w = Window<UIEntryQueueWnd>(WID_ENTRY_QUEUE);
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, 6, UIEntryQueueWnd::kHelpId);
    const UIWindow* help = g_windowMgr.GetWindow(WID_ENTRY_QUEUE_HELP);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->m_width, 280);
    w->SendMsg(nullptr, 6, UIEntryQueueWnd::kHelpId);
    EXPECT_FALSE(Open(WID_ENTRY_QUEUE_HELP));

    // Enter and Escape do nothing; both close ids close.
    w->SendMsg(nullptr, 0);
    w->SendMsg(nullptr, 1);
    EXPECT_TRUE(Open(WID_ENTRY_QUEUE));
    for (int id : {UIEntryQueueWnd::kCloseId, static_cast<int>(UIFrameWnd::kCloseButtonId)})
    {
        g_windowMgr.MakeWindow(WID_ENTRY_QUEUE);
        Window<UIEntryQueueWnd>(WID_ENTRY_QUEUE)->SendMsg(nullptr, 6, id);
        EXPECT_FALSE(Open(WID_ENTRY_QUEUE));
        g_windowMgr.OnProcess();
    }
}

TEST_F(EntryQueueWindowsTest, WhileWaitingTheBattleFieldButtonAsksHowTheQueueStandsAndAfterTheEndOpensTheList)
{
    auto* buttons = new UIButtonsOfBasicWnd;
    buttons->SetId(WID_BUTTONS_OF_BASIC);
    buttons->Create(96, 20);
    g_windowMgr.AddWindow(buttons);
    ASSERT_TRUE(requests.connected);

    Mgr().SetCurrent(9);
    Arrive(PacketWriter(0x08D8).U8(1).Text("vale_b", 24).Done());
    ASSERT_TRUE(Mgr().IsWaiting());
    buttons->SendMsg(nullptr, 6, UIButtonsOfBasicWnd::BATTLE_FIELD);
    EXPECT_FALSE(Open(WID_ENTRY_QUEUE));
    EXPECT_EQ(QueueSent(), (QueueRequests{QueuePadded({0x0A, 0x09, 'v', 'a', 'l', 'e', '_', 'b'}, 26)}));

    // The queue's end: the same button opens the list and asks nothing.
    Arrive(PacketWriter(0x090E).Done());
    buttons->SendMsg(nullptr, 6, UIButtonsOfBasicWnd::BATTLE_FIELD);
    EXPECT_TRUE(Open(WID_ENTRY_QUEUE));
    EXPECT_EQ(QueueSent(), QueueRequests{});
}
