// The actor message handler: appearing, moving, acting, being hit, state words, leaving.
#include "actor/ACTSTRUCT.h"
#include "actor/ActorEffectHooks.h"
#include "actor/ActorHooks.h"
#include "actor/CGameActor.h"
#include "actor/SActorAppearance.h"
#include "actor/SActorEntryInfo.h"
#include "actor/SActorMoveEntryInfo.h"
#include "actor/SActorStateInfo.h"
#include "actor/SChatRoomInfo.h"
#include "actor/SMoveInfo.h"
#include "actor/SPositionInfo.h"
#include "actor/STextInfo.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "actor/CMsgEffect.h"
#include "world/CWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <vector>

namespace
{

// Message arguments are 64 bits wide; the values they carry here are 32-bit ones.
int Narrow(int64_t value)
{
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The message-effect kind of the most-valuable-player mark.
constexpr int kMvpMarkKind = 0;
// Option bit that hides an actor.
constexpr uint32_t kOptionHidden = 0x2;
// The falcon option and the message effect of the falcon: its kind and its type.
constexpr uint32_t kOptionFalcon = 0x10;
constexpr int kFalconKind = 14;
constexpr int kFalconType = 18;
// Every cart is a message effect of this type.
constexpr int kCartType = 3;
// The message-effect kinds of the carts by cart number (1..12, the number the cart choice
// sends: the chosen look's index + 1), and their baby-sized forms.
constexpr int kCartKinds[] = {1, 16, 17, 18, 19, 45, 47, 49, 51, 54, 56, 58};
constexpr int kBabyCartKinds[] = {25, 26, 27, 28, 29, 46, 48, 50, 52, 55, 57, 59};
// The longest motion an action record may ask for, and the one played when it gives none.
constexpr int32_t kMaxMotionMs = 10000;
constexpr uint32_t kDefaultMotionMs = CGameActor::kMotionSpeedLimit;

uint32_t MotionDuration(int32_t ms)
{
    return ms > 0 ? static_cast<uint32_t>(std::min(ms, kMaxMotionMs)) : kDefaultMotionMs;
}

} // namespace

void CGameActor::SendMsg(CGameObject* sender, int msg, int64_t a, int64_t b, int64_t c, int64_t d,
                         const CMsgPayload* payload)
{
    // Each record is read only once its kind is known: a message that reaches the wrong
    // object, or comes with another record, is ignored.
    switch (msg)
    {
    case MSG_MOVE:
        if (const auto* move = CMsgPayload::As<SMoveInfo>(payload))
            OnMove(*move);
        return;
    case MSG_OBJECT_APPEAR_KNOWN:
    case MSG_OBJECT_APPEAR:
    case MSG_APPEAR:
    case MSG_APPEAR_KNOWN:
        if (const auto* entry = CMsgPayload::As<SActorEntryInfo>(payload))
        {
            OnStandingEntry(*entry);
            if ((msg == MSG_APPEAR || msg == MSG_OBJECT_APPEAR) && b == kAppearModeArrived)
                LaunchArrivalEffect();
        }
        return;
    case MSG_OBJECT_APPEAR_MOVING_KNOWN:
    case MSG_OBJECT_APPEAR_MOVING:
    case MSG_APPEAR_MOVING:
    case MSG_APPEAR_MOVING_KNOWN:
        if (const auto* entry = CMsgPayload::As<SActorMoveEntryInfo>(payload))
            OnMovingEntry(*entry);
        return;
    case MSG_ACTION:
        if (const auto* act = CMsgPayload::As<ACTSTRUCT>(payload))
            OnAction(*act);
        return;
    case MSG_TURN_TO_CELL:
    {
        float x = 0, z = 0;
        CellToWorldPos(static_cast<float>(Narrow(a)), static_cast<float>(Narrow(b)), x, z);
        FaceTo(x, z);
        return;
    }
    case MSG_CELL:
    case MSG_PLACE_AT_CELL:
        PlaceAtCell(Narrow(a), Narrow(b));
        return;
    case MSG_QUEUE_HIT:
        if (const auto* hit = CMsgPayload::As<SHitInfo>(payload))
            OnQueueHit(*hit);
        return;
    case MSG_DIE:
        m_pendingHits.clear();
        ChangeState(STATE_DEAD, 0);
        return;
    case MSG_MOVE_TO_POSITION:
        if (const auto* place = CMsgPayload::As<SPositionInfo>(payload))
        {
            StopWalk();
            position = place->position;
            WorldPosToCell(position.x, position.z, m_cellX, m_cellY);
        }
        return;
    case MSG_STATUS_VALUES:
        if (isPc)
        {
            hp = Narrow(a);
            maxHp = Narrow(b);
            sp = Narrow(c);
            maxSp = Narrow(d);
            hasStatus = true;
            m_overlays.SetStatus(hp, maxHp, sp, maxSp);
        }
        else
        {
            // Other kinds get the id of the record their gauge shows, which changed: the
            // thin-bar gauge shows the session's values for it in the actor's own mode.
            gaugeSourceId = Narrow(a);
            m_overlays.ShowPlayerGauge(objectType, gaugeSourceId);
            m_overlays.RefreshGauge();
        }
        return;
    case MSG_EMOTION:
        if (g_actorHooks.newEmotionEffect)
            g_actorHooks.newEmotionEffect(0, Narrow(a), this);
        return;
    case MSG_MVP_MARK:
        if (g_actorHooks.newMsgEffect)
            g_actorHooks.newMsgEffect(kMvpMarkKind, 0, this, 0);
        return;
    case MSG_SAY:
        if (const auto* said = CMsgPayload::As<STextInfo>(payload))
            m_overlays.Say(said->text, said->colour);
        return;
    case MSG_CHAT_ROOM:
        if (const auto* room = CMsgPayload::As<SChatRoomInfo>(payload))
            m_overlays.ShowChatRoom(*room, font);
        return;
    case MSG_CHAT_ROOM_CLOSED:
        m_overlays.CloseChatRoom();
        return;
    case MSG_SHOP_TITLE:
    case MSG_BUYING_STORE_TITLE:
        if (const auto* title = CMsgPayload::As<STextInfo>(payload))
            m_overlays.ShowShopTitle(title->text, aid, font, msg == MSG_BUYING_STORE_TITLE);
        return;
    case MSG_SHOP_TITLE_OFF:
    case MSG_BUYING_STORE_TITLE_OFF:
        m_overlays.RemoveShopTitle(msg == MSG_BUYING_STORE_TITLE_OFF);
        return;
    case MSG_SHOW_CAST_GAUGE:
        m_overlays.ShowCastGauge(Narrow(a));
        return;
    case MSG_STATE:
        if (const auto* state = CMsgPayload::As<SActorStateInfo>(payload))
            OnState(*state);
        return;
    case MSG_STAND_UP:
        // Standing up leaves every state, death included (a resurrection).
        m_stateKind = STATE_STAND;
        ChangeState(STATE_STAND, 0);
        return;
    case MSG_LEAVE_VIEW:
        LeaveView();
        return;
    case MSG_HEAD_DIRECTION:
    {
        const int dir = Narrow(a);
        headDir = dir >= 0 && dir <= 2 ? dir : 0;
        return;
    }
    case MSG_SET_HP:
        // -1 takes the gauge away; the values stay what they were.
        if (a != -1 && b != -1)
        {
            hp = Narrow(a);
            maxHp = Narrow(b);
            hasStatus = true;
        }
        m_overlays.SetHp(a == -1 ? -1 : Narrow(a), b == -1 ? -1 : Narrow(b), Narrow(c));
        return;
    default:
        if (!OnEffectMessage(sender, msg, a, b, c, d, payload))
            CAbleToMakeEffect::SendMsg(sender, msg, a, b, c, d, payload);
    }
}

void CGameActor::Appear(const SActorAppearance& appearance)
{
    // The entry handlers find the actor by the record's id; a new actor takes it here.
    if (aid == 0)
        aid = appearance.aid;
    gid = appearance.gid;
    SetJob(appearance.job);
    sex = appearance.sex;
    if (!isPc)
        SetJobAndSex(appearance.job, appearance.sex, 0);
    m_moveSpeed = appearance.speed;
    bodyState = appearance.bodyState;
    healthState = appearance.healthState;
    option = static_cast<uint32_t>(appearance.option);
    actorFlag = appearance.actorFlag;
    npcEmblemVersion = appearance.npcEmblemVersion;
    headDir = appearance.headDir >= 0 && appearance.headDir <= 2 ? appearance.headDir : 0;
    // A player's entry carries its whole guild: none clears it.
    if (isPc)
    {
        if (appearance.guildId > 0)
            SetGuildIdAndEmblem(appearance.guildId, appearance.emblemVersion);
        else
            SetGuildId(0);
    }
    SetValue4AndBits(appearance.conduct, static_cast<uint32_t>(appearance.effectFlags));
    ApplyLook(appearance);
    isVisible2 = (option & kOptionHidden) ? 0 : 1;
}

void CGameActor::OnStandingEntry(const SActorEntryInfo& entry)
{
    Appear(SActorAppearance(entry));
    sizeX = entry.sizeX;
    sizeY = entry.sizeY;
    PlaceAtCell(entry.x, entry.y);
    angle = DirectionToAngle(entry.dir);
    const int kind = entry.standState == 1 ? STATE_DEAD : entry.standState == 2 ? STATE_SIT : STATE_STAND;
    ChangeState(kind, 0);
}

void CGameActor::OnMovingEntry(const SActorMoveEntryInfo& entry)
{
    Appear(SActorAppearance(entry));
    if (m_stateKind == STATE_DEAD)
    {
        // A body does not walk; it lies where the walk would have ended.
        PlaceAtCell(entry.dstX, entry.dstY);
        return;
    }
    StartWalk(entry.srcX, entry.srcY, entry.subX, entry.subY, entry.dstX, entry.dstY,
              LocalTimeOfServerTick(entry.moveStartTime));
}

void CGameActor::OnMove(const SMoveInfo& move)
{
    if (m_stateKind == STATE_DEAD)
        return;
    if (m_walking)
    {
        // Mid-walk the new walk starts where the actor is now, so it never jumps.
        const int cellX = RoundCell(m_cellX);
        const int cellY = RoundCell(m_cellY);
        const auto sub = [](float at, int cell) {
            const float s = (at - static_cast<float>(cell)) * 16.0f + 8.0f;
            return std::isfinite(s) ? static_cast<int>(std::clamp(s, 0.0f, 15.0f)) : 8;
        };
        StartWalk(cellX, cellY, sub(m_cellX, cellX), sub(m_cellY, cellY), move.dstX, move.dstY,
                  platform::Clock::Milliseconds());
        return;
    }
    StartWalk(move.srcX, move.srcY, move.subX, move.subY, move.dstX, move.dstY,
              LocalTimeOfServerTick(move.serverTick));
}

void CGameActor::OnAction(const ACTSTRUCT& act)
{
    if (m_stateKind == STATE_DEAD)
        return;
    switch (act.action)
    {
    case ACTSTRUCT::kSitDown:
        ChangeState(STATE_SIT, 0);
        return;
    case ACTSTRUCT::kStandUp:
        ChangeState(STATE_STAND, 0);
        return;
    case ACTSTRUCT::kPickUp:
        ChangeState(STATE_STAND, 0);
        PlayMotion(MOTION_PICK_UP, kPlayOnce, MotionDuration(act.sourceMotionTime));
        return;
    default:
        break;
    }

    // An attack: the attacker stops, turns to its target, swings in its motion time, and
    // the target is hit as the swing ends.
    ChangeState(STATE_STAND, 0);
    CWorld* world = ActorWorld();
    CGameActor* target = world ? world->GetGameActorByAID(act.targetId) : nullptr;
    if (target == this)
        target = nullptr;
    if (target)
    {
        FaceTo(target->position.x, target->position.z);
    }
    else if (act.targetCellX != -1 && act.targetCellY != -1)
    {
        float x = 0, z = 0;
        CellToWorldPos(static_cast<float>(act.targetCellX), static_cast<float>(act.targetCellY), x, z);
        FaceTo(x, z);
    }
    SetMotionSpeed(act.sourceMotionTime);
    const uint32_t swing = MotionDuration(act.sourceMotionTime);
    PlayMotion(AttackMotion(), kPlayOnce, swing);
    if (!target)
        return;
    SHitInfo hit;
    hit.time = LocalTimeOfServerTick(act.startTime) + swing;
    hit.sourceId = aid;
    hit.action = act.action;
    hit.damage = act.damage;
    hit.hitCount = act.hitCount;
    hit.motionTime = act.targetMotionTime;
    hit.weapon = StrikeWeapon();
    target->SendMsg(this, MSG_QUEUE_HIT, 0, 0, 0, 0, &hit);
}

void CGameActor::OnQueueHit(const SHitInfo& hit)
{
    SHitInfo kept = hit;
    const uint32_t now = platform::Clock::Milliseconds();
    if (static_cast<int32_t>(kept.time - now) > static_cast<int32_t>(kMaxHitDelayMs))
        kept.time = now + kMaxHitDelayMs;
    if (m_pendingHits.size() >= kMaxPendingHits)
        m_pendingHits.erase(m_pendingHits.begin());
    m_pendingHits.push_back(kept);
}

void CGameActor::RunDueHits(uint32_t now)
{
    if (m_pendingHits.empty())
        return;
    std::vector<SHitInfo> due;
    auto keep = m_pendingHits.begin();
    for (auto it = m_pendingHits.begin(); it != m_pendingHits.end(); ++it)
    {
        if (static_cast<int32_t>(now - it->time) >= 0)
            due.push_back(*it);
        else
            *keep++ = *it;
    }
    m_pendingHits.erase(keep, m_pendingHits.end());
    for (const SHitInfo& hit : due)
        OnHit(hit);
}

void CGameActor::OnHit(const SHitInfo& hit)
{
    // White digits of the ordinary kind rise over the one hit, a miss (0) shows none.
    constexpr uint32_t kHitDamageColour = 0xFFFFFFFFu;
    if (hit.skillId != 0)
    {
        ShowSkillHit(hit);
    }
    else if (hit.damage > 0 && m_stateKind != STATE_DEAD)
    {
        ShowNumber(hit.damage, kHitDamageColour, 0);
        PlayHitSound(hit);
    }
    if (m_stateKind == STATE_DEAD || m_walking || hit.damage <= 0 || hit.motionTime <= 0)
        return;
    PlayMotion(MOTION_HIT, kPlayOnce, MotionDuration(hit.motionTime));
}

void CGameActor::PlayHitSound(const SHitInfo& hit)
{
    // A player sounds like the armour of its job, anyone else like the striker's weapon
    // (a monster's blow like none).
    const char* name = isPc ? g_sessionMgr.GetHitWaveName(GetJob()) : g_sessionMgr.GetWeaponHitWaveName(hit.weapon);
    if (name && g_actorEffectHooks.playSound)
        g_actorEffectHooks.playSound(name, position);
}

void CGameActor::OnState(const SActorStateInfo& state)
{
    bodyState = state.bodyState;
    healthState = state.healthState;
    const uint32_t before = option;
    option = static_cast<uint32_t>(state.option);
    // A sight bit turning on sounds at the actor.
    const bool sightOn = (CSessionMgr::OptionBit0Changed(before, option) && CSessionMgr::HasOptionBit0(option)) ||
                         (CSessionMgr::OptionBit13Changed(before, option) && CSessionMgr::HasOptionBit13(option));
    if (sightOn && g_actorEffectHooks.playSound)
        g_actorEffectHooks.playSound("effect\\EF_Sight.wav", position);
    stateFlag = state.flag;
    isVisible2 = (option & kOptionHidden) ? 0 : 1;
    UpdateFalcon();
}

void CGameActor::FinishFollowers(int type)
{
    if (CWorld* world = ActorWorld())
        for (CGameObject* object : world->GetGameObjects())
            if (auto* follower = dynamic_cast<CMsgEffect*>(object);
                follower && follower->GetOwnerId() == aid && follower->GetType() == type)
                follower->Finish();
}

void CGameActor::UpdateFalcon()
{
    const bool wanted = isPc && (option & kOptionFalcon) != 0;
    if (wanted == falconShown)
        return;
    if (!wanted)
    {
        falconShown = false;
        FinishFollowers(kFalconType);
        return;
    }
    falconShown = g_actorHooks.newMsgEffect && g_actorHooks.newMsgEffect(kFalconKind, 0, this, 0) != nullptr;
}

int CGameActor::CartKindOf(int cartNumber, int job)
{
    if (cartNumber <= 0)
        return 0;
    // A number past the looks the client knows pulls the plain cart.
    const size_t look = cartNumber <= static_cast<int>(std::size(kCartKinds)) ? static_cast<size_t>(cartNumber - 1) : 0;
    return CSessionMgr::IsBabyJob(job) ? kBabyCartKinds[look] : kCartKinds[look];
}

void CGameActor::UpdateCart()
{
    // The player's own cart: the session keeps the number of the cart pulled (0 for none).
    const int wanted = IsLocalPlayer() ? CartKindOf(g_sessionMgr.m_equipWindowValue, GetJob()) : 0;
    if (wanted == cartKindShown)
        return;
    if (cartKindShown != 0)
        FinishFollowers(kCartType);
    cartKindShown = 0;
    if (wanted != 0 && g_actorHooks.newMsgEffect && g_actorHooks.newMsgEffect(wanted, 0, this, 0))
        cartKindShown = wanted;
}

void CGameActor::LaunchArrivalEffect()
{
    // A player character just come into view shows its arrival, unless its option says
    // otherwise. The entry handlers of some packets start the same effect after the
    // message: one is enough.
    if (!isPc || CSessionMgr::HasOptionBit6(option) || HasEffect(kArrivalEffectId))
        return;
    LaunchEffect(kArrivalEffectId, 0.0f, 0.0f, 0.0f, 0);
}

void CGameActor::LeaveView()
{
    isRemoving = 1;
    m_leftView = true;
    StopWalk();
    ReportRemoved();
    ReleaseWindows();
}
