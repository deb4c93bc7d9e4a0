#include "app/CModeMgr.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "game/mode/CGameMode.h"
#include "game/packets/CPacketDispatch.h"
#include "game/replay/CReplayMgr.h"
#include "game/replay/CReplayStream.h"
#include "platform/time/Clock.h"
#include "session/CNavigationMgr.h"
#include "session/CSessionMgr.h"
#include "ui/UIDragInfo.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/game/RecordingActor.h"
#include "tests/support/MapClientConnection.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/ScopedWorkingFolder.h"
#include "tests/support/ScriptedMapServer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{

using Bytes = std::vector<uint8_t>;
constexpr int kReplayOwnId = 2000001;

// What a playback hands a packet case, kept while the guard lives.
class CaughtPackets
{
public:
    explicit CaughtPackets(uint16_t id) : m_id(id), m_old(CPacketDispatch::Instance().GetHandler(id))
    {
        CPacketDispatch::Instance().SetHandler(id, [this](CGameMode&, const PacketReader& p) {
            packets.emplace_back(p.Data(), p.Data() + p.Size());
        });
    }
    ~CaughtPackets() { CPacketDispatch::Instance().SetHandler(m_id, m_old); }
    CaughtPackets(const CaughtPackets&) = delete;
    CaughtPackets& operator=(const CaughtPackets&) = delete;

    std::vector<Bytes> packets;

private:
    uint16_t m_id;
    CPacketDispatch::Handler m_old;
};

// A window that keeps the drops and the messages it gets.
class DropTarget : public UIWindow
{
public:
    inline static std::vector<std::pair<int, UIDragInfo>> s_drops; // window id, record
    inline static std::vector<std::array<intptr_t, 3>> s_messages;  // window id, msg, a
    void OnDrop(int, int, UIDragInfo* drag) override { s_drops.emplace_back(m_id, *drag); }
    int64_t SendMsg(UIWindow*, int msg, intptr_t a, intptr_t, intptr_t, intptr_t) override
    {
        // The manager hands a new window its layout (34): not the drop's.
        if (msg != 34)
            s_messages.push_back({m_id, msg, a});
        return 0;
    }
};

} // namespace

// A drop the window manager recorded comes back to its window as it was dropped; an item
// the rules let into the storage goes to the storage window, never one dropped on the
// shortcut bar.
TEST(ReplayRecording, RecordedDropsReachTheirWindowsAgain)
{
    ScopedRestore<int> playing{g_replayPlaying, 0};
    ScopedRestore<UIReplayHooks> hooks{g_uiReplayHooks, {}};
    std::vector<Bytes> recorded;
    g_uiReplayHooks.isRecording = [] { return true; };
    g_uiReplayHooks.record = [&recorded](const Bytes& record, bool) { recorded.push_back(record); };
    DropTarget::s_drops.clear();
    DropTarget::s_messages.clear();
    for (int id : {WID_ITEM_STORE, WID_SHORT_CUT})
    {
        UIWindowFactory::Register(id, [](const UIWindowIdRow&) { return new DropTarget; });
        g_windowMgr.DeleteWindow(id);
        g_windowMgr.MakeWindow(id);
    }
    UIDragInfo drag;
    drag.values[0] = 1; // from the inventory
    drag.values[6] = 2;
    drag.flag = 1;
    std::strcpy(drag.texts[1], "1201");
    drag.value = 77;
    drag.bytes[15] = 9;
    drag.values2[1] = -4;
    drag.pairs[3] = {5, 123456};
    drag.last = 3;
    for (int id : {WID_ITEM_STORE, WID_SHORT_CUT})
        g_windowMgr.GetWindow(id)->RecordDropEvent(5, 6, &drag, -1);
    ASSERT_EQ(recorded.size(), 2u);
    EXPECT_EQ(recorded[0].size(), 401u);

    CGameMode mode;
    g_replayPlaying = 1;
    for (const Bytes& event : recorded)
        mode.ReplayUIEvent(PacketReader(event));
    ASSERT_EQ(DropTarget::s_drops.size(), 2u);
    for (const auto& [id, got] : DropTarget::s_drops)
    {
        EXPECT_EQ(std::vector<int>(got.values, got.values + 8), std::vector<int>(drag.values, drag.values + 8));
        EXPECT_STREQ(got.texts[1], "1201");
        EXPECT_EQ(got.value, 77);
        EXPECT_EQ(got.bytes[15], 9);
        EXPECT_EQ(got.values2[1], -4);
        EXPECT_EQ(got.pairs[3].value, 123456);
        EXPECT_EQ(got.last, 3);
    }
    EXPECT_EQ(DropTarget::s_messages, (std::vector<std::array<intptr_t, 3>>{{WID_ITEM_STORE, 29, 1201}}));
    // A navigation event reaches only the navigation window.
    UIWindowFactory::Register(WID_NAVIGATION_V4, [](const UIWindowIdRow&) { return new DropTarget; });
    g_windowMgr.MakeWindow(WID_NAVIGATION_V4);
    DropTarget::s_messages.clear();
    for (int window : {WID_NAVIGATION_V4, WID_ITEM_STORE})
        mode.ReplayUIEvent(PacketReader(PacketWriter(0x08AE).U16(908).U16(22).U32(static_cast<uint32_t>(window))
                                            .U32(39).U32(2).U32(0).Done()));
    EXPECT_EQ(DropTarget::s_messages, (std::vector<std::array<intptr_t, 3>>{{WID_NAVIGATION_V4, 39, 2}}));
    g_windowMgr.DeleteWindow(WID_NAVIGATION_V4);
    UIWindowFactory::Unregister(WID_NAVIGATION_V4);
    // A drop cut short reads nothing past its end: the rest of the record is blank.
    Bytes cut(recorded[0].begin(), recorded[0].begin() + 60);
    cut[4] = 60;
    cut[5] = 0;
    mode.ReplayUIEvent(PacketReader(cut));
    ASSERT_EQ(DropTarget::s_drops.size(), 3u);
    EXPECT_STREQ(DropTarget::s_drops[2].second.texts[1], "");
    EXPECT_EQ(DropTarget::s_drops[2].second.value, 0);
    for (int id : {WID_ITEM_STORE, WID_SHORT_CUT})
    {
        g_windowMgr.DeleteWindow(id);
        UIWindowFactory::Unregister(id);
    }
}

