// The game mode's side of replays: starting and ending a recording with the state blocks
// of the game, the session and the windows; restoring that state when a playback enters
// its map; the interface events the game mode records and replays.
#include "game/mode/CGameMode.h"

#include "app/net/PacketReader.h"
#include "foundation/data/TaggedBlock.h"
#include "foundation/file/CByteReader.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/math/NSystemTime.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "game/replay/CReplayMgr.h"
#include "game/replay/CReplayStream.h"
#include "platform/fs/Path.h"
#include "platform/time/Clock.h"
#include "data/item/ItemTables.h"
#include "data/navigation/CNavigationMgr.h"
#include "session/CSessionMgr.h"
#include "ui/CCooltimerMgr.h"
#include "ui/UIDragInfo.h"
#include "ui/UIFrameWnd.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace CGameModeReplay
{

constexpr uint32_t kNoticeColour = 0x62B0FF;
constexpr uint32_t kWarningColour = 0x0000FF;
// The session's blocks of a recording, in the order they are written, and the order a
// playback reads them back.
constexpr int kSessionBlocksWritten[] = {3, 4, 6, 7, 8, 9, 10, 11, 12, 13};
constexpr int kSessionBlocksRead[] = {6, 4, 8, 9, 7, 10, 11, 12, 13};

enum Tag : uint16_t
{
    TAG_ACTORS = 10000,
    TAG_NAMES = 13000,
    TAG_VENDING = 14000,
    TAG_VENDING_FLAG = 14011,
    TAG_GROUND_ITEMS = 15000,
    TAG_SKILL_UNITS = 17000,
    TAG_COOLDOWNS = 19000,
    TAG_COOLDOWN = 19011,
    TAG_GROUND_ITEM = 207,
    TAG_SKILL_UNIT = 205,
    TAG_SKILL_UNIT2 = 206,
};
constexpr size_t kCooldownRecord = 20;
constexpr size_t kGroundItemBody = 19;
constexpr size_t kSkillUnitBody = 16;
constexpr size_t kSkillUnit2Body = 97;
constexpr int32_t kNoEnd = 999999;

// The records of a block's group; none when the block is missing or damaged.
std::vector<TaggedRecord> Records(const std::vector<uint8_t>& block, uint16_t beginTag)
{
    std::vector<TaggedRecord> records;
    if (ParseTaggedGroup(block.data(), block.size(), beginTag, &records) < 0)
        records.clear();
    return records;
}

void Chat(const std::string& line, uint32_t colour)
{
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(line.c_str()), static_cast<intptr_t>(colour), 0, 0);
}

int32_t I32(const uint8_t* at)
{
    return static_cast<int32_t>(static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
                                static_cast<uint32_t>(at[2]) << 16 | static_cast<uint32_t>(at[3]) << 24);
}

