#include "3dlib/CTexMgr.h"
#include "3dlib/CTexture.h"
#include "3dlib/renderer/CRenderer.h"
#include "resource/C3dModelRes.h"
#include "resource/C3dWorldRes.h"
#include "resource/CResMgr.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/support/CWeatherMgrAccess.h"
#include "tests/support/GndWriter.h"
#include "tests/support/FakeVideoLibrary.h"
#include "tests/support/GoldenFrame.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/RsmWriter.h"
#include "tests/support/RswWriter.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/WorldFixtures.h"
#include "tests/support/SceneFixture.h"
#include "world/C3dActor.h"
#include "world/C3dGround.h"
#include "world/CVideoTexture.h"
#include "world/CVideoTextureList.h"
#include "world/CView.h"
#include "maps/CWeatherMgr.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{

std::string WorldLoadGoldenPath(const char* name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

std::string WorldLoadBytes(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// The world file of the test map: two box models placed three times (the tall one with a
// video texture), one effect emitter, the light and the two-pass flag.
fixtures::RswFile MapRsw()
{
    fixtures::RswFile file;
    file.minor = 2;
    file.renderFlag = 1;
    file.waterLevel = 3.0f; // as the ground file's: only the pit lies under water
    file.groundFile = "loadtest.gnd";
    file.attrFile = "loadtest.gat";
    file.diffuse[0] = 0.9f;
    file.diffuse[1] = 0.8f;
    file.diffuse[2] = 0.7f;
    file.ambient[0] = 0.2f;
    file.ambient[1] = 0.3f;
    file.ambient[2] = 0.4f;
    fixtures::RswModel box;
    box.modelName = "box.rsm";
    box.position[0] = -10.0f;
    box.position[1] = 0.0f;
    box.position[2] = -10.0f;
    file.objects.push_back(fixtures::RswModelObject(box, file));
    box.position[0] = 10.0f;
    file.objects.push_back(fixtures::RswModelObject(box, file));
    fixtures::RswModel tall = box;
    tall.modelName = "tall.rsm";
    tall.position[2] = 10.0f;
    file.objects.push_back(fixtures::RswModelObject(tall, file));
    file.objects.push_back(fixtures::RswEffectObject("torch", 47));
    return file;
}

// The map's files below a scratch data folder; the attribute map may be given another size.
struct MapFiles
{
    explicit MapFiles(const fixtures::RswFile& rsw = MapRsw(), int attrWidth = 8, int attrHeight = 8)
    {
        data.Write("data\\loadtest.rsw", WorldLoadBytes(fixtures::RswBytes(rsw)));
        data.Write("data\\loadtest.gnd", WorldLoadBytes(fixtures::GndBytes(scene::SmallMapGround())));
        data.Write("data\\loadtest.gat",
                   WorldLoadBytes(fixtures::GatBytes(attrWidth, attrHeight,
                                            std::vector<int32_t>(static_cast<size_t>(attrWidth * attrHeight), 0))));
        data.Write("data\\model\\box.rsm", WorldLoadBytes(fixtures::RsmBytes(scene::BoxModel(3.0f, 7.0f))));
        fixtures::RsmFile tall = scene::BoxModel(2.0f, 20.0f);
        tall.textures = {"screen.bik"};
        data.Write("data\\model\\tall.rsm", WorldLoadBytes(fixtures::RsmBytes(tall)));
        data.Write("data\\video\\screen.bik", "screen.bik");
        videos.videos.push_back({"screen.bik", 4, 2, 3});
    }
    ~MapFiles() { CResMgr::GetInstance()->UnloadAll(); }

    ScopedDataFolder data;
    testsupport::FakeVideoLibrary videos;
};

// A latch the model source waits at while it is shut.
class ModelGate
{
public:
    void Pass()
    {
        std::unique_lock<std::mutex> lock(m_lock);
        ++m_waiting;
        m_cv.notify_all();
        m_cv.wait(lock, [this] { return m_open; });
        --m_waiting;
    }
    void Shut()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_open = false;
    }
    void Open()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_open = true;
        m_cv.notify_all();
    }
    // Waits until a model is held at the gate.
    void WaitForWaiter()
    {
        std::unique_lock<std::mutex> lock(m_lock);
        m_cv.wait(lock, [this] { return m_waiting > 0; });
    }

private:
    std::mutex m_lock;
    std::condition_variable m_cv;
    bool m_open = true;
    int m_waiting = 0;
};

// Pins held on the box model's texture.
uint32_t BoxTexturePins()
{
    CTexture* texture = g_texMgr.GetTexture("box.bmp", false, false, true, false);
    const uint32_t pins = texture ? texture->pinCount.load() : 0;
    g_texMgr.ReleaseTexture(texture);
    return pins;
}

