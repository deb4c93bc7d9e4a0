#pragma once

#include "foundation/file/CByteReader.h"
#include "foundation/math/Matrix.h"
#include "foundation/math/NodeMesh.h"

#include <cstddef>

// Reads the mesh of one model node field by field and checks it before anything uses
// it. Each step answers null on success, or the reason the data cannot be used.
class ModelMeshReader
{
public:
    enum class FaceLayout
    {
        kShort, // 20 bytes: no smoothing group; the face belongs to group 0
        kFull,  // 24 bytes: one smoothing group
        kSized, // a byte length, then 20 bytes and (length - 20) / 4 smoothing groups
    };

    // More smoothing groups than a face can take part in.
    static constexpr size_t kMaxSmoothGroups = 32;

    // A count, then x, y, z per vertex; each moved by offset as a row vector when given.
    static const char* ReadVertices(CByteReader& in, NodeMesh& mesh, const Matrix* offset);
    // A count, then per texture vertex an ARGB colour (unless withColour is false, when
    // it is white), u and v.
    static const char* ReadTexVertices(CByteReader& in, NodeMesh& mesh, bool withColour);
    static const char* ReadFaces(CByteReader& in, NodeMesh& mesh, FaceLayout layout);
    // Checks every face against the vertex lists and the node's texture count, sorts the
    // faces by texture and computes the normals.
    static const char* Finish(NodeMesh& mesh, size_t textureCount);
};
