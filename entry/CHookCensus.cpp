#include "entry/CHookCensus.h"
#include "app/login/CLoginMode.h"
#include "foundation/shell/CShellHooks.h"

#include "3dlib/RenderDeviceInfo.h"
#include "3dlib/RenderGlobals.h"
#include "3dlib/CRenderTargetView.h"
#include "actor/ActorEffectHooks.h"
#include "actor/ActorHooks.h"
#include "actor/ActorOverlayHooks.h"
#include "actor/ObjectHooks.h"
#include "actor/VelEffectViewHooks.h"
#include "data/signboard/CSignBoardMgr.h"
#include "foundation/data/ItemRecordHooks.h"
#include "foundation/language/CLanguage.h"
#include "foundation/text/CTagMgr.h"
#include "foundation/text/CTipList.h"
#include "game/handlers/ContentPacketHooks.h"
#include "game/handlers/SkillActionHooks.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/ItemWindowHooks.h"
#include "game/mode/WindowPacketHooks.h"
#include "resource/C3dWorldRes.h"
#include "resource/CEZeffectRes.h"
#include "resource/CGrannyAnimBank.h"
#include "resource/CResMgr.h"
#include "session/CSessionMgr.h"
#include "ui/UIManagerHooks.h"
#include "ui/UIReplayHooks.h"
#include "ui/UISnapHooks.h"
#include "ui/UITagTextHooks.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowIdTable.h"
#include "controls/common/UIControlHooks.h"
#include "world/WorldHooks.h"
#include "maps/CPathFinder.h"
#include "maps/CWeatherMgr.h"

#include <cstring>
#include <functional>
#include <map>

namespace
{

// The tables hold std::function entries only, so their sizes count their entries: a
// member added to a table and not to the census stops the build here.
template <typename Table> constexpr size_t EntryCount()
{
    static_assert(sizeof(Table) % sizeof(std::function<void()>) == 0,
                  "a hook table holds std::function only");
    return sizeof(Table) / sizeof(std::function<void()>);
}
static_assert(EntryCount<CShellHooks::Render>() == 24, "count every render hook below");
static_assert(EntryCount<CShellHooks::Windows>() == 16, "count every window hook below");
static_assert(EntryCount<CShellHooks::Resources>() == 10, "count every resource hook below");
static_assert(EntryCount<CShellHooks::Session>() == 14, "count every session hook below");
static_assert(EntryCount<CShellHooks::Data>() == 5, "count every data hook below");
static_assert(EntryCount<CShellHooks::Files>() == 3, "count every file hook below");
static_assert(EntryCount<CShellHooks::Language>() == 5, "count every language hook below");
static_assert(EntryCount<CShellHooks::World>() == 1, "count every world hook below");
static_assert(EntryCount<CShellHooks::Scripts>() == 10, "count every script hook below");
static_assert(EntryCount<CShellHooks::Web>() == 3, "count every web hook below");
static_assert(EntryCount<RendererHooks>() == 4, "count every renderer hook below");
static_assert(EntryCount<FrameOverlayHooks>() == 4, "count every frame overlay hook below");
static_assert(EntryCount<MotionDrawHooks>() == 2, "count every motion drawing hook below");
static_assert(EntryCount<RenderTargetWindowHooks>() == 2, "count every render-target window hook below");
static_assert(EntryCount<RegistryValueWriter>() == 3, "count every registry writer hook below");
static_assert(EntryCount<WorldHooks>() == 13, "count every world hook below");
static_assert(EntryCount<ActorHooks>() == 23, "count every actor hook below");
static_assert(EntryCount<ObjectHooks>() == 9, "count every object hook below");
static_assert(EntryCount<ActorEffectHooks>() == 16, "count every actor effect hook below");
static_assert(EntryCount<GameModeHooks>() == 38, "count every game mode hook below");
static_assert(EntryCount<SkillActionHooks>() == 10, "count every skill action hook below");
static_assert(EntryCount<ContentPacketHooks>() == 3, "count every content packet hook below");
static_assert(EntryCount<WindowPacketHooks>() == 8, "count every window packet hook below");
static_assert(EntryCount<ActorOverlayHooks>() == 7, "count every actor overlay hook below");
static_assert(EntryCount<VelEffectViewHooks>() == 1, "count every launcher view hook below");
static_assert(EntryCount<UIControlHooks>() == 7, "count every control hook below");
static_assert(EntryCount<ItemRecordHooks>() == 4, "count every item record hook below");
static_assert(EntryCount<CSignBoardMgr::Hooks>() == 2, "count every signboard hook below");
static_assert(EntryCount<UIManagerHooks>() == 24, "count every window manager hook below");
static_assert(EntryCount<UISnapHooks>() == 11, "count every snap hook below");
static_assert(EntryCount<UIReplayHooks>() == 9, "count every window replay hook below");
static_assert(EntryCount<UITagTextHooks>() == 11, "count every tagged text hook below");

} // namespace

