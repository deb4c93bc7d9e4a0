#include "foundation/math/DegreeTables.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

constexpr float kDegreeTablesTol = 1e-6f;

TEST(DegreeTables, HitsTheDocumentedValuesOfTheTruncatedPi)
{
    BuildDegreeTables();
    EXPECT_NEAR(SinDeg(90), 1.0f, kDegreeTablesTol);
    EXPECT_NEAR(CosDeg(180), -1.0f, kDegreeTablesTol);
    // The tables use 3.141592, not the nearest float to pi.
    EXPECT_EQ(DegToRad(180), 180.0f / 180.0f * 3.141592f);
    EXPECT_NE(DegToRad(180), static_cast<float>(M_PI));
}

TEST(DegreeTables, NegativeAnglesReadTheNegatedTables)
{
    for (int d : {1, 30, 90, 179, 270, 360})
    {
        EXPECT_EQ(SinDeg(-d), -SinDeg(d)) << d;
        EXPECT_EQ(CosDeg(-d), CosDeg(d)) << d;
        EXPECT_EQ(DegToRad(-d), -DegToRad(d)) << d;
    }
}

TEST(DegreeTables, ReducesOnlyBeyondAFullTurnKeepingTheSign)
{
    struct Case
    {
        int degrees;
        int same;
    };
    const Case cases[] = {{450, 90}, {-450, -90}, {720, 0}, {361, 1}, {-361, -1}, {1000000, 1000000 % 360}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(SinDeg(c.degrees), SinDeg(c.same)) << c.degrees;
        EXPECT_EQ(CosDeg(c.degrees), CosDeg(c.same)) << c.degrees;
        EXPECT_EQ(DegToRad(c.degrees), DegToRad(c.same)) << c.degrees;
    }
    // 360 itself reads entry 360, not entry 0.
    EXPECT_EQ(DegToRad(360), 360.0f / 180.0f * 3.141592f);
    EXPECT_EQ(DegToRad(-360), -DegToRad(360));
    EXPECT_NE(SinDeg(360), 0.0f);
}

TEST(DegreeTables, ExtremeArgumentsStayInsideTheTables)
{
    EXPECT_TRUE(std::isfinite(SinDeg(INT32_MIN)));
    EXPECT_TRUE(std::isfinite(CosDeg(INT32_MAX)));
}

} // namespace
