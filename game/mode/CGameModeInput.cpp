// The input of one frame: the windows first, then the object under the mouse, the
// cursor, clicks on the world and the camera on the right button.
#include "game/mode/CGameMode.h"

#include "actor/CActorOverlays.h"
#include "actor/CGameActor.h"
#include "actor/SCompanionCommand.h"
#include "app/CMouse.h"
#include "app/CSoundMgr.h"
#include "app/net/CVelConnection.h"
#include "data/social/CGuildInfo.h"
#include "foundation/text/MsgStringTable.h"
#include "game/chatcmd/CCmdSwitchTable.h"
#include "game/handlers/SkillActionHooks.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/ItemWindowHooks.h"
#include "game/mode/SkillSessionValues.h"
#include "platform/ime/KeyboardState.h"
#include "platform/time/Clock.h"
#include "platform/ui/WindowMessages.h"
#include "session/CSessionMgr.h"
#include "session/CSessionOptions.h"
#include "ui/IUIPopupMenu.h"
#include "ui/UIMessageBox.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "world/CView.h"
#include "world/CWorld.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace GameModeInput
{

// The kind of a guild relation that makes the other guild an ally.
constexpr int kAllyRelation = 0;

// Game-mode messages the input sends.
constexpr int kMsgFollowPosition = 4;
constexpr int kMsgFollowNone = 5;
constexpr int kMsgLeftReleased = 17;
constexpr int kMsgCancelDrag = 18;
constexpr int kMsgTargetChosen = 26;
constexpr int kMsgLeftPressed = 71;
constexpr int kMsgSkillLevelUp = 93;
constexpr int kMsgSkillLevelDown = 94;
// Actor messages the input sends the player.
constexpr int kActorAttack = 10;
constexpr int kActorLeftReleased = 15;
constexpr int kActorTurnToCell = 16;
constexpr int kActorWalkToCell = 17;
constexpr int kActorPickUp = 18;
constexpr int kActorSkillOnTarget = 41;
constexpr int kActorGroundSkill = 65;
constexpr int kActorSkillLevel = 90;
constexpr int kActorAttackUnit = 103;

constexpr uint32_t kWalkRepeatMs = 600;
constexpr uint32_t kRefreshMs = 1000;
constexpr int kWarpJobs[] = {45, 10284};
// The skills whose aim only takes captured objects, and those that are no attack.
constexpr int kCaptureSkill = 231;
constexpr int kNoAttackSkillFirst = 215;
constexpr int kNoAttackSkillLast = 218;
constexpr int kCaptureSkillA = 10000;
constexpr int kCaptureSkillB = 40000;
constexpr int kOverweightPercent = 90;
constexpr int kOverweightMsg = 307;
constexpr uint32_t kOverweightColour = 0x0000FF;
// The stall cell under the mouse or chosen, and the question asked on a click.
constexpr uint32_t kStallCellColour = 0x66FF0000;
// The cells the macro reporter would report: translucent blue.
constexpr uint32_t kMacroReportAreaColour = 0x660000FF;
constexpr int kCollectionWindow = 196;
constexpr int kStallCellQuestion = 2915;
// The camera: the rotation's reach around the map's default angle, the double-click
// values, the latitude's reach above and below -45.
constexpr float kRotationReach = 20.0f;
constexpr float kResetDistance = 300.0f;
constexpr float kResetLatitude = -50.0f;
constexpr float kOutdoorReach = 20.0f;
constexpr float kIndoorReach = 10.0f;
constexpr float kMaxDistance = 400.0f;
// The map camera entry's columns the right button reads.
constexpr int kEntryMinDistance = 0;
constexpr int kEntryDistanceRange = 1;
constexpr int kEntryRotationLow = 3;
constexpr int kEntryRotationHigh = 4;
constexpr int kEntryHighestLatitude = 6;
constexpr int kEntryLowestLatitude = 7;
// Privileges: free rotation, free distance.
constexpr int kFreeRotationPrivilege = 6;
constexpr int kFreeDistancePrivilege = 5;
// "/quickspell": the right button uses the shortcut bar's slot of this column (message 41),
// and the toggled skill that counts its uses.
constexpr int kQuickSpellCommand = 118;
// "/noshift": stands in for holding Shift while a skill is aimed.
constexpr int kNoShiftCommand = 103;
// "/noctrl": a click attacks on and on as if Ctrl were held.
constexpr int kNoCtrlCommand = 107;
constexpr int kShortcutWindow = 36;
constexpr int kShortcutUseMsg = 41;
constexpr int kQuickSpellColumn = 8;
constexpr int kCountedToggleSkill = 2036;
constexpr int kToggleCountFlag = 4;
// The skill units a click attacks, and those it attacks only under the siege rule.
constexpr int kAttackUnits[] = {141, 143, 152, 218, 222, 230, 20852, 20853, 20854, 20855};
constexpr int kSiegeUnits[] = {144, 145, 147, 148, 149, 150, 151, 153, 190, 191, 192, 193, 194, 203, 210,
                               211, 212, 213, 214, 215, 216, 217, 229, 231, 232, 233, 240, 264};

bool KeyDown(uint32_t key)
{
    return platform::KeyboardState::IsDown(key);
}

// A click attacks once unless Ctrl is held or "/noctrl" keeps the attack going.
bool SingleAttack()
{
    return !KeyDown(platform::VK_CONTROL) && CCmdSwitchTable::Instance().Get(kNoCtrlCommand) == 0;
}

template <size_t N> bool Listed(const int (&list)[N], int value)
{
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// The aimed skill may be used on other player characters: a skill aimed at players, or
// one of the shift-target skills while Shift is held or "/noshift" stands in for it.
bool AimTakesPlayers(int skillId)
{
    if (g_skillSession.playerTargetFlag != 0)
        return true;
    const auto& shiftTarget = g_skillActionHooks.isShiftTargetSkill;
    return shiftTarget && shiftTarget(skillId) &&
           (KeyDown(platform::VK_SHIFT) || CCmdSwitchTable::Instance().Get(kNoShiftCommand) != 0);
}

CGameActor* Player(CWorld* world)
{
    CGameObject* player = world ? world->GetPlayer() : nullptr;
    return player ? player->AsActor() : nullptr;
}

// The player shows its own vending or buying shop sign.
bool PlayerVends(CWorld* world)
{
    CGameActor* player = Player(world);
    if (!player)
        return false;
    const auto kind = player->Overlays().GetSignKind();
    return kind == CActorOverlays::SignKind::Shop || kind == CActorOverlays::SignKind::BuyingStore;
}

void Send(const uint8_t* bytes, int length)
{
    if (CVelConnection* connection = InstanceCVelConnection())
    {
        std::vector<uint8_t> packet(bytes, bytes + length);
        connection->SendPacket(length, packet.data());
    }
}

} // namespace GameModeInput

void CGameMode::ProcessInput()
{
    using namespace GameModeInput;
    g_mouse.Update();
    const int r = g_windowMgr.ProcessInput();
    g_windowMgr.OnProcess();
    UpdateBalloons();
    UpdateMapWindows();
    OnMouseOverStatusIcons(g_mouse.GetX(), g_mouse.GetY());
    ExpireTransBalloon();
    ExpireIMGBalloon();
    ProcessRightButton();
    WheelCamera(r);

    const uint32_t now = platform::Clock::Milliseconds();
    if (now - m_input.lastRefreshTime >= kRefreshMs)
    {
        g_windowMgr.RefreshCharacterWindows();
        m_input.lastRefreshTime = now;
    }

    const int wheel = g_mouse.GetWheel();
    if (m_targeting.mode != 0 && wheel != 0 && !g_wheelUsed)
        SendMsg(wheel > 0 ? kMsgSkillLevelUp : kMsgSkillLevelDown);
    g_wheelUsed = 0;

    const int x = g_mouse.GetX(), y = g_mouse.GetY();
    const int left = g_mouse.GetLBtn(), right = g_mouse.GetRBtn();
    if (left == CMouse::BUTTON_RELEASED)
    {
        if (CGameActor* player = Player(m_world))
            player->SendMsg(nullptr, kActorLeftReleased);
        SendMsg(kMsgLeftReleased, x, y);
        // The release that opened the menu, or one on its separator, leaves it open.
        if (UIWindow* menu = g_windowMgr.GetWindow(kMenuWindow))
        {
            auto* popup = dynamic_cast<IUIPopupMenu*>(menu);
            if (!popup || !popup->TakeKeepOnce())
                g_windowMgr.DeleteWindow(kMenuWindow);
        }
        m_input.pressUsed = 1;
    }

    // The player's own figure takes a click only where nothing else stands under it.
    CActorPickNode::lcPick pick;
    const CActorPickNode::lcPick* picked =
        g_actorPickNode.Pick(static_cast<float>(x), static_cast<float>(y), pick, g_sessionMgr.m_accountId) ? &pick
                                                                                                          : nullptr;
    int f = r == 2 ? 0 : r;
    if (!g_windowMgr.IsModalLoopRunning() && right == CMouse::BUTTON_RELEASED && picked)
        OpenActorMenu(picked, f);

    m_input.targetOffsetX = 0;
    m_input.targetOffsetY = 0;
    CSessionOptions* options = g_sessionMgr.Options();
    if (f == 0 && options)
        options->SelectMonsterSnap(m_targeting.mode == 2 || m_targeting.mode == 4);
    // With the snap of the action on, the cursor's aim moves onto the target's middle.
    if (f == 0 && picked && options && options->isMonsterSnapOn)
    {
        const bool aimable = m_targeting.skillId == kCaptureSkill
                                 ? picked->kind == CActorPickNode::kOwnedObject
                                 : picked->kind != CActorPickNode::kOther &&
                                       picked->kind != CActorPickNode::kOwnedObject && MayAttack(*picked);
        if (aimable)
        {
            m_input.targetOffsetX = static_cast<int>((picked->left + picked->right) / 2) - x;
            m_input.targetOffsetY = static_cast<int>((picked->top + picked->bottom) / 2) - y;
        }
    }

    // A pick handed to the macro reporter is that press's whole work.
    if (HandleMacroReporterPick(picked, f))
        return;

    if (m_tradingFlag || (m_vendingFlag && !PlayerVends(m_world)) || g_windowMgr.IsModalLoopRunning())
    {
        if (left == CMouse::BUTTON_PRESSED && picked && f == 0)
            SetMouseOverObject(picked->objectId);
    }
    else if (HandleStallCellChoice(f))
        f = 1;
    else if (f == 0 && HandleCompanionClick(picked))
        f = 1;
    else
    {
        f = HandleWorldClick(f, picked);
        if (f == -1)
            return;
        f = HandleGroundClick(f);
        if (f == -1)
            return;
        UpdateFollow(picked);
        if (f != 1 && left == CMouse::BUTTON_PRESSED)
            g_windowMgr.KillFocusEdit();
    }

    if (left == CMouse::BUTTON_PRESSED)
    {
        m_input.idleCounter = 0;
        SendMsg(kMsgLeftPressed);
        DismissOldNotice(now);
        m_input.lastPressTime = now;
    }

    if (f == 0)
    {
        if (m_targeting.mode != 0)
            SetCursor(CURSOR_AIM);
        else if (right != CMouse::BUTTON_HELD)
        {
            int cellX = 0, cellY = 0;
            const bool blocked = PickCellUnderCursor(&cellX, &cellY) && IsBlockedCell(cellX, cellY);
            SetCursor(blocked ? CURSOR_BLOCKED : CURSOR_NORMAL);
        }
    }
    m_input.prevX = x;
    m_input.prevY = y;
}

bool CGameMode::HandleMacroReporterPick(const CActorPickNode::lcPick* picked, int f)
{
    using namespace GameModeInput;
    const GameModeHooks& hooks = g_gameModeHooks;
    int mode = 0, range = 0;
    const bool picking = hooks.macroReporterPicking && hooks.macroReporterPicking(mode, range);
    int cellX = 0, cellY = 0;
    const bool onCell = picking && mode == 1 && PickCellUnderCursor(&cellX, &cellY);
    if (m_view)
        m_view->SetMarkedArea(cellX, cellY, onCell ? range : -1, kMacroReportAreaColour);
    if (!picking || f != 0 || g_windowMgr.IsModalLoopRunning())
        return false;
    if (mode == 0 && g_mouse.GetLBtn() == CMouse::BUTTON_PRESSED && picked &&
        picked->kind == CActorPickNode::kActor && hooks.macroReportActor)
    {
        hooks.macroReportActor(picked->objectId);
        return true;
    }
    if (onCell && g_mouse.GetRBtn() == CMouse::BUTTON_PRESSED && hooks.macroReportRange)
    {
        hooks.macroReportRange(cellX, cellY, range);
        return true;
    }
    return false;
}

bool CGameMode::MayAttack(const CActorPickNode::lcPick& picked) const
{
    if (picked.objectId == g_sessionMgr.m_accountId)
        return false;
    if (picked.kind == CActorPickNode::kActor || picked.kind == CActorPickNode::kOwnedObject)
    {
        if (g_sessionMgr.IsNpcActorOrJob(picked.objectId, picked.jobOrUnit))
            return false;
        // A companion wears a monster's job but is fought only where players fight.
        if (picked.kind == CActorPickNode::kActor && CSessionMgr::IsMonsterJob(picked.jobOrUnit))
            return true;
        return picked.pvp != 0 || IsOpponentCharacter(picked.objectId);
    }
    return false;
}

bool CGameMode::IsOpponentCharacter(int aid) const
{
    // Other characters only where the map lets players fight, and there only those the
    // map's rule sets against the player.
    if (!m_world)
        return false;
    const CGameActor* other = m_world->GetGameActorByAID(aid);
    const int guildId = other ? other->GetGuildId() : 0;
    const CSessionMgr& session = g_sessionMgr;
    const auto notInParty = [&] { return !session.IsPartyMember(aid, true); };
    const auto notInGuild = [&] { return !session.IsOwnGuildId(guildId); };
    if (m_world->battlefieldFlag != 0)
        return other && other->team != g_playerTeam;
    if (m_world->pvpFlag != 0)
        return true;
    if (session.HasMapProperty7() != 0)
        return notInParty();
    if (session.HasMapProperty8() != 0)
        return notInGuild();
    if (m_world->siegeFlag != 0)
    {
        const bool allied = guildId != 0 && std::any_of(g_guildInfo.relations.begin(), g_guildInfo.relations.end(),
                                                        [guildId](const CGuildInfo::Relation& r) {
                                                            return r.kind == GameModeInput::kAllyRelation && r.guildId == guildId;
                                                        });
        return notInGuild() && !allied;
    }
    return session.m_mapPartyOpponents != 0 && notInParty();
}

int CGameMode::HandleWorldClick(int f, const CActorPickNode::lcPick* picked)
{
    // The collection window holds the world's objects off while it is open.
    if (m_targeting.mode == 1 || g_windowMgr.GetWindow(GameModeInput::kCollectionWindow))
        return f;
    if (m_world)
    {
        if (m_input.clickTarget && !m_world->FindGameActor(m_input.clickTarget))
            m_input.clickTarget = 0;
        if (m_input.hoverTarget && !m_world->FindGameActor(m_input.hoverTarget))
            m_input.hoverTarget = 0;
        if (const CGameActor* target = m_input.clickTarget ? m_world->GetGameActorByAID(m_input.clickTarget) : nullptr;
            target && target->GetStateKind() == CGameActor::STATE_DEAD)
            m_input.continuousAttack = 0;
    }
    if (!picked || f != 0)
        return f;
    m_input.hoverTarget = picked->objectId;
    SetMouseOverObject(picked->objectId);
    return HandlePickedObject(f, *picked);
}

int CGameMode::HandlePickedObject(int f, const CActorPickNode::lcPick& picked)
{
    using namespace GameModeInput;
    const bool pressed = g_mouse.GetLBtn() == CMouse::BUTTON_PRESSED;
    const bool aiming = m_targeting.mode == 2 || m_targeting.mode == 4;
    CGameActor* player = Player(m_world);
    if (picked.objectId == g_sessionMgr.m_accountId)
        return f;
    switch (picked.kind)
    {
    case CActorPickNode::kActor:
        if (Listed(kWarpJobs, picked.jobOrUnit))
        {
            SetCursor(CURSOR_WARP);
            return 1;
        }
        if (g_sessionMgr.IsNpcActorOrJob(picked.objectId, picked.jobOrUnit))
        {
            SetCursor(CURSOR_TALK);
            const int state = player ? player->GetActionState() : 0;
            // An open dialog, the dialog of the newer kind or the player's death keep the
            // player from talking to another NPC.
            const bool dialogBlocks = m_npcDialogActive || m_playerDead || g_windowMgr.IsNpcDialogOpen();
            if (pressed && player && !dialogBlocks &&
                (state == CGameActor::STATE_STAND || state == CGameActor::STATE_SIT))
            {
                if (const CGameActor* npc = m_world->GetActorByAID(picked.objectId))
                    player->SendMsg(nullptr, kActorTurnToCell, npc->GetCellX(), npc->GetCellY());
                const auto id = static_cast<uint32_t>(picked.objectId);
                const uint8_t packet[7] = {kTalkPacket & 0xFF,       kTalkPacket >> 8,
                                           static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8),
                                           static_cast<uint8_t>(id >> 16), static_cast<uint8_t>(id >> 24), 1};
                Send(packet, sizeof packet);
                m_input.pressUsed = 1;
            }
            return 1;
        }
        [[fallthrough]];
    case CActorPickNode::kOwnedObject:
    {
        const bool capture = m_targeting.skillId == kCaptureSkill;
        // Another player character takes a skill aimed at players wherever it stands.
        const bool playerAimed = aiming && picked.kind == CActorPickNode::kActor &&
                                 !CSessionMgr::IsMonsterJob(picked.jobOrUnit) && AimTakesPlayers(m_targeting.skillId);
        if (!(capture ? picked.kind == CActorPickNode::kOwnedObject : MayAttack(picked) || playerAimed))
        {
            SetCursor(aiming ? CURSOR_AIM : CURSOR_NORMAL);
            return aiming ? 1 : f;
        }
        SetCursor(aiming ? CURSOR_AIM_VALID : CURSOR_ATTACK);
        if (pressed)
        {
            SendMsg(kMsgTargetChosen, 1);
            Attack(picked.objectId, SingleAttack());
            m_input.pressUsed = 1;
        }
        return 1;
    }
    case CActorPickNode::kGroundItem:
        SetCursor(CURSOR_PICK_UP);
        if (pressed && !aiming && m_targeting.mode == 0 && player)
        {
            player->SendMsg(nullptr, kActorPickUp, picked.objectId);
            m_input.pressUsed = 1;
        }
        return 1;
    case CActorPickNode::kSkillUnit:
    {
        const bool siege = m_world && m_world->siegeFlag != 0;
        if (!Listed(kAttackUnits, picked.jobOrUnit) && !(siege && Listed(kSiegeUnits, picked.jobOrUnit)))
        {
            SetCursor(CURSOR_NORMAL);
            return f;
        }
        SetCursor(m_targeting.mode == 5 ? CURSOR_AIM : CURSOR_ATTACK);
        if (pressed && player &&
            !(m_targeting.skillId >= kNoAttackSkillFirst && m_targeting.skillId <= kNoAttackSkillLast))
        {
            SendMsg(kMsgTargetChosen, 1);
            player->SendMsg(nullptr, kActorAttackUnit, picked.objectId, m_targeting.skillId, m_targeting.skillLevel,
                            m_input.continuousAttack);
            m_input.pressUsed = 1;
        }
        return 1;
    }
    default:
        SetCursor(CURSOR_NORMAL);
        return f;
    }
}

