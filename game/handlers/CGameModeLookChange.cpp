// The player's large parameters with the level-up presentation (0x00B1, 0x0ACB) and the
// look changes of actors (0x01D7), repeated on the player's look-alikes.
#include "actor/CGameActor.h"
#include "actor/CPc.h"
#include "app/net/PacketReader.h"
#include "game/mode/CGameMode.h"
#include "game/packets/GamePacketHelpers.h"
#include "game/mode/GameModeGlobals.h"
#include "session/CSessionMgr.h"
#include "session/CSkillEffectHost.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include <cstring>

namespace look_change
{

void SendToOpenWindow(int windowId, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0)
{
    if (UIWindow* window = g_windowMgr.GetWindow(windowId))
        window->SendMsg(nullptr, msg, a, b, c);
}

// The base level-up effect by the player's mounted job.
int BaseLevelUpEffect(int job)
{
    if (CSessionMgr::IsSuperNoviceFamily(job))
        return 338;
    if ((job >= 4046 && job <= 4049) || (job >= 4225 && job <= 4227) || (job >= 4238 && job <= 4244) ||
        job == 4302 || job == 4303 || job == 4316)
        return 582;
    if (job >= 4050 && job <= 4052)
        return 338;
    return 371;
}

bool IsFirstTranscendentJob(int64_t value)
{
    return value >= 4001 && value <= 4007;
}

// The sprite jobs that carry both hands' items as one pair.
bool HoldsWeaponPair(int spriteJob)
{
    switch (spriteJob)
    {
    case 12: case 4013: case 4035: case 4059: case 4065: case 4101: case 4254:
        return true;
    default:
        return false;
    }
}

} // namespace look_change

void CGameMode::RecvLongParamChange(int kind, int64_t value)
{
    using namespace look_change;
    CSessionMgr& session = g_sessionMgr;
    SPlayerParams& params = g_playerParams;
    CGameActor* player = GetPlayerActor(*this);
    const auto low = static_cast<int>(static_cast<uint32_t>(value));
    switch (kind)
    {
    case 1: params.baseExp = value; session.UpdateWindows(); break;
    case 2: params.jobExp = value; session.UpdateWindows(); break;
    case 22: params.nextBaseExp = value; session.UpdateWindows(); break;
    case 23: params.nextJobExp = value; session.UpdateWindows(); break;
    case 20:
        if (m_tradingFlag)
        {
            m_tradingFlag = 0;
            session.ClearExchangeItems();
        }
        params.money = low;
        session.RefreshStatusWindows();
        session.UpdateWindows();
        break;
    case 11:
    {
        session.m_baseLevel = low;
        session.UpdateWindows();
        if (player)
            player->level = static_cast<uint16_t>(low);
        if (g_sessionMgr.HasSkillEffectHost())
            g_sessionMgr.SkillEffectHost().PlayWave("levelup.wav", Vec3f{}, 250, 40, 1.0f, 0);
        LaunchEffectOnActor(player, BaseLevelUpEffect(session.GetMountedJob()));
        if (!UIReplayPlaying())
            g_windowMgr.MakeWindow(21);
        if (m_world && m_world->GetActorByAID(session.m_petId))
            PetReacts(*this, 6);
        RefreshJobEffects(true);
        SendToOpenWindow(0, 14);
        SendToOpenWindow(307, 6, 281, 187, 1);
        break;
    }
    case 55:
        session.m_jobLevel = low;
        session.UpdateWindows();
        LaunchEffectOnActor(player, value > 50 ? 337 : 158);
        if (!UIReplayPlaying())
            g_windowMgr.MakeWindow(49);
        SendToOpenWindow(0, 14);
        SendToOpenWindow(307, 6, 281, 191, 1);
        break;
    default:
        break;
    }
    SendToOpenWindow(349, 60);
    SendToOpenWindow(0, 60);
}

