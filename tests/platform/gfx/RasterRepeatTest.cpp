// Work that repeats what a target holds is not drawn again: tiles whose queued work is
// the same as at the last flush keep their pixels, and a whole frame that repeats the
// one on screen is dropped. Every case checks the pixels against a device that draws
// the same frames from scratch, so a tile or frame wrongly left alone shows as a
// wrong picture, and counts what was left alone.

#include "platform/gfx/ND3DTypes.h"
#include "platform/gfx/NRasterDevice.h"
#include "tests/support/NRasterDeviceAccess.h"
#include "tests/support/NRasterSurfaceAccess.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

// A namespace of its own: the other device tests batched with this file have a Rig too.
namespace raster_repeat
{

using namespace platform;

struct TL
{
    float x, y, z, rhw;
    uint32_t diffuse, specular;
    float u, v;
};

constexpr int kSide = 2 * NRasterDevice::kTileSize; // four tiles

// What a frame draws; each case changes one thing of it.
struct Scene
{
    uint32_t clearColour = 0xFF102030;
    bool clear = true;
    bool clearWholeTarget = true;
    float quadLeft = 4; // a textured quad inside the top-left tile
    uint32_t tint = 0xFFFFFFFF;
    bool additive = false;
    bool otherTexture = false;
};

// A device with a 128 x 128 target and depth buffer and two 4 x 4 textures of the same
// picture.
struct Rig
{
    NRasterSurface target, depth, texture, twin;
    std::optional<NRasterDevice> dev;

    Rig()
    {
        target.Create(kSide, kSide, NPixelFormat::X8R8G8B8);
        depth.Create(kSide, kSide, NPixelFormat::D32F);
        for (NRasterSurface* t : {&texture, &twin})
        {
            t->Create(4, 4, NPixelFormat::A8R8G8B8);
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x)
                    t->SetArgb(x, y, 0xFF000000u | static_cast<uint32_t>(x * 60 << 16 | y * 50 << 8 | 90));
        }
        Renew();
    }

    // A device of its own, that knows nothing of earlier frames.
    void Renew()
    {
        dev.emplace();
        dev->SetRenderTarget(&target);
        dev->SetDepthBuffer(&depth);
        dev->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    }

    void Quad(float x0, float y0, float x1, float y1, uint32_t diffuse)
    {
        const TL v[4] = {{x0, y0, 0.5f, 1, diffuse, 0xFF000000, 0, 0},
                         {x1, y0, 0.5f, 1, diffuse, 0xFF000000, 1, 0},
                         {x0, y1, 0.5f, 1, diffuse, 0xFF000000, 0, 1},
                         {x1, y1, 0.5f, 1, diffuse, 0xFF000000, 1, 1}};
        dev->Draw(D3DPT_TRIANGLESTRIP, kFvfTLVertex, v, 4, nullptr, 0);
    }

    // Queues the scene: a clear, a textured quad in the top-left tile and a plain quad
    // across the bottom two tiles.
    void Queue(const Scene& s)
    {
        if (s.clear)
        {
            const NRect half{0, 0, kSide, kSide / 2 + 8};
            dev->Clear(s.clearWholeTarget ? nullptr : &half, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, s.clearColour, 1.0f);
        }
        dev->SetRenderState(D3DRS_ALPHABLENDENABLE, s.additive ? 1 : 0);
        dev->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_ONE);
        dev->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_ONE);
        dev->SetRenderState(D3DRS_ZENABLE, s.additive ? 0 : 1);
        dev->SetTexture(0, s.otherTexture ? &twin : &texture);
        dev->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
        dev->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
        dev->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
        Quad(s.quadLeft, 4, s.quadLeft + 40, 44, s.tint);
        dev->SetTexture(0, nullptr);
        dev->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
        Quad(8, kSide / 2 + 8, kSide - 8, kSide - 8, 0xFF30A050);
    }

    // Draws the scene and shows it.
    void Frame(const Scene& s)
    {
        Queue(s);
        dev->Flush();
        dev->FrameShown(target);
    }
};

// The first frame on the device under test and on the reference, then what a case does
// between the frames to both.
void FirstFrameThenBetween(Rig& rig, Rig& reference, const Scene& first, const std::function<void(Rig&)>& between)
{
    rig.Frame(first);
    reference.Frame(first);
    if (between)
    {
        between(rig);
        between(reference);
    }
}

