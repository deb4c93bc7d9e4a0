// Effects the server puts on actors outside skill use: numbers with effects, notices,
// effects by id, removals, the two-actor hold, spheres and servant weapons, counters, item
// results and recovery numbers; and the packets that forward a timed status.
#include "actor/CGameActor.h"
#include "app/net/PacketReader.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/chatcmd/CCmdSwitchTable.h"
#include "game/handlers/ActorEffectPackets.h"
#include "game/mode/CGameMode.h"
#include "game/packets/GamePacketHelpers.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "session/CSkillEffectHost.h"
#include "world/CWorld.h"

#include <algorithm>
#include <limits>

namespace actor_effects
{

// Servant weapons an actor may be given by one packet; the count comes from the server
// and would otherwise drive the weapon loop up to 32,767 times.
constexpr int kMaxServantWeapons = 32;
// "Remove while the actor carries it" loops are bounded like the status changes' ones.
constexpr int kMaxEffectRemovals = 256;
// A skill area's side in cells as the skill script gives it, so that a broken script
// cannot make the area warning take millions of points.
constexpr int kMaxAreaSide = 128;
constexpr int kAreaWarningEffect = 1114;
constexpr int kMadeMsg = 431, kNotMadeMsg = 430;
constexpr uint32_t kMadeColour = 0xFFFF00, kNotMadeColour = 0xC8C8FF;

CSkillEffectHost* EffectHost()
{
    return g_sessionMgr.HasSkillEffectHost() ? &g_sessionMgr.SkillEffectHost() : nullptr;
}

CGameActor* EffectPlayer(CWorld* world)
{
    CGameObject* p = world ? world->GetPlayer() : nullptr;
    return p ? p->AsActor() : nullptr;
}

// The player for the player's own id, else the actor in view.
CGameActor* EffectActor(CWorld* world, int aid)
{
    if (!world)
        return nullptr;
    return aid == g_sessionMgr.m_accountId ? EffectPlayer(world) : world->GetActorByAID(aid);
}

bool IsHidden(const CGameActor& actor)
{
    const auto flags = static_cast<uint32_t>(actor.GetStateFlags());
    return CSessionMgr::HasOptionBit1(flags) || CSessionMgr::HasOptionBit2(flags);
}

// Whether the player's "/effect" switch lets effects be drawn.
bool EffectsSwitchedOn()
{
    constexpr int kEffectSwitchCommand = 8;
    return CCmdSwitchTable::Instance().Get(kEffectSwitchCommand) != 0;
}

CVelEffect* LaunchOn(CGameActor* actor, int effectId)
{
    if (!actor)
        return nullptr;
    if (CSkillEffectHost* host = EffectHost())
        return host->LaunchActorEffect(actor, effectId, Vec3f{}, 0);
    actor->LaunchEffect(effectId, 0.0f, 0.0f, 0.0f, 0);
    return nullptr;
}

CEffect* LaunchOwned(CGameActor& actor, int effectId, const Vec3f& at)
{
    CSkillEffectHost* host = EffectHost();
    return host ? host->LaunchManagedEffect(actor.aid, effectId, at, 0, -1, false, 0) : nullptr;
}

CEffect* FindOwned(int ownerId, int effectId)
{
    CSkillEffectHost* host = EffectHost();
    return host ? host->FindManagedEffect(ownerId, effectId) : nullptr;
}

void RemoveOwned(int ownerId, int effectId)
{
    if (CSkillEffectHost* host = EffectHost())
        host->RemoveManagedEffect(ownerId, effectId);
}

void RemoveFrom(CGameActor* actor, int effectId)
{
    if (actor)
        actor->SendMsg(nullptr, CAbleToMakeEffect::MSG_REMOVE_EFFECT, effectId);
}

// A launcher effect that keeps a count takes it as the point of message 14.
void LaunchCounted(CGameActor* actor, int effectId, int count)
{
    CVelEffect* effect = LaunchOn(actor, effectId);
    if (effect && EffectHost())
        EffectHost()->SendEffectAim(effect, Vec3f{static_cast<float>(count), 0.0f, 0.0f});
}

void ShowNumber(CGameActor& actor, int64_t value, uint32_t argb)
{
    actor.SendMsg(nullptr, CGameActor::MSG_SHOW_NUMBER, value, argb, 114);
}

// The player's HP or SP rises by an amount; the status windows refresh on a change. The
// amount comes from the server: the sum is held to the value's range instead of wrapping.
void RaisePlayerValue(int& value, int64_t amount)
{
    value = static_cast<int>(std::clamp<int64_t>(int64_t{value} + amount, std::numeric_limits<int>::min(),
                                                 std::numeric_limits<int>::max()));
    if (amount != 0)
        g_sessionMgr.RefreshStatusWindows();
}

// The sphere effect of 0x01E1 by sprite job.
int SphereEffectOfJob(int job)
{
    if (job == 4038)
        return 504;
    if (job == 24 || job == 4215 || job == 4228 || job == 4229 || job == 4306)
        return 629;
    return 228;
}

bool IsServantWeaponJob(int job)
{
    return job == 4252 || job == 4265 || job == 4280;
}

} // namespace actor_effects