void CGameMode::RecvLookChange(const PacketReader& p)
{
    const int aid = p.I32(2);
    const int kind = static_cast<int>(p.U8(6));
    const int value = p.I32(7);
    const int second = p.I32(11);
    ApplyLookChange(aid, kind, value, second);
    if (aid != g_sessionMgr.m_accountId)
        return;
    // The look-alikes follow the player, in the order they were made.
    const std::vector<int> lookAlikes = m_lookAlikeIds;
    for (int id : lookAlikes)
        ApplyLookChange(id, kind, value, second);
}

void CGameMode::ApplyLookChange(int aid, int kind, int value, int second)
{
    using namespace look_change;
    CSessionMgr& session = g_sessionMgr;
    const int64_t wide = (static_cast<int64_t>(second) << 32) | static_cast<uint32_t>(value);
    CGameActor* actor = nullptr;
    const bool isPlayer = aid == session.m_accountId;
    if (isPlayer)
    {
        SPlayerLook& look = g_playerLook;
        switch (kind)
        {
        case 0:
            if (session.m_bodyPalette < 2)
                session.m_bodyPalette = IsFirstTranscendentJob(wide) ? 1 : 0;
            if (wide != session.m_jobId)
                session.m_jobId = value;
            break;
        case 1: session.m_headStyle = value; break;
        case 2:
            look.weapon = value;
            look.leftHand = second;
            if (value != 0 && session.GetItemViewId(second) == -1)
                look.shield = second;
            break;
        case 3: look.headgear[0] = value; break;
        case 4: look.headgear[1] = value; break;
        case 5: look.headgear[2] = value; break;
        case 6: session.m_headPalette = value; break;
        case 7: session.m_bodyPalette = value; break;
        case 11:
            look.headgear = {0, 0, 0};
            session.m_robeId = 0;
            break;
        case 12: session.m_robeId = value; break;
        case 13: look.bodyStyle = value; break;
        default: break;
        }
        actor = GetPlayerActor(*this);
        if (!actor)
            return;
    }
    else
    {
        // A skill unit on the ground is no actor here, though the world lists it with them:
        // it takes only a job change, as a message of its own.
        CGameActor* unit = m_world ? m_world->GetSkill(aid) : nullptr;
        actor = m_world && !unit ? m_world->GetActorByAID(aid) : nullptr;
        if (!actor)
        {
            if (unit && kind == 0)
                unit->SendMsg(nullptr, 47, value, second);
            return;
        }
    }
    if (kind == 0)
    {
        actor->SetJob(value);
        auto* pc = dynamic_cast<CPc*>(actor);
        if (!pc)
            return;
        if (isPlayer && IsFirstTranscendentJob(wide))
            pc->SetBodyPalette(session.m_bodyPalette);
        pc->RebuildBodySpriteName();
        pc->RebuildHairPalette();
        pc->RebuildBodyPalette();
        return;
    }
    auto* pc = dynamic_cast<CPc*>(actor);
    if (!pc)
        return;
    switch (kind)
    {
    case 1:
        pc->SetHairStyle(value);
        pc->RebuildBodySpriteName();
        pc->RebuildHairPalette();
        pc->RefreshHairDependentHeadgear();
        break;
    case 2:
        // The pair jobs take both hands; the others the weapon alone, widened with its sign.
        pc->SetWeaponPair(value, HoldsWeaponPair(actor->GetSpriteJob()) ? second : (value < 0 ? -1 : 0));
        if (second == 0 || session.GetItemViewId(second) == -1)
            pc->SetShield(second);
        break;
    case 3: pc->SetHeadgearLayer2(value); break;
    case 4: pc->SetHeadgearLayer3(value); break;
    case 5: pc->SetHeadgearLayer4(value); break;
    case 6: pc->SetHairPalette(value); break;
    case 7: pc->SetBodyPalette(value); break;
    case 9: pc->SetLookKind9(value); break;
    case 11:
        pc->SetHeadgearLayer2(0);
        pc->SetHeadgearLayer3(0);
        pc->SetHeadgearLayer4(0);
        pc->SetRobe(0, 0);
        break;
    case 12: pc->SetRobe(value, 0); break;
    case 13: pc->SetBodyStyle(value, true); break;
    default: break;
    }
}
