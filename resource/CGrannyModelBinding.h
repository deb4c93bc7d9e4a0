#pragma once

#include "resource/IGrannyRuntime.h"

#include <cstdint>
#include <string>
#include <vector>

// The first model of a skinned-model file bound for drawing: its instance, its world pose
// and one entry per mesh (binding to the skeleton, deformer or vertex copy, index copy and
// materials). Frees what it holds through the runtime that made it.
class CGrannyModelBinding
{
public:
    struct lcMesh
    {
        GrannyHandle mesh = nullptr;
        std::string name;
        GrannyHandle binding = nullptr;
        GrannyHandle deformer = nullptr; // null for a rigid mesh (or one no deformer fits)
        bool rigid = false;
        int32_t vertexCount = 0;
        std::vector<uint16_t> indices;
        std::vector<float> vertices; // rigid meshes only: 8 floats per vertex
        int32_t materialCount = 0;
        // Per material: the texture entry whose name matches its diffuse texture, or -1.
        std::vector<int32_t> materialTextures;
        int32_t firstGroupMaterial = -1;

        int32_t TriangleCount() const { return static_cast<int32_t>(indices.size() / 3); }
    };

    // What binding a model found out about its meshes.
    struct lcSizes
    {
        int32_t largestBones = 0;
        int32_t largestDeformBytes = 0;
        bool deformerMissing = false;
    };

    CGrannyModelBinding() = default;
    ~CGrannyModelBinding();
    CGrannyModelBinding(const CGrannyModelBinding&) = delete;
    CGrannyModelBinding& operator=(const CGrannyModelBinding&) = delete;

    // Binds the model. With textureNames, rigid vertices are copied and materials matched
    // against those names byte for byte; without, neither. False when the runtime cannot
    // make an instance or a pose.
    bool Bind(const GrannyModelInfo& model, const std::vector<std::string>* textureNames, lcSizes& sizes);
    void Free();
    // Forgets every handle without asking the runtime (which may be gone at exit).
    void Abandon();

    // Binds every mesh again from one skeleton to another.
    void Rebind(GrannyHandle fromSkeleton, GrannyHandle toSkeleton);

    GrannyHandle GetInstance() const { return m_instance; }
    GrannyHandle GetWorldPose() const { return m_worldPose; }
    int32_t GetBoneCount() const { return m_boneCount; }
    std::vector<lcMesh>& Meshes() { return m_meshes; }
    const std::vector<lcMesh>& Meshes() const { return m_meshes; }

private:
    IGrannyRuntime* m_runtime = nullptr;
    GrannyHandle m_instance = nullptr;
    GrannyHandle m_worldPose = nullptr;
    int32_t m_boneCount = 0;
    std::vector<lcMesh> m_meshes;
};
