#include "foundation/math/DegreeTables.h"
#include "tests/effect/primitive/PrimStepDrawFixture.h"

namespace
{

using FlatSquareTest = PrimStepDrawFixture;

TEST_F(FlatSquareTest, GroundSquaresTakeTheirLookFromTheSlot)
{
    struct Row
    {
        uint8_t slot;
        size_t faces;
        uint32_t colour;
        int blend;
    } rows[] = {{0, 2, Rgb(80, 80, 255), 0},
                {1, 2, Rgb(80, 255, 80), 0},
                {2, 2, Rgb(255, 255, 255), 1},
                {3, 2, Rgb(70, 70, 70), 1},
                {4, 0, 0, 0}};
    for (int id : {119, 122, 125})
        for (const Row& row : rows)
        {
            auto p = Prim(id);
            p->position = {100.0f, 0.0f, 0.0f}; // the square is placed in world coordinates
            SPrimSegment& s = Live(*p, 0, 150, 10.0f);
            s.pointDone[3] = row.slot;
            s.param = 0;
            s.corners[0] = {1.0f, -3.0f, 2.0f};
            ASSERT_EQ(Draw(*p), row.faces) << id << " slot " << int{row.slot};
            if (row.faces == 0)
                continue;
            EXPECT_EQ(Colour(Face(*p, 0)), row.colour);
            EXPECT_EQ(BlendKind(Face(*p, 0)), row.blend);
            EXPECT_EQ(Alpha(Face(*p, 0)), 150u);
            // The first corner a quarter turn on from the start, the third three quarters.
            ExpectAt(Face(*p, 0).vertices[0], {1.0f, -3.0f, 12.0f});
            ExpectAt(Face(*p, 0).vertices[2], {1.0f, -3.0f, -8.0f});
        }
}

TEST_F(FlatSquareTest, UprightSquareStandsInThePlaneOfItsHeading)
{
    auto p = Prim(126);
    SPrimSegment& s = Live(*p, 0, 150, 10.0f);
    s.angleStep = 90;
    s.corners[0] = {5.0f, -20.0f, 0.0f};
    ASSERT_EQ(Draw(*p), 2u);
    EXPECT_EQ(Colour(Face(*p, 0)), Rgb(80, 255, 80));
    ExpectAt(Face(*p, 0).vertices[0], {5.0f, -10.0f, 0.0f});
    ExpectAt(Face(*p, 0).vertices[1], {5.0f, -20.0f, -10.0f});
    s.alpha = 0;
    EXPECT_EQ(Draw(*p), 0u);
}

TEST_F(FlatSquareTest, LightRayBladesMeetAtAPulsingTip)
{
    auto p = Prim(81);
    SPrimSegment& s = Live(*p, 0, 200, 10.0f);
    s.profile[0] = 300.0f;
    s.profile[1] = 20.0f;
    s.profile[2] = 255.0f;
    s.profile[3] = 4.0f;
    s.angleStep = 0;
    s.param = 0;
    s.angle2 = 90; // full reach: twice the length
    ASSERT_EQ(Draw(*p), 4u);
    EXPECT_EQ(Colour(Face(*p, 0)), Rgb(44, 20, 255));
    ExpectAt(Face(*p, 0).vertices[0], {0.5f, -4.0f, 0.0f});
    ExpectAt(Face(*p, 0).vertices[1], {20.0f, -4.0f, 0.0f});
    ExpectAt(Face(*p, 2).vertices[0], {0.0f, -4.0f, 0.5f});
    // The second face of each blade starts at its fourth corner: the far side of the base.
    ExpectAt(Face(*p, 1).vertices[0], {-0.5f, -4.0f, 0.0f});
    ExpectAt(Face(*p, 3).vertices[0], {0.0f, -4.0f, -0.5f});
    s.angle2 = 270; // no reach: the blades lie on their base line
    Draw(*p);
    ExpectAt(Face(*p, 0).vertices[1], {0.0f, -4.0f, 0.0f});
}

} // namespace
