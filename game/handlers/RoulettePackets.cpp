// The roulette packets: the board state when the roulette opens, the prize table, the
// result of a spin and the answer to closing.
#include "app/net/PacketReader.h"
#include "contents/CRouletteData.h"
#include "contents/CRoulletteMgr.h"
#include "foundation/text/MsgStringTable.h"
#include "game/handlers/ContentPackets.h"
#include "game/mode/CGameMode.h"
#include "game/packets/CPacketDispatch.h"
#include "game/packets/GamePacketHelpers.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>

namespace RoulettePackets
{

constexpr uint16_t kPrizeTableRequest = 0x0A1B;
constexpr size_t kPrizeEntries = 42;
constexpr size_t kPrizeEntrySize = 12;
constexpr size_t kPrizeTableAt = 8;
constexpr int kNoPosition = 255;
constexpr uint32_t kRefusalColour = 0x006464FF;
constexpr uint32_t kSpinFailureColour = 0x0064FFFF;

// Where the 640 x 480 board sits on the screen.
int BoardOffsetX()
{
    return static_cast<int>(CGameMode::ScreenWidth() * 0.5 - 320);
}

int BoardOffsetY()
{
    return static_cast<int>(CGameMode::ScreenHeight() * 0.5 - 240);
}

void ReadCounters(const PacketReader& p, size_t at)
{
    for (size_t i = 0; i < g_rouletteData->m_counters.size(); ++i)
        g_rouletteData->m_counters[i] = p.I32(at + i * 4);
}

void MakeRouletteWindow()
{
    if (!g_windowMgr.GetWindow(WID_ROULLETTE))
        g_windowMgr.MakeWindow(WID_ROULLETTE);
}

} // namespace RoulettePackets

namespace roulette_packets
{

void RecvRouletteInfo(const PacketReader& p)
{
    using namespace RoulettePackets;
    const int result = static_cast<int>(p.U8(2));
    if (result == 1)
        WriteChatLine(MsgStr(2632), kRefusalColour, 0);
    if (result != 0)
        return;
    CRouletteData& data = *g_rouletteData;
    data.m_value = p.I32(3);
    const int stage = static_cast<int>(p.U8(7));
    g_roulletteMgr.SetStage(stage);
    data.SelectPrize(p.I32(9));
    ReadCounters(p, 13);
    const int position = static_cast<int>(p.U8(8));
    // A finished spin is only one on a cell of the board; the marker stands on that cell
    // (173 + 36 x (position + stage), 341 - 40 x stage).
    const bool finished = position != kNoPosition && CRoulletteMgr::IsCell(stage, position);
    g_roulletteMgr.SetResult(position, finished, false);
    if (finished)
        g_roulletteMgr.PlaceHighlight(CRoulletteMgr::CellX(stage, position), CRoulletteMgr::RowY(stage),
                                      BoardOffsetX(), BoardOffsetY());
    if (!data.HasPrizes())
        ReplyShortPacket(kPrizeTableRequest);
    else
        MakeRouletteWindow();
}

void RecvRouletteState(const PacketReader& p)
{
    using namespace RoulettePackets;
    CRouletteData& data = *g_rouletteData;
    // A full table holds 42 entries; a shorter packet holds only the entries it carries.
    const size_t length = std::min<size_t>(p.U16(2), p.Size());
    const size_t entries = length < kPrizeTableAt ? 0 : std::min(kPrizeEntries, (length - kPrizeTableAt) / kPrizeEntrySize);
    for (size_t i = 0; i < entries; ++i)
    {
        const size_t at = kPrizeTableAt + i * kPrizeEntrySize;
        const uint32_t key = CRouletteData::MakePrizeKey(static_cast<int>(p.U16(at)), static_cast<int>(p.U16(at + 2)));
        data.AddPrize((static_cast<uint64_t>(p.U32(at + 4)) << 32) | key, static_cast<int>(p.U16(at + 8)));
    }
    data.SelectPrize(data.m_currentPrize);
    if (g_roulletteMgr.IsFinished())
        g_roulletteMgr.SetResult(g_roulletteMgr.ResultColumn(), true, false);
    MakeRouletteWindow();
}

void RecvRouletteSpin(const PacketReader& p)
{
    using namespace RoulettePackets;
    static constexpr int kFailureTexts[] = {0, 2634, 2635, 0, 2693, 2700};
    const int result = static_cast<int>(p.U8(2));
    CRouletteData& data = *g_rouletteData;
    if (result == 0 || result == 3)
    {
        // A stage or column off the board would run the highlight for ever: such a
        // result is dropped.
        const int stage = p.I16(3);
        const int column = p.I16(5);
        if (!CRoulletteMgr::IsCell(stage, column))
            return;
        g_roulletteMgr.SetStage(stage);
        data.SelectPrize(p.I32(7));
        ReadCounters(p, 11);
        // The marker runs from the row's right-most cell (461, 341 - 40 x stage).
        g_roulletteMgr.SetResult(column, false, result == 3);
        g_roulletteMgr.StartSpin(stage, column, BoardOffsetX(), BoardOffsetY());
        if (UIWindow* window = g_windowMgr.GetWindow(WID_ROULLETTE))
        {
            data.m_ready = 0;
            window->SendMsg(nullptr, 60);
        }
        return;
    }
    if (result < 1 || result > 5)
        return;
    WriteChatLine(MsgStr(kFailureTexts[result]), kSpinFailureColour, 0);
    // The window asked for the spin and waits: it may ask again.
    if (g_windowMgr.GetWindow(WID_ROULLETTE))
        data.m_ready = 1;
}

void RecvRouletteResult(int result)
{
    using namespace RoulettePackets;
    if (result == 0)
    {
        g_rouletteData->Reset();
        g_roulletteMgr.ResetSpin();
        if (g_windowMgr.GetWindow(WID_ROULLETTE))
            g_windowMgr.DeleteWindow(WID_ROULLETTE);
    }
    else if (result == 1)
        WriteChatLine(MsgStr(2633), kRefusalColour, 0);
}

} // namespace roulette_packets

void InstallRoulettePackets(CPacketDispatch& d)
{
    using P = const PacketReader&;
    using namespace roulette_packets;
    d.SetHandler(0x0A1A, [](CGameMode&, P p) { RecvRouletteInfo(p); });
    d.SetHandler(0x0A1C, [](CGameMode&, P p) { RecvRouletteState(p); });
    d.SetHandler(0x0A20, [](CGameMode&, P p) { RecvRouletteSpin(p); });
    d.SetHandler(0x0A1E, [](CGameMode&, P p) { RecvRouletteResult(static_cast<int>(p.U8(2))); });
}
