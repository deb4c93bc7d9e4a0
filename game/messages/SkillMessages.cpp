// The game-mode messages of the player's skills: targeting, skill use on an object, a
// cell or with a text, the skill choice of the skill windows, turning, actions on an
// actor, and the small status requests.
#include "game/messages/SkillMessages.h"

#include "actor/CGameActor.h"
#include "actor/CPlayer.h"
#include "actor/SGroundSkillOrder.h"
#include "app/net/PacketWriter.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/CTextFilter.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/handlers/SkillActionHooks.h"
#include "game/messages/CGameMsgHandlers.h"
#include "game/messages/GameMsgRequests.h"
#include "game/mode/CGameMode.h"
#include "game/mode/SkillSessionValues.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "session/CSkillInfo.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace SkillMessages
{

constexpr int kVendingWindow = 45;
constexpr int kCompanionTargetWindow = 196;
constexpr int kToggledSkill = 2036;
constexpr uint32_t kRequestWait320 = 5000;

void SkillNotice(const std::string& text, int kind = 10, uint32_t colour = 0x0000FF)
{
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(text.c_str()), static_cast<intptr_t>(colour), kind, 0);
}

bool SkillWindowOpen(int id)
{
    return g_windowMgr.GetWindow(id) != nullptr;
}

std::string SkillMsgName(int skillId)
{
    return g_skillActionHooks.skillName ? g_skillActionHooks.skillName(skillId) : std::string();
}

bool SkillIsCompanion(int skillId)
{
    return CSessionMgr::IsHomunSkill(skillId) || CSessionMgr::IsMercSkill(skillId);
}

// The player's own level of a skill: its learned record, 0 when it has none.
int SkillOwnLevel(int skillId)
{
    const CSkillInfo info = g_sessionMgr.GetSkillInfo(skillId);
    return info.skillId == skillId ? info.level : 0;
}

// The level a skill used at level 0 goes out with: the session's skill lists first, then
// the skills an item or a status lends the player.
int SkillUseLevel(int skillId)
{
    if (const int level = SkillOwnLevel(skillId))
        return level;
    const CSkillInfo added = g_sessionMgr.m_playerSkills.GetAddedSkillInfo(skillId);
    return added.skillId == skillId ? added.level : 0;
}

// The level of a skill on the player's own skill list (cell and text skills).
int SkillListLevel(int skillId)
{
    const CSkillInfo info = g_sessionMgr.m_playerSkills.GetSkillInfo(skillId);
    return info.skillId == skillId ? info.level : 0;
}

// A cooling-down skill prints its notice unless the player chose the level.
bool SkillCoolingDown(const CGameMode& mode, int skillId)
{
    if (mode.m_targeting.levelChoice || g_sessionMgr.IsSkillReady(skillId))
        return false;
    SkillNotice(FormatMsgText(MsgStr(1460), {SkillMsgName(skillId)}));
    return true;
}

CGameActor* SkillPlayer(const CGameMode& mode)
{
    CWorld* world = mode.GetWorld();
    CGameObject* player = world ? world->GetPlayer() : nullptr;
    return player ? player->AsActor() : nullptr;
}

// The player's skill lock, a byte of the player actor: it holds the player's own skills
// and the attack actions 0 and 7.
bool SkillLocked(const CGameMode& mode)
{
    CWorld* world = mode.GetWorld();
    const auto* player = world ? dynamic_cast<const CPlayer*>(world->GetPlayer()) : nullptr;
    return player && player->skillLock != 0;
}

