#include "entry/SubsystemHooks.h"
#include "app/ClientLuaFunctions.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "game/mode/CGameMode.h"
#include "game/packets/CPacketDispatch.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/shell/CShellHooks.h"

#include "foundation/language/CLanguage.h"
#include "foundation/lua/CLuaBridge.h"
#include "resource/C3dWorldRes.h"
#include "resource/CGrannyAnimBank.h"
#include "resource/CResMgr.h"
#include "resource/IGrannyRuntime.h"
#include "session/CSessionMgr.h"
#include "actor/CGameActor.h"
#include "game/mode/ActorSessionValues.h"
#include "tests/controls/SurfacePixel.h"
#include "tests/game/CGameModeAccess.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/support/ActWriter.h"
#include "tests/support/CWeatherMgrAccess.h"
#include "tests/support/IGrannyRuntimeAccess.h"
#include "tests/support/ImageWriters.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/RswWriter.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/SprWriter.h"
#include "tests/support/UIWindowFactoryAccess.h"
#include "tests/support/WorldFixtures.h"
#include "3dlib/RenderGlobals.h"
#include "3dlib/renderer/RenderPrimitive.h"
#include "actor/ActorOverlayHooks.h"
#include "controls/text/UIChatRoomTitle.h"
#include "controls/text/UIMerchantShopTitle.h"
#include "controls/gauges/UIMonsterGage.h"
#include "controls/gauges/UIPcGage.h"
#include "controls/gauges/UIPlayerGage.h"
#include "controls/gauges/UIRechargeGage.h"
#include "foundation/text/CTagMgr.h"
#include "controls/balloons/UITransBalloonText.h"
#include "controls/pictures/UIEmblemWnd.h"
#include "controls/text/UIWordDisplayWnd.h"
#include "ui/UIManagerHooks.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowMgr.h"
#include "maps/CPathFinder.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"
#include "maps/CWeatherMgr.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{

// A runtime that reads any file as a model file with nothing in it.
class EmptyFileRuntime : public IGrannyRuntime
{
public:
    EmptyFileRuntime() { m_previous = TestAccess<IGrannyRuntime>::Install(this); }
    ~EmptyFileRuntime() override { TestAccess<IGrannyRuntime>::Install(m_previous); }
    EmptyFileRuntime(const EmptyFileRuntime&) = delete;
    EmptyFileRuntime& operator=(const EmptyFileRuntime&) = delete;

    bool IsAvailable() const override { return true; }
    bool VersionsMatch(int32_t, int32_t, int32_t, int32_t) override { return true; }
    GrannyHandle ReadEntireFileFromMemory(size_t, const void*) override { return &m_file; }
    bool GetFileInfo(GrannyHandle, GrannyFileInfo& out) override
    {
        out = GrannyFileInfo{};
        return true;
    }

private:
    IGrannyRuntime* m_previous = nullptr;
    int m_file = 0;
};

// The loading window as the world's load sees it: the percentages it is sent.
class PercentWindow : public UIWindow
{
public:
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d) override
    {
        if (msg == 17)
            percents.push_back(static_cast<int>(a));
        return UIWindow::SendMsg(sender, msg, a, b, c, d);
    }
    std::vector<int> percents;
};

std::string AsText(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

class SubsystemHooks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedHooks = g_shellHooks;
        savedServiceType = g_serviceType;
        WireSubsystemHooks();
    }
    void TearDown() override
    {
        CPathFinder::SetDefaultMapLoader({});
        C3dWorldRes::SetLightListener({});
        CLanguage::SetResourceExistsTest(nullptr);
        CResMgr::GetInstance()->UnloadAll();
        CGrannyAnimBank::Instance().Clear();
        g_shellHooks = savedHooks;
        g_serviceType = savedServiceType;
        g_worldHooks = WorldHooks{};
        g_rendererHooks = RendererHooks{};
        g_frameOverlayHooks = FrameOverlayHooks{};
        g_motionDrawHooks = MotionDrawHooks{};
    }

    CShellHooks savedHooks;
    int savedServiceType = 0;
    ScopedDataFolder data;
    testsupport::MessageBoxRecorder boxes;
};

} // namespace

