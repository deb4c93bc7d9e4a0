#include "3dlib/CTexMgr.h"
#include "3dlib/RenderGlobals.h"
#include "foundation/math/NSystemTime.h"
#include "foundation/shell/AppGlobals.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/support/NSystemTimeAccess.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{

const std::string kMark = "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\T_GameGrade.tga";
const std::string kLion = "effect\\\xBB\xE7\xC0\xDA(A).bmp";
const std::string kEagle = "effect\\\xB5\xB6\xBC\xF6\xB8\xAE(B).bmp";

struct DrawnTexture
{
    RECT rect;
    float depth;
    uint32_t argb;
    std::string name;
};

struct DrawnDigit
{
    int32_t x, y, digit;
    bool operator==(const DrawnDigit& o) const { return x == o.x && y == o.y && digit == o.digit; }
};

// An 800 x 600 renderer whose overlays are recorded; the clock is set by hand (UTC).
class FrameOverlayTest : public ::testing::Test
{
protected:
    FrameOverlayTest() : rig(2, 800, 600)
    {
        images[kMark] = std::vector<uint32_t>(64 * 16, 0xFFFFFFFF);
        images[kLion] = std::vector<uint32_t>(48 * 48, 0xFFFF0000);
        images[kEagle] = std::vector<uint32_t>(48 * 48, 0xFF0000FF);
        g_texMgr.SetImageSource([this](const char* name, const std::function<void(const TexImage&)>& use) {
            if (missingMark && name == kMark)
                return false;
            auto found = images.find(name);
            if (found == images.end())
                return false;
            const int32_t w = name == kMark ? 64 : 48;
            use(TexImage{w, static_cast<int32_t>(found->second.size()) / w, found->second.data(), false});
            return true;
        });
        g_frameOverlayHooks.drawTexture = [this](const RECT& r, float depth, uint32_t argb, CTexture* t) {
            textures.push_back(DrawnTexture{r, depth, argb, t ? t->name : ""});
        };
        g_frameOverlayHooks.drawScoreDigit = [this](int32_t x, int32_t y, int32_t digit, float scale, uint32_t argb) {
            EXPECT_EQ(scale, 1.0f);
            EXPECT_EQ(argb, 0xFFFFFFFFu);
            digits.push_back(DrawnDigit{x, y, digit});
        };
        g_frameOverlayHooks.isBattlefieldMap = [this] { return battlefield; };
        g_frameOverlayHooks.battlefieldScore = [this](int32_t& a, int32_t& b) {
            a = scoreA;
            b = scoreB;
        };
        TestAccess<NSystemTime>::SetSource([this] { return seconds * 1000000; });
        g_serviceType = 0;
        g_gradeMarkState = 0;
        g_gradeMarkAlpha = 0;
    }
    ~FrameOverlayTest() override
    {
        TestAccess<NSystemTime>::SetSource({});
        g_frameOverlayHooks = FrameOverlayHooks{};
        g_texMgr.DeleteAll();
        g_texMgr.SetImageSource({});
        g_serviceType = 0;
        g_gradeMarkState = 0;
        g_gradeMarkAlpha = 0;
    }

    // Frame at hh:mm:ss on some day.
    void FrameAt(int h, int m, int s)
    {
        seconds = 1796083200 + h * 3600 + m * 60 + s; // a midnight, UTC
        textures.clear();
        digits.clear();
        rig.renderer->DrawPostSceneOverlays();
    }

    RenderRig rig;
    std::map<std::string, std::vector<uint32_t>> images;
    std::vector<DrawnTexture> textures;
    std::vector<DrawnDigit> digits;
    int64_t seconds = 0;
    bool battlefield = false;
    int32_t scoreA = -1;
    int32_t scoreB = -1;
    bool missingMark = false;
};

} // namespace

TEST_F(FrameOverlayTest, RatingMarkFadesInAtTheFullHourAndOutFromSecondTen)
{
    ASSERT_EQ(rig.result, 0);
    FrameAt(13, 59, 59);
    EXPECT_TRUE(textures.empty());
    FrameAt(14, 0, 0);
    ASSERT_EQ(textures.size(), 1u);
    EXPECT_EQ(textures[0].name, kMark);
    EXPECT_EQ(textures[0].argb, 0x01FFFFFFu);
    EXPECT_EQ(textures[0].rect.left, 800 - 64 - 140);
    EXPECT_EQ(textures[0].rect.top, 45);
    EXPECT_EQ(textures[0].rect.right, 800 - 140);
    EXPECT_EQ(textures[0].rect.bottom, 16 + 45);
    EXPECT_FLOAT_EQ(textures[0].depth, 0.0999f);
    for (int frame = 0; frame < 300; ++frame)
        FrameAt(14, 0, 5);
    EXPECT_EQ(g_gradeMarkAlpha, 220); // the rise stops at 220
    EXPECT_EQ(textures[0].argb, 0xDCFFFFFFu);

    FrameAt(14, 0, 10);
    EXPECT_EQ(g_gradeMarkState, 2);
    EXPECT_EQ(textures[0].argb, 0xDBFFFFFFu);
    for (int frame = 0; frame < 218; ++frame)
        FrameAt(14, 0, 12);
    EXPECT_EQ(g_gradeMarkState, 2);
    FrameAt(14, 0, 12);
    EXPECT_EQ(g_gradeMarkState, 0);
    FrameAt(14, 0, 13);
    EXPECT_TRUE(textures.empty());
}

