#include "app/CScreenSprite.h"
#include "resource/CActRes.h"
#include "resource/CSprClip.h"
#include "resource/CResMgr.h"
#include "resource/CSprRes.h"
#include "resource/SpriteReduction.h"

#include "tests/3dlib/RenderTestRig.h"
#include "tests/support/ActWriter.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/SprWriter.h"
#include "tests/support/SpriteReductionMode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// One action of two frames: the first has a mirrored, stretched palette image, a layer
// without an image and a layer whose image does not exist; the second a true-colour one.
struct ScreenSpriteFiles
{
    ScreenSpriteFiles()
    {
        fixtures::ActWriter actFile;
        fixtures::ActWriter::Clip shown;
        shown.x = -3, shown.y = -4, shown.flags = 1, shown.xZoom = 2.0f, shown.yZoom = 0.5f;
        fixtures::ActWriter::Clip none = shown;
        none.sprIndex = -1;
        fixtures::ActWriter::Clip missing = shown;
        missing.sprIndex = 7;
        fixtures::ActWriter::Clip trueColour;
        trueColour.clipType = 1;
        fixtures::ActWriter::Motion first, second;
        first.clips = {shown, none, missing};
        second.clips = {trueColour};
        actFile.actions = {{first, second}};
        actFile.delays = {4.0f};
        const std::vector<uint8_t> actBytes = actFile.Bytes();
        EXPECT_TRUE(act.LoadFromMemory("test.act", actBytes.data(), actBytes.size()));

        fixtures::SprWriter sprFile;
        sprFile.paletteImages.push_back({5, 6, std::vector<uint8_t>(30, 1), {}});
        sprFile.trueColorImages.push_back({2, 2, std::vector<uint32_t>(4, 0xFF00FF00u)});
        sprFile.palette[4] = 255;
        const std::vector<uint8_t> sprBytes = sprFile.Bytes();
        EXPECT_TRUE(spr.LoadFromMemory("test.spr", sprBytes.data(), sprBytes.size()));
    }
    CActRes act;
    CSprRes spr;
};

TEST(CScreenSprite, APaletteLayerTakesItsOffsetScalesMirrorAndAtlasCell)
{
    RenderRig rig(0);
    ASSERT_EQ(rig.result, 0);
    ScreenSpriteFiles files;
    const std::vector<SpriteLayer> layers = CScreenSprite::Layers(files.act, files.spr, 0, 0);
    ASSERT_EQ(layers.size(), 1u);
    const SpriteLayer& l = layers[0];
    // The offset is the clip's place as the loader left it (already moved to the corner).
    const CSprClip& clip = files.act.GetMotion(0, 0).sprClips[0];
    EXPECT_EQ((std::vector<float>{l.ox, l.oy, l.sx, l.sy}),
              (std::vector<float>{static_cast<float>(clip.x), static_cast<float>(clip.y), 2.0f, 0.5f}));
    EXPECT_TRUE(l.mirror);
    EXPECT_EQ((std::vector<int>{l.w, l.h, l.kw, l.kh}), (std::vector<int>{5, 6, 0, 0}));
    ASSERT_NE(l.texture, nullptr);
    EXPECT_LT(l.u0, l.u1);
    EXPECT_LT(l.v0, l.v1);
    EXPECT_LE(l.u1, 1.0f);
    EXPECT_LE(l.v1, 1.0f);
    // The same image asked again comes from the same atlas cell.
    const std::vector<SpriteLayer> again = CScreenSprite::Layers(files.act, files.spr, 0, 0);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].texture, l.texture);
    EXPECT_EQ(again[0].u0, l.u0);
}

TEST(CScreenSprite, NoRendererOrNoTextureLeavesTheLayerOut)
{
    ScreenSpriteFiles files;
    // Headless: no atlas for palette images, and true-colour images loaded without a
    // texture maker have none.
    EXPECT_TRUE(CScreenSprite::Layers(files.act, files.spr, 0, 0).empty());
    EXPECT_TRUE(CScreenSprite::Layers(files.act, files.spr, 0, 1).empty());
    // A frame or action outside the file draws nothing rather than reading past it.
    EXPECT_TRUE(CScreenSprite::Layers(files.act, files.spr, 5, 9).empty());
}

TEST(CScreenSprite, MissingFilesDrawNothing)
{
    const CScreenSprite sprite("no-such-sprite.act", "no-such-sprite.spr");
    EXPECT_EQ(sprite.MotionCount(0), 0);
    EXPECT_FALSE(sprite.Draw(10, 10, 0, 0, 1.0f, 0.0f, 0xFFFFFFFF, 517));
}

// The cursor drawn on the screen keeps every pixel of its sheet under the reduction of
// "SPRITEMODE" 0; other screen sprites load reduced.
TEST(CScreenSprite, TheCursorLoadsAtFullSizeWhateverTheSpriteMode)
{
    ScopedDataFolder data;
    fixtures::ActWriter actFile;
    actFile.actions = {{fixtures::ActWriter::Motion{}}};
    actFile.delays = {4.0f};
    fixtures::SprWriter sprFile;
    sprFile.paletteImages.push_back({6, 4, std::vector<uint8_t>(24, 2), {}});
    const std::vector<uint8_t> act = actFile.Bytes();
    const std::vector<uint8_t> spr = sprFile.Bytes();
    for (const char* stem : {"cursors", "digits"})
    {
        ASSERT_TRUE(data.Write(std::string("data\\sprite\\") + stem + ".act", std::string(act.begin(), act.end())));
        ASSERT_TRUE(data.Write(std::string("data\\sprite\\") + stem + ".spr", std::string(spr.begin(), spr.end())));
    }
    const ScopeExit restore([] {
        SetSpriteReductionMode(2);
        CResMgr::GetInstance()->UnloadAll();
    });
    SetSpriteReductionMode(0);
    const CScreenSprite cursor("cursors.act", "cursors.spr");
    const CScreenSprite digits("digits.act", "digits.spr");
    EXPECT_EQ(cursor.MotionCount(0), 1);
    EXPECT_EQ(digits.MotionCount(0), 1);

    const auto* cursorSheet = dynamic_cast<const CSprRes*>(CResMgr::GetInstance()->Get("cursors.spr"));
    const auto* digitSheet = dynamic_cast<const CSprRes*>(CResMgr::GetInstance()->Get("digits.spr"));
    ASSERT_TRUE(cursorSheet && digitSheet);
    ASSERT_TRUE(cursorSheet->GetImage(0, 0) && digitSheet->GetImage(0, 0));
    EXPECT_EQ(cursorSheet->GetImage(0, 0)->width, 6);
    EXPECT_EQ(cursorSheet->GetImage(0, 0)->halvedWidth, 0);
    EXPECT_EQ(digitSheet->GetImage(0, 0)->width, 3);
    EXPECT_EQ(digitSheet->GetImage(0, 0)->halvedWidth, 1);
    EXPECT_EQ(g_spriteHalfWidth, 1);
}

} // namespace
