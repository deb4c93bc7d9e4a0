#include "foundation/math/NodeMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{

constexpr float kNodeMeshTol = 1e-5f;

NodeMeshFace Face(uint16_t a, uint16_t b, uint16_t c, std::vector<int32_t> groups)
{
    NodeMeshFace face;
    face.vertex[0] = a;
    face.vertex[1] = b;
    face.vertex[2] = c;
    face.smoothGroups = std::move(groups);
    return face;
}

void NodeMeshExpectVec(const Vec3f& actual, const Vec3f& expected)
{
    EXPECT_NEAR(actual.x, expected.x, kNodeMeshTol);
    EXPECT_NEAR(actual.y, expected.y, kNodeMeshTol);
    EXPECT_NEAR(actual.z, expected.z, kNodeMeshTol);
}

// A square folded 90 degrees along the edge 1-2: one face in the xy plane, one in the yz
// plane.
NodeMesh FoldedPair(int32_t groupA, int32_t groupB)
{
    NodeMesh mesh;
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 1}};
    mesh.faces.push_back(Face(0, 1, 2, {groupA}));
    mesh.faces.push_back(Face(1, 3, 2, {groupB}));
    return mesh;
}

TEST(NodeMesh, FaceNormalFollowsTheCornerOrder)
{
    NodeMesh mesh;
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh.faces.push_back(Face(0, 1, 2, {0}));
    ASSERT_TRUE(mesh.ComputeNormals());
    // (P1 - P2) x (P0 - P2) for this winding points down -z.
    NodeMeshExpectVec(mesh.faceNormals[0], {0, 0, -1});
    for (int c = 0; c < 3; ++c)
        NodeMeshExpectVec(mesh.GetCornerNormal(0, c), {0, 0, -1});
}

TEST(NodeMesh, CoplanarNeighboursInOneGroupShareCornerNormals)
{
    NodeMesh mesh;
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    mesh.faces.push_back(Face(0, 1, 2, {1}));
    mesh.faces.push_back(Face(0, 2, 3, {1}));
    ASSERT_TRUE(mesh.ComputeNormals());
    NodeMeshExpectVec(mesh.GetCornerNormal(0, 0), mesh.GetCornerNormal(1, 0));
    NodeMeshExpectVec(mesh.GetCornerNormal(0, 2), mesh.GetCornerNormal(1, 1));
}

TEST(NodeMesh, SmoothingGroupsDecideWhichNeighboursBlend)
{
    NodeMesh apart = FoldedPair(1, 2);
    ASSERT_TRUE(apart.ComputeNormals());
    NodeMeshExpectVec(apart.GetCornerNormal(0, 1), apart.faceNormals[0]);
    NodeMeshExpectVec(apart.GetCornerNormal(1, 0), apart.faceNormals[1]);

    NodeMesh together = FoldedPair(1, 1);
    ASSERT_TRUE(together.ComputeNormals());
    Vec3f blended = (together.faceNormals[0] + together.faceNormals[1]).Normalized();
    NodeMeshExpectVec(together.GetCornerNormal(0, 1), blended); // shared vertex 1
    NodeMeshExpectVec(together.GetCornerNormal(1, 0), blended);
    NodeMeshExpectVec(together.GetCornerNormal(0, 0), together.faceNormals[0]); // vertex 0 is not shared
}

TEST(NodeMesh, ANeighbourCountsOncePerSharedGroup)
{
    NodeMesh mesh = FoldedPair(1, 1);
    mesh.faces[0].smoothGroups = {1, 2};
    mesh.faces[1].smoothGroups = {1, 2};
    ASSERT_TRUE(mesh.ComputeNormals());
    // Both faces count twice, so the blend is still the even one.
    Vec3f blended = (mesh.faceNormals[0] + mesh.faceNormals[1]).Normalized();
    NodeMeshExpectVec(mesh.GetCornerNormal(0, 1), blended);

    mesh.faces[1].smoothGroups = {2, 3};
    ASSERT_TRUE(mesh.ComputeNormals());
    // Face 0 (groups 1, 2) sees itself twice and face 1 once.
    Vec3f weighted = (mesh.faceNormals[0] * 2.0f + mesh.faceNormals[1]).Normalized();
    NodeMeshExpectVec(mesh.GetCornerNormal(0, 1), weighted);
}