void PutI32(std::vector<uint8_t>& out, int32_t value)
{
    const auto u = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

// A text of at most width bytes from an event, ended at its first 0 byte.
std::string EventText(const PacketReader& p, size_t at, size_t width)
{
    return p.Text(at, width);
}

// A recorded drop (event 901): the target window, the place and, from offset 18, the drag
// record as the window manager wrote it.
constexpr size_t kDropRecord = 18;
constexpr size_t kDropTexts = kDropRecord + 33;
constexpr size_t kDropTextSize = 100;
constexpr size_t kDropTail = kDropTexts + 3 * kDropTextSize;
constexpr int kMaxDropOptions = 5;

// The drag record for the game mode: eight values (the first the source kind, the
// seventh the type code), the identified byte, three texts, five values, the shortcut
// flag and at most five options.
SDragState ReadDropState(const PacketReader& e)
{
    SDragState d;
    int* const values[] = {&d.sourceKind, &d.itemNumber, &d.itemValueA, &d.itemValueB,
                           &d.count,      &d.slot,       &d.typeCode,   &d.value};
    for (size_t i = 0; i < 8; ++i)
        *values[i] = e.I32(kDropRecord + 4 * i);
    d.identified = e.U8(kDropRecord + 32);
    d.resourceName = e.Text(kDropTexts, kDropTextSize);
    d.idText = e.Text(kDropTexts + kDropTextSize, kDropTextSize);
    d.shortcutResourceName = e.Text(kDropTexts + 2 * kDropTextSize, kDropTextSize);
    d.extra = e.I32(kDropTail);
    for (size_t i = 0; i < d.cards.size(); ++i)
        d.cards[i] = e.I32(kDropTail + 4 + 4 * i);
    d.shortcutFlag = e.U8(kDropTail + 20);
    const int32_t count = e.I32(kDropTail + 21);
    d.optionCount = count < 0 || count > kMaxDropOptions ? 0 : count;
    for (int i = 0; i < d.optionCount; ++i)
    {
        const size_t at = kDropTail + 25 + 5 * static_cast<size_t>(i);
        d.options[static_cast<size_t>(i)] = {e.I32(at), static_cast<uint8_t>(e.U8(at + 4))};
    }
    return d;
}

// The same bytes as the window manager's drag record it wrote them, for the window.
UIDragInfo ReadDropInfo(const PacketReader& e)
{
    UIDragInfo d;
    for (size_t i = 0; i < 8; ++i)
        d.values[i] = e.I32(kDropRecord + 4 * i);
    d.flag = e.U8(kDropRecord + 32);
    for (size_t t = 0; t < 3; ++t)
    {
        const std::string text = e.Text(kDropTexts + t * kDropTextSize, kDropTextSize - 1);
        std::memcpy(d.texts[t], text.data(), text.size());
    }
    d.value = e.I32(kDropTail);
    for (size_t i = 0; i < sizeof d.bytes; ++i)
        d.bytes[i] = e.U8(kDropTail + 4 + i);
    d.flag2 = e.U8(kDropTail + 20);
    d.values2[0] = e.I32(kDropTail + 21);
    d.values2[1] = e.I32(kDropTail + 25);
    for (size_t i = 0; i < 4; ++i)
        d.pairs[i] = {static_cast<uint8_t>(e.U8(kDropTail + 29 + 5 * i)), e.I32(kDropTail + 30 + 5 * i)};
    d.last = e.U8(kDropTail + 49);
    return d;
}

// What the storage is told of a replayed drop: for a card (type code 6) the number of its
// id text read whole as a 64-bit value; for any other item the id of the item table's
// description of that number, which is the fallback entry's id 0 for a number the table
// does not know.
int64_t DroppedItemValue(int typeCode, const std::string& idText)
{
    const long long number = std::strtoll(idText.c_str(), nullptr, 10);
    if (typeCode == 6)
        return number;
    if (number < INT32_MIN || number > INT32_MAX)
        return 0;
    const int id = static_cast<int>(number);
    return FindItemDesc(id) ? id : 0;
}

} // namespace CGameModeReplay

// ---- Recording ------------------------------------------------------------------------------

