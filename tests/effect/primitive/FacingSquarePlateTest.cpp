#include "foundation/math/DegreeTables.h"
#include "tests/effect/primitive/PrimStepDrawFixture.h"

namespace
{

using FacingSquarePlateTest = PrimStepDrawFixture;

TEST_F(FacingSquarePlateTest, OnlyElementsExactlyOnAreDrawn)
{
    for (int id : {94, 96, 27, 171, 52, 131, 72})
    {
        auto p = Prim(id);
        SPrimSegment& s = Live(*p, 0, 200, 5.0f);
        s.distance = 5.0f;
        s.profile[1] = 100.0f;
        EXPECT_GT(Draw(*p), 0u) << id;
        s.state = 2;
        EXPECT_EQ(Draw(*p), 0u) << id;
    }
}

TEST_F(FacingSquarePlateTest, GroundBoundPlatesHideAboveTheGroundAndFadeHighUp)
{
    struct Row
    {
        float y;
        uint8_t style;
        size_t faces;
        uint32_t alpha;
    } rows[] = {{0.0f, 0, 2, 130},  {0.01f, 0, 0, 0},  {-1.0f, 0, 2, 130}, {-1.0f, 2, 2, 150},
                {-11.0f, 2, 2, 90}, {-33.5f, 0, 2, 0}, {-40.0f, 0, 2, 0}};
    for (const Row& row : rows)
    {
        auto p = Prim(27);
        SPrimSegment& s = Live(*p, 0, 200, 5.0f);
        s.pointDone[1] = row.style;
        s.corners[2] = {0.0f, row.y, 0.0f};
        for (int k : {0, 1, 3})
            s.corners[k] = {0.0f, 1.0f, 0.0f}; // the other three plates below the ground
        ASSERT_EQ(Draw(*p), row.faces) << row.y;
        if (row.faces == 0)
            continue;
        EXPECT_EQ(Alpha(Face(*p, 0)), row.alpha) << row.y;
        EXPECT_EQ(Colour(Face(*p, 0)), row.style == 2 ? Rgb(155, 255, 155) : Rgb(255, 255, 255));
    }
    for (auto [y, faces] : {std::pair{0.0f, 2u}, std::pair{0.01f, 0u}})
    {
        auto p = Prim(96);
        SPrimSegment& s = Live(*p, 0, 200, 5.0f);
        s.pointDone[0] = 2;
        s.corners[2] = {0.0f, y, 0.0f};
        ASSERT_EQ(Draw(*p), faces) << y;
        if (faces)
        {
            EXPECT_EQ(Colour(Face(*p, 0)), Rgb(105, 105, 225));
        }
    }
}

TEST_F(FacingSquarePlateTest, PlateAndEchoTakeTheirPictureSlotOrColour)
{
    auto p = Prim(52, 4);
    SPrimSegment& s = Live(*p, 0, 255, 0.0f);
    s.distance = 6.0f;
    s.pointDone[3] = 3;
    s.corners[0] = {10.0f, 0.0f, 0.0f};
    s.corners[2] = {20.0f, 0.0f, 0.0f};
    ASSERT_EQ(Draw(*p), 4u);
    EXPECT_EQ(Alpha(Face(*p, 0)), 63u);
    EXPECT_EQ(Alpha(Face(*p, 2)), 31u);
    EXPECT_EQ(Face(*p, 0).texture, FakeTexture(3));
    EXPECT_EQ(Colour(Face(*p, 2)), Rgb(255, 255, 255));
    // Plate 0 on its anchor in the world, the echo half a unit smaller on its own.
    ExpectAt(Face(*p, 0).vertices[0], {16.0f, 0.0f, 0.0f});
    ExpectAt(Face(*p, 2).vertices[0], {25.5f, 0.0f, 0.0f});
    s.pointDone[3] = 0;
    s.pointDone[0] = 1;
    Draw(*p);
    EXPECT_EQ(Colour(Face(*p, 0)), Rgb(255, 70, 70));
    EXPECT_EQ(Alpha(Face(*p, 2)), 127u);
}

TEST_F(FacingSquarePlateTest, RingsSkipThoseWithoutAlphaAndKeepTheLastRingsCorners)
{
    auto p = Prim(131, 2);
    SPrimSegment& s = Live(*p, 0, 0, 4.0f);
    for (int n = 1; n <= 9; ++n)
        s.profile[n] = 20.0f * static_cast<float>(n);
    s.profile[0] = 3.0f;
    s.pointDone[0] = 1;
    ASSERT_EQ(Draw(*p), 18u);
    EXPECT_EQ(Colour(Face(*p, 0)), Rgb(5, 5, 255));
    EXPECT_EQ(Alpha(Face(*p, 0)), 180u); // ring 9 comes first once ring 10 is skipped
    EXPECT_EQ(Face(*p, 0).texture, FakeTexture(1));
    const float r = 27.0f + 4.0f; // ring 1
    EXPECT_NEAR(s.corners[2].x, r * CosDeg(45), 1e-4f);
    // Moved along x by profile[0] and lifted by 30.
    ExpectAt(Face(*p, 16).vertices[1], {r * CosDeg(45) + 3.0f, -30.0f, r * SinDeg(45)});
    s.profile[10] = 50.0f;
    ASSERT_EQ(Draw(*p), 20u);
    EXPECT_EQ(Colour(Face(*p, 0)), Rgb(55, 55, 255));
}

TEST_F(FacingSquarePlateTest, TileWallsPushSixtyQuadsAnElement)
{
    auto p = Prim(72);
    for (int k = 0; k < 4; ++k)
        Live(*p, k, 100, 20.0f).pointDone[10] = static_cast<uint8_t>(k);
    ASSERT_EQ(Draw(*p), 480u);
    EXPECT_EQ(Colour(Face(*p, 0)), Rgb(255, 255, 255));
    EXPECT_EQ(Colour(Face(*p, 120)), Rgb(255, 0, 0));
    EXPECT_EQ(Colour(Face(*p, 240)), Rgb(0, 0, 255));
    EXPECT_EQ(Colour(Face(*p, 360)), Rgb(255, 255, 255));
    ExpectAt(Face(*p, 0).vertices[0], {-150.0f, -10.0f, -90.0f});
    EXPECT_EQ(BlendKind(Face(*p, 0)), 1);
}

TEST_F(FacingSquarePlateTest, GlowDrawsAGreyUnderLayerThenTheGlowAndKeepsItsFlags)
{
    auto p = Prim(171);
    SPrimSegment& s = Live(*p, 0, 255, 10.0f);
    s.corners[0] = {5.0f, 0.0f, 0.0f};
    ASSERT_EQ(Draw(*p), 4u);
    EXPECT_EQ(Colour(Face(*p, 0)), Rgb(180, 180, 180));
    EXPECT_EQ(Alpha(Face(*p, 0)), 255u);
    EXPECT_EQ(Colour(Face(*p, 2)), Rgb(255, 255, 255));
    EXPECT_EQ(p->renderFlags, 257);
    // The renderer gets the under-layer with flags 5 (its blended effect list) and the glow
    // with 257 (the blended list that writes depth).
    ASSERT_EQ(renderer.customBlendList.size(), 2u);
    EXPECT_EQ(renderer.customBlendList[0]->vertices, Face(*p, 0).vertices);
    EXPECT_EQ(renderer.customBlendList[1]->vertices, Face(*p, 1).vertices);
    ASSERT_EQ(renderer.alphaZWriteList.size(), 2u);
    for (const CRenderer::KeyedEntry& e : renderer.alphaZWriteList)
        EXPECT_TRUE(e.second->vertices == Face(*p, 2).vertices || e.second->vertices == Face(*p, 3).vertices);
    // The glow at its length; the under-layer a fifth larger at full alpha.
    ExpectAt(Face(*p, 2).vertices[0], {5.0f + 10.0f * CosDeg(45), 0.0f, 10.0f * SinDeg(45)});
    Matrix behind = view;
    behind.AppendTranslate({0.0f, 0.0f, 0.01f});
    SPrimVertex under{};
    renderer.ProjectVertexTL(Vec3f{5.0f + 12.0f * CosDeg(45), 0.0f, 12.0f * SinDeg(45)}, behind, under);
    EXPECT_NEAR(Face(*p, 0).vertices[0].x, under.x, 1e-2f);
    EXPECT_FLOAT_EQ(Face(*p, 0).vertices[0].rhw, under.rhw);
}

TEST_F(FacingSquarePlateTest, PlatesTakeTheirBlendAndColourByIdAndCode)
{
    const struct
    {
        int id;
        int codeByte; // which flag byte the code goes in
        uint8_t code;
        uint32_t colour;
        int blend;
    } rows[] = {
        {94, 0, 0, Rgb(255, 255, 255), 1},  {96, 0, 3, Rgb(55, 55, 55), 0},   {96, 0, 7, Rgb(255, 255, 255), 0},
        {27, 1, 0, Rgb(255, 255, 255), 0},  {52, 0, 3, Rgb(255, 255, 90), 0}, {52, 0, 7, Rgb(255, 70, 255), 0},
        {52, 0, 0, Rgb(70, 70, 255), 0},    {52, 0, 2, Rgb(70, 255, 70), 0},
    };
    for (const auto& row : rows)
    {
        auto p = Prim(row.id);
        SPrimSegment& s = Live(*p, 0, 200, 5.0f);
        s.distance = 5.0f;
        s.pointDone[row.codeByte] = row.code;
        ASSERT_GT(Draw(*p), 0u) << row.id;
        EXPECT_EQ(Colour(Face(*p, 0)), row.colour) << row.id << " " << int{row.code};
        EXPECT_EQ(BlendKind(Face(*p, 0)), row.blend) << row.id;
    }
    // The plate and echo and the tile wall show only with some alpha.
    for (int id : {52, 72})
    {
        auto p = Prim(id);
        Live(*p, 0, 0, 5.0f).distance = 5.0f;
        EXPECT_EQ(Draw(*p), 0u) << id;
    }
}

TEST_F(FacingSquarePlateTest, GroundPlatesStandOnTheirFourAnchorsInTurn)
{
    auto p = Prim(27);
    SPrimSegment& s = Live(*p, 0, 200, 5.0f);
    const float x[4] = {10.0f, 30.0f, 0.0f, 20.0f}; // corners 0..3
    for (int k = 0; k < 4; ++k)
        s.corners[k] = {x[k], 0.0f, 0.0f};
    ASSERT_EQ(Draw(*p), 8u);
    // Anchors in the order corners 2, 0, 3, 1: x = 0, 10, 20, 30.
    const float c = 5.0f * CosDeg(45);
    for (int k = 0; k < 4; ++k)
        ExpectAt(Face(*p, 2 * k).vertices[0], {10.0f * static_cast<float>(k) + c, 0.0f, c});
}

TEST_F(FacingSquarePlateTest, WideRingsStepByOneAndStandHigher)
{
    auto p = Prim(131);
    SPrimSegment& s = Live(*p, 0, 0, 4.0f);
    s.profile[1] = 100.0f; // ring 1 only, the largest
    s.pointDone[4] = 2;
    ASSERT_EQ(Draw(*p), 2u);
    const float r = 9.0f + 4.0f;
    ExpectAt(Face(*p, 0).vertices[1], {r * CosDeg(45), -40.0f, r * SinDeg(45)});
}

TEST_F(FacingSquarePlateTest, GlowPulsesByItsPulseAngleAndDrawsAdditively)
{
    auto p = Prim(171);
    SPrimSegment& s = Live(*p, 0, 0, 10.0f);
    s.profile[8] = 90.0f; // sin 90: both layers a twentieth larger
    ASSERT_EQ(Draw(*p), 4u);
    ExpectAt(Face(*p, 2).vertices[0], {10.5f * CosDeg(45), 0.0f, 10.5f * SinDeg(45)});
    EXPECT_EQ(BlendKind(Face(*p, 0)), 0);
    EXPECT_EQ(BlendKind(Face(*p, 2)), 0);
    Matrix behind = view;
    behind.AppendTranslate({0.0f, 0.0f, 0.01f});
    SPrimVertex under{};
    renderer.ProjectVertexTL(Vec3f{10.5f * CosDeg(45), 0.0f, 10.5f * SinDeg(45)}, behind, under);
    EXPECT_NEAR(Face(*p, 0).vertices[0].x, under.x, 1e-2f);
}

} // namespace
