#include "controls/gauges/UIScrollBar.h"
#include "3dlib/CDCBitmap.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIQuilQuestScrollBar.h"
#include "controls/gauges/UIScrollBar3.h"
#include "controls/gauges/UIScrollBar4.h"
#include "controls/gauges/UIScrollBar_Navi.h"
#include "tests/controls/ControlFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// The window a bar scrolls: it records the bar's messages and answers each with the
// number of units it says it scrolled.
class ScrollOwner : public ProbeWindow
{
public:
    ScrollOwner() : ProbeWindow(0, 0, 200, 200) {}
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override
    {
        ProbeWindow::SendMsg(sender, msg, a, b, c, d);
        return answerAll ? a : answer;
    }
    void OnRBtnUp(int x, int y) override { Log("rup", x, y); }
    bool answerAll = true;
    int64_t answer = 0;
};

struct DrawnPiece
{
    std::string name;
    int x, y, key;
};

// A bar of any skin that records the pictures it draws by name instead of loading them.
template <typename Bar> class RecordingBar : public Bar
{
public:
    std::vector<DrawnPiece> pieces;
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const DrawnPiece& p : pieces)
            names.push_back(p.name);
        return names;
    }

protected:
    void DrawPiece(const std::string& name, const CBitmapRes* /*bitmap*/, int x, int y, int key) override
    {
        pieces.push_back({name, x, y, key});
    }
};

class ScrollBarTest : public ControlFixture
{
protected:
    // A vertical bar 100 long at (150, 20) in the owner.
    template <typename Bar = UIScrollBar> Bar* MakeBar(int direction = UIScrollBar::VERTICAL, int length = 100)
    {
        auto* bar = new Bar;
        bar->Create(150, 20, direction, length);
        owner.AddChild(bar);
        return bar;
    }
    std::vector<std::pair<int, intptr_t>> Sent() const
    {
        std::vector<std::pair<int, intptr_t>> sent;
        for (const auto& m : owner.messages)
            sent.emplace_back(m.msg, m.a);
        return sent;
    }
    ScrollOwner owner;
};

using Sends = std::vector<std::pair<int, intptr_t>>;

} // namespace

TEST_F(ScrollBarTest, GeometryOfThumbAndParts)
{
    UIScrollBar* bar = MakeBar();
    struct Case
    {
        int maxPos, page, total, pos, minThumb;
        int thumb, thumbPos;
    };
    // A 100-pixel bar with 13-pixel arrows has a 74-pixel track.
    const Case cases[] = {
        {5, 5, 10, 0, 1, 37, 0},   {5, 5, 10, 5, 1, 37, 37}, {195, 5, 200, 0, 1, 8, 0},
        {195, 5, 200, 0, 0, 1, 0}, {9, 24, 74, 9, 1, 24, 50}, {5, 5, 0, 0, 1, 74, 0},
    };
    for (const Case& c : cases)
    {
        bar->m_minThumb = c.minThumb;
        bar->SetRange(c.maxPos, c.page, c.total);
        bar->SetPos(c.pos);
        EXPECT_EQ(bar->GetThumbSize(), c.thumb) << c.page << "/" << c.total;
        EXPECT_EQ(bar->GetThumbPos(), c.thumbPos) << c.page << "/" << c.total;
    }
    // Thumb 37 at the end: it ends exactly where the second arrow begins.
    bar->m_minThumb = 1;
    bar->SetRange(5, 5, 10);
    bar->SetPos(5);
    const std::pair<int, int> parts[] = {{0, 0},  {12, 0}, {13, 1}, {49, 1}, {50, 2},
                                         {86, 2}, {87, 4}, {99, 4}, {100, -1}, {-1, -1}};
    for (const auto& [y, part] : parts)
        EXPECT_EQ(bar->HitTestPart(5, y), part) << "y " << y;
    EXPECT_EQ(bar->HitTestPart(13, 50), -1) << "beside the bar";
    bar->SetPos(0);
    EXPECT_EQ(bar->HitTestPart(5, 30), 2);
    EXPECT_EQ(bar->HitTestPart(5, 60), 3);
    bar->SetRange(0, 5, 10);
    EXPECT_EQ(bar->HitTestPart(5, 30), -1) << "nothing to scroll";

    // A thin horizontal bar has no arrows and a 12-pixel thumb whatever the page.
    auto* thin = MakeBar<UIScrollBar4>(UIScrollBar::HORIZONTAL, 100);
    thin->SetRange(10, 1, 1000);
    thin->SetPos(5);
    EXPECT_EQ(thin->GetThumbPos(), 44);
    EXPECT_EQ(thin->HitTestPart(0, 2), 1);
    EXPECT_EQ(thin->HitTestPart(50, 2), 2);
    EXPECT_EQ(thin->HitTestPart(60, 2), 3);
}

