// The windows of the game screen that the server or a chat command switches on, on a map
// the player leaves for the next: the camera information (0x0A78), the café mileage
// counter (0x0A15), the roulette icon ("/roulette") and the cash shop's button
// ("/cashshop"). Each is made again at the next
// map entry, or by the window factory, as the packet or the command left it.
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "game/chatcmd/CChatCommandExecutor.h"
#include "game/packets/CPacketDispatch.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "tests/game/GameModeOnMap.h"
#include "tests/game/RecordingChatWnd.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowFactoryAccess.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/cashshop/UInCash_CallWnd.h"
#include "windows/events/UIOpenRoulletteWnd.h"
#include "windows/system/UIMileageWnd.h"
#include "windows/system/UIViewCameraInfoWnd.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace
{

class HudSwitchesOnMap : public ::testing::Test
{
protected:
    HudSwitchesOnMap()
    {
        UIWindowFactory::Register(WID_VIEW_CAMERA_INFO,
                                  [](const UIWindowIdRow&) -> UIWindow* { return new UIViewCameraInfoWnd; });
        UIWindowFactory::Register(WID_MILEAGE,
                                  [](const UIWindowIdRow&) -> UIWindow* { return new UIMileageWnd; });
        UIWindowFactory::Register(WID_OPEN_ROULLETTE,
                                  [](const UIWindowIdRow&) -> UIWindow* { return new UIOpenRoulletteWnd; });
        UIWindowFactory::Register(WID_N_CASH_CALL,
                                  [](const UIWindowIdRow&) -> UIWindow* { return new UInCash_CallWnd; });
        UIWindowFactory::Register(WID_NEW_CHAT,
                                  [](const UIWindowIdRow&) -> UIWindow* { return new RecordingChatWnd; });
        RecordingChatWnd::s_lines.clear();
        // The map entry made a chat window of its own before this one was registered.
        g_windowMgr.DeleteWindow(WID_NEW_CHAT);
        g_windowMgr.ProcessInput();
        g_windowMgr.MakeWindow(WID_NEW_CHAT);
        g_sessionMgr.m_chatCommands.BuildCommandTables(0, 0);
    }
    ~HudSwitchesOnMap() override
    {
        g_windowMgr.RemoveAllWindows();
        g_windowMgr.DeleteWindow(WID_NEW_CHAT);
        for (int id : {WID_VIEW_CAMERA_INFO, WID_MILEAGE, WID_OPEN_ROULLETTE, WID_N_CASH_CALL, WID_NEW_CHAT})
            TestAccess<UIWindowFactory>::Remove(id);
        RecordingChatWnd::s_lines.clear();
    }

    void Receive(const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(on.mode, PacketReader(bytes)));
    }
    // The line as the chat window hands it to the game.
    void Type(const std::string& line)
    {
        int command = 0;
        std::array<std::string, 3> args;
        g_sessionMgr.m_chatCommands.ParseChatCommand(line.c_str(), &command, args.data());
        on.mode.SendMsg(CChatCommandExecutor::MSG_RUN_CHAT_COMMAND, command,
                        reinterpret_cast<intptr_t>(&args[0]), reinterpret_cast<intptr_t>(&args[1]),
                        reinterpret_cast<intptr_t>(&args[2]));
    }
    // The server moves the player: the map is entered again.
    void ChangeMap()
    {
        on.mode.ClearWorldObjects();
        on.mode.ResetMapState();
        g_windowMgr.ProcessInput();
    }
    static std::vector<uint8_t> CameraToggle()
    {
        return PacketWriter(0x0A78).U8(1).U32(0).U32(0).U32(0).Done();
    }
    static std::vector<uint8_t> Mileage(uint8_t active, int8_t background, int32_t points, int32_t elapsed)
    {
        return PacketWriter(0x0A15)
            .U8(active)
            .U8(static_cast<uint8_t>(background))
            .U32(static_cast<uint32_t>(points))
            .U32(static_cast<uint32_t>(elapsed))
            .Done();
    }
    static int Shown(int id)
    {
        const UIWindow* w = g_windowMgr.GetWindow(id);
        return w ? w->m_show : -1;
    }

    ScopedRestore<int> camera{g_windowMgr.m_cameraInfoShown, 0};
    ScopedRestore<int> mileageSwitch{g_windowMgr.m_mileageButtonShown, 1};
    ScopedRestore<int> rouletteSwitch{g_windowMgr.m_rouletteButtonShown, 0};
    ScopedRestore<int> cashSwitch{g_windowMgr.m_cashButtonShown, 1};
    ScopedRestore<std::array<CSessionMgr::ItemList, CSessionMgr::kCashShopTabs>> cashTabs{
        g_sessionMgr.m_cashShopTabs};
    ScopedRestore<CSessionMgr::MileageNotice> mileage{g_sessionMgr.m_mileage, {}};
    testsupport::ManualClock clock{50000};
    GameModeOnMap on{
        {"........", "........", "........", "........", "........", "........", "........", "........"}};
};

} // namespace

