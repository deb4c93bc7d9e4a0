#include "resource/CActRes.h"
#include "resource/CSprRes.h"
#include "resource/FuncRenderBodyLayer.h"
#include "resource/IBodyLayerActor.h"

#include "foundation/lua/CLuaBridge.h"
#include "tests/resource/ResourceFolderTest.h"
#include "tests/support/ActWriter.h"
#include "tests/support/ImfWriter.h"
#include "tests/support/SprWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

namespace
{

// Actions of the fake's files: the attack blocks 32..39 and 80..95 included.
constexpr int kBodyLayerActions = 96;

// Every layer draws the same one-pixel image; the fake tags each quad with its layer.
class FakeActor : public IBodyLayerActor
{
public:
    FakeActor()
    {
        fixtures::SprWriter sheet;
        fixtures::SprWriter::PaletteImage img;
        img.width = 1;
        img.height = 1;
        img.indexes = {1};
        sheet.paletteImages = {img};
        const std::vector<uint8_t> sprBytes = sheet.Bytes();
        fixtures::ActWriter actions;
        actions.version = 0x205;
        fixtures::ActWriter::Motion motion;
        fixtures::ActWriter::Clip clip;
        clip.width = clip.height = 1;
        motion.clips = {clip, clip};
        motion.attach = {{0, 0, 0}};
        actions.actions.assign(kBodyLayerActions, {motion});
        const std::vector<uint8_t> actBytes = actions.Bytes();
        // The shield draws every clip of its motion; it gets one.
        motion.clips.resize(1);
        actions.actions.assign(kBodyLayerActions, {motion});
        const std::vector<uint8_t> shieldBytes = actions.Bytes();
        for (int layer = 0; layer < 9; ++layer)
        {
            spr[layer] = std::make_unique<CSprRes>();
            act[layer] = std::make_unique<CActRes>();
            EXPECT_TRUE(spr[layer]->LoadFromMemory("layer.spr", sprBytes.data(), sprBytes.size()));
            const std::vector<uint8_t>& bytes = layer == 7 ? shieldBytes : actBytes;
            EXPECT_TRUE(act[layer]->LoadFromMemory("layer.act", bytes.data(), bytes.size()));
        }
    }

    CSprRes* GetLayerSprRes(int layer) const override { return has[layer] ? spr[layer].get() : nullptr; }
    CActRes* GetLayerActRes(int layer) const override { return has[layer] ? act[layer].get() : nullptr; }
    std::string GetImfName() const override { return "test.imf"; }
    int GetDisguiseJob() const override { return disguise; }
    void DrawAsSingleSprite() override { ++singleSprites; }
    int GetAction() const override { return action; }
    int GetBaseAction() const override { return action / 8 * 8; }
    int GetMotion() const override { return 0; }
    int GetJob() const override { return job; }
    int GetSpriteJob() const override { return job; }
    int GetSex() const override { return 1; }
    int GetHeadgearViewId(int slot) const override { return headgear[slot]; }
    int GetGarmentId() const override { return garment; }
    uint32_t GetStateWord() const override { return 0; }
    int GetTurnState() const override { return turn; }
    int GetStateKind() const override { return 0; }
    bool IsWeaponHidden() const override { return weaponHidden; }
    bool IsMounted() const override { return false; }
    bool IsGarmentAsLayer() const override { return false; }
    bool IsGarmentOnTop() const override { return true; }
    bool IsTranslucent() const override { return false; }
    int GetBodyPaletteNumber() const override { return 0; }
    int GetHeadPaletteNumber() const override { return 0; }
    const uint32_t* GetBodyPalette() const override { return nullptr; }
    const uint32_t* GetHeadPalette() const override { return nullptr; }
    bool MakeQuad(int layer, const SprImg&, const CSprClip& clip, float, float offsetY, LayerQuad& out) override
    {
        offsetsY[layer] = offsetY;
        clipAlphas[layer] = clip.color[3];
        out.x[0] = static_cast<float>(layer);
        out.y[0] = 10.0f;
        out.y[2] = flatBody ? 10.0f : 20.0f;
        out.z[0] = 0.25f;
        out.z[2] = 0.5f;
        return true;
    }
    void SetBodyRecord(int, int, int) override { bodyRecord = true; }
    bool HasBodyRecord() const override { return bodyRecord; }
    int GetBodyRenderFlags() const override { return 257; }
    CSprRes* GetGarmentSprRes() const override { return spr[8].get(); }
    CActRes* GetGarmentActRes() const override { return act[8].get(); }
    void SetEventText(const std::string&) override {}
    int GetHeadSyncedMotion(const CActRes& head, const CActRes&, int, int motion) const override
    {
        syncedFrom.push_back(&head == act[1].get() ? motion : -100);
        return synced;
    }
    bool IsRidingIgnoredLayer(int itemId) const override { return itemId == ridingItem; }
    float GetRidingLayerOffset() const override { return -7.0f; }
    int GetGarmentAlpha() const override { return garmentAlpha; }
    void BeforeLayerQuad(int layer) override { announced.push_back(layer); }
    void FinishRender(bool quadQueued) override { finished.push_back(quadQueued); }
    void DrawQuad(const LayerQuad& quad, const SprImg&, const uint32_t*, int renderFlags, int) override
    {
        drawn.push_back(static_cast<int>(quad.x[0]));
        flagsOf[static_cast<int>(quad.x[0])] = renderFlags;
        depths.push_back(quad.z[0]);
        depths.push_back(quad.z[2]);
    }

