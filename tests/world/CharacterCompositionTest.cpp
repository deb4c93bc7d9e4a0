#include "world/CCharacterRender.h"
#include "tests/support/ManualClock.h"
#include "world/CLookLayerActor.h"
#include "world/FuncDrawWNDChar.h"
#include "world/WorldHooks.h"

#include "3dlib/CDCBitmap.h"
#include "3dlib/renderer/CRenderer.h"
#include "foundation/lua/CLuaBridge.h"
#include "platform/time/Clock.h"
#include "resource/CActRes.h"
#include "resource/CResMgr.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/resource/ResourceFolderTest.h"
#include "tests/support/ActWriter.h"
#include "tests/support/GoldenFrame.h"
#include "tests/support/ImfWriter.h"
#include "tests/support/SprWriter.h"
#include "ui/UIWindow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace CharacterCompositionTest
{

enum CompositionLayer
{
    BODY = 0,
    HEAD = 1,
    HG_LOW = 2,
    HG_TOP = 3,
    HG_MID = 4,
    WEAPON = 5,
    SHIELD = 7,
    ROBE = 8,
};

// Each layer one solid rectangle of its own colour, placed by its clip relative to the
// feet: the body stands on them, the head sits on the body, the headgear on the head,
// the garment hangs behind the shoulders.
struct CompositionLayerArt
{
    int layer;
    const char* stem;
    uint16_t width;
    uint16_t height;
    int32_t clipX;
    int32_t clipY;
    uint8_t red, green, blue;
};
const CompositionLayerArt kCompositionArt[] = {
    {BODY, "body", 10, 20, 0, -10, 200, 40, 40},    {HEAD, "head", 10, 10, 0, -25, 240, 200, 150},
    {HG_LOW, "hglow", 8, 2, 0, -24, 40, 160, 40},   {HG_TOP, "hgtop", 14, 4, 0, -31, 40, 60, 220},
    {HG_MID, "hgmid", 12, 3, 0, -27, 40, 200, 200}, {WEAPON, "weapon", 3, 18, 7, -12, 150, 150, 150},
    {SHIELD, "shield", 6, 8, -7, -12, 120, 80, 30}, {ROBE, "robe", 16, 18, 0, -12, 130, 40, 160},
};

std::string CompositionGoldenPath(const char* name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

class CharacterComposition : public ResourceFolderTest
{
protected:
    void SetUp() override
    {
        ResourceFolderTest::SetUp();
        for (const CompositionLayerArt& art : kCompositionArt)
            WriteLayer(art);
        WriteLayerOffsets(1, 0); // body behind head
        g_worldHooks.characterLayerNames =
            [this](const SCharacterLook& look, int spriteJob, bool, SCharacterLayerNames& out)
        {
            namesAsked.push_back(spriteJob);
            const auto set = [&](int layer, int value, const char* stem)
            {
                // A look value past the fixture's tables has no name.
                if (value > 0 && value < 9000)
                {
                    out.act[layer] = std::string(stem) + ".act";
                    out.spr[layer] = std::string(stem) + ".spr";
                }
            };
            set(BODY, 1, "body");
            set(HEAD, look.hairStyle, "head");
            set(HG_LOW, look.headgear[0], "hglow");
            set(HG_TOP, look.headgear[1], "hgtop");
            set(HG_MID, look.headgear[2], "hgmid");
            set(WEAPON, look.weapon, "weapon");
            set(SHIELD, look.shield, "shield");
            set(ROBE, look.robe, "robe");
            out.layerOffsets = "figure.imf";
        };
    }
    void TearDown() override
    {
        g_worldHooks = WorldHooks{};
        ResourceFolderTest::TearDown();
    }

    void WriteLayer(const CompositionLayerArt& art)
    {
        fixtures::SprWriter sheet;
        fixtures::SprWriter::PaletteImage image;
        image.width = art.width;
        image.height = art.height;
        image.indexes.assign(static_cast<size_t>(art.width) * art.height, 1);
        sheet.paletteImages = {image};
        sheet.palette[4] = art.red;
        sheet.palette[5] = art.green;
        sheet.palette[6] = art.blue;
        fixtures::ActWriter actions;
        fixtures::ActWriter::Clip clip;
        clip.x = art.clipX;
        clip.y = art.clipY;
        clip.width = art.width;
        clip.height = art.height;
        fixtures::ActWriter::Motion motion;
        // The head draws its second clip, the shield every clip, the others their first.
        motion.clips = {clip, clip};
        if (art.layer == SHIELD)
            motion.clips.resize(1);
        motion.attach = {{0, 0, 0}};
        actions.actions.assign(8, {motion});
        actions.delays.assign(8, 4.0f);
        ASSERT_TRUE(WriteData(std::string("sprite/") + art.stem + ".spr", sheet.Bytes()));
        ASSERT_TRUE(WriteData(std::string("sprite/") + art.stem + ".act", actions.Bytes()));
    }

    void WriteLayerOffsets(int bodyPriority, int headPriority)
    {
        fixtures::ImfWriter imf;
        const std::vector<std::vector<fixtures::ImfWriter::Entry>> body(8, {{bodyPriority, 0, 0}});
        const std::vector<std::vector<fixtures::ImfWriter::Entry>> head(8, {{headPriority, 0, 0}});
        imf.layers = {body, head};
        ASSERT_TRUE(WriteData("imf/figure.imf", imf.Bytes()));
    }

    static std::vector<int> Layers(const std::vector<CLookLayerActor::lcEntry>& entries)
    {
        std::vector<int> layers;
        for (const CLookLayerActor::lcEntry& e : entries)
            layers.push_back(e.layer);
        return layers;
    }

    static const CLookLayerActor::lcEntry* Find(const std::vector<CLookLayerActor::lcEntry>& entries,
                                                int layer)
    {
        for (const CLookLayerActor::lcEntry& e : entries)
            if (e.layer == layer)
                return &e;
        return nullptr;
    }

    // Head, the three headgear and a garment.
    static SCharacterLook FigureLook()
    {
        SCharacterLook look;
        look.sex = 1;
        look.hairStyle = 3;
        look.headgear[0] = 11;
        look.headgear[1] = 12;
        look.headgear[2] = 13;
        look.robe = 14;
        return look;
    }

    // A figure with head, the three headgear and a garment, standing to the direction.
    static FuncDrawWNDChar Figure(UIWindow* window, int x, int y, int job, int direction)
    {
        return FuncDrawWNDChar(window, x, y, 1, job, job, 0, 3, 11, 12, 13, 14, 0, 0, 0, 0, direction, 0, 0);
    }

    std::vector<int> namesAsked;
};

TEST_F(CharacterComposition, WithoutAPriorityTableLayersStackBodyHeadHeadgearGarment)
{
    FuncDrawWNDChar figure = Figure(nullptr, 50, 90, 7, 0);
    figure.Draw(false);
    ASSERT_NE(figure.GetFigure(), nullptr);
    EXPECT_EQ(Layers(figure.GetFigure()->GetEntries()),
              (std::vector<int>{BODY, HEAD, HG_LOW, HG_TOP, HG_MID, ROBE}));
}

TEST_F(CharacterComposition, LayerOrderFollowsThePriorityTableOfEachDirection)
{
    CLuaBridge table;
    table.Open();
    const std::string script = R"(
        local byDirection = {
            [0] = { [2] = 10, [3] = 30, [4] = 20, [8] = 0 },
            [4] = { [2] = 30, [3] = 10, [4] = 20, [8] = 50 },
            [6] = { [2] = 10, [3] = -1, [4] = 20, [8] = 40 },
        }
        function GetLayerPriority(direction, layer, item)
            return byDirection[direction][layer] or -1
        end
        function IsTopLayer(item)
            return item == 14
        end
    )";
    ASSERT_TRUE(table.RunBuffer(script.data(), static_cast<int>(script.size())));
    struct Case
    {
        int direction;
        std::vector<int> order; // back to front
    };
    const Case cases[] = {
        {0, {ROBE, BODY, HEAD, HG_LOW, HG_MID, HG_TOP}},
        {4, {BODY, HEAD, HG_TOP, HG_MID, HG_LOW, ROBE}},
        {6, {BODY, HEAD, HG_LOW, HG_MID, ROBE}}, // -1: the upper headgear is not drawn
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.direction);
        FuncDrawWNDChar figure = Figure(nullptr, 50, 90, 7, c.direction);
        figure.SetLayerTable(&table);
        figure.Draw(false);
        EXPECT_EQ(Layers(figure.GetFigure()->GetEntries()), c.order);
    }

    // The same table tells the preview whether its robe goes over the helm.
    CCharacterRender preview(100, 100);
    preview.SetLayerTable(&table);
    preview.CopyLook(FigureLook(), 7);
    EXPECT_TRUE(preview.robeOverHelm);
    preview.SetRobe(15);
    EXPECT_FALSE(preview.robeOverHelm);
}

