#include "3dlib/CDCBitmap.h"
#include "resource/CResMgr.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/support/ActWriter.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/SprWriter.h"
#include "tests/controls/ControlFixture.h"
#include "controls/buttons/UISpriteButton.h"
#include "controls/buttons/UISpriteButton2.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

// A sprite of two palette images (10 x 6 and 4 x 4, all of palette entry 1, a pure red)
// and an action file whose action i has motionCounts[i] motions, each showing image 0;
// written below a scratch data folder.
class SpriteFiles
{
public:
    explicit SpriteFiles(const std::vector<int>& motionCounts)
    {
        CResMgr::GetInstance()->UnloadAll();
        fixtures::SprWriter spr;
        for (const auto& [w, h] : {std::pair{10, 6}, std::pair{4, 4}})
        {
            fixtures::SprWriter::PaletteImage image;
            image.width = static_cast<uint16_t>(w);
            image.height = static_cast<uint16_t>(h);
            image.indexes.assign(static_cast<size_t>(w * h), 1);
            spr.paletteImages.push_back(image);
        }
        spr.palette[4] = 255; // entry 1: red 255, green 0, blue 0
        fixtures::ActWriter act;
        fixtures::ActWriter::Motion motion;
        motion.clips.push_back(fixtures::ActWriter::Clip{});
        for (int count : motionCounts)
            act.actions.push_back(std::vector<fixtures::ActWriter::Motion>(static_cast<size_t>(count), motion));
        act.delays.assign(motionCounts.size(), 4.0f);
        const auto sprBytes = spr.Bytes();
        const auto actBytes = act.Bytes();
        m_data.Write("data\\sprite\\ctl\\face.spr", std::string(sprBytes.begin(), sprBytes.end()));
        m_data.Write("data\\sprite\\ctl\\face.act", std::string(actBytes.begin(), actBytes.end()));
    }
    ~SpriteFiles() { CResMgr::GetInstance()->UnloadAll(); }
    SpriteFiles(const SpriteFiles&) = delete;
    SpriteFiles& operator=(const SpriteFiles&) = delete;

private:
    ScopedDataFolder m_data;
};

class SpriteButtonTest : public ControlFixture
{
};

} // namespace

TEST_F(SpriteButtonTest, EitherFileNameNamesThePair)
{
    UISpriteButton b;
    b.SetSprite("sprite\\ctl\\face.act");
    EXPECT_EQ(b.m_sprName, "sprite\\ctl\\face.spr");
    EXPECT_EQ(b.m_actName, "sprite\\ctl\\face.act");
    b.SetSprite("sprite\\ctl\\other.spr");
    EXPECT_EQ(b.m_sprName, "sprite\\ctl\\other.spr");
    EXPECT_EQ(b.m_actName, "sprite\\ctl\\other.act");
    b.SetSprite("ab");
    EXPECT_EQ(b.m_sprName, "sprite\\ctl\\other.spr") << "a name too short to hold an extension is refused";
}

TEST_F(SpriteButtonTest, TheSizeIsTheFirstClipsImage)
{
    SpriteFiles files({1});
    UISpriteButton b;
    b.SetSprite("sprite\\ctl\\face.spr");
    EXPECT_EQ(b.GetSpriteWidth(0, 0), 10);
    EXPECT_EQ(b.GetSpriteHeight(0, 0), 6);
    b.SetSprite("sprite\\ctl\\missing.spr");
    EXPECT_EQ(b.GetSpriteWidth(0, 0), 0) << "missing files size nothing";
}

TEST_F(SpriteButtonTest, AnimatedDrawsStepThroughTheFramesAndWrap)
{
    SpriteFiles files({4, 2});
    UISpriteButton b;
    b.Create(20, 20);
    b.SetSprite("sprite\\ctl\\face.spr");

    b.m_animate = 1;
    std::vector<int> frames;
    for (int i = 0; i < 5; ++i)
    {
        b.OnDraw();
        frames.push_back(b.m_frame);
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 0, 1}));

    // An action past the end of the file starts over at action 0, frame 0.
    b.m_action = 5;
    b.m_frame = 3;
    b.OnDraw();
    EXPECT_EQ(b.m_action, 0);
    EXPECT_EQ(b.m_frame, 0);

    // Without animation the frame stands, even on an action the file does not have.
    b.m_animate = 0;
    b.m_action = 5;
    b.m_frame = 1;
    b.OnDraw();
    b.OnDraw();
    EXPECT_EQ(b.m_action, 5);
    EXPECT_EQ(b.m_frame, 1);
}