    std::unique_ptr<CSprRes> spr[9];
    std::unique_ptr<CActRes> act[9];
    bool has[9] = {true, true, true, true, true, true, true, true, false};
    int action = 0;
    int job = 7;
    int turn = 0;
    int disguise = 0;
    int garment = 0;
    int headgear[3] = {0, 0, 0};
    bool weaponHidden = false;
    bool bodyRecord = true;
    bool flatBody = false;
    int singleSprites = 0;
    int ridingItem = -1;
    int garmentAlpha = -1;
    int synced = -1;
    mutable std::vector<int> syncedFrom; // the head motion each synchronisation started from
    std::map<int, float> offsetsY;
    std::map<int, int> clipAlphas;
    std::vector<int> announced;
    std::vector<bool> finished;
    std::vector<int> drawn;
    std::map<int, int> flagsOf; // the render flags each layer's quad went out with
    std::vector<float> depths;
};

class BodyLayerTest : public ResourceFolderTest
{
protected:
    void SetUp() override
    {
        ResourceFolderTest::SetUp();
        lua.Open();
    }

    // Body and head priorities for every action.
    void WriteImf(int bodyPriority, int headPriority)
    {
        fixtures::ImfWriter imf;
        const std::vector<std::vector<fixtures::ImfWriter::Entry>> body(kBodyLayerActions, {{bodyPriority, 0, 0}});
        const std::vector<std::vector<fixtures::ImfWriter::Entry>> head(kBodyLayerActions, {{headPriority, 0, 0}});
        imf.layers = {body, head};
        ASSERT_TRUE(WriteData("imf/test.imf", imf.Bytes()));
    }

    bool Run(const std::string& chunk) { return lua.RunBuffer(chunk.c_str(), static_cast<int>(chunk.size())); }

    std::vector<int> Draw()
    {
        actor.drawn.clear();
        CResMgr::GetInstance()->UnloadAll();
        FuncRenderBodyLayer(&actor, &lua).Render(0, 0);
        return actor.drawn;
    }

