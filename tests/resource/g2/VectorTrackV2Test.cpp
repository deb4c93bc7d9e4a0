#include "resource/VectorTrackV2.h"

#include <gtest/gtest.h>

#include <climits>

TEST(VectorTrackV2Test, ScaleBlendsFromOneBeforeTheFirstKeyAndHoldsTheLast)
{
    VectorTrackV2 track;
    Matrix m;
    track.EvaluateScale(5.0f, m);
    EXPECT_EQ(m.m[0][0], 1.0f);
    track.AddKey({10, 3.0f, 5.0f, 1.0f, 0.0f});
    track.AddKey({20, 5.0f, 5.0f, 1.0f, 0.0f});
    struct Case
    {
        float time, sx, sy;
    };
    const Case cases[] = {{5.0f, 2.0f, 3.0f}, {15.0f, 4.0f, 5.0f}, {20.0f, 5.0f, 5.0f}, {99.0f, 5.0f, 5.0f}};
    for (const Case& c : cases)
    {
        track.EvaluateScale(c.time, m);
        EXPECT_FLOAT_EQ(m.m[0][0], c.sx) << c.time;
        EXPECT_FLOAT_EQ(m.m[1][1], c.sy) << c.time;
    }
}

TEST(VectorTrackV2Test, PositionWritesOnlyTheTranslationRow)
{
    Matrix base = Matrix::Identity();
    base.m[3][0] = 10.0f;
    base.m[3][2] = -4.0f;
    Matrix m;
    m.MakeScale(2, 2, 2);
    VectorTrackV2 none;
    none.EvaluatePosition(3.0f, base, m);
    EXPECT_EQ(m.m[3][0], 10.0f);
    EXPECT_EQ(m.m[3][2], -4.0f);
    EXPECT_EQ(m.m[0][0], 2.0f);

    VectorTrackV2 track;
    track.AddKey({10, 20.0f, 0.0f, 0.0f, 0.0f});
    track.EvaluatePosition(5.0f, base, m);
    EXPECT_FLOAT_EQ(m.m[3][0], 20.0f); // one key: its values at any time
    track.AddKey({20, 30.0f, 0.0f, 0.0f, 0.0f});
    track.EvaluatePosition(5.0f, base, m); // half-way from the base translation
    EXPECT_FLOAT_EQ(m.m[3][0], 15.0f);
    EXPECT_FLOAT_EQ(m.m[3][2], -2.0f);
    EXPECT_EQ(m.m[1][1], 2.0f);
}

TEST(VectorTrackV2Test, KeysAtTheFarEndsOfTheFrameRangeBlendWithoutWrapping)
{
    // A model file may hold any 32-bit frame: half-way between the lowest and the highest
    // frame the scale is half-way too.
    VectorTrackV2 track;
    track.AddKey({INT_MIN, 2.0f, 2.0f, 2.0f, 0.0f});
    track.AddKey({INT_MAX, 4.0f, 4.0f, 4.0f, 0.0f});
    Matrix m;
    track.EvaluateScale(0.0f, m);
    EXPECT_NEAR(m.m[0][0], 3.0f, 1e-3f);
}
