#include "actor/CItem.h"
#include "app/CModeMgr.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "game/packets/CPacketDispatch.h"
#include "game/replay/CReplayMgr.h"
#include "game/replay/CReplayStream.h"
#include "platform/time/Clock.h"
#include "data/item/ItemTables.h"
#include "data/navigation/CNavigationMgr.h"
#include "session/CSessionMgr.h"
#include "ui/CCooltimerMgr.h"
#include "ui/UIDragInfo.h"
#include "ui/UIMessageBox.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/hud/UIShortcutSlots.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include "tests/game/CCoolTimeGaugeAccess.h"
#include "tests/game/CReplayStreamAccess.h"
#include "tests/game/GameModeOnMap.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/game/RecordingActor.h"
#include "tests/support/CModeMgrAccess.h"
#include "tests/support/CNavigationMgrAccess.h"
#include "tests/support/CPacketDispatchAccess.h"
#include "tests/support/ManualClock.h"
#include "tests/support/MapClientConnection.h"
#include "tests/support/NavigationMaps.h"
#include "tests/support/RefusedFileSteps.h"
#include "tests/support/ReplayFileFixture.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/ScopedWorkingFolder.h"
#include "tests/support/ScriptedMapServer.h"
#include "tests/support/UIWindowFactoryAccess.h"
#include "tests/ui/UITestWindows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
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
    explicit CaughtPackets(uint16_t id)
        : m_id(id), m_old(TestAccess<CPacketDispatch>::GetHandler(CPacketDispatch::Instance(), id))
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
    g_uiReplayHooks.isPlaying = [] { return true; };
    // The item that went into the storage keeps its drag until the storage is done with
    // it; the one dropped on the shortcut bar ends its drag at once.
    mode.ReplayUIEvent(PacketReader(recorded[0]));
    EXPECT_EQ(mode.m_drag.sourceKind, 1);
    EXPECT_EQ(mode.m_drag.idText, "1201");
    mode.ReplayUIEvent(PacketReader(recorded[1]));
    EXPECT_EQ(mode.m_drag.sourceKind, 0);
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
    // The storage is told the item of the drop's id text as the item table knows it: 1201
    // is not in the table yet, so the fallback entry's 0.
    EXPECT_EQ(DropTarget::s_messages, (std::vector<std::array<intptr_t, 3>>{{WID_ITEM_STORE, 29, 0}}));
    {
        ItemDescEntry(1201).identifiedDisplayName = "Sabre";
        const ScopeExit tables{[] { ClearItemTables(); }};
        struct Case
        {
            int type;
            const char* idText;
            intptr_t told;
        } cases[] = {
            {2, "1201", 1201},
            {4, "1201", 1201},
            {4, "1202", 0},               // not in the table
            {4, "4294968497", 0},         // no item id of 32 bits
            {6, "4294968497", 4294968497}, // a card keeps the number whole
            {6, "1202", 1202},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.idText);
            UIDragInfo one = drag;
            one.values[6] = c.type;
            std::strcpy(one.texts[1], c.idText);
            recorded.clear();
            DropTarget::s_messages.clear();
            g_windowMgr.GetWindow(WID_ITEM_STORE)->RecordDropEvent(5, 6, &one, -1);
            ASSERT_EQ(recorded.size(), 1u);
            mode.ReplayUIEvent(PacketReader(recorded[0]));
            EXPECT_EQ(DropTarget::s_messages, (std::vector<std::array<intptr_t, 3>>{{WID_ITEM_STORE, 29, c.told}}));
        }
        DropTarget::s_drops.resize(2);
        DropTarget::s_messages.clear();
    }
    // A navigation event reaches only the navigation window.
    UIWindowFactory::Register(WID_NAVIGATION_V4, [](const UIWindowIdRow&) { return new DropTarget; });
    g_windowMgr.MakeWindow(WID_NAVIGATION_V4);
    DropTarget::s_messages.clear();
    for (int window : {WID_NAVIGATION_V4, WID_ITEM_STORE})
        mode.ReplayUIEvent(PacketReader(PacketWriter(0x08AE).U16(908).U16(22).U32(static_cast<uint32_t>(window))
                                            .U32(6).U32(2).U32(0).Done()));
    // Only its button press: any other message might read a pointer from the file.
    mode.ReplayUIEvent(PacketReader(PacketWriter(0x08AE).U16(908).U16(22).U32(WID_NAVIGATION_V4)
                                        .U32(98).U32(2).U32(16).Done()));
    EXPECT_EQ(DropTarget::s_messages, (std::vector<std::array<intptr_t, 3>>{{WID_NAVIGATION_V4, 6, 2}}));
    g_windowMgr.DeleteWindow(WID_NAVIGATION_V4);
    TestAccess<UIWindowFactory>::Remove(WID_NAVIGATION_V4);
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
        TestAccess<UIWindowFactory>::Remove(id);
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
    TestAccess<CReplayStream>::ResetPeriodicFlushCount();
    testsupport::ManualClock clock(100000);
    const std::vector<std::string> rows(8, "........");

    {
        GameModeOnMap map(rows);
        TestAccess<CModeMgr>::Reset(g_modeMgr);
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
        const std::vector<uint8_t> stones =
            PacketWriter(0x009D).U32(880001).U32(909).U8(1).U16(3).U16(5).U16(12).U8(4).U8(4).Done();
        server.Push(stones);
        deliver(stones.size());
        ASSERT_NE(map.mode.GetWorld()->GetItem(880001), nullptr);

        g_navigationMgr.searchText = "brackwood";
        g_navigationMgr.guidanceState = 2;
        map.mode.SendMsg(274);
        ASSERT_EQ(stream.GetMode(), CReplayStream::MODE_RECORDING);
        TestAccess<CNavigationMgr>::Clear(g_navigationMgr);
        clock.Advance(500);
        deliver(server.ActorAppears(150078, 0, 1, 5, 5, "Cadoc"));
        clock.Advance(700);
        deliver(server.ActorSays(150078, "Cadoc : well met"));
        clock.Advance(300);
        map.mode.SendMsg(275);
        EXPECT_EQ(stream.GetMode(), CReplayStream::MODE_IDLE);
        mapclient::Close();
        TestAccess<CModeMgr>::Reset(g_modeMgr);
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
        TestAccess<CModeMgr>::Reset(g_modeMgr);
        g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
        // The actor in view at the start comes back as its standing entry packet.
        ASSERT_EQ(standing.packets.size(), 1u);
        const PacketReader entry(standing.packets[0]);
        EXPECT_EQ(entry.U16(2), 84u + 7u);
        EXPECT_EQ(entry.U32(5), 150077u);
        EXPECT_EQ(entry.Text(84, 7), "Brannoc");
        // The item lying there lies there again, with its stack.
        const auto* stones = dynamic_cast<const CItem*>(map.mode.GetWorld()->GetItem(880001));
        ASSERT_NE(stones, nullptr);
        EXPECT_EQ(stones->GetIdText(), "909");
        EXPECT_EQ(stones->GetAmount(), 12);
        // So does the navigation state.
        EXPECT_EQ(g_navigationMgr.searchText, "brackwood");
        EXPECT_EQ(g_navigationMgr.GetGuidanceState(), 2);
        TestAccess<CNavigationMgr>::Clear(g_navigationMgr);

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
        TestAccess<CModeMgr>::Reset(g_modeMgr);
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
    testsupport::ManualClock clock(100);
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
    // An item added to the exchange keeps its amount.
    mode.SendMsg(51, 7, 3, 0, 0);
    uint8_t noChat[7] = {1, 1, 1, 1, 1, 1, 0};
    stream.SetOptionFlags(noChat, sizeof noChat);
    mode.RecordWhisperEvent("Cadoc", "not kept");
    const uint8_t allOn[7] = {1, 1, 1, 1, 1, 1, 1};
    stream.SetOptionFlags(allOn, sizeof allOn);
    EXPECT_EQ(CGameMode::StopReplayRecording(), 0u); // under a second
    EXPECT_EQ(CGameMode::StopReplayRecording(), 0u); // nothing recording any more

    ASSERT_TRUE(stream.Open("Replay\\events.rrf", CReplayStream::OPEN_READ)) << stream.GetError();
    ASSERT_EQ(stream.GetHeader().recordCount, 4u);
    stream.SetMode(CReplayStream::MODE_PLAYING);
    uint8_t buffer[512];
    uint16_t id = 0, length = 0;
    std::vector<Bytes> events;
    while (stream.ReadNextPacket(buffer, sizeof buffer, &id, &length))
        events.emplace_back(buffer, buffer + length);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[3], (Bytes{0xAE, 0x08, 0x87, 0x03, 10, 0, 3, 0, 0, 0}));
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
            TestAccess<UIWindowFactory>::Remove(WID_REPLAY_REC_CONTROL);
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

