// The game mode's receive operations for the map entry, the server clock, the changes of
// map and of map server, the map's properties and the player's parameters.
#include "game/mode/CGameMode.h"
#include "game/replay/CReplayStream.h"

#include "3dlib/RenderGlobals.h"
#include "actor/CGameActor.h"
#include "actor/IVelEffect.h"
#include "app/CClientConfig.h"
#include "app/CModeMgr.h"
#include "app/CSoundMgr.h"
#include "app/login/CLoginRequest.h"
#include "app/login/CLoginSession.h"
#include "app/login/LoginGlobals.h"
#include "app/net/CVelConnection.h"
#include "app/net/PacketIdGenerator.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "data/social/CClanInfo.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/WindowPacketHooks.h"
#include "game/packets/CPacketDispatch.h"
#include "session/CPingLog.h"
#include "game/packets/GamePacketHelpers.h"
#include "data/navigation/CNavigationMgr.h"
#include "platform/text/Random.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "world/CGameObject.h"
#include "world/CView.h"
#include "world/CWorld.h"
#include "maps/CMapPropertyMgr.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace GameModePackets
{

constexpr uint32_t kWarningColour = 0x0000FF;
constexpr int kWaitWindow = 6;
// The number an actor shows: its message, the effect that shows it, the message that
// gives the effect the number, and the message that ends an effect by id.
constexpr int kActorMsgNumber = 114;
constexpr int kActorMsgRemoveEffect = 109;
constexpr int kNumberEffect = 159;
constexpr int kEffectMsgNumber = 44;
constexpr int kCameraInfoWindow = 289;
// The pet's worry about the player's low HP: below this share, on half of the notices, at
// most every 5 s, in the pet's situation 2.
constexpr int kPetWorryPercent = 25;
constexpr int kPetWorryChance = 50;
constexpr int64_t kPetWorryIntervalMs = 5000;
constexpr int kPetWorrySituation = 2;
// The game-mode message that starts a map's music (a = the map name).
constexpr int kMsgPlayMapBgm = 307;

void ChatLine(const std::string& text, uint32_t colour, int kind = 0)
{
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(text.c_str()), static_cast<intptr_t>(colour), kind, 0);
}

// The wait window over a map change shows the message given.
void ShowWaitWindow(int msgId)
{
    if (g_gameModeHooks.showWaitMessage)
        g_gameModeHooks.showWaitMessage(msgId);
    else
        g_windowMgr.MakeWindow(kWaitWindow);
}

void ClearLine()
{
    g_windowMgr.SendMsg(3, 0, 0, 0, 0);
}

std::string Format(int msgId, int value)
{
    return FormatMsgText(MsgStr(msgId), {std::to_string(value)});
}

void Send(std::vector<uint8_t> packet)
{
    if (CVelConnection* connection = InstanceCVelConnection())
        connection->SendPacket(static_cast<int>(packet.size()), packet.data());
}

std::string DottedAddress(uint32_t address)
{
    // The address is in network order: its first byte on the wire is the first number.
    char text[16] = {};
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", address & 0xFF, (address >> 8) & 0xFF, (address >> 16) & 0xFF,
                  address >> 24);
    return text;
}

// A recording or a playback is held across a change of map or of map server; the next
// map entry resumes it (and makes the recording's bar again).
void HoldReplayAcrossMapChange()
{
    CReplayStream& replay = *CReplayStream::GetInstance();
    if (replay.GetMode() == CReplayStream::MODE_RECORDING)
    {
        replay.SetMode(CReplayStream::MODE_RECORDING_HELD);
        if (UIWindow* control = g_windowMgr.GetWindow(CGameMode::kReplayRecordWindow))
            control->SendMsg(nullptr, 87);
        g_windowMgr.DeleteWindow(CGameMode::kReplayRecordWindow);
    }
    else if (replay.GetMode() == CReplayStream::MODE_PLAYING)
    {
        replay.SetMode(CReplayStream::MODE_PLAYING_HELD);
    }
}

} // namespace GameModePackets

