#include "3dlib/ViewGlobals.h"
#include "app/CClientConfig.h"
#include "app/login/CLoginSession.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "data/social/CClanInfo.h"
#include "data/social/CWhisperBlockMgr.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "game/chatcmd/CChatCommandExecutor.h"
#include "game/chatcmd/CChatLog.h"
#include "game/chatcmd/CCmdSwitchTable.h"
#include "game/messages/CGameMsgHandlers.h"
#include "game/mode/CGameMode.h"
#include "game/mode/WindowSessionValues.h"
#include "game/packets/CPacketDispatch.h"
#include "platform/ime/KeyboardState.h"
#include "platform/text/Random.h"
#include "platform/ui/WindowMessages.h"
#include "session/CSessionMgr.h"
#include "ui/IUIChatWindow.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWebBrowserWindow.h"
#include "ui/UIWindowMgr.h"

#include "tests/game/CChatLogAccess.h"
#include "tests/game/RecordingChatWnd.h"
#include "tests/game/ScopedChatSwitches.h"
#include "tests/game/StubbedGameMessages.h"
#include "tests/support/FakeWebPage.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScopedWorkingFolder.h"
#include "tests/support/UIWindowFactoryAccess.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Bytes = std::vector<uint8_t>;

// A game mode off any map with a chat window that keeps its lines, the packets the
// commands send and the game-mode messages they ask for.
class ChatCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Message strings of their own, so that the lines can be told apart.
        std::string texts;
        for (int id = 0; id < kMsgStringCount; ++id)
            texts += "m" + std::to_string(id) + "#";
        ASSERT_TRUE(data.Write("data\\msgStringTable.txt", texts));
        g_serviceType = 1;
        LoadMsgStringTable();
        g_serviceType = 0;
        CCmdSwitchTable::Instance().Reset();
        CWhisperBlockMgr::Instance().Clear();
        g_sessionMgr.m_chatCommands.BuildCommandTables(0, 0);
        CChatCommandExecutor::s_packetSink = [this](const Bytes& packet) { sent.push_back(packet); };
        CChatCommandExecutor::s_chatSendMode = 0;
        RecordingChatWnd::s_lines.clear();
        UIWindowFactory::Register(WID_NEW_CHAT, [](const UIWindowIdRow&) { return new RecordingChatWnd; });
        g_windowMgr.DeleteWindow(WID_NEW_CHAT);
        g_windowMgr.MakeWindow(WID_NEW_CHAT);
        CGameMsgHandlers::Instance().ClearStubCalls();
        // The commands are watched by the messages they ask for: the chat messages'
        // own work is set aside so that they land in the stub log.
        for (int msg : kChatMessages)
        {
            chatWork.push_back(CGameMsgHandlers::Instance().GetHandler(msg));
            CGameMsgHandlers::Instance().SetHandler(msg, nullptr);
        }
    }
    void TearDown() override
    {
        for (size_t i = 0; i < chatWork.size(); ++i)
            CGameMsgHandlers::Instance().SetHandler(kChatMessages[i], chatWork[i]);
        CChatCommandExecutor::s_packetSink = nullptr;
        CChatCommandExecutor::s_chatSendMode = 0;
        platform::KeyboardState::ReleaseAll();
        g_sessionMgr.ClearParty();
        g_windowMgr.DeleteWindow(WID_NEW_CHAT);
        TestAccess<UIWindowFactory>::Remove(WID_NEW_CHAT);
        CCmdSwitchTable::Instance().Reset();
        CWhisperBlockMgr::Instance().Clear();
        LoadMsgStringTable();
    }

    void Run(int command, const ChatCommandArgs* args = nullptr) { mode.ExecuteChatCommand(command, args); }
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> out;
        for (const auto& line : RecordingChatWnd::s_lines)
            out.push_back(line.first);
        return out;
    }
    std::vector<CGameMsgHandlers::StubCall> Messages() const { return CGameMsgHandlers::Instance().StubCalls(); }

    static constexpr int kChatMessages[] = {6, 11, 31, 33, 66, 129, 140, 165, 254, 289};
    std::vector<CGameMsgHandlers::Handler> chatWork;
    // The switches' keepers (the session, the window manager, the game's globals) get
    // their values back.
    ScopedChatSwitches switches;
    ScopedDataFolder data;
    CGameMode mode;
    std::vector<Bytes> sent;
    ScopedRestore<std::string> pending{g_windowMgr.m_lastChatText, ""};
    ScopedRestore<int> service{g_serviceType, 0};
    ScopedRestore<float> cameraReach{g_maxCameraDistance};
    ScopedRestore<int> minEffect{g_sessionMgr.m_isMinEffect, 0};
    ScopedRestore<int> minEffectChoice{g_sessionMgr.m_minEffectOption, 0};
    // The requests the commands send are read from the stub log.
    StubbedGameMessages requests{GameMsgTable::ITEM, GameMsgTable::NPC, GameMsgTable::SKILL,
                                 GameMsgTable::SOCIAL, GameMsgTable::COMPANION};
};

