#include "3dlib/CTexture.h"
#include "3dlib/CRenderTargetView.h"
#include "platform/gfx/ND3DTypes.h"
#include "tests/3dlib/RenderTestRig.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace
{

// A character that records its look and draws one red quad over the left half.
class FakeCharacter : public IPreviewCharacter
{
public:
    FakeCharacter(int32_t w, int32_t h, PreviewLook* seen) : m_seen(seen)
    {
        const float xs[4] = {0, w / 2.0f, 0, w / 2.0f};
        const float ys[4] = {0, 0, static_cast<float>(h), static_cast<float>(h)};
        for (int i = 0; i < 4; ++i)
            m_vertices[i] = TLVertex{xs[i], ys[i], 0.5f, 1.0f, 0xFFFF0000, 0xFF000000, 0, 0};
        quad.vertices = m_vertices;
        quad.vertexCount = 4;
        quad.primitiveType = platform::D3DPT_TRIANGLESTRIP;
    }
    void SetLook(const PreviewLook& look) override { *m_seen = look; }
    void BuildPrimitives(std::vector<RenderPrimitive*>& out) override { out.push_back(&quad); }
    RenderPrimitive quad;

private:
    PreviewLook* m_seen;
    TLVertex m_vertices[4];
};

class FakeEffect : public IPreviewEffect
{
public:
    void SetPrimitiveCallback(std::function<void(RenderPrimitive*)> cb) override { callback = std::move(cb); }
    void Kill(bool detach) override
    {
        killed = true;
        detached = detach;
    }
    std::function<void(RenderPrimitive*)> callback;
    bool killed = false;
    bool detached = false;
};

struct Hooks
{
    Hooks()
    {
        g_renderTargetWindowHooks.makeCharacter = [this](int32_t w, int32_t h) {
            auto c = std::make_unique<FakeCharacter>(w, h, &look);
            character = c.get();
            return std::unique_ptr<IPreviewCharacter>(std::move(c));
        };
        g_renderTargetWindowHooks.launchEffect = [this](int32_t id, float x, float y, float z) -> IPreviewEffect* {
            launched.push_back({static_cast<float>(id), x, y, z});
            return startEffect ? &effect : nullptr;
        };
    }
    ~Hooks() { g_renderTargetWindowHooks = RenderTargetWindowHooks{}; }

    PreviewLook look;
    FakeCharacter* character = nullptr;
    FakeEffect effect;
    bool startEffect = true;
    std::vector<std::vector<float>> launched;
};

} // namespace

TEST(CRenderTargetViewTest, CreatesTheFixedLookAndStartsEffect1090CollectingItsPrimitives)
{
    Hooks hooks;
    RenderPrimitive spark;
    {
        CRenderTargetView window;
        window.OnCreate(32, 24);
        EXPECT_EQ(hooks.look.job, 4073);
        EXPECT_EQ(hooks.look.sex, 1);
        const int32_t values[8] = {1, 0, 0, 1267, 495, 873, 4, 0};
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(hooks.look.values[i], values[i]) << i;
        EXPECT_EQ(hooks.look.robe, 17);
        ASSERT_EQ(hooks.launched.size(), 1u);
        EXPECT_EQ(hooks.launched[0], (std::vector<float>{1090, 0, 0, 0}));
        ASSERT_TRUE(hooks.effect.callback);
        EXPECT_EQ(CRenderTargetView::OpenWindow(), &window);

        window.OnProcess();
        EXPECT_TRUE(window.invalidated);
        hooks.effect.callback(&spark);
        window.OnDraw();
        ASSERT_EQ(window.primitives.size(), 3u);
        EXPECT_EQ(window.primitives[0]->vertices[0].diffuse, 0xFF000000u); // the black background
        EXPECT_EQ(window.primitives[0]->vertices[3].x, 32.0f);
        EXPECT_EQ(window.primitives[0]->vertices[3].y, 24.0f);
        EXPECT_EQ(window.primitives[1], &hooks.character->quad);
        EXPECT_EQ(window.primitives[2], &spark);
        EXPECT_TRUE(window.collected.empty());

        window.OnDraw(); // collected primitives are drawn once
        EXPECT_EQ(window.primitives.size(), 2u);
    }
    EXPECT_TRUE(hooks.effect.killed);
    EXPECT_TRUE(hooks.effect.detached);
    EXPECT_EQ(CRenderTargetView::OpenWindow(), nullptr);
    // With the window closed a late primitive is dropped.
    CRenderTargetView::CollectEffectPrimitive(&spark);
}

TEST(CRenderTargetViewTest, DrawsIntoItsTextureAndShowsTheCharacterAloneWithoutTheEffect)
{
    RenderRig rig(2, 64, 48);
    ASSERT_EQ(rig.result, 0);
    Hooks hooks;
    hooks.startEffect = false;
    CRenderTargetView window;
    window.OnCreate(32, 16);
    EXPECT_TRUE(window.effects.empty());
    window.OnDraw();
    ASSERT_EQ(window.primitives.size(), 2u);
    rig.renderer->ApplyTextureBlendMode(0);
    ASSERT_TRUE(window.DrawToTexture());
    ASSERT_NE(window.texture, nullptr);
    SSurfaceLockInfo lock = window.texture->Lock();
    ASSERT_TRUE(lock.locked);
    uint32_t left, right;
    std::memcpy(&left, lock.bits + 8 * lock.pitch + 4 * 4, 4);
    std::memcpy(&right, lock.bits + 8 * lock.pitch + 24 * 4, 4);
    window.texture->Unlock();
    EXPECT_EQ(left, 0xFFFF0000u);
    EXPECT_EQ(right, 0xFF000000u);
}
