#include "foundation/math/Quaternion.h"
#include "foundation/math/Matrix.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

constexpr float kQuaternionTol = 1e-5f;

TEST(Quaternion, SlerpTakesTheShortWayAndHitsTheEnds)
{
    Quaternion a = Quaternion::FromAxisAngle({0, 0, 1}, 0.2f);
    Quaternion b = Quaternion::FromAxisAngle({0, 0, 1}, 1.4f);
    Quaternion mid = Quaternion::Slerp(0.5f, a, b);
    Quaternion expected = Quaternion::FromAxisAngle({0, 0, 1}, 0.8f);
    EXPECT_NEAR(Quaternion::Dot(mid, expected), 1.0f, kQuaternionTol);
    Quaternion negB{-b.w, -b.x, -b.y, -b.z};
    Quaternion viaNeg = Quaternion::Slerp(0.5f, a, negB);
    EXPECT_NEAR(Quaternion::Dot(viaNeg, expected), 1.0f, kQuaternionTol);
    Quaternion same = Quaternion::Slerp(0.3f, a, a);
    EXPECT_NEAR(Quaternion::Dot(same, a), 1.0f, kQuaternionTol);
}

TEST(Quaternion, AxisAngleRoundTripsAndZeroAngleIsIdentity)
{
    Vec3f axis;
    float angle = -1;
    Quaternion q = Quaternion::FromAxisAngle(Vec3f(1, 2, 2).Normalized(), 0.9f);
    q.ToAxisAngle(axis, angle);
    EXPECT_NEAR(angle, 0.9f, kQuaternionTol);
    EXPECT_NEAR(axis.x, 1.0f / 3.0f, kQuaternionTol);
    Quaternion identity = Quaternion::FromAxisAngle({1, 0, 0}, 0.0f);
    EXPECT_EQ(identity.w, 1.0f);
    identity.ToAxisAngle(axis, angle);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(axis, Vec3f());
}

TEST(Quaternion, EulerAndProductAgree)
{
    Quaternion qz = Quaternion::FromAxisAngle({0, 0, 1}, 0.3f);
    Quaternion qy = Quaternion::FromAxisAngle({0, 1, 0}, 0.5f);
    Quaternion qx = Quaternion::FromAxisAngle({1, 0, 0}, 0.7f);
    Quaternion product = Quaternion::Multiply(Quaternion::Multiply(qz, qy), qx);
    Quaternion euler = Quaternion::FromEuler(0.3f, 0.5f, 0.7f);
    EXPECT_NEAR(std::fabs(Quaternion::Dot(product, euler)), 1.0f, kQuaternionTol);
}

TEST(Quaternion, FromMatrixHandlesHalfTurnsWithNonNegativeW)
{
    for (const Vec3f& axis : {Vec3f(1, 0, 0), Vec3f(0, 1, 0), Vec3f(0, 0, 1)})
    {
        Quaternion q = Quaternion::FromAxisAngle(axis, 3.14159265f);
        Matrix m;
        q.ToMatrix(m);
        Quaternion back = Quaternion::FromMatrix(m);
        EXPECT_GE(back.w, 0.0f);
        EXPECT_NEAR(std::fabs(Quaternion::Dot(back, q)), 1.0f, kQuaternionTol);
    }
    Matrix zero;
    zero.MakeScale(0, 0, 0);
    // Not a rotation at all: the answer means nothing but must still be a number.
    Quaternion fallback = Quaternion::FromMatrix(zero);
    EXPECT_TRUE(std::isfinite(fallback.w) && std::isfinite(fallback.x) && std::isfinite(fallback.y) &&
                std::isfinite(fallback.z));
}

} // namespace
