#pragma once

#include "foundation/math/NodeMeshFace.h"
#include "foundation/math/NodeMeshTexVertex.h"
#include "foundation/math/Vec3f.h"

#include <array>
#include <cstdint>
#include <vector>

// The mesh of a 3D model node: positions, texture vertices and faces as the model loader
// fills them, and the face and corner normals that ComputeNormals derives from them.
class NodeMesh
{
public:
    std::vector<Vec3f> vertices;
    std::vector<NodeMeshFace> faces;
    std::vector<NodeMeshTexVertex> texVertices;
    // One per face, and three per face (corner c of face f at 3f + c); empty until
    // ComputeNormals runs.
    std::vector<Vec3f> faceNormals;
    std::vector<Vec3f> cornerNormals;
    // Index lists kept for the loader's own use.
    std::array<std::vector<int32_t>, 32> indexLists;

    size_t GetVertexCount() const { return vertices.size(); }
    size_t GetFaceCount() const { return faces.size(); }
    size_t GetTexVertexCount() const { return texVertices.size(); }

    const Vec3f& GetCornerNormal(size_t face, int corner) const { return cornerNormals[face * 3 + corner]; }

    // Face normals, then per corner the normalised sum of the normals of the faces around
    // the corner's vertex that share a smoothing group with the face (a neighbour counts
    // once per shared group). A face with a vertex index past the vertex count keeps zero
    // normals and takes no part in its neighbours' sums; the result is then false.
    // Degenerate faces and sums of length zero give the zero vector.
    bool ComputeNormals();

    // Frees every array and list and sets the counts to zero.
    void Clear();
};
