#include "game/mode/CGameMode.h"
#include "game/replay/CReplayStream.h"

#include "3dlib/CRenderSystem.h"
#include "3dlib/CTexMgr.h"
#include "3dlib/renderer/CRenderer.h"
#include "actor/CPlayer.h"
#include "app/CClientConfig.h"
#include "app/CMouse.h"
#include "app/CScreenSprite.h"
#include "app/CSoundMgr.h"
#include "app/CUnhandledExceptionHandler.h"
#include "app/MainWindow.h"
#include "app/net/CVelConnection.h"
#include "data/social/CGuildMgr.h"
#include "data/social/CPlayerNameDictionary.h"
#include "foundation/file/CRegistryKey.h"
#include "foundation/shell/CShellHooks.h"
#include "game/chatcmd/CCmdSwitchTable.h"
#include "game/handlers/ClockSoundPackets.h"
#include "game/handlers/WindowControlPackets.h"
#include "game/messages/CChatPipeline.h"
#include "game/messages/CGameMsgHandlers.h"
#include "game/messages/GameMsgTable.h"
#include "game/mode/CFramePacer.h"
#include "game/mode/CPingLiveSchedule.h"
#include "game/mode/CScreenCounters.h"
#include "game/mode/CTimeScheduler.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/WindowSessionValues.h"
#include "maps/CPathFinder.h"
#include "platform/registry/Registry.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "resource/CResMgr.h"
#include "session/CSessionMgr.h"
#include "session/CSessionOptions.h"
#include "ui/UIFrameWnd.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "world/C3dGround.h"
#include "world/CActorPickNode.h"
#include "world/CGameObject.h"
#include "world/CMapEntry.h"
#include "world/CView.h"
#include "world/CWorld.h"

#include <cstring>

namespace
{

constexpr int kGameModeStatIds[CGameMode::kStatSlots] = {13, 14, 18, 16, 15, 17};
constexpr uint32_t kGameModeAtlasPurgeMs = 15000;
// Sprites drawn at the mouse: the dragged object and the aimed skill's level.
constexpr uint32_t kDragColour = 0xFAFFFFFF;
constexpr int kDragFlags = 0x201;
constexpr int kWindowDragPictureKind = 29;
// The "/fog" switch of the chat commands.
constexpr int kFogCommand = 60;
// The clock's digits: the font as drawn, blended like every screen sprite.
constexpr uint32_t kTimeCounterColour = 0xFFFFFFFF;
constexpr int kScreenSpriteFlags = 517;
constexpr uint32_t kTimeAttackMarkMs = 3000;
constexpr int kTimeAttackMarkY = 120;
// The storage window and its category windows.
constexpr int kStorageWindows[] = {33, 146, 147, 148, 149, 150, 151, 152, 309};

void GameModeSend(const uint8_t* bytes, int length)
{
    CVelConnection* connection = InstanceCVelConnection();
    // A replay being played back talks to no server.
    if (!connection || g_replayPlaying)
        return;
    std::vector<uint8_t> packet(bytes, bytes + length);
    connection->SendPacket(length, packet.data());
}

void GameModePresentOnce()
{
    const auto& r = g_shellHooks.render;
    if (r.clearBackground)
        r.clearBackground();
    g_windowMgr.RenderWallpaper();
    g_windowMgr.Render();
    if (r.drawScene && r.drawScene() && r.flip)
        r.flip(1);
}

} // namespace

CGameMode::CGameMode() : m_pathFinder(std::make_unique<CPathFinder>())
{
    // The "/shopping" switch outlives the map it was set on.
    m_shopSignClick = static_cast<uint8_t>(CCmdSwitchTable::Instance().Get(CCmdSwitchTable::kShoppingCommand));
}

CGameMode::~CGameMode()
{
    // OnExit has freed them; a mode dropped without it must not leak its world.
    delete m_view;
    delete m_world;
}

void CGameMode::CreateWorld()
{
    delete m_view;
    delete m_world;
    m_world = new CWorld(this);
    m_view = new CView(m_world);
}

int CGameMode::OnRun()
{
    RunLoop(true);
    return 1;
}

void CGameMode::OnInit(const char* worldName)
{
    m_initSteps.clear();
    std::strncpy(m_worldName, worldName ? worldName : "", sizeof m_worldName - 1);
    for (int step = 1; step <= kInitSteps; ++step)
    {
        RunInitStep(step);
        m_initSteps.push_back(step);
    }
    // A special move ends once its map has been entered.
    g_windowSession.specialMoveFlag = 0;
    ShowKeptChatRooms(*this);
    NoteCrashState();
}