TEST_F(SubsystemHooks, PathFindersReadWalkGridsThroughTheCachedAltitudeResource)
{
    const auto bytes = fixtures::GatBytes(2, 1, {1, 0});
    ASSERT_TRUE(data.Write("data\\wiredwalk.gat", std::string(bytes.begin(), bytes.end())));
    CResMgr& resources = *CResMgr::GetInstance();
    const int gat = resources.GetTypeIndex("gat");
    ASSERT_EQ(resources.FindLoaded(gat, "wiredwalk.gat"), nullptr);

    CPathFinder finder;
    ASSERT_TRUE(finder.LoadMap("wiredwalk"));
    EXPECT_FALSE(finder.IsWalkable(0, 0));
    EXPECT_TRUE(finder.IsWalkable(1, 0));
    // The grid came from the resource manager, which now holds the parsed file.
    EXPECT_NE(resources.FindLoaded(gat, "wiredwalk.gat"), nullptr);
    EXPECT_FALSE(finder.LoadMap("nowhere"));
}

TEST_F(SubsystemHooks, LocalizedNonTextFilesAreLookedUpAsResources)
{
    // A bitmap resource lives below the texture folder; the plain data-file test would
    // look for "english\logo.bmp" at the top and miss it.
    ASSERT_TRUE(data.Write("data\\texture\\english\\logo.bmp", "bm"));
    CLanguage lang;
    lang.SetLanguageFolder("english\\");
    g_serviceType = 1;
    EXPECT_EQ(std::string(lang.GetLocalizedPath("logo.bmp")), "english\\logo.bmp");
    EXPECT_EQ(std::string(lang.GetLocalizedPath("other.bmp")), "other.bmp");
}

TEST_F(SubsystemHooks, ResourceHooksReachTheResourceManager)
{
    ASSERT_TRUE(data.Write("data\\resNameTable.txt", "old.bmp#new.bmp#\n"));
    ASSERT_TRUE(g_shellHooks.resources.loadNameTable);
    g_shellHooks.resources.loadNameTable("resNameTable.txt");
    EXPECT_EQ(CResMgr::GetInstance()->GetAliasCount(), 1u);
    CResMgr::GetInstance()->ParseNameTable("", 0);

    const auto bytes = fixtures::GatBytes(1, 1, {0});
    ASSERT_TRUE(data.Write("data\\unloadme.gat", std::string(bytes.begin(), bytes.end())));
    CResMgr& resources = *CResMgr::GetInstance();
    ASSERT_NE(resources.Get("unloadme.gat"), nullptr);
    g_shellHooks.resources.unloadType("gat");
    EXPECT_EQ(resources.FindLoaded(resources.GetTypeIndex("gat"), "unloadme.gat"), nullptr);
    ASSERT_NE(resources.Get("unloadme.gat"), nullptr);
    g_shellHooks.resources.unloadAll();
    EXPECT_EQ(resources.FindLoaded(resources.GetTypeIndex("gat"), "unloadme.gat"), nullptr);
}

TEST_F(SubsystemHooks, BitmapsAreFoundAndReadBelowTheTextureFolder)
{
    const auto chip = fixtures::Bmp24(2, 1, {0xFF102030u, 0xFFA0B0C0u});
    ASSERT_TRUE(data.Write("data\\texture\\skin\\chip.bmp", std::string(chip.begin(), chip.end())));
    const auto& r = g_shellHooks.resources;
    EXPECT_TRUE(r.exists("skin\\chip.bmp"));
    EXPECT_FALSE(r.exists("skin\\none.bmp"));
    EXPECT_FALSE(r.exists("chip.txt")); // no resource type for the extension
    uint32_t rgb = 0;
    ASSERT_TRUE(r.bitmapPixel("skin\\chip.bmp", 1, 0, rgb));
    EXPECT_EQ(rgb, 0xA0B0C0u);
    ASSERT_TRUE(r.bitmapPixel("skin\\chip.bmp", 5, 0, rgb));
    EXPECT_EQ(rgb, 0xFF0000u); // outside the image
    int w = 0, h = 0;
    ASSERT_TRUE(r.bitmapSize("skin\\chip.bmp", w, h));
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 1);
    EXPECT_FALSE(r.bitmapPixel("skin\\none.bmp", 0, 0, rgb));
}

