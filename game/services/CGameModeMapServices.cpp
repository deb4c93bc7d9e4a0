// The game mode's services around a map: the server tick requests, clearing the world's
// objects on re-entry, the per-map reset and the fog.
#include "game/mode/CGameMode.h"
#include "game/replay/CReplayStream.h"

#include "3dlib/RenderGlobals.h"
#include "actor/CGameActor.h"
#include "3dlib/renderer/CRenderer.h"
#include "app/CClientConfig.h"
#include "app/CMouse.h"
#include "app/CSoundMgr.h"
#include "app/login/LoginGlobals.h"
#include "app/net/CVelConnection.h"
#include "contents/accountlinkeduserdata/CAccountLinkedUserDataMgr.h"
#include "data/navigation/CNavigationMgr.h"
#include "data/signboard/CSignBoardMgr.h"
#include "data/social/CGuildInfo.h"
#include "foundation/file/CByteReader.h"
#include "foundation/file/CRegistryKey.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/shell/CShellHooks.h"
#include "foundation/text/MsgStringTable.h"
#include "game/messages/CChatPipeline.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/GameModeHooks.h"
#include "session/CPingLog.h"
#include "game/services/GameMapNames.h"
#include "platform/registry/Registry.h"
#include "platform/time/Clock.h"
#include "session/CPartyBookingMgr.h"
#include "session/CSessionMgr.h"
#include "ui/CSnapMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "world/CActorPickNode.h"
#include "world/CGameObject.h"
#include "world/CMapEntry.h"
#include "world/CView.h"
#include "world/CWorld.h"
#include "maps/CPathFinder.h"
#include "maps/CWeatherMgr.h"

#include <cstdlib>
#include <string>

namespace GameModeMapServices
{

constexpr uint32_t kTickRequestIntervalMs = 12000;
constexpr uint16_t kTickRequestPacket = 0x0360;
constexpr uint16_t kMapLoadedPacket = 0x007D;
// The windows every map starts with, in the order they are made.
constexpr int kStandardWindows[] = {0, 349, 307, 350, 204};
constexpr int kExpBarWindow = 349;
constexpr int kMenuIconWindow = 307;
constexpr int kLayoutMsg = 60;
constexpr int kCameraInfoWindow = 289;
constexpr int kRouletteIconWindow = 268;
// The minimap's message that drops the last map's quest marks.
constexpr int kDropQuestMarksMsg = 481;
// The input's time stamps start this far back, so the first held-button walk and the
// first window refresh of the map come at once.
constexpr uint32_t kInputStampLeadMs = 2000;
constexpr int kMileageWindow = 267;
constexpr int kMileageValuesMsg = 34;
constexpr int kToggleHpSpGaugeMsg = 41;
// "The account settings could not be loaded; restart to try again."
constexpr int kAccountSettingsNotLoadedMsg = 3457;
// Game-mode messages of the first map: a chat command by number (14 is the help) and the
// request for the play time left.
constexpr int kRunChatCommandMsg = 42;
constexpr int kHelpCommand = 14;
constexpr int kRemainingTimeMsg = 161;
// The festival effects of the festival town on two services: one of the first, many of
// the second.
constexpr int kFestivalServiceA = 8;
constexpr int kFestivalServiceB = 9;
constexpr int kFestivalOnceEffect = 301;
constexpr int kFestivalSparkEffect = 297;
constexpr int kFestivalSparkCount = 160;

void SendIdOnly(uint16_t id)
{
    if (CVelConnection* connection = InstanceCVelConnection())
    {
        uint8_t packet[2] = {static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8)};
        connection->SendPacket(sizeof packet, packet);
    }
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

} // namespace GameModeMapServices

void CGameMode::SendTimeSync(bool force)
{
    const uint32_t now = platform::Clock::Milliseconds();
    if (!force && now - m_lastTickRequest <= GameModeMapServices::kTickRequestIntervalMs)
        return;
    m_tickAnswered = 0;
    m_lastTickRequest = now;
    m_tickRequestTime = now;
    if (CVelConnection* connection = InstanceCVelConnection())
    {
        const uint16_t id = GameModeMapServices::kTickRequestPacket;
        uint8_t packet[6] = {static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(now),
                             static_cast<uint8_t>(now >> 8), static_cast<uint8_t>(now >> 16),
                             static_cast<uint8_t>(now >> 24)};
        connection->SendPacket(sizeof packet, packet);
    }
    CPingLog::Instance().NoteRequest(now);
}