int CGameMode::StartReplayRecording()
{
    using namespace CGameModeReplay;
    CReplayStream& stream = *CReplayStream::GetInstance();
    CSessionMgr& session = g_sessionMgr;
    stream.ResetHeader();

    std::tm local{};
    NSystemTime::ToLocal(NSystemTime::NowSeconds(), local);
    const uint32_t dateWord = (static_cast<uint32_t>(local.tm_year + 1900) & 0xFFFF) |
                              static_cast<uint32_t>(local.tm_mon + 1) << 16 |
                              static_cast<uint32_t>(local.tm_mday) << 24;
    const uint32_t timeWord = static_cast<uint32_t>(local.tm_hour) << 8 | static_cast<uint32_t>(local.tm_min) << 16 |
                              static_cast<uint32_t>(local.tm_sec) << 24;
    int cellX = session.m_playerStates[0], cellY = session.m_playerStates[1];
    GetPlayerCell(&cellX, &cellY);
    g_windowMgr.ResetAllWindowStates();

    uint8_t mapRecord[CReplayStream::kMapRecordSize] = {};
    std::memcpy(mapRecord, session.m_currentMapName.data(), std::min<size_t>(session.m_currentMapName.size(), 15));
    const char* name = session.GetCharName();
    stream.SetHeader(dateWord, timeWord, name ? name : "", mapRecord, 0, cellX, cellY, session.m_playerStates[2],
                     g_serviceType, g_serverType, session.GetSex());

    CReplayMgr& manager = *CReplayMgr::GetInstance();
    manager.SetStream(&stream);
    const int opened = manager.OpenFile(CReplayStream::OPEN_WRITE);
    if (opened != CReplayMgr::OPEN_DONE)
    {
        stream.SetMode(CReplayStream::MODE_IDLE);
        if (opened == CReplayMgr::OPEN_NAME_TAKEN)
            g_windowMgr.ErrorMsg(MsgStr(1989), 0, 1, 1, 0);
        return opened;
    }
    Chat(MsgStr(1990), kNoticeColour);
    stream.SetMode(CReplayStream::MODE_RECORDING);

    const auto write = [&stream](int block, std::vector<uint8_t> bytes) {
        stream.WriteBlock(block, bytes, CReplayStream::WRITE_APPEND);
    };
    write(24, CNavigationMgr::Instance().SaveState());
    for (int block : kSessionBlocksWritten)
        write(block, session.WriteSnapshotSection(block));
    write(22, BuildReplayBlock22());
    write(18, BuildReplayBlock18());
    write(15, BuildReplayBlock15());
    write(16, BuildReplayBlock16());
    write(17, BuildReplayBlock17());
    write(23, BuildReplayBlock23());
    write(20, g_windowMgr.WriteSettingsBlocks());
    write(19, g_windowMgr.WriteWindowStateBlocks());
    write(21, g_windowMgr.WriteReservedBlocks());
    if (stream.FlushFile(CReplayStream::FLUSH_START) != 1)
    {
        StopReplayRecordingOnFailure();
        return CReplayMgr::OPEN_FAILED;
    }
    stream.MarkPacketStreamStart();
    std::vector<std::vector<uint8_t>> packets;
    for (short id : {short{0x010F}, short{0x0235}, short{0x029D}})
        packets.push_back(session.MakeSkillListPacket(id));
    if (session.m_equipWindowValue != 0)
        packets.push_back(session.MakeStatusChangePacket());
    stream.RecordInitialPackets(packets);
    stream.StartClock();
    return CReplayMgr::OPEN_DONE;
}

namespace
{

void TellReplayNotWritten()
{
    CGameModeReplay::Chat("The replay file could not be written: the recording has stopped.",
                          CGameModeReplay::kWarningColour);
}

} // namespace

std::optional<uint32_t> CGameMode::StopReplayRecording()
{
    CReplayStream& stream = *CReplayStream::GetInstance();
    if (stream.GetMode() != CReplayStream::MODE_RECORDING)
        return 0;
    stream.SetMode(CReplayStream::MODE_IDLE);
    stream.StopClock();
    const uint32_t duration = stream.GetDurationHMS();
    if (!stream.CloseFile())
    {
        TellReplayNotWritten();
        return std::nullopt;
    }
    return duration;
}

void CGameMode::StopReplayRecordingOnFailure()
{
    CReplayStream& stream = *CReplayStream::GetInstance();
    // A recording that could not be put in place either is told once, by the stop.
    if (stream.GetMode() == CReplayStream::MODE_RECORDING)
    {
        if (StopReplayRecording())
            TellReplayNotWritten();
        return;
    }
    stream.CloseFile();
    TellReplayNotWritten();
}

// ---- State blocks ---------------------------------------------------------------------------

std::vector<uint8_t> CGameMode::BuildReplayBlock18()
{
    using namespace CGameModeReplay;
    std::vector<uint8_t> block;
    AppendTaggedMarker(block, TAG_COOLDOWNS);
    const uint32_t now = platform::Clock::Milliseconds();
    // The player's timed statuses, each as its five values; the end becomes the time left
    // at the recording's start, which is the end on the playback's clock.
    for (const CSessionMgr::PlayerStatus& status : g_sessionMgr.m_playerStatusList)
    {
        std::vector<uint8_t> values;
        const int32_t end = static_cast<int32_t>(status.endTime);
        PutI32(values, status.statusId);
        PutI32(values, end == 0 || end == kNoEnd ? end : static_cast<int32_t>(status.endTime - now));
        PutI32(values, status.value);
        PutI32(values, status.totalTime);
        PutI32(values, status.remainingTime);
        AppendTaggedBlock(block, TAG_COOLDOWN, values.data(), values.size());
    }
    AppendTaggedMarker(block, TAG_COOLDOWNS + 1);
    return block;
}

