#include "entry/GameModeWiring.h"
#include "entry/GameBalloons.h"
#include "entry/ReplayWiring.h"

#include "3dlib/CTexMgr.h"
#include "3dlib/RenderGlobals.h"
#include "actor/ActorHooks.h"
#include "actor/CDummyEffectLauncher.h"
#include "actor/CGameActor.h"
#include "actor/CMousePointer.h"
#include "actor/CPc.h"
#include "actor/ObjectHooks.h"
#include "actor/ScreenWave.h"
#include "actor/VelEffectViewHooks.h"
#include "app/CModeMgr.h"
#include "app/ManagerSingletons.h"
#include "app/login/CLoginMode.h"
#include "app/login/CLoginSession.h"
#include "app/login/LoginGlobals.h"
#include "contents/CRodexMailStore.h"
#include "data/quest/CRenewQuestMgr.h"
#include "data/social/CClanInfo.h"
#include "data/social/CGuildInfo.h"
#include "data/social/CWhisperBlockMgr.h"
#include "effect/CEffectMgr.h"
#include "effect/launcher/CRollingCutterVelEffect.h"
#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/CFootprintSpawner.h"
#include "foundation/shell/CShellHooks.h"
#include "foundation/text/MsgStringTable.h"
#include "game/chatcmd/CChatCommandExecutor.h"
#include "game/chatcmd/CChatLog.h"
#include "game/chatcmd/CCmdSwitchTable.h"
#include "game/chatcmd/ChatCommandArgs.h"
#include "game/handlers/StatusPanelRefresh.h"
#include "game/handlers/WindowControlPackets.h"
#include "game/mode/CFramePacer.h"
#include "game/mode/CGameMode.h"
#include "game/mode/CPartialShutDownSchedule.h"
#include "game/mode/CTimeScheduler.h"
#include "game/mode/ItemSessionValues.h"
#include "game/mode/CTimerClock.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/LoginHandOver.h"
#include "game/mode/MinimapPainter.h"
#include "session/CPingLog.h"
#include "game/replay/CReplayStream.h"
#include "session/CSessionMgr.h"
#include "ui/CBinkPlayer.h"
#include "windows/npc/UIIllustWnd.h"
#include "ui/CCooltimerMgr.h"
#include "ui/UIManagerHooks.h"
#include "ui/UITagTextHooks.h"
#include "ui/UIWindowMgr.h"
#include "controls/balloons/UIVerticalNameBalloonText.h"
#include "windows/hud/UIPlayerHpSpGage.h"
#include "windows/hud/UIStatusIconTooltip.h"
#include "windows/events/UITipOfTheDayWnd.h"
#include "windows/system/UIWaitWnd.h"
#include "world/CVideoTexture.h"
#include "world/CVideoTextureList.h"
#include "world/CView.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"
#include "maps/CPathFinder.h"

#include <memory>
#include <string>
#include <thread>

namespace
{

// What the last character left behind goes before the select window shows again.
void ResetForCharacterSelect(bool wholeCharacter)
{
    CSessionMgr& session = g_sessionMgr;
    g_screenWave.counter = 0;
    session.m_mapPropertyType = 0;
    session.SetAmmoIndex(0);
    if (!wholeCharacter)
        return;
    session.SetNoticeToggle(0);
    g_renewQuestMgr.ClearOngoingQuests();
    session.SetEquipWindowValue(0);
    if (g_rodexMailStore)
        g_rodexMailStore->Clear();
    session.ClearStoreSearchResults();
    session.ClearCarriedItems();
    // The next character's bag opens its personal tab in the order of its items.
    g_itemSession.personalTabSorted = 0;
}

} // namespace