void CGameMode::RecvMapEntryAccepted(const PacketReader& p)
{
    CSessionMgr& session = g_sessionMgr;
    session.SetServerTime(static_cast<int>(p.U32(2)));
    const PackedCell cell = UnpackCell(p.Data() + 6, p.Size() >= 9 ? 3 : 0);
    session.SetPlayerStates(cell.x, cell.y, cell.direction);
    const std::string world = session.m_currentMapName + ".rsw";
    g_modeMgr.Switch(CModeMgr::MODE_GAME, world.c_str());
    if (CVelConnection* connection = InstanceCVelConnection())
        connection->SetHoldSends(false);
    CPingLog::Instance().NoteMapEntry(session.m_serverName, g_zoneServerAddr.ip, session.m_currentMapName);
}

void CGameMode::RecvServerTick(const PacketReader& p)
{
    const uint32_t now = platform::Clock::Milliseconds();
    CPingLog::Instance().NoteAnswer(now);
    const int tick = static_cast<int>(p.U32(2));
    if (m_tickAnswerCount == 0)
        g_sessionMgr.SetServerTime(tick);
    else
        g_sessionMgr.AdjustServerTime(tick);
    ++m_tickAnswerCount;
    m_tickAnswered = 1;
    g_sessionMgr.AddLatencySample(static_cast<int>(now - m_tickRequestTime));
}

void CGameMode::RecvRestartAnswer(const PacketReader& p)
{
    CNavigationMgr::Instance().Reset(true);
    CNavigationMgr::Instance().ResetSearch();
    CNavigationMgr::Instance().ClearRouteSearch();
    // The navigation window comes back in its default layout (the flag is 1 only while the
    // small layout shows).
    CNavigationMgr::Instance().smallLayout = 0;
    g_clanInfo.Reset();
    if (p.U8(2) != 1)
        return;
    if (CVelConnection* connection = InstanceCVelConnection())
        connection->Disconnect();
    g_loginStartState = 5;
    g_modeMgr.Switch(CModeMgr::MODE_LOGIN, "login.rsw");
}

void CGameMode::RecvQuitAnswer(const PacketReader& p)
{
    const int answer = p.I16(2);
    if (answer == 0)
    {
        if (CVelConnection* connection = InstanceCVelConnection())
            connection->Disconnect();
        SendMsg(CMode::MSG_QUIT_PROGRAM);
    }
    else if (answer == 1)
    {
        GameModePackets::ChatLine(MsgStr(502), GameModePackets::kWarningColour);
    }
}

void CGameMode::RecvCameraInfo(const PacketReader& p)
{
    if (p.U8(2) == 1)
    {
        UIWindow* window = g_windowMgr.GetWindow(GameModePackets::kCameraInfoWindow);
        if (!window)
            window = g_windowMgr.MakeWindow(GameModePackets::kCameraInfoWindow);
        // The flag the window factory and the map entry read.
        int& shown = g_windowMgr.m_cameraInfoShown;
        shown = shown == 0 ? 1 : 0;
        g_windowMgr.SendMsg(3, 0, 0, 0, 0);
        GameModePackets::ChatLine(shown != 0 ? "Camera Info On" : "Camera Info Off", 0x64FFFF);
        if (window)
            window->SetShow(shown);
        return;
    }
    if (!m_view)
        return;
    float distance = 0, rotation = 0, latitude = 0;
    const uint32_t d = p.U32(3), r = p.U32(7), l = p.U32(11);
    std::memcpy(&distance, &d, sizeof distance);
    std::memcpy(&rotation, &r, sizeof rotation);
    std::memcpy(&latitude, &l, sizeof latitude);
    m_view->SetTargetDistance(distance);
    m_view->SetTargetLongitude(rotation);
    m_view->SetTargetLatitude(latitude);
}

