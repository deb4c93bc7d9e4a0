#include "foundation/math/NodeMesh.h"

#include <algorithm>

namespace
{

bool SharesGroup(const NodeMeshFace& face, int32_t group)
{
    return std::find(face.smoothGroups.begin(), face.smoothGroups.end(), group) != face.smoothGroups.end();
}

} // namespace

bool NodeMesh::ComputeNormals()
{
    const size_t faceCount = faces.size();
    const size_t vertexCount = vertices.size();
    faceNormals.assign(faceCount, Vec3f{});
    cornerNormals.assign(faceCount * 3, Vec3f{});

    std::vector<bool> usable(faceCount, false);
    bool allValid = true;
    for (size_t f = 0; f < faceCount; ++f)
    {
        const NodeMeshFace& face = faces[f];
        if (face.vertex[0] >= vertexCount || face.vertex[1] >= vertexCount || face.vertex[2] >= vertexCount)
        {
            allValid = false;
            continue;
        }
        usable[f] = true;
        const Vec3f& p0 = vertices[face.vertex[0]];
        const Vec3f& p1 = vertices[face.vertex[1]];
        const Vec3f& p2 = vertices[face.vertex[2]];
        faceNormals[f] = (p1 - p2).Cross(p0 - p2).Normalized();
    }

    std::vector<std::vector<size_t>> facesOfVertex(vertexCount);
    for (size_t f = 0; f < faceCount; ++f)
    {
        if (!usable[f])
            continue;
        for (uint16_t v : faces[f].vertex)
            facesOfVertex[v].push_back(f);
    }

    for (size_t f = 0; f < faceCount; ++f)
    {
        if (!usable[f])
            continue;
        const NodeMeshFace& face = faces[f];
        for (int c = 0; c < 3; ++c)
        {
            Vec3f sum;
            for (size_t g : facesOfVertex[face.vertex[c]])
                for (int32_t group : face.smoothGroups)
                    if (SharesGroup(faces[g], group))
                        sum += faceNormals[g];
            cornerNormals[f * 3 + c] = sum.Normalized();
        }
    }
    return allValid;
}

void NodeMesh::Clear()
{
    std::vector<Vec3f>().swap(vertices);
    std::vector<NodeMeshFace>().swap(faces);
    std::vector<NodeMeshTexVertex>().swap(texVertices);
    std::vector<Vec3f>().swap(faceNormals);
    std::vector<Vec3f>().swap(cornerNormals);
    for (auto& list : indexLists)
        std::vector<int32_t>().swap(list);
}