    FakeActor actor;
    CLuaBridge lua;
};

// In an attack action (32..39), where weapon, glow and shield show.
TEST_F(BodyLayerTest, StackingOrderByDirection)
{
    WriteImf(1, 0); // body behind head
    struct Case
    {
        int direction;
        std::vector<int> order; // back to front
    };
    const Case cases[] = {
        {3, {7, 0, 1, 4, 3, 2, 5, 6}},
        {2, {7, 0, 1, 4, 3, 2, 5, 6}},
        {5, {7, 0, 1, 4, 3, 2, 5, 6}},
        {0, {0, 1, 4, 3, 2, 5, 6, 7}},
        {1, {0, 1, 4, 3, 2, 5, 6, 7}},
        {6, {0, 1, 4, 3, 2, 5, 6, 7}},
        {7, {0, 1, 4, 3, 2, 5, 6, 7}},
    };
    for (const Case& c : cases)
    {
        actor.action = 32 + c.direction;
        EXPECT_EQ(Draw(), c.order) << c.direction;
    }
    actor.action = 80 + 3; // the second attack block, same direction
    EXPECT_EQ(Draw(), cases[0].order);
}

TEST_F(BodyLayerTest, HeadBeforeBodyMovesTheBodyIntoTheFirstHeadgearPlace)
{
    WriteImf(0, 1);
    actor.action = 32;
    EXPECT_EQ(Draw(), (std::vector<int>{1, 4, 0, 3, 2, 5, 6, 7}));
}

TEST_F(BodyLayerTest, WithoutLayerOffsetsBodyAndHeadAreLeftOut)
{
    actor.action = 32;
    EXPECT_EQ(Draw(), (std::vector<int>{4, 3, 2, 5, 6, 7}));
}

TEST_F(BodyLayerTest, FiltersHideWeaponsShieldsAndHeadgear)
{
    WriteImf(1, 0);
    struct Case
    {
        int action;
        bool weaponHidden;
        int job;
        std::vector<int> order;
    };
    const Case cases[] = {
        {0, false, 7, {0, 1, 4, 3, 2}},           // standing: no weapon, glow or shield
        {32, false, 7, {0, 1, 4, 3, 2, 5, 6, 7}}, // attacking shows them
        {87, false, 7, {0, 1, 4, 3, 2, 5, 6, 7}}, // so does the second attack block
        {32, true, 7, {0, 1, 4, 3, 2}},           // unless the state hides them
        {32, false, 4086, {0, 1, 4, 3, 2, 5, 6}}, // a job that never shows a shield
    };
    for (const Case& c : cases)
    {
        actor.action = c.action;
        actor.weaponHidden = c.weaponHidden;
        actor.job = c.job;
        EXPECT_EQ(Draw(), c.order) << c.action << " " << c.weaponHidden << " " << c.job;
    }
}

TEST_F(BodyLayerTest, ItemPrioritiesComeFromLua)
{
    WriteImf(1, 0);
    ASSERT_TRUE(Run("function GetLayerPriority(dir, layer, item)\n"
                    "  if item == 500 then return -1 end\n"
                    "  return 100\n"
                    "end"));
    actor.action = 32;
    actor.headgear[0] = 500; // layer 2: hidden by the script
    actor.headgear[1] = 600; // layer 3: priority 100, over everything without an item
    EXPECT_EQ(Draw(), (std::vector<int>{0, 1, 4, 5, 6, 7, 3}));
}

// The render flags each layer goes out with: headgear plain (1), the upper headgear of view
// 185 with the extra flag (17), body, head and weapons in the ordinary look (257), and an
// opaque illusion copy's weapon (5) or blur copy's body and head (17).
TEST_F(BodyLayerTest, RenderFlagsByLayerHeadgearViewAndCopyKind)
{
    WriteImf(1, 0);
    ASSERT_TRUE(Run("function GetLayerPriority(dir, layer, item) return 50 + layer end"));
    actor.action = 32;
    for (const int upper : {0, 185, 186})
    {
        actor.headgear[0] = 20;
        actor.headgear[1] = 21;
        actor.headgear[2] = upper;
        actor.flagsOf.clear();
        Draw();
        EXPECT_EQ(actor.flagsOf[2], 1) << upper;
        EXPECT_EQ(actor.flagsOf[3], 1) << upper;
        EXPECT_EQ(actor.flagsOf[4], upper == 185 ? 17 : 1) << upper;
        for (const int plain : {0, 1, 5, 6, 7})
            EXPECT_EQ(actor.flagsOf[plain], 257) << plain << " " << upper;
    }
    const struct
    {
        int copyKind;
        std::map<int, int> expected;
    } copies[] = {{1, {{0, 257}, {1, 257}, {5, 5}, {6, 257}}}, {2, {{0, 17}, {1, 17}, {5, 257}, {6, 257}}}};
    for (const auto& copy : copies)
    {
        actor.flagsOf.clear();
        CResMgr::GetInstance()->UnloadAll();
        FuncRenderBodyLayer(&actor, &lua).Render(1, copy.copyKind);
        for (const auto& [layer, flags] : copy.expected)
            EXPECT_EQ(actor.flagsOf[layer], flags) << "copy kind " << copy.copyKind << " layer " << layer;
    }
}

TEST_F(BodyLayerTest, TopLayerGarmentDrawsLastAndSpecialViewHidesTheHead)
{
    WriteImf(1, 0);
    ASSERT_TRUE(Run("function IsTopLayer(id) return id == 9 end"));
    actor.action = 0;
    actor.garment = 9;
    actor.headgear[0] = 331;
    const std::vector<int> drawn = Draw();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back(), 8);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), 1), 0);
}

TEST_F(BodyLayerTest, TheActorHearsOfEachLayerQuadAndOfTheEnd)
{
    WriteImf(1, 0);
    actor.action = 0;
    EXPECT_EQ(Draw(), (std::vector<int>{0, 1, 4, 3, 2}));
    EXPECT_EQ(actor.announced, (std::vector<int>{0, 1, 4, 3, 2}));
    EXPECT_EQ(actor.finished, std::vector<bool>{true});
}

