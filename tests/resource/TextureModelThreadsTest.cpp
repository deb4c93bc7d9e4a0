#include "3dlib/CTexMgr.h"
#include "resource/ResourceImageSource.h"
#include "resource/C3dModelResV1.h"
#include "resource/C3dNodeRes.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/resource/CResMgrAccess.h"
#include "tests/resource/ResourceFolderTest.h"
#include "tests/support/CTexMgrAccess.h"
#include "tests/support/ImageWriters.h"
#include "tests/support/RsmWriter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{

constexpr int kTextures = 6;
constexpr int kModels = 4;

std::string TextureName(int i)
{
    return "t" + std::to_string(i) + ".bmp";
}

std::string ModelName(int i)
{
    return "m" + std::to_string(i) + ".rsm";
}

// Ends the program when the threads of a test hang: a deadlock between the managers
// would otherwise stop the whole test run without a word.
class DeadlockWatch
{
public:
    explicit DeadlockWatch(int seconds)
        : m_thread([this, seconds] {
              std::unique_lock<std::mutex> lock(m_lock);
              if (!m_done.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_finished; }))
              {
                  std::fprintf(stderr, "the texture and resource managers deadlocked\n");
                  std::abort();
              }
          })
    {
    }
    ~DeadlockWatch()
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_finished = true;
        }
        m_done.notify_all();
        m_thread.join();
    }

private:
    std::mutex m_lock;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_thread;
};

// Two threads meet here before they race for the same name.
class StartLine
{
public:
    void Arrive()
    {
        std::unique_lock<std::mutex> lock(m_lock);
        if (++m_arrived == 2)
            m_go.notify_all();
        else
            m_go.wait(lock, [this] { return m_arrived == 2; });
    }

private:
    std::mutex m_lock;
    std::condition_variable m_go;
    int m_arrived = 0;
};

// The real managers on a headless device: textures load through the resource image
// source from bitmaps in a data folder, and models load through the resource manager,
// taking their textures from the texture manager, as on the world's loader thread.
class TextureModelThreads : public ResourceFolderTest
{
protected:
    void SetUp() override
    {
        ResourceFolderTest::SetUp();
        ASSERT_EQ(rig.result, 0);
        ResourceImageSource::Install();
        for (int i = 0; i < kTextures; ++i)
            ASSERT_TRUE(WriteData("texture/" + TextureName(i),
                                  fixtures::Bmp24(4, 4, std::vector<uint32_t>(16, 0xFF102030u + i))));
        // Every model uses three textures, so each texture is shared by models and asked
        // for by the main thread too.
        for (int m = 0; m < kModels; ++m)
        {
            fixtures::RsmFile file;
            file.textures = {TextureName(m), TextureName(m + 1), TextureName(m + 2)};
            file.nodes[0].textureRefs = {0, 1, 2};
            ASSERT_TRUE(WriteData("model/" + ModelName(m), fixtures::RsmBytes(file)));
        }
    }
    void TearDown() override
    {
        CResMgr::GetInstance()->UnloadAll();
        g_texMgr.DeleteAll();
        g_texMgr.SetImageSource({});
        ResourceFolderTest::TearDown();
    }

    static size_t Loaded(const char* extension)
    {
        CResMgr* r = CResMgr::GetInstance();
        return TestAccess<CResMgr>::GetLoadedCount(*r, r->GetTypeIndex(extension));
    }

    // Loads the model locked, as the world's loader keeps what it builds, and checks
    // that every texture it took is a real picture it holds a pin on.
    static bool LoadModel(int m)
    {
        auto* model = dynamic_cast<C3dModelResV1*>(CResMgr::GetInstance()->GetLocked(ModelName(m).c_str()));
        if (!model)
            return false;
        bool good = model->GetNodes().size() == 1;
        for (const auto& node : model->GetNodes())
            for (CTexture* texture : node->textures)
                good = good && texture && !texture->standIn && texture->pinCount.load() > 0;
        model->Unlock();
        return good;
    }

    RenderRig rig{2, 64, 48};
};

} // namespace

// The main thread draws and lets go of textures and unloads what is idle while the
// loader thread loads models whose textures come from the same pictures. Each side
// reaches the other manager from inside its own: with a lock held across those calls the
// two threads deadlock (or ThreadSanitizer reports the inverted lock order).
TEST_F(TextureModelThreads, ModelsLoadOnAWorkerWhileTheMainThreadUsesAndDropsTextures)
{
    DeadlockWatch watch(120);
    constexpr int kRounds = 40;
    std::atomic<int> badModels{0};
    std::thread loader([&] {
        for (int round = 0; round < kRounds; ++round)
            for (int m = 0; m < kModels; ++m)
                if (!LoadModel(m))
                    ++badModels;
    });
    int badTextures = 0;
    for (int round = 0; round < kRounds; ++round)
    {
        for (int i = 0; i < kTextures; ++i)
        {
            CTexture* texture = g_texMgr.GetTexture(TextureName(i).c_str());
            if (texture->standIn || texture->GetWidth() != 4)
                ++badTextures;
            // Gone at once unless a model holds it; the next request loads it again.
            g_texMgr.ReleaseTexture(texture);
        }
        // Models the loader does not hold go, and hand their textures back.
        CResMgr::GetInstance()->UnloadUnlocked();
    }
    loader.join();
    EXPECT_EQ(badModels.load(), 0);
    EXPECT_EQ(badTextures, 0);
    EXPECT_LE(Loaded("rsm"), static_cast<size_t>(kModels));
    EXPECT_LE(TestAccess<CTexMgr>::Count(g_texMgr), static_cast<size_t>(kTextures));
    // Every pin was given back: the models' going released the last textures.
    CResMgr::GetInstance()->UnloadAll();
    EXPECT_EQ(TestAccess<CTexMgr>::Count(g_texMgr), 0u);
}

// Both threads ask for the same model and the same texture before either is loaded:
// both get the one object that is cached, never a half-built or a second entry.
TEST_F(TextureModelThreads, TwoThreadsAskingForTheSameNewNameShareOneEntry)
{
    DeadlockWatch watch(120);
    for (int round = 0; round < 20; ++round)
    {
        CResMgr::GetInstance()->UnloadAll();
        g_texMgr.DeleteAll();
        StartLine line;
        CRes* otherModel = nullptr;
        CTexture* otherTexture = nullptr;
        std::thread other([&] {
            line.Arrive();
            otherModel = CResMgr::GetInstance()->GetLocked(ModelName(1).c_str());
            otherTexture = g_texMgr.GetPinnedTexture(TextureName(5).c_str());
        });
        line.Arrive();
        CRes* model = CResMgr::GetInstance()->GetLocked(ModelName(1).c_str());
        CTexture* texture = g_texMgr.GetPinnedTexture(TextureName(5).c_str());
        other.join();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model, otherModel);
        EXPECT_EQ(model->GetLockCount(), 2);
        EXPECT_EQ(Loaded("rsm"), 1u);
        EXPECT_EQ(texture, otherTexture);
        EXPECT_FALSE(texture->standIn);
        EXPECT_EQ(texture->pinCount.load(), 2u);
        // The model's three textures and the fifth picture, each once.
        EXPECT_EQ(TestAccess<CTexMgr>::Count(g_texMgr), 4u);
        model->Unlock();
        model->Unlock();
        texture->Unpin();
        texture->Unpin();
    }
}
