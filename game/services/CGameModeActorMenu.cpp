// The context menu of an actor: the menu window's lines and, in the same order, the
// command ids the game mode runs when a line is chosen.
#include "game/mode/CGameMode.h"

#include "actor/ActorFunctions.h"
#include "actor/CGameActor.h"
#include "actor/CPc.h"
#include "app/CClientConfig.h"
#include "app/CMouse.h"
#include "data/social/CGuildInfo.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/GameModeHooks.h"
#include "platform/ime/KeyboardState.h"
#include "platform/ui/WindowMessages.h"
#include "foundation/shell/AppGlobals.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"
#include "session/PARTY_MEMBER.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace GameModeActorMenu
{

constexpr int kMsgAddLine = 31;
constexpr int kMsgSeparator = 72;
constexpr int kMsgFinish = 30;
constexpr int kMaxText = 128;
constexpr int kHiddenServerType = 3;
constexpr int kPetObjectType = 7;

// The menu being filled: window 18 and the mode's command list side by side.
class Builder
{
public:
    Builder(CGameMode& mode, int target) : m_mode(mode)
    {
        if (g_windowMgr.GetWindow(CGameMode::kMenuWindow))
            g_windowMgr.DeleteWindow(CGameMode::kMenuWindow);
        m_mode.m_menuCommands.clear();
        m_window = g_windowMgr.MakeWindow(CGameMode::kMenuWindow);
        m_mode.m_menuTarget = target;
    }
    void Add(int command, const std::string& text)
    {
        m_mode.m_menuCommands.push_back(command);
        // Texts are cut to the menu's buffer.
        const std::string line = text.substr(0, kMaxText - 1);
        if (m_window)
            m_window->SendMsg(nullptr, kMsgAddLine, reinterpret_cast<intptr_t>(line.c_str()));
    }
    void Add(int command, int msgId) { Add(command, std::string(MsgStr(msgId))); }
    void AddNamed(int command, int msgId, const std::string& name)
    {
        Add(command, FormatMsgText(MsgStr(msgId), {name}));
    }
    void Separator()
    {
        if (m_window)
            m_window->SendMsg(nullptr, kMsgSeparator);
    }
    void Finish()
    {
        if (!m_window)
            return;
        m_window->SendMsg(nullptr, kMsgFinish);
        m_window->Move(g_mouse.GetX() + 1, g_mouse.GetY() + 1);
    }

private:
    CGameMode& m_mode;
    UIWindow* m_window = nullptr;
};

bool IsWhisperBlocked(const std::string& name)
{
    if (!g_gameModeHooks.whisperBlockNames)
        return false;
    const std::vector<std::string> names = g_gameModeHooks.whisperBlockNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace GameModeActorMenu

void CGameMode::OpenActorMenu(const CActorPickNode::lcPick* picked, int flag)
{
    using namespace GameModeActorMenu;
    if (!m_world || !picked || flag != 0 || g_sessionMgr.Host().IsReplayPlaying() ||
        g_mouse.GetLBtn() == CMouse::BUTTON_HELD || platform::KeyboardState::IsDown(platform::VK_SHIFT) ||
        g_mouse.GetRBtn() != CMouse::BUTTON_RELEASED || g_windowMgr.GetCapture())
        return;
    // Menu entries only offer requests; whether an account may make them is the server's
    // decision, so the administrator lists below change what is shown, nothing more.
    const int self = g_sessionMgr.m_accountId;
    const bool admin = g_clientConfig.IsAdminAid(self);
    const int job = picked->jobOrUnit;
    const int target = picked->objectId;

    if ((job >= 45 && job <= 999) || IsMonsterJob(job) || CSessionMgr::IsHomunOrMercJob(job) ||
        picked->kind == CActorPickNode::kOwnedObject)
    {
        const CGameActor* actor = m_world->GetActorByAID(target);
        if (actor && g_sessionMgr.IsMyHomun(target))
        {
            Builder menu(*this, target);
            menu.Add(37, 1112);
            menu.Add(38, 1113);
            menu.Add(39, 1114);
            menu.Finish();
            return;
        }
        if (actor && g_sessionMgr.IsMyMerc(target))
        {
            Builder menu(*this, target);
            menu.Add(40, 1112);
            menu.Add(41, 1114);
            menu.Finish();
            return;
        }
        if (actor && g_sessionMgr.IsMyPet(target) && actor->objectType == kPetObjectType)
        {
            Builder menu(*this, target);
            menu.Add(33, 596);
            menu.Add(29, 592);
            menu.Add(30, 593);
            menu.Add(32, 595);
            menu.Add(31, 594);
            menu.Finish();
            return;
        }
    }

    if (target == self)
        return;
    const CGameActor* actor = m_world->GetActorByAID(target);
    const bool pc = actor && (actor->isPc != 0 || CSessionMgr::IsPcJob(actor->GetJob()));
    if (!pc && !admin)
        return;
    if (g_sessionMgr.IsNpcActorOrJob(target, job))
        return;
    if (!m_nameCards.HasCard(target) && !admin)
        return;
    std::string cardName;
    GetNameCardName(cardName, target);
    if (cardName.empty() && !admin)
        return;
    if (g_mouse.GetX() != m_input.rightPressX || g_mouse.GetY() != m_input.rightPressY)
        return;
    if (!CSessionMgr::IsPcJob(job) || !actor)
        return;
    if (actor->specialEntry == 1)
    {
        if (!admin)
            return;
        Builder menu(*this, target);
        menu.Add(65, 3493);
        menu.Finish();
        return;
    }

    const bool hidden = actor->hideName == 1 && (m_world->pvpFlag != 0 || m_world->siegeFlag != 0);
    const std::string name = hidden ? std::string("??????") : cardName;
    const CGameObject* playerObject = m_world->GetPlayer();
    const CGameActor* player = playerObject ? playerObject->AsActor() : nullptr;
    const auto playerFlags = static_cast<uint32_t>(player ? player->GetStateFlags() : 0);
    const bool serverShown = g_serverType != kHiddenServerType;

    Builder menu(*this, target);
    if (admin)
        menu.AddNamed(28, 458, name);
    if (!CSessionMgr::HasOptionBit1(playerFlags) && !CSessionMgr::HasOptionBit2(playerFlags))
    {
        menu.AddNamed(42, 1360, name);
        menu.AddNamed(4, 391, name);
    }
    if (g_sessionMgr.m_partyFlag && g_sessionMgr.GetPartyMemberByName(name.c_str()).name.empty())
        menu.AddNamed(5, 392, name);
    if (g_sessionMgr.IsPartyLevelLinkTarget(target))
        menu.AddNamed(36, 887, name);
    // The guild's invitation for a player without a guild, and the master's alliance and
    // hostility requests for a player of another guild.
    const CGuildInfo& guild = g_guildInfo;
    if (guild.guildId != 0 && guild.flagBit0 != 0 && actor->GetGuildId() == 0)
        menu.AddNamed(22, 382, name);
    if (guild.guildId != 0 && guild.playerIsMaster != 0 && actor->GetGuildId() != guild.guildId)
    {
        menu.Separator();
        menu.Add(25, 399);
        menu.Add(26, 403);
    }
    menu.Separator();
    menu.Add(20, 360);
    if (!g_clientConfig.IsAdminAid(target) && !g_windowMgr.IsFriendName(name.c_str()) && serverShown)
        menu.Add(10, 358);
    menu.Add(58, 2808);
    menu.Separator();
    if (IsWhisperBlocked(name))
        menu.Add(13, 3819);
    else
        menu.Add(12, 3820);
    if (admin)
    {
        menu.Separator();
        menu.Add(44, 1590);
        if (serverShown)
        {
            menu.Add(23, 389);
            menu.Add(24, 390);
            // The number of chat bans this client has given to the target's character.
            menu.Add(35, FormatMsgText(MsgStr(713), {std::to_string(g_sessionMgr.CountProhibitionsOf(target))}));
        }
        char line[kMaxText] = {};
        std::snprintf(line, sizeof line, "%s : %d (GID) : %s", g_sessionMgr.m_selectedServerName.c_str(), target,
                      name.c_str());
        menu.Add(34, line);
    }
    menu.Separator();
    if (dynamic_cast<const CPc*>(actor))
    {
        std::string code;
        CSessionMgr::MakeDisplayCode(&code, actor->gid);
        menu.Add(57, "[C-Code] : " + code);
    }
    menu.Finish();
}
