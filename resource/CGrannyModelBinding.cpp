#include "resource/CGrannyModelBinding.h"

#include "foundation/shell/ErrorBox.h"

#include <algorithm>

namespace
{

// Bounds on what the runtime reports, so that a broken file cannot make the copies below
// allocate without end.
constexpr int32_t kMaxMeshIndices = 3 * 1000000;
constexpr int32_t kMaxMeshVertices = 1000000;

} // namespace

CGrannyModelBinding::~CGrannyModelBinding()
{
    Free();
}

void CGrannyModelBinding::Free()
{
    if (!m_runtime)
        return;
    for (lcMesh& mesh : m_meshes)
    {
        if (mesh.binding)
            m_runtime->FreeMeshBinding(mesh.binding);
        if (mesh.deformer)
            m_runtime->FreeMeshDeformer(mesh.deformer);
    }
    m_meshes.clear();
    if (m_instance)
        m_runtime->FreeModelInstance(m_instance);
    if (m_worldPose)
        m_runtime->FreeWorldPose(m_worldPose);
    m_instance = nullptr;
    m_worldPose = nullptr;
    m_boneCount = 0;
    m_runtime = nullptr;
}

void CGrannyModelBinding::Abandon()
{
    m_runtime = nullptr;
    m_meshes.clear();
    m_instance = nullptr;
    m_worldPose = nullptr;
    m_boneCount = 0;
}

bool CGrannyModelBinding::Bind(const GrannyModelInfo& model, const std::vector<std::string>* textureNames,
                               lcSizes& sizes)
{
    Free();
    m_runtime = &IGrannyRuntime::Current();
    IGrannyRuntime& rt = *m_runtime;
    m_boneCount = std::max(0, model.boneCount);
    sizes.largestBones = std::max(sizes.largestBones, m_boneCount);
    m_instance = rt.InstantiateModel(model.model);
    m_worldPose = rt.NewWorldPose(m_boneCount);
    if (!m_instance || !m_worldPose)
    {
        Free();
        return false;
    }
    GrannyHandle skeleton = rt.GetSourceSkeleton(m_instance);
    m_meshes.reserve(model.meshes.size());
    for (GrannyHandle handle : model.meshes)
    {
        lcMesh& mesh = m_meshes.emplace_back();
        mesh.mesh = handle;
        mesh.name = rt.GetMeshName(handle);
        mesh.binding = rt.NewMeshBinding(handle, skeleton, skeleton);
        const int32_t indexCount = std::clamp(rt.GetMeshIndexCount(handle), 0, kMaxMeshIndices);
        if (indexCount > 0)
        {
            mesh.indices.resize(static_cast<size_t>(indexCount));
            rt.CopyMeshIndices16(handle, mesh.indices.data());
        }
        mesh.vertexCount = std::clamp(rt.GetMeshVertexCount(handle), 0, kMaxMeshVertices);
        mesh.rigid = rt.MeshIsRigid(handle);
        if (mesh.rigid)
        {
            if (textureNames && mesh.vertexCount > 0)
            {
                mesh.vertices.resize(static_cast<size_t>(mesh.vertexCount) * IGrannyRuntime::kVertexFloats);
                rt.CopyMeshVertices(handle, mesh.vertices.data());
            }
        }
        else
        {
            sizes.largestDeformBytes = std::max(sizes.largestDeformBytes, mesh.vertexCount * 32);
            mesh.deformer = rt.NewMeshDeformer(handle);
            if (!mesh.deformer)
            {
                // Drawn as nothing: BuildMeshRP gives no vertices for it.
                sizes.deformerMissing = true;
                ShowErrorBox("Granny didn't find a matching deformer for the vertex format used by mesh");
            }
        }
        mesh.firstGroupMaterial = rt.GetFirstTriangleGroupMaterial(handle);
        if (!textureNames)
            continue;
        mesh.materialCount = std::max(0, rt.GetMeshMaterialCount(handle));
        mesh.materialTextures.assign(static_cast<size_t>(mesh.materialCount), -1);
        for (int32_t m = 0; m < mesh.materialCount; ++m)
        {
            const std::string name = rt.GetMaterialDiffuseTextureName(handle, m);
            if (name.empty())
                continue;
            const auto found = std::find(textureNames->begin(), textureNames->end(), name);
            if (found != textureNames->end())
                mesh.materialTextures[static_cast<size_t>(m)] = static_cast<int32_t>(found - textureNames->begin());
        }
    }
    return true;
}

void CGrannyModelBinding::Rebind(GrannyHandle fromSkeleton, GrannyHandle toSkeleton)
{
    if (!m_runtime)
        return;
    for (lcMesh& mesh : m_meshes)
    {
        if (mesh.binding)
            m_runtime->FreeMeshBinding(mesh.binding);
        mesh.binding = m_runtime->NewMeshBinding(mesh.mesh, fromSkeleton, toSkeleton);
    }
}
