// The game mode's own surroundings through messages: the click marker, the actor cells,
// the player and name menus, the HP/SP gauge over the player, the music, the camera
// shake and a few small requests.
#include "game/messages/ModeViewMessages.h"

#include "actor/CGameActor.h"
#include "app/CModeMgr.h"
#include "app/CSoundMgr.h"
#include "app/net/PacketWriter.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "game/chatcmd/ChatCommandArgs.h"
#include "game/messages/CGameMsgHandlers.h"
#include "game/messages/GameMsgRequests.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/GameModeHooks.h"
#include "platform/clipboard/Clipboard.h"
#include "session/CSessionMgr.h"
#include "ui/UINormalMB.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "world/CGameObject.h"
#include "world/CView.h"
#include "world/CWorld.h"

#include <bit>
#include <cstdio>
#include <string>

namespace ModeViewMessages
{

constexpr int kAnswerYes = 182;
constexpr int kNameMenuFirst = 11;
constexpr int kNameMenuSecond = 21;
constexpr int kMsgRequestTrade = 49;
constexpr int kMsgInviteToParty = 59;
constexpr int kMsgInviteToGuild = 115;
constexpr int kMsgGuildAlliance = 119;
constexpr int kMsgGuildOpposition = 125;
constexpr int kMsgSend00CC = 14;
constexpr int kMsgPetCommand = 150;
constexpr int kMsgSend01F9 = 179;
constexpr int kMsgSend022D = 184;
constexpr int kMsgSend029F = 186;
constexpr int kMsgSend0A08 = 268;

UIWindow* Toggle(int windowId)
{
    if (g_windowMgr.GetWindow(windowId))
    {
        g_windowMgr.DeleteWindow(windowId);
        return nullptr;
    }
    return g_windowMgr.MakeWindow(windowId);
}

void Notice(int msgId, uint32_t colour = 0x0000FF)
{
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(msgId)), colour, 0, 0);
}

CGameActor* Player(CGameMode& mode)
{
    CWorld* world = mode.GetWorld();
    return world ? dynamic_cast<CGameActor*>(world->GetPlayer()) : nullptr;
}

CGameActor* Actor(CGameMode& mode, int id)
{
    CWorld* world = mode.GetWorld();
    return world ? world->GetActorByAID(id) : nullptr;
}

// Commands 29 and 38: the player confirms before the pet or homunculus is let go. The
// box does not hold the game up; its yes answer asks the exchange window again, since
// a trade may have opened while it stood, and sends the command to the game mode of
// that moment.
void Confirm(int busyNotice, int msg, intptr_t value)
{
    if (g_windowMgr.GetWindow(264))
    {
        Notice(2985);
        return;
    }
    auto* box = new UINormalMB;
    box->Setup(nullptr, MsgStr(601), 2, 0, 0, 280, 120);
    box->SetDialogAnswerHandler(kAnswerYes, [busyNotice, msg, value] {
        if (g_windowMgr.GetWindow(31))
            Notice(busyNotice);
        else if (CMode* game = g_modeMgr.GetGameMode())
            game->SendMsg(msg, value);
    });
    g_windowMgr.AddWindow(box);
}

// Entries 39 and 41: the companion's AI gets the command to stop only while it runs.
void StopCompanionAI(CGameActor* companion, bool mercenary)
{
    if (companion)
        companion->StopCompanionAI(mercenary);
}

void SendTarget(uint16_t id, int target)
{
    PacketWriter p(id);
    SendFixedRequest(p.U32(static_cast<uint32_t>(target)));
}

// Command 20: a whisper window to the menu's name, with its relation and, for a player
// character in view, its display code.
void OpenWhisperTo(CGameMode& mode, const std::string& name)
{
    std::string relation;
    if (g_windowMgr.IsFriendName(name.c_str()))
        relation = MsgStr(102);
    else if (g_sessionMgr.IsGuildMember(mode.m_menuTarget))
        relation = "GuildMember";
    std::string code;
    const CGameActor* actor = Actor(mode, mode.m_menuTarget);
    if (actor && actor->isPc)
        CSessionMgr::MakeDisplayCode(&code, actor->gid);
    g_windowMgr.SendMsg(14, reinterpret_cast<intptr_t>(name.c_str()), reinterpret_cast<intptr_t>(relation.c_str()),
                        reinterpret_cast<intptr_t>(code.c_str()), 0);
}

void RunChatCommandOn(CGameMode& mode, int command, const std::string& name)
{
    ChatCommandArgs args;
    args.first = name;
    mode.ExecuteChatCommand(command, &args);
}

