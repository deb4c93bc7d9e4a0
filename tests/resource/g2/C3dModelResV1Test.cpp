#include "resource/C3dModelResV1.h"
#include "resource/C3dNodeResV1.h"
#include "resource/CResMgr.h"

#include "tests/resource/ResourceFolderTest.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/RsmWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{

using fixtures::RsmFile;
using fixtures::RsmNode;

bool V1Load(C3dModelResV1& model, const RsmFile& f, const char* name = "model\\house.rsm")
{
    const auto bytes = fixtures::RsmBytes(f);
    return model.LoadFromMemory(bytes.data(), bytes.size(), name);
}

RsmFile WithMinor(uint8_t minor)
{
    RsmFile f;
    f.minor = minor;
    f.boxes = {fixtures::RsmBox{}};
    return f;
}

const C3dNodeResV1& V1Node(const C3dModelRes& model, size_t i)
{
    return dynamic_cast<const C3dNodeResV1&>(*model.GetNodes().at(i));
}

} // namespace

TEST(C3dModelResV1Test, EveryMinorLoadsWithItsOwnLayout)
{
    struct Case
    {
        uint8_t minor;
        uint8_t alpha;
        uint32_t texColour;
        int32_t group;
        size_t boxes;
        float boxX; // half extent x after loading
        int32_t flag;
    };
    // The fixture writes one box of extents (1, 2, 3) and flag 0 wherever the layout has
    // boxes; 1.0 and 1.1 files announce it and hold none.
    const Case cases[] = {
        {0, 255, 0xFF808080u, 1, 0, 0.0f, 0}, {1, 255, 0xFFFFFFFFu, 0, 0, 0.0f, 0},
        {2, 255, 0xFF808080u, 1, 1, 1.0f, 0}, {3, 255, 0xFF808080u, 1, 1, 4.0f, 0},
        {4, 200, 0xFF808080u, 1, 1, 4.0f, 0}, {5, 200, 0xFF808080u, 1, 1, 4.0f, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.minor));
        C3dModelResV1 model;
        ASSERT_TRUE(V1Load(model, WithMinor(c.minor)));
        EXPECT_EQ(model.GetFormatVersion(), 1);
        EXPECT_EQ(model.GetAnimLength(), 100);
        EXPECT_EQ(model.GetShadingType(), 2);
        EXPECT_EQ(model.GetAlpha(), c.alpha);
        EXPECT_EQ(model.GetModelName(), "model\\house.rsm");
        EXPECT_EQ(model.GetRootNames(), std::vector<std::string>{"node"});
        ASSERT_EQ(model.GetNodes().size(), 1u);
        const C3dNodeResV1& node = V1Node(model, 0);
        EXPECT_EQ(node.alpha, c.alpha);
        EXPECT_EQ(node.model, &model);
        EXPECT_EQ(node.textures.size(), 1u);
        ASSERT_EQ(node.mesh->texVertices.size(), 3u);
        EXPECT_EQ(node.mesh->texVertices[0].color, c.texColour);
        ASSERT_EQ(node.mesh->faces.size(), 1u);
        EXPECT_EQ(node.mesh->faces[0].smoothGroups, std::vector<int32_t>{c.group});
        ASSERT_EQ(model.GetVolumeBoxes().size(), c.boxes);
        if (c.boxes)
        {
            const C3dVolumeBox& box = model.GetVolumeBoxes()[0];
            EXPECT_EQ(box.size.x, c.boxX);
            EXPECT_EQ(box.size.y, 2.0f);
            EXPECT_EQ(box.size.z, c.boxX + 2.0f);
            EXPECT_EQ(box.position, Vec3f(4, 5, 6));
            EXPECT_EQ(box.rotation, Vec3f(7, 8, 9));
            EXPECT_EQ(box.flag, c.flag);
        }
    }
}

TEST(C3dModelResV1Test, BoxWithFlagSetKeepsItsExtents)
{
    RsmFile f = WithMinor(3);
    f.boxes[0].flag = 1;
    C3dModelResV1 model;
    ASSERT_TRUE(V1Load(model, f));
    EXPECT_EQ(model.GetVolumeBoxes()[0].size, Vec3f(1, 2, 3));
    EXPECT_EQ(model.GetVolumeBoxes()[0].flag, 1);
}