TEST_F(ChatCommands, EachToggleFlipsItsValueWithItsOwnTextBothWays)
{
    struct Row
    {
        int command;
        int onText, offText;
    };
    // The "/notalkmsg" pair shows the higher number when switched on.
    const Row rows[] = {{7, 31, 32},       {8, 23, 24},       {10, 29, 30},     {11, 27, 28},     {45, 273, 274},
                        {46, 271, 272},    {47, 276, 277},    {53, 317, 318},   {54, 319, 320},   {103, 701, 702},
                        {105, 2995, 2994}, {106, 722, 723},   {107, 717, 718},  {111, 730, 731},  {112, 734, 733},
                        {146, 909, 908},   {118, 765, 766},   {119, 768, 769},  {134, 805, 806},  {139, 850, 851},
                        {162, 1023, 1024}, {163, 1044, 1045}, {165, 1108, 1109}, {172, 1273, 1274}, {184, 1365, 1366},
                        {193, 1498, 1499}, {199, 1702, 1703}, {211, 2180, 2181}, {219, 2805, 2806}, {221, 2862, 2863},
                        {227, 687, 688},   {238, 3451, 3452}, {239, 3511, 3512}, {241, 3527, 3528}};
    CCmdSwitchTable& table = CCmdSwitchTable::Instance();
    for (const Row& row : rows)
    {
        const int before = table.Get(row.command);
        for (int round = 0; round < 2; ++round)
        {
            RecordingChatWnd::s_lines.clear();
            Run(row.command);
            const bool on = table.Get(row.command) != 0;
            EXPECT_EQ(on, round == 0 ? before == 0 : before != 0) << row.command;
            ASSERT_FALSE(RecordingChatWnd::s_lines.empty()) << row.command;
            EXPECT_EQ(RecordingChatWnd::s_lines.back().first, MsgStr(on ? row.onText : row.offText)) << row.command;
            EXPECT_EQ(RecordingChatWnd::s_lines.back().second, CChatCommandExecutor::kReplyColour) << row.command;
        }
    }
}

// The command list as the window manager keeps it: counts the times it draws itself.
class DrawCountingWnd : public UIWindow
{
public:
    inline static int s_draws = 0;
    void OnDraw() override { ++s_draws; }
};

// A switch run from outside the command list (a chat macro, a hotkey) shows its new value
// in the list when it is open: the list draws itself again.
TEST_F(ChatCommands, ACommandRunByMessageRedrawsTheOpenCommandList)
{
    UIWindowFactory::Register(WID_COMMAND_LIST, [](const UIWindowIdRow&) { return new DrawCountingWnd; });
    g_windowMgr.DeleteWindow(WID_COMMAND_LIST);
    UIWindow* list = g_windowMgr.MakeWindow(WID_COMMAND_LIST);
    ASSERT_NE(list, nullptr);
    DrawCountingWnd::s_draws = 0;
    list->DoDraw(0);
    list->DoDraw(0);
    EXPECT_EQ(DrawCountingWnd::s_draws, 1); // drawn once, then only when asked

    const int before = CCmdSwitchTable::Instance().Get(219);
    mode.SendMsg(CChatCommandExecutor::MSG_RUN_CHAT_COMMAND, 219, 0);
    EXPECT_NE(CCmdSwitchTable::Instance().Get(219), before);
    list->DoDraw(0);
    EXPECT_EQ(DrawCountingWnd::s_draws, 2);

    // With arguments too.
    const std::string first, second, third;
    mode.SendMsg(CChatCommandExecutor::MSG_RUN_CHAT_COMMAND, 219, reinterpret_cast<intptr_t>(&first),
                 reinterpret_cast<intptr_t>(&second), reinterpret_cast<intptr_t>(&third));
    list->DoDraw(0);
    EXPECT_EQ(DrawCountingWnd::s_draws, 3);
    g_windowMgr.DeleteWindow(WID_COMMAND_LIST);
    TestAccess<UIWindowFactory>::Remove(WID_COMMAND_LIST);
}

TEST_F(ChatCommands, TogglesReachTheValuesOtherPartsRead)
{
    CCmdSwitchTable& table = CCmdSwitchTable::Instance();
    Run(165);
    EXPECT_EQ(mode.m_shopSignClick, 1);
    EXPECT_EQ(CGameMode().m_shopSignClick, 1) << "a later map keeps the switch";

    // Sound on clears the button-sounds-only switch; that switch leaves sound alone.
    table.Set(11, 0);
    table.Set(193, 1);
    Run(11);
    EXPECT_EQ(table.Get(11), 1);
    EXPECT_EQ(table.Get(193), 0);
    Run(193);
    EXPECT_EQ(table.Get(11), 1);

    // "/aura" does nothing but say so while "/aura2" is on.
    table.Set(105, 1);
    Run(104);
    EXPECT_EQ(table.Get(104), 0);
    EXPECT_EQ(Lines().back(), MsgStr(2996));
    table.Set(105, 0);
    Run(104);
    EXPECT_EQ(table.Get(104), 1);
    EXPECT_EQ(Lines().back(), MsgStr(711));

    // The emblem switch words its text by the value before the change.
    Run(64);
    EXPECT_EQ(Lines().back(), "Guild Emblem On");
    Run(64);
    EXPECT_EQ(Lines().back(), "Guild Emblem Off");
}

// The chat window as the battle mode sees it: its input line opens on ToggleInput.
class InputChatWnd : public RecordingChatWnd, public IUIChatWindow
{
public:
    inline static int s_toggles = 0;
    void ToggleInput() override
    {
        ++s_toggles;
        g_windowMgr.m_chatMode = 1;
    }
    void RelayoutInput() override {}
    UIWindow* InputLine() override { return nullptr; }
    UIWindow* SecondEdit() override { return nullptr; }
    UIWindow* SubWindow() override { return nullptr; }
    UIWindow* WhisperNameBox() override { return nullptr; }
    std::vector<std::string>& WhisperNames() override { return m_names; }
    int& WhisperIndex() override { return m_index; }
    void SaveHistory() override {}

private:
    std::vector<std::string> m_names;
    int m_index = 0;
};