// Message 24: the entry of the player or name menu.
void RunMenuCommand(CGameMode& mode, intptr_t entry)
{
    if (g_windowMgr.GetWindow(CGameMode::kMenuWindow))
        g_windowMgr.DeleteWindow(CGameMode::kMenuWindow);
    if (g_windowMgr.GetWindow(33) || entry < 0 || entry >= static_cast<intptr_t>(mode.m_menuCommands.size()))
        return;
    const int target = mode.m_menuTarget;
    std::string name;
    mode.GetNameCardName(name, target);
    switch (mode.m_menuCommands[static_cast<size_t>(entry)])
    {
    case 4:
        if (mode.m_npcDialogActive == 1 || g_windowMgr.GetWindow(16) || g_windowMgr.GetWindow(17))
            Notice(1923, 0xFFFFFF);
        else if (const CGameActor* player = Player(mode); !player || player->GetStateFlags() != 2)
            mode.SendMsg(kMsgRequestTrade, target);
        break;
    case 5: mode.SendMsg(kMsgInviteToParty, reinterpret_cast<intptr_t>(name.c_str())); break;
    case 10: g_windowMgr.SendFriendRequest(name.c_str()); break;
    case 11:
        // The whisper window's save entry: the name is kept and its window saves the talk.
        g_windowMgr.AddWhisperName(mode.m_menuName.c_str());
        g_windowMgr.NotifyWhisperWindow(mode.m_menuName.c_str());
        break;
    case 12: RunChatCommandOn(mode, 18, name); break;
    case 13: RunChatCommandOn(mode, 19, name); break;
    case 20: OpenWhisperTo(mode, name); break;
    case 21: g_windowMgr.SendFriendRequest(mode.m_menuName.c_str()); break;
    case 22: mode.SendMsg(kMsgInviteToGuild, target); break;
    case 25: mode.SendMsg(kMsgGuildAlliance, target); break;
    case 26: mode.SendMsg(kMsgGuildOpposition, target); break;
    case 28: mode.SendMsg(kMsgSend00CC, target); break;
    case 29: Confirm(3550, kMsgPetCommand, 1); break;
    case 30: mode.SendMsg(kMsgPetCommand, 2); break;
    case 31: mode.SendMsg(kMsgPetCommand, 3); break;
    case 32: mode.SendMsg(kMsgPetCommand, 4); break;
    case 33:
        mode.SendMsg(kMsgPetCommand, 0);
        Toggle(88);
        break;
    case 34:
    {
        char text[128];
        std::snprintf(text, sizeof text, "%s : %d (GID)", g_sessionMgr.m_selectedServerName.c_str(), target);
        if (g_language)
        {
            g_language->ClearInput();
            g_language->InsertText(text);
        }
        break;
    }
    case 35:
        if (UIWindow* prohibit = g_windowMgr.MakeWindow(103))
            prohibit->SendMsg(nullptr, 34, target);
        break;
    case 36: mode.SendMsg(kMsgSend01F9, target); break;
    case 37:
        mode.SendMsg(kMsgSend022D, 0);
        Toggle(113);
        break;
    case 38: Confirm(3551, kMsgSend022D, 1); break;
    case 39: StopCompanionAI(Actor(mode, g_sessionMgr.m_homunId), false); break;
    case 40:
        mode.SendMsg(kMsgSend029F, 1);
        Toggle(125);
        break;
    case 41: StopCompanionAI(Actor(mode, g_sessionMgr.m_mercId), true); break;
    case 42: SendTarget(0x02D6, target); break;
    // Administrator-only commands are offered by the menu for those accounts; the server
    // decides whether they act.
    case 44: SendTarget(0x07F5, target); break;
    case 57:
    {
        const CGameActor* actor = Actor(mode, target);
        if (!actor || !actor->isPc)
            break;
        std::string code;
        CSessionMgr::MakeDisplayCode(&code, actor->gid);
        platform::Clipboard::SetText(code);
        g_windowMgr.SendMsg(3, 0, 0, 0, 0);
        g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>("C-Code copied to clipboard"), 0x64FFFF, 0, 0);
        break;
    }
    case 58: mode.SendMsg(kMsgSend0A08, reinterpret_cast<intptr_t>(name.c_str())); break;
    case 65: SendTarget(0x0AF9, target); break;
    default: break;
    }
}

// Message 41: the gauge over the player comes or goes.
void ToggleHpSpGauge(CGameMode& mode)
{
    if (mode.m_hpSpGauge)
    {
        g_windowMgr.RemoveWindow(mode.m_hpSpGauge);
        mode.m_hpSpGauge = nullptr;
        return;
    }
    if (!g_gameModeHooks.makeHpSpGauge)
        return;
    UIWindow* gauge = g_gameModeHooks.makeHpSpGauge();
    if (!gauge)
        return;
    g_windowMgr.AddWorldWindow(gauge);
    mode.m_hpSpGauge = gauge;
    mode.UpdateMapWindows();
}

void ShakeScreen(CGameMode& mode, intptr_t code)
{
    if (!g_screenShakeOn)
        return;
    if (CView* view = mode.GetView())
        view->StartShake(true, static_cast<int>(code), 1.0f, 0.24f, 0.2f);
}

} // namespace ModeViewMessages

