// Sprite animations over actors and the effects the game mode starts on actors.
#include "game/mode/CGameMode.h"

#include "actor/ActorEffectHooks.h"
#include "actor/ActorHooks.h"
#include "actor/CEffectMsgPayload.h"
#include "actor/CGameActor.h"
#include "actor/CMsgEffect.h"
#include "actor/IVelEffect.h"
#include "actor/SEffectObjectInfo.h"
#include "app/CSoundMgr.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/GameModeGlobals.h"
#include "game/services/ItemUseEffects.h"
#include "game/services/MsgEffectKinds.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"
#include "session/CSessionOptions.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include <new>
#include <string>

namespace GameModeEffects
{

constexpr int kBindMsgType = 1;      // an emotion's type
constexpr int kDamageSkinType = 13;  // a skin number's type
constexpr int kEmotionKind = 2;      // the row that names the emotion files
constexpr int kPlainKind = -1;       // the row of the plain message sprite
constexpr int kDamageSkinKind = 22;  // the skin number with its own action file
constexpr int kEffectMsgTarget = 14; // a launcher effect gets its target
constexpr int kEffectMsgParam = 44;  // and the caller's parameter
constexpr int kPairedEffect = 539;   // the effect that brings a second one
constexpr int kPairedSecond = 980;
constexpr int kNoticeItem = 12563;
constexpr uint32_t kNoticeColour = 0xFFFF00;
constexpr int kNoticeKind = 7;

// The file named by the pattern with a damage-skin name (1..3) of the applied skin, as
// the options keep it from their loading on and the equipment window's Apply sets it.
std::string SkinFile(const char* pattern, int name)
{
    const CSessionOptions* options = g_sessionMgr.Options();
    const std::string base = options ? options->damageResourceNames[static_cast<size_t>(name - 1)] : std::string();
    std::string out(pattern);
    const size_t at = out.find("%s");
    return at == std::string::npos ? out : out.replace(at, 2, base);
}

// Files, binds and starts a message effect; null when none could be made or filed.
CMsgEffect* Start(CWorld* world, CGameObject* owner, int type, uint8_t flag, int64_t anchor,
                  SEffectObjectInfo& files, int action)
{
    if (!world)
        return nullptr;
    auto* effect = new (std::nothrow) CMsgEffect;
    if (!effect)
        return nullptr;
    if (!world->AddGameObject(effect))
    {
        delete effect;
        return nullptr;
    }
    effect->SendMsg(nullptr, CMsgEffect::MSG_BIND, owner ? owner->aid : 0, type);
    effect->flag = flag;
    effect->SendMsg(nullptr, CMsgEffect::MSG_START, anchor, 0, action, 0, &files);
    return effect;
}

// The actor runs a launcher or a manager effect of the id.
bool Runs(const CGameActor& actor, int effectId)
{
    if (actor.HasEffect(effectId))
        return true;
    return g_actorEffectHooks.hasEffect && g_actorEffectHooks.hasEffect(actor.aid, effectId);
}

bool Registered(int effectId)
{
    return g_actorHooks.isRegisteredEffect && g_actorHooks.isRegisteredEffect(effectId);
}

// Starts an item's effect on the actor after removing the running copies of it. Message
// 109 removes one copy per call; a copy that does not go (the message cannot reach it)
// ends the loop instead of spinning, and so does a bound on the copies removed.
void Replace(CGameActor& actor, int effectId)
{
    constexpr int kMaxRemovals = 64;
    for (int i = 0; i < kMaxRemovals && Runs(actor, effectId); ++i)
    {
        const size_t before = actor.GetEffects().size();
        const bool managed = !actor.HasEffect(effectId);
        actor.SendMsg(&actor, CAbleToMakeEffect::MSG_REMOVE_EFFECT, effectId);
        if (!managed && actor.GetEffects().size() == before)
            break;
    }
    if (Registered(effectId))
    {
        if (g_actorEffectHooks.launchEffect)
            g_actorEffectHooks.launchEffect(actor.aid, effectId, Vec3f{0.0f, 0.0f, 0.0f}, 0, -1);
        return;
    }
    actor.LaunchEffect(effectId, 0.0f, 0.0f, 0.0f, 0);
}

} // namespace GameModeEffects

CMsgEffect* CGameMode::NewMsgEffect(int kind, int64_t anchor, CGameObject* owner, uint8_t flag)
{
    const MsgEffectKind& row = FindMsgEffectKind(kind);
    SEffectObjectInfo files;
    if (row.skinName)
    {
        files.spr = GameModeEffects::SkinFile(row.spr, row.skinName);
        files.act = GameModeEffects::SkinFile(row.act, row.skinName);
        // The skin number of the third name has no action file of its own until a
        // skin is chosen.
        const CSessionOptions* options = g_sessionMgr.Options();
        if (row.kind == GameModeEffects::kDamageSkinKind && (!options || options->damageSkin == 0))
            files.act = platform::AcpLiteral(FindMsgEffectKind(GameModeEffects::kPlainKind).act);
    }
    else
    {
        files.spr = platform::AcpLiteral(row.spr);
        files.act = platform::AcpLiteral(row.act);
    }
    return GameModeEffects::Start(m_world, owner, row.type, flag, anchor, files, row.action);
}