void CGameMode::ClearWorldObjects()
{
    if (!m_world)
        return;
    m_world->ClearObjects();
    m_mousePointer = nullptr; // the world freed it with the rest
    m_world->CreatePlayer();
    m_world->SetupPlayer();
    CWeatherMgr::ClearWeather();
    CreateMousePointer();
    Vec3f at;
    if (m_view && m_world->GetPlayer() && m_world->GetPlayer()->GetPosition(at))
        m_view->SetFocus(at);
}

uint32_t CGameMode::ParseFogColour(const std::string& text)
{
    uint32_t colour = 0;
    for (size_t i = 2; i < text.size(); ++i)
        colour = colour * 16 + static_cast<uint32_t>(GameModeMapServices::HexDigit(text[i]));
    return colour;
}

void CGameMode::ApplyFog(bool on)
{
    if (!g_renderer)
        return;
    const std::vector<std::string>* values = nullptr;
    if (on)
    {
        // An instanced copy of a map has the fog of the map it copies.
        int found = 0;
        values = g_sessionMgr.FindFogParameter(GetBaseMapName(m_worldName), &found);
        if (!found)
            values = nullptr;
    }
    if (!values || values->size() < 4)
    {
        g_renderer->SetFog(false);
        return;
    }
    g_fogStart = std::strtof((*values)[0].c_str(), nullptr);
    g_fogEnd = std::strtof((*values)[1].c_str(), nullptr);
    g_fogColor = ParseFogColour((*values)[2]);
    g_fogDensity = std::strtof((*values)[3].c_str(), nullptr);
    g_renderer->SetFog(true);
}

void CGameMode::UpdateMapWindows()
{
    if (!m_hpSpGauge || !m_world)
        return;
    const auto* player = dynamic_cast<const CGameActor*>(m_world->GetPlayer());
    if (!player)
        return;
    const int lift = ScaleToScreenHeight(9);
    const int offset = static_cast<int>(static_cast<float>(lift) * player->scale);
    const auto x = static_cast<int>(player->screenX);
    const auto y = static_cast<int>(player->screenY);
    m_hpSpGauge->Move(x - 31, g_sessionMgr.IsScreenWaveHeld() ? y - offset : y + offset);
}