void CGameMode::RecvDisconnectReason(const PacketReader& p)
{
    if (CVelConnection* connection = InstanceCVelConnection())
        connection->Disconnect();
    const int reason = static_cast<int>(p.U8(2));
    int msgId = 3;
    switch (reason)
    {
    case 0: msgId = 3; break;
    case 1: msgId = 4; break;
    case 2: msgId = 5; break;
    case 3: msgId = 241; break;
    case 4: msgId = 264; break;
    case 5: msgId = 305; break;
    case 9: msgId = 529; break;
    case 10: msgId = 530; break;
    case 15: msgId = g_serviceType == 4 ? 579 : 0; break;
    case 110: msgId = 1589; break;
    case 113: msgId = 2021; break;
    case 115: msgId = 2347; break;
    default: msgId = 3; break;
    }
    std::string text;
    if (msgId != 0)
        text = std::string(MsgStr(msgId)) + "(" + std::to_string(reason) + ")";
    if (text.empty())
        text = MsgStr(1816);
    g_windowMgr.ErrorMsg(text.c_str());
    SendMsg(CMode::MSG_QUIT_PROGRAM);
}

void CGameMode::RecvMapServerChange(const std::string& mapName, int x, int y, uint32_t address, int port,
                                    const std::string& domain)
{
    // The name must end in its four-character extension; a shorter one would leave no
    // map name at all, so such an order is not followed.
    if (mapName.size() < 4)
    {
        std::fprintf(stderr, "velkaris: map-server change to a map named \"%s\" ignored\n", mapName.c_str());
        return;
    }
    CSessionMgr& session = g_sessionMgr;
    session.SetStateFlag({20, 1, 0});
    m_nameCards.Clear();
    session.ClearStoreSearchResults();
    session.ClearShortcutBar0();
    session.ClearShortcutBarExtra();
    session.ClearShortcutBar1();
    // The items held back from trades are the old server's; the new server sends the
    // party again.
    session.m_reservedItemIndexes.fill(0);
    session.ClearParty();
    session.m_currentMapName = mapName.substr(0, mapName.size() - 4);
    if (session.m_currentMapName.size() > 19)
        session.m_currentMapName.resize(19);
    session.SetPlayerStates(x, y, session.m_playerStates[2]);

    g_zoneServerAddr.Clear();
    g_zoneServerAddr.SetIp(GameModePackets::DottedAddress(address).c_str());
    // The port travels in 16 bits; a port above 32767 must not turn negative.
    g_zoneServerAddr.port = port & 0xFFFF;
    if (!domain.empty())
        g_zoneServerAddr.SetAddr(domain.substr(0, 128).c_str());
    CVelConnection* connection = InstanceCVelConnection();
    if (connection)
        connection->Disconnect();
    // The new server sends the player's statuses again.
    session.m_playerStatusList.clear();
    m_mapChangeFlag = 1;
    m_mapChangeTime = platform::Clock::Milliseconds();
    if (m_world && m_world->GetPlayer())
        m_world->GetPlayer()->SendMsg(nullptr, 8);
    // A rating mark fading out when the map server changes stays up through the change:
    // its counter starts again high.
    if (g_gradeMarkAlpha > 0 && g_gradeMarkState == 2)
        g_gradeMarkAlpha = kGradeMarkHold;
    // A replay plays the change without a server to join; the wait notice shows even so.
    if (!session.Host().IsReplayPlaying() && connection)
    {
        std::fprintf(stderr, "velkaris: changing to the map server at %s port %d\n", g_zoneServerAddr.ip,
                     g_zoneServerAddr.port);
        m_connected = connection->Connect(g_zoneServerAddr) ? 1 : 0;
        if (!m_connected)
        {
            connection->Disconnect();
            if (g_windowMgr.ErrorMsg(MsgStr(1)) != 264)
                SendMsg(MSG_GOTO_LOGIN);
            return;
        }
        if (g_packetIdGenerator)
            g_packetIdGenerator->Step(1);
        connection->m_notBeforeTime = platform::Clock::Milliseconds() + 1000;
        GameModePackets::Send(CLoginRequest::MapEnter(static_cast<uint32_t>(session.m_accountId),
                                                      static_cast<uint32_t>(session.m_charId),
                                                      g_loginSession.loginId1, platform::Clock::Milliseconds(),
                                                      session.GetSex()));
        session.SetStateFlag({17, 1, 0});
        connection->SetHoldSends(true);
    }
    GameModePackets::ShowWaitWindow(122);
}

