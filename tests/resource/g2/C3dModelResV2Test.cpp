#include "resource/C3dModelResV2.h"
#include "resource/C3dNodeResV2.h"

#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/RsmWriter.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

using fixtures::RsmFile;
using fixtures::RsmNode;

RsmFile Second(uint8_t minor)
{
    RsmFile f;
    f.major = 2;
    f.minor = minor;
    f.animLength = 60;
    f.frameRate = 24.0f;
    if (minor >= 3)
    {
        f.textures.clear();
        f.nodes[0].textureNames = {"skin.bmp"};
    }
    return f;
}

bool V2Load(C3dModelResV2& model, const RsmFile& f)
{
    const auto bytes = fixtures::RsmBytes(f);
    return model.LoadFromMemory(bytes.data(), bytes.size(), "model\\tower.rsm2");
}

const C3dNodeResV2& V2Node(const C3dModelRes& model, size_t i)
{
    return dynamic_cast<const C3dNodeResV2&>(*model.GetNodes().at(i));
}

} // namespace

TEST(C3dModelResV2Test, EveryParsedMinorReadsHeaderNodesTracksAndBoxes)
{
    for (uint8_t minor : {1, 2, 3})
    {
        SCOPED_TRACE(static_cast<int>(minor));
        RsmFile f = Second(minor);
        f.roots = {"node", "extra"};
        RsmNode& n = f.nodes[0];
        const float transform[12] = {2, 0, 0, 0, 3, 0, 0, 0, 4, 7, 8, 9};
        std::copy(std::begin(transform), std::end(transform), n.matrix);
        n.vertices = {{1, 1, 1}, {2, 0, 0}, {0, 2, 0}};
        n.scaleKeys = {{0, 1, 1, 1, 0}, {10, 2, 2, 2, 0}};
        n.rotationKeys = {{5, 0, 0, 0, 1}};
        n.positionKeys = {{0, 1, 2, 3, 0}, {10, 4, 5, 6, 0}, {20, 7, 8, 9, 0}};
        f.boxes = {fixtures::RsmBox{}};
        C3dModelResV2 model;
        ASSERT_TRUE(V2Load(model, f));
        EXPECT_EQ(model.GetFormatVersion(), 2);
        EXPECT_EQ(model.GetAnimLength(), 60);
        EXPECT_EQ(model.GetFrameRate(), 24.0f);
        EXPECT_EQ(model.GetShadingType(), 2);
        EXPECT_EQ(model.GetAlpha(), 200);
        EXPECT_EQ(model.GetModelName(), "model\\tower.rsm2");
        EXPECT_EQ(model.GetRootNames(), (std::vector<std::string>{"node", "extra"}));
        EXPECT_TRUE(model.GetVideoTextureNames().empty());
        ASSERT_EQ(model.GetNodes().size(), 1u);
        const C3dNodeResV2& node = V2Node(model, 0);
        EXPECT_EQ(node.alpha, 255); // the model's alpha is not copied into 2.x nodes
        EXPECT_EQ(node.textures.size(), 1u);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(node.transform.m[r][c], transform[r * 3 + c]);
        EXPECT_EQ(node.mesh->vertices[0], Vec3f(1, 1, 1)); // stored untransformed
        EXPECT_EQ(node.mesh->texVertices[0].color, 0xFF808080u);
        EXPECT_EQ(node.mesh->faces[0].smoothGroups, std::vector<int32_t>{1});
        EXPECT_EQ(node.scaleTrack.GetKeys().size(), 2u);
        ASSERT_EQ(node.rotationTrack.GetKeys().size(), 1u);
        EXPECT_EQ(node.rotationTrack.GetKeys()[0].frame, 5);
        ASSERT_EQ(node.positionTrack.GetKeys().size(), 3u);
        EXPECT_EQ(node.positionTrack.GetKeys()[2].z, 9.0f);
        ASSERT_EQ(model.GetVolumeBoxes().size(), 1u);
        const C3dVolumeBox& box = model.GetVolumeBoxes()[0];
        EXPECT_EQ(box.size, Vec3f(1, 2, 3)); // nothing added, whatever the flag
        EXPECT_EQ(box.rotation, Vec3f(7, 8, 9));
        EXPECT_EQ(box.flag, 0);
        EXPECT_EQ(box.scene[0], 0.0f); // the file's working space is not kept
    }
}