namespace effect_packets
{

void ShowActorEffect(CGameMode& mode, int aid, int effectId, int value, int second)
{
    using namespace actor_effects;
    CGameActor* actor = EffectActor(mode.GetWorld(), aid);
    if (!actor)
        return;
    static constexpr struct
    {
        int effectId;
        uint32_t argb;
    } kNumberColours[] = {
        {331, 0xFF00FF00}, {332, 0xFF0000FF}, {657, 0xFF00FF00}, {658, 0xFF0000FF}, {659, 0xFFFF0000},
        {660, 0xFFFF00FF}, {661, 0xFF000000}, {662, 0xFFFFFFFF}, {663, 0xFFFFFF00}, {664, 0xFFFF55B1},
    };
    for (const auto& row : kNumberColours)
    {
        if (row.effectId != effectId)
            continue;
        ShowNumber(*actor, static_cast<int64_t>((uint64_t{static_cast<uint32_t>(second)} << 32) |
                                                static_cast<uint32_t>(value)),
                   row.argb);
        if (aid == g_sessionMgr.m_accountId && effectId == 331)
            RaisePlayerValue(g_sessionMgr.m_hp, value);
        else if (aid == g_sessionMgr.m_accountId && effectId == 332)
            RaisePlayerValue(g_sessionMgr.m_sp, value);
        break;
    }
    if (!LaunchOwned(*actor, effectId, actor->position))
        LaunchOn(actor, effectId);
}

void RecvPacket019B(CGameMode& mode, const PacketReader& p)
{
    using namespace actor_effects;
    CGameActor* actor = mode.GetWorld() ? mode.GetWorld()->GetActorByAID(p.I32(2)) : nullptr;
    if (!actor || actor->aid == g_sessionMgr.m_accountId)
        return;
    static constexpr int kNoticeEffects[] = {371, 158, 155, 154, -1, 305, 306, 338, 337, 582};
    const uint32_t kind = p.U32(6);
    if (kind < std::size(kNoticeEffects) && kNoticeEffects[kind] >= 0)
        LaunchOn(actor, kNoticeEffects[kind]);
}

void RecvPacket01F3(CGameMode& mode, const PacketReader& p)
{
    using namespace actor_effects;
    CGameActor* actor = mode.GetWorld() ? mode.GetWorld()->GetGameActorByAID(p.I32(2)) : nullptr;
    if (!actor)
        return;
    const int effectId = p.I32(6);
    CSkillEffectHost* host = EffectHost();
    if (effectId == 1021 && host)
        if (CEffect* smoke = host->LaunchManagedEffect(0, 974, actor->position, 0, -1, false, 0))
        {
            host->SetGroundSmokeRecord(smoke);
            host->SetEffectIntParam(smoke, 1250);
        }
    int shown = effectId;
    if (g_sessionMgr.m_isMinEffect)
        shown = effectId == 90 ? 1162 : effectId == 92 ? 1163 : effectId == 95 ? 1161 : effectId;
    if (!LaunchOwned(*actor, shown, actor->position))
        LaunchOn(actor, effectId);
    if (effectId == 568 && CSessionMgr::IsHomunculusJob(actor->GetSpriteJob()))
    {
        ++actor->level;
        actor->ClearJobEffects();
        actor->ApplyJobEffect();
    }
}

void RecvPacket01EA(CGameMode& mode, const PacketReader& p)
{
    using namespace actor_effects;
    const int aid = p.I32(2);
    if (!EffectsSwitchedOn() || aid == 0)
        return;
    LaunchOn(EffectActor(mode.GetWorld(), aid), 347);
}

void RecvPacket0440(CGameMode& mode, const PacketReader& p)
{
    using namespace actor_effects;
    CGameActor* actor = EffectsSwitchedOn() ? EffectActor(mode.GetWorld(), p.I32(2)) : nullptr;
    if (!actor)
        return;
    const int number = p.I16(6);
    const int kind = static_cast<int>(p.U16(8));
    if (IsHidden(*actor))
        RemoveFrom(actor, 228);
    CVelEffect* started = nullptr;
    if (kind == 0)
    {
        RemoveFrom(actor, 228);
        started = LaunchOn(actor, 228);
    }
    else if (kind == 1 && !actor->HasEffect(228))
        started = LaunchOn(actor, 228);
    if (started && EffectHost())
        EffectHost()->SendEffectAim(started, Vec3f{static_cast<float>(number), 0.0f, 0.0f});
}

void RecvPacket0B0D(CGameMode& mode, const PacketReader& p)
{
    using namespace actor_effects;
    const int aid = p.I32(2);
    const int effectId = p.I32(6);
    CGameActor* actor = mode.GetWorld() ? mode.GetWorld()->GetGameActorByAID(aid) : nullptr;
    for (int round = 0; actor && round < kMaxEffectRemovals && actor->HasEffect(effectId); ++round)
        RemoveFrom(actor, effectId);
    for (int round = 0; round < kMaxEffectRemovals && FindOwned(aid, effectId); ++round)
        RemoveOwned(aid, effectId);
}

void RecvPacket01D1(CGameMode& mode, const PacketReader& p)
{
    using namespace actor_effects;
    CGameActor* first = EffectActor(mode.GetWorld(), p.I32(2));
    CGameActor* second = EffectActor(mode.GetWorld(), p.I32(6));
    const bool hold = p.I32(10) != 0;
    if (hold && (!first || !second))
        return;
    const int shade = hold ? 64 : 255;
    const auto tint = [shade](CGameActor& a) {
        a.SetArgb(static_cast<int>(a.GetArgb() >> 24), shade, shade, shade);
    };
    if (first)
    {
        first->SetActionParams(96, 4, 4, 96, 4, 1, hold ? 99999999 : 1, 0);
        first->holdFlag = hold ? 1 : 0;
        tint(*first);
        first->SetStateValue(3, hold ? 1 : 0);
    }
    if (second)
    {
        second->SetStateValue(3, hold ? 1 : 0);
        second->frameFreeze = hold ? 1 : 0;
        second->holdFlag = hold ? 1 : 0;
        tint(*second);
    }
}

void RecvPacket08D2(CGameMode& mode, const PacketReader& p)
{
    using namespace actor_effects;
    if (CGameActor* actor = EffectActor(mode.GetWorld(), p.I32(2)))
        actor->SendMsg(nullptr, 144, p.I16(6), p.I16(8));
}

void RecvPacket0A3B(CGameMode& mode, const PacketReader& p)
{
    const int aid = p.I32(4);
    const int flag = static_cast<int>(p.U8(8));
    // The list runs to the packet's end as the length field gives it, never past the bytes.
    const size_t length = std::min<size_t>(p.U16(2), p.Size());
    for (size_t at = 9; at + 2 <= length; at += 2)
        mode.ApplyTimedStatus(aid, flag, 895, 0, static_cast<int>(p.U16(at)), 0, 0, 0, 0);
}

void RecvSphereCount(CGameMode& mode, int aid, int count)
{
    using namespace actor_effects;
    CGameActor* actor = aid != 0 && mode.GetWorld() ? mode.GetWorld()->GetGameActorByAID(aid) : nullptr;
    if (!actor)
        return;
    const int job = actor->GetSpriteJob(-1);
    const bool servant = IsServantWeaponJob(job);
    if (job == 4215 || job == 4229 || job == 4306)
        RemoveOwned(aid, 1135);
    else if (job == 24 || job == 4228)
        RemoveFrom(actor, 629);
    else if (job == 4038)
        RemoveFrom(actor, 504);
    else if (job == 4260)
    {
        if (count == 0)
        {
            RemoveOwned(aid, 2109);
            return;
        }
    }
    else if (!servant)
        RemoveFrom(actor, 228);
    if (!servant && count == 0)
        return;
    if (IsHidden(*actor))
    {
        if (servant)
        {
            if (CEffect* weapons = FindOwned(aid, 1694))
                EffectHost()->KillManagedEffect(weapons);
            return;
        }
        if (job == 4260)
            RemoveOwned(aid, 2109);
    }
    CSkillEffectHost* host = EffectHost();
    if (servant)
    {
        CGameActor* player = EffectPlayer(mode.GetWorld());
        if (host)
        {
            const Vec3f at = player ? Vec3f{actor->position.x - player->position.x, 0.0f,
                                            actor->position.z - player->position.z}
                                    : Vec3f{};
            host->PlayWave(platform::AcpLiteral("effect\\DK_SERVANTWEAPON.wav").c_str(), at, 250, 40, 1.0f, 0);
        }
        CEffect* weapons = FindOwned(aid, 1694);
        if (!weapons)
        {
            if (count <= 0)
                return;
            weapons = LaunchOwned(*actor, 1694, Vec3f{});
        }
        if (!weapons || !host)
            return;
        const int wanted = std::clamp(count, 0, kMaxServantWeapons);
        const int held = host->GetServantWeaponCount(weapons);
        for (int i = held; i < wanted; ++i)
            host->AddServantWeapon(weapons);
        for (int i = wanted; i < held; ++i)
            host->UseServantWeapon(weapons, 5202);
        return;
    }
    if (job == 4215 || job == 4229 || job == 4306)
    {
        if (CEffect* spheres = LaunchOwned(*actor, 1135, actor->position); spheres && host)
        {
            host->SetEffectIntParam(spheres, count);
            host->RestartEffect(spheres);
        }
        return;
    }
    if (job == 4260)
    {
        CEffect* balls = FindOwned(aid, 2109);
        if (!balls)
            balls = LaunchOwned(*actor, 2109, Vec3f{});
        if (balls && host)
            host->SetEffectIntParam(balls, count);
        for (CSessionMgr::PlayerStatus& s : g_sessionMgr.m_playerStatusList)
            if (s.statusId == 1244)
            {
                s.value = count;
                break;
            }
        return;
    }
    LaunchCounted(actor, job == 24 || job == 4228 ? 629 : job == 4038 ? 504 : 228, count);
}

void RecvPacket01E1(CGameMode& mode, const PacketReader& p)
{
    using namespace actor_effects;
    CGameActor* actor = EffectsSwitchedOn() ? EffectActor(mode.GetWorld(), p.I32(2)) : nullptr;
    if (!actor)
        return;
    const int effectId = SphereEffectOfJob(actor->GetSpriteJob(-1));
    if (IsHidden(*actor))
        RemoveFrom(actor, effectId);
    else if (!actor->HasEffect(effectId))
        LaunchCounted(actor, effectId, p.I16(6));
}

void RecvPacket08CF(CGameMode& mode, const PacketReader& p)
{
    using namespace actor_effects;
    if (CGameActor* actor = EffectActor(mode.GetWorld(), p.I32(2)))
        actor->SetElementSpheres(p.I16(6), p.I16(8));
}

void RecvPacket0B73(CGameMode& mode, const PacketReader& p)
{
    using namespace actor_effects;
    const int aid = p.I32(2);
    CGameActor* actor = mode.GetWorld() ? mode.GetWorld()->GetGameActorByAID(aid) : nullptr;
    if (!actor)
        return;
    const int job = actor->GetSpriteJob(-1);
    if (job != 4240 && job != 4242 && job != 4303)
        return;
    if (IsHidden(*actor))
        RemoveOwned(aid, 1225);
    CEffect* effect = FindOwned(aid, 1225);
    if (!effect)
        effect = LaunchOwned(*actor, 1225, Vec3f{});
    if (effect && EffectHost())
    {
        EffectHost()->SetEffectIntParam(effect, p.I16(6));
        EffectHost()->RestartEffect(effect);
    }
}

void RecvCounterRise(CGameMode& mode, int aid, int value)
{
    using namespace actor_effects;
    if (aid == 0 || !EffectsSwitchedOn())
        return;
    CGameActor* actor = EffectActor(mode.GetWorld(), aid);
    if (actor && actor->CheckCounterRise(value))
        LaunchOn(actor, 677);
}

void RecvPacket018F(CGameMode& mode, const PacketReader& p)
{
    using namespace actor_effects;
    const int result = static_cast<int>(p.U16(2));
    static constexpr int kResultEffects[] = {154, 155, 305, 306, 1015, 1016, 1017, 1018};
    if (result < 0 || result >= static_cast<int>(std::size(kResultEffects)))
        return;
    // The player is told what came of the making: results 0, 2 and 4 made the item (431),
    // the others did not (430), each with the item's name.
    ITEM_RECORD item;
    item.SetItemId(static_cast<int>(p.U32(4)));
    const bool made = result == 0 || result == 2 || result == 4;
    WriteChatLine(FormatMsgText(MsgStr(made ? kMadeMsg : kNotMadeMsg), {CSessionMgr::GetItemDisplayName(item)}),
                  made ? kMadeColour : kNotMadeColour, 0);
    CGameActor* player = EffectPlayer(mode.GetWorld());
    if (!player)
        return;
    const int effectId = kResultEffects[result];
    if (result >= 2 && player->HasEffect(effectId))
        RemoveFrom(player, effectId);
    LaunchOn(player, effectId);
}

void RecvActorEffect(CGameMode& mode, int parameterId, int amount)
{
    using namespace actor_effects;
    CGameActor* player = EffectPlayer(mode.GetWorld());
    if (!player || (parameterId != 5 && parameterId != 7))
        return;
    const bool hp = parameterId == 5;
    RaisePlayerValue(hp ? g_sessionMgr.m_hp : g_sessionMgr.m_sp, amount);
    // A heal draws the session's random values anew.
    if (amount > 0)
        g_sessionMgr.RerollRandomValues();
    ShowNumber(*player, amount, hp ? 0xFF00FF00 : 0xFF0000FF);
    LaunchOn(player, hp ? 331 : 332);
}

void RecvPacket0A41(CGameMode& mode, const PacketReader& p)
{
    using namespace actor_effects;
    CGameActor* actor = EffectActor(mode.GetWorld(), p.I32(2));
    CLuaBridge* lua = g_sessionMgr.m_sessionLua;
    if (!actor || !lua || !lua->IsOpen())
        return;
    int width = 0;
    int height = 0;
    if (!lua->CallFunc("GetSkillScale", "dd>dd", static_cast<int>(p.U16(6)), static_cast<int>(p.I16(8)), &width,
                       &height))
        return;
    CSkillEffectHost* host = EffectHost();
    CEffect* effect = host ? LaunchOwned(*actor, kAreaWarningEffect, actor->position) : nullptr;
    if (!effect)
        return;
    width = std::clamp(width, 0, kMaxAreaSide);
    height = std::clamp(height, 0, kMaxAreaSide);
    const int left = static_cast<int>(p.U16(10)) - width / 2;
    const int top = static_cast<int>(p.U16(12)) - height / 2;
    CWorld* world = mode.GetWorld();
    for (int i = 0; i < width; ++i)
        for (int j = 0; j < height; ++j)
        {
            float x = 0.0f;
            float z = 0.0f;
            mode.CellToWorld(left + i, top + j, &x, &z);
            host->AddEffectPoint(effect, Vec3f{x, world ? world->GetHeight(x, z) : 0.0f, z});
        }
    // Also an area of no cells ends, instead of staying as long as its owner.
    host->SetEffectEndTime(effect, platform::Clock::Milliseconds() + p.U32(14));
}

} // namespace effect_packets