// Leaving the battle mode opens the chat input line when it is closed, before its text;
// an open line and entering the mode leave it as it is.
TEST_F(ChatCommands, LeavingTheBattleModeOpensTheChatInputLine)
{
    UIWindowFactory::Register(WID_NEW_CHAT, [](const UIWindowIdRow&) { return new InputChatWnd; });
    g_windowMgr.DeleteWindow(WID_NEW_CHAT);
    g_windowMgr.MakeWindow(WID_NEW_CHAT);
    ScopedRestore<uint8_t> chatMode{g_windowMgr.m_chatMode, 0};
    InputChatWnd::s_toggles = 0;
    Run(133);
    EXPECT_EQ(InputChatWnd::s_toggles, 0);
    EXPECT_EQ(Lines().back(), MsgStr(785));
    Run(133);
    EXPECT_EQ(InputChatWnd::s_toggles, 1);
    EXPECT_EQ(g_windowMgr.m_chatMode, 1);
    EXPECT_EQ(Lines().back(), MsgStr(786));
    Run(133);
    Run(133);
    EXPECT_EQ(InputChatWnd::s_toggles, 1) << "the line was open already";
}

TEST_F(ChatCommands, EffectsOffTellsTheServer)
{
    Run(8);
    EXPECT_EQ(CCmdSwitchTable::Instance().Get(8), 0);
    Run(8);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], (Bytes{0x1D, 0x02, 1, 0, 0, 0}));
    EXPECT_EQ(sent[1], (Bytes{0x1D, 0x02, 0, 0, 0, 0}));
}

TEST_F(ChatCommands, SetCommandsRunTheirStepsAndASecondRunUndoesThem)
{
    CCmdSwitchTable& table = CCmdSwitchTable::Instance();
    Run(113);
    for (int step : {111, 106, 107, 139})
        EXPECT_EQ(table.Get(step), 1) << step;
    EXPECT_EQ(table.Get(118), 0);
    Run(113);
    for (int step : {111, 106, 107, 139})
        EXPECT_EQ(table.Get(step), 0) << step;
}

TEST_F(ChatCommands, ASwitchWordAnswersAsTheCommandTablesLastFilledSayEveryTimeItIsAsked)
{
    // "/noshift" is a switch on most servers and no command on those of type 3; the
    // answer follows the tables however often the word was asked before.
    for (const int serverType : {0, 3, 0, 3})
    {
        g_sessionMgr.m_chatCommands.BuildCommandTables(serverType, 0);
        for (int ask = 0; ask < 2; ++ask)
        {
            const auto [id, value] = CGameMode::GetCmdOnOffValue("/noshift");
            EXPECT_EQ(id, serverType == 3 ? 3 : 103) << serverType;
            EXPECT_EQ(value != nullptr, serverType != 3) << serverType;
            EXPECT_EQ(CGameMode::GetCmdOnOffValue("/snap").first, 46);
            EXPECT_EQ(CGameMode::GetCmdOnOffValue("/skillsnap").first, 45);
        }
    }
    CGameMode::SetCmdOnOff("/snap", 1);
    EXPECT_EQ(*CGameMode::GetCmdOnOffValue("/snap").second, 1);
    EXPECT_EQ(*CGameMode::GetCmdOnOffValue("/skillsnap").second, 0);
}

TEST_F(ChatCommands, TheScriptsReadAndSetSwitchesByWord)
{
    CCmdSwitchTable& table = CCmdSwitchTable::Instance();
    const auto [id, value] = CGameMode::GetCmdOnOffValue("/shopping");
    EXPECT_EQ(id, 165);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(*value, 0);

    CGameMode::SetCmdOnOff("/notrade", 1);
    EXPECT_EQ(table.Get(134), 1);
    ASSERT_EQ(table.ChangedSwitches().size(), 1u);
    EXPECT_EQ(table.ChangedSwitches()[0].text, "/notrade");
    EXPECT_EQ(table.ChangedSwitches()[0].id, 134);

    // Not a command, empty, and a command without a switch: nothing changes.
    for (const char* word : {"/nosuchword", "", "/who", "plain words"})
    {
        CGameMode::SetCmdOnOff(word, 1);
        EXPECT_EQ(CGameMode::GetCmdOnOffValue(word).second, nullptr) << word;
    }
    EXPECT_EQ(CGameMode::GetCmdOnOffValue("").first, 3);
    EXPECT_EQ(table.ChangedSwitches().size(), 1u);
    EXPECT_EQ(table.Get(6), 0);

    // "/mineffect" also becomes the player's own choice (the map-rule packets fall back to
    // it; the on-map tests follow that through).
    CGameMode::SetCmdOnOff("/mineffect", 1);
    EXPECT_EQ(g_sessionMgr.m_minEffectOption, 1);
}

