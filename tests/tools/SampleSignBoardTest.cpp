// The sample data's signboard: the list its scripts give the signboard manager, and the
// sign standing over its cell of the sample map near where the characters start, drawn
// through the game's camera and compared with a golden picture.
#include "tools/localserver/LocalServers.h"
#include "tools/sampledata/SampleData.h"
#include "tools/sampledata/SampleMap.h"
#include "tools/sampledata/SampleSignArt.h"

#include "3dlib/CTexMgr.h"
#include "3dlib/renderer/CRenderer.h"
#include "data/signboard/CSignBoardMgr.h"
#include "foundation/file/CFileMgr.h"
#include "foundation/lua/CLuaBridge.h"
#include "maps/CWeatherMgr.h"
#include "resource/C3dWorldRes.h"
#include "resource/CResMgr.h"
#include "resource/ResourceImageSource.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/support/CWeatherMgrAccess.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/GoldenFrame.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "windows/signboards/C3DCooRendering.h"
#include "windows/signboards/CSignBoardWnd.h"
#include "windows/signboards/SignBoardPlacer.h"
#include "world/CView.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{

std::string SampleSignGoldenPath(const char* name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

// The sample's Lua data run as the session runs it, and the signboard list read from it.
void LoadSampleSignBoards(CLuaBridge& lua)
{
    lua.Open();
    const std::string clientFunctions = "function SetSubChatWndList() return 0 end\n"
                                        "function SetSubChatWndOption() end\n";
    ASSERT_TRUE(lua.RunBuffer(clientFunctions.c_str(), static_cast<int>(clientFunctions.size())));
    for (const SampleData::File& f : SampleData::ArchiveFiles())
        if (f.name.size() > 4 && f.name.compare(f.name.size() - 4, 4, ".lua") == 0)
        {
            ASSERT_TRUE(lua.RunBuffer(reinterpret_cast<const char*>(f.bytes.data()),
                                      static_cast<int>(f.bytes.size())))
                << f.name;
        }
    ASSERT_TRUE(CSignBoardMgr::CreateInstance());
    g_signBoardMgr->LoadList(&lua);
}

} // namespace

TEST(SampleSignBoard, TheListPutsOneSignNearTheStartWithItsPicture)
{
    CLuaBridge lua;
    LoadSampleSignBoards(lua);
    ScopeExit destroy([] { CSignBoardMgr::DestroyInstance(); });
    ASSERT_EQ(g_signBoardMgr->entries.size(), 1u);
    const SIGNBOARD_ENTRY& sign = g_signBoardMgr->entries[0];
    EXPECT_EQ(g_signBoardMgr->EntriesOf(std::string(SampleMap::kName) + ".rsw").size(), 1u);
    EXPECT_EQ(sign.kind, CSignBoardMgr::KIND_SIGN);
    EXPECT_EQ(sign.cellX, SampleSignArt::kSignX);
    EXPECT_EQ(sign.cellY, SampleSignArt::kSignY);
    EXPECT_LE(std::abs(sign.cellX - LocalServers::kStartX) + std::abs(sign.cellY - LocalServers::kStartY), 8);
    EXPECT_EQ(sign.text, SampleSignArt::kSignText);
    // The icon and the colour come from the first row.
    EXPECT_EQ(sign.colorText, "255,236,170");
    bool background = false, icon = false;
    for (const SampleData::File& f : SampleData::ArchiveFiles())
    {
        background |=
            f.name == "data\\texture\\" + SignBoardPlacer::PicturePath("signboard\\bg_signboard.bmp");
        icon |= f.name == "data\\texture\\" + SignBoardPlacer::PicturePath(sign.resourcePath);
    }
    EXPECT_TRUE(background);
    EXPECT_TRUE(icon) << sign.resourcePath;
}

TEST(SampleSignBoard, TheSignStandsOverItsCellOfTheSampleMap)
{
    g_worldHooks = WorldHooks{};
    C3dWorldRes::SetLightListener(
        [](const Vec3f& diffuse, const Vec3f& ambient)
        {
            const CWeatherMgr::lcTint light{diffuse.x, diffuse.y, diffuse.z};
            CWeatherMgr::SetTints(light, light, CWeatherMgr::lcTint{ambient.x, ambient.y, ambient.z});
        });
    ScopeExit forgetListener([] { C3dWorldRes::SetLightListener({}); });
    testsupport::MessageBoxRecorder boxes;
    ScopedDataFolder data;
    DPakFixture pak;
    for (SampleData::File& f : SampleData::ArchiveFiles())
        pak.Add(f.name, std::move(f.bytes), 0);
    ASSERT_TRUE(pak.WriteTo(data.Folder() / "data.dpk"));
    ASSERT_TRUE(g_fileMgr.AddPak("data.dpk"));
    CLuaBridge lua;
    LoadSampleSignBoards(lua);
    ScopeExit destroy([] { CSignBoardMgr::DestroyInstance(); });
    ASSERT_EQ(g_signBoardMgr->entries.size(), 1u);
    const SIGNBOARD_ENTRY& entry = g_signBoardMgr->entries[0];

    RenderRig rig(2, 640, 480);
    ASSERT_EQ(rig.result, S_OK);
    // The map's textures load from the archive, as in the client.
    ResourceImageSource::Install();
    ScopeExit noImages(
        []
        {
            g_texMgr.DeleteAll();
            g_texMgr.SetImageSource({});
        });
    {
        CWorld world;
        ASSERT_TRUE(world.LoadWorld(SampleMap::kName));
        // The sign as a map entry places it: at the centre of its cell, its height above
        // the ground there.
        auto* sign = new C3DCooRendering(entry.kind);
        sign->AttachWindow();
        sign->SetImage(SignBoardPlacer::PicturePath(entry.resourcePath));
        sign->SetTexts(entry.text, entry.colorText);
        float x = 0.0f, z = 0.0f;
        world.CellCentreToWorld(static_cast<float>(entry.cellX), static_cast<float>(entry.cellY), &x, &z);
        sign->position = {x, world.GetHeight(x, z) - static_cast<float>(entry.heightOffset), z};
        world.AddGameObject(sign);
        // The camera over the start cell, as the game sets it on entering the map.
        CView view(&world);
        view.ResetCamera();
        float startX = 0.0f, startZ = 0.0f;
        world.CellCentreToWorld(static_cast<float>(LocalServers::kStartX),
                                static_cast<float>(LocalServers::kStartY), &startX, &startZ);
        view.SetCurrentFocus({startX, world.GetHeight(startX, startZ), startZ});

        CRenderer& r = *rig.renderer;
        for (int frame = 0; frame < 2; ++frame)
        {
            world.ProcessGameObjects();
            r.SetFog(false);
            r.SetBackgroundColor(0xFF6080A0);
            r.ClearBackground();
            view.OnRender();
            g_windowMgr.Render();
            ASSERT_TRUE(r.DrawScene());
            r.Flip(false);
            world.OnFrameFlushed();
        }
        ASSERT_NE(sign->Window(), nullptr);
        EXPECT_EQ(sign->Window()->m_show, 1);
        ExpectMatchesGolden(rig.window, SampleSignGoldenPath("sample_signboard.png"));
        world.Unload();
    }
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    CResMgr::GetInstance()->UnloadAll();
    TestAccess<CWeatherMgr>::Reset();
    EXPECT_TRUE(boxes.Boxes().empty());
}