std::vector<uint8_t> CGameMode::BuildReplayBlock23()
{
    using namespace CGameModeReplay;
    std::vector<uint8_t> block;
    AppendTaggedMarker(block, TAG_VENDING);
    AppendTaggedValue(block, TAG_VENDING_FLAG, static_cast<int32_t>(m_vendingFlag));
    AppendTaggedMarker(block, TAG_VENDING + 1);
    return block;
}

void CGameMode::RestoreReplayCooldowns()
{
    using namespace CGameModeReplay;
    CReplayStream& stream = *CReplayStream::GetInstance();
    if (stream.GetMode() != CReplayStream::MODE_PAUSED)
        return;
    const std::vector<uint8_t> block = stream.GetBlock(18);
    CCooltimerMgr* timers = CCooltimerMgr::GetInstance();
    for (const TaggedRecord& record : Records(block, TAG_COOLDOWNS))
    {
        if (record.tag != TAG_COOLDOWN || record.length != kCooldownRecord)
            continue;
        std::array<int32_t, 5> v{};
        for (size_t i = 0; i < v.size(); ++i)
            v[i] = I32(record.data + 4 * i);
        // A status with an end counts down again from where the recording found it.
        if (v[1] != kNoEnd && timers)
        {
            // Unsigned differences: the file's values may be anything.
            const auto u = [&v](size_t i) { return static_cast<uint32_t>(v[i]); };
            timers->AddGauge(u(0), u(3), u(1) - u(4), static_cast<int32_t>(u(3) - u(4)));
        }
        g_sessionMgr.m_playerStatusList.push_back({v[0], static_cast<uint32_t>(v[1]), v[2], v[3], v[4]});
    }
    m_replayCooldownsRestored = 1;
}

void CGameMode::RestoreReplayState()
{
    using namespace CGameModeReplay;
    CReplayStream& stream = *CReplayStream::GetInstance();
    if (stream.GetMode() != CReplayStream::MODE_PAUSED)
        return;
    stream.SetSpeed(1.0f);
    for (int number : kSessionBlocksRead)
    {
        const std::vector<uint8_t> block = stream.GetBlock(number);
        g_sessionMgr.ReadSnapshotSection(number, block.data(), block.size());
    }
    RestoreReplayBlock22(stream.GetBlock(22));
    RestoreReplayBlock15(stream.GetBlock(15));
    // Ground items, skill units and the vending flag: records of any other length are
    // not what the recorder wrote and are passed over. Each body goes to the handler its
    // tag names, whatever packet id the file holds at its start.
    // The records point into their block, which lives through the loop.
    const std::vector<uint8_t> groundItems = stream.GetBlock(16);
    for (const TaggedRecord& record : Records(groundItems, TAG_GROUND_ITEMS))
        if (record.tag == TAG_GROUND_ITEM && record.length == kGroundItemBody)
            RecvGroundItemAppear(PacketReader(record.data, record.length));
    const std::vector<uint8_t> skillUnits = stream.GetBlock(17);
    for (const TaggedRecord& record : Records(skillUnits, TAG_SKILL_UNITS))
    {
        if (record.tag == TAG_SKILL_UNIT && record.length == kSkillUnitBody)
            RecvSkillUnit(PacketReader(record.data, record.length));
        else if (record.tag == TAG_SKILL_UNIT2 && record.length == kSkillUnit2Body)
            RecvSkillUnit2(PacketReader(record.data, record.length));
    }
    const std::vector<uint8_t> vending = stream.GetBlock(23);
    for (const TaggedRecord& record : Records(vending, TAG_VENDING))
        if (record.tag == TAG_VENDING_FLAG && record.length == 4)
            m_vendingFlag = I32(record.data);
    g_windowMgr.DeleteWindow(WID_NAVIGATION_V4);
    bool showNavigation = false;
    CNavigationMgr::Instance().RestoreState(stream.GetBlock(24), &showNavigation);
    if (showNavigation)
        g_windowMgr.MakeWindow(WID_NAVIGATION_V4);
    g_windowMgr.ReadSettingsBlocks(stream.GetBlock(20));
    g_windowMgr.ReadWindowStateBlocks(stream.GetBlock(19));
    g_windowMgr.SkipReservedBlocks(stream.GetBlock(21));
    stream.ResetCounters();
    stream.ResetPlayback();
    stream.StartClock();
    m_replayEventValue = 0;
    // The chat window shows through the playback only when the recording captured chat.
    if (UIWindow* chat = g_windowMgr.GetWindow(WID_NEW_CHAT))
        chat->SetShow(stream.GetOptionFlags()[CReplayStream::kChatOptionFlag] != 0 ? 1 : 0);
}