void CGameMode::Attack(int targetId, bool single)
{
    using namespace GameModeInput;
    if (m_targeting.skillId != kCaptureSkillA && m_targeting.skillId != kCaptureSkillB && CheckOverweight())
        return;
    CGameActor* player = Player(m_world);
    if (!player)
        return;
    if (m_targeting.mode == 0)
        player->SendMsg(nullptr, kActorAttack, targetId, single ? 1 : 0);
    else if (m_targeting.mode == 2 || m_targeting.mode == 4)
    {
        // The order carries its level: the player sends it on at once.
        player->SendMsg(nullptr, kActorSkillOnTarget, targetId, m_targeting.skillId, m_targeting.skillLevel);
        player->SendMsg(nullptr, kActorSkillLevel, m_targeting.skillLevel);
    }
    m_input.lastAttacked = targetId;
    m_input.clickTarget = targetId;
    m_input.continuousAttack = single ? 0 : 1;
}

void CGameMode::UseAimedSkillOn(int actorId)
{
    using namespace GameModeInput;
    if (m_tradingFlag)
        return;
    if (m_targeting.mode != 2 && m_targeting.mode != 4)
        return;
    if (actorId == g_sessionMgr.m_accountId && m_targeting.mode != 4)
        return;
    if (g_mouse.GetLBtn() != CMouse::BUTTON_PRESSED || KeyDown(platform::VK_MENU))
        return;
    // A member takes only a skill aimed at players.
    if (!AimTakesPlayers(m_targeting.skillId))
        return;
    SendMsg(kMsgTargetChosen, 1);
    m_input.pressUsed = 0;
    Attack(actorId, SingleAttack());
}

