#include "entry/SubsystemHooks.h"
#include "entry/CClientSnapshotHost.h"
#include "entry/SkillActionWiring.h"
#include "entry/SkillInfoWiring.h"
#include "app/ClientMain.h"
#include "foundation/shell/CShellHooks.h"

#include "3dlib/BackBufferText.h"
#include "3dlib/RenderGlobals.h"
#include "3dlib/renderer/CRenderer.h"
#include "actor/ActorEffectHooks.h"
#include "actor/ActorHooks.h"
#include "actor/ActorOverlayHooks.h"
#include "actor/CGameActor.h"
#include "actor/CPlayer.h"
#include "actor/IPcSpriteNames.h"
#include "app/CMode.h"
#include "app/CScreenSprite.h"
#include "app/CModeMgr.h"
#include "app/CSoundMgr.h"
#include "app/ManagerSingletons.h"
#include "effect/EffectHooks.h"
#include "foundation/language/CLanguage.h"
#include "platform/text/CodePage.h"
#include "foundation/text/CTagMgr.h"
#include "resource/C3dWorldRes.h"
#include "resource/CBitmapRes.h"
#include "resource/CGrannyAnimBank.h"
#include "resource/CResMgr.h"
#include "resource/IGrannyRuntime.h"
#include "resource/SpriteMotionLayers.h"
#include "game/mode/ActorSessionValues.h"
#include "session/CSessionMgr.h"
#include "ui/UIManagerHooks.h"
#include "ui/UIWindowMgr.h"
#include "controls/text/UIChatRoomTitle.h"
#include "controls/pictures/UIEmblemWnd.h"
#include "controls/text/UIMerchantShopTitle.h"
#include "controls/gauges/UIMonsterGage.h"
#include "controls/gauges/UIPcGage.h"
#include "controls/gauges/UIPlayerGage.h"
#include "controls/gauges/UIRechargeGage.h"
#include "controls/balloons/UITransBalloonText.h"
#include "controls/text/UIWordDisplayWnd.h"
#include "3dlib/CRenderTargetView.h"
#include "resource/ISpriteNameTables.h"
#include "world/CAttrPathMapLoader.h"
#include "world/CCharacterRender.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"
#include "maps/CWeatherMgr.h"
#include "effect/CEffectSkillHost.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace
{

// The bank row and slot of the model preloaded at start-up.
// The loading window and the message that sets its bar's percentage.
constexpr int kLoadingWindowId = 7;
constexpr int kLoadingPercentMsg = 17;
constexpr int kPreloadModelNumber = 5;
constexpr int kPreloadSlot = 0;
// A said line over an actor breaks into lines of at most this many bytes.
constexpr int kSayBalloonLineBytes = 72;

// Screen sprites: a slightly see-through cursor, blended like every screen sprite.
constexpr uint32_t kCursorColour = 0xFAFFFFFF;
constexpr int kScreenSpriteFlags = 517;
// The battlefield's score digits: translucent, without the depth test, drawn in the
// order they were queued (so windows drawn later cover them).
constexpr int kScoreDigitFlags = 0x201;

void WireResources()
{
    auto& r = g_shellHooks.resources;
    // As the resource manager finds it: below the type's folder, loaded or in the data files.
    r.exists = [](const std::string& name) { return CResMgr::GetInstance()->IsExistStr(name); };
    r.bitmapPixel = [](const std::string& bmp, int x, int y, uint32_t& rgb) {
        const auto* image = dynamic_cast<const CBitmapRes*>(CResMgr::GetInstance()->GetStr(bmp));
        if (!image)
            return false;
        rgb = image->GetPixel(x, y) & 0xFFFFFFu;
        return true;
    };
    r.bitmapSize = [](const std::string& bmp, int& w, int& h) {
        const auto* image = dynamic_cast<const CBitmapRes*>(CResMgr::GetInstance()->GetStr(bmp));
        if (!image)
            return false;
        w = image->GetWidth();
        h = image->GetHeight();
        return true;
    };
    r.loadNameTable = [](const std::string& table) { CResMgr::GetInstance()->LoadNameTable(table.c_str()); };
    r.unloadType = [](const std::string& ext) { CResMgr::GetInstance()->UnloadType(ext.c_str()); };
    r.unloadAll = [] { CResMgr::GetInstance()->UnloadAll(); };
    r.unloadUnlocked = [] { CResMgr::GetInstance()->UnloadUnlocked(); };
    r.preloadModel = [](const std::string& model) { PreloadSkinnedModel(model); };
    InstallSpriteMotionLayers();
    // The mouse cursor and the battlefield score digits are sprites drawn straight on the
    // screen; their files are loaded on first use and stay with the resource manager.
    static const CScreenSprite cursor("cursors.act", "cursors.spr");
    static const CScreenSprite scoreDigits(platform::AcpLiteral("이팩트\\RankFont.act"),
                                           platform::AcpLiteral("이팩트\\RankFont.spr"));
    r.cursorMotionCount = [](int action) { return cursor.MotionCount(action); };
    r.drawCursorFrame = [](int action, int frame, int x, int y) {
        cursor.Draw(x, y, action, frame, 1.0f, 0.0f, kCursorColour, kScreenSpriteFlags);
    };
    g_frameOverlayHooks.drawScoreDigit = [](int32_t x, int32_t y, int32_t digit, float scale, uint32_t argb) {
        scoreDigits.Draw(x, y, digit, 0, scale, 0.0f, argb, kScoreDigitFlags);
    };
    // Localized copies of sprites, bitmaps and models are looked for as resources (a
    // loaded one counts); text files go through the file layer.
    CLanguage::SetResourceExistsTest([](const char* name) { return CResMgr::GetInstance()->IsExist(name); });
}

// The local player of the game mode's world; null without one.
CPlayer* CurrentPlayer()
{
    CWorld* world = g_actorHooks.currentWorld ? g_actorHooks.currentWorld() : nullptr;
    return world ? dynamic_cast<CPlayer*>(world->GetPlayer()) : nullptr;
}

// The banner's line: this far from the top of the screen, in white fading to black.
constexpr int32_t kMapBannerTop = 100;

void WireMapEntry()
{
    // Weather effects run on the player. A handle names the effect id in its low half,
    // so ending it asks the player to let go of that effect, never a kept pointer that
    // may have died with its map.
    CWeatherMgr::SetEffectHooks(
        [](int effectId) -> uint64_t {
            static uint32_t serial = 0;
            CPlayer* player = CurrentPlayer();
            if (!player || !player->LaunchEffect(effectId, 0.0f, 0.0f, 0.0f, 0))
                return 0;
            return (static_cast<uint64_t>(++serial) << 32) | static_cast<uint32_t>(effectId);
        },
        [](uint64_t handle) {
            if (CPlayer* player = CurrentPlayer())
                player->SendMsg(nullptr, CAbleToMakeEffect::MSG_REMOVE_EFFECT, static_cast<uint32_t>(handle));
        });
    // The clear colour takes the fog while the map's sky asks for it.
    g_rendererHooks.worldBackgroundFog = [] {
        CWorld* world = g_actorHooks.currentWorld ? g_actorHooks.currentWorld() : nullptr;
        return world && world->backgroundFog == 1;
    };
    g_worldHooks.drawMapBanner = [](const std::string& text, uint8_t alpha) {
        if (!g_renderer || text.empty())
            return;
        SIZE size;
        MeasureText(&size, text.c_str(), 0, 0, 12, 0);
        const int32_t x = std::max(0, (g_renderer->GetWidth() - size.cx) / 2);
        const uint32_t grey = alpha;
        DrawTextOnBackBuffer(x, kMapBannerTop, text.c_str(), grey | grey << 8 | grey << 16);
    };
}

// Characters drawn from a look alone (previews, window figures) take the files the
// player characters are drawn from. A job or sex past the session's tables names nothing.
void WireCharacterFigures()
{
    g_worldHooks.characterLayerNames = [](const SCharacterLook& look, int job, bool mounted,
                                          SCharacterLayerNames& out) {
        out = SCharacterLayerNames{};
        if (job < 0 || job >= ISpriteNameTables::kJobTableSize || look.sex < 0 || look.sex > 1)
            return;
        constexpr int kAct = 0;
        constexpr int kSpr = 1;
        IPcSpriteNames& names = IPcSpriteNames::Get();
        const int sex = look.sex;
        const auto set = [&out](int layer, std::string act, std::string spr) {
            if (act.empty() || spr.empty())
                return;
            out.act[layer] = std::move(act);
            out.spr[layer] = std::move(spr);
        };
        set(0, names.Body(kAct, job, sex, look.bodyStyle), names.Body(kSpr, job, sex, look.bodyStyle));
        if (look.hairStyle >= 0)
            set(1, names.Head(kAct, job, sex, look.hairStyle), names.Head(kSpr, job, sex, look.hairStyle));
        for (int slot = 0; slot < 3; ++slot)
            if (look.headgear[slot] > 0)
                set(2 + slot, names.Headgear(kAct, job, sex, look.headgear[slot]),
                    names.Headgear(kSpr, job, sex, look.headgear[slot]));
        if (look.weapon > 0)
            set(5, names.Weapon(kAct, job, sex, look.weapon), names.Weapon(kSpr, job, sex, look.weapon));
        if (look.shield > 0)
            set(7, names.Shield(kAct, job, sex, look.shield), names.Shield(kSpr, job, sex, look.shield));
        if (look.robe > 0)
            set(8, names.Robe(kAct, job, sex, look.robe, mounted), names.Robe(kSpr, job, sex, look.robe, mounted));
        out.layerOffsets = names.LayerOffsets(job, sex);
        if (look.bodyPalette > 0)
            out.bodyPalette = names.BodyPalette(job, sex, look.bodyPalette, look.bodyStyle);
        if (look.hairPalette > 0 && look.hairStyle >= 0)
            out.hairPalette = names.HairPalette(look.hairStyle, job, sex, look.hairPalette);
    };
    // The preview window's character.
    g_renderTargetWindowHooks.makeCharacter = [](int32_t width, int32_t height) -> std::unique_ptr<IPreviewCharacter> {
        return std::make_unique<CCharacterRender>(width, height);
    };
}

void WireWorld()
{
    g_shellHooks.world.addMapWeather = [](const std::string& map, const std::string& weather) {
        CWeatherMgr::AddMapWeather(map, weather);
    };
    // The weather's tints start from the light of each world file loaded.
    C3dWorldRes::SetLightListener([](const Vec3f& diffuse, const Vec3f& ambient) {
        const CWeatherMgr::lcTint light{diffuse.x, diffuse.y, diffuse.z};
        CWeatherMgr::SetTints(light, light, CWeatherMgr::lcTint{ambient.x, ambient.y, ambient.z});
    });
    // One parse and one cached copy of a map's altitude file for the scene and the
    // path finders alike.
    CAttrPathMapLoader::Install();
    // A world made by the game mode gets a CPlayer as its local player.
    g_worldHooks.makePlayer = [] { return new CPlayer; };
    WireMapEntry();
    WireCharacterFigures();
    g_worldHooks.setupPlayer = [](CGameObject& player) {
        if (auto* own = dynamic_cast<CPlayer*>(&player))
            own->SetupFromSession();
    };
    // While a map loads, the interface (the loading window among it) is drawn and
    // presented at every progress step, so the window keeps living while models load.
    g_worldHooks.showLoadingProgress = [](int percent) {
        if (UIWindow* loading = g_windowMgr.GetWindow(kLoadingWindowId))
            loading->SendMsg(nullptr, kLoadingPercentMsg, percent, 0, 0, 0);
        const auto& r = g_shellHooks.render;
        if (r.clearBackground)
            r.clearBackground();
        g_windowMgr.RenderWallpaper();
        g_windowMgr.Render();
        if (r.drawScene)
            r.drawScene();
        if (r.flip)
            r.flip(0);
    };
}

void WireActors()
{
    // Actors reach the game mode through its message handler while it runs.
    g_actorHooks.gameModeMsg = [](int msg, int64_t a, int64_t b, int64_t c, int64_t d) {
        if (CMode* mode = g_modeMgr.GetGameMode())
            mode->SendMsg(msg, static_cast<intptr_t>(a), static_cast<intptr_t>(b), static_cast<intptr_t>(c),
                          static_cast<intptr_t>(d));
    };
    // The player's ground skills that ask for a text open their window.
    g_actorHooks.makeWindow = [](int windowId) { return g_windowMgr.MakeWindow(windowId); };
    // The window manager's hide cycle shows shop signs only while the actors' switch is on.
    g_uiManagerHooks.shopTitleSwitch = [] { return g_shopTitleSwitch != 0; };
    // The hotkeys that dismiss the player's homunculus or mercenary stop its AI.
    g_uiManagerHooks.stopCompanionAI = [](bool mercenary) {
        CWorld* world = g_actorHooks.currentWorld ? g_actorHooks.currentWorld() : nullptr;
        const int id = mercenary ? g_sessionMgr.m_mercId : g_sessionMgr.m_homunId;
        if (CGameActor* companion = world && id != -1 ? world->GetActorByAID(id) : nullptr)
            companion->StopCompanionAI(mercenary);
    };
    // The windows over actors are the controls' signs, gauges and balloon.
    g_actorOverlayHooks.makeWindow = [](ActorOverlayKind kind) -> UIWindow* {
        switch (kind)
        {
        case ActorOverlayKind::ChatRoomSign:
            return new UIChatRoomTitle;
        case ActorOverlayKind::ShopSign:
            return new UIMerchantShopTitle(0);
        case ActorOverlayKind::BuyingStoreSign:
            return new UIMerchantShopTitle(1);
        case ActorOverlayKind::SayBalloon:
            return new UITransBalloonText;
        case ActorOverlayKind::MonsterGauge:
            return new UIMonsterGage;
        case ActorOverlayKind::PcGauge:
            return new UIPcGage;
        case ActorOverlayKind::CastGauge:
            return new UIRechargeGage;
        case ActorOverlayKind::PlayerGauge:
            return new UIPlayerGage;
        case ActorOverlayKind::EmblemWindow:
            return new UIEmblemWnd;
        case ActorOverlayKind::WordDisplayWindow:
            return new UIWordDisplayWnd;
        default:
            return nullptr;
        }
    };
    g_actorOverlayHooks.setGaugeHp = [](UIWindow* gauge, int current, int maximum) {
        if (auto* bar = dynamic_cast<UIPcGage*>(gauge))
            bar->SetHp(current, maximum);
    };
    g_actorOverlayHooks.setGaugeSp = [](UIWindow* gauge, int current, int maximum) {
        if (auto* bar = dynamic_cast<UIPcGage*>(gauge))
            bar->SetSp(current, maximum);
    };
    g_actorOverlayHooks.setCastGaugeValue = [](UIWindow* gauge, int current, int maximum) {
        if (auto* bar = dynamic_cast<UIRechargeGage*>(gauge))
            bar->SetValue(current, maximum);
    };
    // The thin-bar gauges show what the session keeps for the record: the followed NPC's
    // hit and spell points (kinds 5 to 8), or an owned object's two values (kinds 5 and
    // 6). The bars ask on every draw, so a later value shows at the next redraw.
    g_actorOverlayHooks.hasPlayerGaugeValues = [](int sourceId) {
        const auto key = static_cast<int64_t>(static_cast<uint32_t>(sourceId));
        return (sourceId != -1 && sourceId == g_actorSession.trackedNpc.id) ||
               g_sessionMgr.m_ownedActorMarksB.count(key) != 0;
    };
    g_actorOverlayHooks.bindPlayerGauge = [](UIWindow* window, int mode, int sourceId) {
        auto* gauge = dynamic_cast<UIPlayerGage*>(window);
        if (!gauge)
            return;
        gauge->m_mode = mode;
        if (sourceId != -1 && sourceId == g_actorSession.trackedNpc.id)
        {
            // The values stay the NPC's while it is the one followed; another NPC's
            // record leaves the bars empty.
            const auto value = [sourceId](size_t index) {
                return [sourceId, index]() -> int64_t {
                    const auto& npc = g_actorSession.trackedNpc;
                    return npc.id == sourceId ? npc.values[index] : 0;
                };
            };
            gauge->SetSourceA(value(0), value(1));
            gauge->SetSourceB(value(2), value(3));
            return;
        }
        const auto key = static_cast<int64_t>(static_cast<uint32_t>(sourceId));
        const auto mark = [key](const std::map<int64_t, int64_t>& marks) {
            return [key, &marks]() -> int64_t {
                const auto it = marks.find(key);
                return it == marks.end() ? 0 : it->second;
            };
        };
        gauge->SetSourceA(mark(g_sessionMgr.m_ownedActorMarks), mark(g_sessionMgr.m_ownedActorMarksB));
        gauge->SetSourceB({}, {});
    };
    // A said line replaces the balloon's lines, all in the line's colour. Item and place
    // links show as the chat window shows them (the item's name in brackets), never as the
    // codes the line carries.
    g_actorOverlayHooks.setBalloonText = [](UIWindow* window, const std::string& text, uint32_t colour) {
        auto* balloon = dynamic_cast<UITransBalloonText*>(window);
        if (!balloon || text.empty())
            return;
        const bool linked = g_tagMgr ? g_tagMgr->HasLinkTag(text) : false;
        const std::string shown =
            linked && g_uiManagerHooks.expandItemLinks ? g_uiManagerHooks.expandItemLinks(text) : text;
        balloon->m_lineColors.clear();
        balloon->m_textColor = colour;
        balloon->SetText(shown.c_str(), kSayBalloonLineBytes);
    };
    // The HUD's switch drops the player's effect 164 and starts it again.
    g_uiManagerHooks.playerHudEffect = [](bool on) {
        CWorld* world = g_actorHooks.currentWorld ? g_actorHooks.currentWorld() : nullptr;
        CGameActor* player = world && world->GetPlayer() ? world->GetPlayer()->AsActor() : nullptr;
        if (!player)
            return;
        if (on)
            player->RelaunchHudEffect();
        else
            player->SendMsg(nullptr, CAbleToMakeEffect::MSG_REMOVE_EFFECT, 164);
    };
    // Sounds of the actors' statuses play where they happen, heard from the player.
    g_actorEffectHooks.playSound = [](const char* fileName, const Vec3f& at) {
        CWorld* world = g_actorHooks.currentWorld ? g_actorHooks.currentWorld() : nullptr;
        CGameObject* player = world ? world->GetPlayer() : nullptr;
        Vec3f listener;
        if (!g_soundMgr || !player || !player->GetPosition(listener))
            return;
        g_soundMgr->PlayWave(fileName, at.x - listener.x, at.y, at.z - listener.z);
    };
    // The session's skill effects and the skill packets ask the actors, the running map,
    // the effect manager and the sounds through this host.
    static CEffectSkillHost skillEffectHost;
    g_sessionMgr.SetSkillEffectHost(&skillEffectHost);
    // A restored replay snapshot hands the mount flag to the game mode's player and the
    // ongoing quests to the quest manager.
    static CClientSnapshotHost snapshotHost;
    g_sessionMgr.SetSnapshotHost(&snapshotHost);
}

void WireEffects()
{
    // The renderer's flush after a drawn frame (effects, then the world's removed
    // objects), the world's clearing, the actors' effect removal, the effect setters of
    // the scripts and the STR texture loader.
    InstallEffectHooks();
    // The data-driven list before the manager, whose registration reads it, and the
    // particle pools right after the manager.
    auto set = [](const char* name, std::function<bool()> create, std::function<void()> destroy) {
        if (ManagerStep* step = FindManagerStep(name))
            step->create = std::move(create);
        SetManagerDestroy(name, std::move(destroy));
    };
    set("CEZ2STREffectMgr", CreateEffectDataList, DestroyEffectDataList);
    set("CEffectMgr", CreateEffectManager, DestroyEffectManager);
    set("CEffectMemoryMgr", CreateEffectPools, DestroyEffectPools);
}

void WireSession()
{
    auto& s = g_shellHooks.session;
    s.accountId = [] { return static_cast<uint32_t>(g_sessionMgr.m_accountId); };
    s.serverName = [] { return g_sessionMgr.m_selectedServerName; };
    s.setStateFlag = [](int entry, int value) { g_sessionMgr.SetStateFlag({entry, value, 0}); };
    s.stateFlag = [](int entry) { return g_sessionMgr.GetStateFlag(entry); };
    s.stopToggledSkill = [] { g_sessionMgr.StopToggledSkill(); };
    s.resetForLogin = [] {
        CSessionMgr& session = g_sessionMgr;
        session.ResetForLogin();
        session.PreloadCommonSprites();
        session.ClearCashShopLists();
        session.ClearShortcutBar0();
        session.ClearShortcutBar1();
        session.m_ownedActorMarks.clear();
        session.m_ownedActorMarksB.clear();
    };
    s.resetLoginFlags = [] { g_sessionMgr.ResetLoginFlags(); };
    s.shutdown = [] { g_sessionMgr.Shutdown(); };

    // The renderer darkens the scene while the player's actor is in state 3.
    g_rendererHooks.isPlayerInState3 = [] { return g_sessionMgr.IsPlayerInState3(); };
    // An item link in a text the player sends must name an item the player holds.
    CTagMgr::SetHeldItemTest([](int itemId) { return g_sessionMgr.HoldsItem(itemId); });

    // The data scripts build the skill tree of the player's job line.
    auto& lua = g_shellHooks.scripts;
    lua.addTreeSkill = [](int tab, int skillId, const std::string& idName, int treePos, int maxLevel, int raisable) {
        // A tree record starts as the placeholder made real: nothing learned yet.
        CSkillInfo record(0);
        record.valid = 1;
        record.skillId = skillId;
        record.idName = idName;
        record.treePos = treePos;
        record.maxLevel = maxLevel;
        record.raisable = raisable;
        g_sessionMgr.m_playerSkills.AddTreeSkill(tab, record);
    };
    lua.addNeedSkill = [](int skillId, int needId, int needLevel) {
        // A tree record the server's values have marked as not valid takes no prerequisites.
        CSkillInfo* record = g_sessionMgr.m_playerSkills.FindTreeSkill(skillId);
        if (!record || !record->valid)
            return false;
        record->needSkills.push_back({needId, needLevel});
        return true;
    };
    // The renderer's battlefield score board shows the session's scores.
    g_frameOverlayHooks.battlefieldScore = [](int32_t& teamA, int32_t& teamB) {
        teamA = g_sessionMgr.m_battlefieldScoreA;
        teamB = g_sessionMgr.m_battlefieldScoreB;
    };
    // The base model file of a skinned-model number is named after its job (any sex).
    CGrannyAnimBank::Instance().SetJobNameSource(
        [](int job) { return std::string(g_sessionMgr.m_jobLooks.GetJobName(job, -1, -1)); });
}

} // namespace

bool PreloadSkinnedModel(const std::string& model)
{
    if (!IGrannyRuntime::Current().IsAvailable())
    {
        // Said once per process; every start-up's trace names the model it could not
        // preload.
        static std::atomic<bool> reported{false};
        if (!reported.exchange(true))
            std::fprintf(stderr, "The skinned-model runtime is not available here; %s is not preloaded\n",
                         model.c_str());
        TraceStep(("skinned model not preloaded: " + model).c_str());
        return false;
    }
    return CGrannyAnimBank::Instance().LoadAnimation(model, kPreloadModelNumber, kPreloadSlot);
}

void WireSubsystemHooks()
{
    WireResources();
    WireWorld();
    WireActors();
    WireSession();
    WireEffects();
    WireSkillInfo();
    WireSkillActions();
}