TEST(C3dModelResV1Test, MovesVerticesByTheOffsetMatrixAndKeepsThePlacement)
{
    RsmFile f;
    RsmNode& n = f.nodes[0];
    // A quarter turn about z (x goes to y) and a move by (10, 20, 30).
    const float offset[12] = {0, 1, 0, -1, 0, 0, 0, 0, 1, 10, 20, 30};
    std::copy(std::begin(offset), std::end(offset), n.matrix);
    n.vertices = {{1, 0, 0}, {0, 2, 0}, {0, 0, 3}};
    n.position[0] = 5;
    n.rotationAngle = 0.5f;
    n.rotationAxis[1] = 0;
    n.rotationAxis[2] = 1;
    n.scale[1] = 4;
    n.rotationKeys = {{0, 0, 0, 0, 1}, {50, 0, 0, std::sin(0.25f), std::cos(0.25f)}};
    C3dModelResV1 model;
    ASSERT_TRUE(V1Load(model, f));
    const C3dNodeResV1& node = V1Node(model, 0);
    EXPECT_EQ(node.mesh->vertices[0], Vec3f(10, 21, 30));
    EXPECT_EQ(node.mesh->vertices[1], Vec3f(8, 20, 30));
    EXPECT_EQ(node.mesh->vertices[2], Vec3f(10, 20, 33));
    EXPECT_EQ(node.position, Vec3f(5, 0, 0));
    EXPECT_EQ(node.rotationAngle, 0.5f);
    EXPECT_EQ(node.rotationAxis, Vec3f(0, 0, 1));
    EXPECT_EQ(node.scale, Vec3f(1, 4, 1));
    ASSERT_EQ(node.rotationTrack.GetKeys().size(), 2u);
    EXPECT_EQ(node.rotationTrack.GetKeys()[1].frame, 50);
    EXPECT_TRUE(node.positionTrack.GetKeys().empty());
}

TEST(C3dModelResV1Test, SortsFacesByTextureAndComputesNormals)
{
    RsmFile f;
    f.textures = {"a.bmp", "b.bmp", "c.bmp"};
    RsmNode& n = f.nodes[0];
    n.textureRefs = {0, 1, 2};
    n.faces = {fixtures::RsmFace{}, fixtures::RsmFace{}, fixtures::RsmFace{}};
    const uint16_t order[] = {2, 0, 1};
    for (int i = 0; i < 3; ++i)
    {
        n.faces[i].texture = order[i];
        n.faces[i].twoSided = order[i] * 10;
    }
    C3dModelResV1 model;
    ASSERT_TRUE(V1Load(model, f));
    const NodeMesh& mesh = *V1Node(model, 0).mesh;
    for (uint16_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(mesh.faces[i].texture, i);
        EXPECT_EQ(mesh.faces[i].twoSided, i * 10); // the whole record moves with its index
    }
    ASSERT_EQ(mesh.faceNormals.size(), 3u);
    // (b - c) x (a - c) for a = (0,0,0), b = (1,0,0), c = (0,1,0).
    EXPECT_EQ(mesh.faceNormals[0], Vec3f(0, 0, -1));
    EXPECT_EQ(mesh.GetCornerNormal(2, 1), Vec3f(0, 0, -1));
}