// "/mineffect" on a map that forces minimal effects turns them off, and the player's
// choice follows; the next one turns both on.
TEST_F(ChatCommands, MinEffectFlipsTheEffectsInForceAndThePlayersChoice)
{
    g_sessionMgr.m_isMinEffect = 1;
    g_sessionMgr.m_minEffectOption = 0;
    const struct
    {
        int inForce, choice, text;
    } steps[] = {{0, 0, 688}, {1, 1, 687}, {0, 0, 688}};
    for (const auto& step : steps)
    {
        RecordingChatWnd::s_lines.clear();
        Run(CCmdSwitchTable::kMinEffectCommand);
        EXPECT_EQ(g_sessionMgr.m_isMinEffect, step.inForce);
        EXPECT_EQ(g_sessionMgr.m_minEffectOption, step.choice);
        EXPECT_EQ(CCmdSwitchTable::Instance().Get(CCmdSwitchTable::kMinEffectCommand), step.choice);
        ASSERT_FALSE(RecordingChatWnd::s_lines.empty());
        EXPECT_EQ(RecordingChatWnd::s_lines.back().first, MsgStr(step.text));
    }
}

TEST_F(ChatCommands, TypedLinesGoTheWayTheirPrefixModeAndKeysSay)
{
    struct Case
    {
        const char* line;
        int sendMode;
        bool party;
        int key;
        int msg;
        const char* sentText;
        uint8_t clan = 0;
    };
    const Case cases[] = {
        {"hello", 0, false, 0, 6, "hello"},
        {"%hello", 0, true, 0, 66, "hello"},
        {"%hello", 0, false, 0, 6, "hello"},
        {"$hello", 0, false, 0, 129, "hello"},
        {"hello", 0, true, platform::VK_CONTROL, 66, "hello"},
        {"hello", 0, false, platform::VK_MENU, 129, "hello"},
        {"hello", 1, true, 0, 66, "hello"},
        {"hello", 1, false, 0, 6, "hello"},
        {"hello", 1, true, platform::VK_CONTROL, 6, "hello"},
        // Guild mode without a guild goes the default way.
        {"hello", 2, false, 0, 6, "hello"},
        // Clan mode sends clan chat while the player is in a clan; without one, the
        // default way.
        {"hello", 3, false, 0, 289, "hello", 1},
        {"%hello", 3, true, 0, 289, "hello", 1},
        {"hello", 3, false, 0, 6, "hello", 0},
    };
    ScopedRestore<uint8_t> clan{g_clanInfo.hasClan, 0};
    for (const Case& c : cases)
    {
        g_sessionMgr.ClearParty();
        if (c.party)
        {
            PARTY_MEMBER member;
            member.accountId = 77;
            member.name = "Tamsel";
            g_sessionMgr.AddPartyMember(member);
        }
        platform::KeyboardState::ReleaseAll();
        if (c.key)
            platform::KeyboardState::SetDown(static_cast<uint32_t>(c.key), true);
        CChatCommandExecutor::s_chatSendMode = c.sendMode;
        g_clanInfo.hasClan = c.clan;
        g_windowMgr.m_lastChatText = c.line;
        CGameMsgHandlers::Instance().ClearStubCalls();
        Run(0);
        const auto calls = Messages();
        ASSERT_EQ(calls.size(), 1u) << c.line << " mode " << c.sendMode;
        EXPECT_EQ(calls[0].msg, c.msg) << c.line << " mode " << c.sendMode << " key " << c.key;
        EXPECT_EQ(g_windowMgr.m_lastChatText, c.sentText);
    }

    // A prefix alone sends nothing; the battlefield switch takes every line.
    CGameMsgHandlers::Instance().ClearStubCalls();
    for (const char* line : {"%", "$"})
    {
        g_windowMgr.m_lastChatText = line;
        Run(0);
    }
    EXPECT_TRUE(Messages().empty());
    CCmdSwitchTable::Instance().Set(184, 1);
    g_windowMgr.m_lastChatText = "%hello";
    Run(0);
    Run(50);
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[0].msg, 254);
    EXPECT_EQ(Messages()[1].msg, 6);
}

TEST_F(ChatCommands, RequestsSendTheirMessagesWithTheirArguments)
{
    const ChatCommandArgs args{"Orvanne", "12", "34"};
    const auto text = reinterpret_cast<intptr_t>(args.first.c_str());
    struct Case
    {
        int command;
        int msg;
        intptr_t a, b, c;
    };
    const Case cases[] = {
        {4, 14, 0, 0, 0},      {5, 15, 0, 0, 0},     {6, 32, 0, 0, 0},     {24, 48, 0, 0, 0},
        {26, 58, text, 0, 0},  {27, 61, 0, 0, 0},    {28, 62, text, 0, 0}, {48, 91, text, 0, 0},
        {49, 92, text, 12, 34}, {55, 112, text, 0, 0}, {56, 106, text, 0, 0}, {62, 326, 0, 0, 0},
        {63, 143, 0, 12, 34},  {144, 287, 0, 0, 0},  {145, 287, 1, 0, 0}, {150, 287, 2, 0, 0},
        {159, 287, 3, 0, 0},   {182, 59, text, 0, 0}, {209, 286, text, 0, 0}, {250, 318, 0, 0, 0},
        {88, 144, 64, 0, 0},
    };
    for (const Case& c : cases)
    {
        CGameMsgHandlers::Instance().ClearStubCalls();
        Run(c.command, &args);
        const auto calls = Messages();
        ASSERT_EQ(calls.size(), 1u) << c.command;
        EXPECT_EQ(calls[0].msg, c.msg) << c.command;
        EXPECT_EQ(calls[0].a, c.a) << c.command;
        EXPECT_EQ(calls[0].b, c.b) << c.command;
        EXPECT_EQ(calls[0].c, c.c) << c.command;
    }

    // "/lv" asks 32 times at once; a guild line with a text becomes the pending line.
    CGameMsgHandlers::Instance().ClearStubCalls();
    Run(147);
    EXPECT_EQ(Messages().size(), 32u);
    CGameMsgHandlers::Instance().ClearStubCalls();
    Run(57, &args);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].msg, 129);
    EXPECT_EQ(g_windowMgr.m_lastChatText, "Orvanne");
}