void CGameMode::RecvEnterAck(const PacketReader& p)
{
    GameModePackets::HoldReplayAcrossMapChange();
    CSessionMgr& session = g_sessionMgr;
    session.SetServerTime(static_cast<int>(p.U32(2)));
    const PackedCell cell = UnpackCell(p.Data() + 6, p.Size() >= 9 ? 3 : 0);
    session.SetPlayerStates(cell.x, cell.y, cell.direction);
    g_loginSession.entryByte = static_cast<uint8_t>(p.U8(11));
    const std::string world = session.m_currentMapName + ".rsw";
    g_modeMgr.Switch(CModeMgr::MODE_GAME, world.c_str());
    session.SetStateFlag({17, 0, 0});
    if (CVelConnection* connection = InstanceCVelConnection())
        connection->SetHoldSends(false);
    CPingLog::Instance().NoteMapEntry(session.m_serverName, g_zoneServerAddr.ip, session.m_currentMapName);
}

void CGameMode::RecvMapProperty(const PacketReader& p)
{
    static constexpr int kPropertyOfBit[11] = {7, 8, 9, 15, 16, 17, 18, 19, 20, 40, 41};
    const int type = p.I16(2);
    const uint32_t bits = p.U32(4);
    CMapPropertyMgr* properties = CMapPropertyMgr::GetInstance();
    if (properties)
        for (int bit = 0; bit < 11; ++bit)
            properties->SetProperty(type, kPropertyOfBit[bit], static_cast<int>((bits >> bit) & 1u));
    CSessionMgr& session = g_sessionMgr;
    session.SetMapPropertyType(type);
    const auto has = [&](int id) { return properties && properties->Has(type, id); };
    if (m_world)
    {
        if (has(9))
            m_world->siegeFlag = 1;
        if (has(19))
            m_world->battlefieldFlag = 1;
    }
    const int mounted = session.GetMountedJob();
    const int base = GetBaseJob(mounted);
    if (!has(41))
    {
        const bool tests[3] = {base == 4047 || base == 4226, mounted == 4239 || mounted == 4241,
                               mounted == 4302};
        for (bool holds : tests)
            if (holds)
                GameModePackets::ChatLine(MsgStr(2381), 0xFFFF64);
    }
    if (has(20))
        GameModePackets::ChatLine(MsgStr(1772), 0xFFFF64);
    GameModePackets::Send({0x47, 0x04});
}

void CGameMode::RecvOpenUIWindow(int kind)
{
    switch (kind)
    {
    case 0:
        if (!g_windowMgr.GetWindow(251))
        {
            const uint32_t aid = static_cast<uint32_t>(g_sessionMgr.m_accountId);
            GameModePackets::Send({0xAB, 0x09, static_cast<uint8_t>(aid), static_cast<uint8_t>(aid >> 8),
                                   static_cast<uint8_t>(aid >> 16), static_cast<uint8_t>(aid >> 24)});
        }
        break;
    case 1:
        if (!g_windowMgr.GetWindow(281))
            g_windowMgr.MakeWindow(281);
        break;
    case 2:
        g_windowMgr.MakeWindow(284);
        break;
    case 3:
        g_windowMgr.MakeWindow(286);
        break;
    default:
        break;
    }
}