TEST_F(SubsystemHooks, GuildFlagPreloadFillsTheBankOnlyWithARuntime)
{
    const std::string model = "model\\3dmob\\guildflag90_1.gr2";
    ASSERT_TRUE(data.Write("data\\" + model, "gr2"));
    // Here there is no runtime: the preload fails (and says so once) without a box.
    EXPECT_FALSE(PreloadSkinnedModel(model));
    EXPECT_TRUE(CGrannyAnimBank::Instance().GetLastPath().empty());
    EXPECT_TRUE(boxes.Boxes().empty());

    EmptyFileRuntime runtime;
    g_shellHooks.resources.preloadModel(model);
    EXPECT_EQ(CGrannyAnimBank::Instance().GetLastPath(), model);
    CGrannyAnimBank::Instance().Clear();
}

TEST_F(SubsystemHooks, SessionHooksAnswerFromTheSessionObject)
{
    ScopedRestore account(g_sessionMgr.m_accountId, 2000123);
    ScopedRestore server(g_sessionMgr.m_selectedServerName, "Lumen");
    ScopeExit clearFlag([] { g_shellHooks.session.setStateFlag(18, 0); });
    EXPECT_EQ(g_shellHooks.session.accountId(), 2000123u);
    EXPECT_EQ(g_shellHooks.session.serverName(), "Lumen");
    g_shellHooks.session.setStateFlag(18, 1);
    EXPECT_EQ(g_shellHooks.session.stateFlag(18), 1);
    EXPECT_EQ(g_sessionMgr.GetStateFlag(18), 1);
}

TEST_F(SubsystemHooks, TheSkillTreeScriptFillsThePlayersTabs)
{
    ScopedRestore<CPlayerSkillBundle> skills{g_sessionMgr.m_playerSkills, CPlayerSkillBundle{}};
    lua_State* L = luaL_newstate();
    ScopeExit close([L] { lua_close(L); });
    RegisterClientLuaFunctions(L);
    // A job's tree as the data script gives it: two tabs, a prerequisite, and the rows the
    // script marks as unused (an empty id name, -1 in the cell or the highest level).
    const char* script = "c_AddSkillList(0, 1, 'NV_BASIC', 0, 9, 1)\n"
                         "c_AddSkillList(0, 2, 'SM_SWORD', 1, 10, 1)\n"
                         "c_AddSkillList(1, 5, 'SM_BASH', 4, 10, 0)\n"
                         "c_AddSkillList(1, 6, '', 5, 10, 1)\n"
                         "c_AddSkillList(1, 7, 'SM_NOPE', -1, 10, 1)\n"
                         "c_AddSkillList(1, 8, 'SM_NONE', 6, -1, 1)\n"
                         "c_AddNeedSkillList(5, 2, 5)\n"
                         "c_AddNeedSkillList(99, 2, 5)\n";
    ASSERT_EQ(luaL_loadstring(L, script), 0);
    ASSERT_EQ(lua_pcall(L, 0, 0, 0), 0) << lua_tostring(L, -1);

    const CPlayerSkillBundle& bundle = g_sessionMgr.m_playerSkills;
    const auto treeLines = [&] {
        std::vector<std::string> tabs;
        for (const auto& [tab, list] : bundle.treeTabs)
            for (const CSkillInfo& skill : list)
                tabs.push_back(std::to_string(tab) + " " + std::to_string(skill.skillId) + " " + skill.idName + " " +
                               std::to_string(skill.treePos) + " " + std::to_string(skill.maxLevel) + " " +
                               std::to_string(skill.raisable) + (skill.valid ? "" : " invalid") +
                               (skill.level == 0 ? "" : " level " + std::to_string(skill.level)));
        return tabs;
    };
    EXPECT_EQ(treeLines(),
              (std::vector<std::string>{"0 1 NV_BASIC 0 9 1", "0 2 SM_SWORD 1 10 1", "1 5 SM_BASH 4 10 0"}));
    const CSkillInfo* bash = bundle.FindTreeSkill(5);
    ASSERT_NE(bash, nullptr);
    EXPECT_EQ(bash->needSkills, (std::vector<CSkillInfo::NeedSkill>{{2, 5}}));
    EXPECT_EQ(bundle.GetTabSkillCount(1), 1);
    EXPECT_EQ(&bundle.GetTabSkills(3), &bundle.GetTabSkills(4)) << "one shared empty list";
    EXPECT_TRUE(bundle.GetTabSkills(3).empty());

    // The server's skill list then merges into the tree records: the packet's values go in,
    // what the script set stays. A learned skill outside the tree is an extra skill.
    CGameMode mode;
    const auto run = [&mode](const std::vector<uint8_t>& bytes) {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(mode, PacketReader(bytes)));
    };
    const auto entry = [](PacketWriter& w, int id, int level, int sp) {
        w.U16(static_cast<uint32_t>(id)).U32(1).U16(static_cast<uint32_t>(level)).U16(static_cast<uint32_t>(sp))
            .U16(static_cast<uint32_t>(static_cast<uint16_t>(-2))).Text("unused", 24).U8(1);
    };
    PacketWriter list(0x010F);
    list.LengthField();
    entry(list, 5, 3, 8);
    entry(list, 40, 2, 6);
    run(list.Done());
    EXPECT_EQ(treeLines(),
              (std::vector<std::string>{"0 1 NV_BASIC 0 9 1", "0 2 SM_SWORD 1 10 1", "1 5 SM_BASH 4 10 0 level 3"}));
    ASSERT_NE(bash, nullptr);
    EXPECT_EQ(bash->needSkills, (std::vector<CSkillInfo::NeedSkill>{{2, 5}}));
    EXPECT_EQ((std::array<int, 5>{bash->spCost, bash->range, bash->upgradable, bash->type, bash->baseLevel}),
              (std::array<int, 5>{8, -2, 1, 1, 3}));
    EXPECT_EQ(bundle.extraSkillIds, (std::vector<int>{40}));
    ASSERT_NE(g_sessionMgr.m_playerSkills.FindSkill(40), nullptr);
    EXPECT_EQ(g_sessionMgr.m_playerSkills.FindSkill(40)->treePos, -1);
    EXPECT_EQ(bundle.skillList.size(), 2u);

    // A skill learned above the tree's level is a raise in flight: its removal takes the
    // tree record back to the level before and keeps it listed. The removal of the skill
    // outside the tree takes it off the skill list and the extra skills.
    run(PacketWriter(0x0111).U16(5).U32(1).U16(4).U16(9).U16(1).Text("unused", 24).U8(1).Done());
    EXPECT_EQ(bundle.GetTreeSkillLevel(5), 4);
    run(PacketWriter(0x0441).U16(5).Done());
    EXPECT_EQ(bundle.GetTreeSkillLevel(5), 3);
    EXPECT_EQ(g_sessionMgr.GetSkillInfo(5).skillId, 5);
    run(PacketWriter(0x0441).U16(40).Done());
    EXPECT_EQ(g_sessionMgr.GetSkillInfo(40).valid, 0);
    EXPECT_EQ(g_sessionMgr.m_playerSkills.FindSkill(40), nullptr);
    EXPECT_TRUE(bundle.extraSkillIds.empty());
    EXPECT_EQ(bundle.skillList.size(), 1u);
}

