#include "resource/C3dModelResV1.h"
#include "resource/C3dModelResV2.h"

#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/RsmWriter.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace
{

// Whatever a file holds, a model that loads must be safe to walk: every face points into
// its node's lists and every walk towards the root ends.
void ExpectUsable(const C3dModelRes& model, const char* what)
{
    const auto& nodes = model.GetNodes();
    for (const auto& node : nodes)
    {
        const NodeMesh& mesh = *node->mesh;
        for (const NodeMeshFace& face : mesh.faces)
        {
            for (int c = 0; c < 3; ++c)
            {
                ASSERT_LT(face.vertex[c], mesh.vertices.size()) << what;
                ASSERT_LT(face.texVertex[c], mesh.texVertices.size()) << what;
            }
            ASSERT_LT(face.texture, node->textures.size()) << what;
        }
        ASSERT_EQ(mesh.cornerNormals.size(), mesh.faces.size() * 3) << what;
        size_t steps = 0;
        for (const C3dNodeRes* up = node.get(); up; up = up->parent)
            ASSERT_LE(++steps, nodes.size()) << what;
    }
}

std::vector<fixtures::RsmFile> Seeds()
{
    std::vector<fixtures::RsmFile> seeds;
    for (uint8_t minor = 0; minor <= 5; ++minor)
    {
        fixtures::RsmFile f;
        f.minor = minor;
        f.textures = {"a.bmp", "b.bmp"};
        fixtures::RsmNode child = f.nodes[0];
        child.name = "child";
        child.parent = "node";
        child.textureRefs = {1, 0};
        child.faces.push_back(fixtures::RsmFace{});
        child.faces[1].texture = 1;
        child.rotationKeys = {{0, 0, 0, 0, 1}, {10, 0, 1, 0, 0}};
        f.nodes.push_back(child);
        f.boxes = {fixtures::RsmBox{}};
        seeds.push_back(f);
    }
    for (uint8_t minor = 1; minor <= 3; ++minor)
    {
        fixtures::RsmFile f = seeds.back();
        f.major = 2;
        f.minor = minor;
        for (auto& n : f.nodes)
        {
            n.textureNames = {"a.bmp", "b.bmp"};
            n.textureRefs = {0, 1};
            n.faces[0].groups = {1, 2};
            n.scaleKeys = {{0, 1, 1, 1, 0}};
            n.positionKeys = {{5, 1, 2, 3, 0}};
            if (minor == 3)
                n.textureAnims = {{0, {{1, {{0, 1.0f}, {5, 2.0f}}}}}};
        }
        seeds.push_back(f);
    }
    return seeds;
}

} // namespace

TEST(ModelMutationTest, DamagedFilesAreRefusedOrLoadUsable)
{
    testsupport::MessageBoxRecorder boxes;
    std::mt19937 random(20261213);
    int loaded = 0;
    for (const fixtures::RsmFile& seed : Seeds())
    {
        const std::vector<uint8_t> good = fixtures::RsmBytes(seed);
        for (int round = 0; round < 400; ++round)
        {
            std::vector<uint8_t> bytes = good;
            const int changes = 1 + static_cast<int>(random() % 4);
            for (int c = 0; c < changes; ++c)
            {
                const size_t at = 6 + random() % (bytes.size() - 6);
                switch (random() % 4)
                {
                case 0:
                    bytes[at] = static_cast<uint8_t>(random());
                    break;
                case 1:
                    bytes[at] ^= static_cast<uint8_t>(1u << (random() % 8));
                    break;
                case 2:
                    bytes[at] = 0xFF;
                    break;
                default:
                    bytes.resize(at);
                    break;
                }
                if (bytes.size() <= 6)
                    break;
            }
            std::unique_ptr<C3dModelRes> model;
            if (seed.major == 1)
                model = std::make_unique<C3dModelResV1>();
            else
                model = std::make_unique<C3dModelResV2>();
            const char* what = seed.major == 1 ? "first format" : "second format";
            if (model->LoadFromMemory(bytes.data(), bytes.size(), "damaged"))
            {
                ++loaded;
                ExpectUsable(*model, what);
            }
            else
            {
                EXPECT_TRUE(model->GetNodes().empty()) << what;
            }
        }
    }
    // Some damage (in a vertex or a key value) leaves a usable file.
    EXPECT_GT(loaded, 0);
}