void CGameMode::RunInitStep(int step)
{
    CSessionMgr& session = g_sessionMgr;
    switch (step)
    {
    case 1:
        m_numberEffectCount = 0;
        break;
    case 2:
    {
        const std::string name = session.GetCharName();
        m_nameCards.SetName(session.m_accountId, name);
        if (g_gameModeHooks.addPlayerName)
            g_gameModeHooks.addPlayerName(session.m_charId, name);
        break;
    }
    case 3:
        m_bossX = -1;
        m_bossY = -1;
        m_bossShown = 0;
        break;
    case 4:
        RestoreReplayCooldowns();
        break;
    case 5:
        // A transformation of the third kind ends with the map; the other two last.
        session.ClearTransformJobs(true, false, false);
        break;
    case 6:
        CreateWorld();
        break;
    case 7:
    {
        const std::string world = m_worldName;
        const std::string base = world.size() >= 4 ? world.substr(0, world.size() - 4) : std::string();
        m_minimapName = "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\map\\" + base + ".bmp";
        break;
    }
    case 8:
        if (g_shellHooks.render.clearBackground)
            g_shellHooks.render.clearBackground();
        break;
    case 9:
        session.m_weight = 0;
        session.RefreshStatusWindows();
        session.UpdateWindows();
        session.m_maxWeight = 0;
        session.RefreshStatusWindows();
        session.UpdateWindows();
        break;
    case 10:
        g_windowMgr.SetWallpaper(nullptr);
        g_windowMgr.RemoveAllWindowsExceptChat();
        // The loading screen shows alone: the chat and whisper windows kept across maps
        // wait hidden until the map's windows are made again (the basic window brings the
        // chat back as its layout says, the reset the whisper windows).
        g_windowMgr.HideChatWindow();
        g_windowMgr.ShowWindowsById(WID_WHISPER, false);
        g_windowMgr.MakeWindow(kLoadingWindow);
        g_windowMgr.SendMsg(4, 0, 0, 0, 0);
        GameModePresentOnce();
        break;
    case 11:
        m_view->ResetCamera();
        m_world->LoadWorld(m_worldName);
        // The loaded map leaves no player of its own; the camera set-up and the actor
        // packets that follow need the local player in the world.
        if (!m_world->GetPlayer())
        {
            m_world->CreatePlayer();
            m_world->SetupPlayer();
        }
        break;
    case 12:
        m_lastClickTime = 0;
        SetupMapCamera();
        CreateMousePointer();
        break;
    case 13:
        if (g_soundMgr)
            g_soundMgr->PlayBGM(MapMusicName());
        break;
    case 14:
        CMapEntry::ClearModelTint();
        ApplyFog(CCmdSwitchTable::Instance().Get(kFogCommand) != 0);
        break;
    case 15:
        if (g_gameModeHooks.resetReplayCounters)
            g_gameModeHooks.resetReplayCounters();
        break;
    case 16:
        session.ReturnMailAttachItems();
        session.ClearMailAttachItems();
        break;
    case 17:
        ResetMapState();
        break;
    case 18:
    {
        const CSessionOptions* options = session.Options();
        CMapEntry::EnterBanner(session.m_currentMapName, options && options->showMapName);
        break;
    }
    case 19:
        g_framePacer.ResetFrameClock();
        m_clickCounters.fill(0);
        break;
    case 20:
        while (m_sixEntryList.size() > 6)
            m_sixEntryList.pop_front();
        while (m_sixEntryList.size() < 6)
            m_sixEntryList.push_back(0);
        break;
    case 21:
        if (ChatAutoSaveOn())
            g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>("Now Auto chat Save System is ENABLED."), 0x00FFFF,
                                0, 0);
        break;
    case 22:
        if (!session.Host().IsReplayPlaying())
            RegisterKeepAlive();
        break;
    case 23:
        if (session.AreCashShopListsEmpty())
        {
            const uint8_t packet[2] = {kCashShopListPacket & 0xFF, kCashShopListPacket >> 8};
            GameModeSend(packet, 2);
        }
        break;
    case 24:
        RestoreReplayState();
        break;
    case 25:
        if (session.IsScreenWaveHeld() && m_world && m_world->GetPlayer())
        {
            const int counter = session.Host().GetScreenWaveCounter();
            m_world->GetPlayer()->SendMsg(nullptr, 110, 34, counter >= 1 && counter <= 10000 ? 1 : 0);
        }
        break;
    case 26:
        if (session.GetStateFlag(6) > 0)
        {
            session.SetStateFlag({6, 0, 0});
            const std::string line = CSessionMgr::FormatMsg(3578, g_windowMgr.m_shopTitlesShown == 1 ? "ON" : "OFF");
            g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(line.c_str()), 0x0000FF, 0, 0);
        }
        break;
    case 27:
        // The server learns the whisper-block list again after a map-server change.
        if (session.GetStateFlag(11) == 1)
        {
            if (g_gameModeHooks.whisperBlockNames && g_gameModeHooks.runChatCommand)
                for (const std::string& name : g_gameModeHooks.whisperBlockNames())
                    g_gameModeHooks.runChatCommand(*this, kWhisperBlockCommand, name.c_str());
            session.SetStateFlag({11, 0, 0});
        }
        break;
    case 28:
        session.SetStateFlag({20, 0, 0});
        break;
    default:
        break;
    }
}