TEST_F(SubsystemHooks, APrerequisiteGoesOnlyToAValidTreeRecord)
{
    ScopedRestore<CPlayerSkillBundle> skills{g_sessionMgr.m_playerSkills, CPlayerSkillBundle{}};
    // Two tree records, the second one not valid (as a record the server's values marked).
    CSkillInfo valid;
    valid.skillId = 5;
    valid.idName = "SM_BASH";
    CSkillInfo invalid(0);
    invalid.skillId = 6;
    g_sessionMgr.m_playerSkills.AddTreeSkill(1, valid);
    g_sessionMgr.m_playerSkills.AddTreeSkill(1, invalid);
    lua_State* L = luaL_newstate();
    ScopeExit close([L] { lua_close(L); });
    RegisterClientLuaFunctions(L);
    ASSERT_EQ(luaL_loadstring(L, "return c_AddNeedSkillList(5, 2, 5), c_AddNeedSkillList(6, 2, 5)"), 0);
    ASSERT_EQ(lua_pcall(L, 0, 2, 0), 0) << lua_tostring(L, -1);
    // Each call gives its last argument back.
    EXPECT_EQ(lua_tointeger(L, -2), 5);
    EXPECT_EQ(lua_tointeger(L, -1), 5);
    const CPlayerSkillBundle& bundle = g_sessionMgr.m_playerSkills;
    ASSERT_NE(bundle.FindTreeSkill(5), nullptr);
    ASSERT_NE(bundle.FindTreeSkill(6), nullptr);
    EXPECT_EQ(bundle.FindTreeSkill(5)->needSkills, (std::vector<CSkillInfo::NeedSkill>{{2, 5}}));
    EXPECT_TRUE(bundle.FindTreeSkill(6)->needSkills.empty());
}