namespace
{

// A window with two edit controls, the second masked, as a dialog whose edit texts go
// into a recording.
class EditsBox : public UIWindow
{
public:
    EditsBox()
    {
        AddChild(title = new FakeEdit("", false));
        AddChild(password = new FakeEdit("", true));
    }
    FakeEdit* title;
    FakeEdit* password;
};

// A message box that keeps the messages it gets: a window whose presses go into a
// recording.
class PressBox : public UIMessageBox
{
public:
    inline static std::vector<std::array<intptr_t, 5>> s_messages; // msg, a, b, c, d
    int64_t SendMsg(UIWindow*, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d) override
    {
        if (msg != 34)
            s_messages.push_back({msg, a, b, c, d});
        return 0;
    }
};

// Windows made by id from the given classes while the guard lives.
class FactoryWindows
{
public:
    FactoryWindows(std::initializer_list<std::pair<int, std::function<UIWindow*()>>> windows)
    {
        for (const auto& window : windows)
        {
            const int id = window.first;
            UIWindowFactory::Register(id, [make = window.second](const UIWindowIdRow&) { return make(); });
            m_ids.push_back(id);
        }
    }
    ~FactoryWindows()
    {
        for (int id : m_ids)
        {
            g_windowMgr.DeleteWindow(id);
            TestAccess<UIWindowFactory>::Remove(id);
        }
    }
    FactoryWindows(const FactoryWindows&) = delete;
    FactoryWindows& operator=(const FactoryWindows&) = delete;

private:
    std::vector<int> m_ids;
};

// A fresh folder with its Replay folder, the working folder while it lives, with no
// playback flag left from before and stand-in windows that have heard nothing yet.
struct InReplayFolder
{
    InReplayFolder()
    {
        std::error_code error;
        std::filesystem::create_directories(folder / "Replay", error);
        PressBox::s_messages.clear();
        DropTarget::s_messages.clear();
        DropTarget::s_drops.clear();
    }
    ScopedRestore<int> playing{g_replayPlaying, 0};
    ScopedTempFolder folder;
    ScopedWorkingFolder inside{folder.Path()};
};

// Writes the spec's recording as Replay/<name>.rrf below the folder.
void WriteRecording(const ScopedTempFolder& folder, const std::string& name, const fixtures::ReplaySpec& spec)
{
    const Bytes file = fixtures::RecordReplay(spec);
    ASSERT_FALSE(file.empty());
    std::ofstream out(folder / ("Replay/" + name + ".rrf"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
}

// Opens the written recording for playback at speed 1 from its start (the clock that runs
// it must exist already: the recorder's own has gone).
void OpenRecording(const std::string& name)
{
    CReplayStream& stream = *CReplayStream::GetInstance();
    ASSERT_TRUE(stream.Open("Replay\\" + name + ".rrf", CReplayStream::OPEN_READ)) << stream.GetError();
    stream.SetMode(CReplayStream::MODE_PLAYING);
    stream.SetSpeed(1.0f);
    stream.ResetCounters();
    stream.ResetPlayback();
    stream.StartClock();
}

// Frames of 50 ms, each moving the playback position and then polling the network, until
// the position reaches ms.
void PlayTo(testsupport::ManualClock& clock, CGameMode& mode, uint32_t ms)
{
    CReplayStream& stream = *CReplayStream::GetInstance();
    while (stream.GetElapsed() < ms)
    {
        clock.Advance(50);
        stream.AdvanceClock();
        mode.PollNetwork();
    }
}

} // namespace

// A replay file is outside input: its interface events reach only what the client
// records, with integers only. A skill-use event carrying another game-mode message, a
// press with another message or on a window that records no presses, a navigation
// event with another message and an event for a window the playback keeps to itself are
// each refused with a line, and the events after them still play at their times.
// A finished recording takes its name on a file system without hard links (a vfat game
// drive); one that cannot be put in place at all is told to the player and has no
// duration, and leaves no temporary file behind.
TEST(ReplayRecording, AFinishedRecordingIsPutInPlaceOrItsLossIsTold)
{
    const std::string lost = "The replay file could not be written: the recording has stopped.";
    struct Case
    {
        int linkError, renameError;
        bool written;
    } cases[] = {{0, 0, true}, {EPERM, 0, true}, {EOPNOTSUPP, EINVAL, true}, {EIO, 0, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "link " << c.linkError << " rename " << c.renameError);
        InReplayFolder in;
        g_windowMgr.m_pendingChatLines.clear();
        testsupport::ManualClock clock(100);
        CReplayStream& stream = *CReplayStream::GetInstance();
        stream.ResetHeader();
        ASSERT_TRUE(stream.Open("Replay\\kept.rrf", CReplayStream::OPEN_WRITE));
        ASSERT_EQ(stream.FlushFile(CReplayStream::FLUSH_START), 1);
        stream.MarkPacketStreamStart();
        stream.StartClock();
        stream.SetMode(CReplayStream::MODE_RECORDING);
        std::optional<uint32_t> duration;
        {
            RefusedFileSteps refused(c.linkError, c.renameError);
            duration = CGameMode::StopReplayRecording();
        }
        EXPECT_EQ(duration.has_value(), c.written);
        EXPECT_EQ(std::filesystem::exists(in.folder / "Replay/kept.rrf"), c.written);
        const size_t files =
            static_cast<size_t>(std::distance(std::filesystem::directory_iterator(in.folder / "Replay"),
                                              std::filesystem::directory_iterator()));
        EXPECT_EQ(files, c.written ? 1u : 0u);
        const size_t told = static_cast<size_t>(
            std::count_if(g_windowMgr.m_pendingChatLines.begin(), g_windowMgr.m_pendingChatLines.end(),
                          [&](const auto& line) { return line.first == lost; }));
        EXPECT_EQ(told, c.written ? 0u : 1u);
        if (c.written)
        {
            ASSERT_TRUE(stream.Open("Replay\\kept.rrf", CReplayStream::OPEN_READ)) << stream.GetError();
            stream.CloseFile();
        }
    }
    g_windowMgr.m_pendingChatLines.clear();
}

TEST(ReplayRecording, EventsTheClientNeverRecordsAreRefusedAndPlayGoesOn)
{
    InReplayFolder here;
    ASSERT_TRUE(here.inside.Entered());
    CReplayStream& stream = *CReplayStream::GetInstance();
    FactoryWindows windows{{WID_ITEM_STORE, [] { return new PressBox; }},
                           {WID_SHORT_CUT, [] { return new DropTarget; }},
                           {WID_NAVIGATION_V4, [] { return new DropTarget; }},
                           {196, [] { return new DropTarget; }},
                           {WID_EMOTION, [] { return new DropTarget; }}};
    for (int id : {WID_ITEM_STORE, WID_SHORT_CUT, WID_NAVIGATION_V4})
        ASSERT_NE(g_windowMgr.MakeWindow(id), nullptr);
    DropTarget::s_messages.clear();
    PressBox::s_messages.clear();

    using fixtures::ReplayInterfaceEvent;
    const Bytes whisper = [] {
        Bytes e = ReplayInterfaceEvent(906, {}, 254);
        std::memcpy(e.data() + 6, "Cadoc", 5);
        std::memcpy(e.data() + 31, "still here", 10);
        return e;
    }();
    Bytes lying = ReplayInterfaceEvent(900, {WID_ITEM_STORE, 5, 0, 0, 0});
    lying[4] = 200; // claims more than it holds
    fixtures::ReplaySpec spec;
    // Refused: a press on a window that records none, a press carrying a text message, a
    // skill-use event carrying the message that writes the world name to an address, a
    // navigation event carrying an item record pointer, a window playback keeps closed.
    spec.records = {{100, ReplayInterfaceEvent(900, {WID_SHORT_CUT, 5, 16, 16, 16})},
                    {200, ReplayInterfaceEvent(913, {WID_ITEM_STORE, 16, 0, 0, 57})},
                    {300, ReplayInterfaceEvent(905, {9, 16, 0, 0})},
                    {400, ReplayInterfaceEvent(908, {WID_NAVIGATION_V4, 98, 0, 16})},
                    {500, ReplayInterfaceEvent(909, {196})},
                    // Refused: what the recorder never writes: a window opened or closed that
                    // it does not record, a drop on a window that is no item window, a skill
                    // use of another skill.
                    {510, ReplayInterfaceEvent(909, {WID_EMOTION})},
                    {520, ReplayInterfaceEvent(914, {WID_SHORT_CUT})},
                    {530, ReplayInterfaceEvent(901, {WID_NAVIGATION_V4, 5, 6}, 401)},
                    {540, ReplayInterfaceEvent(905, {69, 28, 424242, 1})},
                    // Played: a press, a press by message number, then after a record whose
                    // length lies, a whisper.
                    {600, ReplayInterfaceEvent(900, {WID_ITEM_STORE, 179, 1, 2, 3})},
                    {700, ReplayInterfaceEvent(913, {WID_ITEM_STORE, 180, 4, 5, 6})},
                    {800, lying},
                    {900, whisper}};
    spec.durationMs = 1000;
    ASSERT_NO_FATAL_FAILURE(WriteRecording(here.folder, "hostile", spec));
    testsupport::ManualClock clock(5000);
    ASSERT_NO_FATAL_FAILURE(OpenRecording("hostile"));
    ASSERT_EQ(g_replayPlaying, 1);

    CGameMode mode;
    testing::internal::CaptureStderr();
    PlayTo(clock, mode, 650);
    EXPECT_EQ(PressBox::s_messages, (std::vector<std::array<intptr_t, 5>>{{6, 179, 1, 2, 3}}));
    PlayTo(clock, mode, 1000);
    const std::string refused = testing::internal::GetCapturedStderr();
    EXPECT_EQ(PressBox::s_messages,
              (std::vector<std::array<intptr_t, 5>>{{6, 179, 1, 2, 3}, {6, 180, 4, 5, 0}}));
    EXPECT_TRUE(DropTarget::s_messages.empty());
    EXPECT_EQ(g_windowMgr.GetWindow(196), nullptr);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_EMOTION), nullptr);
    EXPECT_NE(g_windowMgr.GetWindow(WID_SHORT_CUT), nullptr);
    EXPECT_TRUE(DropTarget::s_drops.empty());
    EXPECT_EQ(mode.m_whisperTexts[0], "Cadoc");
    EXPECT_EQ(mode.m_whisperTexts[1], "still here");
    for (const char* line :
         {"replay event 900 (window 36, message 6)", "replay event 913 (window 33, message 57)",
          "replay event 905 (window 0, message 9)", "replay event 908 (window 203, message 98)",
          "replay event 909 (window 86,", "replay event 914 (window 36,", "replay event 901 (window 203,",
          "replay event 905 (window 0, message 69)"})
        EXPECT_NE(refused.find(line), std::string::npos) << line << " in\n" << refused;
    EXPECT_EQ(stream.GetMode(), CReplayStream::MODE_PAUSED); // the end of the recording
    stream.SetMode(CReplayStream::MODE_IDLE);
    stream.CloseFile();
}