TEST_F(ScrollBarTest, PressesSendOneMessageAndLeaveThePositionToTheOwner)
{
    UIScrollBar* bar = MakeBar();
    bar->SetRange(9, 24, 74); // thumb 24 from 13 to 37
    bar->m_vStep = 2;
    bar->OnLBtnDown(5, 3);
    bar->OnLBtnDown(5, 95);
    bar->OnLBtnDown(5, 60);
    bar->OnLBtnDblClk(5, 60);
    EXPECT_EQ(Sent(), (Sends{{7, -2}, {7, 2}, {10, 0}, {10, 0}})) << "a double click steps once more";
    EXPECT_EQ(bar->m_pos, 0) << "the owner moves the position";
    for (const auto& m : owner.messages)
        EXPECT_EQ(m.sender, bar);

    owner.messages.clear();
    UIScrollBar* side = MakeBar(UIScrollBar::HORIZONTAL, 100);
    side->SetRange(9, 24, 74);
    side->SetPos(9); // thumb from 63 to 87
    side->OnLBtnDown(3, 5);
    side->OnLBtnDown(40, 5);
    side->OnLBtnDown(95, 5);
    EXPECT_EQ(Sent(), (Sends{{8, -1}, {11, 0}, {8, 1}}));
    // A sideways bar steps by its own horizontal step, whatever the vertical one is.
    owner.messages.clear();
    side->m_hStep = 7;
    side->m_vStep = 2;
    side->OnLBtnDown(3, 5);
    side->OnLBtnDown(95, 5);
    EXPECT_EQ(Sent(), (Sends{{8, -7}, {8, 7}}));
    EXPECT_EQ(side->m_height, 13);
}

TEST_F(ScrollBarTest, ThumbDragReportsUnitsNotYetTakenByTheOwner)
{
    UIScrollBar* bar = MakeBar();
    bar->SetRange(9, 24, 74); // scroll space 50
    ASSERT_EQ(bar->GetScrollSpace(), 50);
    bar->OnLBtnDown(5, 20);
    EXPECT_EQ(g_windowMgr.GetCapture(), bar);
    EXPECT_EQ(bar->m_mouseState, UIScrollBar::MOUSE_DRAGGING);
    struct Step
    {
        int y;
        int64_t answer;
        Sends sent;
        int dragSent;
    };
    const Step steps[] = {
        {32, 2, {{7, 2}}, 2},  // 12 px x 10 / 50
        {35, 0, {{7, 1}}, 2},  // 15 px: 3 units, 1 new; the owner takes none
        {35, 1, {{7, 1}}, 3},  // offered again at the next move
        {35, 1, {}, 3},        // nothing new
        {10, -5, {{7, -5}}, -2}, // -10 px: -2 units
    };
    owner.answerAll = false;
    for (const Step& s : steps)
    {
        owner.messages.clear();
        owner.answer = s.answer;
        bar->OnMouseMove(5, s.y);
        EXPECT_EQ(Sent(), s.sent) << "y " << s.y;
        EXPECT_EQ(bar->m_dragSent, s.dragSent) << "y " << s.y;
    }
    bar->OnLBtnUp(5, 10);
    EXPECT_EQ(g_windowMgr.GetCapture(), nullptr);
    owner.messages.clear();
    bar->OnMouseMove(5, 60);
    EXPECT_TRUE(owner.messages.empty()) << "no drag without the capture";
    EXPECT_EQ(bar->m_mouseState, UIScrollBar::MOUSE_NONE);
    bar->OnMouseMove(5, 5);
    EXPECT_EQ(bar->m_mouseState, UIScrollBar::MOUSE_FIRST_ARROW);
}

TEST_F(ScrollBarTest, AnIdleBarHandsEverythingToItsOwner)
{
    UIScrollBar* bar = MakeBar();
    bar->SetRange(0, 5, 5);
    bar->OnLBtnDown(4, 6);
    bar->OnMouseMove(4, 7);
    bar->OnLBtnUp(4, 8);
    bar->OnRBtnUp(4, 9);
    bar->OnLBtnDblClk(4, 10);
    bar->OnWheel(-120);
    EXPECT_EQ(owner.events, (std::vector<std::string>{"down 154,26", "move 154,27", "up 154,28", "rup 154,29",
                                                      "down 154,30", "dbl 154,30", "wheel -120"}));
    EXPECT_TRUE(owner.messages.empty());
    owner.clickThrough = true;
    EXPECT_TRUE(bar->IsClickThrough());
    mode.SetCursor(2);
    bar->OnMouseShape(4, 6);
    EXPECT_EQ(mode.GetCursorType(), 0);

    bar->SetRange(3, 5, 8);
    EXPECT_FALSE(bar->IsClickThrough());
    bar->OnMouseShape(4, 6);
    EXPECT_EQ(mode.GetCursorType(), 2);
    owner.events.clear();
    bar->OnWheel(120);
    bar->OnRBtnUp(4, 50);
    EXPECT_EQ(owner.events, (std::vector<std::string>{"wheel 120"})) << "only the wheel goes on";
}

