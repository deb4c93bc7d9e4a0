#include "3dlib/CTexMgr.h"
#include "platform/time/Clock.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace
{

// A texture manager fed from pictures in memory; counts the loads.
struct Fixture
{
    Fixture() : rig(2, 64, 48)
    {
        g_textureDetailDivisor = 1;
        images["effect\\smoke.tga"] = std::vector<uint32_t>(256 * 128, 0xFF00FF00);
        images["a.bmp"] = std::vector<uint32_t>(16, 0xFFFF0000);
        images["A.bmp"] = std::vector<uint32_t>(16, 0xFF0000FF);
        for (int i = 0; i < 20; ++i)
            images["t" + std::to_string(i) + ".bmp"] = std::vector<uint32_t>(64, 0xFF808080);
        mgr.SetImageSource([this](const char* name, const std::function<void(const TexImage&)>& use) {
            auto found = images.find(name);
            if (found == images.end())
                return false;
            ++loads;
            const int32_t w = found->second.size() == 256 * 128 ? 256 : static_cast<int32_t>(found->second.size() == 16 ? 4 : 8);
            use(TexImage{w, static_cast<int32_t>(found->second.size()) / w, found->second.data(), false});
            return true;
        });
    }
    ~Fixture()
    {
        mgr.DeleteAll();
        g_textureDetailDivisor = 1;
    }

    RenderRig rig;
    std::map<std::string, std::vector<uint32_t>> images;
    std::atomic<int> loads{0};
    CTexMgr mgr;
};

} // namespace

TEST(TexMgrTest, SameNameGivesTheSameTextureAndCaseMatters)
{
    Fixture f;
    ASSERT_EQ(f.rig.result, 0);
    testsupport::ManualClock clock(1000);
    CTexture* first = f.mgr.GetTexture("effect\\smoke.tga");
    clock.Advance(500);
    CTexture* second = f.mgr.GetTexture("effect\\smoke.tga");
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->lastUseTime, 1500u);
    EXPECT_EQ(f.loads, 1);
    EXPECT_NE(f.mgr.GetTexture("a.bmp"), f.mgr.GetTexture("A.bmp"));
    EXPECT_EQ(f.mgr.Count(), 3u);
}

TEST(TexMgrTest, DetailDivisorShrinksUnlessFullSize)
{
    Fixture f;
    g_textureDetailDivisor = 2;
    CTexture* half = f.mgr.GetTexture("effect\\smoke.tga");
    EXPECT_EQ(half->imageWidth, 128);
    EXPECT_EQ(half->imageHeight, 64);
    f.mgr.DeleteAll();
    CTexture* full = f.mgr.GetTexture("effect\\smoke.tga", false, true);
    EXPECT_EQ(full->imageWidth, 256);
    EXPECT_EQ(full->imageHeight, 128);
}

TEST(TexMgrTest, MissingNameIsCachedAsOneTransparentTexelWhateverTheDivisor)
{
    Fixture f;
    for (int divisor : {1, 2, 4})
    {
        g_textureDetailDivisor = divisor;
        const std::string name = "missing" + std::to_string(divisor) + ".bmp";
        CTexture* t = f.mgr.GetTexture(name.c_str());
        ASSERT_TRUE(t);
        EXPECT_NE(t, GetNullTexture());
        EXPECT_EQ(t->imageWidth, 1);
        EXPECT_EQ(t->imageHeight, 1);
        EXPECT_EQ(f.mgr.GetTexture(name.c_str()), t);
    }
    EXPECT_EQ(f.mgr.GetTexture(nullptr), GetNullTexture());
}

TEST(TexMgrTest, PurgeDropsIdleUnpinnedTexturesOnly)
{
    Fixture f;
    testsupport::ManualClock clock(100000);
    CTexture* pinned = f.mgr.GetTexture("t1.bmp");
    pinned->Pin();
    f.mgr.GetTexture("t2.bmp");
    clock.Advance(10000);
    f.mgr.GetTexture("t3.bmp");
    clock.Advance(6000); // t2 idle 16,000 ms, t3 idle 6,000 ms
    f.mgr.PurgeUnused();
    EXPECT_EQ(f.mgr.Count(), 2u);
    const int before = f.loads;
    f.mgr.GetTexture("t3.bmp");
    EXPECT_EQ(f.loads, before);
    f.mgr.GetTexture("t2.bmp");
    EXPECT_EQ(f.loads, before + 1);

    // Pinned survives; once unpinned, release deletes it at once.
    f.mgr.ReleaseTexture(pinned);
    EXPECT_EQ(f.mgr.Count(), 3u);
    pinned->Unpin();
    f.mgr.ReleaseTexture(pinned);
    EXPECT_EQ(f.mgr.Count(), 2u);
    f.mgr.ReleaseTexture(GetNullTexture());
    EXPECT_EQ(f.mgr.Count(), 2u);
}

TEST(TexMgrThreads, TwoThreadsShareOneEntryPerName)
{
    Fixture f;
    std::vector<CTexture*> seen[2];
    auto work = [&](int which) {
        for (int round = 0; round < 5; ++round)
            for (int i = 0; i < 20; ++i)
                seen[which].push_back(f.mgr.GetTexture(("t" + std::to_string(i) + ".bmp").c_str()));
    };
    std::thread a(work, 0);
    std::thread b(work, 1);
    a.join();
    b.join();
    EXPECT_EQ(f.mgr.Count(), 20u);
    // A name both ask for before either has it may load on both; one texture is kept.
    EXPECT_GE(f.loads.load(), 20);
    EXPECT_LE(f.loads.load(), 40);
    for (size_t i = 0; i < seen[0].size(); ++i)
        EXPECT_EQ(seen[0][i], seen[1][i]);
}

TEST(TexMgrThreads, PinsFromTwoThreadsBalanceAndNeverGoBelowZero)
{
    Fixture f;
    CTexture* t = f.mgr.GetTexture("t5.bmp");
    auto work = [t] {
        for (int i = 0; i < 20000; ++i)
        {
            t->Pin();
            t->Unpin();
        }
    };
    std::thread a(work);
    std::thread b(work);
    a.join();
    b.join();
    EXPECT_EQ(t->pinCount.load(), 0u);
    EXPECT_EQ(t->Unpin(), 0u);
    EXPECT_EQ(t->pinCount.load(), 0u);
    f.mgr.ReleaseTexture(t);
    EXPECT_EQ(f.mgr.Count(), 0u);
}