// Every kind of interface event the client records, in a file played through the
// network poll: each reaches its window, the mode or the navigation as it was recorded.
TEST(ReplayRecording, EveryEventKindReachesItsPlaceThroughThePoll)
{
    InReplayFolder here;
    ASSERT_TRUE(here.inside.Entered());
    CReplayStream& stream = *CReplayStream::GetInstance();
    const auto drop = [] { return new DropTarget; };
    FactoryWindows windows{{WID_ITEM_STORE, [] { return new PressBox; }}, {WID_SHORT_CUT, drop},
                           {WID_NAVIGATION_V4, drop}, {WID_PET_TAMING_DECEIVE, drop}, {WID_ITEM, drop},
                           {WID_TIPBOX, drop}, {WID_COMBO_BOX, drop},
                           {WID_CHAT_ROOM_MAKE, [] { return new EditsBox; }}};
    for (int id : {WID_ITEM_STORE, WID_SHORT_CUT, WID_NAVIGATION_V4, WID_TIPBOX, WID_COMBO_BOX, WID_CHAT_ROOM_MAKE})
        ASSERT_NE(g_windowMgr.MakeWindow(id), nullptr);
    g_windowMgr.DeleteWindow(WID_ITEM);
    DropTarget::s_messages.clear();
    PressBox::s_messages.clear();
    TestAccess<CNavigationMgr>::Clear(g_navigationMgr);
    AddNavigationMaps({"saltmere", "brackwood", "fernreach"});

    using fixtures::ReplayInterfaceEvent;
    const auto withText = [](Bytes event, size_t at, const std::string& text) {
        std::memcpy(event.data() + at, text.data(), text.size());
        return event;
    };
    CNavigationMgr::Request request;
    request.targetName = "brackwood";
    request.kind = 1;
    const Bytes routePoints = PacketWriter(0x08AE)
                                  .U16(911).LengthField().U32(1)
                                  .U32(0).Text("saltmere", 20).U32(12).U32(34).U32(5).Text(" gate", 5)
                                  .Done();
    // The dialog's two edit texts; the masked one comes as written, and stays empty.
    const Bytes editTexts = PacketWriter(0x08AE)
                                .U16(902).LengthField().U32(WID_CHAT_ROOM_MAKE)
                                .U32(2).U32(4).Text("Hall", 4).U32(6).Text("hidden", 6)
                                .Done();
    fixtures::ReplaySpec spec;
    spec.records = {{100, ReplayInterfaceEvent(900, {WID_ITEM_STORE, 179, 1, 2, 3})},
                    {200, ReplayInterfaceEvent(901, {WID_SHORT_CUT, 5, 6}, 401)},
                    {250, editTexts},
                    {300, ReplayInterfaceEvent(903, {77})},
                    {400, withText(ReplayInterfaceEvent(904, {4, 0, 1, 2, 3, 4}, 34), 30, "Hall")},
                    {500, ReplayInterfaceEvent(905, {69, 10000, 424242, 1})},
                    {600, withText(withText(ReplayInterfaceEvent(906, {}, 254), 6, "Cadoc"), 31, "see you")},
                    {700, withText(ReplayInterfaceEvent(907, {41, 7}, 114), 14, "north road")},
                    {800, ReplayInterfaceEvent(908, {WID_NAVIGATION_V4, 6, 2, 0})},
                    {900, ReplayInterfaceEvent(909, {WID_ITEM})},
                    {1000, CNavigationMgr::RequestRecord(request)},
                    {1100, routePoints},
                    {1200, CNavigationMgr::LocationRecord("fernreach", 40, 55)},
                    {1300, ReplayInterfaceEvent(913, {WID_ITEM_STORE, 180, 4, 5, 6})},
                    {1400, ReplayInterfaceEvent(914, {WID_TIPBOX})}};
    spec.durationMs = 1500;
    ASSERT_NO_FATAL_FAILURE(WriteRecording(here.folder, "kinds", spec));
    testsupport::ManualClock clock(5000);
    ASSERT_NO_FATAL_FAILURE(OpenRecording("kinds"));
    CGameMode mode;
    PlayTo(clock, mode, 1050);
    EXPECT_EQ(g_navigationMgr.Current().targetName, "brackwood");
    EXPECT_FALSE(g_navigationMgr.IsActive()) << "no navigation data here: the request starts no guide";
    PlayTo(clock, mode, 1500);

    EXPECT_EQ(PressBox::s_messages,
              (std::vector<std::array<intptr_t, 5>>{{6, 179, 1, 2, 3}, {6, 180, 4, 5, 0}}));
    ASSERT_EQ(DropTarget::s_drops.size(), 1u);
    EXPECT_EQ(DropTarget::s_drops[0].first, WID_SHORT_CUT);
    auto* dialog = dynamic_cast<EditsBox*>(g_windowMgr.GetWindow(WID_CHAT_ROOM_MAKE));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title->m_text, "Hall");
    EXPECT_EQ(dialog->password->m_text, "");
    EXPECT_EQ(mode.m_replayEventValue, 77);
    EXPECT_EQ(mode.m_serverTexts[0], "Hall");
    EXPECT_EQ(mode.m_serverValues[3], 4);
    EXPECT_EQ(mode.m_whisperTexts[0], "Cadoc");
    EXPECT_EQ(mode.m_whisperTexts[1], "see you");
    EXPECT_EQ(mode.m_replayAsideText, "north road");
    const auto& got = DropTarget::s_messages;
    for (const std::array<intptr_t, 3>& message : {std::array<intptr_t, 3>{WID_PET_TAMING_DECEIVE, 80, 0},
                                                  std::array<intptr_t, 3>{WID_NAVIGATION_V4, 6, 2}})
        EXPECT_NE(std::find(got.begin(), got.end(), message), got.end()) << message[0] << " " << message[1];
    EXPECT_NE(g_windowMgr.GetWindow(WID_ITEM), nullptr);
    ASSERT_EQ(g_navigationMgr.GetRoutePointCount(), 1);
    EXPECT_EQ(g_navigationMgr.GetRoutePoint(0).text, " gate");
    EXPECT_EQ(g_windowMgr.GetWindow(WID_COMBO_BOX), nullptr);
    EXPECT_EQ(g_navigationMgr.Current().targetName, "fernreach");
    EXPECT_EQ(g_windowMgr.GetWindow(WID_TIPBOX), nullptr);
    stream.SetMode(CReplayStream::MODE_IDLE);
    stream.CloseFile();
    TestAccess<CNavigationMgr>::Clear(g_navigationMgr);
}

