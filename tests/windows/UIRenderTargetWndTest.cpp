// The character preview window (293) made by the window factory: its view's character
// and effect primitives go through the window's own texture, which the window manager
// shows, and closing the window ends the effect it started.
#include "windows/equipment/UIRenderTargetWnd.h"

#include "3dlib/CTexture.h"
#include "platform/gfx/ND3DTypes.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/ui/UIManagerFixture.h"
#include "ui/UIWindowId.h"
#include "windows/equipment/EquipWindows.h"

#include <memory>

namespace
{

// A character drawing one green quad over the top half of the view.
class HalfCharacter : public IPreviewCharacter
{
public:
    HalfCharacter(int32_t w, int32_t h)
    {
        const float xs[4] = {0, static_cast<float>(w), 0, static_cast<float>(w)};
        const float ys[4] = {0, 0, h / 2.0f, h / 2.0f};
        for (int i = 0; i < 4; ++i)
            m_vertices[i] = TLVertex{xs[i], ys[i], 0.5f, 1.0f, 0xFF00FF00, 0xFF000000, 0, 0};
        m_quad.vertices = m_vertices;
        m_quad.vertexCount = 4;
        m_quad.primitiveType = platform::D3DPT_TRIANGLESTRIP;
    }
    void SetLook(const PreviewLook&) override {}
    void BuildPrimitives(std::vector<RenderPrimitive*>& out) override { out.push_back(&m_quad); }

private:
    RenderPrimitive m_quad;
    TLVertex m_vertices[4];
};

class CountingEffect : public IPreviewEffect
{
public:
    void SetPrimitiveCallback(std::function<void(RenderPrimitive*)> cb) override { callback = std::move(cb); }
    void Kill(bool) override { ++kills; }
    std::function<void(RenderPrimitive*)> callback;
    int kills = 0;
};

class RenderTargetWindow : public UIManagerFixture
{
protected:
    RenderTargetWindow()
    {
        EquipWindows::RegisterWindowClasses();
        g_renderTargetWindowHooks.makeCharacter = [](int32_t w, int32_t h)
        { return std::unique_ptr<IPreviewCharacter>(std::make_unique<HalfCharacter>(w, h)); };
        g_renderTargetWindowHooks.launchEffect = [this](int32_t, float, float, float) -> IPreviewEffect*
        { return &effect; };
    }
    ~RenderTargetWindow() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        UnregisterWindowClasses(EquipWindows::RegisterWindowClasses);
        g_renderTargetWindowHooks = RenderTargetWindowHooks{};
    }

    CountingEffect effect;
};

} // namespace

TEST_F(RenderTargetWindow, TheFactoryMakesAWindowThatDrawsItsViewIntoItsOwnTexture)
{
    RenderRig rig(2, 64, 48);
    ASSERT_EQ(rig.result, 0);
    rig.renderer->ApplyTextureBlendMode(0);
    auto* window = dynamic_cast<UIRenderTargetWnd*>(g_windowMgr.MakeWindow(WID_RENDER_TARGET));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->m_isRenderTarget);
    // The view is as large as the window the manager made.
    EXPECT_EQ(window->View().width, window->m_width);
    EXPECT_EQ(window->View().height, window->m_height);
    ASSERT_GT(window->m_height, 8);
    EXPECT_EQ(CRenderTargetView::OpenWindow(), &window->View());
    ASSERT_TRUE(effect.callback);

    window->OnProcess();
    EXPECT_FALSE(window->DoDraw(0)); // a top-level window tells no parent
    ASSERT_NE(window->m_renderTarget, nullptr);
    // The character, and the black ground below it.
    EXPECT_EQ(SurfaceTexel(*window->m_renderTarget, 4, 2), 0xFF00FF00u);
    EXPECT_EQ(SurfaceTexel(*window->m_renderTarget, 4, window->m_height - 4), 0xFF000000u);
    // Nothing changed since: the texture is not drawn again until the next frame.
    EXPECT_FALSE(window->DoDraw(0));

    g_windowMgr.DeleteWindow(WID_RENDER_TARGET);
    TestAccess<UIWindowMgr>::Reset(g_windowMgr); // destroys the windows queued for deletion
    EXPECT_EQ(effect.kills, 1);
    EXPECT_EQ(CRenderTargetView::OpenWindow(), nullptr);
}