TEST_F(ChatCommands, EmotionsSendTheirNumbers)
{
    const std::pair<int, int> cases[] = {{29, 0},  {41, 12}, {79, 14}, {66, 15}, {78, 27}, {80, 28}, {85, 33},
                                         {121, 36}, {132, 47}, {152, 52}, {157, 57}, {169, 65}, {173, 68},
                                         {178, 73}, {185, 74}, {191, 80}};
    for (const auto& [command, emotion] : cases)
    {
        CGameMsgHandlers::Instance().ClearStubCalls();
        Run(command);
        ASSERT_EQ(Messages().size(), 1u) << command;
        EXPECT_EQ(Messages()[0].msg, 31) << command;
        EXPECT_EQ(Messages()[0].a, emotion) << command;
    }
    for (int i = 0; i < 20; ++i)
    {
        CGameMsgHandlers::Instance().ClearStubCalls();
        Run(158);
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_GE(Messages()[0].a, 58);
        EXPECT_LE(Messages()[0].a, 63);
    }
}

TEST_F(ChatCommands, WhisperBlockingKeepsTheListAndTellsTheServer)
{
    const std::string name24(24, 'k'), name25(25, 'k');
    const ChatCommandArgs longest{name24, "", ""}, tooLong{name25, "", ""};
    Run(18, &tooLong);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(CWhisperBlockMgr::Instance().Names().empty());

    Run(18, &longest);
    ASSERT_EQ(sent.size(), 1u);
    Bytes expected{0xCF, 0x00};
    expected.insert(expected.end(), 23, 'k');
    expected.push_back(0);
    expected.push_back(0);
    EXPECT_EQ(sent[0], expected);
    EXPECT_EQ(CWhisperBlockMgr::Instance().Names(), std::vector<std::string>{name24});

    Run(19, &longest);
    EXPECT_EQ(sent.back().back(), 1);
    EXPECT_TRUE(CWhisperBlockMgr::Instance().Names().empty());

    const ChatCommandArgs other{"Brisk", "", ""};
    Run(18, &other);
    Run(17);
    EXPECT_TRUE(CWhisperBlockMgr::Instance().Names().empty());
    EXPECT_EQ(sent.back(), (Bytes{0xD0, 0x00, 1}));
    Run(16);
    EXPECT_EQ(sent.back(), (Bytes{0xD0, 0x00, 0}));
    Run(15);
    EXPECT_EQ(sent.back(), (Bytes{0xD3, 0x00}));
}

TEST_F(ChatCommands, PacketCommandsSendTheirLayouts)
{
    struct Case
    {
        int command;
        ChatCommandArgs args;
        Bytes packet; // empty: nothing is sent
    };
    const Case cases[] = {
        {180, {}, {0xC8, 0x02, 0}},
        {181, {}, {0xC8, 0x02, 1}},
        {222, {}, {0x68, 0x0A, 2}},
        {223, {"7", "", ""}, {0x69, 0x0A, 7, 0, 0, 0}},
        {224, {}, {0x68, 0x0A, 3}},
        {224, {std::string(24, 'm'), "", ""}, {}},
        {225, {}, {0x77, 0x0A, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {228, {}, {0x88, 0x0A}},
        {237, {}, {0xE8, 0x0A}},
        {229, {}, {0xD8, 0x02, 1, 0, 0, 0, 1, 0, 0, 0}},
        {252, {"300", "258", ""}, {0x5F, 0x0A, 1, 0x2C, 0x01, 0, 0, 0x02}},
        {253, {"300", "258", ""}, {0x5F, 0x0A, 0, 0, 0, 0, 0, 0}},
        // Off a battle map there is no battle record to ask for.
        {140, {}, {}},
    };
    for (const Case& c : cases)
    {
        sent.clear();
        Run(c.command, &c.args);
        if (c.packet.empty())
            EXPECT_TRUE(sent.empty()) << c.command;
        else
        {
            ASSERT_EQ(sent.size(), 1u) << c.command;
            EXPECT_EQ(sent[0], c.packet) << c.command;
        }
    }
    Bytes detector{0x5E, 0x0A};
    const std::string name(23, 'm');
    detector.insert(detector.end(), name.begin(), name.end());
    detector.push_back(0);
    sent.clear();
    const ChatCommandArgs args{name, "", ""};
    Run(224, &args);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], detector);
}

TEST_F(ChatCommands, UnknownAndOutOfRangeCommands)
{
    Run(3);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0], MsgStr(95));
    // With service type 4 "/who" is not a command.
    g_serviceType = 4;
    Run(6);
    EXPECT_EQ(Lines().size(), 2u);
    EXPECT_TRUE(Messages().empty());
    Run(254);
    Run(-1);
    Run(2);
    EXPECT_EQ(Lines().size(), 2u);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(sent.empty());
}

