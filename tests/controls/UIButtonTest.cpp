#include "3dlib/CDCBitmap.h"
#include "controls/buttons/UIBasicButton.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UIBmpTextButton.h"
#include "controls/buttons/UIBmpTextButton2.h"
#include "controls/buttons/UIColorButton.h"
#include "controls/buttons/UITextureButton.h"
#include "controls/text/UIEditCtrl.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/MsgStringTable.h"
#include "session/CSessionMgr.h"
#include "tests/controls/BitmapFolder.h"
#include "tests/controls/ControlFixture.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "ui/UIReplayHooks.h"

#include <gtest/gtest.h>

namespace
{

class ButtonTest : public ControlFixture
{
protected:
    // A 40 x 20 button with id 7 and value 3 at (10, 5) in a window of the given id at
    // (100, 50).
    UIButton* MakeButton(int parentId = 1, int id = 7)
    {
        parent = Open(parentId, 100, 50, 200, 100);
        auto* b = new UIButton;
        b->Create(40, 20);
        b->Move(10, 5);
        b->SetId(id);
        b->m_value = 3;
        parent->AddChild(b);
        return b;
    }

    int Clicks() const
    {
        int n = 0;
        for (const auto& m : parent->messages)
            n += m.msg == 6 && m.a != 266;
        return n;
    }

    ProbeWindow* parent = nullptr;
};

uint32_t Pixel(const UIWindow& w, int x, int y)
{
    return w.m_surface->bits[static_cast<size_t>(y) * w.m_surface->width + x] & 0xFFFFFF;
}

} // namespace

TEST_F(ButtonTest, StateMachineFollowsPressesMovesAndReleases)
{
    enum Op
    {
        Down,
        Move,
        Up,
        RDown,
        Track
    };
    struct Step
    {
        Op op;
        int x, y;
    };
    struct Case
    {
        const char* what;
        bool disabled;
        std::vector<Step> steps;
        int state;
        int clicks;
        bool captured;
    };
    const Case cases[] = {
        {"click inside", false, {{Down, 5, 5}, {Up, 5, 5}}, 1, 1, false},
        {"pressed", false, {{Down, 5, 5}}, 2, 0, true},
        {"released outside", false, {{Down, 5, 5}, {Move, 50, 5}, {Up, 50, 5}}, 0, 0, false},
        {"dragged out and back",
         false,
         {{Down, 5, 5}, {Move, -1, 5}, {Move, 39, 19}, {Up, 39, 19}},
         1,
         1,
         false},
        {"dragged back shows pressed", false, {{Down, 5, 5}, {Move, 45, 5}, {Move, 5, 5}}, 2, 0, true},
        {"hover", false, {{Move, 5, 5}}, 1, 0, false},
        {"release without a press", false, {{Up, 5, 5}}, 0, 0, false},
        {"right button", false, {{RDown, 5, 5}}, 0, 0, false},
        {"tracked away", false, {{Move, 5, 5}, {Track, 51, 5}}, 0, 0, false},
        {"tracked at the far edge", false, {{Move, 5, 5}, {Track, 50, 25}}, 1, 0, false},
        {"disabled press", true, {{Down, 5, 5}, {Move, 5, 5}, {Up, 5, 5}}, 0, 0, false},
    };
    for (const Case& c : cases)
    {
        UIButton* b = MakeButton();
        b->m_disabled = c.disabled;
        for (const Step& s : c.steps)
            switch (s.op)
            {
            case Down:
                b->OnLBtnDown(s.x, s.y);
                break;
            case Move:
                b->OnMouseMove(s.x, s.y);
                break;
            case Up:
                b->OnLBtnUp(s.x, s.y);
                break;
            case RDown:
                b->OnRBtnDown(s.x, s.y);
                break;
            case Track:
                b->OnMouseTrack(s.x, s.y);
                break;
            }
        EXPECT_EQ(b->m_state, c.state) << c.what;
        EXPECT_EQ(Clicks(), c.clicks) << c.what;
        EXPECT_EQ(g_windowMgr.GetCapture() == b, c.captured) << c.what;
        if (c.clicks)
        {
            EXPECT_EQ(parent->messages.back().sender, b);
            EXPECT_EQ(parent->messages.back().a, 7);
            EXPECT_EQ(parent->messages.back().b, 3);
        }
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    }
}

TEST_F(ButtonTest, ADisabledButtonGivesBackTheCaptureAndAsksForTheArrow)
{
    UIButton* b = MakeButton();
    b->OnLBtnDown(5, 5);
    b->OnMouseShape(5, 5);
    EXPECT_EQ(mode.GetCursorType(), 2);
    b->SetActive(false);
    EXPECT_EQ(b->m_show, 0) << "switched off is hidden too";
    b->OnLBtnUp(5, 5);
    EXPECT_EQ(g_windowMgr.GetCapture(), nullptr);
    EXPECT_EQ(Clicks(), 0);
    b->OnMouseShape(5, 5);
    EXPECT_EQ(mode.GetCursorType(), 0);
}