// ---- Playback control -----------------------------------------------------------------------

int CGameMode::AdjustReplayPause(int resuming)
{
    CReplayStream& stream = *CReplayStream::GetInstance();
    const uint32_t now = platform::Clock::Milliseconds();
    if (resuming)
    {
        if (m_replayPauseTime != 0 && stream.GetMode() != CReplayStream::MODE_PLAYING)
            stream.MoveClockStart(now - m_replayPauseTime);
    }
    else if (stream.GetMode() == CReplayStream::MODE_PLAYING)
    {
        m_replayPauseTime = now;
    }
    return 0;
}

// ---- Interface events -----------------------------------------------------------------------

namespace CGameModeReplay
{

// The event header: id, type and total length.
std::vector<uint8_t> EventHeader(uint16_t type)
{
    return {0xAE, 0x08, static_cast<uint8_t>(type), static_cast<uint8_t>(type >> 8), 0, 0};
}

void FinishEvent(std::vector<uint8_t>& event)
{
    event[4] = static_cast<uint8_t>(event.size());
    event[5] = static_cast<uint8_t>(event.size() >> 8);
}

bool Recording()
{
    return CReplayStream::GetInstance()->GetMode() == CReplayStream::MODE_RECORDING;
}

constexpr size_t kChatRoomTextLimit = 370;
constexpr size_t kAsideTextLimit = 99;
constexpr size_t kServerTextLimit = 200;

// The button press, the one window message that windows record.
constexpr int kPressMsg = 6;
// The skill use that event 905 carries, and the end of targeting that follows it.
constexpr int kMsgUseSkill = 69;
// The one skill whose use a recording keeps.
constexpr int kRecordedSkill = 10000;
constexpr int kMsgClearTargeting = 71;

// The windows whose button presses go into a recording (UIFrameWnd::RecordUIEvent from
// their message 6, with integers only) say so themselves.
bool ReplaysRecordedPresses(const UIWindow* window)
{
    const auto* frame = dynamic_cast<const UIFrameWnd*>(window);
    return frame != nullptr && frame->ReplaysRecordedPresses();
}

// The events that act on the window whose id they carry first.
bool TargetsWindow(int type)
{
    switch (type)
    {
    case 900: case 901: case 902: case 907: case 908: case 909: case 913: case 914:
        return true;
    default:
        return false;
    }
}

void RefuseEvent(int type, int windowId, int msg)
{
    std::fprintf(stderr,
                 "velkaris: replay event %d (window %d, message %d) is not one the client records; "
                 "passed over\n",
                 type, windowId, msg);
}

} // namespace CGameModeReplay

void CGameMode::RecordChatRoomEvent()
{
    using namespace CGameModeReplay;
    if (!Recording())
        return;
    // The room's password is never written to a replay, which anyone may be given.
    const std::string title = m_chatRoomTitle.substr(0, kChatRoomTextLimit);
    std::vector<uint8_t> event = EventHeader(904);
    PutI32(event, static_cast<int32_t>(title.size()));
    PutI32(event, 0);
    for (int32_t value : m_chatRoomValues)
        PutI32(event, value);
    event.insert(event.end(), title.begin(), title.end());
    FinishEvent(event);
    CReplayStream::GetInstance()->RecordPacketVector(event, CReplayStream::kStampLive, 0);
}