TEST(NodeMesh, DegenerateFacesAndCancellingSumsStayZero)
{
    NodeMesh mesh;
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}};
    mesh.faces.push_back(Face(0, 1, 2, {0})); // collinear: zero area
    mesh.faces.push_back(Face(0, 1, 3, {0}));
    mesh.faces.push_back(Face(0, 3, 1, {0})); // the same triangle turned over
    ASSERT_TRUE(mesh.ComputeNormals());
    NodeMeshExpectVec(mesh.faceNormals[0], {0, 0, 0});
    for (const Vec3f& n : mesh.cornerNormals)
        ASSERT_TRUE(std::isfinite(n.x) && std::isfinite(n.y) && std::isfinite(n.z));
    NodeMeshExpectVec(mesh.GetCornerNormal(1, 0), {0, 0, 0});
}

TEST(NodeMesh, RefusesFacesPointingPastTheVertices)
{
    NodeMesh mesh;
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh.faces.push_back(Face(0, 1, 2, {0}));
    mesh.faces.push_back(Face(0, 1, 3, {0}));
    EXPECT_FALSE(mesh.ComputeNormals());
    NodeMeshExpectVec(mesh.faceNormals[1], {0, 0, 0});
    NodeMeshExpectVec(mesh.GetCornerNormal(0, 0), {0, 0, -1}); // the bad face does not join the blend
    ASSERT_EQ(mesh.cornerNormals.size(), 6u);
}

TEST(NodeMesh, ClearEmptiesEverything)
{
    NodeMesh mesh = FoldedPair(1, 1);
    mesh.indexLists[5].push_back(3);
    mesh.ComputeNormals();
    mesh.Clear();
    EXPECT_EQ(mesh.GetVertexCount(), 0u);
    EXPECT_EQ(mesh.GetFaceCount(), 0u);
    EXPECT_TRUE(mesh.faceNormals.empty());
    EXPECT_TRUE(mesh.cornerNormals.empty());
    EXPECT_TRUE(mesh.indexLists[5].empty());
}


// The corner normals by their definition, looking at every neighbour of every corner.
std::vector<Vec3f> CornerNormalsByDefinition(const NodeMesh& mesh)
{
    std::vector<Vec3f> result(mesh.faces.size() * 3);
    for (size_t f = 0; f < mesh.faces.size(); ++f)
        for (int c = 0; c < 3; ++c)
        {
            Vec3f sum;
            for (size_t g = 0; g < mesh.faces.size(); ++g)
                for (uint16_t v : mesh.faces[g].vertex)
                {
                    if (v != mesh.faces[f].vertex[c])
                        continue;
                    for (int32_t group : mesh.faces[f].smoothGroups)
                    {
                        const auto& other = mesh.faces[g].smoothGroups;
                        if (std::find(other.begin(), other.end(), group) != other.end())
                            sum += mesh.faceNormals[g];
                    }
                }
            result[f * 3 + c] = sum.Normalized();
        }
    return result;
}

TEST(NodeMesh, CornerNormalsMatchTheirDefinitionOnASharedMesh)
{
    // A small grid of vertices with faces picking repeated corners and overlapping,
    // sometimes repeated, smoothing groups.
    NodeMesh mesh;
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % range;
    };
    for (int i = 0; i < 12; ++i)
        mesh.vertices.push_back({float(next(7)), float(next(5)), float(next(3))});
    for (int f = 0; f < 80; ++f)
    {
        std::vector<int32_t> groups;
        for (uint32_t n = next(4); n > 0; --n)
            groups.push_back(int32_t(next(5)) - 1);
        mesh.faces.push_back(Face(uint16_t(next(12)), uint16_t(next(12)), uint16_t(next(12)), groups));
    }
    ASSERT_TRUE(mesh.ComputeNormals());
    const std::vector<Vec3f> expected = CornerNormalsByDefinition(mesh);
    for (size_t i = 0; i < expected.size(); ++i)
        NodeMeshExpectVec(mesh.cornerNormals[i], expected[i]);
}

TEST(NodeMesh, ManyFacesOnOneVertexStayLinear)
{
    // Every face shares vertex 0: looking at every neighbour of every corner would take
    // billions of steps here.
    NodeMesh mesh;
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh.faces.assign(60000, Face(0, 1, 2, {1, 2}));
    ASSERT_TRUE(mesh.ComputeNormals());
    NodeMeshExpectVec(mesh.GetCornerNormal(59999, 0), {0, 0, -1});
}

} // namespace
