// Small services of the game mode: ground item ids, tracked values, world objects, and
// the queries and requests its messages and windows use, name cards and the NPC
// illustration.
#include "game/mode/CGameMode.h"

#include "actor/SPositionInfo.h"
#include "app/CClientConfig.h"
#include "app/CModeMgr.h"
#include "app/net/CVelConnection.h"
#include "app/net/PacketWriter.h"
#include "data/social/CGuildInfo.h"
#include "data/social/CPlayerNameDictionary.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/shell/CShellHooks.h"
#include "foundation/text/CTagMgr.h"
#include "game/chatcmd/CChatCommandExecutor.h"
#include "game/mode/GameModeHooks.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "world/CGameObject.h"
#include "world/CView.h"
#include "world/CWorld.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

int CGameMode::ScreenWidth()
{
    const auto& r = g_shellHooks.render;
    return r.screenWidth ? r.screenWidth() : 640;
}

int CGameMode::ScreenHeight()
{
    const auto& r = g_shellHooks.render;
    return r.screenHeight ? r.screenHeight() : 480;
}

void CGameMode::RemoveGroundItemId(int objectId)
{
    const auto it = std::find(m_groundItemIds.begin(), m_groundItemIds.end(), objectId);
    if (it != m_groundItemIds.end())
        m_groundItemIds.erase(it);
}

bool CGameMode::IsGroundItemId(int objectId) const
{
    return std::find(m_groundItemIds.begin(), m_groundItemIds.end(), objectId) != m_groundItemIds.end();
}

void CGameMode::SetTrackedValues(int first, int second)
{
    if (first != -1)
        m_trackedFirst = first;
    if (second != -1)
        m_trackedSecond = second;
}

void CGameMode::AddWorldObject(CGameObject* object)
{
    if (m_world && object)
        m_world->AddGameObject(object);
}

void CGameMode::ShowClickMarker(float x, float z, int colourFlag)
{
    if (!m_mousePointer)
        return;
    SPositionInfo place;
    place.position.x = x;
    place.position.z = z;
    m_mousePointer->SendMsg(nullptr, 1, 0, colourFlag, 0, 0, &place);
}

bool CGameMode::IsItemProcessWndOpen() const
{
    for (int id : {290, 302, 348, 347})
        if (g_windowMgr.GetWindow(id))
            return true;
    return false;
}

bool CGameMode::HasInventoryItem(int itemId) const
{
    return g_sessionMgr.FindInventoryItemById(itemId, false).count > 0;
}

bool CGameMode::HasEscapeItem() const
{
    if (m_world && (m_world->pvpFlag || m_world->siegeFlag || m_world->type2Flag))
        return false;
    for (int itemId : {7621, 6833, 6316, 6293, 25310})
        if (HasInventoryItem(itemId))
            return true;
    return false;
}

float CGameMode::GetCameraAngle() const
{
    return m_view ? m_view->GetLongitude() : 0.0f;
}

void CGameMode::OnSkillUseRefused(int skillId)
{
    if (skillId == 2036)
        g_sessionMgr.SetStateFlag({4, 0, 0});
}

void CGameMode::SendSelfMute()
{
    const int aid = g_sessionMgr.m_accountId;
    if (g_clientConfig.IsAdminAid(aid) || g_serverType == 3)
        return;
    CChatCommandExecutor::Send(PacketWriter(0x0149).U32(static_cast<uint32_t>(aid)).U8(2).U16(10).Done());
}

void CGameMode::SendNpcInputText(uint32_t npcId, const char* text, const char* secondText)
{
    if (npcId != 0 && (!m_world || !m_world->GetActorByAID(static_cast<int>(npcId))))
        return;
    const char* chosen = secondText ? secondText : (text ? text : "");
    const size_t length = strnlen(chosen, 361);
    // A text linking an item the player does not hold is kept back, as chat is.
    if (g_tagMgr && g_tagMgr->HasUnheldItemLink(std::string(chosen, length)))
        return;
    std::vector<uint8_t> packet(8 + length + 1, 0);
    const auto total = static_cast<uint16_t>(packet.size());
    packet[0] = 0xD5;
    packet[1] = 0x01;
    packet[2] = static_cast<uint8_t>(total);
    packet[3] = static_cast<uint8_t>(total >> 8);
    for (int i = 0; i < 4; ++i)
        packet[4 + static_cast<size_t>(i)] = static_cast<uint8_t>(npcId >> (8 * i));
    std::memcpy(packet.data() + 8, chosen, length);
    if (CVelConnection* connection = InstanceCVelConnection())
        connection->SendPacket(static_cast<int>(packet.size()), packet.data());
}

const CActorNameCard& CGameMode::GetNameCard(int actorId)
{
    const CActorNameCard& card = m_nameCards.GetCard(actorId);
    if (!card.filled)
        m_markedActors.erase(std::remove(m_markedActors.begin(), m_markedActors.end(), actorId),
                             m_markedActors.end());
    return card;
}

bool CGameMode::IsMarkedActor(int actorId) const
{
    return std::find(m_markedActors.begin(), m_markedActors.end(), actorId) != m_markedActors.end();
}

void CGameMode::ApplyResolvedName(uint32_t id, const std::string& fullName)
{
    const std::string name = fullName.substr(0, std::min<size_t>(fullName.size(), 24));
    const int charId = static_cast<int>(id);
    g_playerNameDictionary.AddName(charId, name);
    // Item names drawn without their maker's name show it now.
    g_windowMgr.OnPlayerNameArrived();
    if (auto* mode = dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode()))
        mode->CompleteNameRequest(charId, name);
    g_guildInfo.SetMemberName(charId, name);
    CSessionMgr& session = g_sessionMgr;
    // Chat lines whose linked items wait for this maker's name are laid out again.
    session.ReleaseIdWithNotice(charId, name.c_str());
    if (!name.empty() && g_windowMgr.HasWhisperWindow() && session.m_pendingWhisperNames.erase(id) != 0)
        g_windowMgr.SendMsg(154, reinterpret_cast<intptr_t>(name.c_str()));
    session.SetFriendName(charId, name.c_str());
}

void CGameMode::CompleteNameRequest(int id, const std::string& name)
{
    const auto it = m_nameRequests.find(id);
    if (it == m_nameRequests.end())
        return;
    // The entry goes first: the message may ask for names again.
    const int value = it->second;
    m_nameRequests.erase(it);
    SendMsg(MSG_SHOW_NAME_QUERY_RESULT, reinterpret_cast<intptr_t>(name.c_str()), value);
}

void CGameMode::ShowIllustration()
{
    if (m_illustrationId == -1)
    {
        g_windowMgr.DeleteWindow(kIllustrationWindow);
        m_shownIllustrationId = -1;
        m_shownIllustrationName.clear();
        return;
    }
    if (m_illustrationName.empty())
        return;
    UIWindow* window = g_windowMgr.GetWindow(kIllustrationWindow);
    if (window && m_shownIllustrationId == m_illustrationId && m_shownIllustrationName == m_illustrationName)
        return;
    if (!window)
        window = g_windowMgr.MakeWindow(kIllustrationWindow);
    if (!window)
        return;
    if (g_gameModeHooks.showIllustration)
        g_gameModeHooks.showIllustration(window, m_illustrationName, m_illustrationId);
    m_shownIllustrationId = m_illustrationId;
    m_shownIllustrationName = m_illustrationName;
}