TEST_F(BodyLayerTest, RidingIgnoringItemsAndTransparentGarments)
{
    WriteImf(1, 0);
    ASSERT_TRUE(Run("function GetLayerPriority(dir, layer, item) return 100 end"));
    actor.action = 0;
    actor.headgear[0] = 600; // layer 2 keeps its unmounted place
    actor.headgear[1] = 601;
    actor.ridingItem = 600;
    actor.garment = 9;
    actor.garmentAlpha = 40;
    Draw();
    EXPECT_FLOAT_EQ(actor.offsetsY[2], -7.0f);
    EXPECT_FLOAT_EQ(actor.offsetsY[3], 0.0f);
    EXPECT_EQ(actor.clipAlphas[8], 40);
}

// Headgear and garment with four frames to the head's one: the frame the actor's clock
// picks is the one drawn; an answer outside the layer's frames keeps the locked frame.
TEST_F(BodyLayerTest, ItemLayersDrawTheFrameThatFollowsTheHead)
{
    WriteImf(1, 0);
    fixtures::ActWriter actions;
    actions.version = 0x205;
    std::vector<fixtures::ActWriter::Motion> frames;
    for (int k = 0; k < 4; ++k)
    {
        fixtures::ActWriter::Motion motion;
        fixtures::ActWriter::Clip clip;
        clip.width = clip.height = 1;
        clip.color[3] = static_cast<uint8_t>(10 * (k + 1)); // tells the frame apart
        motion.clips = {clip, clip};
        motion.attach = {{0, 0, 0}};
        frames.push_back(motion);
    }
    actions.actions.assign(kBodyLayerActions, frames);
    const std::vector<uint8_t> bytes = actions.Bytes();
    for (const int layer : {3, 8})
        ASSERT_TRUE(actor.act[layer]->LoadFromMemory("four.act", bytes.data(), bytes.size()));
    actor.action = 0;
    actor.garment = 9;
    actor.headgear[1] = 600;

    Draw();
    EXPECT_EQ(actor.clipAlphas[3], 10) << "without a clock the frame lock stands";
    EXPECT_EQ(actor.clipAlphas[8], 10);
    actor.synced = 2;
    Draw();
    EXPECT_EQ(actor.clipAlphas[3], 30);
    EXPECT_EQ(actor.clipAlphas[8], 30);
    EXPECT_EQ(actor.clipAlphas[1], 255) << "the head keeps its own frame";
    actor.synced = 4;
    Draw();
    EXPECT_EQ(actor.clipAlphas[3], 10);
    // Every headgear layer and the garment asked, each from the head's frame.
    EXPECT_EQ(std::count(actor.syncedFrom.begin(), actor.syncedFrom.end(), 0), 12);
    EXPECT_EQ(actor.syncedFrom.size(), 12u);
}

TEST_F(BodyLayerTest, DisguiseDrawsOneSprite)
{
    actor.disguise = 1002;
    EXPECT_TRUE(Draw().empty());
    EXPECT_EQ(actor.singleSprites, 1);
}

TEST_F(BodyLayerTest, DoramOffsetDirectionWraps)
{
    WriteImf(1, 0);
    ASSERT_TRUE(Run("seen = -1\n"
                              "function OffsetItemPos_GetOffsetForDoram(item, dir, sex) seen = dir return 0, 0 end"));
    actor.job = 4217;
    actor.action = 7;
    actor.turn = 1;
    Draw();
    EXPECT_EQ(lua.GetGlobalNumber("seen"), 0);
}

TEST_F(BodyLayerTest, FlatBodyQuadGivesFiniteDepths)
{
    WriteImf(1, 0);
    actor.flatBody = true;
    Draw();
    ASSERT_FALSE(actor.depths.empty());
    for (float depth : actor.depths)
        EXPECT_TRUE(std::isfinite(depth));
}

TEST(BodyLayerOrder, DirectionOutsideTheRangeGivesNoLayer)
{
    EXPECT_EQ(FuncRenderBodyLayer::GetLayerAtDrawPosition(nullptr, 8, 8, 0, 0), FuncRenderBodyLayer::kNoLayer);
    EXPECT_EQ(FuncRenderBodyLayer::GetLayerAtDrawPosition(nullptr, 8, -1, 0, 0), FuncRenderBodyLayer::kNoLayer);
    EXPECT_EQ(FuncRenderBodyLayer::GetLayerAtDrawPosition(nullptr, 8, 3, 0, 0), 7);
}

} // namespace
