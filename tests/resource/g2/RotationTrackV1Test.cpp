#include "resource/RotationTrackV1.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace
{

void RotationV1ExpectMatrixNear(const Matrix& m, const Matrix& expected)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(m.m[r][c], expected.m[r][c], 1e-5f) << r << "," << c;
}

Matrix RotateY(float radians)
{
    RotationKey k;
    k.y = std::sin(radians / 2);
    k.w = std::cos(radians / 2);
    Matrix m;
    m.MakeRotateQuaternion(k);
    return m;
}

} // namespace

TEST(RotationTrackV1Test, EvaluatesTheSphericalBlendAndHoldsPastTheLastKey)
{
    RotationTrackV1 track;
    track.AddAxisAngleKey(0, 0, 1, 0, 0.0f);
    track.AddAxisAngleKey(100, 0, 1, 0, 1.0f);
    struct Case
    {
        int time;
        bool changes;
        float angle;
    };
    const Case cases[] = {{0, true, 0.0f}, {50, true, 0.5f}, {75, true, 0.75f}, {100, false, 0}, {150, false, 0}};
    for (const Case& c : cases)
    {
        Matrix m;
        m.MakeScale(2, 2, 2); // a marker the evaluation must leave when it holds
        track.Evaluate(c.time, m);
        Matrix expected;
        if (c.changes)
            expected = RotateY(c.angle);
        else
            expected.MakeScale(2, 2, 2);
        RotationV1ExpectMatrixNear(m, expected);
    }
}

TEST(RotationTrackV1Test, IdentityKeysAndOppositeSignsNeedNoSlerp)
{
    RotationTrackV1 identity;
    identity.AddKey(RotationKey{0, 0, 0, 0, 1});
    identity.AddKey(RotationKey{10, 0, 0, 0, 1});
    Matrix m;
    m.MakeScale(3, 3, 3);
    identity.Evaluate(5, m);
    RotationV1ExpectMatrixNear(m, Matrix::Identity());

    // The same rotation with opposite signs: linear weights, the second negated.
    const RotationKey a{0, 0, std::sin(0.25f), 0, std::cos(0.25f)};
    const RotationKey b{10, -a.x, -a.y, -a.z, -a.w};
    const RotationKey q = RotationTrackV1::Slerp(0.3f, a, b, 0.0f);
    EXPECT_NEAR(q.y, a.y, 1e-6f);
    EXPECT_NEAR(q.w, a.w, 1e-6f);

    RotationTrackV1 none;
    none.Evaluate(5, m);
    RotationV1ExpectMatrixNear(m, Matrix::Identity());
}

TEST(RotationTrackV1Test, KeysAtTheFarEndsOfTheFrameRangeBlendWithoutWrapping)
{
    // A model file may hold any 32-bit frame: half-way between the lowest and the highest
    // frame the rotation is half-way too.
    RotationTrackV1 track;
    track.AddAxisAngleKey(INT_MIN, 0, 1, 0, 0.0f);
    track.AddAxisAngleKey(INT_MAX, 0, 1, 0, 1.0f);
    Matrix m;
    track.Evaluate(0, m);
    RotationV1ExpectMatrixNear(m, RotateY(0.5f));
}