TEST_F(HudSwitchesOnMap, TheCameraWindowComesBackOnTheNextMapWhileTheServerLeftItOn)
{
    ChangeMap();
    EXPECT_EQ(Shown(WID_VIEW_CAMERA_INFO), -1) << "off until the server turns it on";
    Receive(CameraToggle());
    EXPECT_EQ(Shown(WID_VIEW_CAMERA_INFO), 1);
    ChangeMap();
    EXPECT_EQ(Shown(WID_VIEW_CAMERA_INFO), 1) << "the next map makes it again";

    Receive(CameraToggle());
    using Lines = std::vector<std::pair<std::string, uint32_t>>;
    EXPECT_EQ(RecordingChatWnd::s_lines,
              (Lines{{"Camera Info On", 0x64FFFF}, {"Camera Info Off", 0x64FFFF}}));
    EXPECT_EQ(Shown(WID_VIEW_CAMERA_INFO), 0);
    ChangeMap();
    EXPECT_EQ(Shown(WID_VIEW_CAMERA_INFO), -1);
    // Made by anyone while off, it stays hidden; the next toggle shows it.
    g_windowMgr.MakeWindow(WID_VIEW_CAMERA_INFO);
    EXPECT_EQ(Shown(WID_VIEW_CAMERA_INFO), 0);
    Receive(CameraToggle());
    EXPECT_EQ(RecordingChatWnd::s_lines.back().first, "Camera Info On");
    EXPECT_EQ(Shown(WID_VIEW_CAMERA_INFO), 1);
}

TEST_F(HudSwitchesOnMap, TheMileageCounterShowsTheServersValuesAndKeepsCountingOnTheNextMap)
{
    // 12 points, 100 seconds of the hour gone, the second background; the next map
    // opens the counter again where it had got to.
    Receive(Mileage(1, 2, 12, 100));
    const struct
    {
        bool changeMap;
        uint32_t waitMs;
        const char* time;
    } steps[] = {
        {false, 0, "58 : 20"}, {false, 3000, "58 : 17"}, {true, 0, "58 : 17"}, {false, 1000, "58 : 16"}};
    for (const auto& step : steps)
    {
        if (step.changeMap)
            ChangeMap();
        auto* counter = dynamic_cast<UIMileageWnd*>(g_windowMgr.GetWindow(WID_MILEAGE));
        ASSERT_NE(counter, nullptr);
        clock.Advance(step.waitMs);
        counter->OnProcess();
        EXPECT_EQ(counter->m_show, 1);
        EXPECT_EQ(counter->TimeText(), step.time);
        EXPECT_EQ(counter->Points(), 12);
    }

    // An inactive notice hides it, and no later map opens it.
    Receive(Mileage(0, 1, 12, 0));
    EXPECT_EQ(Shown(WID_MILEAGE), 0);
    ChangeMap();
    EXPECT_EQ(Shown(WID_MILEAGE), -1);

    // The chat command hides it and clears its switch: the next map makes it hidden.
    Receive(Mileage(1, 1, 40, 0));
    EXPECT_EQ(Shown(WID_MILEAGE), 1);
    on.mode.SendMsg(CChatCommandExecutor::MSG_RUN_CHAT_COMMAND, 217);
    EXPECT_EQ(Shown(WID_MILEAGE), 0);
    ChangeMap();
    EXPECT_EQ(Shown(WID_MILEAGE), 0);
    Receive(Mileage(1, 1, 41, 0));
    EXPECT_EQ(Shown(WID_MILEAGE), 0);
}

TEST_F(HudSwitchesOnMap, TheRouletteIconStandsOnEveryMapAsTheChatCommandLeftIt)
{
    ChangeMap();
    EXPECT_EQ(Shown(WID_OPEN_ROULLETTE), 0) << "made with the map, hidden while its switch is off";
    Type("/roulette");
    EXPECT_EQ(Shown(WID_OPEN_ROULLETTE), 1);
    ChangeMap();
    EXPECT_EQ(Shown(WID_OPEN_ROULLETTE), 1) << "the next map shows it again";
    Type("/roulette");
    EXPECT_EQ(Shown(WID_OPEN_ROULLETTE), 0);
    ChangeMap();
    EXPECT_EQ(Shown(WID_OPEN_ROULLETTE), 0);
    g_windowMgr.MakeWindow(WID_OPEN_ROULLETTE);
    EXPECT_EQ(Shown(WID_OPEN_ROULLETTE), 0) << "made by anyone, it shows as the command left it";
}

TEST_F(HudSwitchesOnMap, TheCashButtonShowsOnceTheServerListsGoodsUntilTheChatCommandHidesIt)
{
    const auto goods = PacketWriter(0x08CA).LengthField().U16(1).U16(0).U32(501).U32(100).Done();
    Receive(goods);
    EXPECT_EQ(Shown(WID_N_CASH_CALL), 1);
    Type("/cashshop");
    EXPECT_EQ(Shown(WID_N_CASH_CALL), 0);
    Receive(goods);
    EXPECT_EQ(Shown(WID_N_CASH_CALL), 0) << "another list leaves the player's choice";
    ChangeMap();
    g_windowMgr.MakeWindow(WID_N_CASH_CALL);
    EXPECT_EQ(Shown(WID_N_CASH_CALL), 0) << "made again, it stays hidden";
    Type("/cashshop");
    EXPECT_EQ(Shown(WID_N_CASH_CALL), 1);
}