TEST_F(SubsystemHooks, TheBattlefieldScoreBoardShowsTheSessionsScores)
{
    ASSERT_TRUE(g_frameOverlayHooks.battlefieldScore);
    g_sessionMgr.m_battlefieldScoreA = 3;
    g_sessionMgr.m_battlefieldScoreB = 12;
    int32_t a = -1, b = -1;
    g_frameOverlayHooks.battlefieldScore(a, b);
    g_sessionMgr.m_battlefieldScoreA = g_sessionMgr.m_battlefieldScoreB = -1;
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 12);
}

TEST_F(SubsystemHooks, TheScoreDigitsAreTranslucentScreenQuadsInQueueOrder)
{
    // "RankFont": one action per digit, each frame one palette image.
    fixtures::ActWriter act;
    fixtures::ActWriter::Motion frame;
    frame.clips.resize(1);
    act.actions.assign(10, {frame});
    act.delays.assign(10, 4.0f);
    fixtures::SprWriter spr;
    spr.paletteImages.push_back({8, 8, std::vector<uint8_t>(64, 1), {}});
    spr.palette[4] = 255;
    const std::vector<uint8_t> actBytes = act.Bytes();
    const std::vector<uint8_t> sprBytes = spr.Bytes();
    const std::string folder = "data/sprite/이팩트/";
    ASSERT_TRUE(data.Write(folder + "RankFont.act", std::string(actBytes.begin(), actBytes.end())));
    ASSERT_TRUE(data.Write(folder + "RankFont.spr", std::string(sprBytes.begin(), sprBytes.end())));
    RenderRig rig(2);
    ASSERT_EQ(rig.result, 0);
    std::vector<int> flags;
    g_shellHooks.render.addQuad = [&](const CShellHooks::Quad&, int renderFlags, const void* texture) {
        EXPECT_NE(texture, nullptr);
        flags.push_back(renderFlags);
    };
    ASSERT_TRUE(g_frameOverlayHooks.drawScoreDigit);
    g_frameOverlayHooks.drawScoreDigit(593, 50, 7, 1.0f, 0xFFFFFFFF);
    // On the overlay list with the depth test off, drawn where they were queued: not
    // on the custom-blend list that goes over every window.
    EXPECT_EQ(flags, (std::vector<int>{RPF_ALPHA | RPF_NOZTEST}));
}

TEST_F(SubsystemHooks, CanvasesReachTheSpriteSheets)
{
    EXPECT_TRUE(g_motionDrawHooks.palette && g_motionDrawHooks.forEachLayer);
}

TEST_F(SubsystemHooks, AnimationBankNamesBaseModelsAfterTheSessionJobNames)
{
    const char* const script = "function ReqJobName(id) if id == 1288 then return \"guild_flag\" end return nil end";
    CLuaBridge lua;
    lua.Open();
    ASSERT_TRUE(lua.RunBuffer(script, static_cast<int>(std::strlen(script))));
    g_sessionMgr.m_jobLooks.BuildJobNames(lua);
    // Model number 0 is job 1288; slot 0 is the job's own model file.
    EXPECT_EQ(CGrannyAnimBank::Instance().PathFor(0, 0), "model\\3dmob\\guild_flag.gr2");
    EXPECT_EQ(CGrannyAnimBank::Instance().PathFor(0, 1), "model\\3dmob_bone\\0_move.gr2");
    g_sessionMgr.m_jobLooks = CJobLookTables{};
    EXPECT_EQ(CGrannyAnimBank::Instance().PathFor(0, 0), "");
}

TEST_F(SubsystemHooks, AWorldGetsAPlayerActorAndFollowsTheRenderersFrames)
{
    CWorld world;
    CGameObject* player = world.CreatePlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->isPc, 1);
    EXPECT_NE(player->AsActor(), nullptr);
    EXPECT_EQ(world.GetPlayer(), player);
    ASSERT_TRUE(g_rendererHooks.flushDeletedEffects);
    g_rendererHooks.flushDeletedEffects();
}