// A map is recorded while the map server shows actors: the actor already in view goes
// into the file as its entry packet, the later traffic as records. Played back, the
// map's entry hands the entry packet to its case and the records come out at their
// recorded times, with nothing sent to any server.
TEST(ReplayRecording, RecordedMapTrafficPlaysBackAtItsPace)
{
    ScopedRestore<int> account{g_sessionMgr.m_accountId, kReplayOwnId};
    ScopedRestore<std::function<CGameObject*()>> makePlayer{g_worldHooks.makePlayer,
                                                            [] { return new RecordingActor(kReplayOwnId, 1); }};
    ScopedRestore<int> playing{g_replayPlaying, 0};
    ScopedTempFolder folder;
    std::error_code error;
    std::filesystem::create_directories(folder / "Replay", error);
    ScopedWorkingFolder inside(folder.Path());
    ASSERT_TRUE(inside.Entered());
    CReplayStream& stream = *CReplayStream::GetInstance();
    CReplayMgr& manager = *CReplayMgr::GetInstance();
    manager.SetUseGivenName(false);
    CReplayStream::ResetPeriodicFlushCount();
    platform::ManualClock clock(100000);
    const std::vector<std::string> rows(8, "........");

    {
        GameModeOnMap map(rows);
        g_modeMgr.Reset();
        g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
        ScriptedMapServer server;
        server.server.SetIdMode(LoopbackServer::IdMode::Raw);
        server.Start();
        ASSERT_TRUE(mapclient::Connect(server.server));
        const auto deliver = [&map](size_t bytes) {
            ASSERT_TRUE(mapclient::PumpUntilQueued(static_cast<int>(bytes)));
            map.mode.PollNetwork();
        };
        deliver(server.ActorAppears(150077, 0, 1, 3, 4, "Brannoc"));
        ASSERT_NE(map.mode.GetWorld()->GetActorByAID(150077), nullptr);

        g_navigationMgr.searchText = "brackwood";
        g_navigationMgr.guidanceState = 2;
        map.mode.SendMsg(274);
        ASSERT_EQ(stream.GetMode(), CReplayStream::MODE_RECORDING);
        g_navigationMgr.Clear();
        clock.Advance(500);
        deliver(server.ActorAppears(150078, 0, 1, 5, 5, "Cadoc"));
        clock.Advance(700);
        deliver(server.ActorSays(150078, "Cadoc : well met"));
        clock.Advance(300);
        map.mode.SendMsg(275);
        EXPECT_EQ(stream.GetMode(), CReplayStream::MODE_IDLE);
        mapclient::Close();
        g_modeMgr.Reset();
    }
    ASSERT_TRUE(folder.Exists("Replay/VelkarisReplay_0001.rrf"));

    manager.SetStream(&stream);
    manager.RefreshList();
    ASSERT_TRUE(manager.Select(0));
    ASSERT_EQ(manager.OpenFile(CReplayStream::OPEN_READ), CReplayMgr::OPEN_DONE);
    EXPECT_EQ(stream.GetHeader().duration, 1500u);
    EXPECT_EQ(stream.GetSignatureCopy(), stream.GetSignature());
    stream.SetMode(CReplayStream::MODE_PAUSED);
    {
        CaughtPackets standing(0x09FF);
        GameModeOnMap map(rows);
        g_modeMgr.Reset();
        g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
        // The actor in view at the start comes back as its standing entry packet.
        ASSERT_EQ(standing.packets.size(), 1u);
        const PacketReader entry(standing.packets[0]);
        EXPECT_EQ(entry.U16(2), 84u + 7u);
        EXPECT_EQ(entry.U32(5), 150077u);
        EXPECT_EQ(entry.Text(84, 7), "Brannoc");
        // So does the navigation state.
        EXPECT_EQ(g_navigationMgr.searchText, "brackwood");
        EXPECT_EQ(g_navigationMgr.GetGuidanceState(), 2);
        g_navigationMgr.Clear();

        CWorld& world = *map.mode.GetWorld();
        map.mode.SendMsg(276); // play
        ASSERT_EQ(stream.GetMode(), CReplayStream::MODE_PLAYING);
        const auto frame = [&](uint32_t ms) {
            clock.Advance(ms);
            if (stream.AdvanceClock() == 0)
                return;
            map.mode.PollNetwork();
        };
        frame(16);
        frame(400);
        EXPECT_EQ(world.GetActorByAID(150078), nullptr);
        frame(100);
        ASSERT_NE(world.GetActorByAID(150078), nullptr);
        EXPECT_EQ(world.GetActorByAID(150078)->GetCellX(), 5);
        // Twice as fast: the line said 700 ms later comes 350 ms later.
        map.mode.SendMsg(279);
        EXPECT_FLOAT_EQ(stream.GetSpeed(), 2.0f);
        const size_t before = stream.GetRecordCount();
        frame(340);
        EXPECT_EQ(stream.GetRecordCount(), before);
        frame(20);
        EXPECT_EQ(stream.GetRecordCount(), before + 1);
        map.mode.SendMsg(277); // pause
        EXPECT_EQ(stream.GetMode(), CReplayStream::MODE_PAUSED);
        g_modeMgr.Reset();
    }
    stream.SetMode(CReplayStream::MODE_IDLE);
    stream.CloseFile();
    manager.SetUseGivenName(true);
}