void InstallModeViewMessages(CGameMsgHandlers& h)
{
    using namespace ModeViewMessages;
    using M = CGameMode&;
    using A = intptr_t;
    // The point's two floats travel as their bits.
    h.SetHandler(4, [](M mode, A a, A b, A c, A) {
        mode.ShowClickMarker(std::bit_cast<float>(static_cast<uint32_t>(a)), std::bit_cast<float>(static_cast<uint32_t>(b)),
                             static_cast<int>(c));
        return 0;
    });
    h.SetHandler(5, [](M mode, A a, A, A, A) {
        if (CGameObject* pointer = mode.GetMousePointer())
            pointer->SendMsg(nullptr, 2, a, 0, 0, 0, nullptr);
        return 0;
    });
    h.SetHandler(12, [](M mode, A a, A b, A c, A) {
        mode.m_actorCells[static_cast<int>(a)] = {static_cast<int>(b), static_cast<int>(c)};
        return 0;
    });
    h.SetHandler(13, [](M mode, A a, A, A, A) {
        mode.m_actorCells.erase(static_cast<int>(a));
        return 0;
    });
    // The moderation entries (23, 24) keep the work installed for them before.
    h.SetHandler(24, [moderation = h.GetHandler(24)](M mode, A a, A b, A c, A d) {
        const auto& commands = mode.m_menuCommands;
        const bool inList = a >= 0 && static_cast<size_t>(a) < commands.size();
        if (moderation && inList && (commands[static_cast<size_t>(a)] == 23 || commands[static_cast<size_t>(a)] == 24))
            return moderation(mode, a, b, c, d);
        RunMenuCommand(mode, a);
        return 0;
    });
    h.SetHandler(41, [](M mode, A, A, A, A) {
        ToggleHpSpGauge(mode);
        return 0;
    });
    h.SetHandler(90, [](M, A, A, A, A) {
        if (!g_soundMgr)
            return 0;
        if (g_soundMgr->m_musicOn)
            g_soundMgr->PlayStream(g_soundMgr->RequestedMusic().c_str(), 0);
        else
            g_soundMgr->StopStream();
        return 0;
    });
    h.SetHandler(101, [](M mode, A a, A, A, A) {
        mode.m_menuName = a ? reinterpret_cast<const char*>(a) : "";
        mode.m_menuCommands = {kNameMenuFirst, kNameMenuSecond};
        return 0;
    });
    h.SetHandler(122, [](M mode, A a, A, A, A) {
        ShakeScreen(mode, a);
        return 0;
    });
    h.SetHandler(135, [](M mode, A a, A b, A c, A) {
        const auto* x = reinterpret_cast<const float*>(a);
        const auto* y = reinterpret_cast<const float*>(b);
        const auto* z = reinterpret_cast<const float*>(c);
        if (CView* view = mode.GetView(); view && x && y && z)
            view->SetShakeAmplitude(*x, *y, *z);
        return 0;
    });
    h.SetHandler(174, [](M, A a, A, A, A) {
        PacketWriter p(0x0B66);
        if (a == -1)
            p.U8(0xFF).U8(0xFF).Zero(22);
        else if (a)
            p.Bytes(reinterpret_cast<const uint8_t*>(a), 24); // the entry's raw bytes, zeros and all
        else
            p.Zero(24);
        SendFixedRequest(p);
        return 0;
    });
    h.SetHandler(261, [](M, A, A, A, A) {
        g_windowMgr.MakeWindow(168);
        return 0;
    });
    h.SetHandler(269, [](M, A, A, A, A) {
        g_windowMgr.MakeWindow(169);
        return 0;
    });
    h.SetHandler(265, [](M, A a, A b, A, A) {
        const auto* first = reinterpret_cast<const uint32_t*>(b);
        const auto* second = reinterpret_cast<const uint32_t*>(a);
        PacketWriter p(0x0AE6);
        SendFixedRequest(p.U32(first ? *first : 0).U32(second ? *second : 0));
        return 0;
    });
    h.SetHandler(307, [](M, A a, A, A, A) {
        if (!g_soundMgr || !a)
            return 0;
        const char* music = g_sessionMgr.GetBgmName(reinterpret_cast<const char*>(a));
        g_soundMgr->PlayBGM(music && *music ? music : "bgm\\01.mp3");
        return 0;
    });
    h.SetHandler(323, [](M, A a, A, A, A) {
        // The cash and item shop windows hold the request back.
        if (g_windowMgr.GetWindow(184) || g_windowMgr.GetWindow(22))
            return 0;
        PacketWriter p(0x0B6D);
        SendFixedRequest(p.U32(a >= 0 && a <= 10 ? static_cast<uint32_t>(a) : 0u));
        return 0;
    });
}
