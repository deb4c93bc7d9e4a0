// A sign standing over a cell of a small map, as a frame draws it: the ground, then the
// sign's window (its board, its icon and its coloured line) centred above the cell's
// projected point. Compared with a golden picture.
#include "3dlib/renderer/CRenderer.h"
#include "data/signboard/CSignBoardMgr.h"
#include "foundation/shell/CShellHooks.h"
#include "maps/CWeatherMgr.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/support/CWeatherMgrAccess.h"
#include "tests/support/GoldenFrame.h"
#include "tests/support/ImageWriters.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "windows/signboards/C3DCooRendering.h"
#include "windows/signboards/SignBoardPlacer.h"
#include "world/C3dGround.h"
#include "world/CWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

std::string SignBoardGoldenPath(const char* name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

std::string SignPictureBytes(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// The sign's pictures: a dark board and a red flag on the key colour.
void WriteSignPictures(const ScopedDataFolder& data)
{
    // On the disk the names are UTF-8.
    const std::string folder = "data/texture/유저인터페이스/signboard/";
    data.Write(folder + "bg_signboard.bmp",
               SignPictureBytes(fixtures::FramedBmp(162, 36, 0xFF5A3E28u, 0xFF2E1E12u)));
    std::vector<uint32_t> flag(26 * 26, 0xFFFF00FFu);
    for (int y = 3; y < 24; ++y)
        for (int x = 6; x < 8; ++x)
            flag[static_cast<size_t>(y * 26 + x)] = 0xFFD8C8A8u;
    for (int y = 4; y < 12; ++y)
        for (int x = 8; x < 20; ++x)
            flag[static_cast<size_t>(y * 26 + x)] = 0xFFE05838u;
    data.Write(folder + "flag.bmp", SignPictureBytes(fixtures::Bmp24(26, 26, flag)));
}

} // namespace

TEST(SignBoardGolden, ASignStandsOverItsCell)
{
    ScopedDataFolder data;
    WriteSignPictures(data);
    RenderRig rig(2, 320, 240);
    ASSERT_EQ(rig.result, S_OK);
    // The window's lift follows the screen's height.
    ScopedRestore<std::function<int()>> height{g_shellHooks.render.screenHeight, [] { return 240; }};
    scene::SceneImages images;
    CGndRes gnd;
    C3dAttr attr;
    ASSERT_TRUE(scene::LoadGround(scene::SmallMapGround(), gnd));
    scene::AttrFromGround(gnd, attr);
    {
        CWorld world;
        auto ground = std::make_unique<C3dGround>();
        ASSERT_TRUE(ground->Build(gnd));
        world.SetGround(std::move(ground));
        world.SetAttr(&attr);
        const float s = std::sin(3.141592f / 4.0f), c = std::cos(3.141592f / 4.0f);
        CWeatherMgr::SetTints({1, 1, 1}, {1, 1, 1}, {0.3f, 0.3f, 0.3f});

        // The sign over cell (2, 5), 5 above the ground.
        auto* sign = new C3DCooRendering(CSignBoardMgr::KIND_SIGN);
        sign->AttachWindow();
        sign->SetImage(SignBoardPlacer::PicturePath("signboard\\flag.bmp"));
        sign->SetTexts("Ferry pier", "#FFE8A0");
        float x = 0.0f, z = 0.0f;
        world.CellCentreToWorld(2.0f, 5.0f, &x, &z);
        sign->position = {x, world.GetHeight(x, z) - 5.0f, z};
        world.AddGameObject(sign);

        CRenderer& r = *rig.renderer;
        const Matrix view = scene::SceneView();
        // The first frame finds the sign's point; the second shows its window there.
        for (int frame = 0; frame < 2; ++frame)
        {
            world.ProcessGameObjects();
            r.SetLight({s * s, c, s * c}, {1, 1, 1}, {0.3f, 0.3f, 0.3f});
            r.SetFog(false);
            r.SetBackgroundColor(0xFF6080A0);
            r.ClearBackground();
            world.RenderScene(view);
            world.RenderGameObjects(view);
            // The windows queue over the scene, as the client's frame does.
            g_windowMgr.Render();
            ASSERT_TRUE(r.DrawScene());
            r.Flip(false);
            world.OnFrameFlushed();
        }
        ASSERT_NE(sign->Window(), nullptr);
        EXPECT_EQ(sign->Window()->m_show, 1);
        ExpectMatchesGolden(rig.window, SignBoardGoldenPath("signboard_over_cell.png"));
    }
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    TestAccess<CWeatherMgr>::Reset();
}