TEST_F(SubsystemHooks, AWorldFilesLightSeedsTheWeatherTints)
{
    fixtures::RswFile file;
    file.diffuse[0] = 0.5f;
    file.ambient[2] = 0.1f;
    const auto bytes = fixtures::RswBytes(file);
    C3dWorldRes rsw;
    ASSERT_TRUE(rsw.LoadFromMemory(bytes.data(), bytes.size()));
    EXPECT_EQ(CWeatherMgr::GetCurrentTint().r, 0.5f);
    EXPECT_EQ(TestAccess<CWeatherMgr>::GetTargetTint().r, 0.5f);
    EXPECT_FLOAT_EQ(TestAccess<CWeatherMgr>::GetBaseTint().b, 0.1f);
}

TEST_F(SubsystemHooks, ActorGaugesAreTheControlsGaugesAndTakeTheirValues)
{
    ScopedRestore keepHooks(g_actorOverlayHooks);
    const auto& hooks = g_actorOverlayHooks;

    std::unique_ptr<UIWindow> pc(hooks.makeWindow(ActorOverlayKind::PcGauge));
    auto* pcGauge = dynamic_cast<UIPcGage*>(pc.get());
    ASSERT_NE(pcGauge, nullptr);
    pcGauge->Create(60, 5);
    hooks.setGaugeHp(pc.get(), 30, 120);
    hooks.setGaugeSp(pc.get(), 5, 50);
    EXPECT_EQ(pcGauge->m_curHp, 30);
    EXPECT_EQ(pcGauge->m_maxHp, 120);
    EXPECT_EQ(pcGauge->m_curSp, 5);
    EXPECT_EQ(pcGauge->m_maxSp, 50);

    std::unique_ptr<UIWindow> monster(hooks.makeWindow(ActorOverlayKind::MonsterGauge));
    EXPECT_NE(dynamic_cast<UIMonsterGage*>(monster.get()), nullptr);

    std::unique_ptr<UIWindow> cast(hooks.makeWindow(ActorOverlayKind::CastGauge));
    auto* castGauge = dynamic_cast<UIRechargeGage*>(cast.get());
    ASSERT_NE(castGauge, nullptr);
    hooks.setCastGaugeValue(cast.get(), 40, 80);
    EXPECT_EQ(castGauge->m_curValue, 40);
    EXPECT_EQ(castGauge->m_maxValue, 80);

    // A value meant for a gauge leaves another window alone.
    UIWindow plain;
    hooks.setGaugeHp(&plain, 1, 2);
    hooks.setCastGaugeValue(pc.get(), 1, 2);
    EXPECT_EQ(pcGauge->m_curHp, 30);
}

