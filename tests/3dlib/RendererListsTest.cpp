#include "3dlib/RenderGlobals.h"
#include "3dlib/renderer/CRenderer.h"
#include "platform/gfx/ND3DTypes.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace
{

// A renderer that records what the list drawing asks of the device.
class RecordingRenderer : public CRenderer
{
public:
    struct Draw
    {
        const void* primitive;
        std::map<uint32_t, uint32_t> states;
    };

    HRESULT SetLight(const Vec3f&, const Vec3f&, const Vec3f&) override { return 0; }
    void SetBackgroundColor(uint32_t) override {}
    void SetFog(bool enable) override { SetFogCommon(enable); }
    void ClearZBuffer(bool) override {}
    void ClearBackground() override {}
    bool DrawScene() override
    {
        DrawRenderLists();
        ClearRenderLists();
        return true;
    }
    void Flip(bool) override {}
    float GetFPS() override { return 0; }
    void BackupScreen() override {}
    void RestoreScreen() override {}
    void DrawLmPrimitive(const LmRenderPrimitive& p) override { draws.push_back({&p, states}); }
    void DrawPrimitive(const RenderPrimitive& p) override { draws.push_back({&p, states}); }
    bool LockBackBuffer() override { return false; }
    void UnlockBackBuffer() override {}

    std::vector<Draw> draws;
    std::map<uint32_t, uint32_t> states;
    int steps = 0;

protected:
    void ApplyFog() override {}
    void SetRS(uint32_t s, uint32_t v) override { states[s] = v; }
    uint32_t GetRS(uint32_t s) override { return states[s]; }
    void SetTSS(uint32_t stage, uint32_t type, uint32_t value) override { states[1000 + stage * 100 + type] = value; }
    void SetAddress(uint32_t stage, uint32_t mode) override { states[2000 + stage] = mode; }
    void BindTexture(uint32_t, CTexture*) override {}
    void BeginStep() override { ++steps; }
};

TLVertex V(float rhw)
{
    return TLVertex{0, 0, 0.5f, rhw, 0xFFFFFFFF, 0xFF000000, 0, 0};
}

// A primitive with its own two vertices of the given rhw.
struct Prim
{
    TLVertex v[3];
    RenderPrimitive p;
    explicit Prim(float rhw0 = 0.5f, float rhw1 = 0.5f, uint8_t twoPass = 1)
    {
        v[0] = V(rhw0);
        v[1] = V(rhw1);
        v[2] = V(rhw1);
        p.vertices = v;
        p.vertexCount = 3;
        p.twoPassEligible = twoPass;
    }
};

} // namespace