TEST_F(CharacterComposition, FeetLandOnThePointScaledAndUnscaled)
{
    struct Case
    {
        int job;
        float scale;
    };
    // A plain job and a small one (body scale 0.75).
    for (const Case& c : {Case{7, 1.0f}, Case{4023, 0.75f}})
    {
        SCOPED_TRACE(c.job);
        for (bool scaled : {false, true})
        {
            FuncDrawWNDChar figure = Figure(nullptr, 40, 70, c.job, 0);
            figure.Draw(scaled);
            const CLookLayerActor::lcEntry* body = Find(figure.GetFigure()->GetEntries(), BODY);
            ASSERT_NE(body, nullptr);
            const float k = scaled ? c.scale : 1.0f;
            EXPECT_FLOAT_EQ(body->quad.y[2], 70.0f);          // bottom edge on the feet
            EXPECT_FLOAT_EQ(body->quad.y[0], 70.0f - 20 * k); // 20 pixels tall
            EXPECT_FLOAT_EQ((body->quad.x[0] + body->quad.x[1]) / 2, 40.0f);
            const CLookLayerActor::lcEntry* head = Find(figure.GetFigure()->GetEntries(), HEAD);
            ASSERT_NE(head, nullptr);
            EXPECT_FLOAT_EQ(head->quad.y[2], 70.0f - 20 * k); // on the shoulders
        }
    }
    EXPECT_EQ(namesAsked.front(), 7);
}