#define VK_HOOK(prefix, table, member)                                                                       \
    CHookCensus::Entry                                                                                       \
    {                                                                                                        \
        prefix #member, static_cast<bool>((table).member)                                                    \
    }

std::vector<CHookCensus::Entry> CHookCensus::List()
{
    const CShellHooks& h = g_shellHooks;
    std::vector<Entry> out = {
        VK_HOOK("render.", h.render, init),
        VK_HOOK("render.", h.render, createRenderer),
        VK_HOOK("render.", h.render, saveDeviceChoice),
        VK_HOOK("render.", h.render, destroyRenderer),
        VK_HOOK("render.", h.render, shutdown),
        VK_HOOK("render.", h.render, flipToGdiSurface),
        VK_HOOK("render.", h.render, clearBackground),
        VK_HOOK("render.", h.render, backupScreen),
        VK_HOOK("render.", h.render, restoreScreen),
        VK_HOOK("render.", h.render, drawBlackRect),
        VK_HOOK("render.", h.render, drawScene),
        VK_HOOK("render.", h.render, flip),
        VK_HOOK("render.", h.render, flipUnlessRepeated),
        VK_HOOK("render.", h.render, present),
        VK_HOOK("render.", h.render, isFullScreen),
        VK_HOOK("render.", h.render, screenWidth),
        VK_HOOK("render.", h.render, screenHeight),
        VK_HOOK("render.", h.render, addQuad),
        VK_HOOK("render.", h.render, calcZFromRhw),
        VK_HOOK("render.", h.render, drawTextOnBackBuffer),
        VK_HOOK("render.", h.render, saveScreenShot),
        VK_HOOK("render.", h.render, releaseTextures),
        VK_HOOK("render.", h.render, clearTextureAtlas),
        VK_HOOK("render.", h.render, resetFrameBase),

        VK_HOOK("windows.", h.windows, sendMsg),
        VK_HOOK("windows.", h.windows, isModalLoopRunning),
        VK_HOOK("windows.", h.windows, showBalloon),
        VK_HOOK("windows.", h.windows, moveBalloon),
        VK_HOOK("windows.", h.windows, removeBalloon),
        VK_HOOK("windows.", h.windows, drawBitmap),
        VK_HOOK("windows.", h.windows, freeWallpaper),
        VK_HOOK("windows.", h.windows, removeAllWindows),
        VK_HOOK("windows.", h.windows, saveWindowInfo),
        VK_HOOK("windows.", h.windows, setScreenSize),
        VK_HOOK("windows.", h.windows, loadWindowInfo),
        VK_HOOK("windows.", h.windows, onKeyDown),
        VK_HOOK("windows.", h.windows, textInputActive),
        VK_HOOK("windows.", h.windows, passCharToEdit),
        VK_HOOK("windows.", h.windows, resetChatInput),
        VK_HOOK("windows.", h.windows, onTextKeyDown),

        VK_HOOK("resources.", h.resources, exists),
        VK_HOOK("resources.", h.resources, cursorMotionCount),
        VK_HOOK("resources.", h.resources, drawCursorFrame),
        VK_HOOK("resources.", h.resources, bitmapPixel),
        VK_HOOK("resources.", h.resources, bitmapSize),
        VK_HOOK("resources.", h.resources, unloadType),
        VK_HOOK("resources.", h.resources, unloadAll),
        VK_HOOK("resources.", h.resources, unloadUnlocked),
        VK_HOOK("resources.", h.resources, loadNameTable),
        VK_HOOK("resources.", h.resources, preloadModel),

        VK_HOOK("session.", h.session, reset),
        VK_HOOK("session.", h.session, init),
        VK_HOOK("session.", h.session, saveOptions),
        VK_HOOK("session.", h.session, saveWithoutDisplay),
        VK_HOOK("session.", h.session, accountId),
        VK_HOOK("session.", h.session, serverName),
        VK_HOOK("session.", h.session, setStateFlag),
        VK_HOOK("session.", h.session, stateFlag),
        VK_HOOK("session.", h.session, stopToggledSkill),
        VK_HOOK("session.", h.session, resetForLogin),
        VK_HOOK("session.", h.session, resetLoginFlags),
        VK_HOOK("session.", h.session, shutdown),
        VK_HOOK("session.", h.session, startShutdownCountdown),
        VK_HOOK("session.", h.session, reloadLanguageTables),

        VK_HOOK("data.", h.data, clearGuildRecord),
        VK_HOOK("data.", h.data, resetEntryQueue),
        VK_HOOK("data.", h.data, loadNavigationSettings),
        VK_HOOK("data.", h.data, saveNavigationSettings),
        VK_HOOK("data.", h.data, destroyMapInfo),

        VK_HOOK("files.", h.files, load),
        VK_HOOK("files.", h.files, addPak),
        VK_HOOK("files.", h.files, setReadFolder),

        VK_HOOK("language.", h.language, select),
        VK_HOOK("language.", h.language, onImeMessage),
        VK_HOOK("language.", h.language, onChar),
        VK_HOOK("language.", h.language, onProcessKey),
        VK_HOOK("language.", h.language, localizedPath),

        VK_HOOK("world.", h.world, addMapWeather),

        VK_HOOK("scripts.", h.scripts, setCmdOnOff),
        VK_HOOK("scripts.", h.scripts, getCmdOnOff),
        VK_HOOK("scripts.", h.scripts, addTreeSkill),
        VK_HOOK("scripts.", h.scripts, addNeedSkill),
        VK_HOOK("scripts.", h.scripts, setEffectInfo),
        VK_HOOK("scripts.", h.scripts, setEffectWord),
        VK_HOOK("scripts.", h.scripts, addDavivServiceMap),
        VK_HOOK("scripts.", h.scripts, addMiniMapException),
        VK_HOOK("scripts.", h.scripts, addEntryQueue),
        VK_HOOK("scripts.", h.scripts, addToWindow),

        VK_HOOK("web.", h.web, requestSaveAndClose),
        VK_HOOK("web.", h.web, pendingRequests),
        VK_HOOK("web.", h.web, processResponses),

        // The login mode's services (its windows, texts, ciphers and the web work).
        VK_HOOK("login.", g_loginServices, windows),
        VK_HOOK("login.", g_loginServices, msgStr),
        VK_HOOK("login.", g_loginServices, encryptLoginBlock32),
        VK_HOOK("login.", g_loginServices, encryptLoginBlock24),
        VK_HOOK("login.", g_loginServices, encryptDefaultKey24),
        VK_HOOK("login.", g_loginServices, openUrl),
        VK_HOOK("login.", g_loginServices, processAsyncWork),
        VK_HOOK("login.", g_loginServices, runSchedules),
        VK_HOOK("login.", g_loginServices, setAwayText),
        VK_HOOK("login.", g_loginServices, mapDisplayName),
        VK_HOOK("login.", g_loginServices, setArabicInterface),
        VK_HOOK("login.", g_loginServices, startOpeningVideo),
        VK_HOOK("login.webData.", g_loginServices.webData, reset),
        VK_HOOK("login.webData.", g_loginServices.webData, tokenReceived),
        VK_HOOK("login.webData.", g_loginServices.webData, accountEntersCharServer),
        VK_HOOK("login.webData.", g_loginServices.webData, characterEntersMapServer),
        VK_HOOK("login.", g_loginServices, newLoginConnection),
        VK_HOOK("login.", g_loginServices, noteMapEntry),
        VK_HOOK("login.", g_loginServices, charServerEntry),
        VK_HOOK("login.", g_loginServices, characterSelectReset),

        // What the renderers and the render-target window ask above them.
        VK_HOOK("renderer.", g_rendererHooks, isPlayerInState3),
        VK_HOOK("renderer.", g_rendererHooks, flushDeletedEffects),
        VK_HOOK("renderer.", g_rendererHooks, worldBackgroundFog),
        VK_HOOK("renderer.", g_rendererHooks, crashBreadcrumb),
        VK_HOOK("overlay.", g_frameOverlayHooks, isBattlefieldMap),
        VK_HOOK("overlay.", g_frameOverlayHooks, drawTexture),
        VK_HOOK("overlay.", g_frameOverlayHooks, battlefieldScore),
        VK_HOOK("overlay.", g_frameOverlayHooks, drawScoreDigit),
        VK_HOOK("motionDraw.", g_motionDrawHooks, palette),
        VK_HOOK("motionDraw.", g_motionDrawHooks, forEachLayer),
        VK_HOOK("renderTargetWindow.", g_renderTargetWindowHooks, makeCharacter),
        VK_HOOK("renderTargetWindow.", g_renderTargetWindowHooks, launchEffect),
        VK_HOOK("renderRegistry.", g_renderRegistryWriter, openKey),
        VK_HOOK("renderRegistry.", g_renderRegistryWriter, write),
        VK_HOOK("renderRegistry.", g_renderRegistryWriter, closeKey),

        // What the world and the actors ask of the levels above them.
        VK_HOOK("worldHooks.", g_worldHooks, makePlayer),
        VK_HOOK("worldHooks.", g_worldHooks, setupPlayer),
        VK_HOOK("worldHooks.", g_worldHooks, deleteAllEffects),
        VK_HOOK("worldHooks.", g_worldHooks, renderEffects),
        VK_HOOK("worldHooks.", g_worldHooks, drawRouteOnGround),
        VK_HOOK("worldHooks.", g_worldHooks, showLoadingProgress),
        VK_HOOK("worldHooks.", g_worldHooks, isRegisteredEffect),
        VK_HOOK("worldHooks.", g_worldHooks, launchMapEffect),
        VK_HOOK("worldHooks.", g_worldHooks, startEffectLauncher),
        VK_HOOK("worldHooks.", g_worldHooks, loadEffectToolData),
        VK_HOOK("worldHooks.", g_worldHooks, launchCloud),
        VK_HOOK("worldHooks.", g_worldHooks, drawMapBanner),
        VK_HOOK("worldHooks.", g_worldHooks, characterLayerNames),
        VK_HOOK("actorHooks.", g_actorHooks, viewTurn),
        VK_HOOK("actorHooks.", g_actorHooks, viewMatrixAtLongitude),
        VK_HOOK("actorHooks.", g_actorHooks, replayDelayFactor),
        VK_HOOK("actorHooks.", g_actorHooks, elapsedTicks),
        VK_HOOK("actorHooks.", g_actorHooks, currentWorld),
        VK_HOOK("actorHooks.", g_actorHooks, frameDelay),
        VK_HOOK("actorHooks.", g_actorHooks, frameCount),
        VK_HOOK("actorHooks.", g_actorHooks, isRegisteredEffect),
        VK_HOOK("actorHooks.", g_actorHooks, removeEffect),
        VK_HOOK("actorHooks.", g_actorHooks, removeEffectByKey),
        VK_HOOK("actorHooks.", g_actorHooks, makeVelEffect),
        VK_HOOK("actorHooks.", g_actorHooks, makeRollingCutterVelEffect),
        VK_HOOK("actorHooks.", g_actorHooks, pathFinder),
        VK_HOOK("actorHooks.", g_actorHooks, gameModeMsg),
        VK_HOOK("actorHooks.", g_actorHooks, newMsgEffect),
        VK_HOOK("actorHooks.", g_actorHooks, newEmotionEffect),
        VK_HOOK("actorHooks.", g_actorHooks, setTrackedValues),
        VK_HOOK("actorHooks.", g_actorHooks, removeActorWindow),
        VK_HOOK("actorHooks.", g_actorHooks, requestGuildEmblem),

        // What the game mode asks of the levels above it.
        VK_HOOK("gameMode.", g_gameModeHooks, processEffects),
        VK_HOOK("gameMode.", g_gameModeHooks, deleteAllEffects),
        VK_HOOK("gameMode.", g_gameModeHooks, makeMousePointer),
        VK_HOOK("gameMode.", g_gameModeHooks, processInput),
        VK_HOOK("gameMode.", g_gameModeHooks, runChatCommand),
        VK_HOOK("gameMode.", g_gameModeHooks, showAnnouncement),
        VK_HOOK("gameMode.", g_gameModeHooks, showPlayTimeNotice),
        VK_HOOK("gameMode.", g_gameModeHooks, addPlayerName),
        VK_HOOK("gameMode.", g_gameModeHooks, whisperBlockNames),
        VK_HOOK("gameMode.", g_gameModeHooks, chatAutoSaveOn),
        VK_HOOK("gameMode.", g_gameModeHooks, closeChatLog),
        VK_HOOK("gameMode.", g_gameModeHooks, resetReplayCounters),
        VK_HOOK("gameMode.", g_gameModeHooks, stopReplayRecording),
        VK_HOOK("gameMode.", g_gameModeHooks, recordWhisperEvent),
        VK_HOOK("gameMode.", g_gameModeHooks, showIllustration),
        VK_HOOK("gameMode.", g_gameModeHooks, updateActorEffects),
        VK_HOOK("gameMode.", g_gameModeHooks, writeChatLog),
        VK_HOOK("gameMode.", g_gameModeHooks, setQuestFlag),
        VK_HOOK("gameMode.", g_gameModeHooks, storeOngoingQuest),
        VK_HOOK("gameMode.", g_gameModeHooks, refreshQuestWindows),
        VK_HOOK("gameMode.", g_gameModeHooks, setExpandedBarterItems),
        VK_HOOK("gameMode.", g_gameModeHooks, refreshStatusEffect),
        VK_HOOK("gameMode.", g_gameModeHooks, isAutoFeedingPet),
        VK_HOOK("gameMode.", g_gameModeHooks, dropOnWindow),
        VK_HOOK("gameMode.", g_gameModeHooks, stopPartyRecruiting),
        VK_HOOK("gameMode.", g_gameModeHooks, deletePartyBoardEntry),
        VK_HOOK("gameMode.", g_gameModeHooks, makeHpSpGauge),
        VK_HOOK("gameMode.", g_gameModeHooks, macroReporterPicking),
        VK_HOOK("gameMode.", g_gameModeHooks, macroReportActor),
        VK_HOOK("gameMode.", g_gameModeHooks, macroReportRange),
        VK_HOOK("gameMode.", g_gameModeHooks, slotSkill),
        VK_HOOK("gameMode.", g_gameModeHooks, makeNameBalloon),
        VK_HOOK("gameMode.", g_gameModeHooks, makeStatusTooltip),
        VK_HOOK("gameMode.", g_gameModeHooks, showTextBalloon),
        VK_HOOK("gameMode.", g_gameModeHooks, showTopLines),
        VK_HOOK("gameMode.", g_gameModeHooks, drawMinimap),
        VK_HOOK("gameMode.", g_gameModeHooks, showWaitMessage),
        VK_HOOK("gameMode.", g_gameModeHooks, tipsAtStartup),

        // What the skill packets ask of the skill actions.
        VK_HOOK("skillAction.", g_skillActionHooks, onSkillUsed),
        VK_HOOK("skillAction.", g_skillActionHooks, onGroundSkillUsed),
        VK_HOOK("skillAction.", g_skillActionHooks, onSkillEffect),
        VK_HOOK("skillAction.", g_skillActionHooks, startCast),
        VK_HOOK("skillAction.", g_skillActionHooks, playCastVisual),
        VK_HOOK("skillAction.", g_skillActionHooks, castOnGround),
        VK_HOOK("skillAction.", g_skillActionHooks, skillName),
        VK_HOOK("skillAction.", g_skillActionHooks, isPlayerTargetSkill),
        VK_HOOK("skillAction.", g_skillActionHooks, isShiftTargetSkill),
        VK_HOOK("skillAction.", g_skillActionHooks, hasEfstAction),
        VK_HOOK("contentPackets.", g_contentPacketHooks, showAchievementBalloon),
        VK_HOOK("contentPackets.", g_contentPacketHooks, showQuestNoticeBalloon),
        VK_HOOK("contentPackets.", g_contentPacketHooks, dropInboxLetter),

        // What the window packets ask of the windows of the dialogs and events.
        VK_HOOK("windowPackets.", g_windowPacketHooks, showTip),
        VK_HOOK("windowPackets.", g_windowPacketHooks, setTalkLayoutMode),
        VK_HOOK("windowPackets.", g_windowPacketHooks, setAirplaneToolTip),
        VK_HOOK("windowPackets.", g_windowPacketHooks, setMacroTryState),
        VK_HOOK("windowPackets.", g_windowPacketHooks, captchaRegistered),
        VK_HOOK("windowPackets.", g_windowPacketHooks, addMacroReportActor),
        VK_HOOK("windowPackets.", g_windowPacketHooks, openAmountInput),
        VK_HOOK("windowPackets.", g_windowPacketHooks, restoreStatusRect),
        // What the shop, vending and item-processing packets ask of their windows.
        VK_HOOK("itemWindows.", g_itemWindowHooks, setUpShopMake),
        VK_HOOK("itemWindows.", g_itemWindowHooks, setShopMakeWaitState),
        VK_HOOK("itemWindows.", g_itemWindowHooks, isChoosingStallCell),
        VK_HOOK("itemWindows.", g_itemWindowHooks, chosenStallCell),
        VK_HOOK("itemWindows.", g_itemWindowHooks, chooseStallCell),
        VK_HOOK("itemWindows.", g_itemWindowHooks, answerStallCell),
        VK_HOOK("itemWindows.", g_itemWindowHooks, printShopList),
        VK_HOOK("itemWindows.", g_itemWindowHooks, setMyShopOpenLayout),
        VK_HOOK("itemWindows.", g_itemWindowHooks, setShopOpenTime),
        VK_HOOK("itemWindows.", g_itemWindowHooks, setGradeEnchantState),
        VK_HOOK("itemWindows.", g_itemWindowHooks, setGradeEnchantInfo),
        VK_HOOK("itemWindows.", g_itemWindowHooks, setRefineList),
        VK_HOOK("itemWindows.", g_itemWindowHooks, setRefiningStage),
        VK_HOOK("itemWindows.", g_itemWindowHooks, openEnchant),
        VK_HOOK("itemWindows.", g_itemWindowHooks, showEnchantResult),
        VK_HOOK("itemWindows.", g_itemWindowHooks, setRandomBoxValue),
        VK_HOOK("itemWindows.", g_itemWindowHooks, endRandomBoxWait),
        VK_HOOK("itemWindows.", g_itemWindowHooks, itemReformKnows),
        VK_HOOK("itemWindows.", g_itemWindowHooks, clearRefiningItem),
        VK_HOOK("itemWindows.", g_itemWindowHooks, clearGradeEnchantItem),
        VK_HOOK("itemWindows.", g_itemWindowHooks, addParaResultItem),
        VK_HOOK("actorHooks.", g_actorHooks, championApplyEffects),
        VK_HOOK("actorHooks.", g_actorHooks, makeWindow),
        VK_HOOK("actorHooks.", g_actorHooks, checkArrival),
        VK_HOOK("actorHooks.", g_actorHooks, spawnFootprints),
        VK_HOOK("velEffectView.", g_velEffectViewHooks, carrierView),
        VK_HOOK("actorOverlay.", g_actorOverlayHooks, makeWindow),
        VK_HOOK("actorOverlay.", g_actorOverlayHooks, setGaugeHp),
        VK_HOOK("actorOverlay.", g_actorOverlayHooks, setGaugeSp),
        VK_HOOK("actorOverlay.", g_actorOverlayHooks, setCastGaugeValue),
        VK_HOOK("actorOverlay.", g_actorOverlayHooks, hasPlayerGaugeValues),
        VK_HOOK("actorOverlay.", g_actorOverlayHooks, bindPlayerGauge),
        VK_HOOK("actorOverlay.", g_actorOverlayHooks, setBalloonText),

        // What ground items, skill units and small effect objects ask of the levels above.
        // What an item record looks up to compose its name.
        VK_HOOK("itemRecord.", g_itemRecordHooks, itemName),
        VK_HOOK("itemRecord.", g_itemRecordHooks, slotCount),
        VK_HOOK("itemRecord.", g_itemRecordHooks, cardTexts),
        VK_HOOK("itemRecord.", g_itemRecordHooks, playerName),
        VK_HOOK("signBoard.", CSignBoardMgr::s_hooks, worldName),
        VK_HOOK("signBoard.", CSignBoardMgr::s_hooks, place),

        VK_HOOK("objectHooks.", g_objectHooks, launchEffect),
        VK_HOOK("objectHooks.", g_objectHooks, hasEffects),
        VK_HOOK("objectHooks.", g_objectHooks, finishCaneEffect),
        VK_HOOK("objectHooks.", g_objectHooks, onUnitAppear),
        VK_HOOK("objectHooks.", g_objectHooks, onUnitRemove),
        VK_HOOK("objectHooks.", g_objectHooks, groundScopeSize),
        VK_HOOK("objectHooks.", g_objectHooks, itemDisplayName),
        VK_HOOK("objectHooks.", g_objectHooks, itemEffectId),
        VK_HOOK("objectHooks.", g_objectHooks, addGroundItemId),

        // What the actors' effects and statuses ask of the levels above.
        VK_HOOK("actorEffects.", g_actorEffectHooks, launchEffect),
        VK_HOOK("actorEffects.", g_actorEffectHooks, setEffectParam),
        VK_HOOK("actorEffects.", g_actorEffectHooks, hasEffect),
        VK_HOOK("actorEffects.", g_actorEffectHooks, killEffect),
        VK_HOOK("actorEffects.", g_actorEffectHooks, effectCall),
        VK_HOOK("actorEffects.", g_actorEffectHooks, sizeFactor),
        VK_HOOK("actorEffects.", g_actorEffectHooks, championSizeBonus),
        VK_HOOK("actorEffects.", g_actorEffectHooks, onStatus),
        VK_HOOK("actorEffects.", g_actorEffectHooks, onStatusRestore),
        VK_HOOK("actorEffects.", g_actorEffectHooks, keepsUserState),
        VK_HOOK("actorEffects.", g_actorEffectHooks, keepsMotionSpeed),
        VK_HOOK("actorEffects.", g_actorEffectHooks, keepsFacingOnGround),
        VK_HOOK("actorEffects.", g_actorEffectHooks, showsSkillUseEffect),
        VK_HOOK("actorEffects.", g_actorEffectHooks, onHit),
        VK_HOOK("actorEffects.", g_actorEffectHooks, skillActionMotions),
        VK_HOOK("actorEffects.", g_actorEffectHooks, playSound),

        // What the window manager asks of the windows, the snapping and the replays.
        VK_HOOK("uiManager.", g_uiManagerHooks, clearNewItemMarks),
        VK_HOOK("uiManager.", g_uiManagerHooks, uncheckStorageSubWindow),
        VK_HOOK("uiManager.", g_uiManagerHooks, clearListBoxTitleMarks),
        VK_HOOK("uiManager.", g_uiManagerHooks, navigationChangeSize),
        VK_HOOK("uiManager.", g_uiManagerHooks, navigationAutoCollapse),
        VK_HOOK("uiManager.", g_uiManagerHooks, resetMemorialDungeonState),
        VK_HOOK("uiManager.", g_uiManagerHooks, resetRouletteState),
        VK_HOOK("uiManager.", g_uiManagerHooks, minimapZoomOn),
        VK_HOOK("uiManager.", g_uiManagerHooks, minimapMade),
        VK_HOOK("uiManager.", g_uiManagerHooks, expandItemLinks),
        VK_HOOK("uiManager.", g_uiManagerHooks, drawWorldMapOverlay),
        VK_HOOK("uiManager.", g_uiManagerHooks, drawBasicButtons),
        VK_HOOK("uiManager.", g_uiManagerHooks, drawRouletteExtra),
        VK_HOOK("uiManager.", g_uiManagerHooks, currentMapType),
        VK_HOOK("uiManager.", g_uiManagerHooks, printChatLine),
        VK_HOOK("uiManager.", g_uiManagerHooks, playerHudEffect),
        VK_HOOK("uiManager.", g_uiManagerHooks, stopCompanionAI),
        VK_HOOK("uiManager.", g_uiManagerHooks, navigationActive),
        VK_HOOK("uiManager.", g_uiManagerHooks, stopNavigation),
        VK_HOOK("uiManager.", g_uiManagerHooks, chatMessage),
        VK_HOOK("uiManager.", g_uiManagerHooks, skillIdName),
        VK_HOOK("uiManager.", g_uiManagerHooks, newSubChatHistory),
        VK_HOOK("uiManager.", g_uiManagerHooks, snsCaptureRunning),
        VK_HOOK("uiManager.", g_uiManagerHooks, shopTitleSwitch),
        VK_HOOK("uiSnap.", g_uiSnapHooks, registerLeader),
        VK_HOOK("uiSnap.", g_uiSnapHooks, registerWindow),
        VK_HOOK("uiSnap.", g_uiSnapHooks, unregisterWindow),
        VK_HOOK("uiSnap.", g_uiSnapHooks, isRegistered),
        VK_HOOK("uiSnap.", g_uiSnapHooks, isLeader),
        VK_HOOK("uiSnap.", g_uiSnapHooks, isAttachedToLeader),
        VK_HOOK("uiSnap.", g_uiSnapHooks, isLinked),
        VK_HOOK("uiSnap.", g_uiSnapHooks, beginDrag),
        VK_HOOK("uiSnap.", g_uiSnapHooks, clampGroupMove),
        VK_HOOK("uiSnap.", g_uiSnapHooks, moveAttached),
        VK_HOOK("uiSnap.", g_uiSnapHooks, relink),
        VK_HOOK("uiReplay.", g_uiReplayHooks, isRecording),
        VK_HOOK("uiReplay.", g_uiReplayHooks, isPlaying),
        VK_HOOK("uiReplay.", g_uiReplayHooks, record),
        VK_HOOK("uiReplay.", g_uiReplayHooks, recordedBasicWindowShown),
        VK_HOOK("uiReplay.", g_uiReplayHooks, recordedMessengerShown),
        VK_HOOK("uiReplay.", g_uiReplayHooks, showChatWindow),
        VK_HOOK("uiReplay.", g_uiReplayHooks, showShortcutBar),
        VK_HOOK("controls.", g_uiControlHooks, navigateToMapPos),
        VK_HOOK("controls.", g_uiControlHooks, itemName),
        VK_HOOK("controls.", g_uiControlHooks, itemSlotCount),
        VK_HOOK("controls.", g_uiControlHooks, chatEditIdle),
        VK_HOOK("controls.", g_uiControlHooks, mailFocusOutsideBody),
        VK_HOOK("controls.", g_uiControlHooks, emblemFileName),
        VK_HOOK("controls.", g_uiControlHooks, setComboOwner),
        VK_HOOK("uiReplay.", g_uiReplayHooks, viewOption),
        VK_HOOK("uiReplay.", g_uiReplayHooks, playbackMode),
        VK_HOOK("uiTagText.", g_uiTagTextHooks, makeLinkButton),
        VK_HOOK("uiTagText.", g_uiTagTextHooks, linkFields),
        VK_HOOK("uiTagText.", g_uiTagTextHooks, makeScrollBar),
        VK_HOOK("uiTagText.", g_uiTagTextHooks, setScrollRange),
        VK_HOOK("uiTagText.", g_uiTagTextHooks, setScrollPos),
        VK_HOOK("uiTagText.", g_uiTagTextHooks, setScrollSkin),
        VK_HOOK("uiTagText.", g_uiTagTextHooks, itemName),
        VK_HOOK("uiTagText.", g_uiTagTextHooks, showTip),
        VK_HOOK("uiTagText.", g_uiTagTextHooks, openQuest),
        VK_HOOK("uiTagText.", g_uiTagTextHooks, startNavigation),
        VK_HOOK("uiTagText.", g_uiTagTextHooks, setSearchRequest),
    };

    // Single hooks taken by setters.
    out.push_back({"tagMgr.heldItemTest", CTagMgr::HasHeldItemTest()});
    out.push_back({"tagMgr.chatLineSink", CTagMgr::HasChatLineSink()});
    out.push_back({"weather.effectHooks", CWeatherMgr::HasEffectHooks()});
    out.push_back({"language.resourceExistsTest", CLanguage::HasResourceExistsTest()});
    out.push_back({"tipList.arabicInterfaceTest", CTipList::HasArabicInterfaceTest()});
    out.push_back({"pathFinder.defaultMapLoader", CPathFinder::HasDefaultMapLoader()});
    out.push_back({"strEffect.textureLoader", CEZeffectRes::HasTextureLoader()});
    out.push_back({"worldRes.lightListener", C3dWorldRes::HasLightListener()});
    out.push_back({"grannyBank.jobNameSource", CGrannyAnimBank::Instance().HasJobNameSource()});
    CResMgr* resources = CResMgr::GetInstance();
    out.push_back({"resourceErrors.chatSink", resources && resources->GetReporter().HasChatSink()});
    out.push_back({"session.itemViewLookup", g_sessionMgr.HasItemViewLookup()});
    out.push_back({"session.skillEffectHost", g_sessionMgr.HasSkillEffectHost()});
    return out;
}