// The client records a map: an actor comes and walks, says a line, the inventory opens,
// a whisper goes out, a navigation target is picked and a taming attempt is made.
// Played back frame by frame on the map, each comes at its recorded time; the playback
// bar is told every frame and once at the end; double speed moves the clock twice as
// far per frame and a pause holds it.
TEST(ReplayRecording, ARecordedMapPlaysBackFrameByFrameOnItsClock)
{
    ScopedRestore<int> account{g_sessionMgr.m_accountId, kReplayOwnId};
    ScopedRestore<std::function<CGameObject*()>> makePlayer{g_worldHooks.makePlayer,
                                                            [] { return new RecordingActor(kReplayOwnId, 1); }};
    ScopedRestore<UIReplayHooks> uiHooks{g_uiReplayHooks, {}};
    ScopedRestore<std::function<void(const std::string&, const std::string&)>> whisperHook{
        g_gameModeHooks.recordWhisperEvent,
        [](const std::string& target, const std::string& line) {
            CGameMode::RecordWhisperEvent(target.c_str(), line.c_str());
        }};
    ScopedRestore<std::function<void(const std::vector<uint8_t>&)>> navigationHook{
        g_navigationMgr.recordEvent, [](const std::vector<uint8_t>& record) {
            CReplayStream& stream = *CReplayStream::GetInstance();
            if (stream.GetMode() == CReplayStream::MODE_RECORDING)
                stream.RecordPacketVector(record, CReplayStream::kStampLive, 0);
        }};
    g_uiReplayHooks.isRecording = [] {
        return CReplayStream::GetInstance()->GetMode() == CReplayStream::MODE_RECORDING;
    };
    g_uiReplayHooks.isPlaying = [] { return g_replayPlaying == 1; };
    g_uiReplayHooks.record = [](const Bytes& record, bool stamped) {
        CReplayStream::GetInstance()->RecordPacketVector(record, stamped ? CReplayStream::kStampLive : 0, 0);
    };
    InReplayFolder here;
    ASSERT_TRUE(here.inside.Entered());
    CReplayStream& stream = *CReplayStream::GetInstance();
    CReplayMgr& manager = *CReplayMgr::GetInstance();
    manager.SetUseGivenName(false);
    TestAccess<CReplayStream>::ResetPeriodicFlushCount();
    std::array<uint8_t, CReplayStream::kOptionFlags> allOn{};
    allOn.fill(1);
    stream.SetOptionFlags(allOn.data(), allOn.size());
    DropTarget::s_messages.clear();
    FactoryWindows windows{{WID_PET_TAMING_DECEIVE, [] { return new DropTarget; }},
                           {WID_REPLAY_CONTROL, [] { return new DropTarget; }}};
    testsupport::ManualClock clock(100000);
    const std::vector<std::string> rows(8, "........");
    constexpr int kCadoc = 150078, kWild = 424242;

    {
        GameModeOnMap map(rows);
        TestAccess<CModeMgr>::Reset(g_modeMgr);
        g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
        ScriptedMapServer server;
        server.server.SetIdMode(LoopbackServer::IdMode::Raw);
        server.Start();
        ASSERT_TRUE(mapclient::Connect(server.server));
        const auto deliver = [&map](size_t bytes) {
            ASSERT_TRUE(mapclient::PumpUntilQueued(static_cast<int>(bytes)));
            map.mode.OnUpdate();
        };
        map.mode.SendMsg(274);
        ASSERT_EQ(stream.GetMode(), CReplayStream::MODE_RECORDING);
        clock.Advance(1000);
        deliver(server.ActorAppears(kCadoc, 0, 1, 2, 2, "Cadoc"));
        clock.Advance(1000);
        deliver(server.ActorWalks(kCadoc, 2, 2, 6, 2, 0));
        ASSERT_EQ(map.mode.GetWorld()->GetActorByAID(kCadoc)->GetCellX(), 6);
        clock.Advance(500);
        deliver(server.ActorSays(kCadoc, "Cadoc : well met"));
        clock.Advance(500);
        ASSERT_NE(g_windowMgr.MakeWindow(WID_ITEM), nullptr);
        g_windowMgr.DeleteWindow(WID_ITEM);
        clock.Advance(500);
        g_windowMgr.m_lastChatText = "see you";
        map.mode.SendMsg(11, reinterpret_cast<intptr_t>("Cadoc"));
        clock.Advance(500);
        CNavigationMgr::Request request;
        request.targetName = "brackwood";
        request.kind = 1;
        g_navigationMgr.StartNavigation(request);
        TestAccess<CNavigationMgr>::Clear(g_navigationMgr);
        clock.Advance(500);
        map.mode.SendMsg(69, 10000, kWild, 1);
        const std::array<intptr_t, 3> taming{WID_PET_TAMING_DECEIVE, 80, 0};
        EXPECT_NE(std::find(DropTarget::s_messages.begin(), DropTarget::s_messages.end(), taming),
                  DropTarget::s_messages.end());
        g_windowMgr.DeleteWindow(WID_PET_TAMING_DECEIVE);
        clock.Advance(500);
        map.mode.SendMsg(275);
        EXPECT_EQ(stream.GetMode(), CReplayStream::MODE_IDLE);
        mapclient::Close();
        TestAccess<CModeMgr>::Reset(g_modeMgr);
    }

    manager.SetStream(&stream);
    manager.RefreshList();
    ASSERT_TRUE(manager.Select(0));
    ASSERT_EQ(manager.OpenFile(CReplayStream::OPEN_READ), CReplayMgr::OPEN_DONE);
    EXPECT_EQ(stream.GetHeader().duration, 5000u);
    stream.SetMode(CReplayStream::MODE_PAUSED);
    {
        CaughtPackets said(0x008D);
        GameModeOnMap map(rows);
        TestAccess<CModeMgr>::Reset(g_modeMgr);
        g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
        CWorld& world = *map.mode.GetWorld();
        ASSERT_NE(g_windowMgr.GetWindow(WID_REPLAY_CONTROL), nullptr);
        DropTarget::s_messages.clear();
        TestAccess<CNavigationMgr>::Clear(g_navigationMgr);
        const auto frame = [&](uint32_t ms) {
            clock.Advance(ms);
            map.mode.OnUpdate();
        };
        // Each frame's network step sees the position the frames before it reached.
        const auto playTo = [&](uint32_t ms) {
            while (stream.GetElapsed() < ms)
                frame(100);
        };
        frame(100);
        EXPECT_EQ(stream.GetElapsed(), 0u); // paused at the start
        map.mode.SendMsg(276);
        playTo(1000);
        EXPECT_EQ(stream.GetElapsed(), 1000u);
        EXPECT_EQ(world.GetActorByAID(kCadoc), nullptr);
        frame(100);
        ASSERT_NE(world.GetActorByAID(kCadoc), nullptr);
        EXPECT_EQ(world.GetActorByAID(kCadoc)->GetCellX(), 2);
        playTo(2000);
        EXPECT_EQ(world.GetActorByAID(kCadoc)->GetCellX(), 2);
        frame(100);
        EXPECT_EQ(world.GetActorByAID(kCadoc)->GetCellX(), 6);
        playTo(2500);
        EXPECT_TRUE(said.packets.empty());
        frame(100);
        ASSERT_EQ(said.packets.size(), 1u);
        // Twice as fast: a frame of 100 ms moves the clock by 200.
        map.mode.SendMsg(279);
        const uint32_t before = stream.GetElapsed();
        frame(100);
        EXPECT_EQ(stream.GetElapsed(), before + 200);
        playTo(3000);
        EXPECT_EQ(g_windowMgr.GetWindow(WID_ITEM), nullptr);
        frame(100);
        EXPECT_NE(g_windowMgr.GetWindow(WID_ITEM), nullptr);
        playTo(3500);
        EXPECT_EQ(map.mode.m_whisperTexts[1], "");
        frame(100);
        EXPECT_EQ(map.mode.m_whisperTexts[0], "Cadoc");
        EXPECT_EQ(map.mode.m_whisperTexts[1], "see you");
        // Paused, the clock stands and nothing more comes.
        map.mode.SendMsg(277);
        const uint32_t paused = stream.GetElapsed();
        for (int i = 0; i < 10; ++i)
            frame(100);
        EXPECT_EQ(stream.GetElapsed(), paused);
        map.mode.SendMsg(276);
        playTo(4000);
        EXPECT_TRUE(g_navigationMgr.Current().targetName.empty());
        frame(100);
        ASSERT_EQ(g_navigationMgr.Current().targetName, "brackwood");
        playTo(4500);
        frame(100);
        const auto& got = DropTarget::s_messages;
        EXPECT_NE(std::find(got.begin(), got.end(), std::array<intptr_t, 3>{WID_PET_TAMING_DECEIVE, 80, 0}),
                  got.end());
        // The bar hears every playing frame, and once that the end has come.
        const auto count = [&](int msg) {
            return std::count_if(got.begin(), got.end(), [msg](const std::array<intptr_t, 3>& m) {
                return m[0] == WID_REPLAY_CONTROL && m[1] == msg;
            });
        };
        EXPECT_GT(count(60), 20);
        EXPECT_EQ(count(35), 0);
        playTo(5000);
        EXPECT_EQ(stream.GetMode(), CReplayStream::MODE_PAUSED);
        EXPECT_EQ(count(35), 1);
        for (int i = 0; i < 5; ++i)
            frame(100);
        EXPECT_EQ(stream.GetElapsed(), 5000u);
        EXPECT_EQ(count(35), 1);
        TestAccess<CNavigationMgr>::Clear(g_navigationMgr);
        TestAccess<CModeMgr>::Reset(g_modeMgr);
    }
    stream.SetMode(CReplayStream::MODE_IDLE);
    stream.CloseFile();
    stream.SetSpeed(1.0f);
    manager.SetUseGivenName(true);
}

