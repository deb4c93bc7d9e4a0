// Replay files: the input is opened as a replay and played to its end as fast as the
// clock allows, every block read and every record released; the interface events among
// the records are handed to the game mode as the playback's poll hands them, with every
// window class of the client registered (the events may open the windows a recording
// opens) and a message box, the chat room and the navigation window open to receive them. A file may
// be refused; none may crash the reader or the events, hang them or make them allocate
// what the file does not hold.
#include "app/net/PacketReader.h"
#include "entry/ClientServices.h"
#include "fuzz/FuzzTargets.h"
#include "fuzz/WorkFolder.h"
#include "game/mode/CGameMode.h"
#include "game/packets/CPacketDispatch.h"
#include "game/packets/GamePacketHelpers.h"
#include "game/replay/CReplayStream.h"
#include "platform/time/Clock.h"
#include "tests/support/LoginTestEnvironment.h"
#include "tests/support/ManualClock.h"
#include "ui/UIMessageBox.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

VELKARIS_FUZZ_TARGET(replay_file)
{
    // Replay names are read below the working folder, so the target works in its own.
    static const bool ready = [] {
        const std::string folder = FuzzWorkFolder("replay_file");
        std::error_code error;
        std::filesystem::create_directories(folder + "/Replay", error);
        std::filesystem::current_path(folder, error);
        RegisterClientWindowClasses();
        // The storage window's place holds a message box, whose messages read texts.
        UIWindowFactory::Register(WID_ITEM_STORE, [](const UIWindowIdRow&) { return new UIMessageBox; });
        return !folder.empty() && !error;
    }();
    if (!ready)
        return 0;
    {
        std::ofstream out("Replay/fuzz.rrf", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    testsupport::ManualClock clock(1000);
    CReplayStream& stream = *CReplayStream::GetInstance();
    if (!stream.Open("Replay\\fuzz.rrf", CReplayStream::OPEN_READ))
        return 0;
    for (int block = 0; block <= 26; ++block)
        if (stream.GetBlock(block).size() > size)
            __builtin_trap();
    stream.GetLastRecordTime();

    LoginTestEnvironment env;
    CGameMode mode;
    for (int id : {WID_ITEM_STORE, WID_CHAT_ROOM, WID_NAVIGATION_V4})
        g_windowMgr.MakeWindow(id);
    stream.SetMode(CReplayStream::MODE_PLAYING);
    stream.ResetCounters();
    stream.ResetPlayback();
    stream.StartClock();
    clock.Advance(0x7FFFFFFF);
    stream.AdvanceClock();
    stream.SetMode(CReplayStream::MODE_PLAYING);
    static uint8_t buffer[65536];
    uint16_t id = 0, length = 0;
    size_t records = 0;
    while (stream.ReadNextPacket(buffer, sizeof buffer, &id, &length))
    {
        // Each record takes at least 12 bytes of the file.
        if (++records > size / 12)
            __builtin_trap();
        const PacketReader packet(buffer, length);
        if (id == CReplayStream::kUIEventPacket && FitsPacketLengthTable(packet))
            CPacketDispatch::Instance().Dispatch(mode, packet);
        std::memset(buffer, 0, length);
    }
    stream.SetMode(CReplayStream::MODE_IDLE);
    stream.CloseFile();
    g_windowMgr.RemoveAllWindows();
    return 0;
}
