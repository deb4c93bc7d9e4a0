#include "game/handlers/EntryQueuePackets.h"

#include "app/CSoundMgr.h"
#include "app/net/PacketReader.h"
#include "data/queue/CEntryQueueMgr.h"
#include "foundation/text/MsgStringTable.h"
#include "game/packets/CPacketDispatch.h"
#include "game/packets/GamePacketHelpers.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include <string>

namespace EntryQueuePackets
{

constexpr size_t kNameField = CEntryQueueMgr::kNameField;
constexpr uint32_t kNoticeColour = 0x4763FF;
constexpr uint32_t kCancelColour = 0x0000FF;
constexpr int kApplied = 2099;
constexpr int kApplyResultBase = 2098; // results 2 to 8 show 2100 to 2106
constexpr int kLeadersOnly = 2108;
constexpr int kWrongJob = 2107;
constexpr int kTeamBusy = 2109;
constexpr int kCancelled = 2110;
constexpr int kUnknownQueue = 2111;
constexpr int kNotQueued = 2112;
constexpr int kQueueClosed = 2113;
constexpr int kCancelLine = 2114;
constexpr int kReadyQuestion = 2115;

void MessageBox(int msgId)
{
    g_windowMgr.ErrorMsg(MsgStr(msgId), 0, 0, 0, 0, nullptr, 280, 120);
}

void PlaySound(const char* file)
{
    if (g_soundMgr)
        g_soundMgr->PlayWave(file, 0.0f, 0.0f, 0.0f, 250, 40, 1.0f);
}

// "[display name]" of the current queue (empty brackets without one) and the message.
void QueueChatLine(const CEntryQueueMgr& mgr, int msgId, uint32_t colour)
{
    const EntryQueueRecord* current = mgr.GetCurrent();
    WriteChatLine("[" + (current ? current->displayName : std::string()) + "]" + MsgStr(msgId), colour, 0);
}

void ToggleWindow(int id)
{
    if (!g_windowMgr.DeleteWindow(id))
        g_windowMgr.MakeWindow(id);
}

// 0x08D8: the application's result.
void OnApplyResult(CEntryQueueMgr& mgr, const PacketReader& p)
{
    const uint32_t result = p.U8(2);
    if (result == 1)
    {
        ToggleWindow(WID_ENTRY_QUEUE_STAND_BY);
        mgr.SetServerQueueName(p.Text(3, kNameField));
        PlaySound("se_btg_request.wav");
        QueueChatLine(mgr, kApplied, kNoticeColour);
        mgr.SetWaiting(true);
    }
    else if (result >= 2 && result <= 8)
        MessageBox(kApplyResultBase + static_cast<int>(result));
    else if (result == 9)
        MessageBox(kLeadersOnly);
    else if (result == 10)
        MessageBox(kWrongJob);
    else if (result == 15)
        MessageBox(kTeamBusy);
}

// 0x08D9: the application waits; the standby window shows it.
void OnStandbyNotice(CEntryQueueMgr& mgr, const PacketReader& p)
{
    mgr.SetWaiting(true);
    UIWindow* standby = g_windowMgr.MakeWindow(WID_ENTRY_QUEUE_STAND_BY);
    // A name that fills its whole field without a terminator is cut to 23 bytes, as the
    // manager keeps every name of the protocol.
    const std::string name = p.Text(2, kNameField - 1);
    if (!mgr.GetCurrent())
        mgr.SetCurrentByName(name);
    if (const EntryQueueRecord* current = mgr.GetCurrent(); standby && current)
        standby->SendMsg(nullptr, kStandbyInfoMsg, reinterpret_cast<intptr_t>(name.c_str()),
                         current->sizeA + current->sizeB, p.I32(26));
    g_windowMgr.DeleteWindow(WID_ENTRY_QUEUE);
}

// 0x08DB: the cancellation's result; every result ends the current queue.
void OnCancelResult(CEntryQueueMgr& mgr, const PacketReader& p)
{
    switch (p.U8(2))
    {
    case 1:
        MessageBox(kCancelled);
        g_windowMgr.DeleteWindow(WID_ENTRY_QUEUE_STAND_BY);
        mgr.SetWaiting(false);
        break;
    case 3:
        MessageBox(kUnknownQueue);
        break;
    case 11:
        MessageBox(kNotQueued);
        break;
    case 14:
        MessageBox(kQueueClosed);
        g_windowMgr.DeleteWindow(WID_ENTRY_QUEUE_STAND_BY);
        mgr.SetWaiting(false);
        break;
    default:
        break;
    }
    QueueChatLine(mgr, kCancelLine, kCancelColour);
    mgr.ClearCurrent();
}

// 0x08DE: a refused request.
void OnResultNotice(const PacketReader& p)
{
    const uint32_t result = p.U8(2);
    if (result == 3)
        MessageBox(kUnknownQueue);
    else if (result == 11)
        MessageBox(kNotQueued);
}

// 0x08DF: a place is ready; a second notice while the question is open takes it away.
void OnReadyNotice(CEntryQueueMgr& mgr, const PacketReader& p)
{
    mgr.SetServerQueueName(p.Text(2, kNameField));
    mgr.SetReadyName(p.Text(26, kNameField));
    if (g_windowMgr.DeleteWindow(WID_ENTRY_QUEUE_REQUEST))
        return;
    g_windowMgr.MakeWindow(WID_ENTRY_QUEUE_REQUEST);
    PlaySound("se_btg_ready.wav");
    QueueChatLine(mgr, kReadyQuestion, kNoticeColour);
}

void OnForwardNotice(const PacketReader& p)
{
    if (p.U8(2) == 1)
        PlaySound("se_btg_forward.wav");
}

} // namespace EntryQueuePackets

void InstallEntryQueuePackets(CPacketDispatch& d)
{
    namespace E = EntryQueuePackets;
    using M = CGameMode&;
    using R = const PacketReader&;
    // Each notice works on the manager; before it exists (or after it is gone) they do nothing.
    const auto withMgr = [](void (*work)(CEntryQueueMgr&, const PacketReader&)) {
        return [work](M, R p) {
            if (CEntryQueueMgr* mgr = CEntryQueueMgr::GetInstance())
                work(*mgr, p);
        };
    };
    d.SetHandler(0x08D8, withMgr(E::OnApplyResult));
    d.SetHandler(0x08D9, withMgr(E::OnStandbyNotice));
    d.SetHandler(0x08DB, withMgr(E::OnCancelResult));
    d.SetHandler(0x08DC, [](M, R) {});
    d.SetHandler(0x08DE, [](M, R p) { E::OnResultNotice(p); });
    d.SetHandler(0x08DF, withMgr(E::OnReadyNotice));
    d.SetHandler(0x08E1, [](M, R p) { E::OnForwardNotice(p); });
    d.SetHandler(0x090E, withMgr([](CEntryQueueMgr& mgr, R) { mgr.Reset(); }));
}
