#include "controls/pictures/UIStaticItem.h"
#include "platform/text/CodePage.h"
#include "3dlib/CTexMgr.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/support/ImageWriters.h"
#include "tests/controls/ControlFixture.h"
#include "tests/controls/SurfacePixel.h"
#include "controls/pictures/UICaptchaImage.h"
#include "controls/pictures/UIRPImageWnd.h"
#include "controls/lists/TableBox.h"
#include "controls/text/UIEditCtrlVarId.h"
#include "controls/buttons/UIImgMenu.h"
#include "controls/text/UIShowAndEditTimeCtrl.h"

#include <gtest/gtest.h>

namespace
{

class PassiveControlTest : public ControlFixture
{
protected:
    ProbeWindow* window = nullptr;
};

} // namespace

TEST_F(PassiveControlTest, AnItemWithoutItsPictureShowsTheFallback)
{
    UIStaticItem item;
    item.m_item.SetItemId(501);
    EXPECT_EQ(item.PicturePath(), platform::AcpLiteral("유저인터페이스\\item\\사과.bmp"));
    TableBox box;
    EXPECT_EQ(box.m_fillColor, 0xFFFFFFu);
}

TEST_F(PassiveControlTest, TimeFieldsKeepSixtyAtMost)
{
    window = Open(1, 0, 0, 200, 100);
    auto* time = new UIShowAndEditTimeCtrl;
    time->Create(80, 18);
    window->AddChild(time);
    ASSERT_NE(time->m_minutes, nullptr);
    EXPECT_EQ(time->m_minutes->GetText(), "0");
    EXPECT_EQ(time->m_seconds->m_x, 38);
    EXPECT_EQ(time->m_minutes->m_id, 179);
    g_windowMgr.SetFocusEdit(time->m_minutes);
    language.ClearInput();
    language.InsertText("75");
    g_windowMgr.SetFocusEdit(time->m_seconds);
    EXPECT_EQ(time->m_minutes->GetText(), "60");
}

TEST_F(PassiveControlTest, DisabledMenuEntriesNeitherHighlightNorReport)
{
    window = Open(1, 0, 0, 300, 100);
    ProbeWindow* target = Open(40);
    auto* menu = new UIImgMenu;
    menu->Create(100, 22);
    window->AddChild(menu);
    menu->SendMsg(nullptr, 34, 1, 4, reinterpret_cast<intptr_t>("menu"));
    menu->m_entryWidth = 25;
    menu->m_entryHeight = 20;
    menu->SendMsg(nullptr, 83, 40);
    menu->SendMsg(nullptr, 102, 9);
    menu->SendMsg(nullptr, 105, 2, 1); // entry 2 (index 1) disabled
    EXPECT_EQ(menu->m_disabled, (std::vector<uint8_t>{0, 1, 0, 0}));
    menu->OnMouseMove(30, 5);
    EXPECT_EQ(menu->m_hovered, 1);
    menu->OnLBtnUp(30, 5);
    EXPECT_TRUE(target->messages.empty());
    Open(122);
    menu->OnLBtnUp(60, 5);
    ASSERT_EQ(target->messages.size(), 1u);
    EXPECT_EQ(target->messages[0].msg, 48);
    EXPECT_EQ(target->messages[0].a, 2);
    EXPECT_EQ(target->messages[0].b, 9);
    EXPECT_EQ(g_windowMgr.GetWindow(122), nullptr);
    menu->SendMsg(nullptr, 106, 2, 1);
    EXPECT_EQ(menu->m_disabled[1], 0);
}

TEST_F(PassiveControlTest, TheCaptchaShowsTheReceivedPictureAndItsTooltip)
{
    window = Open(1, 0, 0, 200, 100);
    auto* captcha = new UICaptchaImage;
    captcha->Create(40, 20);
    captcha->Move(30, 50);
    window->AddChild(captcha);
    const std::vector<uint8_t> bmp = fixtures::Bmp24(8, 6, std::vector<uint32_t>(48, 0xFF00FF00));
    ASSERT_TRUE(captcha->LoadImage(bmp.data(), bmp.size()));
    captcha->ClearDC(0xFFFFFF);
    captcha->OnDraw();
    EXPECT_EQ(SurfacePixel(*captcha, 0, 0), 0x00FF00u);
    EXPECT_EQ(SurfacePixel(*captcha, 7, 5), 0x00FF00u);
    EXPECT_EQ(SurfacePixel(*captcha, 8, 5), 0xFFFFFFu);

    captcha->OnMouseHover(3, 3);
    EXPECT_TRUE(balloons.empty()) << "no tooltip text, no balloon";
    captcha->SetTooltip("type the letters");
    captcha->OnMouseHover(3, 3);
    ASSERT_EQ(balloons.size(), 1u);
    EXPECT_EQ(balloons[0].text, "type the letters");
    EXPECT_EQ(balloons[0].y, 50 - 20);

    const uint8_t junk[] = {1, 2, 3, 4, 5};
    EXPECT_FALSE(captcha->LoadImage(junk, sizeof junk));
    EXPECT_FALSE(captcha->LoadImage(nullptr, 0));
    captcha->ClearDC(0xFFFFFF);
    captcha->OnDraw();
    EXPECT_EQ(SurfacePixel(*captcha, 0, 0), 0xFFFFFFu) << "bytes that are no picture leave none";
}

TEST_F(PassiveControlTest, ARenderTargetPictureQueuesOneQuadPerCopyEachDrawing)
{
    RenderRig rig(1, 64, 48);
    ASSERT_EQ(rig.result, 0);
    UIRPImageWnd background("bg.tga", 5);
    EXPECT_TRUE(background.m_isRenderTarget);
    background.Create(64, 48);
    for (int pass = 0; pass < 2; ++pass)
    {
        background.OnDraw();
        EXPECT_EQ(background.QueuedCount(), 1u + 5u) << "the queue starts again every drawing";
    }
    UIRPImageWnd single("bg.tga", 1);
    single.Create(64, 48);
    single.OnDraw();
    EXPECT_EQ(single.QueuedCount(), 2u);
    g_texMgr.DeleteAll();
}
