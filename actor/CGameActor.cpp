// The actor's values, its job and look queries, its states and actions.
#include "actor/CGameActor.h"

#include "actor/ActorFunctions.h"
#include "actor/ActorHooks.h"
#include "actor/IVelEffect.h"
#include "platform/time/Clock.h"
#include "resource/CActRes.h"
#include "session/CSessionMgr.h"
#include "session/JobId.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include <algorithm>

namespace
{

// Action numbers by motion: player-character bodies have 13 actions, monster bodies five
// (stand, walk, attack, hit, dead); a monster shows what it lacks as standing or attacking.
constexpr int kPcActions[CGameActor::MOTION_COUNT] = {0, 1, 2, 3, 4, 5, 6, 8, 10, 11, 12};
constexpr int kMonsterActions[CGameActor::MOTION_COUNT] = {0, 1, 0, 0, 0, 0, 3, 4, 2, 2, 2};

constexpr int kLoop = 1;

// Jobs whose emblem is always asked for, and those asked for with a known emblem version.
constexpr int kEmblemJobAlways = 20269;
constexpr int kEmblemJobGuardian = 722;
constexpr int kEmblemJobFlag = 1288;

} // namespace

CGameActor::CGameActor() = default;

CGameActor::~CGameActor()
{
    // The effects are let go of while the actor's own unlink step can still run.
    ReleaseAll();
    ReleaseWindows();
}

bool CGameActor::GetActorFacts(ActorFacts& out) const
{
    out = ActorFacts{};
    out.objectKind = objectType;
    out.job = m_job;
    out.spriteJob = GetSpriteJob();
    out.level = level;
    out.guildId = m_guildId;
    out.stateKind = m_stateKind;
    return true;
}

bool CGameActor::GetPickEntry(CActorPickNode::lcPick& out) const
{
    if (!FillPickBox(out))
        return false;
    out.kind = IsOwnedObject() ? CActorPickNode::kOwnedObject : CActorPickNode::kActor;
    out.jobOrUnit = m_job;
    return true;
}

bool CGameActor::IsOwnedObject() const
{
    return ownerId != 0 || objectType == kObjectTypePet || objectType == kObjectTypeHomunculus ||
           objectType == kObjectTypeMercenary;
}

CWorld* CGameActor::ActorWorld() const
{
    return ObjectWorld(*this);
}

bool CGameActor::IsLocalPlayer() const
{
    return aid != 0 && aid == g_sessionMgr.m_accountId;
}

// ---- Job and look ------------------------------------------------------------------------

void CGameActor::SetJob(int job)
{
    m_job = job;
}

int CGameActor::GetDisguiseIndex() const
{
    if (m_transformOverride != -1)
        return m_transformOverride;
    if (IsLocalPlayer())
        return g_sessionMgr.GetTransformJob();
    for (int slot = 2; slot >= 0; --slot)
        if (m_transformJobs[slot] != -1)
            return m_transformJobs[slot];
    return -1;
}

void CGameActor::SetTransformJob(int job, int slot)
{
    if (slot < 0 || slot > 2)
        return;
    if (IsLocalPlayer())
        g_sessionMgr.SetTransformJob(job, slot);
    else
        m_transformJobs[slot] = job;
}

int CGameActor::GetSpriteJob(int job) const
{
    if (job == -1)
    {
        const int look = GetDisguiseIndex();
        if (look > 0)
            return look;
        job = m_job;
    }
    // A player in costume is drawn as the costume's job, mounted or not; the bit that
    // selects a job's second sprite takes the seasonal costumes off (not the wedding one).
    if (CSessionMgr::IsPcJob(job))
    {
        if (CSessionMgr::HasOptionBit12(option))
            return JobId::MARRIED;
        if (!CSessionMgr::HasOptionBit15(option))
        {
            if (CSessionMgr::HasOptionBit16(option))
                return JobId::SANTA;
            if (CSessionMgr::HasOptionBit18(option))
                return JobId::SUMMER;
            if (CSessionMgr::HasOptionBit27(option))
                return JobId::HANBOK;
            if (CSessionMgr::HasOptionBit28(option))
                return JobId::OKTOBERFEST;
        }
    }
    // Only the local player's mado gear is known: other actors show it through nothing.
    const int madoGear = IsLocalPlayer() ? g_sessionMgr.m_madoGearKind : 0;
    const int mounted = CSessionMgr::MountedJobOf(job, option, madoGear);
    if (mounted == job && generalMount)
        return CSessionMgr::GetAllJobMountId(job);
    return mounted;
}