// The game mode's own events: a chat room without its password, a skill use only for
// the recorded skill, a whisper only while chat is recorded. Replayed, their texts stay
// inside the event however long the lengths it claims.
TEST(ReplayRecording, GameModeEventsAreRecordedAndReplayedWithinTheirBounds)
{
    ScopedRestore<int> playing{g_replayPlaying, 0};
    ScopedTempFolder folder;
    std::error_code error;
    std::filesystem::create_directories(folder / "Replay", error);
    ScopedWorkingFolder inside(folder.Path());
    platform::ManualClock clock(100);
    CReplayStream& stream = *CReplayStream::GetInstance();
    stream.ResetHeader();
    ASSERT_TRUE(stream.Open("Replay\\events.rrf", CReplayStream::OPEN_WRITE));
    ASSERT_EQ(stream.FlushFile(CReplayStream::FLUSH_START), 1);
    stream.MarkPacketStreamStart();
    stream.StartClock();

    CGameMode mode;
    mode.m_chatRoomTitle = "Hall";
    mode.m_chatRoomPassword = "secret";
    mode.m_chatRoomValues = {1, 2, 3, 4};
    mode.RecordChatRoomEvent(); // not recording yet: nothing
    stream.SetMode(CReplayStream::MODE_RECORDING);
    mode.RecordChatRoomEvent();
    EXPECT_TRUE(mode.RecordSkillUseEvent(69, 10000, 77, 3));
    EXPECT_FALSE(mode.RecordSkillUseEvent(69, 28, 77, 3));
    mode.RecordWhisperEvent("Cadoc", "see you");
    uint8_t noChat[7] = {1, 1, 1, 1, 1, 1, 0};
    stream.SetOptionFlags(noChat, sizeof noChat);
    mode.RecordWhisperEvent("Cadoc", "not kept");
    const uint8_t allOn[7] = {1, 1, 1, 1, 1, 1, 1};
    stream.SetOptionFlags(allOn, sizeof allOn);
    EXPECT_EQ(CGameMode::StopReplayRecording(), 0u); // under a second
    EXPECT_EQ(CGameMode::StopReplayRecording(), 0u); // nothing recording any more

    ASSERT_TRUE(stream.Open("Replay\\events.rrf", CReplayStream::OPEN_READ)) << stream.GetError();
    ASSERT_EQ(stream.GetHeader().recordCount, 3u);
    stream.SetMode(CReplayStream::MODE_PLAYING);
    uint8_t buffer[512];
    uint16_t id = 0, length = 0;
    std::vector<Bytes> events;
    while (stream.ReadNextPacket(buffer, sizeof buffer, &id, &length))
        events.emplace_back(buffer, buffer + length);
    ASSERT_EQ(events.size(), 3u);
    const PacketReader room(events[0]);
    EXPECT_EQ(room.U16(2), 904u);
    EXPECT_EQ(room.U16(4), 34u);
    EXPECT_EQ(room.U32(6), 4u);
    EXPECT_EQ(room.U32(10), 0u); // no password
    EXPECT_EQ(room.Size(), 34u);
    EXPECT_EQ(room.Text(30, 4), "Hall");
    const PacketReader skill(events[1]);
    EXPECT_EQ(skill.U16(2), 905u);
    EXPECT_EQ(skill.U16(4), 22u);
    EXPECT_EQ(skill.U32(14), 77u);
    const PacketReader whisper(events[2]);
    EXPECT_EQ(whisper.U16(4), 254u);
    EXPECT_EQ(whisper.Text(6, 25), "Cadoc");
    EXPECT_EQ(whisper.Text(31, 223), "see you");

    // Replayed: the texts land in the mode, bounded by the event.
    stream.SetMode(CReplayStream::MODE_IDLE);
    mode.ReplayUIEvent(room);
    EXPECT_EQ(mode.m_serverTexts[0], ""); // not playing: nothing
    g_replayPlaying = 1;
    mode.ReplayUIEvent(room);
    EXPECT_EQ(mode.m_serverTexts[0], "Hall");
    EXPECT_EQ(mode.m_serverValues[3], 4);
    mode.ReplayUIEvent(whisper);
    EXPECT_EQ(mode.m_whisperTexts[0], "Cadoc");
    EXPECT_EQ(mode.m_whisperTexts[1], "see you");
    Bytes lying = events[0];
    lying[6] = 0xFF;
    lying[7] = 0xFF; // a title of 65535 bytes in a 34-byte event
    lying[10] = 0x40;
    mode.ReplayUIEvent(PacketReader(lying));
    EXPECT_EQ(mode.m_serverTexts[0], "Hall");
    EXPECT_EQ(mode.m_serverTexts[1], "");
    stream.SetMode(CReplayStream::MODE_IDLE);
    stream.CloseFile();
}

