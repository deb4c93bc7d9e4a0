#include "resource/C3dGrannyModelRes.h"

#include "3dlib/CTexMgr.h"
#include "3dlib/renderer/CRenderer.h"
#include "foundation/file/DataPath.h"
#include "foundation/shell/ErrorBox.h"
#include "resource/CGrannyAnimBank.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace
{

// Texture sides past this are refused rather than allocated.
constexpr int32_t kMaxTextureSide = 8192;
constexpr size_t kFileNameBytes = 260;

} // namespace

C3dGrannyModelRes::~C3dGrannyModelRes()
{
    Reset();
}

int C3dGrannyModelRes::ParseModelNumber(const std::string& fileName)
{
    const size_t underscore = fileName.find('_');
    if (underscore == std::string::npos)
        return -1;
    std::string digits;
    for (size_t i = underscore + 1; i < fileName.size() && digits.size() < 4 && fileName[i] != '.'; ++i)
        digits += fileName[i];
    // Only plain digits make a number: a sign or other text would index outside the bank.
    if (digits.empty() || !std::isdigit(static_cast<unsigned char>(digits[0])))
        return -1;
    int value = 0;
    for (char c : digits)
    {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        value = value * 10 + (c - '0');
    }
    return value <= kMaxModelNumber ? value : -1;
}

void C3dGrannyModelRes::RgbaToArgb(const uint8_t* rgba, size_t pixels, bool hasAlpha, std::vector<uint32_t>& out)
{
    out.resize(pixels);
    for (size_t i = 0; i < pixels; ++i)
    {
        const uint8_t* p = rgba + i * 4;
        const uint32_t alpha = hasAlpha ? p[3] : 255u;
        out[i] = (alpha << 24) | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
    }
}

void C3dGrannyModelRes::Reset()
{
    IGrannyRuntime& rt = m_runtime ? *m_runtime : IGrannyRuntime::Current();
    if (m_binding)
        m_binding->Free();
    m_binding.reset();
    for (lcTextureEntry& entry : m_textures)
        delete entry.texture;
    m_textures.clear();
    if (m_localPose)
        rt.FreeLocalPose(m_localPose);
    m_localPose = nullptr;
    if (m_file)
        rt.FreeFile(m_file);
    m_file = nullptr;
    m_runtime = nullptr;
    m_firstSkeleton = nullptr;
}

void C3dGrannyModelRes::MakeTextures(const GrannyFileInfo& info)
{
    IGrannyRuntime& rt = *m_runtime;
    m_textures.reserve(info.textures.size());
    std::vector<uint8_t> rgba;
    std::vector<uint32_t> argb;
    for (size_t i = 0; i < info.textures.size(); ++i)
    {
        const GrannyTextureInfo& t = info.textures[i];
        lcTextureEntry& entry = m_textures.emplace_back();
        entry.fileName = t.fileName;
        if (t.textureType != IGrannyRuntime::kColourMapTexture || t.imageCount != 1)
        {
            ShowErrorBox("This sample only works with single-image : ColorMapTextureType textures");
            continue;
        }
        if (t.width <= 0 || t.height <= 0 || t.width > kMaxTextureSide || t.height > kMaxTextureSide)
            continue;
        const bool hasAlpha = rt.TextureHasAlpha(m_file, i);
        const size_t pixels = static_cast<size_t>(t.width) * static_cast<size_t>(t.height);
        rgba.assign(pixels * 4, 0);
        if (!rt.CopyTextureImage(m_file, i, t.width * 4, rgba.data()))
            continue;
        RgbaToArgb(rgba.data(), pixels, hasAlpha, argb);
        entry.texture = CTexMgr::CreateTexture(t.width, t.height, argb.data(), hasAlpha, false, false, false, false);
    }
}

