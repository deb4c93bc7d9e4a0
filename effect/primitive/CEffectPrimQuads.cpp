// The quad operations the render routines share: a quad in given colours, a quad in a
// colour mode, the corner rotation, and the flat square of id 172 built on them.

#include "effect/primitive/CEffectPrim.h"

#include "3dlib/renderer/CRenderer.h"
#include "effect/primitive/IPrimLauncher.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>
#include <cmath>

namespace
{

struct ColourMode
{
    int mode;
    uint8_t red, green, blue;
    uint32_t destBlend;
};

// The colour modes of AddQuadByColorMode; every other mode draws white with destination 2.
constexpr ColourMode kColourModes[] = {
    {0, 255, 255, 255, 6},   {1, 255, 175, 175, 2},  {2, 195, 195, 255, 6},  {3, 255, 255, 255, 6},
    {4, 100, 100, 255, 2},   {5, 255, 255, 255, 2},  {6, 255, 100, 100, 2},  {7, 100, 255, 100, 2},
    {8, 255, 255, 170, 2},   {9, 140, 210, 140, 2},  {10, 255, 89, 182, 2},  {11, 170, 170, 255, 2},
    {12, 50, 50, 50, 6},     {13, 255, 50, 255, 6},  {14, 120, 120, 255, 6}, {15, 10, 255, 10, 2},
    {16, 20, 255, 20, 2},    {17, 0, 0, 255, 2},     {18, 255, 0, 0, 2},     {19, 0, 255, 0, 2},
    {20, 255, 255, 0, 2},    {21, 255, 0, 255, 2},   {22, 0, 255, 255, 2},   {23, 41, 94, 188, 6},
    {24, 10, 66, 114, 2},    {25, 35, 146, 185, 2},  {26, 164, 205, 254, 2}, {27, 84, 169, 205, 2},
    {28, 108, 26, 255, 2},   {29, 177, 255, 58, 2},  {30, 85, 30, 185, 2},   {31, 244, 187, 124, 2},
    {32, 0, 0, 0, 6},        {40, 70, 70, 255, 2},   {41, 30, 30, 255, 2},   {42, 43, 40, 46, 6},
    {43, 125, 182, 160, 6},  {44, 180, 55, 30, 6},   {45, 65, 141, 231, 2},  {46, 164, 47, 29, 2},
    {47, 172, 154, 56, 2},   {48, 80, 20, 20, 2},    {49, 200, 130, 84, 2},  {50, 255, 198, 91, 2},
    {100, 250, 250, 255, 6},
};

// Only the low byte of the alpha argument reaches the colour.
uint32_t PackQuadColour(int32_t alpha, uint8_t red, uint8_t green, uint8_t blue)
{
    return ((static_cast<uint32_t>(alpha) & 0xFF) << 24) | (uint32_t{red} << 16) | (uint32_t{green} << 8) | blue;
}

} // namespace

void CEffectPrim::QueueFace(SPrimFace& face, int32_t flags)
{
    if (g_renderer)
        g_renderer->AddFaceRP(&face, static_cast<uint32_t>(flags));
}

uint32_t CEffectPrim::ResolveDestBlend(uint32_t own) const
{
    if (masterEffect)
    {
        const int32_t value = masterEffect->GetColorOverride(IPrimLauncher::kOverrideDestBlend);
        if (value != -1)
            return static_cast<uint32_t>(value);
    }
    return own;
}

void CEffectPrim::ApplyDepthMode(SPrimFace& face, uint8_t depthMode, bool secondFace, const Matrix& view) const
{
    switch (depthMode)
    {
    case 1:
        for (SPrimVertex& v : face.vertices)
        {
            v.z = 0.000000001f;
            v.rhw = 1.0f;
        }
        break;
    case 2:
        for (SPrimVertex& v : face.vertices)
        {
            v.rhw += 0.000045f;
            v.z = CalcZFromRhw(v.rhw);
        }
        break;
    case 3: {
        // Screen-aligned: as wide as projected, centred on the primitive's own point and
        // lifted by 30 pixels per 480 screen lines times the sprite scale of the drawable
        // base (1 on every primitive: no launcher changes it).
        if (!g_renderer)
            break;
        float px = 0.0f;
        float py = 0.0f;
        float rhw = 0.0f;
        g_renderer->ProjectVertex(position, view, px, py, rhw);
        const float half = std::fabs(face.vertices[0].x - face.vertices[1].x) * 0.5f;
        if (secondFace)
        {
            face.vertices[0].x = px + half;
            face.vertices[1].x = px - half;
            face.vertices[2].x = px + half;
        }
        else
        {
            face.vertices[0].x = px + half;
            face.vertices[1].x = px - half;
            face.vertices[2].x = px - half;
        }
        const int32_t lift = g_renderer->GetHeight() * -30 / 480;
        for (SPrimVertex& v : face.vertices)
        {
            v.y += static_cast<float>(lift) * CRenderObject::scale;
            v.z = 0.000000001f;
            v.rhw = 1.0f;
        }
        break;
    }
    default:
        break;
    }
}