// A recording held across a map change takes up again on the new map, with its bar made
// again where it stood.
TEST(ReplayRecording, TheRecordingBarComesBackWhereItStood)
{
    UIWindowFactory::Register(WID_REPLAY_REC_CONTROL, [](const UIWindowIdRow&) -> UIWindow* { return new DropTarget; });
    CReplayStream& stream = *CReplayStream::GetInstance();
    struct Restore
    {
        CReplayStream& stream;
        std::array<int, 2> at = stream.GetRecordBarPosition();
        ~Restore()
        {
            stream.SetMode(CReplayStream::MODE_IDLE);
            stream.SetRecordBarPosition(at[0], at[1]);
            UIWindowFactory::Unregister(WID_REPLAY_REC_CONTROL);
        }
    } restore{stream};
    stream.SetRecordBarPosition(412, 87);
    stream.SetMode(CReplayStream::MODE_RECORDING_HELD);
    DropTarget::s_messages.clear();

    GameModeOnMap map{std::vector<std::string>(8, "........")};
    EXPECT_EQ(stream.GetMode(), CReplayStream::MODE_RECORDING);
    UIWindow* bar = g_windowMgr.GetWindow(WID_REPLAY_REC_CONTROL);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->m_x, 412);
    EXPECT_EQ(bar->m_y, 87);
    EXPECT_EQ(DropTarget::s_messages, (std::vector<std::array<intptr_t, 3>>{{WID_REPLAY_REC_CONTROL, 123, 0}}));
}
