#include "3dlib/ViewGlobals.h"

#include <gtest/gtest.h>

namespace
{

TEST(ViewGlobals, ResetFollowsTheScreenHeight)
{
    struct Case
    {
        int height;
        float heightScale;
        float factor;
    };
    const Case cases[] = {
        {768, 1.34f, 0.1f},
        {480, 480 * 1.34f / 768, 0.16f},
        {960, 960 * 1.34f / 768, 0.08f},
        {0, 480 * 1.34f / 768, 0.16f}, // no screen yet: the reference screen, never a division by 0
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.height);
        g_spriteFactorX = g_spriteFactorY = -1.0f;
        ResetSpriteGlobals(c.height);
        EXPECT_FLOAT_EQ(g_spriteHeightScale, c.heightScale);
        EXPECT_FLOAT_EQ(g_spriteFactorX, c.factor);
        EXPECT_FLOAT_EQ(g_spriteFactorY, c.factor);
    }
    EXPECT_FLOAT_EQ(g_spriteFactorBase, 0.16f);
}

TEST(ViewGlobals, ZoomOutWidensTheCameraDistance)
{
    SetCameraZoomOut(true);
    EXPECT_EQ(g_maxCameraDistance, 480.0f);
    SetCameraZoomOut(false);
    EXPECT_EQ(g_maxCameraDistance, 400.0f);
}

} // namespace
