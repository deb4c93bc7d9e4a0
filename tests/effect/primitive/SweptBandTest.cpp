#include "foundation/math/DegreeTables.h"
#include "tests/effect/primitive/PrimStepDrawFixture.h"

#include <algorithm>

namespace
{

using SweptBandTest = PrimStepDrawFixture;

TEST_F(SweptBandTest, ColouredFrameQuadShowsOneFrameOfTheColumnFromSlotZero)
{
    auto p = Prim(93, 2);
    p->position = {1.0f, 0.0f, 0.0f};
    int count = 0;
    p->PushColoredFrameQuad(&count, 3, 300, {0, 0, 0}, {10, 0, 0}, {10, -10, 0}, {0, -10, 0}, view, false, 10, 20,
                            30);
    ASSERT_EQ(count, 2);
    const SPrimFace& first = Face(*p, 0);
    const SPrimFace& second = Face(*p, 1);
    EXPECT_EQ(first.texture, FakeTexture(0));
    EXPECT_EQ(first.vertices[0].diffuse, 0x2C0A141Eu); // alpha's low byte: 300 -> 44
    EXPECT_EQ(first.srcBlend, 5u);
    EXPECT_EQ(first.destBlend, 2u);
    ExpectAt(first.vertices[0], {1.0f, 0.0f, 0.0f}); // relative to the position
    // u 1 at corners 1 and 2, 0 at 3 and 4; v 3/21 at corners 1 and 4, 4/21 at 2 and 3.
    const float v0 = 3.0f / 21.0f;
    const float v1 = 4.0f / 21.0f;
    const float uv[6][2] = {{1, v0}, {1, v1}, {0, v1}, {0, v0}, {0, v1}, {1, v0}};
    for (int k = 0; k < 3; ++k)
    {
        EXPECT_FLOAT_EQ(first.vertices[k].u, uv[k][0]) << k;
        EXPECT_FLOAT_EQ(first.vertices[k].v, uv[k][1]) << k;
        EXPECT_FLOAT_EQ(second.vertices[k].u, uv[k + 3][0]) << k;
        EXPECT_FLOAT_EQ(second.vertices[k].v, uv[k + 3][1]) << k;
    }
    // Alpha-blended, then the launcher's overrides; nothing once the faces are used up.
    p->PushColoredFrameQuad(&count, 0, 10, {}, {}, {}, {}, view, true, 10, 20, 30);
    EXPECT_EQ(Face(*p, 2).destBlend, 6u);
    launcher.colorOverride[0] = 300;
    launcher.colorOverride[3] = 2;
    p->PushColoredFrameQuad(&count, 0, 10, {}, {}, {}, {}, view, true, 10, 20, 30);
    EXPECT_EQ(Face(*p, 4).destBlend, 2u);
    EXPECT_EQ(Colour(Face(*p, 4)), Rgb(44, 20, 30));
    count = CEffectPrim::kQuadFaceLimit;
    p->PushColoredFrameQuad(&count, 0, 10, {}, {}, {}, {}, view, true, 10, 20, 30);
    EXPECT_EQ(count, CEffectPrim::kQuadFaceLimit);
}

TEST_F(SweptBandTest, ScreenVertexIsClearedThenProjected)
{
    SPrimVertex v{9, 9, 9, 9, 9u, 9u, 9, 9};
    SPrimVertex expected{};
    renderer.ProjectVertexTL(Vec3f{3, 4, 5}, view, expected);
    const SPrimVertex& out = CEffectPrim::MakeScreenVertex(v, view, {3, 4, 5});
    EXPECT_EQ(&out, &v);
    EXPECT_FLOAT_EQ(v.x, expected.x);
    EXPECT_FLOAT_EQ(v.rhw, expected.rhw);
    EXPECT_EQ(v.diffuse, 0u);
    EXPECT_EQ(v.specular, 0xFF000000u);
    EXPECT_FLOAT_EQ(v.u, 0.0f);
}

TEST_F(SweptBandTest, PentagonalBandColourByCode)
{
    auto p = Prim(66);
    p->position = {50.0f, 0.0f, 0.0f}; // world coordinates
    SPrimSegment& s = Live(*p, 0, 200, 0.0f);
    s.distance = 10.0f;
    s.angleStep = 0;
    s.corners[1] = {0.0f, 0.0f, 0.0f};
    s.corners[3] = {0.0f, -20.0f, 0.0f};
    for (uint8_t code : {12, 13, 14})
    {
        s.pointDone[0] = code;
        ASSERT_EQ(Draw(*p), 10u);
        EXPECT_EQ(Colour(Face(*p, 0)), code == 13 ? Rgb(80, 80, 255) : Rgb(230, 255, 230));
    }
    ExpectAt(Face(*p, 0).vertices[0], {10.0f, 0.0f, 0.0f});
    ExpectAt(Face(*p, 0).vertices[1], {10.0f * CosDeg(72), 0.0f, 10.0f * SinDeg(72)});
    ExpectAt(Face(*p, 0).vertices[2], {10.0f * CosDeg(72), -20.0f, 10.0f * SinDeg(72)});
}

// Quads of a swept strip by sweep: 20 steps of sweep / 20, the offsets up to the sweep.
struct SweepRow
{
    int16_t sweep;
    size_t quads;
};
constexpr SweepRow kSweeps[] = {{360, 20}, {90, 22}, {20, 20}, {7, 7}, {0, 0}, {-5, 0}};

TEST_F(SweptBandTest, PresetRingSectorSweepsItsStepsAndClosesAFullCircle)
{
    for (const SweepRow& row : kSweeps)
    {
        auto p = Prim(73);
        p->height = 6.0f; // preset 6: 255, 100, 100
        SPrimSegment& s = Live(*p, 0, 200, 10.0f);
        s.distance = 4.0f;
        s.param = 90; // the band rises straight up
        s.angleStep = 30;
        s.angle2 = row.sweep;
        ASSERT_EQ(Draw(*p), 2 * row.quads) << row.sweep;
        if (row.quads == 0)
            continue;
        EXPECT_EQ(Colour(Face(*p, 0)), Rgb(255, 100, 100));
        // Quad 0: previous inner, inner, outer, previous outer; column 0 of 21.
        ExpectAt(Face(*p, 0).vertices[0], {10.0f * CosDeg(30), -3.0f, 10.0f * SinDeg(30)});
        const int step = std::max(1, row.sweep / 20);
        ExpectAt(Face(*p, 0).vertices[2], {10.0f * CosDeg(30 + step), -7.0f, 10.0f * SinDeg(30 + step)});
        const SPrimFace& last = Face(*p, static_cast<int>(2 * row.quads - 2));
        if (row.sweep == 360)
            ExpectAt(last.vertices[1], {10.0f * CosDeg(30), -3.0f, 10.0f * SinDeg(30)});
        if (row.sweep == 90) // the step index stops at 20: the last quads repeat column 19
        {
            EXPECT_NEAR(last.vertices[0].u, 19.0f / 21.0f, 1e-5f);
        }
    }
}

TEST_F(SweptBandTest, PresetRingSectorFinishesTheElementThatPassesTheLimit)
{
    // A sweep of 39 takes 1-degree steps: 39 quads, 78 faces an element. After three
    // elements 234 faces are out, below 256, so the fourth is taken up and finished.
    auto p = Prim(73);
    for (int k = 0; k < 4; ++k)
        Live(*p, k, 200, 10.0f).angle2 = 39;
    EXPECT_EQ(Draw(*p), 312u);
    // Inactive elements and elements without alpha push nothing, but still sweep.
    p->segments[1].state = 0;
    p->segments[2].alpha = 0;
    EXPECT_EQ(Draw(*p), 156u);
}

TEST_F(SweptBandTest, RainbowArchBandsNarrowInwardAndEveryStepPushes)
{
    auto p = Prim(93);
    SPrimSegment& s = Live(*p, 0, 200, 20.0f);
    s.param = 0;
    s.angleStep = 180;
    s.angle2 = 180;
    ASSERT_EQ(Draw(*p), 7u * 21u * 2u);
    const uint32_t colours[7] = {Rgb(255, 0, 0),   Rgb(255, 126, 0),  Rgb(255, 255, 0), Rgb(0, 255, 0),
                                 Rgb(0, 0, 255),   Rgb(115, 50, 200), Rgb(255, 0, 255)};
    for (int band = 0; band < 7; ++band)
        EXPECT_EQ(Colour(Face(*p, band * 42)), colours[band]) << band;
    EXPECT_EQ(Face(*p, 0).destBlend, 2u);
    // Band 0's first quad from 180 to 189 degrees: outer at 189 first.
    ExpectAt(Face(*p, 0).vertices[0], {20.0f * CosDeg(189), 40.0f * SinDeg(189), 0.0f});
    ExpectAt(Face(*p, 0).vertices[1], {19.0f * CosDeg(189), 38.0f * SinDeg(189), 0.0f});
    // Its last quad runs from 360 to 369, taken as 0 and 9.
    ExpectAt(Face(*p, 40).vertices[2], {19.0f, 0.0f, 0.0f});
    ExpectAt(Face(*p, 40).vertices[0], {20.0f * CosDeg(9), 40.0f * SinDeg(9), 0.0f});
    // Sweeps of 0 or less draw nothing; small ones step by a degree.
    s.angle2 = 0;
    EXPECT_EQ(Draw(*p), 0u);
    s.angle2 = 3;
    EXPECT_EQ(Draw(*p), 7u * 4u * 2u);
}

TEST_F(SweptBandTest, RibbonWidthFollowsItsValuesAndSpreadsTheTexture)
{
    for (const SweepRow& row : kSweeps)
    {
        auto p = Prim(121);
        p->bindOffset = {5.0f, -2.0f, 0.0f}; // the centre, as a world point
        SPrimSegment& s = Live(*p, 0, 200, 10.0f);
        s.param = 90; // the ribbon stands up
        s.angleStep = 0;
        s.angle2 = row.sweep;
        for (int i = 0; i < 21; ++i)
            s.profile[i] = static_cast<float>(i);
        ASSERT_EQ(Draw(*p), 2 * row.quads) << row.sweep;
        if (row.quads == 0)
            continue;
        EXPECT_EQ(Colour(Face(*p, 0)), Rgb(90, 90, 255));
        EXPECT_EQ(BlendKind(Face(*p, 0)), 0);
        const int step = std::max(1, row.sweep / 20);
        ExpectAt(Face(*p, 0).vertices[0], {15.0f, -2.0f, 0.0f});
        ExpectAt(Face(*p, 0).vertices[2], {5.0f + 10.0f * CosDeg(step), -3.0f, 10.0f * SinDeg(step)});
        EXPECT_NEAR(Face(*p, 0).vertices[0].u, 0.0f, 1e-6f);
        EXPECT_NEAR(Face(*p, 0).vertices[1].u, 1.0f / 21.0f, 1e-6f);
        const SPrimFace& last = Face(*p, static_cast<int>(2 * row.quads - 2));
        if (row.sweep == 360)
            ExpectAt(last.vertices[1], {15.0f, -2.0f, 0.0f});
        if (row.sweep == 90)
        {
            EXPECT_NEAR(last.vertices[0].u, 19.0f / 21.0f, 1e-6f);
        }
    }
    // The shadow ribbon: grey, alpha-blended whatever the launcher's blend.
    auto p = Prim(121);
    SPrimSegment& s = Live(*p, 0, 200, 10.0f);
    s.angle = 99;
    s.angle2 = 360;
    launcher.colorOverride[3] = 2;
    ASSERT_EQ(Draw(*p), 40u);
    EXPECT_EQ(Colour(Face(*p, 0)), Rgb(70, 70, 70));
    EXPECT_EQ(Face(*p, 0).destBlend, 6u);
}

TEST_F(SweptBandTest, PentagonalBandAndRainbowShowOnlyWithAlpha)
{
    const struct
    {
        int id;
        size_t faces;
        int blend;
    } rows[] = {{66, 10u, 0}, {93, 7u * 21u * 2u, 0}};
    for (const auto& row : rows)
    {
        auto p = Prim(row.id);
        SPrimSegment& s = Live(*p, 0, 200, 20.0f);
        s.distance = 10.0f;
        s.angle2 = 180;
        EXPECT_EQ(Draw(*p), row.faces) << row.id;
        EXPECT_EQ(BlendKind(Face(*p, 0)), row.blend) << row.id;
        s.alpha = 0;
        EXPECT_EQ(Draw(*p), 0u) << row.id;
    }
}

} // namespace
