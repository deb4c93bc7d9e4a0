#include "foundation/math/Matrix.h"
#include "foundation/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

// Every comparison of this file allows this absolute error on floats.
constexpr float kMatrixTol = 1e-5f;
constexpr float kHalfPi = 1.5707963f;

void MatrixExpectVec(const Vec3f& actual, const Vec3f& expected)
{
    EXPECT_NEAR(actual.x, expected.x, kMatrixTol);
    EXPECT_NEAR(actual.y, expected.y, kMatrixTol);
    EXPECT_NEAR(actual.z, expected.z, kMatrixTol);
}

void ExpectMatrix(const Matrix& a, const Matrix& b, float tol = kMatrixTol)
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(a.m[i][j], b.m[i][j], tol) << i << "," << j;
}

TEST(Matrix, RotationsTurnTheAxesTheRowVectorWay)
{
    Matrix r;
    r.MakeRotateZ(kHalfPi);
    MatrixExpectVec(r.TransformPoint({1, 0, 0}), {0, 1, 0});
    r.MakeRotateX(kHalfPi);
    MatrixExpectVec(r.TransformPoint({0, 1, 0}), {0, 0, 1});
    r.MakeRotateY(kHalfPi);
    MatrixExpectVec(r.TransformPoint({0, 0, 1}), {1, 0, 0});
}

TEST(Matrix, MultiplyAppliesTheLeftOperandFirst)
{
    Matrix t, s, ts, st;
    t.MakeTranslate(1, 2, 3);
    s.MakeScale(2, 2, 2);
    ts.Multiply(t, s);
    st.Multiply(s, t);
    MatrixExpectVec(ts.TransformPoint({0, 0, 0}), {2, 4, 6});
    MatrixExpectVec(st.TransformPoint({0, 0, 0}), {1, 2, 3});
}

TEST(Matrix, MultiplyIntoAnOperandGivesTheSameResult)
{
    Matrix a, b, expected;
    a.MakeRotateY(0.3f);
    a.AppendTranslate({4, 5, 6});
    b.MakeRotateX(1.1f);
    b.AppendScale(2, 3, 4);
    expected.Multiply(a, b);
    Matrix left = a;
    left.Multiply(left, b);
    ExpectMatrix(left, expected);
    Matrix right = b;
    right.Multiply(a, right);
    ExpectMatrix(right, expected);
}

TEST(Matrix, AppendAndPrependMatchExplicitProducts)
{
    Matrix base;
    base.MakeRotateAxis(Vec3f(1, 2, 3).Normalized(), 0.7f);
    base.AppendTranslate({1, -2, 3});

    Matrix op, expected, m;
    op.MakeRotateX(0.4f);
    expected.Multiply(base, op);
    m = base;
    m.AppendRotateX(0.4f);
    ExpectMatrix(m, expected);

    op.MakeRotateZ(-1.2f);
    expected.Multiply(base, op);
    m = base;
    m.AppendRotateZ(-1.2f);
    ExpectMatrix(m, expected);

    op.MakeScale(2, 3, 4);
    expected.Multiply(base, op);
    m = base;
    m.AppendScale(2, 3, 4);
    ExpectMatrix(m, expected);
    expected.Multiply(op, base);
    m = base;
    m.PrependScale(2, 3, 4);
    ExpectMatrix(m, expected);

    op.MakeTranslate(5, 6, 7);
    expected.Multiply(op, base);
    m = base;
    m.PrependTranslate({5, 6, 7});
    ExpectMatrix(m, expected);
}

TEST(Matrix, InverseUndoesAnAffineTransform)
{
    Matrix m;
    m.MakeRotateAxis(Vec3f(0, 1, 1).Normalized(), 0.9f);
    m.AppendScale(2, 0.5f, 3);
    m.AppendTranslate({7, -3, 2});
    Matrix inv, product;
    ASSERT_TRUE(inv.MakeInverse(m));
    product.Multiply(m, inv);
    EXPECT_TRUE(product.IsIdentity());

    Matrix self = m;
    ASSERT_TRUE(self.MakeInverse(self));
    ExpectMatrix(self, inv);
}

TEST(Matrix, InverseOfASingularMatrixIsRefused)
{
    Matrix m;
    m.MakeScale(1, 0, 1);
    m.AppendTranslate({1, 2, 3});
    Matrix inv;
    inv.MakeRotateX(1.0f);
    EXPECT_FALSE(inv.MakeInverse(m));
    EXPECT_TRUE(inv.IsIdentity());
}