bool CGameMode::CheckOverweight()
{
    using namespace GameModeInput;
    const int percent = g_sessionMgr.m_weight * 100 / std::max(g_sessionMgr.m_maxWeight, 1);
    if (percent < kOverweightPercent)
        return false;
    g_windowMgr.SendMsg(3);
    const std::string line = MsgStr(kOverweightMsg);
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(line.c_str()), kOverweightColour, 0, 0);
    return true;
}

bool CGameMode::HandleStallCellChoice(int f)
{
    using namespace GameModeInput;
    const ItemWindowHooks& hooks = g_itemWindowHooks;
    UIWindow* make = g_windowMgr.GetWindow(WID_MERCHANT_SHOP_MAKE);
    if (!make)
        make = g_windowMgr.GetWindow(WID_BUYING_STORE_MAKE);
    if (!m_view)
        return false;
    if (!make || !hooks.isChoosingStallCell || !hooks.chosenStallCell)
    {
        m_view->SetMarkedCell(-1, -1, 0);
        return false;
    }
    int cellX = -1, cellY = -1;
    if (!hooks.isChoosingStallCell(make))
    {
        if (!hooks.chosenStallCell(make, &cellX, &cellY))
            cellX = cellY = -1;
        m_view->SetMarkedCell(cellX, cellY, kStallCellColour);
        return false;
    }
    // Choosing: the world's clicks choose the cell and nothing else.
    if (f != 0 || !PickCellUnderCursor(&cellX, &cellY))
    {
        m_view->SetMarkedCell(-1, -1, 0);
        return true;
    }
    m_view->SetMarkedCell(cellX, cellY, kStallCellColour);
    if (g_mouse.GetLBtn() != CMouse::BUTTON_PRESSED || !hooks.chooseStallCell || !hooks.answerStallCell)
        return true;
    m_input.pressUsed = 1;
    hooks.chooseStallCell(make, cellX, cellY);
    const int answer = g_windowMgr.ErrorMsg(MsgStr(kStallCellQuestion), 2, 1, 0, 0, nullptr, 280, 120);
    // The box ran frames of its own: the window may have gone meanwhile.
    make = g_windowMgr.GetWindow(WID_MERCHANT_SHOP_MAKE);
    if (!make)
        make = g_windowMgr.GetWindow(WID_BUYING_STORE_MAKE);
    if (make)
        hooks.answerStallCell(make, answer == UIMessageBox::kYes);
    return true;
}