// "/autosavechat" in a client folder whose chat folder holds earlier logs: recording
// goes to the first free numbered file, every line ends with CR LF, and an account
// without the privilege neither records nor may switch it on.
TEST_F(ChatCommands, TheChatLogGoesToTheFirstFreeFileLineByLine)
{
    constexpr int kAccount = 2000077;
    ScopedRestore<int> account{g_sessionMgr.m_accountId, kAccount};
    // Recording the chat is the administrators' feature.
    ScopedRestore<std::vector<int>> admins{g_clientConfig.adminAids, {}};
    ScopedRestore<std::string> folder{g_currentDirectory, data.Folder().Path()};
    ASSERT_TRUE(data.Folder().Write("Chat/Chat.txt", std::string("old\r\n")));
    ASSERT_TRUE(data.Folder().Write("Chat/Chat001.txt", std::string("older\r\n")));
    TestAccess<CChatLog>::Forget(CChatLog::Instance());

    Run(102);
    EXPECT_EQ(Lines().back(), MsgStr(95));
    EXPECT_EQ(CCmdSwitchTable::Instance().Get(102), 0);

    g_clientConfig.adminAids = {kAccount};
    Run(102);
    EXPECT_EQ(CCmdSwitchTable::Instance().Get(102), 1);
    EXPECT_EQ(Lines().back(), "Chatting Auto Save Start..");
    EXPECT_EQ(CChatLog::Instance().FileName(), "Chat\\Chat002.txt");
    EXPECT_TRUE(CChatLog::Instance().WriteLine("Tamsel : hello"));
    EXPECT_TRUE(CChatLog::Instance().WriteLine("Brisk : hi"));
    const auto bytes = data.Folder().Read("Chat/Chat002.txt");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "Tamsel : hello\r\nBrisk : hi\r\n");

    // Without the privilege a line is not kept even while recording is on.
    g_clientConfig.adminAids.clear();
    EXPECT_FALSE(CChatLog::Instance().WriteLine("lost"));
    g_clientConfig.adminAids = {kAccount};
    Run(102);
    EXPECT_EQ(Lines().back(), "Chatting Auto Save END");
    const auto again = data.Folder().Read("Chat/Chat002.txt");
    EXPECT_EQ(std::string(again.begin(), again.end()), "Tamsel : hello\r\nBrisk : hi\r\n");
    const auto untouched = data.Folder().Read("Chat/Chat.txt");
    EXPECT_EQ(std::string(untouched.begin(), untouched.end()), "old\r\n");
    g_clientConfig.adminAids.clear();
    TestAccess<CChatLog>::Forget(CChatLog::Instance());
}

// The log holds whispers: it is made for the owner alone, never through a link planted
// at its name (even one planted after the name was picked), and every line written is
// in the file once recording ends.
TEST_F(ChatCommands, TheChatLogIsTheOwnersAloneAndNeverFollowsALink)
{
    constexpr int kAccount = 2000078;
    ScopedRestore<int> account{g_sessionMgr.m_accountId, kAccount};
    // Recording the chat is the administrators' feature.
    ScopedRestore<std::vector<int>> admins{g_clientConfig.adminAids, {}};
    const std::string base = data.Folder().Path();
    g_clientConfig.adminAids = {kAccount};
    CChatLog& log = CChatLog::Instance();
    TestAccess<CChatLog>::Forget(log);
    ASSERT_TRUE(log.PickFileName(base));
    EXPECT_EQ(log.FileName(), "Chat\\Chat.txt");
    ASSERT_EQ(symlink((base + "/elsewhere.txt").c_str(), (base + "/Chat/Chat.txt").c_str()), 0);
    EXPECT_TRUE(log.WriteLine("Tamsel : meet at the gate"));
    EXPECT_TRUE(log.WriteLine("Brisk : soon"));
    EXPECT_EQ(log.FileName(), "Chat\\Chat001.txt");
    EXPECT_FALSE(data.Folder().Exists("elsewhere.txt"));
    struct stat st
    {
    };
    ASSERT_EQ(stat((base + "/Chat/Chat001.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    log.Close();
    const auto bytes = data.Folder().Read("Chat/Chat001.txt");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "Tamsel : meet at the gate\r\nBrisk : soon\r\n");
    g_clientConfig.adminAids.clear();
    TestAccess<CChatLog>::Forget(log);
}

TEST_F(ChatCommands, BroadcastsSendThePendingLineInTheirKindsForm)
{
    const std::string before = g_sessionMgr.GetCharName();
    g_sessionMgr.SetCharName("Veyra");
    const auto withText = [](uint16_t id, const std::string& text) {
        Bytes p{static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(text.size() + 5), 0};
        p.insert(p.end(), text.begin(), text.end());
        p.push_back(0);
        return p;
    };
    const std::pair<int, Bytes> cases[] = {
        {1, withText(0x0099, "Veyra: hear")},   {87, withText(0x019C, "Veyra: hear")},
        {90, withText(0x0099, "hear")},         {91, withText(0x019C, "hear")},
        {100, withText(0x0099, "bluehear")},    {101, withText(0x019C, "bluehear")},
    };
    for (const auto& [command, packet] : cases)
    {
        sent.clear();
        g_windowMgr.m_lastChatText = "hear";
        Run(command);
        ASSERT_EQ(sent.size(), 1u) << command;
        EXPECT_EQ(sent[0], packet) << command;
        EXPECT_TRUE(g_windowMgr.m_lastChatText.empty()) << command;
    }
    sent.clear();
    Run(1);
    EXPECT_TRUE(sent.empty()) << "an empty line is not broadcast";
    mode.SendMsg(CChatCommandExecutor::MSG_SEND_00F3_EMPTY);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (Bytes{0xF3, 0x00, 0x02, 0x00}));
    g_sessionMgr.SetCharName(before.c_str());
}

} // namespace