TEST(Matrix, InverseNoShearMatchesTheGeneralInverse)
{
    Matrix m, general, noShear;
    m.MakeRotateY(0.8f);
    m.PrependScale(2, 3, 0.5f);
    m.AppendTranslate({1, 2, 3});
    ASSERT_TRUE(general.MakeInverse(m));
    ASSERT_TRUE(noShear.MakeInverseNoShear(m));
    ExpectMatrix(noShear, general);
}

TEST(Matrix, IsIdentityAllowsOneHundredThousandth)
{
    Matrix m;
    m.m[3][0] = 0.000009f;
    EXPECT_TRUE(m.IsIdentity());
    m.m[3][0] = 0.00002f;
    EXPECT_FALSE(m.IsIdentity());
}

TEST(Matrix, LookAtPutsTheTargetOnThePositiveZAxis)
{
    Matrix view;
    Vec3f eye(10, 5, -3), at(2, 1, 4);
    view.MakeLookAt(eye, at, {0, 1, 0});
    MatrixExpectVec(view.TransformPoint(eye), {0, 0, 0});
    Vec3f target = view.TransformPoint(at);
    EXPECT_NEAR(target.x, 0.0f, kMatrixTol);
    EXPECT_NEAR(target.y, 0.0f, kMatrixTol);
    EXPECT_NEAR(target.z, (at - eye).Length(), 1e-4f);
    // Left-handed: +x of the world seen from -z stays on the right.
    Matrix front;
    front.MakeLookAt({0, 0, -10}, {0, 0, 0}, {0, 1, 0});
    EXPECT_GT(front.TransformPoint({1, 0, 0}).x, 0.0f);
}

TEST(Matrix, QuaternionRoundTripGivesTheTransposedRotation)
{
    RotationKey key;
    Quaternion q = Quaternion::FromAxisAngle(Vec3f(1, -2, 0.5f).Normalized(), 1.3f);
    key.x = q.x;
    key.y = q.y;
    key.z = q.z;
    key.w = q.w;
    Matrix m, back;
    m.MakeRotateQuaternion(key);
    RotationKey out;
    m.GetRotationQuaternion(out);
    back.MakeRotateQuaternion(out);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(back.m[i][j], m.m[j][i], kMatrixTol);
}

// Rotations whose trace is -1 or less (half turns and near-half turns) once gave NaN.
TEST(Matrix, QuaternionFromEveryRotationIsFiniteAndUnit)
{
    struct Case
    {
        Vec3f axis;
        float angle;
    };
    const Case cases[] = {
        {{1, 0, 0}, 3.14159265f}, {{0, 1, 0}, 3.14159265f}, {{0, 0, 1}, 3.14159265f},
        {{1, 1, 0}, 3.14159265f}, {{1, 1, 1}, 3.0f},        {{0, 0, 1}, 0.0f},
        {{0, 1, 0}, 2.5f},        {{1, 0, 0}, -2.9f},
    };
    for (const Case& c : cases)
    {
        Matrix m, back;
        m.MakeRotateAxis(c.axis.Normalized(), c.angle);
        RotationKey key;
        m.GetRotationQuaternion(key);
        ASSERT_TRUE(std::isfinite(key.x) && std::isfinite(key.y) && std::isfinite(key.z) &&
                    std::isfinite(key.w));
        EXPECT_NEAR(key.x * key.x + key.y * key.y + key.z * key.z + key.w * key.w, 1.0f, 1e-4f);
        back.MakeRotateQuaternion(key);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                EXPECT_NEAR(back.m[i][j], m.m[j][i], 1e-4f) << c.angle;
    }
}

TEST(Matrix, QuaternionMatrixFormsAreTransposes)
{
    Quaternion q = Quaternion::FromAxisAngle(Vec3f(0.3f, 0.4f, 0.5f).Normalized(), 0.6f);
    RotationKey key;
    key.x = q.x;
    key.y = q.y;
    key.z = q.z;
    key.w = q.w;
    Matrix a, b;
    a.MakeRotateQuaternion(key);
    q.ToMatrix(b);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(a.m[i][j], b.m[j][i], kMatrixTol);
    Quaternion back = Quaternion::FromMatrix(b);
    EXPECT_NEAR(std::fabs(Quaternion::Dot(back, q)), 1.0f, kMatrixTol);
}

TEST(Matrix, NormalizeScaleRemovesRowScale)
{
    Matrix m;
    m.MakeScale(2, 3, 4);
    m.NormalizeScale();
    EXPECT_TRUE(m.IsIdentity());
}

} // namespace
