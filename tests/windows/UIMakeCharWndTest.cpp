// The small creation dialog of the earlier layout (4).
#include "windows/login/UIMakeCharWnd.h"

#include "app/login/LoginGlobals.h"
#include "controls/gauges/UIScrollBar.h"
#include "controls/text/UIBitmapEditCtrl.h"
#include "foundation/text/MsgStringTable.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/windows/LoginWindowsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

class UIMakeCharWndTest : public LoginWindowsFixture
{
protected:
    UIMakeCharWndTest() { g_workCharInfo = CHARACTER_INFO2{}; }
    ~UIMakeCharWndTest() override { g_workCharInfo = CHARACTER_INFO2{}; }
    UIMakeCharWnd* Open()
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        return dynamic_cast<UIMakeCharWnd*>(g_windowMgr.MakeWindow(WID_MAKE_CHAR));
    }
};

} // namespace

TEST_F(UIMakeCharWndTest, NamesAreCheckedLinkTagsFirstAndShortNamesAreStillHandedBack)
{
    struct Case
    {
        std::string name;
        int box; // 0: none
        std::vector<int> sent;
        bool emptied;
    } cases[] = {
        {"ab<ITEML>", 2812, {}, true},
        {"abc", 21, {10015, 10017}, false},
        {std::string(24, 'q'), 531, {}, false}, // kept, to be shortened
        {" lead", 199, {10015, 10017}, false},
        {"[gm]x", 0, {}, false},
        {"Corvina", 0, {10005, 10015, 10017}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        mode.sent.clear();
        UIMakeCharWnd* w = Open();
        ASSERT_NE(w, nullptr);
        w->NameEdit()->SetText(c.name.c_str());
        std::vector<std::string> shown;
        mode.step = [&](int) {
            shown.push_back(Box()->ShownText());
            Box()->SendMsg(nullptr, 6, 179);
        };
        w->SendMsg(nullptr, 0); // Enter
        mode.step = nullptr;
        EXPECT_EQ(shown, c.box ? std::vector<std::string>{MsgStr(c.box)} : std::vector<std::string>{});
        EXPECT_EQ(mode.Messages(), c.sent);
        EXPECT_EQ(w->NameEdit()->GetText(), c.emptied ? "" : c.name);
        const bool made = std::find(c.sent.begin(), c.sent.end(), 10005) != c.sent.end();
        EXPECT_EQ(Closed(WID_MAKE_CHAR), made);
        if (made)
        {
            EXPECT_STREQ(g_workCharInfo.name, c.name.c_str());
            EXPECT_EQ(g_workCharInfo.job, 0);
        }
    }
}

TEST_F(UIMakeCharWndTest, TheChoosersStayWithinTheirRangesAndFillTheRecord)
{
    UIMakeCharWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_width, 150);
    EXPECT_EQ(w->m_height, 286);
    EXPECT_EQ(w->m_x, (800 - 150) / 2);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), w->NameEdit());
    UIScrollBar* hair = w->HairStyleBar();
    UIScrollBar* colour = w->ColourBar();
    struct Step
    {
        UIScrollBar* bar;
        int msg;
        intptr_t a;
        int64_t change;
        int hairStyle, hairColour;
    } steps[] = {
        {hair, 11, 0, 0, 1, 0},   // below the start
        {hair, 12, 0, 1, 2, 0},   // one on
        {hair, 8, 100, 21, 23, 0}, // past the end
        {colour, 8, 5, 5, 23, 5},
        {colour, 12, 0, 1, 23, 6},
        {colour, 8, 9, 2, 23, 8},
        {colour, 8, -20, -8, 23, 0},
    };
    for (const Step& s : steps)
    {
        EXPECT_EQ(w->SendMsg(s.bar, s.msg, s.a), s.change);
        EXPECT_EQ(w->NewCharacter().hairStyle, s.hairStyle);
        EXPECT_EQ(w->NewCharacter().hairColor, s.hairColour);
    }
    EXPECT_EQ(hair->m_pos, 22);
    w->SendMsg(nullptr, 6, UIMakeCharWnd::kTurnRight);
    EXPECT_EQ(w->GetPreview().action, 7);
    w->SendMsg(nullptr, 6, UIMakeCharWnd::kCancel);
    EXPECT_EQ(mode.Messages(), std::vector<int>{0});
    EXPECT_EQ(mode.sent[0].a, 10004);
    EXPECT_TRUE(Closed(WID_MAKE_CHAR));
}