int CGameMode::HandleGroundClick(int a)
{
    using namespace GameModeInput;
    if (m_targeting.mode >= 2 && m_targeting.mode <= 4)
        return a;
    int cellX = 0, cellY = 0;
    if (!PickCellUnderCursor(&cellX, &cellY))
        return a;
    const int left = g_mouse.GetLBtn(), right = g_mouse.GetRBtn();
    CGameActor* player = Player(m_world);
    if (m_targeting.mode == 1 && left == CMouse::BUTTON_PRESSED && (a == 0 || a == 2))
    {
        if (player)
        {
            player->SendMsg(nullptr, kActorGroundSkill, m_targeting.skillId, cellX, cellY, m_targeting.skillLevel);
            player->SendMsg(nullptr, kActorSkillLevel, m_targeting.skillLevel);
        }
        return 1;
    }
    if (KeyDown(platform::VK_CONTROL) || IsNoticeUp() || (a != 0 && a != 2) || m_drag.sourceKind != 0 || !player)
        return a;
    const uint32_t now = platform::Clock::Milliseconds();
    const bool pressWalk = left == CMouse::BUTTON_PRESSED && right != CMouse::BUTTON_HELD;
    const bool heldWalk = left == CMouse::BUTTON_HELD && !player->IsWalking() &&
                          now - m_input.lastWalkTime >= kWalkRepeatMs && !m_input.pressUsed;
    if (!pressWalk && !heldWalk)
        return a;
    if (pressWalk)
        m_input.pressUsed = 0;
    m_input.lastWalkTime = now;
    if (KeyDown(platform::VK_SHIFT) || g_windowMgr.GetWindow(WID_MERCHANT_ITEM_MY_SHOP) ||
        player->GetActionState() == CGameActor::STATE_SIT)
    {
        player->SendMsg(nullptr, kActorTurnToCell, cellX, cellY);
        return a;
    }
    if (IsBlockedCell(cellX, cellY))
    {
        // One step from the blocked cell toward the player, or the first walkable of its
        // neighbours; none: no walk.
        int playerX = cellX, playerY = cellY;
        GetPlayerCell(&playerX, &playerY);
        if (!StepTowardCell(cellX, cellY, playerX, playerY, &cellX, &cellY))
            return a;
    }
    if (g_windowMgr.GetWindow(kMenuWindow))
        g_windowMgr.DeleteWindow(kMenuWindow);
    if (pressWalk)
        g_windowMgr.CollapseNavigationWindow();
    player->SendMsg(nullptr, kActorWalkToCell, cellX, cellY);
    return a;
}

