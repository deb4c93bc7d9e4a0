#include "game/handlers/ActorStatePackets.h"

#include "actor/ActorHooks.h"
#include "actor/CGameActor.h"
#include "actor/CEffectMsgPayload.h"
#include "actor/IVelEffect.h"
#include "app/net/PacketReader.h"
#include "game/chatcmd/CCmdSwitchTable.h"
#include "game/mode/ActorSessionValues.h"
#include "game/mode/CGameMode.h"
#include "game/packets/CPacketDispatch.h"
#include "session/CSessionMgr.h"
#include "world/CWorld.h"

#include <array>

namespace ActorStatePackets
{

constexpr int kEffectSwitchCommand = 8;
constexpr int kLinkEffect = 232;
constexpr int kLinkTargets = 5;
constexpr int kActorMsgDropEffect = 109;
constexpr int kEffectMsgLinkEnds = 14;
constexpr int kActorMsgEndFirst = 84;
constexpr int kActorMsgEndLast = 83;
constexpr int kEndedEffect = 1114;
constexpr int kStateKindEnding = 8;

// An actor in view other than the player.
CGameActor* OtherActor(CGameMode& mode, int id)
{
    CWorld* world = mode.GetWorld();
    return world ? world->GetActorByAID(id) : nullptr;
}

// The player for the player's own id, else an actor in view.
CGameActor* PlayerOrActor(CGameMode& mode, int id)
{
    CWorld* world = mode.GetWorld();
    return world ? world->GetGameActorByAID(id) : nullptr;
}

// 0x01D2: the actor's delay, kept by the session for its id. Nothing on the actor waits
// for it, so the actor keeps no end time of its own.
void RecvDelay(int id, int32_t delayMs)
{
    g_sessionMgr.SetPairValue(id, delayMs);
}

// 0x01CF: the links from the source to up to five targets, drawn afresh while effects are
// shown. Each link effect is told both ends.
void RecvDevotionLinks(CGameMode& mode, const PacketReader& p)
{
    if (CCmdSwitchTable::Instance().Get(kEffectSwitchCommand) == 0)
        return;
    const uint32_t sourceId = p.U32(2);
    CGameActor* source = PlayerOrActor(mode, static_cast<int>(sourceId));
    if (!source)
        return;
    for (int i = 0; i < kLinkTargets; ++i)
        source->SendMsg(nullptr, kActorMsgDropEffect, kLinkEffect);
    for (int i = 0; i < kLinkTargets; ++i)
    {
        const uint32_t targetId = p.U32(6 + 4 * static_cast<size_t>(i));
        if (targetId == 0)
            continue;
        IVelEffect* link = source->LaunchLinkedEffect(kLinkEffect, Vec3f{}, 0);
        if (!link)
            continue;
        // Both ends travel as whole actor ids in a record the effect copies.
        CEffectMsgPayload ends;
        ends.hasActorIds = true;
        ends.actorIds[0] = sourceId;
        ends.actorIds[1] = targetId;
        link->HandleMsgWithPayload(nullptr, kEffectMsgLinkEnds, 1, 0, 0, &ends);
    }
}

// 0x01B9: the actor's running effects end, and an ending state returns to standing.
void RecvEffectsEnd(CGameMode& mode, int id)
{
    CGameActor* actor = PlayerOrActor(mode, id);
    if (!actor)
        return;
    actor->SendMsg(nullptr, kActorMsgEndFirst);
    actor->SendMsg(nullptr, CGameActor::MSG_CLEAR_TARGET_EFFECT);
    actor->SendMsg(nullptr, kActorMsgEndLast);
    if (id != g_sessionMgr.m_accountId && g_actorHooks.removeEffect)
        g_actorHooks.removeEffect(id, kEndedEffect);
    if (actor->GetStateKind() == kStateKindEnding)
        actor->ChangeState(0, 1);
}

void RefreshTrackedNpc(CGameMode& mode)
{
    // The NPC's gauge is fed from the followed-NPC record, named by the NPC's id.
    const int id = g_actorSession.trackedNpc.id;
    if (CGameActor* npc = OtherActor(mode, id))
        npc->SendMsg(nullptr, CGameActor::MSG_STATUS_VALUES, id);
}

// 0x081D: the NPC to follow, with its four values.
void RecvTrackedNpc(CGameMode& mode, const PacketReader& p)
{
    ActorSessionValues::TrackedNpc& npc = g_actorSession.trackedNpc;
    const int before = npc.id;
    npc.id = p.I32(2);
    for (size_t i = 0; i < npc.values.size(); ++i)
        npc.values[i] = p.I32(6 + 4 * i);
    // The NPC followed until now no longer has values to show: its gauge goes.
    if (before != npc.id && before != -1)
        if (CGameActor* old = OtherActor(mode, before))
            old->SendMsg(nullptr, CGameActor::MSG_STATUS_VALUES, before);
    RefreshTrackedNpc(mode);
}

// 0x081E: one value of the followed NPC; other kinds change nothing.
void RecvTrackedNpcValue(CGameMode& mode, int kind, int32_t value)
{
    using Npc = ActorSessionValues::TrackedNpc;
    Npc& npc = g_actorSession.trackedNpc;
    if (npc.id == -1)
        return;
    if (kind >= Npc::kFirstKind && kind <= Npc::kLastKind)
        npc.values[static_cast<size_t>(kind - Npc::kFirstKind)] = value;
    RefreshTrackedNpc(mode);
}

} // namespace ActorStatePackets

void InstallActorStatePackets(CPacketDispatch& d)
{
    namespace A = ActorStatePackets;
    using P = const PacketReader&;
    using M = CGameMode&;
    d.SetHandler(0x01B4, [](M m, P p) {
        if (CGameActor* actor = A::OtherActor(m, p.I32(2)))
            actor->SetGuildIdAndEmblem(p.I32(6), p.I16(10));
    });
    d.SetHandler(0x01D2, [](M, P p) { A::RecvDelay(p.I32(2), p.I32(6)); });
    d.SetHandler(0x01CF, [](M m, P p) { A::RecvDevotionLinks(m, p); });
    d.SetHandler(0x0816, [](M m, P p) {
        if (CGameActor* actor = A::OtherActor(m, p.I32(2)))
            actor->SendMsg(nullptr, CGameActor::MSG_BUYING_STORE_TITLE_OFF);
    });
    d.SetHandler(0x01B9, [](M m, P p) { A::RecvEffectsEnd(m, p.I32(2)); });
    d.SetHandler(0x081D, [](M m, P p) { A::RecvTrackedNpc(m, p); });
    d.SetHandler(0x081E, [](M m, P p) { A::RecvTrackedNpcValue(m, static_cast<int>(p.U16(2)), p.I32(4)); });
}
