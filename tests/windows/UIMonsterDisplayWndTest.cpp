// The monster display: which sprite names it takes, how the clips of a standing picture
// are moved into its 75 x 125 box and cut at its edges, and its place and close button.
#include "tests/windows/EquipSideWindowFixture.h"
#include "windows/hud/UIMonsterDisplayWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Box = UIMonsterDisplayWnd::ClipBox;

TEST(MonsterDisplayNames, OnlyPlainFileNamesReachTheSpriteFolder)
{
    struct Case
    {
        std::string name;
        bool safe;
    } cases[] = {
        {"forest_guard", true}, {"guard 2", true},     {"", false},           {"..", false},
        {"..\\data\\x", false}, {"a/b", false},        {"a\\b", false},       {"c:guard", false},
        {"guard\n", false},     {"x..y", false},       {std::string("a\x01"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIMonsterDisplayWnd::IsSafeSpriteName(c.name), c.safe) << c.name;
}

TEST(MonsterDisplayClips, TheLeftmostAndTopmostClipsAreCentredAndTheRestKeepTheirOffsets)
{
    // A small picture: the first clip is the leftmost, the second the topmost.
    const std::vector<Box> placed =
        UIMonsterDisplayWnd::PlaceClips({{-20, -40, 40, 80}, {-10, -50, 20, 20}});
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].x, 17);
    EXPECT_EQ(placed[1].x, 27);
    EXPECT_EQ(placed[1].y, 52);
    EXPECT_EQ(placed[0].y, 62);
    EXPECT_EQ(placed[0].width, 40);
    EXPECT_EQ(placed[0].height, 63) << "cut at the bottom of the box";
    EXPECT_EQ(placed[1].height, 20);

    // A picture larger than the box starts at its corner and is cut at its right and
    // bottom edges.
    const std::vector<Box> large = UIMonsterDisplayWnd::PlaceClips({{-50, -75, 100, 150}});
    ASSERT_EQ(large.size(), 1u);
    EXPECT_EQ(large[0].x, 0);
    EXPECT_EQ(large[0].y, 0);
    EXPECT_EQ(large[0].width, 75);
    EXPECT_EQ(large[0].height, 125);

    EXPECT_TRUE(UIMonsterDisplayWnd::PlaceClips({}).empty());
}

class MonsterDisplay : public EquipSideWindowFixture
{
};

TEST_F(MonsterDisplay, TakesTheNameAndClosesWithItsButton)
{
    auto* w = dynamic_cast<UIMonsterDisplayWnd*>(g_windowMgr.MakeWindow(WID_MONSTER_DISPLAY));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_width, 100);
    EXPECT_EQ(w->m_height, 150);
    EXPECT_EQ(w->m_x, (800 - 640) / 2);
    const std::string name = "forest_guard";
    w->SendMsg(nullptr, UIMonsterDisplayWnd::kMsgSetSprite, reinterpret_cast<intptr_t>(name.c_str()));
    EXPECT_EQ(w->SpriteName(), name);
    // Without the sprite files only the title bar and background are drawn.
    w->OnDraw();
    w->SendMsg(nullptr, UIMonsterDisplayWnd::kMsgControl, UIFrameWnd::kCloseButtonId);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_MONSTER_DISPLAY), nullptr);
}

} // namespace