SPrimVertex& CEffectPrim::MakeScreenVertex(SPrimVertex& out, const Matrix& view, const Vec3f& point)
{
    out = kClearVertex;
    if (g_renderer)
        g_renderer->ProjectVertexTL(point, view, out);
    return out;
}

void CEffectPrim::ProjectFace(SPrimFace& face, const Vec3f (&points)[3], const float (&uv)[3][2], uint32_t colour,
                              CTexture* texture, const Matrix& view)
{
    for (int k = 0; k < 3; ++k)
    {
        SPrimVertex& v = MakeScreenVertex(face.vertices[k], view, points[k]);
        v.diffuse = colour;
        v.u = uv[k][0];
        v.v = uv[k][1];
    }
    face.texture = texture;
    face.srcBlend = 5;
    face.destBlend = 6;
}

void CEffectPrim::PushQuadFaces(int* faceCount, const Vec3f (&points)[4], const float (&uv)[4][2], const Matrix& view,
                                const QuadLook& look)
{
    static constexpr int kFaceCorners[2][3] = {{0, 1, 2}, {3, 2, 0}};
    for (int f = 0; f < 2; ++f)
    {
        if (*faceCount < 0 || *faceCount >= kQuadFaceLimit)
            return;
        SPrimFace& face = faces[*faceCount];
        const int* corner = kFaceCorners[f];
        const Vec3f facePoints[3] = {points[corner[0]], points[corner[1]], points[corner[2]]};
        const float faceUv[3][2] = {{uv[corner[0]][0], uv[corner[0]][1]},
                                    {uv[corner[1]][0], uv[corner[1]][1]},
                                    {uv[corner[2]][0], uv[corner[2]][1]}};
        ProjectFace(face, facePoints, faceUv, look.colour, look.texture, view);
        face.srcBlend = look.srcBlend;
        face.destBlend = look.destBlend;
        ApplyDepthMode(face, look.depthMode, f == 1, view);
        QueueFace(face, renderFlags);
        ++*faceCount;
    }
}

void CEffectPrim::AddQuad(int* faceCount, int16_t quadAlpha, Vec3f p1, Vec3f p2, Vec3f p3, Vec3f p4,
                          const Matrix& view, int16_t blendKind, int8_t textureIndex, bool worldSpace,
                          uint8_t quadRed, uint8_t quadGreen, uint8_t quadBlue, float vBottom, float vTop,
                          float uLeft, float uRight, uint8_t depthMode)
{
    if (*faceCount >= kQuadFaceLimit)
        return;
    GetColorOverride(&quadRed, &quadGreen, &quadBlue);
    QuadLook look{};
    look.colour = PackQuadColour(quadAlpha, quadRed, quadGreen, quadBlue);
    look.texture = TextureAt(textureIndex);
    look.depthMode = depthMode;
    if (blendKind == 10)
    {
        look.srcBlend = 2;
        look.destBlend = 1;
    }
    else
    {
        look.srcBlend = 5;
        look.destBlend = blendKind == 99 ? 6u : ResolveDestBlend(blendKind != 0 ? 6u : 2u);
    }
    Vec3f points[4] = {p1, p2, p3, p4};
    if (!worldSpace)
        for (Vec3f& p : points)
            p += position;
    const float uv[4][2] = {{uLeft, vTop}, {uRight, vTop}, {uRight, vBottom}, {uLeft, vBottom}};
    PushQuadFaces(faceCount, points, uv, view, look);
}

void CEffectPrim::AddQuadByColorMode(int* faceCount, int32_t frameIndex, int16_t quadAlpha, int32_t /*ignored*/,
                                     Vec3f p1, Vec3f p2, Vec3f p3, Vec3f p4, const Matrix& view, int8_t textureIndex)
{
    if (*faceCount >= kQuadFaceLimit)
        return;
    const auto mode = static_cast<int>(height);
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint32_t dest = 2;
    int32_t drawnAlpha = quadAlpha;
    float topV = 1.0f;
    for (const ColourMode& c : kColourModes)
        if (c.mode == mode)
        {
            r = c.red;
            g = c.green;
            b = c.blue;
            dest = c.destBlend;
        }
    if (mode == 3)
        drawnAlpha = 80;
    if (mode == 100)
        topV = 0.9f;
    GetColorOverride(&r, &g, &b);
    QuadLook look{};
    look.colour = PackQuadColour(drawnAlpha, r, g, b);
    look.texture = TextureAt(textureIndex);
    look.srcBlend = 5;
    look.destBlend = ResolveDestBlend(dest);
    look.depthMode = 0;
    float u0 = 0.55f;
    float u1 = 0.65f;
    if (frameIndex < 100)
    {
        u0 = static_cast<float>(frameIndex) / 21.0f;
        u1 = static_cast<float>(frameIndex + 1) / 21.0f;
    }
    else if (frameIndex == 100)
    {
        u0 = 0.35f;
        u1 = 0.45f;
    }
    else if (frameIndex == 101)
    {
        u0 = 0.45f;
        u1 = 0.55f;
    }
    const Vec3f points[4] = {p1 + position, p2 + position, p3 + position, p4 + position};
    const float uv[4][2] = {{u0, topV}, {u1, topV}, {u1, 0.0f}, {u0, 0.0f}};
    PushQuadFaces(faceCount, points, uv, view, look);
}

