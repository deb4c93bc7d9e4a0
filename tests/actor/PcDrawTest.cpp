#include "actor/CPc.h"
#include "actor/IPcSpriteNames.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/math/Matrix.h"
#include "platform/time/Clock.h"
#include "resource/CResMgr.h"
#include "resource/CSprRes.h"
#include "session/CSessionMgr.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/support/ActWriter.h"
#include "tests/support/GoldenFrame.h"
#include "tests/support/ImfWriter.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/SprWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

// One flat-coloured part of a figure: its size, where its clip sits from the feet, and
// where its attach point is.
struct PcDrawPart
{
    const char* stem;
    int width, height;
    int clipX, clipY;
    int attachX, attachY;
    uint8_t red, green, blue;
};

// Body, head (attached by the attach points), a hat on the head, a weapon, a shield and
// a scarf-like garment; no weapon glow files.
const PcDrawPart kPcDrawParts[] = {
    {"body", 10, 16, 0, -8, 0, -18, 40, 80, 200},   {"head", 8, 8, 0, 0, 0, 2, 240, 200, 160},
    {"hat", 10, 3, 0, 0, 0, 8, 220, 40, 40},        {"weapon", 3, 14, 7, -8, 0, 0, 170, 170, 170},
    {"shield", 6, 10, -6, -8, 0, 0, 40, 180, 60},   {"cape", 12, 4, 0, -13, 0, 0, 150, 60, 170},
};
constexpr int kPcDrawActions = 40; // up to the attack block 32..39

// Files of the parts below a scratch data folder, and the names a character is drawn
// with pointing at them.
class PcDrawFiles : public IPcSpriteNames
{
public:
    PcDrawFiles()
    {
        for (const PcDrawPart& part : kPcDrawParts)
            WritePart(part);
        fixtures::ImfWriter imf;
        // The body behind the head in every action.
        imf.layers = {std::vector<std::vector<fixtures::ImfWriter::Entry>>(kPcDrawActions, {{1, 0, 0}}),
                      std::vector<std::vector<fixtures::ImfWriter::Entry>>(kPcDrawActions, {{0, 0, 0}})};
        const std::vector<uint8_t> bytes = imf.Bytes();
        data.Write("data\\imf\\pcdraw.imf", std::string(bytes.begin(), bytes.end()));
        Install(this);
    }
    ~PcDrawFiles() override
    {
        Install(nullptr);
        CResMgr::GetInstance()->UnloadAll();
    }

    std::string Body(int kind, int, int, int) override { return Name("body", kind); }
    std::string BodyPalette(int, int, int, int) override { return {}; }
    std::string Head(int kind, int, int, int) override { return Name("head", kind); }
    std::string HairPalette(int, int, int, int) override { return {}; }
    std::string Headgear(int kind, int, int, int) override { return Name("hat", kind); }
    std::string Weapon(int kind, int, int, int) override { return Name("weapon", kind); }
    std::string WeaponGlow(int, int, int, int) override { return {}; }
    std::string Shield(int kind, int, int, int) override { return Name("shield", kind); }
    std::string Robe(int kind, int, int, int, bool) override { return Name("cape", kind); }
    std::string LayerOffsets(int, int) override { return "pcdraw.imf"; }
    std::string Monster(int, int) override { return {}; }

private:
    static std::string Name(const char* stem, int kind)
    {
        return std::string("pcdraw\\") + stem + (kind == 0 ? ".act" : ".spr");
    }

