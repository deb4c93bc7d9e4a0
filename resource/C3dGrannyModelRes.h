#pragma once

#include "foundation/math/Matrix.h"
#include "foundation/math/Vec3f.h"
#include "resource/CGrannyModelBinding.h"
#include "resource/CRes.h"
#include "resource/IGrannyRuntime.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CGrannyAnimBank;
class CTexture;

// A skinned 3D model of some monsters and NPCs ("gr2"), loaded, animated and posed through
// the skinned-model runtime (IGrannyRuntime). That runtime is not available on this
// platform: a load then reports once that such models are not loaded and fails, so the
// actors take their failure path. Everything around the runtime (model numbers, the
// animation bank and its paths, texture and material naming, mesh preparation and the
// screen rectangle) is ours and works with any runtime put in its place.
class C3dGrannyModelRes : public CRes
{
public:
    static constexpr int kMaxModelNumber = 9;
    static constexpr int32_t kTooManyTriangles = 10000;

    struct lcTextureEntry
    {
        std::string fileName;          // as stored in the model file
        CTexture* texture = nullptr;   // owned; null when the texture was refused
    };

    // Where the caller wants the matrix of the hair pivot mesh.
    struct lcHairPivot
    {
        int32_t meshIndex = -1;
        Matrix matrix;
    };

    // The screen the rectangle is projected to (the renderer's projection factors,
    // screen centre and size).
    struct lcScreen
    {
        float xFactor = 0.0f;
        float yFactor = 0.0f;
        float centreX = 0.0f;
        float centreY = 0.0f;
        int32_t width = 0;
        int32_t height = 0;
    };

    // left, top, right, bottom on the screen and q = 1 / depth.
    struct lcScreenRect
    {
        float left = 0.0f;
        float top = 0.0f;
        float right = 0.0f;
        float bottom = 0.0f;
        float q = 0.0f;
    };

    C3dGrannyModelRes() = default;
    ~C3dGrannyModelRes() override;

    CRes* Clone() const override { return new C3dGrannyModelRes(); }
    bool Load(const char* fileName) override;
    void Reset() override;

    // The number after the first '_' (up to 4 digits, stopping at '.'); -1 when there is
    // no '_' or the number is not 0 to 9.
    static int ParseModelNumber(const std::string& fileName);
    // Whether the runtime in use can load models at all.
    static bool IsRuntimeAvailable() { return IGrannyRuntime::Current().IsAvailable(); }

    // Texture pixels: red, green, blue, alpha bytes to 32-bit ARGB, alpha 255 when the
    // texture has none.
    static void RgbaToArgb(const uint8_t* rgba, size_t pixels, bool hasAlpha, std::vector<uint32_t>& out);

    GrannyHandle PlayAnimation(int slot, GrannyHandle instance, GrannyHandle control, int32_t loopCount);
    void FreeControl(GrannyHandle control);
    GrannyHandle UpdatePose(float clock, GrannyHandle instance);
    // The vertices of a mesh ready for drawing (8 floats each) with its texture, indices,
    // triangle count and matrix; null when there is nothing to draw.
    const float* BuildMeshRP(int meshIndex, CTexture*& texture, const uint16_t*& indices, int32_t& triangleCount,
                             Matrix& matrix, GrannyHandle pose);
    int32_t GetMeshTriangleCount(int meshIndex) const;
    const float* GetRigidVertices(int meshIndex) const;
    void RebindToSkeleton(const C3dGrannyModelRes& other);
    bool FindHairPivot();

    // Projects the bounding sphere; false only when the rectangle lies past the right and
    // the bottom edges of the screen (or behind the camera).
    bool GetScreenRect(lcScreenRect& out, const Matrix& view, const Matrix& world, const Vec3f& camera) const;
    bool GetScreenRect(lcScreenRect& out, const Matrix& view, const Matrix& world, const Vec3f& camera,
                       const lcScreen& screen) const;

    int GetModelNumber() const { return m_modelNumber; }
    const std::vector<lcTextureEntry>& GetTextures() const { return m_textures; }
    const CGrannyModelBinding* GetBinding() const { return m_binding.get(); }
    int32_t GetLargestBones() const { return m_largestBones; }
    int32_t GetLargestDeformBytes() const { return m_largestDeformBytes; }
    int32_t GetDeformFlag() const { return m_deformFlag; }
    const char* GetFileName() const { return m_fileName.c_str(); }

    // The caller's vertex buffer for deformed meshes; it holds GetLargestDeformBytes.
    void SetDeformTarget(float* target) { m_deformTarget = target; }
    void SetHairPivot(lcHairPivot* record) { m_hairPivot = record; }
    void SetRadii(float first, float second)
    {
        m_radius[0] = first;
        m_radius[1] = second;
    }
    void SetCentre(const Vec3f& centre) { m_centre = centre; }

private:
    void MakeTextures(const GrannyFileInfo& info);

    GrannyHandle m_file = nullptr;
    IGrannyRuntime* m_runtime = nullptr; // the runtime that made the handles
    std::vector<lcTextureEntry> m_textures;
    std::unique_ptr<CGrannyModelBinding> m_binding;
    GrannyHandle m_localPose = nullptr;
    int32_t m_largestBones = 0;
    int32_t m_largestDeformBytes = 0;
    int32_t m_deformFlag = 0;
    GrannyHandle m_firstSkeleton = nullptr;
    float* m_deformTarget = nullptr;
    std::string m_fileName;
    Vec3f m_centre;
    float m_radius[2] = {10.0f, 10.0f};
    int m_modelNumber = -1;
    CGrannyAnimBank* m_bank = nullptr;
    lcHairPivot* m_hairPivot = nullptr;
};
