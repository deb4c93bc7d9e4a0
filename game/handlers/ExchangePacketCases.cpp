// What the map server says about a running exchange between two players (the partner's
// answer, a cancel, the end, a reset of the offers) and about a party the player founded.
#include "game/handlers/ExchangePacketCases.h"

#include "app/net/PacketReader.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/packets/CPacketDispatch.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"

#include <string>

namespace ExchangePacketCases
{

constexpr int kExchangeWindow = 31;
constexpr int kExchangeAcceptWindow = 32;
constexpr int kPartyWindow = 34;
constexpr int kCancelDrag = 18;
constexpr uint32_t kExchangeRed = 0x0000FF;
constexpr uint32_t kExchangeCyan = 0xFFFF00;

void ExchangeLine(int msgId, uint32_t colour)
{
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(msgId)), static_cast<intptr_t>(colour), 0, 0);
}

// The exchange no longer runs: its offers are gone and items may move again.
void ExchangeEnd(CGameMode& mode)
{
    mode.m_tradingFlag = 0;
    g_sessionMgr.ClearExchangeItems();
}

// 0x00EC: the partner accepted (0) or refused (1) what is offered.
void ExchangeAnswer(int answer)
{
    if (UIWindow* w = g_windowMgr.GetWindow(kExchangeWindow))
        if (answer == 0 || answer == 1)
            w->SendMsg(nullptr, answer == 0 ? 51 : 52, 0, 0, 0, 0);
}

// 0x00EE: the exchange was cancelled.
void ExchangeCancelled(CGameMode& mode)
{
    mode.m_items.tradeAddPending = 0;
    mode.SendMsg(kCancelDrag);
    g_windowMgr.DeleteWindow(kExchangeWindow);
    g_windowMgr.DeleteWindow(kExchangeAcceptWindow);
    ExchangeEnd(mode);
    g_windowMgr.SendMsg(3, 0, 0, 0, 0);
    ExchangeLine(74, kExchangeRed);
}

// 0x00F0: the exchange is over: done (0) or failed (1).
void ExchangeFinished(CGameMode& mode, int result)
{
    mode.SendMsg(kCancelDrag);
    g_windowMgr.DeleteWindow(kExchangeWindow);
    g_windowMgr.SendMsg(3, 0, 0, 0, 0);
    // The exchange window is gone either way, so the exchange no longer holds the items.
    mode.m_tradingFlag = 0;
    if (result == 0)
        ExchangeLine(75, kExchangeCyan);
    else if (result == 1)
    {
        ExchangeEnd(mode);
        ExchangeLine(76, kExchangeRed);
    }
}

// 0x00FA: the party the player founded, or why not.
void PartyCreated(int result)
{
    g_windowMgr.SendMsg(3, 0, 0, 0, 0);
    switch (result)
    {
    case 0:
        ExchangeLine(77, kExchangeCyan);
        g_windowMgr.MakeWindow(kPartyWindow);
        break;
    case 1: ExchangeLine(78, kExchangeRed); break;
    case 2: ExchangeLine(79, kExchangeRed); break;
    case 3: ExchangeLine(1387, kExchangeRed); break;
    default: break;
    }
}

} // namespace ExchangePacketCases

void InstallExchangePacketCases(CPacketDispatch& d)
{
    using namespace ExchangePacketCases;
    using P = const PacketReader&;
    d.SetHandler(0x00EC, [](CGameMode&, P p) { ExchangeAnswer(static_cast<int>(p.U8(2))); });
    d.SetHandler(0x00EE, [](CGameMode& m, P) { ExchangeCancelled(m); });
    d.SetHandler(0x00F0, [](CGameMode& m, P p) { ExchangeFinished(m, static_cast<int>(p.U8(2))); });
    d.SetHandler(0x00F1, [](CGameMode& m, P) {
        m.m_tradingFlag = 0;
        g_sessionMgr.ClearExchangeItems();
    });
    d.SetHandler(0x00FA, [](CGameMode&, P p) { PartyCreated(static_cast<int>(p.U8(2))); });
}