void CGameMode::RegisterKeepAlive()
{
    CTimeScheduler* scheduler = CTimeScheduler::GetInstance();
    if (!scheduler)
        return;
    auto* schedule = new CPingLiveSchedule(CSchedule::NextId());
    g_keepAliveScheduleId = schedule->m_id;
    scheduler->AddSchedule(schedule);
}

void CGameMode::StopKeepAlive()
{
    CTimeScheduler* scheduler = CTimeScheduler::GetInstance();
    if (!scheduler || g_keepAliveScheduleId == 0)
        return;
    if (CSchedule* schedule = scheduler->FindSchedule(g_keepAliveScheduleId))
        schedule->m_active = 0;
}

void CGameMode::OnExit()
{
    CUnhandledExceptionHandler::NoteMapLeft();
    m_exitSteps.clear();
    for (int step = 1; step <= kExitSteps; ++step)
    {
        RunExitStep(step);
        m_exitSteps.push_back(step);
    }
}

void CGameMode::RunExitStep(int step)
{
    switch (step)
    {
    case 1:
        StopKeepAlive();
        break;
    case 2:
        if (g_gameModeHooks.stopReplayRecording)
            g_gameModeHooks.stopReplayRecording();
        break;
    case 3:
        if (g_soundMgr)
            g_soundMgr->StopAllSamples();
        break;
    case 4:
        // Clearing the world ends its effects first, so none outlives the objects it
        // follows; the renderer's list clear below then destroys them.
        if (m_world)
        {
            m_world->Clear();
            m_world->Unload();
        }
        delete m_world;
        m_world = nullptr;
        m_mousePointer = nullptr; // the world owned it
        if (m_view)
            m_view->OnExit();
        delete m_view;
        m_view = nullptr;
        break;
    case 5:
        g_actorPickNode.Clear();
        break;
    case 6:
    {
        const auto& r = g_shellHooks.resources;
        if (r.unloadType)
        {
            r.unloadType("rsm");
            r.unloadType("rsw");
            r.unloadType("gat");
        }
        // What the map left unused for a while goes; what the windows still hold stays.
        if (CResMgr* resources = CResMgr::GetInstance())
            resources->PurgeUnused();
        g_texMgr.PurgeUnused();
        if (g_renderer)
        {
            g_renderer->ClearRenderLists();
            g_renderer->textureAtlas.Clear();
        }
        break;
    }
    case 7:
        g_windowMgr.SaveShortcutItems();
        break;
    case 8:
    {
        // The name balloons' position, per server, in the settings store. A key that
        // cannot be made skips the value and nothing else.
        const std::string path =
            g_clientConfig.registryKey + "\\NameBaloon\\" + g_sessionMgr.m_selectedServerName;
        CRegistryKey key;
        if (key.Create(platform::kHiveLocalMachine, path.c_str()))
        {
            const uint32_t value = static_cast<uint32_t>(m_nameBalloonPos);
            uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                                static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
            key.SetValue("POS", platform::kRegDword, bytes, sizeof bytes);
            key.Close();
        }
        break;
    }
    case 9:
        // The camera the player chose on this map is kept for the next map of its kind.
        if (CSessionOptions* options = g_sessionMgr.Options())
        {
            (m_outdoorMap ? options->outdoorViewLatitude : options->indoorViewLatitude) = g_cameraLatitudeSetting;
            (m_outdoorMap ? options->outdoorViewDistance : options->indoorViewDistance) = g_cameraDistanceSetting;
        }
        break;
    case 10:
        if (ChatAutoSaveOn() && g_gameModeHooks.closeChatLog)
            g_gameModeHooks.closeChatLog();
        break;
    case 11:
        if (g_gameModeHooks.deleteAllEffects)
            g_gameModeHooks.deleteAllEffects();
        break;
    case 12:
        g_sessionMgr.SaveMiniPartyInfo();
        break;
    default:
        break;
    }
}

