#include "game/handlers/PartyBookingPackets.h"

#include "app/net/PacketReader.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/GameModeHooks.h"
#include "game/packets/CPacketDispatch.h"
#include "game/packets/GamePacketHelpers.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "session/CPartyBookingMgr.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace
{

constexpr size_t kBookingListHeader = 5;
// The agency result lines are built in a buffer of 500 bytes with its terminator.
constexpr size_t kAgencyTextMax = 499;

void BookingBox(int msgId)
{
    g_windowMgr.ErrorMsg(MsgStr(msgId), 0, 0, 0, 0, platform::AcpLiteral("메시지").c_str(), 280, 120);
}

void BookingRedrawList()
{
    if (UIWindow* list = g_windowMgr.GetWindow(WID_SEEK_PARTY_LIST))
        list->Invalidate();
}

} // namespace

namespace booking_packets
{

void RecvPartySeekState(const PacketReader& p)
{
    if (!p.Has(2, 2))
        return;
    const int result = p.I16(2);
    if (result == 0)
    {
        g_partyBookingMgr.registrationTime = platform::Clock::Milliseconds();
        g_partyBookingMgr.registeredLevel = g_partyBookingMgr.sentLevel;
        g_windowMgr.MakeWindow(WID_SEEK_PARTY);
        if (g_windowMgr.GetWindow(WID_SEEK_PARTY) && g_windowMgr.GetWindow(WID_SEEK_PARTY_MB))
        {
            g_partyBookingMgr.SetRegisteredJobs(g_partyBookingMgr.sentJobs.data());
            g_windowMgr.DeleteWindow(WID_SEEK_PARTY_MB);
        }
        return;
    }
    BookingBox(result == 2 ? 1941 : 1826);
}

void RecvPartySeekList(const PacketReader& p)
{
    g_partyBookingMgr.searchReceived = true;
    if (!g_windowMgr.GetWindow(WID_SEEK_PARTY_LIST) || !p.Has(0, kBookingListHeader))
        return;
    // The stated length is trusted only as far as the bytes that arrived.
    const size_t length = std::min<size_t>(p.U16(2), p.Size());
    if (length <= kBookingListHeader)
    {
        g_partyBookingMgr.moreResults = false;
        BookingBox(1827);
        return;
    }
    std::vector<PARTY_BOOKING_ENTRY> entries;
    for (size_t at = kBookingListHeader; at + PARTY_BOOKING_ENTRY::kSize <= length; at += PARTY_BOOKING_ENTRY::kSize)
    {
        PARTY_BOOKING_ENTRY entry;
        if (PARTY_BOOKING_ENTRY::Read(p.Data() + at, length - at, entry))
            entries.push_back(std::move(entry));
    }
    g_partyBookingMgr.AddSearchResults(entries.data(), static_cast<int>(entries.size()), p.U8(4) != 0);
    BookingRedrawList();
}

void RecvPartySeekResult(const PacketReader& p)
{
    if (!p.Has(2, 2))
        return;
    switch (p.U16(2))
    {
    case 0:
    case 1:
        g_windowMgr.DeleteWindow(WID_SEEK_PARTY);
        break;
    case 2:
        BookingBox(1828);
        break;
    case 3:
        BookingBox(1829);
        g_windowMgr.DeleteWindow(WID_SEEK_PARTY);
        break;
    default:
        break;
    }
}

void RecvPartySeekList3(const PacketReader& p)
{
    PARTY_BOOKING_ENTRY entry;
    if (!p.Has(2, PARTY_BOOKING_ENTRY::kSize) ||
        !PARTY_BOOKING_ENTRY::Read(p.Data() + 2, p.Size() - 2, entry))
        return;
    g_partyBookingMgr.OnBookingInserted(entry);
    BookingRedrawList();
}

void RecvPartySeekList4(const PacketReader& p)
{
    if (!p.Has(2, 16))
        return;
    std::array<int16_t, 6> jobs{};
    for (size_t i = 0; i < jobs.size(); ++i)
        jobs[i] = p.I16(6 + 2 * i);
    g_partyBookingMgr.UpdateBookingJobs(p.I32(2), jobs);
    BookingRedrawList();
}

void RecvPartySeekList2(const PacketReader& p)
{
    if (!p.Has(2, 4))
        return;
    g_partyBookingMgr.RemoveBooking(p.I32(2));
    BookingRedrawList();
}

void RecvPacket0AFA(const PacketReader& p)
{
    const std::string first = p.Text(2, 24);
    const std::string second = p.Text(26, 24);
    const bool asking = g_sessionMgr.m_agencyRole == 1;
    std::string text;
    uint32_t colour = 0xFF;
    switch (p.U32(54))
    {
    case 0:
        text = asking ? FormatMsgText(MsgStr(3501), {first}) : FormatMsgText(MsgStr(3498), {second});
        colour = 0xFFFF64;
        break;
    case 1: text = asking ? FormatMsgText(MsgStr(3502), {first}) : FormatMsgText(MsgStr(3499), {second}); break;
    case 2: text = MsgStr(3497); break;
    case 3: text = MsgStr(3442); break;
    case 4: text = MsgStr(3496); break;
    case 7: text = FormatMsgText(MsgStr(3500), {first}); break;
    case 8: text = FormatMsgText(MsgStr(3503), {first}); break;
    case 9:
        text = MsgStr(3494);
        if (g_gameModeHooks.deletePartyBoardEntry)
            g_gameModeHooks.deletePartyBoardEntry(p.U32(50));
        break;
    case 10: text = MsgStr(3443); break;
    case 11: text = MsgStr(3495); break;
    case 12: text = FormatMsgText(MsgStr(608), {first}); break;
    case 13: text = MsgStr(1816); break;
    default: text = MsgStr(3492); break;
    }
    g_windowMgr.SendMsg(3, 0, 0, 0, 0);
    WriteChatLine(CutTextAtChar(text, kAgencyTextMax), colour, 0);
}

} // namespace booking_packets

void InstallPartyBookingPackets(CPacketDispatch& d)
{
    using P = const PacketReader&;
    d.SetHandler(0x0803, [](CGameMode&, P p) { booking_packets::RecvPartySeekState(p); });
    d.SetHandler(0x0805, [](CGameMode&, P p) { booking_packets::RecvPartySeekList(p); });
    d.SetHandler(0x0807, [](CGameMode&, P p) { booking_packets::RecvPartySeekResult(p); });
    d.SetHandler(0x0809, [](CGameMode&, P p) { booking_packets::RecvPartySeekList3(p); });
    d.SetHandler(0x080A, [](CGameMode&, P p) { booking_packets::RecvPartySeekList4(p); });
    d.SetHandler(0x080B, [](CGameMode&, P p) { booking_packets::RecvPartySeekList2(p); });
    d.SetHandler(0x0AFA, [](CGameMode&, P p) { booking_packets::RecvPacket0AFA(p); });
}