bool CGameMode::RecordSkillUseEvent(int message, int skillId, int target, int level)
{
    using namespace CGameModeReplay;
    if (!Recording() || message != kMsgUseSkill || skillId != kRecordedSkill)
        return false;
    std::vector<uint8_t> event = EventHeader(905);
    PutI32(event, message);
    PutI32(event, skillId);
    PutI32(event, target);
    PutI32(event, level);
    FinishEvent(event);
    CReplayStream::GetInstance()->RecordPacketVector(event, CReplayStream::kStampLive, 0);
    return true;
}

void CGameMode::RecordWhisperEvent(const char* name, const char* text)
{
    using namespace CGameModeReplay;
    CReplayStream& stream = *CReplayStream::GetInstance();
    if (!Recording() || stream.GetOptionFlags()[CReplayStream::kChatOptionFlag] != 1)
        return;
    std::vector<uint8_t> event = EventHeader(906);
    event.resize(254, 0);
    if (name)
        std::memcpy(event.data() + 6, name, strnlen(name, 24));
    if (text)
        std::memcpy(event.data() + 31, text, strnlen(text, 222));
    FinishEvent(event);
    stream.RecordPacketVector(event, CReplayStream::kStampLive, 0);
}

void CGameMode::RecordTradeAmountEvent(int amount)
{
    using namespace CGameModeReplay;
    if (!Recording())
        return;
    std::vector<uint8_t> event = EventHeader(903);
    PutI32(event, amount);
    FinishEvent(event);
    CReplayStream::GetInstance()->RecordPacketVector(event, CReplayStream::kStampLive, 0);
}