// The NPC the server has the client follow (0x081D, then 0x081E by kind) shows its hit and
// spell points in a thin two-bar gauge under its feet; an owned object (0x0B6B) shows its
// first pair alone; a monster whose record the session does not keep shows none.
TEST_F(SubsystemHooks, TheFollowedNpcAndOwnedObjectsShowTheirValuesInAThinBarGauge)
{
    constexpr uint32_t kGreen = 0x16EA25, kRed = 0xEA1616, kBlue = 0x1D65DB, kGrey = 0x444444;
    ScopedRestore keepSession(g_actorSession, ActorSessionValues{});
    ScopedRestore keepMarks(g_sessionMgr.m_ownedActorMarks, {});
    ScopedRestore keepMarksB(g_sessionMgr.m_ownedActorMarksB, {});
    CGameMode mode; // owns the world and deletes it
    auto* world = new CWorld;
    TestAccess<CGameMode>::SetWorld(mode, world);
    const auto spawn = [world](int id, uint8_t objectType) {
        auto* actor = new CGameActor;
        actor->aid = id;
        actor->objectType = objectType;
        world->AddActor(actor);
        return actor;
    };
    CGameActor* npc = spawn(110005, 6);
    CGameActor* owned = spawn(120007, 13);
    CGameActor* monster = spawn(130009, 5);
    const auto run = [&mode](const std::vector<uint8_t>& bytes) {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(mode, PacketReader(bytes)));
    };
    const auto drawn = [](CGameActor* actor) {
        auto* gauge = dynamic_cast<UIPlayerGage*>(actor->Overlays().PlayerGauge());
        if (gauge)
            gauge->OnDraw();
        return gauge;
    };

    // HP 90 of 120 (75 %), SP 10 of 40 (25 %): 45 and 15 of the 60 inner pixels.
    run(PacketWriter(0x081D).U32(110005).U32(90).U32(120).U32(10).U32(40).Done());
    UIPlayerGage* gauge = drawn(npc);
    ASSERT_NE(gauge, nullptr);
    EXPECT_TRUE(g_windowMgr.IsListed(gauge));
    EXPECT_EQ(std::make_pair(gauge->m_width, gauge->m_height), std::make_pair(62, 9));
    EXPECT_EQ(SurfaceRun(*gauge, 1, 1, 61, kGreen), 45);
    EXPECT_EQ(SurfaceRun(*gauge, 5, 1, 61, kBlue), 15);
    EXPECT_EQ(SurfaceRun(*gauge, 5, 1, 61, kGrey), 45);

    // Its HP drops to 20 (below a quarter): the same gauge redraws red at 10 pixels.
    run(PacketWriter(0x081E).U16(5).U32(20).Done());
    EXPECT_EQ(drawn(npc), gauge);
    EXPECT_NE(gauge->m_dirty, 0);
    EXPECT_EQ(SurfaceRun(*gauge, 1, 1, 61, kRed), 10);

    // The gauge hangs centred under the NPC's feet.
    npc->Overlays().Follow(300.0f, 200.0f, 1.0f);
    EXPECT_EQ(std::make_pair(gauge->m_x, gauge->m_y), std::make_pair(300 - 31, 200 + 5));

    // An owned object of type 13: one bar of its two values, 5 pixels high.
    run(PacketWriter(0x0B6B).U32(120007).U32(30).U32(60).Done());
    UIPlayerGage* ownedGauge = drawn(owned);
    ASSERT_NE(ownedGauge, nullptr);
    EXPECT_EQ(std::make_pair(ownedGauge->m_width, ownedGauge->m_height), std::make_pair(62, 5));
    EXPECT_EQ(SurfaceRun(*ownedGauge, 1, 1, 61, kGreen), 30);

    // A monster's message 34 for a record the session does not keep makes no gauge.
    monster->SendMsg(nullptr, CGameActor::MSG_STATUS_VALUES, 999999);
    EXPECT_EQ(monster->Overlays().PlayerGauge(), nullptr);

    // The server follows another NPC: the first one's gauge goes, the new one shows its own.
    ASSERT_NE(npc->Overlays().PlayerGauge(), nullptr) << "still followed";
    CGameActor* next = spawn(110006, 6);
    run(PacketWriter(0x081D).U32(110006).U32(60).U32(60).U32(0).U32(40).Done());
    EXPECT_EQ(npc->Overlays().PlayerGauge(), nullptr);
    UIPlayerGage* nextGauge = drawn(next);
    ASSERT_NE(nextGauge, nullptr);
    EXPECT_EQ(SurfaceRun(*nextGauge, 1, 1, 61, kGreen), 60);
    EXPECT_EQ(SurfaceRun(*nextGauge, 5, 1, 61, kGrey), 60);
}

