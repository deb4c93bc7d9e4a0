// Primitives that build their triangles themselves: a one-pixel marker (id 20), a
// screen-aligned sprite quad (id 22), a rectangle standing in the drawing matrix's axes
// (id 15), a ribbon along the trail (ids 10 and 11), a four-sided pyramid (ids 9 and 117)
// and a textured sphere (id 14).

#include "effect/primitive/CEffectPrim.h"

#include "3dlib/renderer/CRenderer.h"
#include "foundation/math/DegreeTables.h"
#include "platform/text/Random.h"

#include <algorithm>
#include <cstring>

namespace
{

// The rhw of the marker's vertices: the float with the bits 0x3F7FFFEF.
float MarkerRhw()
{
    const uint32_t bits = 0x3F7FFFEFu;
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace

void CEffectPrim::RenderPrim20(const Matrix& view)
{
    if (!g_renderer)
        return;
    SPrimVertex a{};
    SPrimVertex b{};
    g_renderer->ProjectVertexTL(position, view, a);
    g_renderer->ProjectVertexTL(position + Vec3f{0.0f, -10.0f, 0.0f}, view, b);
    SPrimFace& face = faces[0];
    const float rhw = MarkerRhw();
    face.vertices[0] = SPrimVertex{a.x, a.y, a.z, rhw, 0x9CFFFFFFu, 0xFF000000u, 0.0f, 0.0f};
    face.vertices[1] = SPrimVertex{a.x + 1.0f, a.y, a.z, rhw, 0x9BFFFFFFu, 0xFF000000u, 0.0f, 0.0f};
    face.vertices[2] = SPrimVertex{b.x, b.y, b.z, rhw, 0x9BFFFFFFu, 0xFF000000u, 0.0f, 0.0f};
    face.texture = nullptr;
    face.srcBlend = 5;
    face.destBlend = 6;
    QueueFace(face, 5);
}

void CEffectPrim::RenderPrim22(const Matrix& view)
{
    if (!g_renderer || !HasTextureSlot(motionIndex))
        return;
    float x = 0.0f;
    float y = 0.0f;
    float rhw = 0.0f;
    g_renderer->ProjectVertex(position, view, x, y, rhw);
    const float scaleAt = g_renderer->GetSpriteScale(rhw);
    const float w = width * scaleAt;
    const float h = size * scaleAt;
    const auto vertex = [&](float vx, float vy, float u, float v) {
        return SPrimVertex{vx, vy, 0.8f, 1.0f, argb, 0xFF000000u, u, v};
    };
    CTexture* texture = TextureAt(motionIndex);
    // The projected point is the bottom-left corner.
    faces[0].vertices[0] = vertex(x, y, 0.0f, 0.0f);
    faces[0].vertices[1] = vertex(x + w, y, 1.0f, 0.0f);
    faces[0].vertices[2] = vertex(x, y - h, 0.0f, 1.0f);
    faces[1].vertices[0] = vertex(x + w, y, 1.0f, 0.0f);
    faces[1].vertices[1] = vertex(x, y - h, 0.0f, 1.0f);
    faces[1].vertices[2] = vertex(x + w, y - h, 1.0f, 1.0f);
    for (int f = 0; f < 2; ++f)
    {
        faces[f].texture = texture;
        faces[f].srcBlend = 5;
        faces[f].destBlend = 6;
    }
    QueueFace(faces[0], renderFlags);
    QueueFace(faces[1], renderFlags);
}

void CEffectPrim::RenderPrim15(const Matrix& view)
{
    if (!HasTextureSlot(motionIndex))
        return;
    const float a = width;
    float c = -size;
    float b = size;
    if (flags & 0x80)
    {
        c = -2.0f * size;
        b = 0.0f;
    }
    if (flags & 0x8)
        b = 0.0f;
    const Vec3f up = auxTransform.GetRow(1);
    const Vec3f across = auxTransform.GetRow(2);
    const Vec3f base = position + auxTransform.GetTranslation();
    const auto corner = [&](float s, float t) { return base + up * t + across * s; };
    CTexture* texture = TextureAt(motionIndex);
    ProjectFace(faces[0], {corner(a, c), corner(-a, c), corner(a, b)}, {{0.0f, texV0}, {1.0f, texV0}, {0.0f, texV1}},
                argb, texture, view);
    ProjectFace(faces[1], {corner(-a, b), corner(a, b), corner(-a, c)}, {{1.0f, texV1}, {0.0f, texV1}, {1.0f, texV0}},
                argb, texture, view);
    QueueFace(faces[0], renderFlags);
    QueueFace(faces[1], renderFlags);
}

void CEffectPrim::RenderPrim10(const Matrix& view)
{
    if (!HasTextureSlot(0))
        return;
    CTexture* texture = TextureAt(0);
    const int32_t records = std::clamp(trailLength, 1, kTrailCapacity);
    for (int32_t k = 0; k < records; ++k)
    {
        const SPrimTrailRecord& r = trail[k];
        SPrimFace& fa = faces[2 * k];
        ProjectFace(fa, {r.corners[0], r.corners[1], r.corners[2]}, {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}},
                    r.argb, texture, view);
        QueueFace(fa, 1);
        SPrimFace& fb = faces[2 * k + 1];
        ProjectFace(fb, {r.corners[3], r.corners[2], r.corners[1]}, {{1.0f, 0.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}},
                    r.argb, texture, view);
        QueueFace(fb, 1);
    }
}

void CEffectPrim::RenderPrim9(const Matrix& view)
{
    if (!HasTextureSlot(0))
        return;
    const bool glowing = segments[0].pointDone[0] == 3;
    if (glowing)
    {
        const auto r = static_cast<uint32_t>(40 + platform::Random::Next() % 11);
        const auto g = static_cast<uint32_t>(40 + platform::Random::Next() % 11);
        argb = 0xFF000000u | (r << 16) | (g << 8) | 255u;
    }
    const float c = height;
    const float b = size;
    const Vec3f apex{0.0f, 0.0f, b};
    const Vec3f sides[4][2] = {
        {{-c, -c, 0.0f}, {c, -c, 0.0f}},
        {{-c, -c, 0.0f}, {-c, c, 0.0f}},
        {{-c, c, 0.0f}, {c, c, 0.0f}},
        {{c, c, 0.0f}, {c, -c, 0.0f}},
    };
    CTexture* texture = TextureAt(0);
    for (int f = 0; f < 4; ++f)
    {
        // Each side takes the next fifth of the texture's width.
        const float u = 0.2f * static_cast<float>(f);
        SPrimFace& face = faces[f];
        ProjectFace(face,
                    {Place(auxTransform, sides[f][0], position), Place(auxTransform, apex, position),
                     Place(auxTransform, sides[f][1], position)},
                    {{u, 1.0f}, {u, 0.0f}, {u + 0.2f, 1.0f}}, argb, texture, view);
        if (glowing)
            face.destBlend = 2;
        QueueFace(face, glowing ? 5 : 1);
    }
}

void CEffectPrim::RenderPrim14(const Matrix& view)
{
    if (!HasTextureSlot(0))
        return;
    // A step below one degree would need far more faces than the primitive has; the
    // sphere stops at the end of its face list.
    const float a = std::max(spreadAngle, 1.0f);
    const float du = 1.0f / (360.0f / a);
    const float dv = 1.0f / (180.0f / a);
    CTexture* texture = TextureAt(0);
    const auto point = [&](float la, float lo) {
        Matrix m;
        m.MakeRotateX(DegToRad(Whole(la)));
        m.AppendRotateY(DegToRad(Whole(lo)));
        return m.TransformPoint({0.0f, 0.0f, radius}) + position;
    };
    int face = 0;
    float v = 0.0f;
    for (float lat = -90.0f; lat <= 90.0f - a; lat += a)
    {
        float u = 0.0f;
        for (float lon = 0.0f; lon <= 360.0f - a; lon += a)
        {
            if (face + 2 > kFaceCapacity)
                return;
            const Vec3f v00 = point(lat, angle + lon);
            const Vec3f v10 = point(lat + a, angle + lon);
            const Vec3f v01 = point(lat, lon + a + 0.25f + angle);
            const Vec3f v11 = point(lat + a, lon + a + 0.25f + angle);
            SPrimFace& f1 = faces[face++];
            ProjectFace(f1, {v00, v10, v01}, {{u, v}, {u, v + dv}, {u + du, v}}, argb, texture, view);
            QueueFace(f1, 1);
            SPrimFace& f2 = faces[face++];
            ProjectFace(f2, {v11, v01, v10}, {{u + du, v + dv}, {u + du, v}, {u, v + dv}}, argb, texture, view);
            QueueFace(f2, 1);
            u += du;
        }
        v += dv;
    }
}
