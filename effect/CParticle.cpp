#include "effect/CParticle.h"

#include "3dlib/CTexMgr.h"
#include "3dlib/renderer/CRenderer.h"
#include "effect/CEffectEnvironment.h"
#include "effect/EffectUtility.h"
#include "effect/QuadParams.h"

namespace
{

constexpr TLVertex kBlankVertex{0, 0, 0, 0, 0, 0xFF000000u, 0, 0};

} // namespace

void SubmitRenderPrimitive(RenderPrimitive* primitive, int renderFlags)
{
    if (g_renderer)
        g_renderer->AddRP(primitive, static_cast<uint32_t>(renderFlags));
}

CParticle::CParticle(const Vec3f& startPosition, int flags)
    : renderFlags(flags)
    , position(startPosition)
    , submit(SubmitRenderPrimitive)
{
    ResetQuad();
    for (TLVertex& v : corners)
        v = kBlankVertex;
    SetUnitQuad(corners);
}

void CParticle::ResetQuad()
{
    for (TLVertex& v : quadVertices)
        v = kBlankVertex;
    quad = RenderPrimitive{};
    quad.vertices = quadVertices;
    quad.vertexCount = 4;
    quad.primitiveType = 5; // a triangle strip
}

void CParticle::Reset()
{
    texture = nullptr;
    size = 1.0f;
    red = green = blue = 255;
    alpha = 255;
    scalar = 0.0f;
    angle = 0.0f;
    lifeSeconds = 0.0f;
    offset = Vec3f{};
    age = 0;
    styleFlags = 0;
    for (TLVertex& v : quadVertices)
        v = kBlankVertex;
    transform.MakeIdentity();
    for (TLVertex& v : corners)
        v = kBlankVertex;
    SetUnitQuad(corners);
    srcBlend = 5;
    destBlend = 2;
    depthBias = 0.0f;
    submit = SubmitRenderPrimitive;
}

void CParticle::SetColor(int16_t r, int16_t g, int16_t b)
{
    if (r != -1)
        red = r;
    if (g != -1)
        green = g;
    if (b != -1)
        blue = b;
}

void CParticle::SetTexture(const char* name)
{
    texture = g_texMgr.GetTexture(name ? name : "", false, false, true, false);
}

void CParticle::SetUnitQuad(TLVertex c[4])
{
    const float xs[4] = {-1.0f, 1.0f, -1.0f, 1.0f};
    const float ys[4] = {1.0f, 1.0f, -1.0f, -1.0f};
    for (int i = 0; i < 4; ++i)
    {
        c[i].x = xs[i];
        c[i].y = ys[i];
        c[i].z = 1.0f;
    }
}

uint32_t CParticle::PackedColor() const
{
    // The components are expected in 0..255 and are combined as they stand.
    return static_cast<uint32_t>(alpha) << 24 | static_cast<uint32_t>(static_cast<int32_t>(red)) << 16 |
           static_cast<uint32_t>(static_cast<int32_t>(green)) << 8 |
           static_cast<uint32_t>(static_cast<int32_t>(blue));
}

void CParticle::SetQuadColorAndUV(TLVertex c[4], float topV, float bottomV, float leftU, float rightU) const
{
    const uint32_t colour = PackedColor();
    for (int i = 0; i < 4; ++i)
        c[i].diffuse = colour;
    c[0].v = c[1].v = topV;
    c[2].v = c[3].v = bottomV;
    c[0].u = c[2].u = leftU;
    c[1].u = c[3].u = rightU;
}

void CParticle::BuildQuad(bool noBillboard, float topV, float bottomV, float leftU, float rightU, uint8_t,
                          bool depthFromRhw)
{
    bool allAtOrigin = true;
    for (const TLVertex& c : corners)
        allAtOrigin = allAtOrigin && c.x == 0.0f && c.y == 0.0f && c.z == 0.0f;
    if (allAtOrigin || !g_renderer)
        return;
    SetQuadColorAndUV(corners, topV, bottomV, leftU, rightU);
    for (int i = 0; i < 4; ++i)
        quadVertices[i] = corners[i];

    CEffectEnvironment& environment = CEffectEnvironment::Current();
    Matrix world = transform;
    if (!noBillboard)
    {
        // The quad turns with the camera about the vertical axis.
        Matrix turn, place, turnAndPlace;
        turn.MakeRotateY(EffectRadians(environment.GetCameraLongitude()));
        place.MakeTranslate(position.x, position.y, position.z);
        turnAndPlace.Multiply(turn, place);
        world.Multiply(transform, turnAndPlace);
    }
    Matrix toScreen;
    toScreen.Multiply(world, environment.GetViewMatrix());
    for (TLVertex& v : quadVertices)
    {
        const Vec3f point{v.x, v.y, v.z};
        g_renderer->ProjectVertexTL(point, toScreen, v);
        v.rhw += depthBias;
        v.z = depthFromRhw ? CalcZFromRhw(v.rhw) : 0.0f;
    }
    quad.texture = texture;
    quad.srcBlend = static_cast<uint32_t>(srcBlend);
    quad.destBlend = static_cast<uint32_t>(destBlend);
    g_renderer->AddRP(&quad, static_cast<uint32_t>(renderFlags));
}

void CParticle::BuildQuad(const QuadParams& p)
{
    BuildQuad(p.noBillboard != 0, p.topV, p.bottomV, p.leftU, p.rightU, p.unused, p.depthFromRhw != 0);
}