TEST(C3dModelResV1Test, LinksTheNodeTreeAndFindsTheFirstOfTwoNames)
{
    RsmFile f;
    RsmNode root;
    root.name = "root";
    RsmNode arm;
    arm.name = "arm";
    arm.parent = "root";
    RsmNode twin = arm; // a second "arm", hanging under the first one
    twin.parent = "arm";
    twin.vertices.push_back({5, 5, 5});
    RsmNode stray;
    stray.name = "stray";
    stray.parent = "nowhere";
    f.root = "root";
    f.nodes = {arm, root, twin, stray};
    C3dModelResV1 model;
    ASSERT_TRUE(V1Load(model, f));
    const auto& nodes = model.GetNodes();
    C3dNodeRes* foundRoot = model.FindNode("root");
    ASSERT_EQ(foundRoot, nodes[1].get());
    EXPECT_EQ(model.FindNode("arm"), nodes[0].get());
    EXPECT_EQ(model.FindNode("ARM"), nullptr);
    EXPECT_EQ(model.FindNode("ar"), nullptr);
    EXPECT_EQ(nodes[0]->parent, foundRoot);
    EXPECT_EQ(foundRoot->children, std::vector<C3dNodeRes*>{nodes[0].get()});
    EXPECT_EQ(nodes[2]->parent, nodes[0].get());
    EXPECT_EQ(nodes[3]->parent, nullptr);
    EXPECT_EQ(foundRoot->parent, nullptr);
    // The mesh filed under a repeated name is the later node's.
    EXPECT_EQ(model.GetMeshes().at("arm"), nodes[2]->mesh.get());
    EXPECT_EQ(model.GetMeshes().at("arm")->vertices.size(), 4u);
    std::vector<std::string> roots;
    model.ForEachRootName([&](const std::string& name) { roots.push_back(name); });
    EXPECT_EQ(roots, std::vector<std::string>{"root"});
}

TEST(C3dModelResV1Test, VideoTexturesAreNamesHoldingLowerCaseBik)
{
    RsmFile f;
    f.textures = {"wall.bmp", "tv.bik", "screen.bik.bmp", "LOUD.BIK"};
    C3dModelResV1 model;
    ASSERT_TRUE(V1Load(model, f));
    EXPECT_EQ(model.GetVideoTextureNames(), (std::vector<std::string>{"tv.bik", "screen.bik.bmp"}));
    std::vector<std::pair<std::string, Vec3f>> seen;
    model.RegisterVideoTextures(
        1, 2, 3, [&](const std::string& name, const Vec3f& at) { seen.emplace_back(name, at); });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].first, "screen.bik.bmp");
    EXPECT_EQ(seen[1].second, Vec3f(1, 2, 3));

    C3dModelResV1 plain;
    ASSERT_TRUE(V1Load(plain, RsmFile{}));
    plain.RegisterVideoTextures(1, 2, 3, [&](const std::string&, const Vec3f&) { ADD_FAILURE(); });
}

TEST(C3dModelResV1Test, WrongMagicAndVersionsShowTheirBox)
{
    struct Case
    {
        const char* what;
        std::function<void(RsmFile&)> change;
        const char* box;
        int32_t version;
    };
    const char* notModel = "모델파일이 아닙니다. 형식을 다시한번 확인해주세요.";
    const char* badVersion = "지원되지 않는 버젼입니다. 내용물이 깨져있을 수 있습니다";
    const Case cases[] = {
        {"magic", [](RsmFile& f) { f.magic = "GRSM"; }, notModel, 0},
        {"1.6", [](RsmFile& f) { f.minor = 6; }, badVersion, 1},
        {"2.0",
         [](RsmFile& f)
         {
             f.major = 2;
             f.minor = 0;
         },
         badVersion, 2},
    };
    for (const Case& c : cases)
    {
        testsupport::MessageBoxRecorder boxes;
        RsmFile f;
        c.change(f);
        C3dModelResV1 model;
        EXPECT_FALSE(V1Load(model, f)) << c.what;
        ASSERT_EQ(boxes.Boxes().size(), 1u) << c.what;
        EXPECT_EQ(boxes.Boxes()[0].text, c.box) << c.what;
        EXPECT_EQ(model.GetFormatVersion(), c.version) << c.what;
        EXPECT_TRUE(model.GetNodes().empty());
    }
}