void CEffectPrim::PushColoredFrameQuad(int* faceCount, int32_t frame, int16_t quadAlpha, Vec3f p1, Vec3f p2, Vec3f p3,
                                       Vec3f p4, const Matrix& view, bool alphaBlend, uint8_t quadRed,
                                       uint8_t quadGreen, uint8_t quadBlue)
{
    if (*faceCount >= kQuadFaceLimit)
        return;
    GetColorOverride(&quadRed, &quadGreen, &quadBlue);
    QuadLook look{};
    look.colour = PackQuadColour(quadAlpha, quadRed, quadGreen, quadBlue);
    look.texture = TextureAt(0);
    look.srcBlend = 5;
    look.destBlend = ResolveDestBlend(alphaBlend ? 6u : 2u);
    look.depthMode = 0;
    const float v0 = static_cast<float>(frame) / 21.0f;
    const float v1 = static_cast<float>(frame + 1) / 21.0f;
    const Vec3f points[4] = {p1 + position, p2 + position, p3 + position, p4 + position};
    const float uv[4][2] = {{1.0f, v0}, {1.0f, v1}, {0.0f, v1}, {0.0f, v0}};
    PushQuadFaces(faceCount, points, uv, view, look);
}

void CEffectPrim::RotateQuadPoints(Vec3f* p1, Vec3f* p2, Vec3f* p3, Vec3f* p4, int16_t angleY, int16_t angleX)
{
    const float sx = SinDeg(angleX);
    const float cx = CosDeg(angleX);
    const float sy = SinDeg(angleY);
    const float cy = CosDeg(angleY);
    for (Vec3f* p : {p1, p2, p3, p4})
    {
        const float y = cx * p->y + sx * p->z;
        const float z = cx * p->z - sx * p->y;
        const float x = p->x;
        p->x = cy * x - sy * z;
        p->y = y;
        p->z = cy * z + sy * x;
    }
}

void CEffectPrim::RenderPrim172(const Matrix& view)
{
    if (segments[0].state != 1 || segments[0].alpha <= 0)
        return;
    Vec3f c1{-200.0f, -10.0f, -200.0f};
    Vec3f c2{200.0f, -10.0f, -200.0f};
    Vec3f c3{200.0f, -10.0f, 200.0f};
    Vec3f c4{-200.0f, -10.0f, 200.0f};
    RotateQuadPoints(&c1, &c2, &c3, &c4, segments[0].angle, segments[1].angle);
    // The packed colour's lowest byte is its blue, yet it is handed over as red: the square
    // of a packed red colour is drawn blue and a packed blue one red.
    const auto lowest = static_cast<uint8_t>(argb & 0xFF);
    const auto second = static_cast<uint8_t>((argb >> 8) & 0xFF);
    const auto third = static_cast<uint8_t>((argb >> 16) & 0xFF);
    int count = 0;
    AddQuad(&count, segments[0].alpha, c1, c2, c3, c4, view, 1, 0, false, lowest, second, third, 0.0f, 1.0f, 0.0f,
            1.0f, 0);
}

void CEffectPrim::PushWholeQuad(int* faceCount, int quadAlpha, const Vec3f (&c)[4], const Matrix& view,
                                int16_t blendKind, int textureIndex, bool worldSpace, uint8_t r, uint8_t g, uint8_t b,
                                uint8_t depthMode)
{
    const auto held = static_cast<int16_t>(std::clamp(quadAlpha, 0, 255));
    // A slot that does not fit the signed byte the quad takes shows no texture.
    const int8_t slot = textureIndex >= 0 && textureIndex <= 127 ? static_cast<int8_t>(textureIndex) : int8_t{-1};
    AddQuad(faceCount, held, c[0], c[1], c[2], c[3], view, blendKind, slot, worldSpace, r, g, b, 0.0f, 1.0f, 0.0f,
            1.0f, depthMode);
}