TEST_F(FrameOverlayTest, RatingMarkHeldThroughAMapChangeDrawsAtFullAlphaAndCountsDown)
{
    ASSERT_EQ(rig.result, 0);
    g_gradeMarkState = 2;
    g_gradeMarkAlpha = kGradeMarkHold;
    FrameAt(14, 5, 0);
    ASSERT_EQ(textures.size(), 1u);
    EXPECT_EQ(textures[0].argb, 0xDCFFFFFFu);
    EXPECT_EQ(g_gradeMarkAlpha, kGradeMarkHold - 1);
}

TEST_F(FrameOverlayTest, RatingMarkNeedsSecondZeroTheKoreanServiceAndItsTexture)
{
    ASSERT_EQ(rig.result, 0);
    FrameAt(15, 0, 1); // the frames missed second 0 of this hour
    EXPECT_TRUE(textures.empty());
    EXPECT_EQ(g_gradeMarkState, 0);

    g_serviceType = 1;
    FrameAt(16, 0, 0);
    EXPECT_TRUE(textures.empty());
    EXPECT_EQ(g_gradeMarkState, 0);

    // A missing texture skips the frame; the fade goes on once it is there.
    g_serviceType = 0;
    missingMark = true;
    FrameAt(17, 0, 0);
    EXPECT_EQ(g_gradeMarkState, 1);
    EXPECT_EQ(g_gradeMarkAlpha, 0);
    g_texMgr.DeleteAll();
    missingMark = false;
    FrameAt(17, 0, 1);
    ASSERT_EQ(textures.size(), 1u);
    EXPECT_EQ(g_gradeMarkAlpha, 1);
}

TEST_F(FrameOverlayTest, ScoreBoardLaysOutIconsAndDigits)
{
    ASSERT_EQ(rig.result, 0);
    g_serviceType = 1;
    battlefield = true;
    struct Case
    {
        int a, b;
        std::vector<DrawnDigit> digits;
    };
    const Case cases[] = {
        {7, 12, {{625, 50, 7}, {625, 108, 2}, {593, 108, 1}}},
        {3, 4, {{593, 50, 3}, {593, 108, 4}}},
        {0, 105, {{625, 50, 0}, {625, 108, 5}, {593, 108, 0}}},
        {10, 0, {{625, 50, 0}, {593, 50, 1}, {625, 108, 0}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.a << ":" << c.b);
        scoreA = c.a;
        scoreB = c.b;
        FrameAt(12, 30, 0);
        EXPECT_EQ(digits, c.digits);
        ASSERT_EQ(textures.size(), 2u);
        EXPECT_EQ(textures[0].name, kLion);
        EXPECT_EQ(textures[0].rect.left, 520);
        EXPECT_EQ(textures[0].rect.top, 26);
        EXPECT_EQ(textures[0].rect.right, 568);
        EXPECT_EQ(textures[0].rect.bottom, 74);
        EXPECT_EQ(textures[1].name, kEagle);
        EXPECT_EQ(textures[1].rect.top, 84);
        EXPECT_EQ(textures[1].rect.bottom, 132);
        EXPECT_EQ(textures[1].argb, 0xCDFFFFFFu);
    }
}

TEST_F(FrameOverlayTest, ScoreBoardIsHiddenByUnsetScoresAndOutsideBattlefields)
{
    ASSERT_EQ(rig.result, 0);
    g_serviceType = 1;
    battlefield = true;
    scoreA = -1;
    scoreB = 5;
    FrameAt(12, 30, 0);
    EXPECT_TRUE(textures.empty());
    EXPECT_TRUE(digits.empty());

    scoreA = 5;
    battlefield = false;
    FrameAt(12, 30, 0);
    EXPECT_TRUE(textures.empty());
    EXPECT_TRUE(digits.empty());
}
