// The balloons the input keeps up each frame: names over the hovered object and the
// target, the timed notices, and the aimed skill's name with its hint.
#include "game/mode/CGameMode.h"

#include "actor/CGameActor.h"
#include "foundation/shell/CShellHooks.h"
#include "foundation/text/MsgStringTable.h"
#include "game/handlers/SkillActionHooks.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/INameBalloon.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include <string>

namespace GameModeBalloons
{

constexpr uint32_t kSkillBalloonColour = 0x32FF32;
constexpr int kSkillHintMsg = 234;
// The skills whose aim names itself, not the skill table.
constexpr int kCaptureSkillA = 10000;
constexpr int kCaptureSkillB = 40000;
constexpr int kProposeSkill = 20000;
constexpr int kAdoptSkill = 20001;

// The window leaves the window manager (which deletes it) and is forgotten. A window the
// manager does not list is not its to delete.
void Drop(UIWindow*& window)
{
    if (window && g_windowMgr.IsListed(window))
        g_windowMgr.RemoveWindow(window);
    window = nullptr;
}

void DropName(INameBalloon*& balloon)
{
    if (!balloon)
        return;
    UIWindow* window = &balloon->Window();
    Drop(window);
    balloon = nullptr;
}

std::string AimedSkillName(int skillId)
{
    if (skillId == kCaptureSkillA || skillId == kCaptureSkillB)
        return "Capture Monster";
    if (skillId == kProposeSkill)
        return "Please Marry Me";
    if (skillId == kAdoptSkill)
        return "Be my Baby";
    if (CSessionMgr::IsHiddenNameSkill(skillId))
        return "????";
    return g_skillActionHooks.skillName ? g_skillActionHooks.skillName(skillId) : std::string();
}

// A text balloon centred across the screen at the height.
UIWindow* ShowCentred(UIWindow* balloon, const std::string& text, int y)
{
    if (!g_gameModeHooks.showTextBalloon)
        return balloon;
    balloon = g_gameModeHooks.showTextBalloon(balloon, text, kSkillBalloonColour);
    if (balloon)
        balloon->Move((CGameMode::ScreenWidth() - balloon->m_width) / 2, y);
    return balloon;
}

} // namespace GameModeBalloons

void CGameMode::UpdateBalloons()
{
    using namespace GameModeBalloons;
    // The actor of an id: the player for the own account, else one in the world.
    auto actorOf = [this](int id) -> CGameActor* {
        if (!m_world || id == 0)
            return nullptr;
        if (id == g_sessionMgr.m_accountId)
        {
            CGameObject* player = m_world->GetPlayer();
            return player ? player->AsActor() : nullptr;
        }
        return m_world->GetGameActorByAID(id);
    };

    // The hover balloon: another object hovered since the last frame shows its name now;
    // the same one follows its actor; nothing hovered takes the balloon away.
    if (m_hoverMarked && m_hoverChanged)
    {
        m_hoverChanged = 0;
        const int id = m_hoverObjectId;
        m_hoverObjectId = 0;
        DropName(m_hoverBalloon);
        SetMouseOverObject(id);
    }
    else if (m_hoverMarked && m_hoverBalloon)
    {
        if (CGameActor* actor = actorOf(m_hoverObjectId))
            PlaceNameBalloon(*m_hoverBalloon, *actor);
    }
    else if (!m_hoverMarked)
    {
        DropName(m_hoverBalloon);
        m_hoverObjectId = 0;
        m_hoverChanged = 0;
    }
    m_hoverMarked = 0;

    // The target balloon names the object the player keeps attacking, unless the hover
    // balloon names it already.
    CGameActor* target = m_input.continuousAttack ? actorOf(m_input.clickTarget) : nullptr;
    if (target && target->GetStateKind() != CGameActor::STATE_DEAD && target->aid != m_hoverObjectId)
        ShowTargetNameBalloon(*target);
    else
        DropName(m_targetBalloon);

    // The timed notices: the play-time and announcement balloons after 20 seconds, the
    // broadcast balloon after 10.
    const uint32_t now = platform::Clock::Milliseconds();
    if (m_playTimeBalloon && now - m_playTimeBalloonTime >= kPlayTimeBalloonMs)
        Drop(m_playTimeBalloon);
    if (m_noticeBalloon && now - m_noticeBalloonTime >= kNoticeBalloonMs)
        Drop(m_noticeBalloon);
    if (m_broadcastBalloon && now - m_broadcastBalloonTime >= kBroadcastBalloonMs)
        Drop(m_broadcastBalloon);
    if (m_rateBalloon && now - m_rateBalloonTime >= kNoticeBalloonMs)
        Drop(m_rateBalloon);

    // The aimed skill's name at the top and the hint near the bottom, while aiming.
    if (m_targeting.mode == 0)
    {
        Drop(m_skillNameBalloon);
        Drop(m_skillHintBalloon);
        m_skillNameBalloonSkill = 0;
        return;
    }
    if (m_skillNameBalloon && m_skillNameBalloonSkill == m_targeting.skillId)
        return;
    m_skillNameBalloonSkill = m_targeting.skillId;
    const int height = CGameMode::ScreenHeight();
    m_skillNameBalloon = ShowCentred(m_skillNameBalloon, AimedSkillName(m_targeting.skillId), height * 46 / 480);
    m_skillHintBalloon = ShowCentred(m_skillHintBalloon, MsgStr(kSkillHintMsg), height * 400 / 480);
}

bool CGameMode::IsNoticeUp() const
{
    return m_noticeBalloon && g_windowMgr.IsListed(m_noticeBalloon);
}

void CGameMode::DismissOldNotice(uint32_t now)
{
    if (m_noticeBalloon && now - m_noticeBalloonTime > kNoticeDismissMs)
        GameModeBalloons::Drop(m_noticeBalloon);
}