TEST_F(ButtonTest, AButtonWithoutAParentTellsTheMode)
{
    UIButton b;
    b.Create(10, 10);
    b.SetId(44);
    b.m_value = 9;
    b.OnLBtnDown(1, 1);
    b.OnLBtnUp(1, 1);
    ASSERT_EQ(mode.messages.size(), 1u);
    EXPECT_EQ(mode.messages[0].msg, 0);
    EXPECT_EQ(mode.messages[0].a, 44);
    EXPECT_EQ(mode.messages[0].b, 9);
}

TEST_F(ButtonTest, ClicksDuringPlaybackReachOnlyWindowsThatTakeThem)
{
    g_windowMgr.InitWindowFlags();
    g_uiReplayHooks.isPlaying = [] { return true; };
    for (const auto& [parentId, clicks] : {std::pair{15, 0}, std::pair{1, 1}})
    {
        UIButton* b = MakeButton(parentId);
        b->OnLBtnDown(5, 5);
        b->OnLBtnUp(5, 5);
        EXPECT_EQ(Clicks(), clicks) << parentId;
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_windowMgr.InitWindowFlags();
    }
}

TEST_F(ButtonTest, ButtonsThatRecordEditTextsNeverRecordAPassword)
{
    g_windowMgr.InitWindowFlags();
    std::vector<std::vector<uint8_t>> records;
    g_uiReplayHooks.isRecording = [] { return true; };
    g_uiReplayHooks.record = [&](const std::vector<uint8_t>& r, bool) { records.push_back(r); };
    for (int id : {179, 316, 180})
    {
        records.clear();
        UIButton* b = MakeButton(1, id);
        auto* account = new UIEditCtrl;
        account->Create(80, 18);
        account->SetText("someone");
        auto* password = new UIEditCtrl;
        password->Create(80, 18);
        password->m_maskChar = '*';
        password->SetText("hunter2");
        parent->AddChild(account);
        parent->AddChild(password);
        b->OnLBtnDown(5, 5);
        b->OnLBtnUp(5, 5);
        EXPECT_EQ(Clicks(), 1);
        if (id == 180)
        {
            EXPECT_TRUE(records.empty());
            continue;
        }
        ASSERT_EQ(records.size(), 1u) << id;
        const std::string bytes(records[0].begin(), records[0].end());
        EXPECT_NE(bytes.find("someone"), std::string::npos) << id;
        EXPECT_EQ(bytes.find("hunter2"), std::string::npos) << id;
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_windowMgr.InitWindowFlags();
    }
}

TEST_F(ButtonTest, ButtonsOfTheBasicWindowsReportEveryMoveOverThem)
{
    for (int parentId : {static_cast<int>(WID_BASIC_INFO), static_cast<int>(WID_BUTTONS_OF_BASIC), 5})
    {
        UIButton* b = MakeButton(parentId);
        b->OnMouseMove(5, 5);
        b->OnMouseMove(6, 5);
        b->OnMouseMove(60, 5);
        std::vector<intptr_t> hovers;
        for (const auto& m : parent->messages)
            if (m.msg == 6 && m.a == 266)
                hovers.push_back(m.b);
        if (parentId == 5)
            EXPECT_TRUE(hovers.empty());
        else
            EXPECT_EQ(hovers, (std::vector<intptr_t>{1, 1, 0})) << parentId;
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    }
}

TEST_F(ButtonTest, TooltipsStandTwentyPixelsAboveTheButton)
{
    UIButton* b = MakeButton();
    b->OnMouseHover(5, 5);
    EXPECT_TRUE(balloons.empty()) << "no tooltip, no balloon";
    b->SetToolTip("Close it");
    b->SetToolTip(nullptr);
    b->OnMouseHover(5, 5);
    ASSERT_EQ(balloons.size(), 1u);
    EXPECT_EQ(balloons[0].text, "Close it");
    EXPECT_EQ(balloons[0].x, 110);
    EXPECT_EQ(balloons[0].y, 35);
    EXPECT_EQ(b->m_state, 1) << "hovering keeps the state machine going";
}