void ExpectSamePicture(const NRasterSurface& a, const NRasterSurface& b)
{
    EXPECT_EQ(TestAccess<platform::NRasterSurface>::ReadArgb(a),
              TestAccess<platform::NRasterSurface>::ReadArgb(b));
}

struct TileCase
{
    const char* name;
    Scene first, second;
    // Done between the frames to the device under test and the reference alike.
    std::function<void(Rig&)> between;
    uint64_t reused; // tiles the second frame leaves alone
};

class RepeatedTiles : public testing::TestWithParam<TileCase>
{
};

const Scene kPlain{};

Scene With(std::function<void(Scene&)> change)
{
    Scene s;
    change(s);
    return s;
}


TEST_P(RepeatedTiles, KeepOnlyTilesWhoseWorkAndPixelsAreAsBefore)
{
    const TileCase& c = GetParam();
    Rig rig, reference;
    FirstFrameThenBetween(rig, reference, c.first, c.between);
    EXPECT_EQ(rig.dev->TilesReused(), 0u);
    rig.Frame(c.second);
    reference.Renew();
    reference.Frame(c.second);
    EXPECT_EQ(reference.dev->TilesReused(), 0u);
    EXPECT_EQ(rig.dev->TilesReused(), c.reused);
    ExpectSamePicture(rig.target, reference.target);
}

INSTANTIATE_TEST_SUITE_P(
    NRasterDevice, RepeatedTiles,
    testing::Values(
        TileCase{"SameFrame", kPlain, kPlain, nullptr, 4},
        // The quad moves within the top-left tile: the other three stay.
        TileCase{"QuadMoved", kPlain, With([](Scene& s) { s.quadLeft = 6; }), nullptr, 3},
        TileCase{"TintChanged", kPlain, With([](Scene& s) { s.tint = 0xFF808080; }), nullptr, 3},
        // Another texture with the same picture is still another texture.
        TileCase{"OtherTexture", kPlain, With([](Scene& s) { s.otherTexture = true; }), nullptr, 3},
        TileCase{"TexelChanged", kPlain, kPlain, [](Rig& r) { r.texture.SetArgb(1, 1, 0xFFFFFFFF); }, 3},
        TileCase{"ClearColourChanged", kPlain, With([](Scene& s) { s.clearColour = 0xFF000000; }), nullptr, 0},
        // Pixels written between the frames: nothing may be trusted.
        TileCase{"TargetWritten", kPlain, kPlain, [](Rig& r) { r.target.SetArgb(100, 10, 0xFFFF0000); }, 0},
        TileCase{"DepthWritten", kPlain, kPlain, [](Rig& r) { r.depth.FillDepth(nullptr, 0.25f); }, 0},
        // Without a clear first, the same work on its own result gives other pixels.
        TileCase{"NoClearAdds", With([](Scene& s) { s.clear = false, s.additive = true; }),
                 With([](Scene& s) { s.clear = false, s.additive = true; }), nullptr, 0},
        // A clear of the top half: the tiles below start from what they held.
        TileCase{"ClearOfPart", With([](Scene& s) { s.clearWholeTarget = false, s.additive = true; }),
                 With([](Scene& s) { s.clearWholeTarget = false, s.additive = true; }), nullptr, 2}),
    [](const testing::TestParamInfo<TileCase>& info) { return info.param.name; });

TEST(NRasterDevice, WorkDrawnAtOnceLeavesNoTileToKeep)
{
    Rig rig;
    rig.Frame(kPlain);
    // A draw on the generic path writes straight into the target.
    TestAccess<platform::NRasterDevice>::SetPath(*rig.dev, NRasterDevice::Path::Generic);
    rig.dev->SetRenderState(D3DRS_ZENABLE, 0);
    rig.Quad(70, 4, 90, 20, 0xFFFFFFFF);
    TestAccess<platform::NRasterDevice>::SetPath(*rig.dev, NRasterDevice::Path::Binned);
    rig.Frame(kPlain);
    EXPECT_EQ(rig.dev->TilesReused(), 0u);
    EXPECT_EQ(rig.target.GetArgb(80, 10), 0xFF102030u);
}