bool C3dGrannyModelRes::Load(const char* fileName)
{
    Reset();
    const std::string name = fileName ? fileName : "";
    m_modelNumber = ParseModelNumber(name);
    if (m_modelNumber < 0)
        return false;
    IGrannyRuntime& rt = IGrannyRuntime::Current();
    if (!rt.IsAvailable())
    {
        static std::atomic<bool> reported{false};
        if (!reported.exchange(true))
            std::fprintf(stderr, "C3dGrannyModelRes: the skinned-model runtime is not available here; "
                                 "skinned models (%s and the rest) are not loaded\n",
                         name.c_str());
        return false;
    }
    if (!rt.VersionsMatch(2, 1, 0, 5))
    {
        ShowErrorBox("doesn't match the .h file used during compilation");
        return false;
    }
    m_largestBones = 0;
    m_largestDeformBytes = 0;
    m_deformFlag = 0;
    m_bank = &CGrannyAnimBank::Instance();

    m_file = CGrannyAnimBank::ReadFile(name);
    if (!m_file)
        return false;
    m_runtime = &rt;
    GrannyFileInfo info;
    if (!rt.GetFileInfo(m_file, info))
    {
        ShowErrorBox("Unable to access file data .gr2");
        CGrannyAnimBank::FreeLoadSections(m_file);
        return false;
    }
    m_fileName = name.substr(0, kFileNameBytes - 1);
    MakeTextures(info);

    // A file without a model has nothing to bind or draw.
    if (info.models.empty())
    {
        CGrannyAnimBank::FreeLoadSections(m_file);
        return false;
    }
    std::vector<std::string> textureNames;
    for (const lcTextureEntry& entry : m_textures)
        textureNames.push_back(entry.fileName);
    m_binding = std::make_unique<CGrannyModelBinding>();
    CGrannyModelBinding::lcSizes sizes;
    if (!m_binding->Bind(info.models[0], &textureNames, sizes))
    {
        CGrannyAnimBank::FreeLoadSections(m_file);
        return false;
    }
    m_largestBones = sizes.largestBones;
    m_largestDeformBytes = sizes.largestDeformBytes;
    m_firstSkeleton = info.skeletons.empty() ? nullptr : info.skeletons[0];
    m_localPose = rt.NewLocalPose(m_largestBones);
    m_deformFlag = m_largestDeformBytes != 0 ? 4 : 0;
    CGrannyAnimBank::FreeLoadSections(m_file);

    for (const CGrannyModelBinding::lcMesh& mesh : m_binding->Meshes())
        if (mesh.TriangleCount() > kTooManyTriangles)
            ShowErrorBox("too many vertex granny model!");

    m_centre = Vec3f(0.0f, 0.0f, 0.0f);
    m_radius[0] = m_radius[1] = 10.0f;
    return true;
}

GrannyHandle C3dGrannyModelRes::PlayAnimation(int slot, GrannyHandle instance, GrannyHandle control, int32_t loopCount)
{
    IGrannyRuntime& rt = m_runtime ? *m_runtime : IGrannyRuntime::Current();
    if (control)
    {
        rt.SetControlActive(control, true);
        return control;
    }
    CGrannyAnimBank& bank = m_bank ? *m_bank : CGrannyAnimBank::Instance();
    if (m_modelNumber < 0 || m_modelNumber > CGrannyAnimBank::kMaxModelNumber || slot < 0 ||
        slot > CGrannyAnimBank::kMaxSlot)
        return nullptr;
    GrannyHandle animation = bank.Get(m_modelNumber, slot);
    if (!animation)
    {
        const std::string path = bank.PathFor(m_modelNumber, slot);
        if (path.empty() || !IsDataFileExist(path.c_str(), false))
            return nullptr;
        // Model number 1 has no animation files of its own.
        if (m_modelNumber != 1)
            bank.LoadAnimation(path, m_modelNumber, slot);
        animation = bank.Get(m_modelNumber, slot);
        if (!animation)
            return nullptr;
    }
    GrannyHandle started = rt.PlayControlledAnimation(0.0f, animation, instance);
    if (!started)
        return nullptr;
    rt.SetControlLoopCount(started, loopCount);
    return started;
}