TEST(CRenderer, FlagsRouteEachPrimitiveToItsList)
{
    RecordingRenderer r;
    struct Case
    {
        uint32_t flags;
        uint8_t twoPass;
        std::vector<CRenderer::KeyedEntry>* keyed;
        std::vector<RenderPrimitive*>* plain;
    } cases[] = {
        {0, 1, nullptr, &r.opaqueList},
        {RPF_ADDITIVE, 1, nullptr, &r.opaqueList}, // without RPF_ALPHA only ground, lightmap and wrap count
        {RPF_WRAP, 1, nullptr, &r.opaqueWrapList},
        {RPF_GROUND | RPF_LIGHTMAP, 1, nullptr, &r.groundList},
        {RPF_LIGHTMAP | RPF_WRAP, 1, nullptr, &r.lightmapList},
        {RPF_ALPHA | RPF_CUSTOMBLEND | RPF_EARLY | RPF_NOZTEST, 1, nullptr, &r.customBlendEarlyList},
        {RPF_ALPHA | RPF_CUSTOMBLEND | RPF_NOZTEST, 1, &r.customBlendOverlayList, nullptr},
        {RPF_ALPHA | RPF_CUSTOMBLEND | RPF_ADDITIVE, 1, nullptr, &r.customBlendList},
        {RPF_ALPHA | RPF_ADDITIVE | RPF_ZWRITE | RPF_NOZTEST, 1, &r.additiveZWriteList, nullptr},
        {RPF_ALPHA | RPF_ADDITIVE | RPF_NOZTEST, 1, &r.additiveOverlayList, nullptr},
        {RPF_ALPHA | RPF_ADDITIVE | RPF_ALPHATEST, 1, &r.additiveList, nullptr},
        {RPF_ALPHA | RPF_ALPHATEST | RPF_ZWRITE, 1, &r.alphaTestList, nullptr},
        {RPF_ALPHA | RPF_ZWRITE | RPF_NOZTEST, 1, &r.alphaZWriteList, nullptr},
        {RPF_ALPHA | RPF_NOZTEST | RPF_EARLY, 1, &r.overlayEarlyList, nullptr},
        {RPF_ALPHA | RPF_NOZTEST | RPF_WRAP, 1, &r.overlayList, nullptr},
        {RPF_ALPHA | RPF_WRAP, 0, &r.twoPassWrapList, nullptr},
        {RPF_ALPHA | RPF_EARLY | RPF_GROUND, 1, &r.twoPassList, nullptr},
        {RPF_ALPHA, 0, &r.alphaList, nullptr},
    };
    for (const Case& c : cases)
    {
        Prim prim(0.5f, 0.5f, c.twoPass);
        r.AddRP(&prim.p, c.flags);
        if (c.keyed)
        {
            ASSERT_EQ(c.keyed->size(), 1u) << std::hex << c.flags;
            EXPECT_EQ(c.keyed->front().second, &prim.p);
        }
        else
        {
            ASSERT_EQ(c.plain->size(), 1u) << std::hex << c.flags;
            EXPECT_EQ(c.plain->front(), &prim.p);
        }
        r.ClearRenderLists();
    }
}

TEST(CRenderer, KeysAreMeanRhwOfTwoVerticesOrTheOnlyOne)
{
    RecordingRenderer r;
    Prim two(0.2f, 0.4f);
    r.AddRP(&two.p, RPF_ALPHA | RPF_ADDITIVE);
    EXPECT_FLOAT_EQ(r.additiveList[0].first, 0.3f);
    Prim one(0.7f, 0.1f);
    one.p.vertexCount = 1;
    one.p.primitiveType = 1;
    r.AddRP(&one.p, RPF_ALPHA | RPF_ADDITIVE);
    EXPECT_FLOAT_EQ(r.additiveList[1].first, 0.7f);
    Prim plain(0.2f, 0.4f);
    r.AddRP(&plain.p, RPF_ALPHA);
    EXPECT_FLOAT_EQ(r.twoPassList[0].first, 0.2f);
}