TEST_F(ChatCommands, GreetingsAddressesAndTheCameraCommand)
{
    // "/hi" greets the friends with the words after it, or with its own smile.
    Run(149);
    g_windowMgr.m_lastChatText = "good day ";
    const ChatCommandArgs words{"good", "day", ""};
    Run(149, &words);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[ To Friends ] : (Hi) *^_^*", "[ To Friends ] : (Hi) good day "}));
    EXPECT_EQ(RecordingChatWnd::s_lines[0].second, 0x1EFFFFu);

    // "/web" shows the address in the shared browser window at the screen's size, made on
    // first use; "/show_addressbar" shows and hides the bar of the window in use.
    std::vector<std::unique_ptr<FakeWebPage::State>> pages;
    g_windowMgr.SetWebBrowserMaker([&pages] {
        pages.push_back(std::make_unique<FakeWebPage::State>());
        return std::make_unique<UIWebBrowserWindow>(std::make_unique<FakeWebPage>(*pages.back(), 500),
                                                    CWebBrowser::Hooks{});
    });
    Run(203);
    EXPECT_TRUE(pages.empty()) << "no window to show a bar of";
    for (const char* url : {"example.org/a", "https://example.org/b"})
    {
        const ChatCommandArgs address{url, "", ""};
        Run(206, &address);
    }
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(std::make_pair(pages[0]->width, pages[0]->height), std::make_pair(1024, 768));
    EXPECT_EQ(pages[0]->navigated, (std::vector<std::string>{"http://example.org/a", "https://example.org/b"}));
    Run(203);
    EXPECT_TRUE(pages[0]->addressBar);
    Run(203);
    EXPECT_FALSE(pages[0]->addressBar);
    g_windowMgr.RemoveAllWindows();
    g_windowMgr.SetWebBrowserMaker({});

    // "/setcamera" needs a view.
    const ChatCommandArgs camera{"rotation", "90", ""};
    Run(226, &camera);
    EXPECT_TRUE(sent.empty());
}

TEST_F(ChatCommands, HelpShowsTheScriptsHelpLinesAndThenTheTipTheDieChooses)
{
    CLuaBridge lua;
    lua.Open();
    const std::string script = "HelpMsgStr = { 'first', '', 'third' }\n"
                               "function GetTableSizeForC(name) return #_G[name] end\n"
                               "function getHelpMsg(i) return HelpMsgStr[i] end\n";
    ASSERT_TRUE(lua.RunBuffer(script.c_str(), static_cast<int>(script.size())));
    ScopedRestore<CLuaBridge*> bridge{g_sessionMgr.m_sessionLua, &lua};
    // The tip follows the same draws as the command: a first draw below 4 of 10 shows
    // 921 and 922, else the second and third draws choose 760, 789 or none.
    platform::Random::Seed(7);
    std::vector<std::string> tip;
    if (platform::Random::Next() % 10 < 4)
        tip = {"m921", "m922"};
    else if (platform::Random::Next() % 5 < 2)
        tip = {"m760"};
    else if (platform::Random::Next() % 3 < 2)
        tip = {"m789"};
    platform::Random::Seed(7);
    Run(14);
    std::vector<std::string> expected = {"first", "third"};
    expected.insert(expected.end(), tip.begin(), tip.end());
    EXPECT_EQ(Lines(), expected);

    // Without the scripts' help table only the tip can show.
    RecordingChatWnd::s_lines.clear();
    g_sessionMgr.m_sessionLua = nullptr;
    Run(14);
    for (const std::string& line : Lines())
        EXPECT_TRUE(line == "m921" || line == "m922" || line == "m760" || line == "m789") << line;
}


// "/eqopen" and "/call" ask the server to flip the settings it last reported (0x02D9).
TEST_F(ChatCommands, EquipmentOpenAndCallFlipTheServersSettings)
{
    ScopedRestore<decltype(g_windowSession.configSettings)> settings{g_windowSession.configSettings};
    const auto setting = [this](int kind, int value) {
        CPacketDispatch::Instance().Dispatch(
            mode, PacketReader(PacketWriter(0x02D9).U32(static_cast<uint32_t>(kind)).U32(static_cast<uint32_t>(value)).Done()));
    };
    for (int value : {0, 1})
    {
        SCOPED_TRACE(value);
        setting(0, value);
        setting(1, value);
        CGameMsgHandlers::Instance().ClearStubCalls();
        sent.clear();
        Run(183);
        Run(229);
        const auto calls = Messages();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].msg, 253);
        EXPECT_EQ(calls[0].a, 1 - value);
        EXPECT_EQ(sent, (std::vector<Bytes>{{0xD8, 0x02, 1, 0, 0, 0, static_cast<uint8_t>(1 - value), 0, 0, 0}}));
    }
}


// "/traceai" switched on in a client started inside its data folder empties (or makes)
// "TraceAI.txt" in the client's folder above it and says so; switched off it says that
// and leaves the file alone.
TEST_F(ChatCommands, TraceAiStartsAnEmptyTraceBesideTheDataFolderAndSaysEachWay)
{
    ASSERT_TRUE(data.Folder().Write("client/data/sprite/keep.txt", std::string("x")));
    ASSERT_TRUE(data.Folder().Write("client/TraceAI.txt", std::string("an old trace\r\n")));
    ScopedWorkingFolder working(data.Folder() / "client/data/sprite");
    ASSERT_TRUE(working.Entered());

    Run(160);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0], MsgStr(956));
    EXPECT_EQ(RecordingChatWnd::s_lines[0].second, CChatCommandExecutor::kReplyColour);
    EXPECT_TRUE(data.Folder().Exists("client/TraceAI.txt"));
    EXPECT_TRUE(data.Folder().Read("client/TraceAI.txt").empty());
    EXPECT_FALSE(data.Folder().Exists("client/data/sprite/TraceAI.txt"));

    ASSERT_TRUE(data.Folder().Write("client/TraceAI.txt", std::string("traced\r\n")));
    Run(160);
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[1], MsgStr(957));
    EXPECT_EQ(data.Folder().Read("client/TraceAI.txt").size(), 8u);
}