void C3dGrannyModelRes::FreeControl(GrannyHandle control)
{
    if (!control)
        return;
    IGrannyRuntime& rt = m_runtime ? *m_runtime : IGrannyRuntime::Current();
    rt.SetControlActive(control, false);
    rt.FreeControl(control);
}

GrannyHandle C3dGrannyModelRes::UpdatePose(float clock, GrannyHandle instance)
{
    if (!m_binding || !m_runtime)
        return nullptr;
    IGrannyRuntime& rt = *m_runtime;
    rt.SetModelClock(instance, clock);
    // The local pose holds the largest bone count of this model; an instance of a bigger
    // skeleton is sampled only that far.
    const int32_t bones = std::clamp(rt.GetSkeletonBoneCount(rt.GetSourceSkeleton(instance)), 0, m_largestBones);
    rt.SampleModelAnimations(instance, bones, m_localPose);
    rt.BuildWorldPose(m_binding->GetInstance(), std::min(bones, m_binding->GetBoneCount()), m_localPose,
                      m_binding->GetWorldPose());
    rt.FreeCompletedModelControls(instance);
    return m_binding->GetWorldPose();
}

const float* C3dGrannyModelRes::BuildMeshRP(int meshIndex, CTexture*& texture, const uint16_t*& indices,
                                            int32_t& triangleCount, Matrix& matrix, GrannyHandle pose)
{
    texture = nullptr;
    indices = nullptr;
    triangleCount = 0;
    if (!m_binding || !m_runtime || meshIndex < 0 || static_cast<size_t>(meshIndex) >= m_binding->Meshes().size())
        return nullptr;
    IGrannyRuntime& rt = *m_runtime;
    CGrannyModelBinding::lcMesh& mesh = m_binding->Meshes()[static_cast<size_t>(meshIndex)];
    const float* composites = rt.GetWorldPoseComposites(pose ? pose : m_binding->GetWorldPose());
    const int32_t* bones = rt.GetMeshBindingToBoneIndices(mesh.binding);

    const int32_t material = mesh.firstGroupMaterial;
    if (material >= 0 && material < mesh.materialCount)
    {
        const int32_t entry = mesh.materialTextures[static_cast<size_t>(material)];
        if (entry >= 0 && static_cast<size_t>(entry) < m_textures.size())
            texture = m_textures[static_cast<size_t>(entry)].texture;
    }

    if (mesh.rigid)
    {
        // A rigid mesh follows its first bone in the binding's own pose.
        const float* own = rt.GetWorldPoseComposites(m_binding->GetWorldPose());
        const int32_t bone = bones ? bones[0] : -1;
        if (own && bone >= 0 && bone < m_binding->GetBoneCount())
        {
            const float* c = own + static_cast<size_t>(bone) * 16;
            for (int r = 0; r < 4; ++r)
                for (int k = 0; k < 3; ++k)
                    matrix.m[r][k] = c[r * 4 + k];
        }
        else
            matrix.MakeIdentity();
        indices = mesh.indices.empty() ? nullptr : mesh.indices.data();
        triangleCount = mesh.TriangleCount();
        if (m_hairPivot && mesh.name.find("hair_pivot") != std::string::npos)
            m_hairPivot->matrix = matrix;
        return mesh.vertices.empty() ? nullptr : mesh.vertices.data();
    }
    // Deformed vertices go to the caller's buffer; without one (or without a deformer)
    // there is nothing to draw.
    if (!mesh.deformer || !m_deformTarget || !composites || !bones)
        return nullptr;
    rt.DeformVertices(mesh.deformer, bones, composites, mesh.vertexCount, mesh.mesh, m_deformTarget);
    indices = mesh.indices.empty() ? nullptr : mesh.indices.data();
    triangleCount = mesh.TriangleCount();
    matrix.MakeIdentity();
    return m_deformTarget;
}

int32_t C3dGrannyModelRes::GetMeshTriangleCount(int meshIndex) const
{
    if (!m_binding || meshIndex < 0 || static_cast<size_t>(meshIndex) >= m_binding->Meshes().size())
        return 0;
    return m_binding->Meshes()[static_cast<size_t>(meshIndex)].TriangleCount();
}