TEST_F(CharacterComposition, ARaisedLayerAloneMovesUp)
{
    FuncDrawWNDChar plain = Figure(nullptr, 50, 90, 7, 0);
    plain.Draw(true);
    FuncDrawWNDChar raised = Figure(nullptr, 50, 90, 7, 0);
    raised.RaiseLayer(HG_MID, 7);
    raised.Draw(true);
    for (int layer : {BODY, HEAD, HG_LOW, HG_TOP, HG_MID, ROBE})
    {
        SCOPED_TRACE(layer);
        const CLookLayerActor::lcEntry* before = Find(plain.GetFigure()->GetEntries(), layer);
        const CLookLayerActor::lcEntry* after = Find(raised.GetFigure()->GetEntries(), layer);
        ASSERT_NE(before, nullptr);
        ASSERT_NE(after, nullptr);
        const float up = layer == HG_MID ? 7.0f : 0.0f;
        for (int corner = 0; corner < 4; ++corner)
        {
            EXPECT_FLOAT_EQ(after->quad.y[corner], before->quad.y[corner] - up);
            EXPECT_FLOAT_EQ(after->quad.x[corner], before->quad.x[corner]);
        }
    }
}

TEST_F(CharacterComposition, UnscaledFigurePaintsTheWindowCanvasOneToOne)
{
    UIWindow window;
    window.Create(80, 100);
    ASSERT_NE(window.m_surface, nullptr);
    window.ClearDC(0xFF000000);
    FuncDrawWNDChar figure = Figure(&window, 40, 90, 7, 0);
    figure.Draw(false);
    const auto at = [&](int x, int y) { return window.m_surface->bits[y * 80 + x] & 0xFFFFFF; };
    // The body's 10 x 20 rectangle ends on the row above the feet, centred on x = 40.
    EXPECT_EQ(at(40, 89), 0xC82828u & 0xF8F8F8u);
    EXPECT_EQ(at(35, 89), 0xC82828u & 0xF8F8F8u);
    EXPECT_EQ(at(34, 89), 0u);
    EXPECT_EQ(at(44, 89), 0xC82828u & 0xF8F8F8u);
    EXPECT_EQ(at(45, 89), 0u);
    EXPECT_EQ(at(40, 90), 0u);
    // The upper headgear lies over the head; the garment, last without a priority table,
    // covers the body down to its lower rows.
    EXPECT_EQ(at(40, 60), 0x283CD8u & 0xF8F8F8u);
    EXPECT_EQ(at(40, 75), 0x8228A0u & 0xF8F8F8u);
    EXPECT_EQ(at(32, 75), 0x8228A0u & 0xF8F8F8u);
    EXPECT_EQ(at(31, 75), 0u);
    EXPECT_EQ(at(40, 86), 0x8228A0u & 0xF8F8F8u);
    EXPECT_EQ(at(40, 87), 0xC82828u & 0xF8F8F8u);
}