// A timed status recorded with 30 s left and a skill cooldown recorded with 20 s left,
// played on the map: at the recorded position the status shows 30 s and the overlay 20 s
// to run; both stand still while the playback is paused, however long the pause, and run
// twice as fast at double speed, the cooldown ending when the playback reaches its end.
TEST(ReplayRecording, TimedStatusesAndCooldownsCountOnThePlaybackClock)
{
    ScopedRestore<int> account{g_sessionMgr.m_accountId, kReplayOwnId};
    ScopedRestore<std::vector<CSessionMgr::PlayerStatus>> statuses{g_sessionMgr.m_playerStatusList, {}};
    InReplayFolder here;
    ASSERT_TRUE(here.inside.Entered());
    CReplayStream& stream = *CReplayStream::GetInstance();
    constexpr int kStatus = 5, kSkill = 28;
    const bool madeTimers = CCooltimerMgr::CreateInstance();
    CCooltimerMgr& timers = *CCooltimerMgr::GetInstance();
    timers.Clear();
    timers.ShortcutIcons().push_back({kSkill, {3, 103, 4}});

    fixtures::ReplaySpec spec;
    spec.records = {{1000, PacketWriter(0x0984)
                               .U32(kReplayOwnId).U16(kStatus).U32(60000).U32(30000)
                               .U32(0).U32(0).U32(0)
                               .Done()},
                    {1000, PacketWriter(0x0A3A).U16(kSkill).U32(20000).U32(20000).Done()}};
    spec.durationMs = 40000;
    ASSERT_NO_FATAL_FAILURE(WriteRecording(here.folder, "timers", spec));
    // Far from the playback position, so that a wall-clock reading shows at once.
    testsupport::ManualClock clock(7000000);
    ASSERT_NO_FATAL_FAILURE(OpenRecording("timers"));
    {
        GameModeOnMap map(std::vector<std::string>(8, "........"));
        NumberedMsgStrings texts{map.data};
        const auto timeLeft = [&map] { return map.mode.GetStatusTimeLeftText(kStatus, nullptr); };
        const auto overlayLeft = [&timers] {
            const CCooltimerMgr::Cooldown* c = timers.FindCooldown(kSkill);
            return c && c->shortcutGauges.size() == 1
                       ? TestAccess<CCoolTimeGauge>::RemainingMs(c->shortcutGauges[0], UIShortcutSlots::Now())
                       : -1;
        };
        const auto wallFrames = [&](uint32_t ms) {
            for (uint32_t t = 0; t < ms; t += 50)
            {
                clock.Advance(50);
                stream.AdvanceClock();
                map.mode.PollNetwork();
            }
        };

        PlayTo(clock, map.mode, 1000);
        ASSERT_EQ(stream.GetElapsed(), 1000u);
        EXPECT_EQ(timeLeft(), " 30 m1808");
        EXPECT_EQ(overlayLeft(), 20000);
        PlayTo(clock, map.mode, 11000);
        EXPECT_EQ(timeLeft(), " 20 m1808");
        EXPECT_EQ(overlayLeft(), 10000);

        map.mode.SendMsg(277);
        wallFrames(15000);
        EXPECT_EQ(stream.GetElapsed(), 11000u);
        EXPECT_EQ(timeLeft(), " 20 m1808");
        EXPECT_EQ(overlayLeft(), 10000);

        map.mode.SendMsg(276);
        map.mode.SendMsg(279);
        ASSERT_EQ(stream.GetSpeed(), 2.0f);
        wallFrames(2500);
        EXPECT_EQ(stream.GetElapsed(), 16000u);
        EXPECT_EQ(timeLeft(), " 15 m1808");
        EXPECT_EQ(overlayLeft(), 5000);
        const CCooltimerMgr::Cooldown* running = timers.FindCooldown(kSkill);
        ASSERT_NE(running, nullptr);
        EXPECT_TRUE(UIShortcutSlots::IsRunning(*running, UIShortcutSlots::Now()));

        wallFrames(2500);
        EXPECT_EQ(stream.GetElapsed(), 21000u);
        EXPECT_EQ(timeLeft(), " 10 m1808");
        UIShortcutSlots::DropExpired(UIShortcutSlots::Now());
        EXPECT_EQ(timers.FindCooldown(kSkill), nullptr);
    }
    stream.SetMode(CReplayStream::MODE_IDLE);
    stream.CloseFile();
    stream.SetSpeed(1.0f);
    timers.Clear();
    if (madeTimers)
        CCooltimerMgr::DestroyInstance();
}