void CGameMode::RecvMapChange(const PacketReader& p)
{
    const std::string file = p.Text(2, 16);
    // Every map name ends in a four-character extension; a shorter one names no map.
    if (file.size() < 4)
    {
        std::fprintf(stderr, "velkaris: map change to a map named \"%s\" ignored\n", file.c_str());
        return;
    }
    CSessionMgr& session = g_sessionMgr;
    session.SetPlayerStates(p.I16(18), p.I16(20), session.m_playerStates[2]);
    GameModePackets::HoldReplayAcrossMapChange();
    const std::string name = file.substr(0, file.size() - 4);
    if (name != session.m_currentMapName)
    {
        session.m_currentMapName = name;
        const std::string world = name + ".rsw";
        g_modeMgr.Switch(CModeMgr::MODE_GAME, world.c_str());
        GameModePackets::ShowWaitWindow(121);
        session.ClearStoreSearchResults();
    }
    else
    {
        // Back on the same map after dying: its music starts again.
        if (session.IsPlayerInState3())
        {
            const std::string map = GetMapName();
            SendMsg(GameModePackets::kMsgPlayMapBgm, reinterpret_cast<intptr_t>(map.c_str()));
        }
        ClearWorldObjects();
        ResetMapState();
        FadeOut(false);
    }
    auto& statuses = session.m_playerStatusList;
    for (auto it = statuses.begin(); it != statuses.end(); ++it)
        if (it->statusId == 4 || it->statusId == 200 || it->statusId == 201)
        {
            statuses.erase(it);
            break;
        }
    session.ReturnMailAttachItems();
    session.ClearMailAttachItems();
}