void WireGameMode()
{
    WireReplay();
    g_loginServices.characterSelectReset = ResetForCharacterSelect;
    g_loginServices.noteMapEntry = [](const std::string& server, const std::string& ip, const std::string& map) {
        CPingLog::Instance().NoteMapEntry(server, ip, map);
    };
    g_modeMgr.SetFactory(CModeMgr::MODE_GAME, []() -> CMode* {
        // The first map after a login takes the account and character from the login;
        // later maps keep what the game has changed since. The map's reset clears the flag.
        // A replay's playback brings its own character.
        if (g_firstMapEntry && g_replayPlaying != 1)
            HandOverLoginSession(g_loginSession, g_sessionMgr);
        return new CGameMode;
    });
    if (ManagerStep* step = FindManagerStep("CTimeScheduler"))
        step->create = [] { return CTimeScheduler::CreateInstance(); };
    SetManagerDestroy("CTimeScheduler", [] { CTimeScheduler::DestroyInstance(); });
    // The login's frames run the schedules too: a countdown the login started goes on there.
    g_loginServices.runSchedules = [] {
        if (CTimeScheduler* scheduler = CTimeScheduler::GetInstance())
            scheduler->Process();
    };
    g_shellHooks.session.startShutdownCountdown = [](int32_t targetTime, int32_t value) {
        CTimeScheduler* scheduler = CTimeScheduler::GetInstance();
        if (!scheduler)
            return;
        auto countdown = std::make_unique<CPartialShutDownSchedule>(value, 3600, CSchedule::REPEAT);
        countdown->SetTimes(targetTime, value);
        scheduler->AddSchedule(countdown.release());
    };
    if (ManagerStep* step = FindManagerStep("CCooltimerMgr"))
        step->create = [] {
            const bool made = CCooltimerMgr::CreateInstance();
            // The overlays run on the clock of the timed statuses and cooldowns, which
            // follows a replay while it plays.
            if (made)
                CCooltimerMgr::GetInstance()->SetClock([] { return CTimerClock::Now(); });
            return made;
        };
    SetManagerDestroy("CCooltimerMgr", [] { CCooltimerMgr::DestroyInstance(); });
    g_framePacer.SetFrameRate(60);
    g_shellHooks.render.resetFrameBase = [] { g_framePacer.ResetFrameClock(); };

    auto& g = g_gameModeHooks;
    g.processEffects = [] {
        if (g_effectMgr)
            g_effectMgr->ProcessAll();
    };
    g.makeMousePointer = [](CWorld&) -> CGameObject* { return new CMousePointer; };
    g.showPlayTimeNotice = ShowPlayTimeNotice;
    g.showAnnouncement = ShowAnnouncement;
    g.showTextBalloon = ShowGameTextBalloon;
    g.showTopLines = ShowTopLines;
    g.makeStatusTooltip = []() -> IStatusTooltip* { return UIStatusIconTooltip::Make(); };
    // The picture gauge under the player, fed the session's HP and SP.
    g.makeHpSpGauge = []() -> UIWindow* {
        auto* gauge = new UIPlayerHpSpGage;
        gauge->Create(UIPlayerHpSpGage::kWidth, UIPlayerHpSpGage::kHeight);
        gauge->SetHpGetters([] { return static_cast<int64_t>(g_sessionMgr.m_hp); },
                            [] { return static_cast<int64_t>(g_sessionMgr.m_maxHp); });
        gauge->SetSpGetters([] { return static_cast<int64_t>(g_sessionMgr.m_sp); },
                            [] { return static_cast<int64_t>(g_sessionMgr.m_maxSp); });
        return gauge;
    };
    g.processInput = [](CGameMode& mode) { mode.ProcessInput(); };
    g.drawMinimap = PaintMinimapDraw;
    g.showIllustration = [](UIWindow* window, const std::string& picture, int code) {
        if (auto* illust = dynamic_cast<UIIllustWnd*>(window))
            illust->ShowForCode(picture, code, g_windowMgr.m_screenWidth, g_windowMgr.m_screenHeight);
    };
    // Typed chat goes by the chat window's mode: guild, party or clan chat while the
    // player has one, otherwise normal chat. The guild is the player's guild record's: an
    // expelled player keeps the guild's mark over the head until the next look packet.
    g_uiManagerHooks.chatMessage = [] {
        const int chatMode = CChatCommandExecutor::s_chatSendMode;
        if (chatMode == 2 && g_guildInfo.guildId != 0)
            return 129;
        if (chatMode == 1 && g_sessionMgr.GetPartyMemberCount() != 0)
            return 66;
        if (chatMode == 3 && g_clanInfo.clanId != 0)
            return 289;
        return 6;
    };
    // The window under a drop point is offered the drop by the play bars' hook
    // (PlayBarWindows::InstallHooks), with the drag record built from the game's drag.
    // Name balloons by layout: written across, or in columns; the window manager owns them.
    g.makeNameBalloon = [](bool vertical) -> INameBalloon* {
        UINameBalloonText* balloon = vertical ? new UIVerticalNameBalloonText : new UINameBalloonText;
        balloon->Create(8, 8);
        g_windowMgr.AddWindowToList(balloon);
        return balloon;
    };
    // A map's effect objects of ids the effect manager does not know are launcher effects
    // on a place of their own, kept as long as the map (or their effect) lasts.
    g_worldHooks.startEffectLauncher = [](int effectId, const Vec3f& position) {
        if (auto* mode = dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode()))
            mode->SpawnEffectLauncher(position, effectId, CDummyEffectLauncher::kMapLifeFrames, 0);
    };
    // A quest link opens the quest window at its quest, as the server's window kind 6 does.
    g_uiTagTextHooks.openQuest = [](int questId) {
        if (auto* mode = dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode()))
            OpenWindowByKind(*mode, 6, static_cast<uint32_t>(questId));
    };
    // Actors ask the game mode for their emotions and marks.
    g_actorHooks.newMsgEffect = [](int kind, int64_t anchor, CGameObject* owner, uint8_t flag) -> CMsgEffect* {
        auto* mode = dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode());
        return mode ? mode->NewMsgEffect(kind, anchor, owner, flag) : nullptr;
    };
    g_actorHooks.newEmotionEffect = [](int64_t anchor, int emotion, CGameObject* owner) -> CMsgEffect* {
        auto* mode = dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode());
        return mode ? mode->NewEmotionEffect(anchor, emotion, owner) : nullptr;
    };
    g_actorHooks.removeActorWindow = [](UIWindow* window) {
        if (auto* mode = dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode()))
            mode->RemoveActorWindow(window);
    };
    g.showWaitMessage = [](int msgId) {
        g_windowMgr.MakeWindow(6);
        if (auto* wait = dynamic_cast<UIWaitWnd*>(g_windowMgr.GetWindow(6)))
            wait->SetMessage(MsgStr(msgId));
    };
    g.tipsAtStartup = [] {
        UITipOfTheDayWnd::LoadStartupSetting();
        return g_showTipsAtStartup != 0;
    };
    g.deleteAllEffects = [] {
        if (g_effectMgr)
            g_effectMgr->DeleteAllEffects();
    };
    // The older entry forms' effect flags: their view word is the actor's level.
    g.updateActorEffects = [](CGameActor& actor, int option, int effectBits) {
        CGameMode::ApplyEffectFlagsTo(actor, option, actor.viewId, effectBits);
    };
    // A change of the player's statuses rebuilds the player's status icon panel.
    g.refreshStatusEffect = [] {
        auto* mode = dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode());
        RefreshPlayerStatusPanel(mode ? mode->GetWorld() : nullptr);
    };

    // A texture named for a video is made at the video's size once the world's video list
    // opens it (main thread only: the list belongs to the world's thread).
    g_texMgr.SetVideoSource([mainThread = std::this_thread::get_id()](const char* name, int32_t& width,
                                                                      int32_t& height) {
        if (std::this_thread::get_id() != mainThread || !name)
            return false;
        auto* mode = dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode());
        CWorld* world = mode ? mode->GetWorld() : nullptr;
        auto* videos = world ? dynamic_cast<CVideoTextureList*>(world->GetVideoList()) : nullptr;
        CVideoTexture* video = videos ? videos->GetOrCreate(name, 1) : nullptr;
        const IVideoStream* stream = video && video->GetPlayer() ? video->GetPlayer()->GetHandle() : nullptr;
        if (!stream)
            return false;
        width = stream->Width();
        height = stream->Height();
        return true;
    });

    // Actors read the frame's ticks, the game mode's world and its camera's turn.
    g_actorHooks.elapsedTicks = [] { return g_frameTickCount; };
    g_actorHooks.currentWorld = []() -> CWorld* {
        auto* mode = dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode());
        return mode ? mode->GetWorld() : nullptr;
    };
    // A carrier's launches make launcher effects; a handle the session keeps is the
    // launcher effect itself, which its carrier sees through its effect interface.
    g_actorHooks.makeVelEffect = [] {
        auto* effect = new CVelEffect;
        return VelEffectMade{effect, effect};
    };
    g_actorHooks.makeRollingCutterVelEffect = [] {
        auto* effect = new CRollingCutterVelEffect;
        return VelEffectMade{effect, effect};
    };
    g_velEffectViewHooks.carrierView = [](CVelEffect* effect) -> IVelEffect* { return effect; };
    // A player character that leaves footprints leaves them in the game mode's world, on
    // carriers of their own, on the frames with a tick.
    g_actorHooks.spawnFootprints = [](CGameActor& actor, int kind) {
        auto* pc = dynamic_cast<CPc*>(&actor);
        auto* mode = dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode());
        if (!pc || !mode)
            return;
        CFootprintSpawner::Spawn(*pc, kind, g_frameTickCount,
                                 [mode](const Vec3f& at, int effectId, int lifeFrames, int direction) {
                                     CFootprintSpawner::PlaceInMode(*mode, at, effectId, lifeFrames, direction);
                                 });
    };
    // The renderer's battlefield board and the windows' map rules ask the running map.
    g_frameOverlayHooks.isBattlefieldMap = [] {
        auto* mode = dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode());
        return mode && mode->GetWorld() && mode->GetWorld()->IsBattlefieldMap();
    };
    g_uiManagerHooks.currentMapType = [] {
        return g_modeMgr.GetGameMode() ? g_sessionMgr.m_mapPropertyType : -1;
    };
    // The window factory asks the running mode whether the minimap zoom window comes
    // back, and a new minimap window gets the NPC quest marks.
    g_uiManagerHooks.minimapZoomOn = [] {
        auto* mode = dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode());
        return mode && mode->m_minimapZoomFlag != 0;
    };
    g_uiManagerHooks.minimapMade = [](UIWindow* minimap) {
        if (auto* mode = dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode()))
            mode->ResendQuestMarks(minimap);
    };
    // Items that fall to the ground are listed with the game mode.
    g_objectHooks.addGroundItemId = [](int objectId) {
        if (auto* mode = dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode()))
            mode->AddGroundItemId(objectId);
    };
    g_actorHooks.pathFinder = []() -> CPathFinder* {
        auto* mode = dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode());
        return mode ? &mode->GetPathFinder() : nullptr;
    };
    g_actorHooks.setTrackedValues = [](int first, int second) {
        if (auto* mode = dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode()))
            mode->SetTrackedValues(first, second);
    };
    g_actorHooks.viewTurn = [](float& turn) {
        auto* mode = dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode());
        if (!mode || !mode->GetView())
            return false;
        turn = mode->GetView()->GetLongitude();
        return true;
    };
    g_actorHooks.viewMatrixAtLongitude = [](float longitude, Matrix& out) {
        auto* mode = dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode());
        if (!mode || !mode->GetView())
            return false;
        mode->GetView()->BuildViewMatrixAtLongitude(&out, longitude);
        return true;
    };
    // Chat commands by number, the whisper-block names the server learns again on a new
    // map server, and the option scripts' view of the commands' switches.
    g.runChatCommand = [](CGameMode& mode, int command, const char* argument) {
        ChatCommandArgs args;
        args.first = argument ? argument : "";
        mode.ExecuteChatCommand(command, &args);
    };
    g.whisperBlockNames = [] { return CWhisperBlockMgr::Instance().Names(); };
    // The chat log of "/autosavechat": on while that switch is, one line at a time.
    g.chatAutoSaveOn = [] { return CCmdSwitchTable::Instance().Get(CCmdSwitchTable::kChatLogCommand) != 0; };
    // Leaving a map puts the log on the disk; recording goes on in the same file on the
    // next map (a closed log would be made anew under the next free name).
    g.closeChatLog = [] { CChatLog::Instance().Flush(); };
    g.writeChatLog = [](const std::string& line) { CChatLog::Instance().WriteLine(line); };
    g_shellHooks.scripts.setCmdOnOff = [](const std::string& name, int value) { CGameMode::SetCmdOnOff(name, value); };
    g_shellHooks.scripts.getCmdOnOff = [](const std::string& name) {
        const int* value = CGameMode::GetCmdOnOffValue(name).second;
        return value ? *value : -1;
    };
}
