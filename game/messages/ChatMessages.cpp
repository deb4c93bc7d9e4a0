#include "game/messages/ChatMessages.h"

#include "actor/CGameActor.h"
#include "actor/STextInfo.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/messages/CChatPipeline.h"
#include "game/handlers/SkillActionHooks.h"
#include "game/messages/CGameMsgHandlers.h"
#include "game/mode/CGameMode.h"
#include "game/mode/WindowSessionValues.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>
#include <string>

CChatPipeline& CGameMode::GetChatPipeline()
{
    if (!m_chatPipeline)
        m_chatPipeline = std::make_unique<CChatPipeline>(*this);
    return *m_chatPipeline;
}

namespace ChatMessagesRows
{

struct ChatChannelRow
{
    int msg;
    CChatPipeline::Channel channel;
};

constexpr ChatChannelRow kChatChannels[] = {
    {6, CChatPipeline::PUBLIC},
    {66, CChatPipeline::PARTY},
    {129, CChatPipeline::GUILD},
    {254, CChatPipeline::LINKLESS},
};

constexpr int kNameFoundText = 485;
constexpr int kNameMissingText = 486;
constexpr uint32_t kNameResultColour = 0xFFFF00;
constexpr int kNameResultChatKind = 4;

// Skills whose use is never announced by a player character.
constexpr int kSilentSkills[] = {40, 41, 51, 135, 389, 2033, 2247, 2290, 2342, 2535, 3001, 5382, 5383};

std::string ShoutSkillName(int skillId)
{
    return g_skillActionHooks.skillName ? g_skillActionHooks.skillName(skillId) : std::string();
}

// Message 86: the actor says the skill it uses in a balloon.
void ShoutSkill(CGameMode& mode, int skillId, CGameActor* actor, int target)
{
    if (!actor || skillId < 0 || target < 0)
        return;
    const bool monster = g_sessionMgr.IsMonsterActor(actor->aid);
    if (monster ? g_sessionMgr.IsPlayerInState3()
                : std::find(std::begin(kSilentSkills), std::end(kSilentSkills), skillId) != std::end(kSilentSkills))
        return;
    std::string text;
    switch (skillId)
    {
    case 334:
    case 335:
    {
        std::string name;
        mode.GetNameCardName(name, target);
        text = name + " !!  " + MsgStr(759);
        break;
    }
    case 336:
        text = g_windowSession.partnerName + " !!  " + ShoutSkillName(skillId) + (g_serviceType == 0 ? " \xA2\xBD" : "");
        break;
    case 318:
    case 326:
    case 492:
        return;
    default:
    {
        // Monsters have no show-skill-name flag here, so they announce only the skills
        // above; a skill without a known name is not announced.
        const std::string name = ShoutSkillName(skillId);
        if (monster || name.empty())
            return;
        text = name + " !!";
    }
    }
    STextInfo said;
    said.text = text;
    actor->SendMsg(nullptr, CGameActor::MSG_SAY, 0, 0, 0, 0, &said);
}

} // namespace ChatMessagesRows

void InstallChatMessages(CGameMsgHandlers& handlers)
{
    namespace R = ChatMessagesRows;
    using A = intptr_t;
    for (const R::ChatChannelRow& row : R::kChatChannels)
        handlers.SetHandler(row.msg, [channel = row.channel](CGameMode& mode, A, A, A, A) {
            mode.GetChatPipeline().SendChat(channel);
            return 0;
        });
    handlers.SetHandler(289, [](CGameMode& mode, A, A, A, A) {
        mode.GetChatPipeline().SendClanChat();
        return 0;
    });
    handlers.SetHandler(11, [](CGameMode& mode, A a, A, A, A) {
        mode.GetChatPipeline().SendWhisper(reinterpret_cast<const char*>(a));
        return 0;
    });
    handlers.SetHandler(31, [](CGameMode& mode, A a, A, A, A) {
        mode.GetChatPipeline().SendEmotion(static_cast<int>(a));
        return 0;
    });
    handlers.SetHandler(33, [](CGameMode& mode, A, A, A, A) {
        mode.GetChatPipeline().UnlockEmotion();
        return 0;
    });
    handlers.SetHandler(CGameMode::MSG_SKILL_SHOUT, [](CGameMode& mode, A a, A b, A c, A) {
        R::ShoutSkill(mode, static_cast<int>(a), reinterpret_cast<CGameActor*>(b), static_cast<int>(c));
        return 0;
    });
    handlers.SetHandler(165, [](CGameMode& mode, A a, A, A, A) {
        mode.GetChatPipeline().SendPerformanceLine(static_cast<int>(a));
        return 0;
    });
    // The answer to a name look-up, shown only while the status notices are on.
    handlers.SetHandler(CGameMode::MSG_SHOW_NAME_QUERY_RESULT, [](CGameMode&, A a, A b, A, A) {
        if (g_sessionMgr.m_noticeToggle != 1 || (b != 0 && b != 1) || !a)
            return 0;
        const std::string line = FormatMsgText(MsgStr(b == 0 ? R::kNameMissingText : R::kNameFoundText),
                                               {reinterpret_cast<const char*>(a)});
        g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(line.c_str()), R::kNameResultColour, 0,
                            R::kNameResultChatKind);
        return 0;
    });
}