TEST_F(ButtonTest, FrameButtonsTakeTheirTooltipsFromTheScripts)
{
    CLuaBridge lua;
    lua.Open();
    const std::string script = "function GetBeHaviorOfWindow(id) return 'window ' .. id end";
    ASSERT_TRUE(lua.RunBuffer(script.c_str(), static_cast<int>(script.size())));
    ScopedRestore<CLuaBridge*> bridge{g_sessionMgr.m_sessionLua, &lua};
    struct Case
    {
        int parentId, buttonId;
        const char* tooltip;
    };
    const Case cases[] = {
        {5, 196, "window 5"},     {5, 197, ""},      {0, 197, "window 0"}, {34, 196, "window 69"},
        {321, 196, "window 134"}, {203, 196, "own"}, {5, 12, "own"},
    };
    for (const Case& c : cases)
    {
        UIButton* b = MakeButton(c.parentId, c.buttonId);
        b->SetToolTip("own");
        balloons.clear();
        b->OnMouseHover(1, 1);
        EXPECT_EQ(b->m_toolTip, c.tooltip) << c.parentId << " " << c.buttonId;
        EXPECT_EQ(balloons.size(), *c.tooltip ? 1u : 0u);
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    }
}

TEST_F(ButtonTest, BitmapButtonsAreSizedByTheirBitmaps)
{
    BitmapFolder folder;
    ASSERT_TRUE(folder.Add("normal.bmp", 40, 20, 0xFF0000));
    ASSERT_TRUE(folder.Add("pressed.bmp", 44, 18, 0x00FF00));
    UIBitmapButton b;
    EXPECT_FALSE(b.SetBitmapName("missing.bmp", 0, false));
    EXPECT_EQ(b.m_bitmapWidth, 0);
    ASSERT_TRUE(b.SetBitmapName("normal.bmp", UIBitmapButton::NORMAL, false));
    ASSERT_TRUE(b.SetBitmapName("pressed.bmp", UIBitmapButton::PRESSED, false));
    EXPECT_EQ(b.m_bitmapWidth, 44);
    EXPECT_EQ(b.m_bitmapHeight, 20);
    EXPECT_TRUE(b.SetBitmapName("pressed.bmp", 9, true));
    EXPECT_EQ(b.m_bitmapWidth, 44);
    EXPECT_EQ(b.m_bitmapHeight, 18);
    EXPECT_EQ(b.m_bitmapNames[1], "") << "an unknown slot stores no name";

    b.Create(b.m_bitmapWidth, b.m_bitmapHeight);
    b.OnDraw();
    EXPECT_EQ(Pixel(b, 0, 0), 0xFF0000u);
    b.m_state = 2;
    b.OnDraw();
    EXPECT_EQ(Pixel(b, 43, 17), 0x00FF00u);
}

TEST_F(ButtonTest, BasicButtonsTileTheirMiddlePiece)
{
    BitmapFolder folder;
    const std::string dir = "유저인터페이스/basic_interface/btn_out_";
    ASSERT_TRUE(folder.Add(dir + "left.bmp", 6, 20, 0xFF0000));
    ASSERT_TRUE(folder.Add(dir + "mid.bmp", 6, 20, 0x00FF00));
    ASSERT_TRUE(folder.Add(dir + "right.bmp", 6, 20, 0x0000FF));
    UIBasicButton b;
    EXPECT_EQ(b.m_height, 20);
    EXPECT_FALSE(b.SetText(60, nullptr));
    EXPECT_TRUE(b.SetText(60, "OK"));
    EXPECT_FALSE(b.SetText(20, "a caption far too wide"));
    ASSERT_TRUE(b.SetText(60, "OK"));
    text.draws.clear();
    b.OnDraw();
    for (int x = 0; x < 60; ++x)
    {
        const uint32_t want = x < 6 ? 0xFF0000 : x < 54 ? 0x00FF00 : 0x0000FF;
        EXPECT_EQ(Pixel(b, x, 10), want) << x;
    }
    // The caption twice, centred: light one pixel down and right, then black.
    ASSERT_EQ(text.draws.size(), 2u);
    EXPECT_EQ(text.draws[0].colour, 0xD7D7D7u);
    EXPECT_EQ(text.draws[1].colour, 0u);
    EXPECT_EQ(text.draws[1].x, (60 - 12) / 2);
    EXPECT_EQ(text.draws[1].y, (20 - 12) / 2);
    EXPECT_EQ(text.draws[0].x, text.draws[1].x + 1);

    // A width that is no multiple of the piece still shows no gap before the last middle
    // piece, which stands at width - 12.
    ASSERT_TRUE(b.SetText(63, "OK"));
    b.OnDraw();
    for (int x = 0; x < 63; ++x)
    {
        const uint32_t want = x < 6 ? 0xFF0000 : x < 57 ? 0x00FF00 : 0x0000FF;
        EXPECT_EQ(Pixel(b, x, 10), want) << x;
    }
}