int SkillUse(CGameMode& mode, int skill, int target, int level)
{
    const auto refuse = [&mode, skill] {
        mode.OnSkillUseRefused(skill);
        return 0;
    };
    if (SkillWindowOpen(kCompanionTargetWindow))
        return refuse();
    if (level == 0 && SkillLocked(mode) && !SkillIsCompanion(skill))
    {
        SkillNotice(MsgStr(1886));
        return refuse();
    }
    if (mode.IsItemProcessWndOpen())
        return 0;
    // A recording keeps the taming attempt, so that its window opens again in playback.
    mode.RecordSkillUseEvent(69, skill, target, level);
    switch (skill)
    {
    case 10000:
    {
        // Any target but the own pet gets the slot machine; the server decides whether
        // the taming succeeds.
        if (target != g_sessionMgr.m_petId)
            if (UIWindow* w = g_windowMgr.MakeWindow(91))
                w->SendMsg(nullptr, 80, 0, target, 0, 0);
        return 0;
    }
    case 20000:
    {
        PacketWriter p(0x01E5);
        SendFixedRequest(p.U32(static_cast<uint32_t>(target)));
        return 0;
    }
    case 20001:
    {
        SkillNotice("[ (val1 == 20001) ]", 0, 0x6E96FF);
        PacketWriter p(0x01F9);
        SendFixedRequest(p.U32(static_cast<uint32_t>(target)));
        return 0;
    }
    case 40000:
        if (target != g_sessionMgr.m_petId)
            if (UIWindow* w = g_windowMgr.MakeWindow(kCompanionTargetWindow))
                w->SendMsg(nullptr, 80, 0, target, 0, 0);
        return 0;
    default:
        break;
    }
    if (SkillWindowOpen(kVendingWindow))
        return 0;
    if (SkillCoolingDown(mode, skill))
        return refuse();
    if (level == 0)
        level = SkillUseLevel(skill);
    const CGameActor* player = SkillPlayer(mode);
    if ((player && player->GetStateKind() == 6 && !SkillIsCompanion(skill)) || SkillWindowOpen(28))
        return refuse();
    if (skill == 154 || skill == 41)
    {
        const int notice = g_sessionMgr.m_sp < (skill == 154 ? 40 : 30) ? 202
                           : g_sessionMgr.m_equipWindowValue < 1        ? 660
                                                                        : 0;
        if (notice)
        {
            SkillNotice(MsgStr(notice));
            return 0;
        }
        if (skill == 154)
            g_windowMgr.MakeWindow(95);
    }
    if (skill == kToggledSkill)
    {
        PacketWriter p(0x0B10);
        SendFixedRequest(p.U16(kToggledSkill).U16(static_cast<uint32_t>(level)).U32(static_cast<uint32_t>(target)));
        if (g_sessionMgr.GetStateFlag(4) == 0)
        {
            g_skillSession.toggleTime = g_skillSession.savedToggleTime;
            g_sessionMgr.SetStateFlag({2, g_sessionMgr.GetStateFlag(2) + 1, 0});
        }
        else
        {
            PacketWriter off(0x0B11);
            SendFixedRequest(off.U16(kToggledSkill));
            g_sessionMgr.SetStateFlag({4, 0, 0});
        }
        return 0;
    }
    PacketWriter p(0x0438);
    SendFixedRequest(p.U16(static_cast<uint32_t>(level)).U16(static_cast<uint32_t>(skill)).U32(static_cast<uint32_t>(target)));
    if (skill == 93)
        g_skillSession.lastSkill93Target = target;
    return 0;
}

int SkillGroundUse(CGameMode& mode, const SGroundSkillOrder* order, intptr_t b)
{
    if (!order)
        return 0;
    const int skill = order->skillId;
    if (SkillLocked(mode) && !SkillIsCompanion(skill))
    {
        SkillNotice(MsgStr(1886), 0);
        return 0;
    }
    if (mode.IsItemProcessWndOpen() || SkillCoolingDown(mode, skill))
        return 0;
    const int level = order->level != 0 ? order->level : SkillListLevel(skill);
    PacketWriter p(0x0AF4);
    p.U16(static_cast<uint32_t>(level)).U16(static_cast<uint32_t>(skill));
    SendFixedRequest(p.U16(static_cast<uint32_t>(order->x)).U16(static_cast<uint32_t>(order->y)).U8(static_cast<uint32_t>(b)));
    return 0;
}

int SkillTextUse(CGameMode& mode, const SSkillTextUse* use)
{
    if (!use || SkillCoolingDown(mode, use->skillId))
        return 0;
    char text[21] = {};
    std::snprintf(text, sizeof text, "%s", use->text ? use->text : "");
    if (g_textFilter.HasForbiddenWord(text))
    {
        g_windowMgr.SendMsg(3, 0, 0, 0, 0);
        SkillNotice(MsgStr(50), 0);
        return 0;
    }
    const int level = use->level != 0 ? use->level : SkillListLevel(use->skillId);
    PacketWriter p(0x0367);
    p.U16(static_cast<uint32_t>(level)).U16(static_cast<uint32_t>(use->skillId));
    SendFixedRequest(p.U16(static_cast<uint32_t>(use->x)).U16(static_cast<uint32_t>(use->y)).Text(text, sizeof text - 1, sizeof text));
    return 0;
}

int SkillStartTargeting(CGameMode& mode, int targetMode, const CSkillInfo* skill, int level)
{
    if (SkillWindowOpen(kCompanionTargetWindow) || SkillWindowOpen(kVendingWindow))
        return 0;
    mode.m_targeting.mode = targetMode;
    if (!skill)
        return 0;
    mode.m_targeting.skillId = skill->skillId;
    mode.m_targeting.targetKind = skill->type;
    mode.m_targeting.skillLevel = g_sessionMgr.IsLevelUseSkill(skill->skillId) ? level : SkillOwnLevel(skill->skillId);
    g_skillSession.playerTargetFlag =
        g_skillActionHooks.isPlayerTargetSkill && g_skillActionHooks.isPlayerTargetSkill(skill->skillId) ? 1 : 0;
    return 0;
}

