#include "resource/CMotion.h"
#include "resource/CSprRes.h"
#include "tests/support/SprWriter.h"
#include "tests/ui/UITestWindows.h"

#include <gtest/gtest.h>

namespace
{

// A sheet with one 20 x 10 palette image, and a motion showing it at (-10, -5).
struct Sprite
{
    Sprite()
    {
        fixtures::SprWriter writer;
        writer.paletteImages.push_back({20, 10, std::vector<uint8_t>(200, 1), {}});
        const std::vector<uint8_t> bytes = writer.Bytes();
        loaded = sheet.LoadFromMemory("fit.spr", bytes.data(), bytes.size());
        CSprClip clip;
        clip.x = -10;
        clip.y = -5;
        clip.sprIndex = 0;
        motion.sprClips.push_back(clip);
        motion.numClips = 1;
    }
    CSprRes sheet;
    CMotion motion;
    bool loaded = false;
};

} // namespace

TEST(UIWindowSpriteTest, AMotionThatFitsIsCentredUnscaled)
{
    Sprite s;
    ASSERT_TRUE(s.loaded);
    ProbeWindow w;
    int x = 0, y = 0;
    float scale = 0;
    ASSERT_TRUE(w.GetSpriteFit(&s.motion, &s.sheet, 40, 40, &x, &y, &scale));
    EXPECT_EQ(scale, 1.0f);
    EXPECT_EQ(x, 10 + 10);
    EXPECT_EQ(y, 5 + 15);
}

TEST(UIWindowSpriteTest, AWideMotionShrinksByItsWidthAndCentresVertically)
{
    Sprite s;
    ASSERT_TRUE(s.loaded);
    ProbeWindow w;
    int x = 0, y = 0;
    float scale = 0;
    ASSERT_TRUE(w.GetSpriteFit(&s.motion, &s.sheet, 10, 40, &x, &y, &scale));
    EXPECT_EQ(scale, 0.5f);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 2 + 17);
}

TEST(UIWindowSpriteTest, AMotionWithoutAnImageDoesNotFit)
{
    Sprite s;
    ProbeWindow w;
    int x = 7, y = 7;
    float scale = 7;
    s.motion.sprClips[0].sprIndex = -1;
    EXPECT_FALSE(w.GetSpriteFit(&s.motion, &s.sheet, 40, 40, &x, &y, &scale));
    EXPECT_EQ(x, 7);
    EXPECT_FALSE(w.GetSpriteFit(&s.motion, &s.sheet, 0, 40, &x, &y, &scale));
    EXPECT_FALSE(w.GetSpriteFit(nullptr, &s.sheet, 40, 40, &x, &y, &scale));
}