TEST_F(SpriteButtonTest, ClipsAreCentredAndKeepTheirOffsetFromTheFirst)
{
    struct Case
    {
        const char* what;
        bool first;
        int clipX, clipY, imageW, imageH, firstX, firstY, firstW, firstH;
        int x, y;
    } cases[] = {
        {"first clip centred", true, 7, 9, 10, 6, 0, 0, 0, 0, 15, 17},
        {"first clip larger than the button", true, 0, 0, 50, 60, 0, 0, 0, 0, -5, -10},
        {"later clip offset from the first", false, 5, -3, 4, 4, 1, 2, 10, 6, 19, 12},
        {"first clip had no image", false, 5, -3, 4, 4, 0, 0, 0, 0, 25, 17},
    };
    for (const Case& c : cases)
    {
        const auto at = UISpriteButton::PlaceClip(40, 40, c.first, c.clipX, c.clipY, c.imageW, c.imageH,
                                                  c.firstX, c.firstY, c.firstW, c.firstH);
        EXPECT_EQ(at.x, c.x) << c.what;
        EXPECT_EQ(at.y, c.y) << c.what;
    }
}

TEST_F(SpriteButtonTest, InputReachesTheTopLevelWindowEvenWhenDisabled)
{
    ProbeWindow* root = Open(1, 100, 50, 200, 100);
    auto* inner = new UIWindow;
    inner->Create(100, 60);
    inner->Move(20, 10);
    root->AddChild(inner);
    auto* b = new UISpriteButton;
    b->Create(30, 30);
    b->Move(5, 7);
    b->SetId(9);
    inner->AddChild(b);

    b->m_disabled = true;
    b->OnLBtnDown(2, 3);
    EXPECT_EQ(b->m_state, 0) << "a disabled button keeps its state";
    b->OnMouseMove(4, 4);
    EXPECT_EQ(b->m_state, 0) << "moves go on without taking the mouse-over state";
    EXPECT_EQ(root->events, (std::vector<std::string>{"down 27,20", "move 29,21"}));

    b->m_disabled = false;
    b->OnLBtnDown(2, 3);
    EXPECT_EQ(b->m_state, 2);
    EXPECT_EQ(g_windowMgr.GetCapture(), b);
}

TEST_F(SpriteButtonTest, TheSecondKindPassesEverythingToItsTarget)
{
    ProbeWindow* target = Open(2, 300, 300, 50, 50);
    ProbeWindow* parent = Open(1, 100, 50, 200, 100);
    auto* b = new UISpriteButton2(target);
    b->Create(30, 30);
    b->Move(5, 7);
    parent->AddChild(b);

    b->OnMouseEnter();
    b->OnMouseMove(3, 4);
    EXPECT_EQ(b->m_state, 1) << "its own mouse-over state, as a button";
    b->OnLBtnDown(3, 4);
    EXPECT_EQ(b->m_state, 2);
    b->OnWheel(-120);
    b->OnMouseLeave();
    EXPECT_EQ(target->events,
              (std::vector<std::string>{"enter", "move 8,11", "down 8,11", "wheel -120", "leave"}));
}

TEST_F(SpriteButtonTest, TheFrameIsDrawnCentredAndClippedToTheButton)
{
    RenderRig rig(1, 64, 48);
    ASSERT_EQ(rig.result, 0);
    SpriteFiles files({1});
    auto red = [](const UIWindow& w, int x, int y)
    {
        const uint32_t p = w.m_surface->bits[static_cast<size_t>(y) * w.m_surface->width + static_cast<size_t>(x)];
        return (p >> 16 & 0xFF) > 200 && (p >> 8 & 0xFF) < 40 && (p & 0xFF) < 40;
    };

    // A 10 x 6 picture in a 20 x 20 button stands at (5, 7).
    UISpriteButton big;
    big.Create(20, 20);
    big.SetSprite("sprite\\ctl\\face.spr");
    big.OnDraw();
    int count = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
        {
            const bool inside = x >= 5 && x < 15 && y >= 7 && y < 13;
            EXPECT_EQ(red(big, x, y), inside) << x << "," << y;
            count += red(big, x, y);
        }
    EXPECT_EQ(count, 60);

    // In an 8 x 4 button it starts at (-1, -1): the part inside fills the button.
    UISpriteButton small;
    small.Create(8, 4);
    small.SetSprite("sprite\\ctl\\face.act");
    small.OnDraw();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_TRUE(red(small, x, y)) << x << "," << y;
}