void CGameMode::ReplayUIEvent(const PacketReader& p)
{
    using namespace CGameModeReplay;
    if (!g_replayPlaying)
        return;
    const int type = static_cast<int>(p.U16(2));
    // The event's own length never reaches past what was recorded.
    const size_t length = std::min<size_t>(p.U16(4), p.Size());
    const PacketReader event(p.Data(), length);
    const int windowId = event.I32(6);
    if (TargetsWindow(type) && !CReplayStream::GetInstance()->IsUIEventAllowed(windowId))
        return;
    switch (type)
    {
    case 900:
    case 913:
    {
        if (windowId == 174)
            break;
        // A replay file is outside input: only the button press that windows record, with
        // its integers, reaches a window, and only a window that records its presses.
        const int msg = type == 913 ? event.I32(22) : kPressMsg;
        UIWindow* window = g_windowMgr.GetWindow(windowId);
        if (msg != kPressMsg || (window && !ReplaysRecordedPresses(window)))
        {
            RefuseEvent(type, windowId, msg);
            break;
        }
        int button = event.I32(10);
        if (button == 179 && windowId == 41)
            button = 180;
        if (window)
        {
            if (type == 913)
                window->SendMsg(nullptr, msg, button, event.I32(14), event.I32(18));
            else
                window->SendMsg(nullptr, msg, button, event.I32(14), event.I32(18), event.I32(22));
        }
        break;
    }
    case 902:
        if (UIWindow* window = g_windowMgr.GetWindow(windowId); window && length > 10)
            window->RestoreEditTexts(event.Data() + 10, length - 10);
        break;
    case 903:
        m_replayEventValue = windowId;
        break;
    case 904:
    {
        // Two texts, each of at most 200 bytes and never past the event's end.
        const size_t first = std::min<size_t>(event.U32(6), kServerTextLimit);
        const size_t second = std::min<size_t>(event.U32(10), kServerTextLimit);
        m_serverTexts[0] = EventText(event, 30, first);
        m_serverTexts[1] = EventText(event, 30 + first, second);
        for (size_t i = 0; i < 4; ++i)
            m_serverValues[i] = event.I32(14 + 4 * i);
        break;
    }
    case 905:
        // Only the skill use that the recorder writes (message and skill); any other
        // message could hand the mode an address from the file.
        if (event.I32(6) != kMsgUseSkill || event.I32(10) != kRecordedSkill)
        {
            RefuseEvent(type, 0, event.I32(6));
            break;
        }
        SendMsg(kMsgUseSkill, event.I32(10), event.I32(14), event.I32(18), 0);
        SendMsg(kMsgClearTargeting);
        break;
    case 906:
        m_whisperTexts[0] = EventText(event, 6, 25);
        m_whisperTexts[1] = EventText(event, 31, 223);
        break;
    case 909:
        // Only the windows a recording opens and closes by their ids.
        if (!UIWindowMgr::RecordsOpening(windowId))
        {
            RefuseEvent(type, windowId, 0);
            break;
        }
        g_windowMgr.MakeWindow(windowId);
        break;
    case 914:
        if (!UIWindowMgr::RecordsClosing(windowId))
        {
            RefuseEvent(type, windowId, 0);
            break;
        }
        g_windowMgr.DeleteWindow(windowId);
        break;
    case 901:
        // Drops are recorded on the item windows only (window flag 5); the drag record
        // of any other window would be made of file bytes it never wrote.
        if (windowId < 0 || g_windowMgr.GetWindowFlag(5, static_cast<unsigned>(windowId)) == 0)
        {
            RefuseEvent(type, windowId, 0);
            break;
        }
        ReplayDropEvent(event);
        break;
    case 908:
        if (windowId != WID_NAVIGATION_V4)
            break;
        if (event.I32(10) != kPressMsg)
        {
            RefuseEvent(type, windowId, event.I32(10));
            break;
        }
        if (UIWindow* navigation = g_windowMgr.GetWindow(windowId))
            navigation->SendMsg(nullptr, kPressMsg, event.I32(14), event.I32(18));
        break;
    case 907:
        // The window's text follows its id and a value, as UIWindow::RecordWindowText
        // writes it.
        if (windowId == 41 || windowId == 174)
            m_replayAsideText = EventText(event, 14, kAsideTextLimit);
        break;
    case CNavigationMgr::kRequestEvent:
        CNavigationMgr::Instance().StartNavigation(CNavigationMgr::ReadRequestRecord(event));
        break;
    case CNavigationMgr::kRoutePointsEvent:
        g_windowMgr.DeleteWindow(WID_COMBO_BOX);
        if (length > 6 && CNavigationMgr::Instance().LoadRoutePoints(PacketReader(event.Data() + 6, length - 6)))
        {
            // One group per row, as a route file gives them, listed in the route finder.
            CNavigationMgr::Instance().GroupOnePerRow();
            if (CNavigationMgr::Instance().hooks.resultsReplaced)
                CNavigationMgr::Instance().hooks.resultsReplaced();
        }
        if (UIWindow* navigation = g_windowMgr.GetWindow(WID_NAVIGATION_V4))
            navigation->Invalidate();
        break;
    case CNavigationMgr::kLocationEvent:
        if (CNavigationMgr::Instance().ShowLocation(event.Text(6, 29), event.I32(36), event.I32(40)))
            g_windowMgr.MakeWindow(WID_NAVIGATION_V4);
        break;
    default:
        break;
    }
}

void CGameMode::ReplayDropEvent(const PacketReader& event)
{
    using namespace CGameModeReplay;
    const int target = event.I32(6);
    m_drag = ReadDropState(event);
    const int type = m_drag.typeCode;
    if (event.I32(kDropRecord + 16) != 1)
        m_items.replayedItemMove = IsItemMoveAllowed(target, m_drag.sourceKind) ? 1 : 0;
    else if ((target == 22 || target == 23 || target == 44) && (type <= 3 || type == 7))
        m_items.replayedItemMove = IsItemMoveAllowed(target, m_drag.sourceKind) ? 1 : 0;
    if (UIWindow* window = g_windowMgr.GetWindow(target))
    {
        UIDragInfo drop = ReadDropInfo(event);
        window->OnDrop(event.I32(10), event.I32(14), &drop);
    }
    if (target == WID_SHORT_CUT || target == WID_QUIK_SLOT)
        m_items.replayedItemMove = 0;
    else if (m_items.replayedItemMove == 1)
        if (UIWindow* store = g_windowMgr.GetWindow(WID_ITEM_STORE))
            store->SendMsg(nullptr, 29, static_cast<intptr_t>(DroppedItemValue(type, m_drag.idText)));
    SendMsg(MSG_CANCEL_DRAG);
}
