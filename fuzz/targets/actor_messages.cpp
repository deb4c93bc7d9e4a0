// Actor messages as the packet handlers send them, with records of any content: entries,
// moves, state words, actions, hits and bare message numbers, to three actors of a small
// walled map, with the clock run forward and the world stepped between them.
//
// The input is a run of commands. Each starts with a byte: its low four bits pick the
// command, its high four bits the actor. The command's values follow as little-endian
// 32-bit integers (missing bytes read as 0).
#include "actor/ACTSTRUCT.h"
#include "actor/ActorHooks.h"
#include "actor/CGameActor.h"
#include "actor/CPc.h"
#include "actor/SActorEntryInfo.h"
#include "actor/SActorMoveEntryInfo.h"
#include "actor/SActorStateInfo.h"
#include "actor/SHitInfo.h"
#include "actor/SMoveInfo.h"
#include "fuzz/FuzzTargets.h"
#include "maps/CPathFinder.h"
#include "maps/CPathMap.h"
#include "platform/time/Clock.h"
#include "resource/C3dAttr.h"
#include "session/CSessionMgr.h"
#include "tests/support/ManualClock.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace actor_messages_fuzz
{
namespace
{

constexpr int kMapSize = 16;
constexpr int kActors = 3;

class Input
{
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    bool More() const { return m_at < m_size; }
    uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    int32_t Int()
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<uint32_t>(Byte()) << (8 * i);
        return static_cast<int32_t>(v);
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

// A 16 x 16 map with a wall across the middle and a gap at its end.
std::shared_ptr<const CPathMap> WalledMap()
{
    std::vector<int32_t> types(static_cast<size_t>(kMapSize) * kMapSize, 0);
    for (int x = 0; x < kMapSize - 2; ++x)
        types[static_cast<size_t>(8) * kMapSize + x] = 1;
    return CPathMap::FromCellTypes(kMapSize, kMapSize, types.data(), types.size());
}

CGameActor* MakeActor(int index)
{
    CGameActor* actor = index == 0 ? new CPc : new CGameActor;
    actor->aid = 1000 + index;
    actor->objectType = index == 2 ? 7 : 0;
    return actor;
}

void Check(const CGameActor& actor)
{
    if (actor.headDir < 0 || actor.headDir > 2)
        __builtin_trap();
    const int state = actor.GetActionState();
    if (state != 0 && state != 1 && state != 3 && state != 6)
        __builtin_trap();
    if (actor.IsWalking() && actor.GetPath().GetCount() == 0)
        __builtin_trap();
    if (!std::isfinite(actor.position.x) || !std::isfinite(actor.position.z))
        __builtin_trap();
}

void Fill(SActorEntryInfo& e, Input& in)
{
    for (int32_t* field :
         {&e.aid, &e.job, &e.sex, &e.x, &e.y, &e.dir, &e.speed, &e.sizeX, &e.sizeY, &e.headStyle, &e.weapon,
          &e.shield, &e.accessory1, &e.standState, &e.bodyState, &e.healthState, &e.option, &e.actorFlag,
          &e.npcEmblemVersion, &e.accessory2, &e.accessory3, &e.headPalette, &e.bodyPalette, &e.headDir,
          &e.guildId, &e.emblemVersion, &e.conduct, &e.effectFlags, &e.robe, &e.gid, &e.bodyStyle})
        *field = in.Int();
}

void Fill(SActorMoveEntryInfo& e, Input& in)
{
    for (int32_t* field :
         {&e.aid, &e.job, &e.sex, &e.moveStartTime, &e.srcX, &e.srcY, &e.subX, &e.subY, &e.dstX, &e.dstY,
          &e.speed, &e.headStyle, &e.weapon, &e.shield, &e.accessory1, &e.bodyState, &e.healthState, &e.option,
          &e.actorFlag, &e.npcEmblemVersion, &e.accessory2, &e.accessory3, &e.headPalette, &e.bodyPalette,
          &e.headDir, &e.guildId, &e.emblemVersion, &e.conduct, &e.effectFlags, &e.robe, &e.gid, &e.bodyStyle})
        *field = in.Int();
}

} // namespace

VELKARIS_FUZZ_TARGET(actor_messages)
{
    testsupport::ManualClock clock(1000000);
    g_sessionMgr.SetServerTime(500000);
    C3dAttr attr;
    attr.Create(kMapSize, kMapSize);
    CPathFinder finder;
    finder.SetMap(WalledMap());
    g_actorHooks = ActorHooks{};
    g_actorHooks.pathFinder = [&finder] { return &finder; };
    CWorld world;
    world.SetAttr(&attr);
    g_actorHooks.currentWorld = [&world] { return &world; };

    Input in(data, size);
    int commands = 0;
    while (in.More() && commands++ < 256)
    {
        const uint8_t head = in.Byte();
        const int index = (head >> 4) % kActors;
        CGameActor* actor = world.GetActorByAID(1000 + index);
        if (!actor)
        {
            actor = MakeActor(index);
            world.AddActor(actor);
        }
        switch (head & 0x0F)
        {
        case 0:
        {
            SMoveInfo move;
            for (int32_t* field : {&move.serverTick, &move.srcX, &move.srcY, &move.subX, &move.subY, &move.dstX,
                                   &move.dstY})
                *field = in.Int();
            actor->SendMsg(nullptr, CGameActor::MSG_MOVE, 0, 0, 0, 0, &move);
            break;
        }
        case 1:
        {
            static const int kMsgs[] = {3, 4, 121, 124};
            const int msg = kMsgs[in.Byte() % 4];
            SActorEntryInfo entry;
            Fill(entry, in);
            actor->SendMsg(nullptr, msg, 0, in.Int(), 0, 0, &entry);
            break;
        }
        case 2:
        {
            static const int kMsgs[] = {5, 6, 122, 123};
            const int msg = kMsgs[in.Byte() % 4];
            SActorMoveEntryInfo entry;
            Fill(entry, in);
            actor->SendMsg(nullptr, msg, 0, 0, 0, 0, &entry);
            break;
        }
        case 3:
        {
            SActorStateInfo state;
            state.bodyState = in.Int();
            state.healthState = in.Int();
            state.option = in.Int();
            state.flag = in.Int();
            actor->SendMsg(nullptr, CGameActor::MSG_STATE, 0, 0, 0, 0, &state);
            break;
        }
        case 4:
        {
            ACTSTRUCT act;
            act.damage = in.Int();
            act.damage2 = in.Int();
            act.action = in.Int();
            act.targetId = 1000 + in.Byte() % (kActors + 1);
            act.startTime = in.Int();
            act.hitCount = in.Int();
            act.targetCellX = in.Int();
            act.targetCellY = in.Int();
            act.sourceMotionTime = in.Int();
            act.targetMotionTime = in.Int();
            act.flag = static_cast<int8_t>(in.Byte());
            actor->SendMsg(nullptr, CGameActor::MSG_ACTION, 0, 0, 0, 0, &act);
            break;
        }
        case 5:
        {
            SHitInfo hit;
            hit.time = static_cast<uint32_t>(in.Int());
            hit.damage = in.Int();
            hit.motionTime = in.Int();
            actor->SendMsg(nullptr, CGameActor::MSG_QUEUE_HIT, 0, 0, 0, 0, &hit);
            break;
        }
        case 6:
        {
            // Any message number with any arguments and no record.
            const int msg = in.Byte();
            const int64_t a = in.Int(), b = in.Int(), c = in.Int(), d = in.Int();
            actor->SendMsg(nullptr, msg, a, b, c, d);
            break;
        }
        case 7:
        {
            // A record sent with a message that takes another kind.
            const int msg = in.Byte();
            SActorStateInfo state;
            state.option = in.Int();
            actor->SendMsg(nullptr, msg, 0, 0, 0, 0, &state);
            break;
        }
        case 8:
            clock.Advance(static_cast<uint32_t>(in.Int()) & 0xFFFF);
            break;
        case 9:
            world.ProcessGameObjects();
            break;
        case 10:
        {
            // Read in order: arguments of one call are evaluated in any order.
            const int kind = in.Int();
            const int flag = in.Int();
            actor->ChangeState(kind, flag);
            actor->SetMotionSpeed(in.Int());
            const int job = in.Int();
            const int slot = in.Int();
            actor->SetTransformJob(job, slot);
            actor->generalMount = in.Byte() & 1;
            (void)actor->GetSpriteJob(in.Int());
            (void)actor->GetRidingType();
            (void)actor->GetActionNumber(static_cast<CGameActor::Motion>(in.Int()));
            break;
        }
        default:
            actor->OnProcess();
            break;
        }
        for (int i = 0; i < kActors; ++i)
            if (const CGameActor* a = world.GetActorByAID(1000 + i))
                Check(*a);
    }
    world.ClearObjects();
    // The gauges the actors made (messages 34, 82 and 145) go with the run.
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    g_actorHooks = ActorHooks{};
    return 0;
}

} // namespace actor_messages_fuzz
