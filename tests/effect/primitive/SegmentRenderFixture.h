#pragma once

#include "effect/primitive/CEffectPrim.h"
#include "platform/text/Random.h"
#include "tests/effect/EffectTestEnvironment.h"
#include "tests/effect/primitive/FakePrimLauncher.h"
#include "tests/effect/primitive/PrimTestRenderer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

// A launcher, a fake game mode and a renderer that queues without drawing, for the tests
// of the segment render routines: they read the faces a primitive filled.
class SegmentRenderFixture : public ::testing::Test
{
protected:
    void SetUp() override { launcher.duration = 100000; }

    // A primitive of the id with its texture slots filled by distinct fake textures.
    std::unique_ptr<CEffectPrim> Prim(int id, int textures = 1)
    {
        std::unique_ptr<CEffectPrim> p(launcher.Launch(id));
        p->AllocTextures(textures);
        for (int i = 0; i < textures; ++i)
            p->textures[static_cast<size_t>(i)] = FakeTexture(i);
        return p;
    }
    // A segment switched on with an alpha and a size.
    static SPrimSegment& Live(CEffectPrim& p, int k, int16_t alpha = 200, float scale = 10.0f)
    {
        SPrimSegment& s = p.segments[k];
        s.state = 1;
        s.alpha = alpha;
        s.scale = scale;
        return s;
    }
    CTexture* FakeTexture(int i) { return reinterpret_cast<CTexture*>(&m_textureTags[i]); }

    // Renders and answers the number of faces queued by this frame.
    size_t Draw(CEffectPrim& p)
    {
        renderer.ClearRenderLists();
        p.Render(view);
        return renderer.QueuedCount();
    }

    static uint32_t Colour(const SPrimFace& face) { return face.vertices[0].diffuse & 0xFFFFFFu; }
    static uint32_t Alpha(const SPrimFace& face) { return face.vertices[0].diffuse >> 24; }
    // The blend kind a face was added with: 0 additive, 1 alpha blending, 10 opaque.
    static int BlendKind(const SPrimFace& face)
    {
        if (face.srcBlend == 2 && face.destBlend == 1)
            return 10;
        return face.destBlend == 6 ? 1 : 0;
    }
    static uint32_t Rgb(int r, int g, int b)
    {
        return (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(b);
    }

    // The screen point of a world point under the test view.
    void ExpectAt(const SPrimVertex& v, const Vec3f& world) const
    {
        SPrimVertex expected{};
        renderer.ProjectVertexTL(world, view, expected);
        EXPECT_NEAR(v.x, expected.x, 1e-2f) << world.x << ", " << world.y << ", " << world.z;
        EXPECT_NEAR(v.y, expected.y, 1e-2f) << world.x << ", " << world.y << ", " << world.z;
    }

    // How many random numbers were drawn since the generator was seeded with seed: the
    // next three numbers are looked up in a fresh run of the same sequence.
    static int DrawsSince(uint32_t seed)
    {
        const int next[3] = {platform::Random::Next(), platform::Random::Next(), platform::Random::Next()};
        platform::Random::Seed(seed);
        int window[3] = {platform::Random::Next(), platform::Random::Next(), platform::Random::Next()};
        for (int n = 0; n < 100000; ++n)
        {
            if (window[0] == next[0] && window[1] == next[1] && window[2] == next[2])
                return n;
            window[0] = window[1];
            window[1] = window[2];
            window[2] = platform::Random::Next();
        }
        return -1;
    }

    FakeEffectEnvironment env;
    FakePrimLauncher launcher;
    PrimTestRenderer renderer;
    Matrix view = PrimViewAt(200.0f);

private:
    char m_textureTags[128] = {};
};