TEST(C3dModelResV2Test, OtherMinorsLoadAsEmptyModels)
{
    for (uint8_t minor : {0, 4, 9})
    {
        C3dModelResV2 model;
        EXPECT_TRUE(V2Load(model, Second(minor))) << static_cast<int>(minor);
        EXPECT_EQ(model.GetFormatVersion(), 2);
        EXPECT_TRUE(model.GetNodes().empty());
        EXPECT_EQ(model.GetAnimLength(), 0);
        EXPECT_EQ(model.GetFrameRate(), 0.0f);
        EXPECT_EQ(model.GetAlpha(), 255);
    }
}

TEST(C3dModelResV2Test, FacesCarryTheSmoothingGroupsTheirLengthHolds)
{
    RsmFile f = Second(2);
    f.nodes[0].faces.resize(3);
    f.nodes[0].faces[0].groups = {4, 9};
    f.nodes[0].faces[1].groups = {};
    f.nodes[0].faces[2].groups = {3};
    f.nodes[0].faces[2].spareBytes = 2; // bytes past the last whole group are skipped
    f.nodes[0].texVertices.push_back({0xFF000000u, 0.5f, 0.5f}); // read after the faces' vertices
    C3dModelResV2 model;
    ASSERT_TRUE(V2Load(model, f));
    const NodeMesh& mesh = *V2Node(model, 0).mesh;
    EXPECT_EQ(mesh.faces[0].smoothGroups, (std::vector<int32_t>{4, 9}));
    EXPECT_TRUE(mesh.faces[1].smoothGroups.empty());
    EXPECT_EQ(mesh.faces[2].smoothGroups, std::vector<int32_t>{3});
}

TEST(C3dModelResV2Test, ThirdMinorNamesTexturesPerNodeAndKeepsTextureAnimations)
{
    RsmFile f = Second(3);
    RsmNode& n = f.nodes[0];
    n.textureNames = {"skin.bmp", "eyes.bmp"};
    n.textureAnims = {
        {0, {{0, {{0, 1.0f}}}, {3, {{0, 2.0f}, {10, 3.0f}}}}},
        {1, {{7, {{0, 5.0f}}}}},
        {0, {{4, {{2, 9.0f}}}}}, // a second entry for texture 0 replaces the first
    };
    C3dModelResV2 model;
    ASSERT_TRUE(V2Load(model, f));
    const C3dNodeResV2& node = V2Node(model, 0);
    EXPECT_EQ(node.textures.size(), 2u);
    ASSERT_EQ(node.textureAnims.size(), 2u);
    const auto& first = node.textureAnims.at(0).GetChannels();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first.at(4)[0].value, 9.0f);
    EXPECT_EQ(node.textureAnims.at(1).GetChannels().at(7)[0].value, 5.0f); // kept, never evaluated
}

TEST(C3dModelResV2Test, LongNamesAreCutAndUnknownParentsLeaveRoots)
{
    RsmFile f = Second(2);
    const std::string longName(60, 'n');
    f.nodes[0].name = longName;
    RsmNode child;
    child.name = "child";
    child.parent = longName; // cut the same way, so it still finds its parent
    RsmNode stray;
    stray.name = std::string("str\0ay", 6);
    stray.parent = "nowhere";
    f.nodes = {f.nodes[0], child, stray};
    f.roots = {longName};
    C3dModelResV2 model;
    ASSERT_TRUE(V2Load(model, f));
    const std::string cut(39, 'n');
    const auto& nodes = model.GetNodes();
    EXPECT_EQ(nodes[0]->name, cut);
    EXPECT_EQ(model.GetRootNames(), std::vector<std::string>{cut});
    EXPECT_EQ(nodes[1]->parent, nodes[0].get());
    EXPECT_EQ(nodes[0]->children, std::vector<C3dNodeRes*>{nodes[1].get()});
    EXPECT_EQ(nodes[2]->name, "str"); // a name ends at its first 0 byte
    EXPECT_EQ(nodes[2]->parent, nullptr);
    EXPECT_EQ(model.FindNode(cut.c_str()), nodes[0].get());
}

