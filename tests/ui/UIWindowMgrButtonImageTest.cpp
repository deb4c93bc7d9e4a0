// A button's picture put straight on the back buffer: painted afresh by the button, copied
// whole at the place given, its transparent-key pixels covering the screen like the rest.
#include "3dlib/CDCBitmap.h"
#include "3dlib/renderer/CRenderer.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/ui/UITestWindows.h"
#include "ui/UIWindowMgr.h"

#include <gtest/gtest.h>

namespace
{

// Left half red, right half left in the transparent key; it counts its paintings.
class HalfRedButton : public ProbeWindow
{
public:
    HalfRedButton() : ProbeWindow(300, 300, 8, 4) {}
    void OnDraw() override
    {
        ++draws;
        ClearDC(kTransparentKey);
        FillRect(0, 0, 4, 4, 0x0000FF);
    }
};

} // namespace

TEST(UIWindowMgrButtonImage, TheButtonIsPaintedAndCopiedOpaqueToTheScreenAtThePlaceGiven)
{
    RenderRig rig(2, 32, 16);
    ASSERT_EQ(rig.result, 0);
    CRenderer& r = *rig.renderer;
    HalfRedButton button;
    r.SetBackgroundColor(0xFF404040);
    r.ClearBackground();
    g_windowMgr.DrawButtonImage(10, 6, &button);
    g_windowMgr.DrawButtonImage(0, 0, nullptr);
    ASSERT_TRUE(r.DrawScene());
    r.Flip(false);
    EXPECT_EQ(button.draws, 1);
    EXPECT_EQ(rig.Pixel(10, 6), 0xFF0000u);
    EXPECT_EQ(rig.Pixel(13, 9), 0xFF0000u);
    EXPECT_EQ(rig.Pixel(14, 6), 0xFF00FFu) << "the key colour is drawn, not left out";
    EXPECT_EQ(rig.Pixel(17, 9), 0xFF00FFu);
    EXPECT_EQ(rig.Pixel(18, 6), 0x404040u) << "nothing past the button's width";
    EXPECT_EQ(rig.Pixel(10, 10), 0x404040u) << "nothing below its height";
    EXPECT_EQ(rig.Pixel(9, 6), 0x404040u);
    // The button's own place is not where it is drawn.
    EXPECT_EQ(button.m_x, 300);
}