void CGameMode::RecvParamChange(const PacketReader& p)
{
    CSessionMgr& session = g_sessionMgr;
    const int id = static_cast<int>(p.U16(2));
    const int value = p.I32(4);
    // Wide enough for any weight the packet can give.
    const auto weightPercent = [](int weight, int maximum) {
        return static_cast<int>(int64_t{weight} * 100 / (maximum > 1 ? maximum : 1));
    };
    const auto toWindow = [](int windowId, int msg, intptr_t a = 0, intptr_t b = 0) {
        if (UIWindow* window = g_windowMgr.GetWindow(windowId))
            window->SendMsg(nullptr, msg, a, b);
    };
    switch (id)
    {
    case 0:
        if (session.m_plainParams[0] == value)
            return;
        session.m_plainParams[0] = value;
        break;
    case 3:
    case 41: case 42: case 43: case 44: case 45: case 46: case 47:
    case 48: case 49: case 50: case 51: case 52: case 53: case 54:
        session.m_plainParams[static_cast<size_t>(id)] = value;
        break;
    case 4:
    {
        // A negative value is a chat ban of that many minutes.
        session.m_plainParams[4] = value;
        CGameObject* player = m_world ? m_world->GetPlayer() : nullptr;
        std::string text;
        if (value < 0)
        {
            text = GameModePackets::Format(664, -value);
            if (player)
                player->SendMsg(nullptr, 21, 34);
        }
        else
        {
            text = MsgStr(665);
            if (player)
                player->SendMsg(nullptr, 118, 0);
        }
        GameModePackets::ChatLine(text, 0xFFFF);
        break;
    }
    case 9:
        session.m_plainParams[9] = value;
        session.UpdateWindows();
        if (UIWindow* status = g_windowMgr.GetWindow(11))
        {
            if (g_windowPacketHooks.restoreStatusRect)
                g_windowPacketHooks.restoreStatusRect(status);
            else
                status->SendMsg(nullptr, 35);
        }
        return;
    case 11:
    case 55:
    {
        // The level-up effect: the same work as packet 0x00B1 with this id and value.
        constexpr uint16_t kLevelUpEffectPacket = 0x00B1;
        const std::vector<uint8_t> effect =
            PacketWriter(kLevelUpEffectPacket).U16(static_cast<uint32_t>(id)).U32(static_cast<uint32_t>(value)).Done();
        CPacketDispatch::Instance().Dispatch(*this, PacketReader(effect));
        return;
    }
    case 12:
        session.m_plainParams[12] = value;
        session.UpdateWindows();
        session.RefreshSkillWindows();
        return;
    case 5:
    {
        // Below a quarter of the HP the pet in view may speak up, at most every 5 s.
        namespace P = GameModePackets;
        const bool low =
            session.m_maxHp > 0 && static_cast<int64_t>(value) * 100 / session.m_maxHp < P::kPetWorryPercent;
        if (low && session.m_petId != -1 && m_world && m_world->GetActorByAID(session.m_petId) &&
            platform::Random::Next() % 100 < P::kPetWorryChance &&
            session.CheckPetTalkInterval(P::kPetWorryIntervalMs))
            PetReacts(*this, P::kPetWorrySituation);
        if (value != session.m_hp)
        {
            session.SetHp(value);
            session.RefreshStatusWindows();
        }
        return;
    }
    case 6:
        if (value != session.m_maxHp)
        {
            session.SetMaxHp(value);
            session.RefreshStatusWindows();
        }
        toWindow(34, 6, 34, session.m_accountId);
        return;
    case 7:
    case 8:
    {
        int& field = id == 7 ? session.m_sp : session.m_maxSp;
        if (value != field)
        {
            field = value;
            session.RefreshStatusWindows();
        }
        return;
    }
    case 13: case 14: case 15: case 16: case 17: case 18:
        session.m_stats[static_cast<size_t>(id - 13)] = value;
        break;
    case 24:
    {
        const int old = weightPercent(session.m_weight, session.m_maxWeight);
        session.m_weight = value / 10;
        session.RefreshStatusWindows();
        session.UpdateWindows();
        if (session.m_maxWeight == 0)
            return;
        const int now = weightPercent(session.m_weight, session.m_maxWeight);
        const int t = session.m_weightWarningPercent;
        if (now > old)
        {
            if (now >= t && old < t)
            {
                GameModePackets::ClearLine();
                GameModePackets::ChatLine(GameModePackets::Format(3311, t), 0xFF, 7);
            }
            if (now >= 90 && old < 90)
            {
                GameModePackets::ClearLine();
                GameModePackets::ChatLine(MsgStr(307), 0xFF, 7);
            }
        }
        else if (now < old)
        {
            if (now < t && old >= t)
            {
                GameModePackets::ClearLine();
                GameModePackets::ChatLine(MsgStr(308), 0xFFFF00, 7);
            }
            if (now < 90 && old >= 90)
            {
                GameModePackets::ClearLine();
                GameModePackets::ChatLine(MsgStr(309), 0xFFFF00, 7);
            }
        }
        return;
    }
    case 25:
    {
        const int oldMax = session.m_maxWeight;
        const int old = weightPercent(session.m_weight, oldMax);
        session.m_maxWeight = value / 10;
        session.RefreshStatusWindows();
        session.UpdateWindows();
        if (oldMax == 0 || oldMax >= session.m_maxWeight)
            return;
        const int now = weightPercent(session.m_weight, session.m_maxWeight);
        if (now < 50 && old >= 50)
        {
            GameModePackets::ClearLine();
            GameModePackets::ChatLine(MsgStr(308), 0xFFFF00, 7);
        }
        if (now < 90 && old >= 90)
        {
            GameModePackets::ClearLine();
            GameModePackets::ChatLine(MsgStr(309), 0xFFFF00, 7);
        }
        return;
    }
    case 60:
        if (value < -60)
            GameModePackets::ChatLine(MsgStr(858), 0xFFFF);
        return;
    default:
        if (id >= 219 && id <= 233)
        {
            // The session's parameter map: the pair is inserted or its value replaced.
            session.m_intTable[id] = value;
            break;
        }
        // The other parameters are kept by the windows that show them.
        return;
    }
    session.UpdateWindows();
}

