// The memorial dungeon's packets as the map server sends them: over the connection into
// the game mode's dispatch, to the real window, the chat and the message box. The end of
// the dungeon's connection closes the window, drops the connection, tells the player in a
// box and goes back to the login, unless the program is closing meanwhile.
#include "app/CModeMgr.h"
#include "app/net/PacketWriter.h"
#include "foundation/shell/AppGlobals.h"
#include "game/mode/MemorialDunState.h"
#include "tests/game/GameModeOnMap.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/support/CModeMgrAccess.h"
#include "tests/support/MapClientConnection.h"
#include "tests/support/ScriptedMapServer.h"
#include "tests/windows/PlayBarFixture.h"
#include "ui/UIMessageBox.h"
#include "ui/UIWindowId.h"
#include "windows/battle/UIMemorialDunWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

class MemorialDungeonTraffic : public PlayBarFixture
{
protected:
    MemorialDungeonTraffic()
    {
        PlayBarWindows::InstallHooks();
        MemorialDunState::Reset();
        server.server.SetIdMode(LoopbackServer::IdMode::Raw);
        server.Start();
    }
    ~MemorialDungeonTraffic() override
    {
        mode.step = nullptr;
        mapclient::Close();
        g_quitFlag = 0;
        TestAccess<CModeMgr>::Reset(g_modeMgr);
        MemorialDunState::Reset();
    }

    // The server sends the packet; the game mode reads it from the connection.
    void Arrive(const std::vector<uint8_t>& bytes)
    {
        server.Push(bytes);
        ASSERT_TRUE(mapclient::PumpUntilQueued(static_cast<int>(bytes.size())));
        map.mode.PollNetwork();
    }
    static UIMemorialDunWnd* Window()
    {
        return dynamic_cast<UIMemorialDunWnd*>(g_windowMgr.GetWindow(WID_MEMORIAL_DUN));
    }
    static std::vector<uint8_t> Queued(const std::string& name, int position)
    {
        return PacketWriter(0x02CB).Text(name, 61).U16(static_cast<uint16_t>(position)).Done();
    }
    // The chat lines since the last call, with their colours.
    static std::vector<std::pair<std::string, uint32_t>> TakeChat()
    {
        auto lines = std::move(RecordingChatWnd::s_lines);
        RecordingChatWnd::s_lines.clear();
        return lines;
    }

    GameModeOnMap map{{"....", "...."}};
    NumberedMsgStrings texts{map.data};
    ScriptedMapServer server;
};

} // namespace

TEST_F(MemorialDungeonTraffic, TheEndOfTheConnectionClosesTheWindowAsksAndGoesBackToTheLogin)
{
    const struct
    {
        const char* what;
        bool quitUnderTheBox;
        int nextMode;
    } cases[] = {
        {"the player answers", false, CModeMgr::MODE_LOGIN},
        {"the program closes meanwhile", true, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(mapclient::Connect(server.server));
        const int closedBefore = server.server.ClosedCount();
        Arrive(Queued("Hollow Spire", 3));
        ASSERT_NE(Window(), nullptr);
        EXPECT_EQ(Window()->m_show, 1);
        EXPECT_EQ(MemorialDunState::QueuePosition(), 3);

        TestAccess<CModeMgr>::Reset(g_modeMgr);
        g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_GAME);
        std::string shown;
        int boxWidth = 0, boxHeight = 0;
        bool windowGoneUnderTheBox = false;
        mode.step = [&](int) {
            auto* box = dynamic_cast<UIMessageBox*>(g_windowMgr.m_modalWnd);
            if (!box)
                return;
            shown = box->ShownText();
            boxWidth = box->m_width;
            boxHeight = box->m_height;
            windowGoneUnderTheBox = Window() == nullptr;
            if (c.quitUnderTheBox)
                g_quitFlag = 1;
            else
                g_windowMgr.OnEnterKey();
        };
        Arrive(PacketWriter(0x02D5).Done());
        mode.step = nullptr;
        g_quitFlag = 0;

        EXPECT_EQ(shown, "m1349");
        EXPECT_EQ(boxWidth, 280);
        EXPECT_EQ(boxHeight, 120);
        EXPECT_TRUE(windowGoneUnderTheBox) << "the window closes before the box asks";
        EXPECT_EQ(MemorialDunState::Name(), "") << "the dungeon is forgotten with its window";
        EXPECT_EQ(g_modeMgr.GetNextModeType(), c.nextMode);
        EXPECT_TRUE(mapclient::PumpUntil([&] { return server.server.ClosedCount() == closedBefore + 1; }))
            << "the server sees the connection end";
        g_windowMgr.ProcessInput();
        mapclient::Close();
    }
}

TEST_F(MemorialDungeonTraffic, EndsOfTheQueueAndOfTheDungeonAreToldInTheChat)
{
    ASSERT_TRUE(mapclient::Connect(server.server));
    const struct
    {
        std::vector<uint8_t> end;
        const char* line;
    } cases[] = {
        {PacketWriter(0x02CC).U16(static_cast<uint16_t>(-1)).Done(), "m1345"},
        {PacketWriter(0x02CE).U32(1).U32(0).Done(), "m1346"},
        {PacketWriter(0x02CE).U32(3).U32(0).Done(), "m1348"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.line);
        Arrive(Queued("Hollow Spire", 1));
        ASSERT_NE(Window(), nullptr);
        TakeChat();
        Arrive(c.end);
        g_windowMgr.OnProcess();
        EXPECT_EQ(Window(), nullptr);
        EXPECT_EQ(TakeChat(), (std::vector<std::pair<std::string, uint32_t>>{{c.line, 0x64FFFF}}));
    }
    // Without the window the connection's end is not the dungeon's: nothing happens.
    Arrive(PacketWriter(0x02D5).Done());
    EXPECT_EQ(g_windowMgr.m_modalWnd, nullptr);
    EXPECT_EQ(server.server.ClosedCount(), 0);
}