TEST(CRenderer, ScenesDrawTheListsInTheirFixedOrder)
{
    RecordingRenderer r;
    r.twoPassAlpha = 1;
    ScopedRestore lightmap(g_lightmapOn, 1);
    ScopedRestore modulate(g_canModulateAlphaAddColor, true);
    // One primitive per list, queued in reverse of the drawing order.
    Prim customOverlay, overlay, additiveOverlay, custom, additive, alphaTest, alpha, twoPassWrap, twoPass,
        additiveZ, alphaZ, overlayEarly, customEarly, opaqueWrap, opaque;
    TLVertex lmv[4] = {};
    LmTLVertex lm[4] = {};
    (void)lmv;
    LmRenderPrimitive ground{lm, 4, nullptr, 0, nullptr, nullptr, 5};
    LmRenderPrimitive multi{lm, 4, nullptr, 0, nullptr, nullptr, 5};
    alpha.p.twoPassEligible = 0;
    r.AddRP(&customOverlay.p, RPF_ALPHA | RPF_CUSTOMBLEND | RPF_NOZTEST);
    r.AddRP(&overlay.p, RPF_ALPHA | RPF_NOZTEST);
    r.AddRP(&additiveOverlay.p, RPF_ALPHA | RPF_ADDITIVE | RPF_NOZTEST);
    r.AddRP(&custom.p, RPF_ALPHA | RPF_CUSTOMBLEND);
    r.AddRP(&additive.p, RPF_ALPHA | RPF_ADDITIVE);
    r.AddRP(&alphaTest.p, RPF_ALPHA | RPF_ALPHATEST);
    r.AddRP(&alpha.p, RPF_ALPHA);
    r.AddRP(&twoPassWrap.p, RPF_ALPHA | RPF_WRAP);
    r.AddRP(&twoPass.p, RPF_ALPHA);
    r.AddRP(&additiveZ.p, RPF_ALPHA | RPF_ADDITIVE | RPF_ZWRITE);
    r.AddRP(&alphaZ.p, RPF_ALPHA | RPF_ZWRITE);
    r.AddRP(&overlayEarly.p, RPF_ALPHA | RPF_NOZTEST | RPF_EARLY);
    r.AddRP(&customEarly.p, RPF_ALPHA | RPF_CUSTOMBLEND | RPF_EARLY);
    r.AddMultiTexRP(&multi);
    r.AddLmRP(&ground);
    r.AddRP(&opaqueWrap.p, RPF_WRAP);
    r.AddRP(&opaque.p, 0);
    r.DrawScene();

    // Two-pass entries are drawn twice (solid then blended part), then alphaList.
    std::vector<const void*> expected = {&opaque.p,  &opaqueWrap.p,   &ground,    &multi,        &customEarly.p,
                                         &overlayEarly.p, &alphaZ.p,  &additiveZ.p, &twoPass.p, &twoPassWrap.p,
                                         &twoPass.p, &twoPassWrap.p,  &alpha.p,   &alphaTest.p,  &additive.p,
                                         &custom.p,  &additiveOverlay.p, &overlay.p, &customOverlay.p};
    ASSERT_EQ(r.draws.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(r.draws[i].primitive, expected[i]) << "draw " << i;

    // A few of the states each step draws with.
    auto state = [&](size_t i, uint32_t s) { return r.draws[i].states.at(s); };
    EXPECT_EQ(state(0, platform::D3DRS_ALPHAREF), 207u);
    EXPECT_EQ(state(2, platform::D3DRS_CULLMODE), static_cast<uint32_t>(platform::D3DCULL_CW));
    EXPECT_EQ(state(2, 1100 + platform::D3DTSS_COLOROP),
              static_cast<uint32_t>(platform::D3DTOP_MODULATEALPHA_ADDCOLOR));
    EXPECT_EQ(state(4, platform::D3DRS_ZWRITEENABLE), 0u);
    EXPECT_EQ(state(5, platform::D3DRS_ZENABLE), 0u);
    EXPECT_EQ(state(7, platform::D3DRS_SRCBLEND), static_cast<uint32_t>(platform::D3DBLEND_ONE));
    EXPECT_EQ(state(8, platform::D3DRS_ZWRITEENABLE), 1u);
    EXPECT_EQ(state(8, platform::D3DRS_ALPHAREF), 240u);
    EXPECT_EQ(state(10, platform::D3DRS_ALPHAFUNC), static_cast<uint32_t>(platform::D3DCMP_LESS));
    EXPECT_EQ(state(10, platform::D3DRS_ZWRITEENABLE), 0u);
    EXPECT_EQ(state(13, platform::D3DRS_ALPHAREF), 207u);
    EXPECT_EQ(state(14, platform::D3DRS_FOGENABLE), 0u);
    EXPECT_EQ(state(16, platform::D3DRS_ZENABLE), 0u);
    EXPECT_EQ(state(17, platform::D3DRS_SRCBLEND), static_cast<uint32_t>(platform::D3DBLEND_SRCALPHA));

    // The lists are empty and the pools rewound.
    EXPECT_TRUE(r.opaqueList.empty());
    EXPECT_TRUE(r.multiTexList.empty());
}

TEST(CRenderer, OnePassModeDropsAlphaListAndTiesSortByAddress)
{
    RecordingRenderer r;
    r.twoPassAlpha = 0;
    Prim plain[2];
    Prim notEligible(0.5f, 0.5f, 0);
    r.AddRP(&plain[1].p, RPF_ALPHA);
    r.AddRP(&plain[0].p, RPF_ALPHA);
    r.AddRP(&notEligible.p, RPF_ALPHA);
    r.DrawScene();
    ASSERT_EQ(r.draws.size(), 2u);
    EXPECT_EQ(r.draws[0].primitive, &plain[0].p);
    EXPECT_EQ(r.draws[1].primitive, &plain[1].p);
}

TEST(CRenderer, OverlaysKeepQueueOrderAndNearCustomOverlaysBlendNormally)
{
    RecordingRenderer r;
    Prim near(1.0f, 1.0f), far(0.1f, 0.1f), first(0.9f, 0.9f), second(0.1f, 0.1f);
    near.p.srcBlend = far.p.srcBlend = platform::D3DBLEND_ONE;
    near.p.destBlend = far.p.destBlend = platform::D3DBLEND_ONE;
    r.AddRP(&first.p, RPF_ALPHA | RPF_NOZTEST);
    r.AddRP(&second.p, RPF_ALPHA | RPF_NOZTEST);
    r.AddRP(&near.p, RPF_ALPHA | RPF_CUSTOMBLEND | RPF_NOZTEST);
    r.AddRP(&far.p, RPF_ALPHA | RPF_CUSTOMBLEND | RPF_NOZTEST);
    r.DrawScene();
    ASSERT_EQ(r.draws.size(), 4u);
    EXPECT_EQ(r.draws[0].primitive, &first.p);
    EXPECT_EQ(r.draws[1].primitive, &second.p);
    EXPECT_EQ(r.draws[2].primitive, &far.p);
    EXPECT_EQ(r.draws[2].states.at(platform::D3DRS_SRCBLEND), static_cast<uint32_t>(platform::D3DBLEND_ONE));
    EXPECT_EQ(r.draws[3].primitive, &near.p);
    EXPECT_EQ(r.draws[3].states.at(platform::D3DRS_SRCBLEND),
              static_cast<uint32_t>(platform::D3DBLEND_SRCALPHA));
    EXPECT_EQ(r.draws[3].states.at(platform::D3DRS_DESTBLEND),
              static_cast<uint32_t>(platform::D3DBLEND_INVSRCALPHA));
}

TEST(CRenderer, PoolsGrowOneRecordAtATimeAndAreReused)
{
    RecordingRenderer r;
    std::vector<RenderPrimitive*> handed;
    for (int i = 0; i < 1025; ++i)
        handed.push_back(r.GetPooledRP());
    EXPECT_EQ(r.PlainPoolSize(), 1025u);
    handed[0]->vertexCount = 9;
    r.ClearRenderLists();
    // The same records come back, in the order of their addresses.
    std::vector<RenderPrimitive*> byAddress = handed;
    std::sort(byAddress.begin(), byAddress.end(), std::less<RenderPrimitive*>());
    for (int i = 0; i < 1025; ++i)
        EXPECT_EQ(r.GetPooledRP(), byAddress[static_cast<size_t>(i)]);
    EXPECT_EQ(r.PlainPoolSize(), 1025u);
    EXPECT_EQ(handed[0]->vertexCount, 0); // handed out fresh
    RenderPrimitive* quad = r.GetPooledQuad();
    EXPECT_EQ(quad->vertexCount, 4);
    EXPECT_EQ(quad->primitiveType, 5u);
    EXPECT_EQ(quad->vertices[3].specular, 0xFF000000u);
    LmRenderPrimitive* lm = r.GetPooledLmQuad();
    EXPECT_EQ(lm->vertexCount, 4);
    EXPECT_EQ(lm->texture0, nullptr);
}

// Keyed lists break equal keys by address, so the pooled quads of a frame are handed out
// in ascending address order whatever order the allocator gave their storage: the
// layers of a sprite figure, all at one depth, are drawn in the order they were queued.
// Freed blocks of scattered sizes before the renderer is made leave the allocator's free
// lists out of address order.
TEST(CRenderer, PooledQuadsOfEqualDepthAreDrawnInTheOrderTheyWereTaken)
{
    std::vector<std::unique_ptr<char[]>> churn;
    for (size_t i = 0; i < 600; ++i)
        churn.emplace_back(new char[64 + (i % 7) * 96]);
    for (size_t i = 0; i < churn.size(); i += 2)
        churn[i].reset();
    auto r = std::make_unique<RecordingRenderer>();
    churn.clear();
    for (int frame = 0; frame < 2; ++frame)
    {
        std::vector<RenderPrimitive*> quads;
        for (int i = 0; i < 600; ++i)
            quads.push_back(r->GetPooledQuad());
        // The first frame grows the pool past what it was made with: those come last.
        const size_t ordered = frame == 0 ? 512 : quads.size();
        for (size_t i = 1; i < ordered; ++i)
            EXPECT_LT(quads[i - 1], quads[i]) << "frame " << frame << " quad " << i;
        for (size_t i = 0; i < 40; ++i)
        {
            for (TLVertex& v : std::span(quads[i]->vertices, 4))
                v.rhw = 0.25f;
            r->AddRP(quads[i], RPF_ALPHA);
        }
        r->DrawScene();
        ASSERT_EQ(r->draws.size(), 40u);
        for (size_t i = 0; i < 40; ++i)
            EXPECT_EQ(r->draws[i].primitive, quads[i]) << "frame " << frame << " draw " << i;
        r->draws.clear();
        r->ClearRenderLists();
    }
}

TEST(CRenderer, TextureBlendModesSetBothStages)
{
    RecordingRenderer r;
    r.ApplyTextureBlendMode(6);
    r.DrawScene(); // nothing queued: just to reach the recorded states through a public path
    RecordingRenderer m;
    m.ApplyTextureBlendMode(7);
    Prim p;
    m.AddRP(&p.p, RPF_ALPHA | RPF_CUSTOMBLEND);
    p.p.textureBlendMode = 7;
    m.DrawScene();
    ASSERT_EQ(m.draws.size(), 1u);
    const auto& s = m.draws[0].states;
    EXPECT_EQ(s.at(1000 + platform::D3DTSS_COLOROP), static_cast<uint32_t>(platform::D3DTOP_SELECTARG1));
    EXPECT_EQ(s.at(1100 + platform::D3DTSS_COLOROP), static_cast<uint32_t>(platform::D3DTOP_MODULATE));
    EXPECT_EQ(s.at(1100 + platform::D3DTSS_COLORARG1),
              static_cast<uint32_t>(platform::D3DTA_TEXTURE | platform::D3DTA_ALPHAREPLICATE));
    EXPECT_EQ(s.at(1100 + platform::D3DTSS_ALPHAOP), static_cast<uint32_t>(platform::D3DTOP_SELECTARG1));
    // After the step the normal mode 0 is back.
    EXPECT_EQ(m.states.at(1100 + platform::D3DTSS_COLOROP), static_cast<uint32_t>(platform::D3DTOP_DISABLE));
}

TEST(CRenderer, QueuedVerticesGetFogFactorsWhenTheDeviceTakesThem)
{
    RecordingRenderer r;
    ScopedRestore fogStart(g_fogStart, 0.0f);
    ScopedRestore fogEnd(g_fogEnd, 0.0f);
    r.SetFog(true);
    Prim p(0.1f, 1.0f / 1500.0f);
    r.AddRP(&p.p, 0);
    EXPECT_EQ(p.v[0].specular, 0xFF000000u);
    EXPECT_EQ(p.v[1].specular, 0u);
}
