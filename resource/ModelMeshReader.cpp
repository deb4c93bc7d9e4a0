#include "resource/ModelMeshReader.h"

#include <algorithm>

namespace
{

constexpr size_t kVertexBytes = 12;
constexpr size_t kFaceHeadBytes = 20;

// A count from the file, checked against the smallest record it announces. Counts of 0
// or less announce nothing.
bool MeshCountFits(CByteReader& in, int32_t count, size_t recordBytes)
{
    return count <= 0 || static_cast<uint64_t>(count) <= in.Remaining() / recordBytes;
}

size_t Count(int32_t count)
{
    return count > 0 ? static_cast<size_t>(count) : 0;
}

void ReadFaceHead(CByteReader& in, NodeMeshFace& face)
{
    for (uint16_t& v : face.vertex)
        in.U16(v);
    for (uint16_t& t : face.texVertex)
        in.U16(t);
    in.U16(face.texture);
    in.Skip(2);
    in.I32(face.twoSided);
}

} // namespace

const char* ModelMeshReader::ReadVertices(CByteReader& in, NodeMesh& mesh, const Matrix* offset)
{
    int32_t count = 0;
    if (!in.I32(count) || !MeshCountFits(in, count, kVertexBytes))
        return "vertex list runs past the end of the file";
    mesh.vertices.resize(Count(count));
    for (Vec3f& v : mesh.vertices)
    {
        in.F32(v.x);
        in.F32(v.y);
        in.F32(v.z);
        if (offset)
            v = offset->TransformPoint(v);
    }
    return nullptr;
}

const char* ModelMeshReader::ReadTexVertices(CByteReader& in, NodeMesh& mesh, bool withColour)
{
    int32_t count = 0;
    if (!in.I32(count) || !MeshCountFits(in, count, withColour ? 12 : 8))
        return "texture vertex list runs past the end of the file";
    mesh.texVertices.resize(Count(count));
    for (NodeMeshTexVertex& t : mesh.texVertices)
    {
        t.color = 0xFFFFFFFFu;
        if (withColour)
            in.U32(t.color);
        in.F32(t.u);
        in.F32(t.v);
    }
    return nullptr;
}

const char* ModelMeshReader::ReadFaces(CByteReader& in, NodeMesh& mesh, FaceLayout layout)
{
    int32_t count = 0;
    const size_t smallest = layout == FaceLayout::kShort  ? 20
                            : layout == FaceLayout::kFull ? 24
                                                          : 4 + kFaceHeadBytes;
    if (!in.I32(count) || !MeshCountFits(in, count, smallest))
        return "face list runs past the end of the file";
    mesh.faces.resize(Count(count));
    for (NodeMeshFace& face : mesh.faces)
    {
        if (layout != FaceLayout::kSized)
        {
            ReadFaceHead(in, face);
            int32_t group = 0;
            if (layout == FaceLayout::kFull)
                in.I32(group);
            face.smoothGroups.assign(1, group);
            continue;
        }
        int32_t length = 0;
        in.I32(length);
        if (!in.Ok())
            return "face list runs past the end of the file";
        if (length < static_cast<int32_t>(kFaceHeadBytes))
            return "face record shorter than its fixed part";
        if (static_cast<uint64_t>(length) > in.Remaining())
            return "face record runs past the end of the file";
        const size_t groups = (static_cast<size_t>(length) - kFaceHeadBytes) / 4;
        if (groups > kMaxSmoothGroups)
            return "face lists too many smoothing groups";
        ReadFaceHead(in, face);
        face.smoothGroups.resize(groups);
        for (int32_t& group : face.smoothGroups)
            in.I32(group);
        in.Skip((static_cast<size_t>(length) - kFaceHeadBytes) % 4);
    }
    return in.Ok() ? nullptr : "face list runs past the end of the file";
}

const char* ModelMeshReader::Finish(NodeMesh& mesh, size_t textureCount)
{
    const size_t vertices = mesh.vertices.size();
    const size_t texVertices = mesh.texVertices.size();
    for (const NodeMeshFace& face : mesh.faces)
    {
        for (int c = 0; c < 3; ++c)
        {
            if (face.vertex[c] >= vertices)
                return "face points past the vertex list";
            if (face.texVertex[c] >= texVertices)
                return "face points past the texture vertex list";
        }
        if (face.texture >= textureCount)
            return "face names a texture the node does not have";
    }
    std::stable_sort(mesh.faces.begin(), mesh.faces.end(),
                     [](const NodeMeshFace& a, const NodeMeshFace& b) { return a.texture < b.texture; });
    mesh.ComputeNormals();
    return nullptr;
}