// The player's timed statuses running when a recording starts come back when it is played:
// the icon shows the time that was left at the recording's start and its gauge counts
// down from there; a status without an end comes back without a gauge.
TEST(ReplayRecording, StatusesRunningWhenARecordingStartsComeBackWithTheirTimeLeftAndTheChatSaysWhereTheFileLies)
{
    ScopedRestore<int> account{g_sessionMgr.m_accountId, kReplayOwnId};
    ScopedRestore<std::vector<CSessionMgr::PlayerStatus>> statuses{g_sessionMgr.m_playerStatusList, {}};
    InReplayFolder here;
    ASSERT_TRUE(here.inside.Entered());
    CReplayStream& stream = *CReplayStream::GetInstance();
    CReplayMgr& manager = *CReplayMgr::GetInstance();
    manager.SetUseGivenName(false);
    const bool madeTimers = CCooltimerMgr::CreateInstance();
    CCooltimerMgr& timers = *CCooltimerMgr::GetInstance();
    timers.Clear();
    constexpr int kTimed = 5, kEndless = 12;
    testsupport::ManualClock clock(100000);
    const std::vector<std::string> rows(8, "........");
    {
        GameModeOnMap map(rows);
        // 30 s left of 60 s, and one without an end.
        const Bytes timed =
            PacketWriter(0x0984).U32(kReplayOwnId).U16(kTimed).U32(60000).U32(30000).U32(0).U32(0).U32(0).Done();
        CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(timed));
        g_sessionMgr.m_playerStatusList.push_back({kEndless, 999999, 0, 0, 0});
        ASSERT_NE(timers.FindGauge(kTimed), nullptr);
        clock.Advance(4000);
        ASSERT_EQ(map.mode.SendMsg(274), 0);
        ASSERT_EQ(stream.GetMode(), CReplayStream::MODE_RECORDING);
        clock.Advance(1000);
        NumberedMsgStrings texts{map.data};
        map.mode.SendMsg(275);
        ASSERT_EQ(stream.GetMode(), CReplayStream::MODE_IDLE);
        // The chat says where the numbered file lies, as the disk names it.
        const std::string saved =
            (std::filesystem::current_path() / "Replay" / "VelkarisReplay_0001.rrf").string() + " m1991";
        EXPECT_NE(std::find(RecordingChatWnd::s_lines.begin(), RecordingChatWnd::s_lines.end(),
                            std::pair<std::string, uint32_t>{saved, 0x62B0FF}),
                  RecordingChatWnd::s_lines.end())
            << (RecordingChatWnd::s_lines.empty() ? std::string() : RecordingChatWnd::s_lines.back().first);
    }
    // A new run: no statuses, no gauges.
    g_sessionMgr.m_playerStatusList.clear();
    timers.Clear();
    manager.SetStream(&stream);
    manager.RefreshList();
    ASSERT_TRUE(manager.Select(0));
    ASSERT_EQ(manager.OpenFile(CReplayStream::OPEN_READ), CReplayMgr::OPEN_DONE);
    stream.SetMode(CReplayStream::MODE_PAUSED);
    {
        GameModeOnMap map(rows);
        NumberedMsgStrings texts{map.data};
        ASSERT_EQ(stream.GetElapsed(), 0u);
        EXPECT_EQ(map.mode.GetStatusTimeLeftText(kTimed, nullptr), " 26 m1808");
        const CCoolTimeGauge* gauge = timers.FindGauge(kTimed);
        ASSERT_NE(gauge, nullptr);
        EXPECT_EQ(TestAccess<CCoolTimeGauge>::RemainingMs(*gauge, 0), 26000);
        EXPECT_TRUE(g_sessionMgr.HasPlayerStatus(kEndless));
        EXPECT_EQ(timers.FindGauge(kEndless), nullptr);
    }
    stream.SetMode(CReplayStream::MODE_IDLE);
    stream.CloseFile();
    manager.SetUseGivenName(true);
    timers.Clear();
    if (madeTimers)
        CCooltimerMgr::DestroyInstance();
}