    // A flat image with a darker rim, so overlaps show which part is in front.
    void WritePart(const PcDrawPart& part)
    {
        fixtures::SprWriter spr;
        fixtures::SprWriter::PaletteImage image;
        image.width = static_cast<uint16_t>(part.width);
        image.height = static_cast<uint16_t>(part.height);
        for (int y = 0; y < part.height; ++y)
            for (int x = 0; x < part.width; ++x)
                image.indexes.push_back(x == 0 || y == 0 || x == part.width - 1 || y == part.height - 1 ? 2 : 1);
        spr.paletteImages.push_back(image);
        const uint8_t colours[2][3] = {{part.red, part.green, part.blue},
                                       {static_cast<uint8_t>(part.red / 2), static_cast<uint8_t>(part.green / 2),
                                        static_cast<uint8_t>(part.blue / 2)}};
        for (int i = 0; i < 2; ++i)
            for (int c = 0; c < 3; ++c)
                spr.palette[static_cast<size_t>(i + 1) * 4 + c] = colours[i][c];

        fixtures::ActWriter act;
        fixtures::ActWriter::Clip clip;
        // The part's middle, with its size.
        clip.x = part.clipX;
        clip.y = part.clipY;
        clip.width = part.width;
        clip.height = part.height;
        fixtures::ActWriter::Motion motion;
        // The head draws its clip 1; clip 0 stays empty.
        if (std::string(part.stem) == "head")
        {
            fixtures::ActWriter::Clip empty;
            empty.sprIndex = -1;
            motion.clips.push_back(empty);
        }
        motion.clips.push_back(clip);
        motion.attach.push_back({part.attachX, part.attachY, 0});
        act.actions.assign(kPcDrawActions, {motion});
        act.delays.assign(kPcDrawActions, 4.0f);

        const std::vector<uint8_t> sprBytes = spr.Bytes();
        const std::vector<uint8_t> actBytes = act.Bytes();
        const std::string stem = std::string("data\\sprite\\pcdraw\\") + part.stem;
        data.Write(stem + ".spr", std::string(sprBytes.begin(), sprBytes.end()));
        data.Write(stem + ".act", std::string(actBytes.begin(), actBytes.end()));
    }

    ScopedDataFolder data;
};

// Records message 120 and every quad the character queues, by the layer whose image it is.
class RecordingPc : public CPc
{
public:
    void SendMsg(CGameObject* sender, int msg, int64_t a, int64_t b, int64_t c, int64_t d,
                 const CMsgPayload* payload) override
    {
        if (msg == MSG_LAYER_QUAD && a == kLayerQuadValue)
            events.push_back("120");
        CPc::SendMsg(sender, msg, a, b, c, d, payload);
    }

protected:
    void QueueLayerQuad(const LayerQuad& quad, const SprImg& image, const uint32_t* palette, int renderFlags,
                        int index) override
    {
        for (int layer = 0; layer < kLayerCount; ++layer)
        {
            CSprRes* spr = GetLayerSprRes(layer);
            if (spr && spr->GetImage(0, 0) == &image)
                events.push_back(std::to_string(layer));
        }
        alphas.push_back(quad.color >> 24);
        CPc::QueueLayerQuad(quad, image, palette, renderFlags, index);
    }

public:
    std::vector<std::string> events;
    std::vector<uint32_t> alphas;
};

class PcLayerDrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(rig.result, S_OK);
        lua.Open();
        // Every headgear over the other layers.
        ASSERT_TRUE(Run("function GetLayerPriority(dir, layer, item) return 50 + layer end\n"
                        "function IsTopLayer(id) return false end"));
    }

    bool Run(const std::string& chunk) { return lua.RunBuffer(chunk.c_str(), static_cast<int>(chunk.size())); }

    // A character of job 1 wearing every part, standing with its feet at the screen point,
    // where sprites show at twice their size.
    template <typename Pc = CPc> std::unique_ptr<Pc> Dress(float screenX, float screenY)
    {
        auto pc = std::make_unique<Pc>();
        pc->SetJob(1);
        pc->sex = 1;
        pc->SetHairStyle(1);
        pc->SetHeadgearLayer2(20);
        pc->SetWeapon(2);
        pc->SetShield(3);
        pc->SetRobe(4);
        pc->RebuildLook();
        CRenderer& r = *rig.renderer;
        const float depth = r.focalX / (7.0f * 2.0f);
        pc->position = Vec3f{(screenX - static_cast<float>(r.centreX)) * depth / r.focalX,
                             (screenY - static_cast<float>(r.centreY)) * depth / r.focalY, depth};
        return pc;
    }

    // Shows an action: the block (0 stand, 32 attack) plus the direction.
    static void Pose(CPc& pc, int block, int direction)
    {
        pc.baseAction = block;
        pc.actionIndex = block + direction;
        pc.motionIndex = 0;
    }

    testsupport::ManualClock clock{1000};
    RenderRig rig{2, 160, 64};
    PcDrawFiles files;
    CLuaBridge lua;
    ScopedRestore<CLuaBridge*> sessionLua{g_sessionMgr.m_sessionLua, &lua};
    const Matrix view{};
};