TEST_F(CharacterComposition, LookValuesTheTablesDoNotKnowDrawNothingForTheirLayer)
{
    FuncDrawWNDChar figure(nullptr, 50, 90, 1, 7, 7, 0, 3, 9999, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    figure.SetWeapon(9500);
    figure.SetShield(2);
    figure.Draw(false);
    // The unknown weapon and headgear draw nothing; the shield, shown only in attack
    // actions like every hand-held layer, is left out of this standing figure.
    EXPECT_EQ(Layers(figure.GetFigure()->GetEntries()), (std::vector<int>{BODY, HEAD, HG_TOP}));
}

TEST_F(CharacterComposition, PreviewStartsWithItsCameraAndTakesTheWindowsLook)
{
    CCharacterRender preview(120, 160);
    EXPECT_EQ(preview.pitch, -45.0f);
    EXPECT_EQ(preview.yaw, 0.0f);
    EXPECT_EQ(preview.distance, 400.0f);
    EXPECT_EQ(preview.up.y, 1.0f);
    EXPECT_EQ(preview.offsetX, 0.0f);
    EXPECT_EQ(preview.offsetY, 80.0f);
    EXPECT_TRUE(preview.shadow);

    PreviewLook look;
    look.job = 4073;
    look.sex = 1;
    const int32_t values[8] = {1, 0, 0, 1267, 495, 873, 4, 0};
    std::copy(std::begin(values), std::end(values), look.values);
    look.robe = 17;
    preview.SetLook(look);
    EXPECT_EQ(preview.job, 4073);
    EXPECT_EQ(preview.look.hairStyle, 1);
    EXPECT_EQ(preview.GetHeadgear(CCharacterRender::LOWER), 1267);
    EXPECT_EQ(preview.GetHeadgear(CCharacterRender::UPPER), 495);
    EXPECT_EQ(preview.GetHeadgear(CCharacterRender::MIDDLE), 873);
    EXPECT_EQ(preview.look.hairPalette, 4);
    EXPECT_EQ(preview.robe, 17);

    // Without a renderer the feet stand in the middle of the grown viewport.
    float x = 0.0f;
    float y = 0.0f;
    preview.GetFeetPoint(x, y);
    EXPECT_FLOAT_EQ(x, 60.0f);
    EXPECT_FLOAT_EQ(y, 120.0f);

    // A player's look in one call, drawn as its sprite job.
    SCharacterLook player;
    player.job = 7;
    player.sex = 0;
    player.hairStyle = 5;
    player.headgear[1] = 21;
    player.robe = 3;
    preview.CopyLook(player, 4050);
    EXPECT_EQ(preview.job, 4050);
    EXPECT_EQ(preview.sex, 0);
    EXPECT_EQ(preview.GetHeadgear(CCharacterRender::UPPER), 21);
    EXPECT_EQ(preview.robe, 3);
}

TEST_F(CharacterComposition, GoldenPreviewAndWindowFigure)
{
    RenderRig rig(2, 96, 96);
    ASSERT_EQ(rig.result, S_OK);
    CRenderer& r = *rig.renderer;

    CCharacterRender preview(96, 16); // viewport 96 x 96 with the offsets
    preview.CopyLook(FigureLook(), 7);
    std::vector<RenderPrimitive*> primitives;
    preview.BuildPrimitives(primitives);
    ASSERT_EQ(primitives.size(), 6u);
    r.SetFog(false);
    r.SetBackgroundColor(0xFF203040);
    r.ClearBackground();
    for (RenderPrimitive* p : primitives)
        r.AddRP(p, 0x201);
    ASSERT_TRUE(r.DrawScene());
    r.Flip(false);
    ExpectMatchesGolden(rig.window, CompositionGoldenPath("character_preview.png"));

    // A window's figure drawn scaled (a small job) through the window's sprite quads,
    // turned to the side.
    UIWindow window;
    window.Create(96, 96);
    window.Move(0, 0);
    FuncDrawWNDChar figure(&window, 48, 80, 1, 4023, 4023, 0, 3, 11, 12, 13, 14, 0, 0, 0, 0, 2, 0, 0);
    figure.SetWeapon(1);
    figure.SetShield(1);
    figure.Draw(true);
    EXPECT_FALSE(window.m_spriteQuads.empty());
    r.ClearBackground();
    window.FlushSpriteQuads();
    ASSERT_TRUE(r.DrawScene());
    r.Flip(false);
    ExpectMatchesGolden(rig.window, CompositionGoldenPath("window_figure.png"));
}

} // namespace CharacterCompositionTest

// A window figure's headgear keeps step with the head from the window's animation start;
// a figure without one keeps the pose's frame.
TEST(CharacterFigureFrames, HeadgearFramesFollowTheHeadFromTheAnimationStart)
{
    const auto actions = [](int motions) {
        const std::vector<uint8_t> bytes = fixtures::ActWriter::FrameBytes(motions, 2.0f); // 48 ms a frame
        auto act = std::make_unique<CActRes>();
        EXPECT_TRUE(act->LoadFromMemory("figure.act", bytes.data(), bytes.size()));
        return act;
    };
    const auto head = actions(2);
    const auto headgear = actions(6);
    testsupport::ManualClock clock(1000);
    CLookLayerActor figure{SCharacterLook{}};
    EXPECT_EQ(figure.GetHeadSyncedMotion(*head, *headgear, 0, 1), -1);
    figure.SetAnimationStart(1000);
    clock.Advance(48 + 5);
    EXPECT_EQ(figure.GetHeadSyncedMotion(*head, *headgear, 0, 1), 3 + 1) << "the head's second frame, step 1";
}