void CGameMode::UpdateFollow(const CActorPickNode::lcPick* picked)
{
    using namespace GameModeInput;
    if (m_input.followId && m_world)
    {
        const CGameActor* followed = m_world->GetActorByAID(m_input.followId);
        if (followed && followed->GetStateKind() != CGameActor::STATE_DEAD)
        {
            m_input.hoverTarget = m_input.followId;
            return;
        }
        m_input.followId = 0;
    }
    if (g_mouse.GetLBtn() != CMouse::BUTTON_PRESSED)
        return;
    const CGameActor* actor = picked && m_world ? m_world->GetActorByAID(picked->objectId) : nullptr;
    if (actor && actor->GetStateKind() != CGameActor::STATE_DEAD)
        SendMsg(kMsgFollowPosition, actor->GetCellX(), actor->GetCellY());
    else
        SendMsg(kMsgFollowNone);
}

void CGameMode::ProcessRightButton()
{
    using namespace GameModeInput;
    if (!m_view)
        return;
    const int right = g_mouse.GetRBtn();
    const bool alt = KeyDown(platform::VK_MENU), shift = KeyDown(platform::VK_SHIFT),
               ctrl = KeyDown(platform::VK_CONTROL);
    const float reach = m_outdoorMap ? kOutdoorReach : kIndoorReach;
    if (right == CMouse::BUTTON_PRESSED)
    {
        if (g_windowMgr.GetWindow(kMenuWindow))
            g_windowMgr.DeleteWindow(kMenuWindow);
        SendMsg(kMsgCancelDrag);
        SendMsg(kMsgLeftPressed);
        m_input.rightPressX = g_mouse.GetX();
        m_input.rightPressY = g_mouse.GetY();
        // With "/quickspell" the right button uses the shortcut bar's ninth slot; the
        // toggled skill counts a use of itself, any other skill ends it.
        if (CCmdSwitchTable::Instance().Get(kQuickSpellCommand) == 1)
            if (UIWindow* bar = g_windowMgr.GetWindow(kShortcutWindow))
            {
                const int skill = g_gameModeHooks.slotSkill ? g_gameModeHooks.slotSkill(kQuickSpellColumn) : 0;
                if (skill == kCountedToggleSkill)
                    g_sessionMgr.SetStateFlag({kToggleCountFlag, g_sessionMgr.GetStateFlag(kToggleCountFlag) + 1, 0});
                else
                    g_sessionMgr.StopToggledSkill();
                bar->SendMsg(nullptr, kShortcutUseMsg, kQuickSpellColumn);
            }
        return;
    }
    if (right == CMouse::BUTTON_HELD && !alt)
    {
        const int dy = g_mouse.GetDY();
        if (!shift && !ctrl)
        {
            SetCursor(CURSOR_CAMERA);
            float rotation = m_view->GetTargetLongitude() + static_cast<float>(g_mouse.GetDX());
            if (m_hasMapCamera)
                rotation = std::clamp<float>(rotation, m_mapCamera[kEntryRotationLow],
                                             std::max(m_mapCamera[kEntryRotationLow], m_mapCamera[kEntryRotationHigh]));
            else if (!m_outdoorMap && !g_sessionMgr.HasAccountPrivilege(kFreeRotationPrivilege))
                rotation = std::clamp(rotation, m_defaultCameraAngle - kRotationReach,
                                      m_defaultCameraAngle + kRotationReach);
            m_view->SetTargetLongitude(rotation);
            if (g_soundMgr)
                g_soundMgr->SetListenerAngle(rotation);
        }
        else if (shift)
        {
            float latitude = m_view->GetLatitude() - static_cast<float>(dy / 2);
            if (m_hasMapCamera)
                latitude = std::clamp<float>(latitude, m_mapCamera[kEntryLowestLatitude],
                                             std::max(m_mapCamera[kEntryLowestLatitude],
                                                      m_mapCamera[kEntryHighestLatitude]));
            else
            {
                const float highest = ctrl && m_view->GetDistance() <= kMaxDistance ? reach + CView::kResetLatitude
                                                                                    : reach - 70.0f;
                latitude = std::min(std::max(latitude, CView::kResetLatitude - reach), highest);
            }
            m_view->SetTargetLatitude(latitude);
            g_cameraLatitudeSetting = latitude;
        }
        else
        {
            float distance = m_view->GetDistance() - static_cast<float>(dy / 2);
            if (m_hasMapCamera)
            {
                const float low = m_mapCamera[kEntryMinDistance];
                distance = std::clamp(distance, low, low + std::max<float>(0, m_mapCamera[kEntryDistanceRange]));
            }
            else if (!g_sessionMgr.HasAccountPrivilege(kFreeDistancePrivilege))
                distance = std::clamp(distance, CSessionOptions::kMinViewDistance,
                                      m_outdoorMap ? kMaxDistance : CSessionOptions::kMaxIndoorViewDistance);
            m_view->SetTargetDistance(distance);
            g_cameraDistanceSetting = distance;
        }
        return;
    }
    if (right == CMouse::BUTTON_DOUBLE_CLICK && !m_hasMapCamera)
    {
        if (ctrl)
        {
            m_view->SetTargetDistance(kResetDistance);
            g_cameraDistanceSetting = kResetDistance;
        }
        if (shift)
        {
            m_view->SetTargetLatitude(kResetLatitude);
            g_cameraLatitudeSetting = kResetLatitude;
        }
        if (m_outdoorMap && !shift && !ctrl && CCmdSwitchTable::Instance().Get(kQuickSpellCommand) != 1)
            m_view->SetTargetLongitude(0.0f);
    }
}