bool CGameMode::ChatAutoSaveOn() const
{
    return g_gameModeHooks.chatAutoSaveOn && g_gameModeHooks.chatAutoSaveOn() &&
           g_sessionMgr.HasAccountPrivilege(kChatLogPrivilege);
}

uint32_t CGameMode::RestMs() const
{
    return g_framePacer.RestMs();
}

void CGameMode::NoteCrashState()
{
    CUnhandledExceptionHandler::NoteJobName(g_sessionMgr.GetJobName(g_sessionMgr.GetMountedJob(), -1));
    int x = 0, y = 0;
    GetPlayerCell(&x, &y);
    CUnhandledExceptionHandler::NoteMap(m_worldName, x, y);
}

void CGameMode::OnUpdate()
{
    NoteCrashState();
    if (PumpWindowMessages() > 0)
        g_framePacer.RequestFrame();
    PollNetwork();
    // The playback position moves by the frame's time at the playback speed; reaching the
    // end pauses the playback, and its bar shows the play button again.
    if (CReplayStream::GetInstance()->AdvanceClock() == 0)
        if (UIWindow* control = g_windowMgr.GetWindow(kReplayControlWindow))
            control->SendMsg(nullptr, 35);
    if (m_runFlag)
    {
        if (CTimeScheduler* scheduler = CTimeScheduler::GetInstance())
            scheduler->Process();
        m_nameCards.DropStaleRequests();
        // At most one emblem download and one name request a frame.
        g_guildMgr.Process();
        g_playerNameDictionary.Process(
            [](const std::vector<uint8_t>& packet) { GameModeSend(packet.data(), static_cast<int>(packet.size())); });
        if (g_shellHooks.web.processResponses)
            g_shellHooks.web.processResponses(1000);
        if (g_gameModeHooks.processInput)
            g_gameModeHooks.processInput(*this);
        PlayDueRepeatingSounds(*this);
        RestartMapMusic();
        if (m_lastFrameTicks > 0)
        {
            SendTimeSync(false);
            const uint32_t now = platform::Clock::Milliseconds();
            if (static_cast<int32_t>(now - m_nextAtlasPurge) >= 0)
            {
                // Only the cells nothing drew for a while go: the rest stay uploaded.
                if (g_renderer)
                    g_renderer->textureAtlas.PurgeIdle();
                m_nextAtlasPurge = now + kGameModeAtlasPurgeMs;
            }
        }
        const int ticks = g_framePacer.GetFrameTicks();
        g_frameTickCount = ticks;
        m_lastFrameTicks = ticks;
        if (g_gameModeHooks.processInput)
            g_gameModeHooks.processInput(*this);
        if (CResMgr* resources = CResMgr::GetInstance())
            resources->UpdateAnimated();
        AdvanceTicks(ticks);
    }
    // Surfaces lost while the window was in the background come back, and every window
    // paints itself again.
    if (g_restoreSurfacesRequest)
    {
        g_restoreSurfacesRequest = 0;
        CRenderSystem::GetInstance().RestoreSurfaces();
        g_windowMgr.InvalidateAllWindows();
    }
    CMapEntry::UpdateWeather();
    const bool inactiveFullScreen =
        !IsAppActive() && g_shellHooks.render.isFullScreen && g_shellHooks.render.isFullScreen();
    if (inactiveFullScreen)
        return;
    if (g_framePacer.CanDrawFrame(m_runFlag ? m_lastFrameTicks : 0))
    {
        DrawFrame();
        ProcessScreenShot();
    }
    SendPendingStatRaises();
}

void CGameMode::AdvanceTicks(int ticks)
{
    for (int i = 0; i < ticks; ++i)
    {
        if (g_gameModeHooks.processEffects)
            g_gameModeHooks.processEffects();
        if (m_world)
        {
            m_world->ProcessGameObjects();
            if (C3dGround* ground = m_world->GetGround())
                ground->ProcessWater();
        }
        if (m_view)
            m_view->OnUpdate();
        ++m_ticksRun;
    }
    if (ticks == 0)
    {
        // A frame shorter than a tick still moves the world and the camera once.
        if (m_world)
            m_world->ProcessGameObjects();
        if (m_view)
            m_view->OnUpdate();
    }
}