// A working folder without a data folder in its path gets the trace itself.
TEST_F(ChatCommands, TraceAiOutsideADataFolderTracesInTheWorkingFolder)
{
    ASSERT_TRUE(data.Folder().Write("plain/keep.txt", std::string("x")));
    ScopedWorkingFolder working(data.Folder() / "plain");
    ASSERT_TRUE(working.Entered());
    Run(160);
    EXPECT_TRUE(data.Folder().Exists("plain/TraceAI.txt"));
    EXPECT_EQ(Lines(), (std::vector<std::string>{MsgStr(956)}));
}

// Every number the command tables give, and every number the executor takes, has its
// behaviour, except the numbers that have none: the words that reach the executor do
// something, and a number of the list does nothing at all.
TEST_F(ChatCommands, EveryCommandOfTheTablesHasItsBehaviourAndTheNumbersWithoutOneDoNothing)
{
    // 12 and 13 are the volume words ("/v", "/bv"): the parser fills in the volume, the
    // executor has nothing to do with them.
    static const std::vector<int> kWithout = {2,   12,  13,  20,  58,  59,  65,  97,  98,  116, 135, 137, 138,
                                              166, 167, 168, 170, 171, 192, 195, 196, 197, 200, 201, 202, 204,
                                              210, 213, 214, 220, 230, 231, 232, 233, 234, 236, 240, 242, 243,
                                              244, 245, 246, 247, 251};
    ScopedRestore<std::string> folder{g_currentDirectory, data.Folder().Path()};
    ScopedWorkingFolder working(data.Folder().Path());
    // "/web" opens its page in a page window of the tests' own.
    std::vector<std::unique_ptr<FakeWebPage::State>> pages;
    g_windowMgr.SetWebBrowserMaker([&pages] {
        pages.push_back(std::make_unique<FakeWebPage::State>());
        return std::make_unique<UIWebBrowserWindow>(std::make_unique<FakeWebPage>(*pages.back(), 500),
                                                    CWebBrowser::Hooks{});
    });
    const auto without = [](int id) { return std::find(kWithout.begin(), kWithout.end(), id) != kWithout.end(); };
    std::vector<int> tableIds;
    for (const auto& command : g_sessionMgr.m_chatCommands.ChatCommands())
        tableIds.push_back(command.id);
    for (const auto& command : g_sessionMgr.m_chatCommands.CommandListCommands())
        tableIds.push_back(command.id);
    ASSERT_GT(tableIds.size(), 100u);
    std::vector<int> missing;
    for (int id : tableIds)
        if (!without(id) && !CChatCommandExecutor(mode).Execute(id, nullptr))
            missing.push_back(id);
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);

    std::vector<int> unlisted;
    for (int id = 0; id <= CChatCommandExecutor::kLastCommand; ++id)
        if (CChatCommandExecutor(mode).Execute(id, nullptr) == without(id))
            unlisted.push_back(id);
    EXPECT_TRUE(unlisted.empty()) << ::testing::PrintToString(unlisted);

    // The numbers without behaviour leave no line, no request and no packet.
    RecordingChatWnd::s_lines.clear();
    CGameMsgHandlers::Instance().ClearStubCalls();
    sent.clear();
    for (int id : kWithout)
        Run(id);
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(sent.empty());
    g_windowMgr.RemoveAllWindows();
    g_windowMgr.SetWebBrowserMaker({});
    g_windowMgr.MakeWindow(WID_NEW_CHAT);
}

// "/showname" gives the name balloons the new display at once on the services that have
// the choice (the bigger bold names), and the value the option scripts load is the one an
// accepted login gives them.
TEST_F(ChatCommands, ShowNameSwitchesTheNameBalloonsAtOnceWhereTheServiceHasThem)
{
    ScopedRestore<bool> a{g_clientConfig.nameBalloonA, false};
    ScopedRestore<bool> b{g_clientConfig.nameBalloonB, false};
    ScopedRestore<int> shown{g_loginSession.balloonFlag, 0};
    Run(106);
    EXPECT_TRUE(g_clientConfig.nameBalloonA);
    EXPECT_TRUE(g_clientConfig.nameBalloonB);
    EXPECT_EQ(Lines().back(), MsgStr(722));
    Run(106);
    EXPECT_FALSE(g_clientConfig.nameBalloonA);
    EXPECT_EQ(Lines().back(), MsgStr(723));
    g_serviceType = 1;
    Run(106);
    EXPECT_FALSE(g_clientConfig.nameBalloonA) << "service type 1 has one name display";
    g_serviceType = 0;

    CCmdSwitchTable::Instance().SetCmdOnOff("/showname", 0);
    EXPECT_EQ(g_loginSession.balloonFlag, 0);
    CCmdSwitchTable::Instance().SetCmdOnOff("/showname", 1);
    EXPECT_EQ(g_loginSession.balloonFlag, 1);
}