struct FrameCase
{
    const char* name;
    Scene second;
    std::function<void(Rig&)> between;
    bool repeats;
};

class RepeatedFrames : public testing::TestWithParam<FrameCase>
{
};

TEST_P(RepeatedFrames, AreDroppedOnlyWhenTheTargetWouldShowTheSame)
{
    const FrameCase& c = GetParam();
    Rig rig, reference;
    FirstFrameThenBetween(rig, reference, kPlain, c.between);
    rig.Queue(c.second);
    reference.Renew();
    reference.Queue(c.second);
    EXPECT_EQ(rig.dev->RepeatsShownFrame(rig.target), c.repeats);
    if (c.repeats)
        rig.dev->DropRepeatedFrame(rig.target);
    rig.dev->Flush();
    rig.dev->FrameShown(rig.target);
    reference.dev->Flush();
    ExpectSamePicture(rig.target, reference.target);
    // A dropped frame leaves the tiles comparable: the next same frame keeps them all.
    if (c.repeats)
    {
        const uint64_t before = rig.dev->TilesReused();
        rig.Frame(c.second);
        EXPECT_EQ(rig.dev->TilesReused() - before, 4u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    NRasterDevice, RepeatedFrames,
    testing::Values(FrameCase{"SameFrame", kPlain, nullptr, true},
                    FrameCase{"QuadMoved", With([](Scene& s) { s.quadLeft = 6; }), nullptr, false},
                    FrameCase{"TexelChanged", kPlain, [](Rig& r) { r.texture.SetArgb(0, 0, 0xFF000000); }, false},
                    FrameCase{"TargetWritten", kPlain, [](Rig& r) { r.target.SetArgb(5, 5, 0xFFFFFFFF); }, false},
                    FrameCase{"NoClearFirst", With([](Scene& s) { s.clear = false; }), nullptr, false},
                    FrameCase{"ClearOfPart", With([](Scene& s) { s.clearWholeTarget = false; }), nullptr, false}),
    [](const testing::TestParamInfo<FrameCase>& info) { return info.param.name; });

TEST(NRasterDevice, TheFirstFrameAndAnotherTargetNeverRepeat)
{
    Rig rig;
    rig.Queue(kPlain);
    EXPECT_FALSE(rig.dev->RepeatsShownFrame(rig.target));
    rig.dev->Flush();
    rig.dev->FrameShown(rig.target);
    NRasterSurface other;
    other.Create(kSide, kSide, NPixelFormat::X8R8G8B8);
    rig.Queue(kPlain);
    EXPECT_FALSE(rig.dev->RepeatsShownFrame(other));
    EXPECT_TRUE(rig.dev->RepeatsShownFrame(rig.target));
}

TEST(NRasterSurface, SerialsTellSurfacesApartAndVersionsGrowWithEveryChange)
{
    NRasterSurface a, b;
    ASSERT_TRUE(a.Create(4, 4, NPixelFormat::A8R8G8B8));
    ASSERT_TRUE(b.Create(4, 4, NPixelFormat::A8R8G8B8));
    EXPECT_NE(a.Serial(), b.Serial());
    std::vector<std::function<void(NRasterSurface&)>> changes = {
        [](NRasterSurface& s) { s.SetArgb(1, 1, 0xFF00FF00); },
        [](NRasterSurface& s) { s.Fill(nullptr, 0); },
        [](NRasterSurface& s) { s.SetColorKey(true, 0); },
        [](NRasterSurface& s) {
            NRasterSurface::LockInfo l;
            if (s.Lock(nullptr, l))
                s.Unlock();
        },
        [](NRasterSurface& s) { s.Create(8, 8, NPixelFormat::A8R8G8B8); },
    };
    for (size_t i = 0; i < changes.size(); ++i)
    {
        const uint64_t before = a.Version();
        changes[i](a);
        EXPECT_GT(a.Version(), before) << i;
    }
    const uint64_t read = a.Version();
    (void)a.GetArgb(0, 0);
    (void)TestAccess<platform::NRasterSurface>::ReadArgb(a);
    EXPECT_EQ(a.Version(), read);
}

// A window's picture kept up by comparing only the tiles the target wrote since it was
// last shown: after every frame and every other write into the target it holds what the
// target holds, and a frame drawn again the same sends nothing.
TEST(NRasterSurface, APictureUpdatedFromTheWrittenTilesAloneShowsEveryWrite)
{
    Rig rig;
    std::vector<uint32_t> picture(static_cast<size_t>(kSide) * kSide, 0);
    uint64_t shown = 0;
    std::vector<NRect> sent;
    const NRect all{0, 0, kSide, kSide};
    auto show = [&] {
        sent.clear();
        NRasterSurface::UpdateArgbBlocks(rig.target, all, picture.data(), kSide, NRasterDevice::kTileSize, false,
                                         sent, shown);
        shown = rig.target.WriteCount();
        std::vector<uint32_t> expected(picture.size());
        NRasterSurface::CopyArgbRows(rig.target, all, expected.data());
        return picture == expected;
    };
    NRasterSurface other;
    other.Create(8, 8, NPixelFormat::X8R8G8B8);
    other.Fill(nullptr, 0x00C0FFEE);
    const struct
    {
        const char* name;
        std::function<void(Rig&)> write;
    } writes[] = {
        {"the first frame", [](Rig& r) { r.Frame(kPlain); }},
        {"the quad moved", [](Rig& r) { r.Frame(With([](Scene& s) { s.quadLeft = 70; })); }},
        {"the quad tinted", [](Rig& r) { r.Frame(With([](Scene& s) {
             s.quadLeft = 70;
             s.tint = 0xFF8080FF;
         })); }},
        {"a fill", [](Rig& r) {
             const NRect square{100, 10, 110, 20};
             r.target.Fill(&square, 0x00FFFFFF);
         }},
        {"a pixel", [](Rig& r) { r.target.SetArgb(127, 127, 0xFF00FF00); }},
        {"a blit", [&other](Rig& r) {
             const NRect to{60, 60, 68, 68};
             r.target.Blt(&to, other, nullptr);
         }},
        {"a write through a lock", [](Rig& r) {
             NRasterSurface::LockInfo l;
             const NRect part{2, 100, 4, 102};
             ASSERT_TRUE(r.target.Lock(&part, l));
             l.bits[0] ^= 0xFF;
             r.target.Unlock();
         }},
        {"a clear of a corner", [](Rig& r) {
             const NRect part{0, 0, 10, 10};
             r.dev->Clear(&part, D3DCLEAR_TARGET, 0xFF0000FF, 1.0f);
             r.dev->Flush();
         }},
        {"the first frame again", [](Rig& r) { r.Frame(kPlain); }},
    };
    for (const auto& w : writes)
    {
        SCOPED_TRACE(w.name);
        w.write(rig);
        EXPECT_TRUE(show());
        EXPECT_FALSE(sent.empty());
    }
    // A frame shown while a rectangle stands locked, and the write made through the lock
    // after it, reach the picture at the next show.
    {
        NRasterSurface::LockInfo l;
        const NRect part{120, 2, 122, 4};
        ASSERT_TRUE(rig.target.Lock(&part, l));
        EXPECT_TRUE(show());
        l.bits[1] ^= 0xFF;
        rig.target.Unlock();
        EXPECT_TRUE(show());
    }
    // Drawn over the writes made outside the device: every tile is drawn anew.
    rig.Frame(kPlain);
    EXPECT_TRUE(show());
    // The same frame again: its tiles are left as they were, so nothing is compared and a
    // mark in the picture that no write made stays.
    rig.Frame(kPlain);
    picture[static_cast<size_t>(kSide) * 70 + 70] ^= 0x00FFFFFFu;
    sent.clear();
    NRasterSurface::UpdateArgbBlocks(rig.target, all, picture.data(), kSide, NRasterDevice::kTileSize, false, sent,
                                     shown);
    EXPECT_TRUE(sent.empty());
    // A frame that draws one tile anew compares that tile alone.
    shown = rig.target.WriteCount();
    rig.Frame(With([](Scene& s) { s.tint = 0xFF808080; }));
    EXPECT_FALSE(show()); // the mark is in another tile and stays
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].left, 0);
    EXPECT_EQ(sent[0].top, 0);
    EXPECT_EQ(sent[0].right, NRasterDevice::kTileSize);
    EXPECT_EQ(sent[0].bottom, NRasterDevice::kTileSize);
}

} // namespace raster_repeat