std::string CGameMode::MapMusicName() const
{
    const char* music = g_sessionMgr.GetBgmName(m_worldName);
    return music && *music ? music : "bgm\\01.mp3";
}

void CGameMode::RestartMapMusic()
{
    // A one-time stream (the server's music change) gives the map its music back once
    // it has played through.
    if (!g_soundMgr || !g_soundMgr->m_musicRestart || !g_soundMgr->IsStreamDone())
        return;
    g_soundMgr->m_musicRestart = 0;
    g_soundMgr->StopStream();
    g_soundMgr->PlayBGM(MapMusicName());
}

void CGameMode::DrawFrame()
{
    const auto& r = g_shellHooks.render;
    if (r.clearBackground)
        r.clearBackground();
    g_actorPickNode.Clear();
    if (m_view)
        m_view->OnRender();
    DrawMinimap();
    g_windowMgr.RenderWallpaper();
    g_windowMgr.Render();
    CMapEntry::DrawBanner();
    if ((m_world && m_world->pvpFlag) || g_sessionMgr.m_mapRankDisplay)
        DrawRankCounters();
    DrawTimeCounter();
    DrawDragObject();
    DrawCursor();
    DrawSkillLevelCursor();
    DrawFadeIn();
    if (r.drawScene && r.drawScene())
    {
        // The hourly rating mark and the battlefield's score go over the scene.
        if (g_renderer)
            g_renderer->DrawPostSceneOverlays();
        // A frame only the clock brought may show the map at rest again: left out, it
        // costs no drawing. Frames without a display's pacing are always shown.
        if (!g_framePacer.FrameRequested() && r.flipUnlessRepeated)
            r.flipUnlessRepeated();
        else if (r.flip)
            r.flip(1);
    }
    ++m_framesDrawn;
}

void CGameMode::DrawTimeCounter()
{
    if (!m_timeFont)
        m_timeFont = std::make_unique<CScreenSprite>(platform::AcpLiteral("이팩트\\TimeFont.act"),
                                                     platform::AcpLiteral("이팩트\\TimeFont.spr"));
    WindowSessionValues& clock = g_windowSession;
    const auto cells = m_timeCounter.Frame(clock.clockKind, clock.clockValue, clock.clockShown,
                                           platform::Clock::Milliseconds(), ScreenWidth());
    for (const CTimeCounter::Cell& cell : cells)
        m_timeFont->Draw(cell.x, cell.y, 0, cell.frame, 1.0f, 0.0f, kTimeCounterColour, kScreenSpriteFlags);
}

void CGameMode::DrawRankCounters()
{
    const CGameActor* player = m_world && m_world->GetPlayer() ? m_world->GetPlayer()->AsActor() : nullptr;
    if (!player)
        return;
    if (!m_rankFont)
        m_rankFont = std::make_unique<CScreenSprite>(platform::AcpLiteral("이팩트\\RankFont.act"),
                                                     platform::AcpLiteral("이팩트\\RankFont.spr"));
    // The number packet keeps the player's place (its number) among all counted (its
    // extra value): the count below, the place above it.
    const int counted = player->storedExtra, place = player->storedNumber;
    for (const CScreenCounters::Cell& cell : CScreenCounters::RankCells(counted, place, ScreenWidth(), ScreenHeight()))
        m_rankFont->Draw(cell.x, cell.y, 0, cell.frame, 1.0f, 0.0f, kTimeCounterColour, kScreenSpriteFlags);
    if (counted <= 1 || place != 1)
        return;
    // The lead: the time since it was taken, and the time-attack mark over its first
    // three seconds, one frame every third draw.
    if (!m_timeFont)
        m_timeFont = std::make_unique<CScreenSprite>(platform::AcpLiteral("이팩트\\TimeFont.act"),
                                                     platform::AcpLiteral("이팩트\\TimeFont.spr"));
    const uint32_t now = platform::Clock::Milliseconds();
    int64_t since = g_numberOneTime;
    int shown = 1;
    for (const CTimeCounter::Cell& cell : m_timeAttackCounter.Frame(1, since, shown, now, ScreenWidth()))
        m_timeFont->Draw(cell.x, cell.y, 0, cell.frame, 1.0f, 0.0f, kTimeCounterColour, kScreenSpriteFlags);
    if (m_timeAttackStart != g_numberOneTime)
    {
        m_timeAttackStart = g_numberOneTime;
        m_timeAttackDraws = 0;
    }
    if (now - g_numberOneTime >= kTimeAttackMarkMs)
        return;
    if (!m_timeAttackMark)
        m_timeAttackMark = std::make_unique<CScreenSprite>(platform::AcpLiteral("이팩트\\TimeAttack.act"),
                                                           platform::AcpLiteral("이팩트\\TimeAttack.spr"));
    const int frame = m_timeAttackDraws / 3;
    if (frame < m_timeAttackMark->MotionCount(0))
        m_timeAttackMark->Draw(ScreenWidth() / 2, kTimeAttackMarkY, 0, frame, 1.0f, 0.0f, kTimeCounterColour,
                               kScreenSpriteFlags);
    ++m_timeAttackDraws;
}

