// The effect flags of an actor entry: the level and job aura of the actor, and the auras,
// marks and tints its 32-bit effect-flag word calls for. A player character keeps what
// it has when a bit is cleared; any other actor loses the effect of a cleared bit.
#include "actor/CAbleToMakeEffect.h"
#include "actor/CGameActor.h"
#include "actor/IVelEffect.h"
#include "game/mode/CGameMode.h"
#include "session/CSessionMgr.h"
#include "world/CWorld.h"

#include <algorithm>
#include <cstdint>

namespace CGameModeEffectFlags
{

// The effects a hidden actor (state flags 2 or 4) loses; players lose 586 too.
constexpr int kHiddenDrops[] = {203, 254, 1132, 418};
constexpr int kHiddenDropPlayer = 586;
constexpr int kHiddenStateBits = 2 | 4;
// The tinted aura of bits 0 to 2, and the colour value each bit gives it through the
// launcher's message 44.
constexpr int kTintedAura = 166;
constexpr int kTintMessage = 44;
constexpr int kTintKey = 65535;
constexpr int kTintByBit[] = {130, 128, 169};
constexpr int kPlainAura = 617; // bit 14 without a tint
// Jobs whose darkening stops their action instead of freezing the frame.
constexpr int kStillDarkJobs[] = {15, 4016, 4038, 4070, 4077, 4106, 4262};
constexpr int kDarkShade = 64;
// Bit 5 darkens the actor.
constexpr int kDarkBit = 5;

// A player's effects by bit, in the order they are added; a second id is launched with
// the first without a test of its own.
struct EffectFlagRow
{
    int bit;
    int first;
    int second;
};
constexpr EffectFlagRow kPlayerRows[] = {
    {3, 203, 0},  {4, 254, 1132}, {12, 418, 544}, {13, 419, 0}, {15, 424, 0}, {17, 586, 0},
    {16, 655, 0}, {6, 474, 0},    {8, 382, 0},    {7, 368, 0},  {9, 394, 0},  {10, 396, 0},
};
constexpr EffectFlagRow kPlayerTailRows[] = {{11, 375, 0}, {18, 744, 0}};

bool Bit(uint32_t word, int bit)
{
    return ((word >> bit) & 1u) != 0;
}

// Launches the id (and the second one with it) when the actor has none of the first.
bool AddEffect(CGameActor& actor, int id, int second = 0)
{
    if (actor.HasEffect(id))
        return false;
    actor.LaunchEffect(id, 0.0f, 0.0f, 0.0f, 0);
    if (second != 0)
        actor.LaunchEffect(second, 0.0f, 0.0f, 0.0f, 0);
    return true;
}

// Removes every effect of the id, one message each; afterwards launches the follow-up
// once per removed effect. The count is bounded by the effects the actor holds, so an
// actor that keeps an effect through the message cannot hold the client in the loop.
void DropEffect(CGameActor& actor, int id, int followUp = 0, int alsoRemove = 0)
{
    for (size_t round = actor.GetEffects().size(); round > 0 && actor.HasEffect(id); --round)
    {
        actor.SendMsg(nullptr, CAbleToMakeEffect::MSG_REMOVE_EFFECT, id);
        if (alsoRemove != 0)
            actor.SendMsg(nullptr, CAbleToMakeEffect::MSG_REMOVE_EFFECT, alsoRemove);
        if (followUp != 0)
            actor.LaunchEffect(followUp, 0.0f, 0.0f, 0.0f, 0);
    }
}

// Bit 5: the actor's look turns dark and stops.
void Darken(CGameActor& actor, bool byJob)
{
    const int job = actor.GetSpriteJob();
    if (byJob && std::find(std::begin(kStillDarkJobs), std::end(kStillDarkJobs), job) != std::end(kStillDarkJobs))
        actor.SetActionParams(96, 4, 4, 96, 4, 1, 99999999, 0);
    else
        actor.frameFreeze = 1;
    actor.colourOverride = 1;
    actor.SetArgb(-1, kDarkShade, kDarkShade, kDarkShade);
}

void PlayerRules(CGameActor& actor, uint32_t flags)
{
    if ((static_cast<uint32_t>(actor.GetStateFlags()) & kHiddenStateBits) != 0)
    {
        for (int id : kHiddenDrops)
            actor.SendMsg(nullptr, CAbleToMakeEffect::MSG_REMOVE_EFFECT, id);
        actor.SendMsg(nullptr, CAbleToMakeEffect::MSG_REMOVE_EFFECT, kHiddenDropPlayer);
        return;
    }
    // The first of bits 0..2 that is set tints the aura; an aura already there keeps its
    // colour.
    bool tinted = false;
    for (int bit = 0; bit < 3 && !tinted; ++bit)
    {
        if (!Bit(flags, bit))
            continue;
        tinted = true;
        if (actor.HasEffect(kTintedAura))
            break;
        if (IVelEffect* aura = actor.LaunchLinkedEffect(kTintedAura, Vec3f{}, 0))
            aura->HandleMsg(nullptr, kTintMessage, kTintKey, kTintByBit[bit], 0);
    }
    if (!tinted && Bit(flags, 14))
        AddEffect(actor, kPlainAura);
    for (const EffectFlagRow& row : kPlayerRows)
        if (Bit(flags, row.bit))
            AddEffect(actor, row.first, row.second);
    if (Bit(flags, kDarkBit))
        Darken(actor, true);
    for (const EffectFlagRow& row : kPlayerTailRows)
        if (Bit(flags, row.bit))
            AddEffect(actor, row.first, row.second);
}

void NonPlayerRules(CGameActor& actor, uint32_t flags)
{
    if ((static_cast<uint32_t>(actor.GetStateFlags()) & kHiddenStateBits) != 0)
    {
        for (int id : kHiddenDrops)
            actor.SendMsg(nullptr, CAbleToMakeEffect::MSG_REMOVE_EFFECT, id);
        return;
    }
    if (Bit(flags, kDarkBit))
        Darken(actor, false);
    // Each row: the bit, the effect it adds (with a partner), and what a cleared bit does.
    struct Row
    {
        int bit, id, partner, followUp;
    };
    static constexpr Row kRows[] = {
        {1, 420, 0, 540}, {2, 427, 0, 0}, {4, 254, 1132, 0}, {16, 655, 0, 656},
        {15, 667, 0, 0},  {11, 375, 0, 0}, {18, 744, 0, 0},
    };
    for (const Row& row : kRows)
    {
        if (Bit(flags, row.bit))
            AddEffect(actor, row.id, row.partner);
        else
            DropEffect(actor, row.id, row.followUp, row.partner);
    }
}

} // namespace CGameModeEffectFlags

void CGameMode::ApplyEffectFlagsTo(CGameActor& actor, int option, int level, int effectFlags)
{
    namespace F = CGameModeEffectFlags;
    actor.level = static_cast<uint16_t>(level);
    if (!CSessionMgr::HasOptionBit6(static_cast<uint32_t>(option)))
        actor.ApplyJobEffect();
    if (CSessionMgr::IsPcJob(actor.GetSpriteJob()))
        F::PlayerRules(actor, static_cast<uint32_t>(effectFlags));
    else
        F::NonPlayerRules(actor, static_cast<uint32_t>(effectFlags));
}

int CGameMode::ApplyActorEffectFlags(int aid, int option, int level, int effectFlags)
{
    CGameActor* actor = m_world ? m_world->GetActorByAID(aid) : nullptr;
    if (!actor)
        return 0;
    ApplyEffectFlagsTo(*actor, option, level, effectFlags);
    return 1;
}