CMsgEffect* CGameMode::NewEmotionEffect(int64_t anchor, int emotion, CGameObject* owner)
{
    int action = -1;
    if (CLuaBridge* lua = g_sessionMgr.m_sessionLua; !lua || !lua->IsOpen() ||
                                                      !lua->CallFunc("GetEmotionAction", "d>d", emotion, &action))
        action = -1;
    const MsgEffectKind& row = FindMsgEffectKind(GameModeEffects::kEmotionKind);
    SEffectObjectInfo files;
    files.spr = platform::AcpLiteral(row.spr);
    files.act = platform::AcpLiteral(row.act);
    return GameModeEffects::Start(m_world, owner, GameModeEffects::kBindMsgType, 0, anchor, files,
                                  action == -1 ? 0 : action);
}

CMsgEffect* CGameMode::NewDamageSkinEffect(int64_t anchor, int keptValue, CGameObject* owner)
{
    SEffectObjectInfo files;
    files.spr = GameModeEffects::SkinFile("%s.spr", 2);
    files.act = GameModeEffects::SkinFile("%s.act", 2);
    CMsgEffect* effect =
        GameModeEffects::Start(m_world, owner, GameModeEffects::kDamageSkinType, 0, anchor, files, 0);
    if (effect)
    {
        effect->keptValue = keptValue;
        effect->startFlag = 0;
    }
    return effect;
}

bool CGameMode::StartEffect(int effectId, CGameActor* source, CGameActor* target, int param)
{
    if (!source || !target)
        return false;
    if (GameModeEffects::Registered(effectId))
    {
        Vec3f at;
        source->GetPosition(at);
        const auto& launch = g_actorEffectHooks.launchEffect;
        if (!launch || !launch(source->aid, effectId, at, target->aid, -1))
            return false;
        if (param != -1 && g_actorEffectHooks.setEffectParam)
            g_actorEffectHooks.setEffectParam(source->aid, effectId, param);
        if (effectId == GameModeEffects::kPairedEffect)
            launch(source->aid, GameModeEffects::kPairedSecond, at, target->aid, -1);
        return true;
    }
    if (!source->LaunchEffect(effectId, 0.0f, 0.0f, 0.0f, 0) || source->GetEffects().empty())
        return false;
    // The effect aims at the target's position, copied into the message's record.
    IVelEffect* effect = source->GetEffects().back();
    CEffectMsgPayload aim;
    aim.hasFirst = true;
    target->GetPosition(aim.first);
    effect->HandleMsgWithPayload(target, GameModeEffects::kEffectMsgTarget, 0, 0, 0, &aim);
    if (param != -1)
        effect->HandleMsg(target, GameModeEffects::kEffectMsgParam, param, 0, 0);
    return true;
}

int CGameMode::ShowItemUseEffect(int itemId, int actorId)
{
    if (!m_world)
        return 0;
    CGameActor* actor = nullptr;
    if (actorId == g_sessionMgr.m_accountId)
    {
        CGameObject* player = m_world->GetPlayer();
        actor = player ? player->AsActor() : nullptr;
        if (actor && itemId == GameModeEffects::kNoticeItem)
        {
            const int job = actor->GetSpriteJob();
            const std::string line = MsgStr(job >= 4054 && job <= 4112 ? 1796 : 1795);
            g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(line.c_str()), GameModeEffects::kNoticeColour,
                                GameModeEffects::kNoticeKind, 0);
        }
    }
    else
        actor = m_world->GetActorByAID(actorId);
    if (!actor)
        return 0;
    const ItemUseEffect* use = FindItemUseEffect(itemId);
    if (!use)
        return 0;
    if (use->sound && g_soundMgr)
        g_soundMgr->PlayWave(use->sound, 0.0f, 0.0f, 0.0f, 250, 40, 1.0f);
    for (int direct : use->direct)
        if (direct)
            actor->LaunchEffect(direct, 0.0f, 0.0f, 0.0f, 0);
    if (use->main)
        GameModeEffects::Replace(*actor, use->main);
    if (use->second)
        GameModeEffects::Replace(*actor, use->second);
    return 0;
}

void CGameMode::RefreshJobEffects(bool playerOnly)
{
    if (!m_world)
        return;
    if (CGameActor* player = m_world->GetPlayer() ? m_world->GetPlayer()->AsActor() : nullptr)
    {
        player->ClearJobEffects();
        player->ApplyJobEffect();
    }
    if (playerOnly)
        return;
    // A copy: an effect started here may file objects in the world.
    const std::vector<CGameObject*> actors = m_world->GetActors();
    for (CGameObject* object : actors)
        if (CGameActor* actor = object->AsActor(); actor && actor->jobEffectRefresh)
        {
            actor->ClearJobEffects();
            actor->ApplyJobEffect();
        }
}

void CGameMode::PingPlayerEffect(int actorId)
{
    // With the interface hidden (its last step) the player's HUD effect is gone.
    if (!m_world || actorId != g_sessionMgr.m_accountId || g_windowMgr.m_hideState == 2)
        return;
    CGameActor* player = m_world->GetPlayer() ? m_world->GetPlayer()->AsActor() : nullptr;
    if (player && player->effect164)
        player->effect164->HandleMsg(player, GameModeEffects::kEffectMsgParam, 1, 0, 0);
}