bool CGameMode::IsStorageWindowDragged()
{
    for (int id : kStorageWindows)
        if (const auto* frame = dynamic_cast<const UIFrameWnd*>(g_windowMgr.GetWindow(id)); frame && frame->IsDragging())
            return true;
    return false;
}

void CGameMode::DrawDragObject()
{
    const int kind = m_drag.sourceKind;
    // The window manager's own drag picture (kind 29) follows the mouse by itself; while
    // a storage window is moved by its title the item under it stays where it was.
    if (kind == 0 || kind == kWindowDragPictureKind || IsStorageWindowDragged())
        return;
    if (m_drag.resourceName.empty())
    {
        ClearDragState();
        return;
    }
    if (!m_dragSprite || m_dragSpriteName != m_drag.resourceName)
    {
        m_dragSpriteName = m_drag.resourceName;
        m_dragSprite = std::make_unique<CScreenSprite>(m_dragSpriteName + ".act", m_dragSpriteName + ".spr");
    }
    m_dragSprite->Draw(static_cast<int>(g_mouse.GetX()), static_cast<int>(g_mouse.GetY()), 0, 0, 1.0f, 0.0f,
                       kDragColour, kDragFlags);
}

void CGameMode::DrawSkillLevelCursor()
{
    static const CScreenSprite font(platform::AcpLiteral("이팩트\\숫자.act"), platform::AcpLiteral("이팩트\\숫자.spr"));
    if (m_targeting.mode == 0)
        return;
    for (const CScreenCounters::Cell& cell :
         CScreenCounters::SkillLevelCells(m_targeting.skillLevel, static_cast<int>(g_mouse.GetX()),
                                          static_cast<int>(g_mouse.GetY()), m_input.targetOffsetX,
                                          m_input.targetOffsetY))
        font.Draw(cell.x, cell.y, 0, cell.frame, 2.0f, 0.0f, kDragColour, kDragFlags);
}

void CGameMode::SendPendingStatRaises()
{
    for (int slot = 0; slot < kStatSlots; ++slot)
    {
        if (m_pendingStatRaises[slot] == 0 || m_tradingFlag != 0)
            continue;
        const int stat = kGameModeStatIds[slot];
        const uint8_t packet[5] = {kStatRaisePacket & 0xFF, kStatRaisePacket >> 8, static_cast<uint8_t>(stat),
                                   static_cast<uint8_t>(stat >> 8), 1};
        GameModeSend(packet, 5);
        --m_pendingStatRaises[slot];
    }
}

int CGameMode::SendMsg(int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (GameMsgTable::Of(msg))
    {
    case GameMsgTable::PASS_ON:
        return CMode::SendMsg(msg, a, b, c, 0);
    case GameMsgTable::ANSWER_ZERO:
        return 0;
    default:
        break;
    }
    // Message 9 answers the world name's address, which a 32-bit result cannot carry
    // here: callers read it with GetWorldNameText instead.
    return CGameMsgHandlers::Instance().Handle(*this, msg, a, b, c, d);
}

ChatRoomInfo CGameMode::CurrentChatRoom() const
{
    ChatRoomInfo room;
    room.title = m_chatRoomTitle;
    room.password = m_chatRoomPassword;
    room.type = m_chatRoomValues[0];
    room.memberCount = m_chatRoomValues[1];
    room.memberLimit = m_chatRoomValues[2];
    room.roomId = m_chatRoomValues[3];
    return room;
}

void CGameMode::SetCurrentChatRoom(const ChatRoomInfo& room)
{
    m_chatRoomTitle = room.title;
    m_chatRoomPassword = room.password;
    m_chatRoomValues = {room.type, room.memberCount, room.memberLimit, room.roomId};
}