TEST(C3dModelResV2Test, RefusesWhatCannotBeUsed)
{
    struct Case
    {
        const char* what;
        uint8_t minor;
        std::function<void(RsmFile&)> change;
    };
    const Case cases[] = {
        {"face shorter than its fixed part", 2, [](RsmFile& f) { f.nodes[0].faces[0].lengthOverride = 16; }},
        {"negative face length", 3, [](RsmFile& f) { f.nodes[0].faces[0].lengthOverride = -4; }},
        {"face length past the end", 2, [](RsmFile& f) { f.nodes[0].faces[0].lengthOverride = 0x7FFFFFF0; }},
        {"face with too many smoothing groups", 2,
         [](RsmFile& f) { f.nodes[0].faces[0].groups = std::vector<int32_t>(33, 1); }},
        {"texture index past the list", 1, [](RsmFile& f) { f.nodes[0].textureRefs = {1}; }},
        {"negative texture index", 2, [](RsmFile& f) { f.nodes[0].textureRefs = {-2}; }},
        {"face texture past the node's", 3, [](RsmFile& f) { f.nodes[0].faces[0].texture = 1; }},
        {"face vertex past the list", 1, [](RsmFile& f) { f.nodes[0].faces[0].vertex[1] = 3; }},
        {"face texture vertex past the list", 3, [](RsmFile& f) { f.nodes[0].faces[0].texVertex[1] = 7; }},
        {"own parent", 1, [](RsmFile& f) { f.nodes[0].parent = "node"; }},
        {"ring of parents", 2,
         [](RsmFile& f)
         {
             RsmNode b = f.nodes[0];
             b.name = "b";
             b.parent = "c";
             RsmNode c = b;
             c.name = "c";
             c.parent = "b";
             f.nodes.push_back(b);
             f.nodes.push_back(c);
         }},
        {"texture count past the end", 1, [](RsmFile& f) { f.textureCountOverride = 0x40000000; }},
        {"node count past the end", 3, [](RsmFile& f) { f.nodeCountOverride = 0x7FFFFFFF; }},
        {"vertex count past the end", 2, [](RsmFile& f) { f.nodes[0].vertexCountOverride = 0x7FFFFFFF; }},
        {"face count past the end", 1, [](RsmFile& f) { f.nodes[0].faceCountOverride = 0x0AAAAAAB; }},
        {"rotation key count past the end", 3,
         [](RsmFile& f) { f.nodes[0].rotationKeyCountOverride = 0x0CCCCCCD; }},
        {"volume box count past the end", 2, [](RsmFile& f) { f.boxCountOverride = 0x01234567; }},
    };
    for (const Case& c : cases)
    {
        RsmFile f = Second(c.minor);
        c.change(f);
        C3dModelResV2 model;
        EXPECT_FALSE(V2Load(model, f)) << c.what;
        EXPECT_FALSE(model.GetLoadError().empty()) << c.what;
        EXPECT_TRUE(model.GetNodes().empty()) << c.what;
        EXPECT_TRUE(model.GetRootNames().empty()) << c.what;
    }
}

TEST(C3dModelResV2Test, RefusesTheFileCutAtAnyByte)
{
    for (uint8_t minor : {1, 2, 3})
    {
        RsmFile f = Second(minor);
        f.nodes[0].rotationKeys = {{0, 0, 0, 0, 1}};
        f.nodes[0].faces[0].groups = {1, 2};
        if (minor == 3)
            f.nodes[0].textureAnims = {{0, {{1, {{0, 1.0f}}}}}};
        f.boxes = {fixtures::RsmBox{}};
        const auto bytes = fixtures::RsmBytes(f);
        for (size_t size = 6; size < bytes.size(); ++size)
        {
            const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
            C3dModelResV2 model;
            EXPECT_FALSE(model.LoadFromMemory(cut.data(), cut.size(), "cut.rsm2"))
                << int(minor) << " " << size;
        }
        C3dModelResV2 model;
        EXPECT_TRUE(model.LoadFromMemory(bytes.data(), bytes.size(), "whole.rsm2"));
    }
}

TEST(C3dModelResV2Test, WrongMagicShowsTheBox)
{
    testsupport::MessageBoxRecorder boxes;
    RsmFile f = Second(2);
    f.magic = "ORSX";
    C3dModelResV2 model;
    EXPECT_FALSE(V2Load(model, f));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "모델파일이 아닙니다. 형식을 다시한번 확인해주세요.");
}
