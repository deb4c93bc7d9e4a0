// The picture window behind the login window: its picture goes through the graphics card,
// five translucent layers over a clear ground, so the panel comes out in the picture's own
// colour, grown more opaque, and never mixed with the canvas's transparent key.
#include "windows/login/UIRPImageWnd2.h"

#include "3dlib/CTexMgr.h"
#include "3dlib/CTexture.h"
#include "tests/3dlib/RenderTestRig.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

constexpr const char* kPicture = "login_interface\\bg_login.tga";

class LoginPicture : public ::testing::Test
{
protected:
    LoginPicture() : rig(2, 320, 240), pixels(301 * 132, 0x40DCDCDCu)
    {
        g_texMgr.SetImageSource(
            [this](const char* name, const std::function<void(const TexImage&)>& use)
            {
                if (std::string(name) != kPicture)
                    return false;
                use(TexImage{301, 132, pixels.data(), true});
                return true;
            });
    }
    ~LoginPicture() override
    {
        g_texMgr.DeleteAll();
        g_texMgr.SetImageSource({});
    }
    RenderRig rig;
    std::vector<uint32_t> pixels;
};

} // namespace

TEST_F(LoginPicture, FiveTranslucentLayersMakeAMoreOpaquePanelOfThePicturesOwnColour)
{
    ASSERT_EQ(rig.result, 0);
    UIRPImageWnd2 window;
    window.Create(301, 132);
    EXPECT_TRUE(window.m_isRenderTarget);
    window.DoDraw(0);
    EXPECT_EQ(window.QueuedCount(), 0u) << "nothing before a picture is set";

    // One layer first, then five: each layer makes the panel more opaque.
    window.SetImage(kPicture, 1);
    window.DoDraw(0);
    EXPECT_EQ(window.QueuedCount(), 1u + 1u) << "the clear ground, then the picture once";
    ASSERT_NE(window.m_renderTarget, nullptr);
    const uint32_t oneLayer = SurfaceTexel(*window.m_renderTarget, 20, 20);

    window.SetImage(kPicture, 5);
    window.DoDraw(0);
    EXPECT_EQ(window.QueuedCount(), 1u + 5u) << "the clear ground, then the picture five times";
    ASSERT_NE(window.m_renderTarget, nullptr);
    const uint32_t texel = SurfaceTexel(*window.m_renderTarget, 20, 20);
    const uint32_t r = (texel >> 16) & 0xFF, g = (texel >> 8) & 0xFF, b = texel & 0xFF;
    EXPECT_EQ(r, g) << std::hex << texel;
    EXPECT_EQ(g, b) << std::hex << texel;
    EXPECT_GT(texel >> 24, oneLayer >> 24)
        << "more opaque than one layer: " << std::hex << texel << " " << oneLayer;
}