void CGameMode::RecvBgmChange(const PacketReader& p)
{
    // The name becomes a file name under "bgm\": a plain name only.
    const std::string name = p.Text(2, 24);
    if (!IsPlainMusicName(name))
    {
        std::fprintf(stderr, "velkaris: background music \"%s\" refused\n", name.c_str());
        return;
    }
    if (g_soundMgr && g_soundMgr->m_musicOn)
    {
        g_soundMgr->PlayStream(("bgm\\" + name + ".mp3").c_str(), 1);
        g_soundMgr->m_musicRestart = 1;
    }
}

void CGameMode::RecvPacket01B0(const PacketReader& p)
{
    if (CGameActor* actor = m_world ? m_world->GetActorByAID(static_cast<int>(p.U32(2))) : nullptr)
        actor->SetJobAndSex(p.I32(7), 0, 0);
}

void CGameMode::RecvPacket01AB(const PacketReader& p)
{
    CGameActor* actor = m_world ? m_world->GetActorByAID(static_cast<int>(p.U32(2))) : nullptr;
    if (actor && p.I16(6) == 4)
        actor->SetValue4(p.I32(8));
}

void CGameMode::RecvNumberEffect(const PacketReader& p)
{
    // Shown where the session's map rules or the battle map's flag show the counters.
    if (!m_world || (!m_world->numberEffectFlag && !m_world->pvpFlag && !g_sessionMgr.m_mapRankDisplay))
        return;
    const int id = static_cast<int>(p.U32(2));
    const int number = p.I32(6);
    const int extra = p.I32(10);
    CGameObject* playerObject = m_world->GetPlayer();
    CGameActor* player = playerObject ? playerObject->AsActor() : nullptr;
    if (player && player->aid == id)
    {
        if (number != 1)
            g_numberOneTime = 0;
        else if (player->storedNumber != 1)
            g_numberOneTime = platform::Clock::Milliseconds();
        if (player->storedNumber != number)
        {
            const int old = player->storedNumber;
            const int msgId = old <= 10 && number >= 11 ? 583 : old >= 11 && number <= 10 ? 582 : 0;
            if (msgId)
                GameModePackets::ChatLine(FormatMsgText(MsgStr(msgId), {g_sessionMgr.GetCharName(), std::to_string(number)}),
                                          0xFFFF);
            Vec3f at;
            if (g_soundMgr && player->GetPosition(at))
                g_soundMgr->PlayWave("effect\\number_change.wav", at.x, at.y, at.z, 250, 40, 1.0f);
        }
        player->storedExtra = extra;
        player->storedNumber = number;
        return;
    }
    CGameActor* actor = m_world->GetActorByAID(id);
    if (!actor)
        return;
    const auto flags = static_cast<uint32_t>(actor->GetStateFlags());
    if (CSessionMgr::HasOptionBit2(flags) || CSessionMgr::HasOptionBit1(flags) || CSessionMgr::HasOptionBit6(flags))
        return;
    if (g_clientConfig.IsAdminAid(id) && !g_sessionMgr.HasAccountPrivilege(kChatLogPrivilege))
        return;
    actor->SendMsg(nullptr, GameModePackets::kActorMsgNumber, extra, number);
    actor->SendMsg(nullptr, GameModePackets::kActorMsgRemoveEffect, GameModePackets::kNumberEffect);
    if (number <= 10 && actor->LaunchEffect(GameModePackets::kNumberEffect, 0.0f, 0.0f, 0.0f, 0) &&
        !actor->GetEffects().empty())
        actor->GetEffects().back()->HandleMsg(nullptr, GameModePackets::kEffectMsgNumber, number, 0, 0);
}
