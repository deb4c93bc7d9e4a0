#include "effect/CMultiTexParticle.h"

#include "3dlib/renderer/CRenderer.h"
#include "effect/CEffectEnvironment.h"
#include "world/C3dGround.h"
#include "world/CWorld.h"
#include "world/SceneGeometry.h"

#include <new>

namespace
{

// The patch is drawn this much in front of the ground under it.
constexpr float kInFrontOfGround = 1.0f / 32768.0f;
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;
constexpr uint32_t kTriangleStrip = 5;

} // namespace

CMultiTexParticle::CMultiTexParticle(const Vec3f& position, int renderFlags) : CParticle(position, renderFlags)
{
    primitive.primitiveType = kTriangleStrip;
}

CMultiTexParticle::~CMultiTexParticle()
{
    FreeArrays();
}

void CMultiTexParticle::Reset()
{
    CParticle::Reset();
    texture0 = nullptr;
    texture1 = nullptr;
    scrollU = 0.0f;
    scrollV = 0.0f;
}

void CMultiTexParticle::FreeArrays()
{
    delete[] primitive.indices;
    primitive.indices = nullptr;
    primitive.indexCount = 0;
    delete[] primitive.vertices;
    primitive.vertices = nullptr;
    primitive.vertexCount = 0;
}

void CMultiTexParticle::AllocVertices(uint32_t count)
{
    FreeArrays();
    if (count == 0)
        return;
    primitive.vertices = new (std::nothrow) LmTLVertex[count];
    if (!primitive.vertices)
        return;
    primitive.vertexCount = static_cast<int32_t>(count);
    for (uint32_t i = 0; i < count; ++i)
        primitive.vertices[i] = LmTLVertex{0.0f, 0.0f, 0.0f, 0.0f, kOpaqueWhite, kOpaqueWhite, 0.0f, 0.0f, 0.0f, 0.0f};
}

void CMultiTexParticle::DrawOnCell(int cellX, int cellY)
{
    CEffectEnvironment& environment = CEffectEnvironment::Current();
    const CWorld* world = environment.GetWorld();
    const C3dGround* ground = world ? world->GetGround() : nullptr;
    if (!ground || !g_renderer)
        return;
    DrawOnCell(*ground, *g_renderer, environment.GetViewMatrix(), cellX, cellY);
}

void CMultiTexParticle::DrawOnCell(const C3dGround& ground, CRenderer& renderer, const Matrix& view, int cellX,
                                   int cellY)
{
    if (!primitive.vertices || primitive.vertexCount < 4)
        return;
    Vec3f corners[4];
    if (!ground.GetCellCorners(cellX, cellY, corners))
        return;
    // The ground's corners go through the point projection; a corner at or behind the
    // near depth would not project, and the cell is left out.
    TLVertex projected[4];
    for (int k = 0; k < 4; ++k)
    {
        if (!(ToViewSpace(corners[k], view).z > kSceneNearDepth))
            return;
        renderer.ProjectPoint(corners[k], view, projected[k]);
    }
    primitive.texture0 = texture0;
    primitive.texture1 = texture1;
    for (int k = 0; k < 4; ++k)
    {
        LmTLVertex& vertex = primitive.vertices[k];
        vertex.x = projected[k].x;
        vertex.y = projected[k].y;
        vertex.z = projected[k].z - kInFrontOfGround;
        vertex.rhw = projected[k].rhw;
        vertex.diffuse = kOpaqueWhite;
        vertex.u0 = uv0[k].u + scrollU;
        vertex.v0 = uv0[k].v + scrollV;
        vertex.u1 = uv1[k].u;
        vertex.v1 = uv1[k].v;
    }
    renderer.AddMultiTexRP(&primitive);
}