bool CGameActor::HasPcBody() const
{
    return CSessionMgr::IsPcJob(GetSpriteJob());
}

int CGameActor::GetActionNumber(Motion motion) const
{
    if (motion < 0 || motion >= MOTION_COUNT)
        return 0;
    return HasPcBody() ? kPcActions[motion] : kMonsterActions[motion];
}

// ---- State ---------------------------------------------------------------------------------

void CGameActor::ChangeState(int kind, int flag)
{
    if (m_stateKind == STATE_DEAD && kind != STATE_DEAD)
        return;
    m_stateKind = kind;
    m_stateFlagArg = flag;
    switch (kind)
    {
    case STATE_STAND:
    case STATE_MOVE:
    case STATE_DEAD:
    case STATE_SIT:
    {
        if (kind != STATE_MOVE)
            StopWalk();
        // A motion already shown keeps running (a new walk does not restart the steps).
        const bool showing = kind == m_actionState && !m_actionEnds &&
                             baseAction == GetActionNumber(StateMotion(kind)) * 8;
        m_actionState = kind;
        if (!showing)
            PlayStateMotion();
        break;
    }
    default:
        break;
    }
}

int CGameActor::GetStateValue(int key) const
{
    const auto it = m_stateValues.find(key);
    return it == m_stateValues.end() ? 0 : static_cast<int>(it->second);
}

void CGameActor::SetStateValue(int key, int64_t value)
{
    m_stateValues[key] = value;
}

bool CGameActor::CheckCounterRise(int64_t value)
{
    const bool rose = value > m_keptCounter;
    m_keptCounter = value;
    return rose;
}

void CGameActor::ProcessState(int first, int second)
{
    if (g_actorHooks.setTrackedValues)
        g_actorHooks.setTrackedValues(first, second);
}

void CGameActor::ReportRemoved()
{
    constexpr int kMsgRemoveActorCell = 13;
    if (g_actorHooks.gameModeMsg)
        g_actorHooks.gameModeMsg(kMsgRemoveActorCell, aid, 0, 0, 0);
}

// ---- Actions -------------------------------------------------------------------------------

void CGameActor::SetAction(int index, int unused, int playMode)
{
    if (objectType == 7)
    {
        const int count = GetAct() ? GetAct()->GetActionCount() : 0;
        if (index >= count)
            return;
    }
    CAbleToMakeEffect::SetAction(index, unused, playMode);
    m_attackFrame = -1.0f;
}

void CGameActor::PlayMotion(Motion motion, int playMode, uint32_t durationMs)
{
    SetAction(GetActionNumber(motion) * 8, 0, playMode);
    m_actionEnds = durationMs > 0;
    m_actionEndTime = platform::Clock::Milliseconds() + durationMs;
}

CGameActor::Motion CGameActor::StateMotion(int actionState)
{
    switch (actionState)
    {
    case STATE_MOVE:
        return MOTION_WALK;
    case STATE_DEAD:
        return MOTION_DEAD;
    case STATE_SIT:
        return MOTION_SIT;
    default:
        return MOTION_STAND;
    }
}

void CGameActor::PlayStateMotion()
{
    const Motion motion = StateMotion(m_actionState);
    PlayMotion(motion, motion == MOTION_DEAD ? kPlayOnce : kLoop);
}

void CGameActor::SetActionParams(int action, int motion, int frameCount, int action2, int frameCount2,
                                 int withEndTime, int durationMs, int last)
{
    m_actionParams = lcActionParams{action, motion, frameCount, action2, frameCount2, withEndTime, durationMs, last};
    SetAction(action, 0, kPlayOnce);
    m_actionEnds = withEndTime != 0 && durationMs > 0;
    m_actionEndTime = platform::Clock::Milliseconds() + static_cast<uint32_t>(std::max(durationMs, 0));
}