TEST_F(SubsystemHooks, ActorSignsAndTheSaidLineBalloonAreTheControlsWindows)
{
    ScopedRestore keepHooks(g_actorOverlayHooks);
    const auto& hooks = g_actorOverlayHooks;

    std::unique_ptr<UIWindow> room(hooks.makeWindow(ActorOverlayKind::ChatRoomSign));
    EXPECT_NE(dynamic_cast<UIChatRoomTitle*>(room.get()), nullptr);
    struct ShopCase
    {
        ActorOverlayKind kind;
        int buyingStore;
    };
    for (const ShopCase c : {ShopCase{ActorOverlayKind::ShopSign, 0}, ShopCase{ActorOverlayKind::BuyingStoreSign, 1}})
    {
        std::unique_ptr<UIWindow> shop(hooks.makeWindow(c.kind));
        auto* sign = dynamic_cast<UIMerchantShopTitle*>(shop.get());
        ASSERT_NE(sign, nullptr);
        EXPECT_EQ(sign->m_buyingStore, c.buyingStore);
    }

    // The said line takes the balloon's lines, all in its colour, and sizes the balloon;
    // a line said earlier in another colour leaves no colour behind.
    std::unique_ptr<UIWindow> window(hooks.makeWindow(ActorOverlayKind::SayBalloon));
    auto* balloon = dynamic_cast<UITransBalloonText*>(window.get());
    ASSERT_NE(balloon, nullptr);
    balloon->Create(8, 8);
    balloon->SetColorLine("earlier", 0x0000FF);
    hooks.setBalloonText(balloon, std::string(100, 'a'), 0x00FF00);
    ASSERT_EQ(balloon->m_lines.size(), 2u);
    EXPECT_EQ(balloon->m_lines[0].size(), 72u);
    EXPECT_TRUE(balloon->m_lineColors.empty());
    EXPECT_EQ(balloon->m_textColor, 0x00FF00u);
    EXPECT_GT(balloon->m_width, 8);
    // An empty line or a window that is no balloon changes nothing.
    hooks.setBalloonText(balloon, "", 0xFFFFFF);
    EXPECT_EQ(balloon->m_lines.size(), 2u);
    hooks.setBalloonText(room.get(), "hello", 0xFFFFFF);

    // A line with an item link shows the link as the chat window expands it; a line
    // without one is never handed to the expansion.
    ScopedRestore keepUiHooks(g_uiManagerHooks);
    const bool hadTags = g_tagMgr != nullptr;
    if (!hadTags)
    {
        ASSERT_TRUE(CTagMgr::CreateInstance());
    }
    std::vector<std::string> expanded;
    g_uiManagerHooks.expandItemLinks = [&expanded](const std::string& text) {
        expanded.push_back(text);
        return std::string("Aster : <Tin Knife>");
    };
    hooks.setBalloonText(balloon, "Aster : <ITEML>000001</ITEML>", 0xFFFFFF);
    ASSERT_EQ(balloon->m_lines.size(), 1u);
    EXPECT_EQ(balloon->GetLine(0), "Aster : <Tin Knife>");
    hooks.setBalloonText(balloon, "Aster : plain words", 0xFFFFFF);
    EXPECT_EQ(balloon->GetLine(0), "Aster : plain words");
    EXPECT_EQ(expanded, std::vector<std::string>{"Aster : <ITEML>000001</ITEML>"});
    if (!hadTags)
        CTagMgr::DestroyInstance();
}

TEST_F(SubsystemHooks, ActorWindowsAndNameBalloonsAreTheControlsWindows)
{
    ScopedRestore keepHooks(g_actorOverlayHooks);
    std::unique_ptr<UIWindow> emblem(g_actorOverlayHooks.makeWindow(ActorOverlayKind::EmblemWindow));
    EXPECT_NE(dynamic_cast<UIEmblemWnd*>(emblem.get()), nullptr);
    std::unique_ptr<UIWindow> marker(g_actorOverlayHooks.makeWindow(ActorOverlayKind::WordDisplayWindow));
    EXPECT_NE(dynamic_cast<UIWordDisplayWnd*>(marker.get()), nullptr);
}

TEST_F(SubsystemHooks, TheLoadingWindowIsToldTheRisingPercentageWhileAMapLoads)
{
    fixtures::RswFile rsw;
    rsw.groundFile = "loadbar.gnd";
    rsw.attrFile = "loadbar.gat";
    data.Write("data\\loadbar.rsw", AsText(fixtures::RswBytes(rsw)));
    data.Write("data\\loadbar.gnd", AsText(fixtures::GndBytes(scene::SmallMapGround())));
    data.Write("data\\loadbar.gat", AsText(fixtures::GatBytes(8, 8, std::vector<int32_t>(64, 0))));
    // Each percentage redraws the screen: only the loading window stands there, so what
    // earlier tests left open asks for no pictures of its own.
    g_windowMgr.RemoveAllWindows();
    PercentWindow* shown = nullptr;
    UIWindowFactory::Register(7, [&shown](const UIWindowIdRow&) { return shown = new PercentWindow; });
    ScopeExit unregister([] {
        g_windowMgr.RemoveAllWindows();
        TestAccess<UIWindowFactory>::Remove(7);
    });
    g_windowMgr.MakeWindow(7);
    ASSERT_NE(shown, nullptr);

    CWorld world;
    ASSERT_TRUE(world.LoadWorld("loadbar"));
    EXPECT_TRUE(boxes.Boxes().empty());
    const std::vector<int>& percents = shown->percents;
    ASSERT_GE(percents.size(), 3u);
    EXPECT_EQ(percents.front(), 0);
    EXPECT_EQ(percents.back(), 100);
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    world.Unload();
}