class WorldLoad : public ::testing::Test
{
protected:
    void SetUp() override { g_worldHooks = WorldHooks{}; }
    void TearDown() override { g_worldHooks = WorldHooks{}; }

    // Models come from the resource manager, through the gate.
    void UseGate(CWorld& world)
    {
        world.SetModelSource([this](const std::string& name) {
            gate.Pass();
            sourced.fetch_add(1);
            return dynamic_cast<C3dModelRes*>(CResMgr::GetInstance()->GetLocked(name.c_str()));
        });
    }

    RenderRig rig{2, 64, 48};
    testsupport::MessageBoxRecorder boxes;
    ModelGate gate;
    std::atomic<int> sourced{0};
};

// The loader's tests run under ThreadSanitizer as well.
using WorldLoaderThreads = WorldLoad;

} // namespace

TEST_F(WorldLoaderThreads, AMapLoadsItsFilesThenPlacesTheModelsOnceTheLoaderIsDone)
{
    ASSERT_EQ(rig.result, S_OK);
    MapFiles map;
    CWorld world;
    std::vector<std::pair<int, Vec3f>> launched;
    int launchers = 0, toolData = 0, progress = 0;
    bool placedWhileLoading = false;
    g_worldHooks.isRegisteredEffect = [](int id) { return id == 47; };
    g_worldHooks.launchMapEffect = [&](int id, const Vec3f& at) { launched.emplace_back(id, at); };
    g_worldHooks.startEffectLauncher = [&](int, const Vec3f&) { ++launchers; };
    g_worldHooks.loadEffectToolData = [&] { ++toolData; };
    g_worldHooks.showLoadingProgress = [&](int) {
        ++progress;
        if (world.IsLoading() && !world.GetModels().empty())
            placedWhileLoading = true;
    };

    for (const char* name : {"loadtest", "loadtest.rsw"})
    {
        SCOPED_TRACE(name);
        launched.clear();
        toolData = 0;
        ASSERT_TRUE(world.LoadWorld(name));
        EXPECT_TRUE(boxes.Boxes().empty());
        EXPECT_FALSE(world.IsLoading());
        EXPECT_FALSE(placedWhileLoading);
        EXPECT_GE(progress, 2);
        ASSERT_NE(world.GetGround(), nullptr);
        ASSERT_NE(world.GetAttr(), nullptr);
        EXPECT_EQ(world.GetAttr()->GetWidth(), 8);
        ASSERT_EQ(world.GetModels().size(), 3u);
        EXPECT_EQ(world.GetModels()[2]->GetRecord().modelName, "tall.rsm");
        EXPECT_GT(BoxTexturePins(), 0u);

        // The world file's light and two-pass flag reach the renderer.
        EXPECT_EQ(rig.renderer->twoPassAlpha, 1);
        EXPECT_FLOAT_EQ(rig.renderer->light.diffuse[1], 0.8f);
        EXPECT_FLOAT_EQ(rig.renderer->light.ambient[2], 0.4f);

        // The emitter through the effect manager once, then the tool data.
        ASSERT_EQ(launched.size(), 1u);
        EXPECT_EQ(launched[0].first, 47);
        EXPECT_FLOAT_EQ(launched[0].second.x, 4.0f);
        EXPECT_FLOAT_EQ(launched[0].second.z, 6.0f);
        EXPECT_EQ(launchers, 0);
        EXPECT_EQ(toolData, 1);

        // The tall model's video texture is listed with its position.
        const auto* videos = dynamic_cast<const CVideoTextureList*>(world.GetVideoList());
        ASSERT_NE(videos, nullptr);
        ASSERT_EQ(videos->GetVideos().size(), 1u);
        EXPECT_EQ(videos->GetVideos()[0]->GetName(), "screen.bik");
        ASSERT_EQ(videos->GetVideos()[0]->GetSoundSources().size(), 1u);
        EXPECT_FLOAT_EQ(videos->GetVideos()[0]->GetSoundSources()[0].z, 10.0f);

        world.Unload();
        EXPECT_EQ(world.GetGround(), nullptr);
        EXPECT_EQ(world.GetAttr(), nullptr);
        EXPECT_TRUE(world.GetModels().empty());
        EXPECT_EQ(world.GetVideoList(), nullptr);
        // The models went with the map, and their textures with them.
        EXPECT_EQ(BoxTexturePins(), 0u);
        world.Unload();
    }
}