// Messages 93 and 94: a level-choice skill the player has moves its aimed level.
int SkillStepLevel(CGameMode& mode, int step)
{
    const int skill = mode.m_targeting.skillId;
    const int top = SkillOwnLevel(skill);
    if (!g_sessionMgr.IsLevelUseSkill(skill) || top == 0)
        return 0;
    mode.m_targeting.skillLevel = std::clamp(mode.m_targeting.skillLevel + step, 1, top);
    return 0;
}

int SkillChoose(CGameMode& mode, const CSkillInfo* skill, intptr_t b, intptr_t c, intptr_t d)
{
    if (!skill || UIReplayPlaying())
        return 0;
    if (c == 0 && SkillLocked(mode) && !SkillIsCompanion(skill->skillId))
    {
        SkillNotice(MsgStr(1886), 0);
        mode.OnSkillUseRefused(skill->skillId);
        return 0;
    }
    mode.SendMsg(71);
    mode.m_targeting.levelChoice = d == -1 ? 1 : 0;
    const auto start = [&](int targetMode) {
        mode.SendMsg(72, targetMode, reinterpret_cast<intptr_t>(skill), b);
    };
    switch (skill->type)
    {
    case 1: start(2); break;
    case 2: start(1); break;
    case 4:
    {
        int target = g_sessionMgr.m_accountId;
        if (CSessionMgr::IsHomunSkill(skill->skillId))
            target = g_sessionMgr.m_homunId;
        else if (CSessionMgr::IsMercSkill(skill->skillId))
            target = g_sessionMgr.m_mercId;
        // The choice's level (b) and its flag (c) go on as the use's level and d.
        mode.SendMsg(69, skill->skillId, target, b, c);
        mode.SendMsg(72, 0);
        break;
    }
    case 8: start(3); break;
    case 16: start(4); break;
    case 32: start(5); break;
    default: break;
    }
    return 0;
}

} // namespace SkillMessages