// Entering the map of a playback shows the chat window kept across maps when the recording
// captured chat, and keeps it hidden when it did not.
TEST(ReplayRecording, APlaybackShowsTheChatWindowOnlyWhenTheRecordingCapturedChat)
{
    ScopedRestore<int> account{g_sessionMgr.m_accountId, kReplayOwnId};
    InReplayFolder here;
    ASSERT_TRUE(here.inside.Entered());
    CReplayStream& stream = *CReplayStream::GetInstance();
    CReplayMgr& manager = *CReplayMgr::GetInstance();
    manager.SetUseGivenName(false);
    testsupport::ManualClock clock(100000);
    const std::vector<std::string> rows(8, "........");
    {
        GameModeOnMap map(rows);
        ASSERT_EQ(map.mode.SendMsg(274), 0);
        ASSERT_EQ(stream.GetMode(), CReplayStream::MODE_RECORDING);
        clock.Advance(1000);
        map.mode.SendMsg(275);
        ASSERT_EQ(stream.GetMode(), CReplayStream::MODE_IDLE);
    }
    FactoryWindows chat{{WID_NEW_CHAT, [] { return new DropTarget; }}};
    for (const uint8_t captured : {1, 0})
    {
        manager.SetStream(&stream);
        manager.RefreshList();
        ASSERT_TRUE(manager.Select(0));
        ASSERT_EQ(manager.OpenFile(CReplayStream::OPEN_READ), CReplayMgr::OPEN_DONE);
        std::array<uint8_t, CReplayStream::kOptionFlags> flags = stream.GetOptionFlags();
        flags[CReplayStream::kChatOptionFlag] = captured;
        stream.SetOptionFlags(flags.data(), flags.size());
        stream.SetMode(CReplayStream::MODE_PAUSED);
        UIWindow* window = g_windowMgr.MakeWindow(WID_NEW_CHAT);
        ASSERT_NE(window, nullptr);
        {
            GameModeOnMap map(rows);
            ASSERT_EQ(g_windowMgr.GetWindow(WID_NEW_CHAT), window);
            EXPECT_EQ(window->m_show != 0, captured != 0) << "chat captured: " << int{captured};
        }
        stream.SetMode(CReplayStream::MODE_IDLE);
        stream.CloseFile();
    }
    manager.SetUseGivenName(true);
}