TEST_F(WorldLoaderThreads, AnUnloadWhileModelsLoadJoinsTheLoaderAndKeepsNothing)
{
    ASSERT_EQ(rig.result, S_OK);
    MapFiles map;
    CWorld world;
    UseGate(world);
    gate.Shut();
    bool unloaded = false;
    g_worldHooks.showLoadingProgress = [&](int) {
        if (!world.IsLoading() || unloaded)
            return;
        unloaded = true;
        // The first model waits at the gate; the gate opens only after Unload began.
        gate.WaitForWaiter();
        std::thread opener([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            gate.Open();
        });
        world.Unload();
        opener.join();
        EXPECT_FALSE(world.IsLoading());
    };
    EXPECT_FALSE(world.LoadWorld("loadtest"));
    EXPECT_TRUE(unloaded);
    // The loader stopped after the model it was loading.
    EXPECT_EQ(sourced.load(), 1);
    EXPECT_FALSE(world.IsLoading());
    EXPECT_TRUE(world.GetModels().empty());
    EXPECT_EQ(world.GetGround(), nullptr);
    EXPECT_EQ(world.GetWorldRes(), nullptr);
    EXPECT_EQ(BoxTexturePins(), 0u);

    // Load, unload and load again.
    g_worldHooks.showLoadingProgress = nullptr;
    ASSERT_TRUE(world.LoadWorld("loadtest"));
    EXPECT_EQ(world.GetModels().size(), 3u);
}

TEST_F(WorldLoad, AWorldGoingAwayLetsGoOfItsModels)
{
    ASSERT_EQ(rig.result, S_OK);
    MapFiles map;
    {
        CWorld world;
        ASSERT_TRUE(world.LoadWorld("loadtest"));
        EXPECT_GT(BoxTexturePins(), 0u);
    }
    EXPECT_EQ(BoxTexturePins(), 0u);
}

TEST_F(WorldLoad, ABrokenMapIsRefusedWithItsErrorAndNothingKept)
{
    ASSERT_EQ(rig.result, S_OK);
    fixtures::RswFile noAttr = MapRsw();
    noAttr.attrFile.clear();
    fixtures::RswFile noGround = MapRsw();
    noGround.groundFile = "elsewhere.gnd";
    struct Case
    {
        const char* what;
        fixtures::RswFile rsw;
        int attrWidth;
        const char* map;
    };
    const Case cases[] = {
        {"no attribute name", noAttr, 8, "loadtest"},
        {"attribute map of another size", MapRsw(), 6, "loadtest"},
        {"missing ground", noGround, 8, "loadtest"},
        {"missing world file", MapRsw(), 8, "nowhere"},
        {"no name", MapRsw(), 8, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        MapFiles map(c.rsw, c.attrWidth, 8);
        CWorld world;
        int effects = 0;
        g_worldHooks.loadEffectToolData = [&] { ++effects; };
        boxes.Clear();
        EXPECT_FALSE(world.LoadWorld(c.map));
        EXPECT_FALSE(boxes.Boxes().empty());
        EXPECT_FALSE(world.IsLoading());
        EXPECT_EQ(world.GetWorldRes(), nullptr);
        EXPECT_EQ(world.GetGround(), nullptr);
        EXPECT_EQ(world.GetAttr(), nullptr);
        EXPECT_TRUE(world.GetModels().empty());
        EXPECT_EQ(effects, 0);
        EXPECT_EQ(BoxTexturePins(), 0u);
    }
}

TEST(WorldLoadPicture, ALoadedMapThroughTheCameraMatchesItsPictures)
{
    g_worldHooks = WorldHooks{};
    // The running client lights the weather from each world file loaded; the picture
    // shows the map's own light.
    C3dWorldRes::SetLightListener([](const Vec3f& diffuse, const Vec3f& ambient) {
        const CWeatherMgr::lcTint light{diffuse.x, diffuse.y, diffuse.z};
        CWeatherMgr::SetTints(light, light, CWeatherMgr::lcTint{ambient.x, ambient.y, ambient.z});
    });
    ScopeExit forgetListener([] { C3dWorldRes::SetLightListener({}); });
    testsupport::MessageBoxRecorder boxes;
    RenderRig picture(2, 320, 240);
    ASSERT_EQ(picture.result, S_OK);
    scene::SceneImages images;
    MapFiles map;
    CWorld world;
    ASSERT_TRUE(world.LoadWorld("loadtest"));
    CView view(&world);
    view.ResetCamera();
    view.SetDistance(120.0f);
    for (auto [longitude, golden] : {std::pair{0.0f, "view_lon0.png"}, std::pair{45.0f, "view_lon45.png"}})
    {
        SCOPED_TRACE(golden);
        view.SetLongitude(longitude);
        CRenderer& r = *picture.renderer;
        r.SetFog(false);
        r.SetBackgroundColor(0xFF6080A0);
        r.ClearBackground();
        view.OnRender();
        ASSERT_TRUE(r.DrawScene());
        r.Flip(false);
        world.OnFrameFlushed();
        ExpectMatchesGolden(picture.window, WorldLoadGoldenPath(golden));
    }
    world.Unload();
    TestAccess<CWeatherMgr>::Reset();
    EXPECT_TRUE(boxes.Boxes().empty());
}