TEST_F(ScrollBarTest, BarsDrawTheirPiecesByName)
{
    auto* bar = MakeBar<RecordingBar<UIScrollBar>>();
    bar->OnDraw();
    EXPECT_TRUE(bar->pieces.empty()) << "nothing to scroll, nothing drawn";

    bar->SetRange(5, 5, 10); // thumb 37 at 13
    bar->OnDraw();
    const std::string up = UIPath("scroll0up.bmp"), mid = UIPath("scroll0mid.bmp"),
                      down = UIPath("scroll0down.bmp"), top = UIPath("scroll0bar_up.bmp"),
                      tmid = UIPath("scroll0bar_mid.bmp"), tail = UIPath("scroll0bar_down.bmp");
    // (100 - 13 - 14) / 13 = 5 rest 8: six tiles, then one more above the second arrow.
    std::vector<std::string> names = {up, mid, mid, mid, mid, mid, mid, mid, down, top};
    for (int y = 17; y < 13 + 37 - 4; y += 4)
        names.push_back(tmid);
    names.push_back(tail);
    EXPECT_EQ(bar->Names(), names);
    EXPECT_EQ(bar->pieces[7].y, 100 - 13 - 13);
    EXPECT_EQ(bar->pieces[8].y, 100 - 13 - 1);
    EXPECT_EQ(bar->pieces[8].key, 1);
    EXPECT_EQ(bar->pieces.back().y, 13 + 37 - 4);

    // A skinned bar: both arrows from the state's pictures, the thumb's top piece is "_down".
    bar->pieces.clear();
    bar->m_skinned = 1;
    bar->m_trackSkin = "track.bmp";
    bar->m_upArrowSkin = "up";
    bar->m_downArrowSkin = "dn";
    bar->m_thumbSkin = "th";
    bar->m_mouseState = 1;
    bar->m_totalCount = 20; // thumb 18
    bar->OnDraw();
    EXPECT_EQ(bar->Names(), (std::vector<std::string>{"track.bmp", "up_1.tga", "dn_1.tga", "th_down.tga",
                                                      "th_mid.tga", "th_mid.tga", "th_mid.tga", "th_up.tga"}));
    EXPECT_EQ(bar->pieces[1].y, 1);
    EXPECT_EQ(bar->pieces[2].y, 100) << "a missing picture has no height";

    auto* side = MakeBar<RecordingBar<UIScrollBar>>(UIScrollBar::HORIZONTAL, 60);
    side->SetRange(5, 5, 10);
    side->m_skinned = 1; // skins are for vertical bars only
    side->OnDraw();
    ASSERT_FALSE(side->pieces.empty());
    EXPECT_EQ(side->pieces.front().name, UIPath("scroll1left.bmp"));
    EXPECT_EQ(side->pieces.front().x, 1);
    EXPECT_EQ(side->pieces.back().name, UIPath("scroll1bar_right.bmp"));
}

TEST_F(ScrollBarTest, SkinsDrawTheirOwnWay)
{
    // The thin dialog bar drops the minimum thumb at its first draw with something to scroll.
    auto* three = MakeBar<UIScrollBar3>();
    three->SetRange(195, 5, 200);
    EXPECT_EQ(three->GetThumbSize(), 8);
    three->OnDraw();
    EXPECT_EQ(three->m_minThumb, 0);
    EXPECT_EQ(three->GetThumbSize(), 2);

    auto* navi = MakeBar<RecordingBar<UIScrollBar_Navi>>(UIScrollBar::VERTICAL, 50);
    navi->SetRange(4, 4, 8); // track 36, thumb 18
    navi->OnDraw();
    const std::string folder = UIPath("navigation_interface3\\");
    // (50 - 14) / 7 rounded up: six tiles from y 7; the thumb's middle run stops when its
    // picture did not load instead of looping.
    std::vector<std::string> names(6, folder + "Navi_scroll_mid.bmp");
    names.insert(names.end(), {folder + "Navi_scroll_up.bmp", folder + "Navi_scroll_down.bmp",
                               folder + "Navi_bar_up.bmp", folder + "Navi_bar_mid.bmp"});
    EXPECT_EQ(navi->Names(), names);
    EXPECT_EQ(navi->pieces[0].y, 7);
    EXPECT_EQ(navi->m_minThumb, 0);

    auto* quest = MakeBar<RecordingBar<UIQuilQuestScrollBar>>();
    quest->OnDraw();
    EXPECT_TRUE(quest->pieces.empty());
    EXPECT_EQ(quest->m_surface->bits[0], 0xFFB8C8D9u) << "red 184, green 200, blue 217 even with nothing to scroll";
}