void InstallSkillMessages(CGameMsgHandlers& h)
{
    using namespace SkillMessages;
    using M = CGameMode&;
    using A = intptr_t;
    // Requests with no work beside their packet.
    const auto send = [&h](int msg, auto fill) {
        h.SetHandler(msg, [fill](M, A a, A b, A, A) {
            fill(a, b);
            return 0;
        });
    };

    h.SetHandler(26, [](M mode, A a, A, A, A) {
        mode.m_input.continuousAttack = static_cast<int>(a);
        if (a == 0)
        {
            mode.m_input.clickTarget = 0;
            mode.m_input.hoverTarget = 0;
        }
        return 0;
    });
    h.SetHandler(29, [](M mode, A, A, A, A) {
        if (g_skillSession.statusPending)
            return 0;
        g_skillSession.statusPending = 1;
        if (!mode.m_tradingFlag)
            SendIdRequest(0x00BA);
        return 0;
    });
    h.SetHandler(30, [](M mode, A a, A b, A, A) {
        if (g_skillSession.statusPending)
            return 0;
        g_skillSession.statusPending = 1;
        if (!mode.m_tradingFlag)
        {
            PacketWriter p(0x00BB);
            SendFixedRequest(p.U16(static_cast<uint32_t>(a)).U8(static_cast<uint32_t>(b)));
        }
        return 0;
    });
    send(32, [](A, A) {
        if (g_serviceType != 3 && g_serviceType != 8 && g_serviceType != 9)
            SendIdRequest(0x00C1);
    });
    send(67, [](A a, A) {
        g_skillSession.skillUpPending = 1;
        PacketWriter p(0x0112);
        SendFixedRequest(p.U16(static_cast<uint32_t>(a)));
    });
    h.SetHandler(69, [](M mode, A a, A b, A c, A) {
        return SkillUse(mode, static_cast<int>(a), static_cast<int>(b), static_cast<int>(c));
    });
    h.SetHandler(70, [](M mode, A a, A b, A, A) { return SkillGroundUse(mode, reinterpret_cast<const SGroundSkillOrder*>(a), b); });
    h.SetHandler(71, [](M mode, A, A, A, A) {
        mode.m_targeting.mode = 0;
        mode.m_targeting.skillId = 0;
        mode.m_targeting.skillLevel = 0;
        g_skillSession.playerTargetFlag = 0;
        return 0;
    });
    h.SetHandler(72, [](M mode, A a, A b, A c, A) {
        return SkillStartTargeting(mode, static_cast<int>(a), reinterpret_cast<const CSkillInfo*>(b),
                                   static_cast<int>(c));
    });
    send(73, [](A, A) { SendIdRequest(0x0118); });
    send(74, [](A a, A b) {
        PacketWriter p(0x011B);
        // A name that fills its whole field goes without a terminator, as the warp list gave it.
        const char* name = a ? reinterpret_cast<const char*>(a) : "";
        SendFixedRequest(p.U16(static_cast<uint32_t>(b)).Text(name, strnlen(name, 16), 16));
    });
    send(75, [](A, A) { SendIdRequest(0x011D); });
    send(80, [](A a, A) {
        PacketWriter p(0x0B35);
        SendFixedRequest(p.U8(static_cast<uint32_t>(a)));
    });
    h.SetHandler(88, [](M mode, A, A, A, A) { return mode.SendMsg(128); });
    h.SetHandler(93, [](M mode, A a, A, A, A) { return SkillStepLevel(mode, static_cast<int>(a)); });
    h.SetHandler(94, [](M mode, A a, A, A, A) { return SkillStepLevel(mode, -static_cast<int>(a)); });
    h.SetHandler(95, [](M mode, A, A, A, A) { return mode.m_targeting.mode; });
    h.SetHandler(97, [](M mode, A, A, A, A) { return mode.m_targeting.skillLevel; });
    h.SetHandler(113, [](M mode, A a, A b, A c, A d) {
        return SkillChoose(mode, reinterpret_cast<const CSkillInfo*>(a), b, c, d);
    });
    send(128, [](A, A) {
        PacketWriter p(0x018A);
        SendFixedRequest(p.U16(0));
    });
    h.SetHandler(131, [](M mode, A a, A, A, A) { return SkillTextUse(mode, reinterpret_cast<const SSkillTextUse*>(a)); });
    h.SetHandler(137, [](M mode, A a, A b, A, A) {
        if ((a == 0 || a == 7) && SkillLocked(mode))
        {
            SkillNotice(MsgStr(1885), 0);
            return 0;
        }
        PacketWriter p(0x0437);
        SendFixedRequest(p.U32(static_cast<uint32_t>(b)).U8(static_cast<uint32_t>(a)));
        return 0;
    });
    send(139, [](A a, A b) {
        PacketWriter p(0x0361);
        SendFixedRequest(p.U16(static_cast<uint32_t>(b)).U8(static_cast<uint32_t>(a)));
    });
    send(161, [](A, A) { SendIdRequest(0x01C0); });
    send(163, [](A a, A) {
        PacketWriter p(0x01CE);
        SendFixedRequest(p.U32(static_cast<uint32_t>(a)));
    });
    send(190, [](A a, A) {
        PacketWriter p(0x0254);
        SendFixedRequest(p.U8(static_cast<uint32_t>(a)));
    });
    send(246, [](A, A) { SendIdRequest(0x0279); });
    send(250, [](A, A) { SendIdRequest(0x0292); });
    send(253, [](A a, A) {
        PacketWriter p(0x02D8);
        SendFixedRequest(p.U32(0).U32(static_cast<uint32_t>(a)));
    });
    send(282, [](A a, A) {
        PacketWriter p(0x08B5);
        SendFixedRequest(p.U32(static_cast<uint32_t>(a)));
    });
    send(287, [](A a, A) {
        PacketWriter p(0x097C);
        SendFixedRequest(p.U16(static_cast<uint32_t>(a)));
    });
    h.SetHandler(314, [](M mode, A a, A b, A, A) {
        if (g_skillSession.statusPending || mode.m_tradingFlag)
            return 0;
        g_skillSession.statusPending = 1;
        PacketWriter p(0x0B24);
        SendFixedRequest(p.U16(static_cast<uint32_t>(a)).U16(static_cast<uint32_t>(b)));
        return 0;
    });
    send(318, [](A, A) { SendIdRequest(0x0B4F); });
    send(319, [](A, A) { SendIdRequest(0x0B51); });
    send(320, [](A, A) {
        const uint32_t now = platform::Clock::Milliseconds();
        const uint32_t elapsed = now - g_skillSession.requestTime320;
        if (elapsed >= kRequestWait320)
        {
            g_skillSession.requestTime320 = now;
            SendIdRequest(0x0B4C);
            return;
        }
        char text[256];
        std::snprintf(text, sizeof text, "%u%s", 5u - elapsed / 1000u, MsgStr(3230));
        SkillNotice(text, 0, 0xC8FF00);
    });
    send(326, [](A a, A) {
        // The skill reset starts the first raise in flight from level 0 again.
        g_sessionMgr.m_playerSkills.ResetFirstLevelChange();
        PacketWriter p(0x0BB1);
        SendFixedRequest(p.U8(static_cast<uint32_t>(a)));
    });
}