TEST_F(ButtonTest, StyledCaptionsKeepTheFirstStylePerState)
{
    UIBmpTextButton b;
    b.Create(100, 20);
    b.SetStateTextStyle(1, 12, 0x0000FF, false, true, UIBmpTextButton::kCentred, 2);
    EXPECT_EQ(b.m_styles[0].x, 50) << "an empty caption centres at half the width";
    b.m_text = "Buy";
    b.SetStateTextStyle(1, 14, 0x00FF00, false, false, 3, 3);
    ASSERT_EQ(b.m_styles.size(), 1u);
    EXPECT_EQ(b.m_styles[0].colour, 0x0000FFu);
    EXPECT_EQ(b.m_styles[0].x, 50) << "a later caption does not move it";

    b.m_state = 1;
    text.draws.clear();
    b.OnDraw();
    ASSERT_EQ(text.draws.size(), 2u);
    EXPECT_EQ(text.draws[0].colour, 0xC7A796u);
    EXPECT_EQ(text.draws[0].x, 51);
    EXPECT_EQ(text.draws[1].colour, 0x0000FFu);
    EXPECT_EQ(text.draws[1].x, 50);

    // Disabled with a bold style of its own: the light pass at the place, never bold, the
    // caption in the style's colour one pixel down and right.
    b.SetStateTextStyle(3, 12, 0x00FF00, true, true, 10, 4);
    b.SetActive(false);
    b.m_show = 1;
    text.draws.clear();
    b.OnDraw();
    ASSERT_EQ(text.draws.size(), 2u);
    EXPECT_EQ(text.draws[0].colour, 0xE2E2E2u);
    EXPECT_FALSE(text.draws[0].bold);
    EXPECT_EQ(text.draws[0].x, 10);
    EXPECT_EQ(text.draws[1].colour, 0x00FF00u);
    EXPECT_TRUE(text.draws[1].bold);
    EXPECT_EQ(text.draws[1].x, 11);
    EXPECT_EQ(text.draws[1].y, 5);
}

TEST_F(ButtonTest, DisabledTextLinesTurnGreyAndStayInStateThree)
{
    UIBmpTextButton2 b;
    b.Create(60, 20);
    UIBmpTextButton2::TextLine line;
    line.text = "Go";
    line.colour = 0x0000FF;
    line.shadow = true;
    line.x = UIBmpTextButton2::kCentred;
    line.y = 2;
    b.SetTextLine(line, 5);
    b.SetTextLine(line, 0);
    EXPECT_EQ(b.m_lines.size(), 1u);
    b.SetLineText("Stop", 3);
    EXPECT_EQ(b.m_lines[0].text, "Go");
    b.m_disabled = true;
    text.draws.clear();
    b.OnDraw();
    EXPECT_EQ(b.m_state, 3);
    ASSERT_EQ(text.draws.size(), 2u);
    EXPECT_EQ(text.draws[1].colour, 0xADADADu);
    EXPECT_EQ(text.draws[1].x, (60 - 12) / 2);
    b.m_disabled = false;
    b.OnDraw();
    EXPECT_EQ(b.m_state, 3) << "until the owner sets another state";
}

TEST_F(ButtonTest, ColourButtonsSinkTheirCaptionWhenPressed)
{
    UIColorButton b;
    b.Create(40, 20);
    b.m_caption = "ab";
    b.m_state = 2;
    b.OnDraw();
    ASSERT_EQ(text.draws.size(), 2u);
    const int x = (40 - 12) / 2, y = (20 - 12) / 2;
    EXPECT_EQ(text.draws[0].x, x + 2);
    EXPECT_EQ(text.draws[0].y, y + 2);
    EXPECT_EQ(text.draws[1].x, x + 1);
    b.m_state = 7;
    text.draws.clear();
    b.OnDraw();
    EXPECT_TRUE(text.draws.empty());
}

TEST_F(ButtonTest, TextureButtonsToggleOnClick)
{
    parent = Open(1);
    auto* b = new UITextureButton;
    b->Create(20, 20);
    b->m_textureNames = {"n", "o", "p", "d"};
    parent->AddChild(b);
    EXPECT_EQ(b->CurrentTextureName(), "n");
    b->m_toggle = true;
    b->OnLBtnDown(1, 1);
    EXPECT_EQ(b->CurrentTextureName(), "p");
    b->OnLBtnUp(1, 1);
    EXPECT_TRUE(b->m_toggled);
    EXPECT_EQ(Clicks(), 1);
    b->m_state = 0;
    EXPECT_EQ(b->CurrentTextureName(), "p") << "toggled rests pressed";
    b->m_disabled = true;
    EXPECT_EQ(b->CurrentTextureName(), "d");
}
