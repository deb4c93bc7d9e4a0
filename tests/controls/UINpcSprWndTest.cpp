#include "controls/pictures/UINpcSprWnd.h"

#include "3dlib/CDCBitmap.h"
#include "resource/CResMgr.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/controls/ControlFixture.h"
#include "tests/support/ActWriter.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/SprWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class UINpcSprWndTest : public ControlFixture
{
protected:
    UINpcSprWndTest()
    {
        CResMgr::GetInstance()->UnloadAll();
        g_uiControlHooks.navigateToMapPos = [this](const std::string& name, int x, int y) {
            walks.push_back(name + " " + std::to_string(x) + " " + std::to_string(y));
            return true;
        };
    }
    ~UINpcSprWndTest() override { CResMgr::GetInstance()->UnloadAll(); }

    // "npc\<name>": one 12 x 20 red palette image; action 0, frame 0 has a layer without
    // an image first, then that image.
    void WriteNpc(const std::string& name, bool withSprite = true)
    {
        fixtures::SprWriter spr;
        fixtures::SprWriter::PaletteImage image;
        image.width = 12;
        image.height = 20;
        image.indexes.assign(12 * 20, 1);
        spr.paletteImages.push_back(image);
        spr.palette[4] = 255; // entry 1: pure red
        fixtures::ActWriter act;
        fixtures::ActWriter::Motion motion;
        fixtures::ActWriter::Clip none;
        none.sprIndex = -1;
        motion.clips = {none, fixtures::ActWriter::Clip{}};
        act.actions.push_back({motion});
        act.delays.assign(1, 4.0f);
        const auto sprBytes = spr.Bytes();
        const auto actBytes = act.Bytes();
        data.Write("data\\sprite\\npc\\" + name + ".act", std::string(actBytes.begin(), actBytes.end()));
        if (withSprite)
            data.Write("data\\sprite\\npc\\" + name + ".spr", std::string(sprBytes.begin(), sprBytes.end()));
    }
    static int RedPixels(const UIWindow& w)
    {
        int n = 0;
        for (size_t i = 0; i < static_cast<size_t>(w.m_surface->width) * w.m_surface->height; ++i)
        {
            const uint32_t p = w.m_surface->bits[i];
            n += (p >> 16 & 0xFF) > 200 && (p >> 8 & 0xFF) < 40 && (p & 0xFF) < 40;
        }
        return n;
    }

    ScopedDataFolder data;
    std::vector<std::string> walks;
};

} // namespace

TEST_F(UINpcSprWndTest, TakesTheSizeOfTheFirstLayerWithAnImageAndDrawsIt)
{
    RenderRig rig(1, 64, 48);
    ASSERT_EQ(rig.result, 0);
    WriteNpc("ferryman");
    UINpcSprWnd w;
    w.SetSprite(75, 145, "ferryman");
    EXPECT_EQ((std::vector<int>{w.m_width, w.m_height}), (std::vector<int>{12, 20}));
    w.OnDraw();
    EXPECT_EQ(RedPixels(w), 12 * 20);
    EXPECT_EQ(mode.GetCursorType(), 0);
    w.OnMouseShape(1, 1);
    EXPECT_EQ(mode.GetCursorType(), UINpcSprWnd::kHandCursor);
}

TEST_F(UINpcSprWndTest, WithoutItsFilesItKeepsTheGivenSizeDrawsNothingAndStillNavigates)
{
    RenderRig rig(1, 64, 48);
    ASSERT_EQ(rig.result, 0);
    WriteNpc("halfdrawn", false);
    for (const char* name : {"nobody", "halfdrawn"})
    {
        SCOPED_TRACE(name);
        UINpcSprWnd w;
        w.SetSprite(75, 145, name);
        EXPECT_EQ((std::vector<int>{w.m_width, w.m_height}), (std::vector<int>{75, 145}));
        w.OnDraw();
        EXPECT_EQ(RedPixels(w), 0);
        EXPECT_EQ(w.m_surface->bits[0] & 0xFFFFFF, 0xFF00FFu) << "the colour key";
        w.OnLBtnUp(3, 3);
        EXPECT_TRUE(walks.empty()) << "no target, no walk";
        w.SetTarget("Ferry Warden", 41, 77);
        w.OnLBtnUp(3, 3);
        EXPECT_EQ(walks, (std::vector<std::string>{"Ferry Warden 41 77"}));
        walks.clear();
    }
}
