#pragma once

#include "platform/system/TestAccess.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A handle of the skinned-model runtime (file, model, instance, pose, binding, deformer,
// animation, control); null is "none". Only the runtime knows what it points at.
using GrannyHandle = void*;

struct GrannyTextureInfo
{
    std::string fileName;     // as stored in the model file
    int32_t textureType = 0;  // 0: a colour map
    int32_t imageCount = 1;
    int32_t width = 0;
    int32_t height = 0;
};

struct GrannyModelInfo
{
    GrannyHandle model = nullptr;
    GrannyHandle skeleton = nullptr;
    int32_t boneCount = 0;
    std::vector<GrannyHandle> meshes; // the meshes of the model's mesh bindings, in order
};

struct GrannyFileInfo
{
    std::vector<GrannyTextureInfo> textures;
    std::vector<GrannyModelInfo> models;
    std::vector<GrannyHandle> skeletons;
    std::vector<GrannyHandle> animations;
};

// The skinned-model runtime the 3D monsters are drawn and animated with. Its library and
// file format are a vendor's and are not available on this platform: the runtime in use
// here answers IsAvailable false and every operation with nothing, so model loads fail.
// Another skinned-model library can be put in its place by overriding these operations;
// tests install fakes. Vertices come in one layout: position, normal (3 floats each)
// and u, v, 32 bytes per vertex.
class IGrannyRuntime
{
public:
    static constexpr size_t kVertexFloats = 8;
    static constexpr int32_t kColourMapTexture = 0;

    virtual ~IGrannyRuntime() = default;

    virtual bool IsAvailable() const { return false; }
    virtual bool VersionsMatch(int32_t /*major*/, int32_t /*minor*/, int32_t /*customization*/, int32_t /*build*/)
    {
        return false;
    }

    // Files.
    virtual GrannyHandle ReadEntireFileFromMemory(size_t /*size*/, const void* /*data*/) { return nullptr; }
    virtual bool GetFileInfo(GrannyHandle /*file*/, GrannyFileInfo& /*out*/) { return false; }
    virtual void FreeFileSection(GrannyHandle /*file*/, int32_t /*section*/) {}
    virtual void FreeFile(GrannyHandle /*file*/) {}

    // Textures: image 0, mip level 0 as red, green, blue, alpha bytes with the stride given.
    virtual bool TextureHasAlpha(GrannyHandle /*file*/, size_t /*texture*/) { return false; }
    virtual bool CopyTextureImage(GrannyHandle /*file*/, size_t /*texture*/, int32_t /*stride*/, uint8_t* /*rgba*/)
    {
        return false;
    }

    // Models, poses and skeletons.
    virtual GrannyHandle InstantiateModel(GrannyHandle /*model*/) { return nullptr; }
    virtual void FreeModelInstance(GrannyHandle /*instance*/) {}
    virtual GrannyHandle GetSourceSkeleton(GrannyHandle /*instance*/) { return nullptr; }
    virtual int32_t GetSkeletonBoneCount(GrannyHandle /*skeleton*/) { return 0; }
    virtual GrannyHandle NewWorldPose(int32_t /*bones*/) { return nullptr; }
    virtual void FreeWorldPose(GrannyHandle /*pose*/) {}
    virtual GrannyHandle NewLocalPose(int32_t /*bones*/) { return nullptr; }
    virtual void FreeLocalPose(GrannyHandle /*pose*/) {}

    // Meshes.
    virtual std::string GetMeshName(GrannyHandle /*mesh*/) { return {}; }
    virtual GrannyHandle NewMeshBinding(GrannyHandle /*mesh*/, GrannyHandle /*from*/, GrannyHandle /*to*/)
    {
        return nullptr;
    }
    virtual void FreeMeshBinding(GrannyHandle /*binding*/) {}
    // One bone index per bone the mesh is bound to; null for none.
    virtual const int32_t* GetMeshBindingToBoneIndices(GrannyHandle /*binding*/) { return nullptr; }
    virtual int32_t GetMeshIndexCount(GrannyHandle /*mesh*/) { return 0; }
    virtual void CopyMeshIndices16(GrannyHandle /*mesh*/, uint16_t* /*out*/) {}
    virtual int32_t GetMeshVertexCount(GrannyHandle /*mesh*/) { return 0; }
    virtual void CopyMeshVertices(GrannyHandle /*mesh*/, float* /*out*/) {}
    virtual bool MeshIsRigid(GrannyHandle /*mesh*/) { return false; }
    virtual int32_t GetMeshMaterialCount(GrannyHandle /*mesh*/) { return 0; }
    // The file name of the diffuse texture of a material of the mesh; empty for none.
    virtual std::string GetMaterialDiffuseTextureName(GrannyHandle /*mesh*/, int32_t /*material*/) { return {}; }
    // The material of the mesh's first triangle group; -1 for none.
    virtual int32_t GetFirstTriangleGroupMaterial(GrannyHandle /*mesh*/) { return -1; }
    virtual GrannyHandle NewMeshDeformer(GrannyHandle /*mesh*/) { return nullptr; }
    virtual void FreeMeshDeformer(GrannyHandle /*deformer*/) {}
    virtual void DeformVertices(GrannyHandle /*deformer*/, const int32_t* /*boneIndices*/, const float* /*composites*/,
                                int32_t /*vertexCount*/, GrannyHandle /*mesh*/, float* /*out*/)
    {
    }

    // Animation.
    virtual GrannyHandle PlayControlledAnimation(float /*startTime*/, GrannyHandle /*animation*/,
                                                 GrannyHandle /*instance*/)
    {
        return nullptr;
    }
    virtual void SetControlActive(GrannyHandle /*control*/, bool /*active*/) {}
    virtual void SetControlLoopCount(GrannyHandle /*control*/, int32_t /*loops*/) {}
    virtual void FreeControl(GrannyHandle /*control*/) {}
    virtual void FreeCompletedModelControls(GrannyHandle /*instance*/) {}
    virtual void SetModelClock(GrannyHandle /*instance*/, float /*clock*/) {}
    virtual void SampleModelAnimations(GrannyHandle /*instance*/, int32_t /*bones*/, GrannyHandle /*localPose*/) {}
    virtual void BuildWorldPose(GrannyHandle /*instance*/, int32_t /*bones*/, GrannyHandle /*localPose*/,
                                GrannyHandle /*worldPose*/)
    {
    }
    // 16 floats per bone, row by row; null for none.
    virtual const float* GetWorldPoseComposites(GrannyHandle /*worldPose*/) { return nullptr; }

    // The runtime in use: the unavailable one unless a test put another in its place.
    static IGrannyRuntime& Current();

private:
    template <class> friend struct ::TestAccess;

    static IGrannyRuntime& Unavailable();
    static std::atomic<IGrannyRuntime*>& Installed();
};