void CGameActor::SetActionSpeed(float factor)
{
    if (!(factor > 0.0f))
        return;
    m_actionSpeed = factor;
    ApplySpeedFactors();
}

void CGameActor::SetMotionSpeed(int value)
{
    m_motionSpeed = static_cast<float>(std::clamp(value, 0, kMotionSpeedLimit)) / kMotionSpeedLimit;
    ApplySpeedFactors();
}

void CGameActor::ApplySpeedFactors()
{
    SetMotionSpeedFactor(m_motionSpeed * m_actionSpeed);
}

// ---- Queries of the drawing and the effects -----------------------------------------------

int CGameActor::GetRidingType() const
{
    const int job = GetSpriteJob();
    if (CSessionMgr::IsBirdMountedJob(job))
        return 3;
    return CSessionMgr::GetBaseJobOfMount(job) != job ? 5 : 0;
}

float CGameActor::GetMountHeightOffset() const
{
    switch (GetRidingType())
    {
    case 3:
        return 6.0f;
    case 5:
        return 4.0f;
    default:
        return 0.0f;
    }
}

int CGameActor::GetBodyHeightOffset() const
{
    return 0;
}

void CGameActor::ApplyBodyScale(float* value) const
{
    constexpr uint32_t kBodySizeFlag = 0x10;
    if (value && (objectFlags & kBodySizeFlag))
        *value *= bodyScale;
}

float* CGameActor::GetHeadOffset(float* out) const
{
    if (out)
        out[0] = out[1] = 0.0f;
    return out;
}

// ---- Guild, values -------------------------------------------------------------------------

void CGameActor::SetGuildIdAndEmblem(int guildId, int emblemVersion)
{
    if (guildId <= 0)
        return;
    m_guildId = guildId;
    const int job = m_job;
    const bool shows = job == kEmblemJobAlways || job == kEmblemJobGuardian ||
                       (emblemVersion > 0 && (job == kEmblemJobFlag || CSessionMgr::IsPcJob(job) ||
                                              CSessionMgr::IsSpecialMonsterJob(job)));
    if (shows && g_actorHooks.requestGuildEmblem)
        g_actorHooks.requestGuildEmblem(guildId, emblemVersion);
}

CGameObject* CGameActor::GetLinkedObject() const
{
    CWorld* world = m_linkedObjectId ? ActorWorld() : nullptr;
    return world ? world->FindGameActor(m_linkedObjectId) : nullptr;
}

// ---- Companion orders ----------------------------------------------------------------------

bool CGameActor::CompanionCommand(const SCompanionCommand& command)
{
    if (m_stateKind == STATE_DEAD || m_leftView)
        return false;
    const bool mercenary = command.command == SCompanionCommand::kCompanion
                               ? command.companion == 1
                               : objectType == kObjectTypeMercenary;
    CMercenaryAI* ai = mercenary ? GetMercAI() : GetHomunAI();
    if (!ai)
        return false;
    ai->PushCommand(command);
    return true;
}

bool CGameActor::CompanionCommand(int objectId)
{
    if (m_stateKind == STATE_DEAD || m_leftView)
        return false;
    CMercenaryAI* ai = objectType == kObjectTypeMercenary ? GetMercAI() : GetHomunAI();
    if (!ai)
        return false;
    ai->PushObjectCommand(objectId);
    return true;
}

bool CGameActor::StopCompanionAI(bool mercenary)
{
    if (!(mercenary ? HasActiveMercAI() : HasActiveHomunAI()))
        return false;
    SCompanionCommand stop;
    stop.command = SCompanionCommand::kCompanion;
    stop.companion = mercenary ? 1 : 0;
    return CompanionCommand(stop);
}

void CGameActor::ReleaseWindows()
{
    m_overlays.Release();
    if (emblemWnd && g_actorHooks.removeActorWindow)
        g_actorHooks.removeActorWindow(emblemWnd);
    // The window manager may have let go of them already (all windows go at a map change).
    for (UIWindow** window : {&emblemWnd, &wordDisplayWnd})
    {
        if (*window && g_windowMgr.IsListed(*window))
            g_windowMgr.RemoveWindow(*window);
        *window = nullptr;
    }
}