TEST(C3dModelResV1Test, RefusesReferencesAndCountsTheDataCannotHold)
{
    struct Case
    {
        const char* what;
        std::function<void(RsmFile&)> change;
    };
    const Case cases[] = {
        {"texture reference past the list", [](RsmFile& f) { f.nodes[0].textureRefs = {1}; }},
        {"negative texture reference", [](RsmFile& f) { f.nodes[0].textureRefs = {-1}; }},
        {"face vertex past the list", [](RsmFile& f) { f.nodes[0].faces[0].vertex[2] = 3; }},
        {"face texture vertex past the list", [](RsmFile& f) { f.nodes[0].faces[0].texVertex[0] = 3; }},
        {"face texture past the node's", [](RsmFile& f) { f.nodes[0].faces[0].texture = 1; }},
        {"node is its own parent", [](RsmFile& f) { f.nodes[0].parent = "node"; }},
        {"two nodes are each other's parent",
         [](RsmFile& f)
         {
             f.nodes.push_back(f.nodes[0]);
             f.nodes[0].parent = "other";
             f.nodes[1].name = "other";
             f.nodes[1].parent = "node";
         }},
        {"texture count past the end", [](RsmFile& f) { f.textureCountOverride = 0x7FFFFFFF; }},
        {"node count past the end", [](RsmFile& f) { f.nodeCountOverride = 2; }},
        {"huge node count", [](RsmFile& f) { f.nodeCountOverride = 0x40000000; }},
        {"vertex count past the end", [](RsmFile& f) { f.nodes[0].vertexCountOverride = 0x15555556; }},
        {"face count past the end", [](RsmFile& f) { f.nodes[0].faceCountOverride = 0x0AAAAAAB; }},
        {"rotation key count past the end",
         [](RsmFile& f) { f.nodes[0].rotationKeyCountOverride = 0x0CCCCCCD; }},
        {"volume box count past the end", [](RsmFile& f) { f.boxCountOverride = 0x06666667; }},
    };
    for (const Case& c : cases)
    {
        RsmFile f = WithMinor(3);
        c.change(f);
        C3dModelResV1 model;
        EXPECT_FALSE(V1Load(model, f)) << c.what;
        EXPECT_FALSE(model.GetLoadError().empty()) << c.what;
        EXPECT_TRUE(model.GetNodes().empty()) << c.what;
        EXPECT_TRUE(model.GetMeshes().empty()) << c.what;
    }
}

TEST(C3dModelResV1Test, RefusesTheFileCutAtAnyByte)
{
    RsmFile f = WithMinor(5);
    f.nodes[0].rotationKeys = {{0, 0, 0, 0, 1}};
    const auto bytes = fixtures::RsmBytes(f);
    for (size_t size = 0; size < bytes.size(); ++size)
    {
        testsupport::MessageBoxRecorder boxes;
        const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
        C3dModelResV1 model;
        EXPECT_FALSE(model.LoadFromMemory(cut.data(), cut.size(), "cut.rsm")) << size;
    }
    C3dModelResV1 model;
    EXPECT_TRUE(model.LoadFromMemory(bytes.data(), bytes.size(), "whole.rsm"));
}

TEST(C3dModelResV1Test, ResetEmptiesTheModelButKeepsItsHeader)
{
    RsmFile f = WithMinor(4);
    f.textures = {"tv.bik"};
    C3dModelResV1 model;
    ASSERT_TRUE(V1Load(model, f));
    model.Reset();
    EXPECT_TRUE(model.GetNodes().empty());
    EXPECT_TRUE(model.GetRootNames().empty());
    EXPECT_TRUE(model.GetMeshes().empty());
    EXPECT_TRUE(model.GetVolumeBoxes().empty());
    EXPECT_TRUE(model.GetVideoTextureNames().empty());
    EXPECT_EQ(model.GetModelName(), "model\\house.rsm");
    EXPECT_EQ(model.GetAlpha(), 200);
}

class ModelResourceTest : public ResourceFolderTest
{
};

TEST_F(ModelResourceTest, ManagerLoadsModelsFromTheModelFolderByExtension)
{
    ASSERT_TRUE(WriteData("model/house.rsm", fixtures::RsmBytes(RsmFile{})));
    RsmFile v2;
    v2.major = 2;
    v2.minor = 1;
    ASSERT_TRUE(WriteData("model/tower.rsm2", fixtures::RsmBytes(v2)));
    auto* first = dynamic_cast<C3dModelResV1*>(CResMgr::GetInstance()->Get("house.rsm"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetNodes().size(), 1u);
    auto* second = dynamic_cast<C3dModelRes*>(CResMgr::GetInstance()->Get("tower.rsm2"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetFormatVersion(), 2);
    EXPECT_EQ(dynamic_cast<C3dModelResV1*>(second), nullptr);
    EXPECT_EQ(CResMgr::GetInstance()->Get("missing.rsm"), nullptr);
}