void CGameMode::ResetMapState()
{
    CSessionMgr& session = g_sessionMgr;
    HideTransBalloon();
    // The names seen on the last map go; the player's own card stays, as nothing would
    // bring it back.
    m_nameCards.Clear();
    m_nameCards.SetName(session.m_accountId, session.GetCharName());
    m_actorCells.clear();
    m_groundItemIds.clear();
    m_shownUnitIds.clear();
    m_partyMemberCells.clear();
    m_guildMemberCells.clear();
    m_markedActors.clear();

    if (UIWindow* minimap = g_windowMgr.GetWindow(WID_MINI_MAP))
        minimap->SendMsg(nullptr, GameModeMapServices::kDropQuestMarksMsg);
    g_snapMgr.Clear();
    g_windowMgr.RemoveAllWindowsExceptChat();
    // The balloons and the gauge went with the windows.
    m_hoverBalloon = nullptr;
    m_targetBalloon = nullptr;
    m_skillNameBalloon = nullptr;
    m_skillHintBalloon = nullptr;
    m_playTimeBalloon = nullptr;
    m_noticeBalloon = nullptr;
    m_broadcastBalloon = nullptr;
    m_rateBalloon = nullptr;
    m_statusTooltip = nullptr;
    m_statusTooltipWindow = nullptr;
    m_statusTooltipShown = -1;
    m_hoverObjectId = 0;
    m_hoverChanged = 1;
    m_hoverMarked = 1;
    m_hoverBalloonWidth = 0;
    m_hoverBalloonHeight = 0;
    m_hpSpGauge = nullptr;
    m_menuCommands.clear();
    m_menuTarget = 0;
    ClearDragState();
    g_windowMgr.SetWallpaper(nullptr);
    for (int id : GameModeMapServices::kStandardWindows)
        if (!g_windowMgr.GetWindow(id))
            g_windowMgr.MakeWindow(id);
    // The whisper windows the loading screen hid come back with the map.
    for (UIWindow* w : g_windowMgr.m_windowList)
        if (w->m_id == WID_WHISPER)
            w->SetShow(1);
    // The experience strip belongs to the new style; the camera window comes while its
    // option is on.
    if (UIWindow* strip = g_windowMgr.GetWindow(GameModeMapServices::kExpBarWindow))
    {
        strip->SetShow(g_windowMgr.IsNewUIQuil() ? 1 : 0);
        strip->Invalidate();
    }
    // The factory makes the menu icon bar hidden; its layout for the screen shows it.
    if (UIWindow* menu = g_windowMgr.GetWindow(GameModeMapServices::kMenuIconWindow))
        menu->SendMsg(nullptr, GameModeMapServices::kLayoutMsg);
    // The roulette icon stands on every map, shown or hidden as its switch (the chat
    // command "/roulette") says; nothing else makes it, and the command only shows or
    // hides an icon that exists.
    g_windowMgr.MakeWindow(GameModeMapServices::kRouletteIconWindow);
    // Every map starts with a fresh gauge under the player.
    SendMsg(GameModeMapServices::kToggleHpSpGaugeMsg);
    if (std::string(m_worldName) == "new_event.rsw")
        g_windowMgr.MakeWindow(WID_N_CASH_CALL);
    // The memorial dungeon, party booking and store search windows the last map had open
    // come back with this one.
    if (g_memorialDunWndOpen)
        g_windowMgr.MakeWindow(WID_MEMORIAL_DUN);
    if (g_partyBookingMgr.registerWindowOpen)
        g_windowMgr.MakeWindow(WID_SEEK_PARTY);
    if (session.m_storeSearch.windowOpen)
        g_windowMgr.MakeWindow(WID_SERACH_STORE_INFO);
    if (g_windowMgr.m_cameraInfoShown)
        g_windowMgr.MakeWindow(GameModeMapServices::kCameraInfoWindow);
    if (!session.Host().IsReplayPlaying())
        g_windowMgr.MakeWindow(WID_QUIK_SLOT);

    // The replay's control window, and a recording or playback held across a map change
    // takes up again.
    CReplayStream& replay = *CReplayStream::GetInstance();
    if (g_replayPlaying)
    {
        UIWindow* control = g_windowMgr.MakeWindow(kReplayControlWindow);
        if (replay.GetMode() == CReplayStream::MODE_PLAYING_HELD)
        {
            if (control)
                control->SendMsg(nullptr, 35);
            replay.SetMode(CReplayStream::MODE_PLAYING);
        }
    }
    else if (replay.GetMode() == CReplayStream::MODE_RECORDING_HELD)
    {
        replay.SetMode(CReplayStream::MODE_RECORDING);
        if (UIWindow* control = g_windowMgr.MakeWindow(kReplayRecordWindow))
        {
            const std::array<int, 2> at = replay.GetRecordBarPosition();
            control->Move(at[0], at[1]);
            control->SendMsg(nullptr, 123);
        }
    }
    else if (replay.GetMode() == CReplayStream::MODE_PLAYING_HELD)
        replay.SetMode(CReplayStream::MODE_PLAYING);

    m_runFlag = 1;
    const auto& r = g_shellHooks.render;
    g_actorPickNode.SetArea(0, 0, 0, r.screenWidth ? r.screenWidth() : 640, r.screenHeight ? r.screenHeight() : 480);
    std::string base = m_worldName;
    if (base.size() > 4)
        base.resize(base.size() - 4);
    if (m_world && m_world->GetAttr())
        m_pathFinder->LoadMap(base.c_str());

    // The input starts from where the mouse is now, the last map's presses forgotten, and
    // the chat's first line here is no repeat of the last map's.
    m_input.prevX = m_input.rightPressX = g_mouse.GetX();
    m_input.prevY = m_input.rightPressY = g_mouse.GetY();
    const uint32_t now = platform::Clock::Milliseconds();
    m_input.lastWalkTime = now - GameModeMapServices::kInputStampLeadMs;
    m_input.lastRefreshTime = now - GameModeMapServices::kInputStampLeadMs;
    GetChatPipeline().ForgetLastLine();
    // A trade or a shop set-up ended with its windows, as on a map of its own: clicks
    // reach the world again and items and skills may be used.
    m_tradingFlag = 0;
    m_vendingFlag = 0;

    // The name balloons' layout for this server, as the last map left it.
    {
        const std::string path = g_clientConfig.registryKey + "\\NameBaloon\\" + session.m_selectedServerName;
        CRegistryKey key;
        uint8_t bytes[4] = {};
        m_nameBalloonPos = 0;
        if (key.Open(platform::kHiveLocalMachine, path.c_str()) &&
            key.QueryTyped("POS", platform::kRegDword, bytes, sizeof bytes))
        {
            uint32_t layout = 0;
            CByteReader(bytes, sizeof bytes).U32At(0, layout);
            m_nameBalloonPos = layout <= 1 ? static_cast<int>(layout) : 0;
        }
    }

    g_mouse.ClearButtons();
    m_pendingStatRaises.fill(0);
    if (g_soundMgr && m_view)
        g_soundMgr->SetListenerAngle(m_view->GetLongitude());

    if (g_firstMapEntry)
    {
        g_firstMapEntry = false;
        // A new login starts without the last character's guild.
        g_guildInfo.Clear();
        // The home service shows the chat commands' help and asks for the play time left.
        if (g_serviceType == 0)
        {
            SendMsg(GameModeMapServices::kRunChatCommandMsg, GameModeMapServices::kHelpCommand, 0);
            SendMsg(GameModeMapServices::kRemainingTimeMsg, 0, 0);
        }
        g_windowMgr.SendMsg(3, 0, 0, 0, 0);
        const std::string welcome = MsgStr(22);
        g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(welcome.c_str()), 0xFFE6E6, 0, 0);
        // The account's settings on the web service could not be loaded: they stay at
        // their defaults until a restart loads them. A replay plays without an account and
        // asks the web service for nothing, so nothing failed to load there.
        const CAccountLinkedUserDataMgr* account = CAccountLinkedUserDataMgr::GetInstance();
        if (!session.Host().IsReplayPlaying() && (!account || !account->IsLoaded()))
        {
            const std::string notLoaded = MsgStr(GameModeMapServices::kAccountSettingsNotLoadedMsg);
            g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(notLoaded.c_str()), 0x0000FF, 0, 0);
        }
    }

    // The per-map values: the six stat values the status packets fill again, the random
    // values drawn anew, the storage, the shop lists and the items offered for a shop.
    session.ClearStatBlock();
    session.RerollRandomValues();
    session.ClearStorage();
    session.ClearNpcShopLists();
    session.m_shopMakeItems.clear();
    session.m_myShopItems.clear();
    session.m_mirrorItems.clear();
    // The run's first map opens the tip box while the tips-at-start-up setting is on.
    if (!g_mapEnteredThisRun)
    {
        g_mapEnteredThisRun = true;
        const auto& tipsAtStartup = g_gameModeHooks.tipsAtStartup;
        if (!session.Host().IsReplayPlaying() && tipsAtStartup && tipsAtStartup())
            g_windowMgr.MakeWindow(WID_TIPBOX);
    }
    if (!session.Host().IsReplayPlaying())
    {
        // The map is loaded: the server may send the world's objects, and requests held
        // back during the change are dropped.
        GameModeMapServices::SendIdOnly(GameModeMapServices::kMapLoadedPacket);
        if (CVelConnection* connection = InstanceCVelConnection())
            connection->ClearHeldQueue();
        session.SetStateFlag({5, 1, 0});
    }
    SendTimeSync(true);

    // Snow on the snow maps follows the "/effect" switch, which is on until the player
    // turns it off.
    const auto& getSwitch = g_shellHooks.scripts.getCmdOnOff;
    const bool weatherEffectOn = !getSwitch || getSwitch("/effect") != 0;
    CMapEntry::EnterWeather(m_worldName, weatherEffectOn);
    if (m_world)
        CMapEntry::EnterSky(*m_world, m_worldName);
    // The festival services light the festival town around the player on arrival.
    if ((g_serviceType == GameModeMapServices::kFestivalServiceA ||
         g_serviceType == GameModeMapServices::kFestivalServiceB) &&
        weatherEffectOn && !g_clientConfig.festivalMap.empty() &&
        g_clientConfig.festivalMap == m_worldName && m_world)
        if (CGameObject* object = m_world->GetPlayer(); CGameActor* player = object ? object->AsActor() : nullptr)
        {
            player->LaunchEffect(GameModeMapServices::kFestivalOnceEffect, 0.0f, 0.0f, 0.0f, 0);
            for (int i = 0; i < GameModeMapServices::kFestivalSparkCount; ++i)
                player->LaunchEffect(GameModeMapServices::kFestivalSparkEffect, 0.0f, 0.0f, 0.0f, 0);
        }
    session.ResetHomunInfo();
    session.ResetMercInfo();
    // A navigation started before the map change goes on from the new map.
    CNavigationMgr::Instance().OnMapEntered();
    // The café mileage counter comes back with the values it had counted to.
    if (const CSessionMgr::MileageNotice& mileage = session.m_mileage; mileage.active != 0)
        if (UIWindow* counter = g_windowMgr.MakeWindow(GameModeMapServices::kMileageWindow))
            counter->SendMsg(nullptr, GameModeMapServices::kMileageValuesMsg, 1, mileage.points,
                             mileage.elapsedSeconds, mileage.background);
    // The map's signboards join the world's objects, which left with the last map.
    if (g_signBoardMgr)
        g_signBoardMgr->CreateSignBoards();
}