#undef VK_HOOK

const std::vector<CHookCensus::Unfilled>& CHookCensus::Expected()
{
    // Beside each entry the issue whose work fills it.
    static const std::vector<Unfilled> expected = {
    };
    return expected;
}

const std::vector<CHookCensus::Placeholder>& CHookCensus::ExpectedPlaceholders()
{
    // Beside each id the issue whose work builds its window class.
    static const std::vector<Placeholder> expected = {
    };
    return expected;
}

std::vector<int> CHookCensus::PlaceholderWindows()
{
    std::vector<int> ids;
    const UIWindowIdRow* rows = UIWindowIdTable::Rows();
    for (int i = 0; i < UIWindowIdTable::Count(); ++i)
        // Rows without a class of their own (the guild tabs' opener, the messenger's tab,
        // the second factory's classless windows) are made another way.
        if (rows[i].className[0] != '\0' && UIWindowFactory::IsPlaceholder(rows[i].id))
            ids.push_back(rows[i].id);
    return ids;
}

bool CHookCensus::IsCensusCommand(int argc, char** argv)
{
    return argc == 2 && argv[1] && std::strcmp(argv[1], "--census") == 0;
}

std::string CHookCensus::Report()
{
    std::map<std::string, const char*> hookIssues;
    for (const Unfilled& u : Expected())
        hookIssues[u.name] = u.issue;
    std::map<int, const char*> windowIssues;
    for (const Placeholder& p : ExpectedPlaceholders())
        windowIssues[p.id] = p.issue;
    // The issue of an entry, or why there is none.
    auto issueOf = [](const auto& issues, const auto& key) -> std::string
    {
        auto it = issues.find(key);
        if (it == issues.end())
            return "not in the census";
        return it->second ? it->second : "no issue yet";
    };

    std::vector<std::string> hooks;
    for (const Entry& e : List())
        if (!e.filled)
            hooks.push_back("  " + e.name + " (" + issueOf(hookIssues, e.name) + ")\n");
    std::string out = "Hooks the start-up wiring leaves empty: " + std::to_string(hooks.size()) + "\n";
    for (const std::string& line : hooks)
        out += line;

    const std::vector<int> placeholders = PlaceholderWindows();
    out += "Window ids whose class is still the placeholder: " + std::to_string(placeholders.size()) + "\n";
    for (int id : placeholders)
    {
        const UIWindowIdRow* row = UIWindowIdTable::Find(id);
        out += "  " + std::to_string(id) + " " + row->name + " " + row->className + " (" +
               issueOf(windowIssues, id) + ")\n";
    }
    return out;
}