CGameActor* CGameMode::GetCompanion(bool mercenary) const
{
    const int id = mercenary ? g_sessionMgr.m_mercId : g_sessionMgr.m_homunId;
    if (!m_world || id == -1 || id == 0)
        return nullptr;
    return m_world->GetGameActorByAID(id);
}

bool CGameMode::HandleCompanionClick(const CActorPickNode::lcPick* picked)
{
    using namespace GameModeInput;
    CGameActor* homunculus = GetCompanion(false);
    CGameActor* mercenary = GetCompanion(true);
    CGameActor* companion = homunculus ? homunculus : mercenary;
    if (!companion)
    {
        m_input.companionTarget = 0;
        return false;
    }
    const bool alt = KeyDown(platform::VK_MENU);
    const int left = g_mouse.GetLBtn(), right = g_mouse.GetRBtn();
    const bool onObject = picked && picked->objectId != g_sessionMgr.m_accountId && picked->kind != CActorPickNode::kOther;

    // A companion's own skill aimed: the left click orders it on the object or the cell.
    const int skillId = m_targeting.skillId;
    const bool homunSkill = CSessionMgr::IsHomunSkill(skillId), mercSkill = CSessionMgr::IsMercSkill(skillId);
    if (m_targeting.mode != 0 && (homunSkill || mercSkill) && left == CMouse::BUTTON_PRESSED)
    {
        CGameActor* user = homunSkill ? homunculus : mercenary;
        SCompanionCommand command;
        command.skillId = skillId;
        command.level = m_targeting.skillLevel;
        int cellX = 0, cellY = 0;
        if (m_targeting.mode == 1 && PickCellUnderCursor(&cellX, &cellY))
        {
            command.command = SCompanionCommand::kGroundSkill;
            command.x = cellX;
            command.y = cellY;
        }
        else if (m_targeting.mode != 1 && onObject)
        {
            command.command = SCompanionCommand::kSkill;
            command.targetId = picked->objectId;
        }
        else
            return false;
        if (user)
            user->CompanionCommand(command);
        m_input.pressUsed = 1;
        return true;
    }

    if (!alt || right != CMouse::BUTTON_PRESSED)
        return false;
    if (onObject)
    {
        if (KeyDown(platform::VK_SHIFT))
            companion->CompanionCommand(picked->objectId);
        else if (m_input.companionTarget != picked->objectId)
        {
            // The first click only chooses the object; the second on it gives the order.
            m_input.companionTarget = picked->objectId;
            SetCursor(CURSOR_AIM_VALID);
            return true;
        }
        else
        {
            SCompanionCommand command;
            command.targetId = picked->objectId;
            companion->CompanionCommand(command);
        }
        m_input.companionTarget = 0;
        return true;
    }
    int cellX = 0, cellY = 0;
    if (!PickCellUnderCursor(&cellX, &cellY))
        return false;
    SCompanionCommand move;
    move.command = SCompanionCommand::kMove;
    move.x = cellX;
    move.y = cellY;
    companion->CompanionCommand(move);
    m_input.companionTarget = 0;
    return true;
}
