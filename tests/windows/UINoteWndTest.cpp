#include "windows/navigation/UINoteWnd.h"

#include "controls/gauges/UIScrollBar.h"
#include "controls/text/UIStaticText_LF.h"
#include "tests/windows/MapAndQuestFixture.h"
#include "windows/navigation/UINoteWnd_Scroll.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

std::string NoteFortyLines()
{
    std::string text;
    for (int i = 1; i <= 40; ++i)
        text += "line " + std::to_string(i) + (i < 40 ? "\\n" : "");
    return text;
}

class UINoteWndTest : public MapAndQuestFixture
{
protected:
    UINoteWndTest() : MapAndQuestFixture({{3221, "short guide"}, {3300, NoteFortyLines()}}) {}
    UINoteWnd* Note() { return dynamic_cast<UINoteWnd*>(g_windowMgr.GetWindow(WID_NOTE)); }
};

TEST_F(UINoteWndTest, OpensCentredOnTheGuideAndScrollsLongTextsByTheWheel)
{
    ASSERT_NE(g_windowMgr.MakeWindow(WID_NOTE), nullptr);
    UINoteWnd* note = Note();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->m_x, (1024 - 358) / 2);
    EXPECT_EQ(note->m_y, (768 - 275) / 2);
    UINoteWnd_Scroll* area = note->m_area;
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->m_width, 323);
    EXPECT_EQ(area->m_height, 216);
    ASSERT_NE(area->m_text, nullptr);
    EXPECT_EQ(area->m_text->m_text, "short guide");
    area->OnWheel(-120);
    EXPECT_EQ(area->m_scrollY, 0) << "a short text does not scroll";

    note->SendMsg(nullptr, 34, 3300);
    UIStaticText_LF* text = area->m_text;
    EXPECT_EQ(text->m_height, 480);
    int controls = 0;
    for (UIWindow* child : area->m_children)
        controls += dynamic_cast<UIStaticText_LF*>(child) != nullptr;
    EXPECT_EQ(controls, 1) << "the second text replaces the first";

    area->OnWheel(-120);
    EXPECT_EQ(area->m_scrollY, 12);
    for (int i = 0; i < 40; ++i)
        area->OnWheel(-120);
    EXPECT_EQ(area->m_scrollY, 480 - 216) << "up to the end";
    EXPECT_TRUE(area->m_vBarShown) << "the area knows its text is taller";
    EXPECT_EQ(area->m_vBar->m_show, 0) << "but no bar is shown";
    note->SendMsg(nullptr, 34, 3300);
    EXPECT_EQ(area->m_scrollY, 0) << "a new text starts at the top";
}

TEST_F(UINoteWndTest, OpensBesideTheVendingSetupAndClosesByItsButton)
{
    Open(WID_MERCHANT_SHOP_MAKE, 100, 80, 400, 300);
    UIWindow* note = g_windowMgr.MakeWindow(WID_NOTE);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->m_x, 505);
    EXPECT_EQ(note->m_y, 80);
    EXPECT_EQ(g_windowMgr.MakeWindow(WID_NOTE), note) << "a second request returns the open note";
    note->SendMsg(nullptr, 6, UIFrameWnd::kCloseButtonId);
    EXPECT_FALSE(WindowOpen(WID_NOTE));
}

} // namespace