const float* C3dGrannyModelRes::GetRigidVertices(int meshIndex) const
{
    if (!m_binding || meshIndex < 0 || static_cast<size_t>(meshIndex) >= m_binding->Meshes().size())
        return nullptr;
    const auto& mesh = m_binding->Meshes()[static_cast<size_t>(meshIndex)];
    return mesh.rigid && !mesh.vertices.empty() ? mesh.vertices.data() : nullptr;
}

void C3dGrannyModelRes::RebindToSkeleton(const C3dGrannyModelRes& other)
{
    if (m_binding)
        m_binding->Rebind(m_firstSkeleton, other.m_firstSkeleton);
}

bool C3dGrannyModelRes::FindHairPivot()
{
    if (!m_hairPivot || !m_binding)
        return false;
    const auto& meshes = m_binding->Meshes();
    for (size_t i = 0; i < meshes.size(); ++i)
        if (meshes[i].name.find("hair_pivot") != std::string::npos)
        {
            m_hairPivot->meshIndex = static_cast<int32_t>(i);
            return true;
        }
    return false;
}

bool C3dGrannyModelRes::GetScreenRect(lcScreenRect& out, const Matrix& view, const Matrix& world,
                                      const Vec3f& camera) const
{
    lcScreen screen;
    if (g_renderer)
    {
        screen.xFactor = g_renderer->xFactor;
        screen.yFactor = g_renderer->yFactor;
        screen.centreX = static_cast<float>(g_renderer->centreX);
        screen.centreY = static_cast<float>(g_renderer->centreY);
        screen.width = g_renderer->width;
        screen.height = g_renderer->height;
    }
    return GetScreenRect(out, view, world, camera, screen);
}

bool C3dGrannyModelRes::GetScreenRect(lcScreenRect& out, const Matrix& view, const Matrix& world,
                                      const Vec3f& camera, const lcScreen& screen) const
{
    Matrix turn;
    turn.MakeRotateZ(3.141592f);
    const Vec3f turned = turn.TransformPoint(m_centre);
    Matrix worldView;
    worldView.Multiply(world, view);
    const Vec3f p = worldView.TransformPoint(turned);
    // A centre at or behind the eye has no rectangle.
    if (!(p.z > 0.0f))
    {
        out = lcScreenRect{};
        return false;
    }

    // The vertical radius leans from the second radius to the first as the camera looks
    // more steeply down on the model.
    const Vec3f placed = world.TransformPoint(turned);
    const Vec3f toCamera = camera - placed;
    const float distance = std::sqrt(toCamera.x * toCamera.x + toCamera.y * toCamera.y + toCamera.z * toCamera.z);
    const float steep = distance > 0.0f ? std::min(1.0f, std::fabs(toCamera.y) / distance) : 1.0f;
    const float r = m_radius[1] - (m_radius[1] - m_radius[0]) * steep;

    const float halfWidth = std::sqrt(m_radius[0] * m_radius[0] * 0.5f);
    const float halfHeight = std::sqrt(r * r * 0.5f);
    const float q = 1.0f / p.z;
    out.left = (p.x - halfWidth) * q * screen.xFactor + screen.centreX;
    out.top = (p.y - halfHeight) * q * screen.yFactor + screen.centreY;
    out.right = (p.x + halfWidth) * q * screen.xFactor + screen.centreX;
    out.bottom = (p.y + halfHeight) * q * screen.yFactor + screen.centreY;
    out.q = q;

    // Coordinates below 0 count as past the far edge, the way an unsigned comparison
    // sees them.
    const auto past = [](float v, int32_t edge) {
        if (!(v >= 0.0f) || v >= 4294967296.0f)
            return true;
        return static_cast<uint32_t>(v) > static_cast<uint32_t>(std::max(edge, 0));
    };
    const bool offHorizontally = past(out.left, screen.width) && past(out.right, screen.width);
    const bool offVertically = past(out.top, screen.height) && past(out.bottom, screen.height);
    return !(offHorizontally && offVertically);
}