// Layers back to front: without an item by the order they were queued in, the hat by
// the script's priority; message 120 comes before every layer quad is queued.
TEST_F(PcLayerDrawTest, LayersComeInTheStackingOrderOfTheDirection)
{
    struct Case
    {
        int block, direction;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        // Standing: no weapon or shield; the garment over the body.
        {0, 0, {"120", "120", "120", "0", "8", "1", "2"}},
        // Attacking toward the viewer: the shield in front of everything but the hat.
        {32, 0, {"120", "120", "120", "120", "120", "0", "8", "1", "5", "7", "2"}},
        // Attacking away from the viewer: the shield behind the body.
        {32, 4, {"120", "120", "120", "120", "120", "7", "0", "8", "1", "5", "2"}},
    };
    for (const Case& c : cases)
    {
        auto pc = Dress<RecordingPc>(80, 40);
        Pose(*pc, c.block, c.direction);
        pc->Render(view);
        EXPECT_EQ(pc->events, c.events) << c.block << "+" << c.direction;
        EXPECT_EQ(pc->drawnSinceTick, 1);
        // The body and head grow the bounds; the head's anchor is its clip's corner (4
        // above its middle) moved by the attach points' difference (20 up).
        EXPECT_LT(pc->bounds.minY, pc->bounds.maxY);
        float head[2] = {};
        pc->GetHeadOffset(head);
        EXPECT_FLOAT_EQ(head[1], -24.0f);
        rig.renderer->ClearBackground();
        rig.renderer->DrawScene();
    }
}

TEST_F(PcLayerDrawTest, AnotherPlayerIsDrawnFadedWhileTheNoticeToggleIsOn)
{
    ScopedRestore<int> account(g_sessionMgr.m_accountId, 50);
    ScopedRestore<uint8_t> toggle(g_sessionMgr.m_noticeToggle, 1);
    auto self = Dress<RecordingPc>(40, 40);
    self->aid = 50;
    auto other = Dress<RecordingPc>(120, 40);
    other->aid = 51;
    self->Render(view);
    other->Render(view);
    ASSERT_FALSE(self->alphas.empty());
    ASSERT_FALSE(other->alphas.empty());
    for (uint32_t alpha : self->alphas)
        EXPECT_EQ(alpha, 255u);
    for (uint32_t alpha : other->alphas)
        EXPECT_EQ(alpha, 70u);
    // The character's own colour is left as it was.
    EXPECT_EQ(other->GetArgb(), 0xFFFFFFFFu);
    rig.renderer->DrawScene();
}

TEST_F(PcLayerDrawTest, WithoutAPriorityScriptEquippedItemsAreHidden)
{
    lua.Close();
    auto pc = Dress<RecordingPc>(80, 40);
    Pose(*pc, 0, 0);
    pc->Render(view);
    EXPECT_EQ(pc->events, (std::vector<std::string>{"120", "120", "120", "0", "8", "1"}));
    rig.renderer->DrawScene();
}

std::string PcDrawGoldenPath(const char* name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

// Three figures, left to right: standing, attacking toward the viewer (weapon and
// shield in front) and attacking away (the shield behind the body).
TEST_F(PcLayerDrawTest, ComposedFiguresMatchTheGoldenFrame)
{
    const int poses[3][2] = {{0, 0}, {32, 0}, {32, 4}};
    std::vector<std::unique_ptr<CPc>> figures;
    for (int i = 0; i < 3; ++i)
    {
        figures.push_back(Dress(30.0f + 50.0f * static_cast<float>(i), 56.0f));
        Pose(*figures.back(), poses[i][0], poses[i][1]);
    }
    CRenderer& r = *rig.renderer;
    r.SetBackgroundColor(0xFF404040);
    r.ClearBackground();
    for (auto& figure : figures)
        figure->Render(view);
    ASSERT_TRUE(r.DrawScene());
    r.Flip(false);
    // The body's middle is body blue, the hat over the head.
    EXPECT_EQ(rig.Pixel(30, 40), 0x2952CEu);
    ExpectMatchesGolden(rig.window, PcDrawGoldenPath("pcfigures.png"));
}

} // namespace
