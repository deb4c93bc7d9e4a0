#include "foundation/math/NodeMesh.h"

#include <algorithm>
#include <unordered_map>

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

    // Sum the face normals per (vertex, smoothing group) once, then build each corner from
    // the sums of its face's groups. Looking at every neighbour of every corner instead
    // grows with the square of the faces sharing a vertex, which a hostile model can make
    // take minutes.
    std::unordered_map<uint64_t, Vec3f> groupSums;
    auto key = [](uint16_t vertex, int32_t group) {
        return (static_cast<uint64_t>(vertex) << 32) | static_cast<uint32_t>(group);
    };
    std::vector<int32_t> distinct;
    for (size_t f = 0; f < faceCount; ++f)
    {
        if (!usable[f])
            continue;
        distinct = faces[f].smoothGroups;
        std::sort(distinct.begin(), distinct.end());
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        for (uint16_t v : faces[f].vertex)
            for (int32_t group : distinct)
                groupSums[key(v, group)] += faceNormals[f];
    }

    for (size_t f = 0; f < faceCount; ++f)
    {
        if (!usable[f])
            continue;
        const NodeMeshFace& face = faces[f];
        for (int c = 0; c < 3; ++c)
        {
            Vec3f sum;
            for (int32_t group : face.smoothGroups)
            {
                auto it = groupSums.find(key(face.vertex[c], group));
                if (it != groupSums.end())
                    sum += it->second;
            }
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
