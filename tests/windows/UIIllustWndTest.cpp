#include "windows/npc/UIIllustWnd.h"

#include "controls/common/ControlBitmaps.h"
#include "resource/CBitmapRes.h"
#include "tests/windows/MapAndQuestFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

class UIIllustWndTest : public MapAndQuestFixture
{
protected:
    UIIllustWndTest()
    {
        AddPicture("Illust/both.bmp", 100, 50);
        AddPicture("cardbmp/both.bmp", 30, 30);
        AddPicture("cardbmp/card.bmp", 60, 80);
        AddPicture("basic_interface/titlebar_left.bmp", 8, 17);
    }
    UIIllustWnd* Make()
    {
        return dynamic_cast<UIIllustWnd*>(g_windowMgr.MakeWindow(WID_ILLUST));
    }
    static void Load(UIIllustWnd* w, const char* name)
    {
        w->SendMsg(nullptr, UIIllustWnd::kMsgLoad, reinterpret_cast<intptr_t>(name));
    }
};

TEST_F(UIIllustWndTest, TakesThePictureFromTheIllustrationsFirstAndItsSize)
{
    UIIllustWnd* w = Make();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_width, 4);
    Load(w, "both.bmp");
    EXPECT_EQ(w->m_imagePath, UIPath("Illust\\both.bmp"));
    EXPECT_EQ(w->m_width, 100);
    EXPECT_EQ(w->m_height, 50);
    Load(w, "card.bmp");
    EXPECT_EQ(w->m_imagePath, UIPath("cardbmp\\card.bmp"));
    EXPECT_EQ(w->m_width, 60);
    EXPECT_EQ(w->m_height, 80);
    Load(w, "missing.bmp");
    EXPECT_EQ(w->m_width, 60) << "a missing picture leaves the size";
    EXPECT_FALSE(w->CanHitTest()) << "a plain picture lets clicks through";
}

TEST_F(UIIllustWndTest, PositionCodesPlaceTitleAndCloseButton)
{
    struct Case
    {
        int code;
        int x, y, w, h;
        bool title, close;
    };
    const Case cases[] = {
        {0, 150, 718, 100, 50, false, false},
        {1, 462, 718, 100, 50, false, false},
        {2, 774, 718, 100, 50, false, false}, // centred 200 px left of the right edge, on the bottom
        {3, 462, 350, 100, 67, true, true},   // the title bar above the picture
        {4, 462, 359, 100, 50, false, true},
        {7, 160 - 50, 0, 100, 50, false, false}, // no picture asked for: the last one stays
    };
    for (const Case& c : cases)
    {
        UIIllustWnd* w = Make();
        ASSERT_NE(w, nullptr);
        w->ShowForCode("both.bmp", c.code, 1024, 768);
        EXPECT_EQ(w->m_x, c.x) << c.code;
        EXPECT_EQ(w->m_y, c.y) << c.code;
        EXPECT_EQ(w->m_height, c.h) << c.code;
        EXPECT_EQ(w->m_hasTitle != 0, c.title) << c.code;
        EXPECT_EQ(w->m_hasCloseButton != 0, c.close) << c.code;
        EXPECT_EQ(w->CanHitTest(), c.title || c.close) << c.code;
        EXPECT_EQ(w->m_children.size(), c.close ? 1u : 0u) << c.code;
    }
}

TEST_F(UIIllustWndTest, TheCloseButtonAsksTheGameModeAndThePictureIsOnlyLetGo)
{
    UIIllustWnd* w = Make();
    ASSERT_NE(w, nullptr);
    w->ShowForCode("card.bmp", 4, 1024, 768);
    const CBitmapRes* picture = GetUIBitmap(w->m_imagePath);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetLockCount(), 1);
    w->SendMsg(nullptr, 6, UIFrameWnd::kCloseButtonId);
    ASSERT_EQ(mode.messages.size(), 1u);
    EXPECT_EQ(mode.messages[0].msg, 100);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(mode.messages[0].a)), "");
    EXPECT_EQ(mode.messages[0].b, -1);

    // Made again while open: title and close button go.
    EXPECT_EQ(Make(), w);
    EXPECT_EQ(w->m_hasCloseButton, 0);
    EXPECT_TRUE(w->m_children.empty());

    g_windowMgr.DeleteWindow(WID_ILLUST);
    g_windowMgr.RemoveAllWindows();
    EXPECT_EQ(GetUIBitmap(UIPath("cardbmp\\card.bmp")), picture) << "still cached for others";
    EXPECT_EQ(picture->GetLockCount(), 0);
}

} // namespace
