// World meshes built in the primitive's own frame, placed by its transform and position
// and projected: flat rings along the trail (id 12), a cone side (id 13) and two crossed
// planes (id 16).

#include "effect/primitive/CEffectPrim.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>

void CEffectPrim::RenderPrim12(const Matrix& view)
{
    if (!HasTextureSlot(0))
        return;
    // A step below one degree would need far more faces than the primitive has.
    const float step = std::max(spreadAngle, 1.0f);
    const float limit = 360.0f - step;
    CTexture* texture = TextureAt(0);
    const int32_t rings = std::clamp(trailLength, 1, kTrailCapacity);
    float u = 0.0f;
    int face = 0;
    for (int32_t i = 0; i < rings; ++i)
    {
        const SPrimTrailRecord& record = trail[i];
        const float outerR = record.radius;
        const float innerR = outerR - height;
        const auto point = [&](float radiusAt, float t) {
            const int d = Whole(t);
            return Place(transform, {radiusAt * CosDeg(d), radiusAt * SinDeg(d), 0.0f}, record.position);
        };
        for (float a = 0.0f; a <= limit && face + 2 <= kFaceCapacity; a += step)
        {
            const Vec3f in0 = point(innerR, a);
            const Vec3f in1 = point(innerR, a + step);
            const Vec3f out0 = point(outerR, a);
            const Vec3f out1 = point(outerR, a + step);
            SPrimFace& fa = faces[face++];
            ProjectFace(fa, {in0, in1, out0}, {{u, 1.0f}, {u + 0.25f, 1.0f}, {u, 0.0f}}, record.argb, texture, view);
            QueueFace(fa, renderFlags);
            SPrimFace& fb = faces[face++];
            ProjectFace(fb, {out1, out0, in1}, {{u + 0.25f, 0.0f}, {u, 0.0f}, {u + 0.25f, 1.0f}}, record.argb, texture,
                        view);
            QueueFace(fb, renderFlags);
            u += 0.25f;
            if (u >= 1.0f)
                u = 0.0f;
        }
    }
}

void CEffectPrim::RenderPrim13(const Matrix& view)
{
    if (!HasTextureSlot(motionIndex))
        return;
    const float step = std::max(spreadAngle, 1.0f);
    const float limit = 360.0f - step;
    CTexture* texture = TextureAt(motionIndex);
    const auto bottom = [&](float t) {
        const int d = Whole(t);
        return Place(transform, {extentX * CosDeg(d), 0.0f, extentX * SinDeg(d)}, position);
    };
    const auto top = [&](float t) {
        const int d = Whole(t);
        return Place(transform, {extentY * CosDeg(d), -size, extentY * SinDeg(d)}, position);
    };
    float u = 0.0f;
    int face = 0;
    for (float a = 0.0f; a <= limit && face + 2 <= kFaceCapacity; a += step)
    {
        const Vec3f b0 = bottom(a);
        const Vec3f b1 = bottom(a + step);
        const Vec3f t0 = top(a);
        const Vec3f t1 = top(a + step);
        SPrimFace& fa = faces[face++];
        ProjectFace(fa, {b0, t0, b1}, {{u, 1.0f}, {u, 0.0f}, {u + 0.25f, 1.0f}}, argb, texture, view);
        QueueFace(fa, 1);
        SPrimFace& fb = faces[face++];
        ProjectFace(fb, {b1, t0, t1}, {{u + 0.25f, 1.0f}, {u, 0.0f}, {u + 0.25f, 0.0f}}, argb, texture, view);
        QueueFace(fb, 1);
        u += 0.25f;
        if (u >= 1.0f)
            u = 0.0f;
    }
}

void CEffectPrim::RenderPrim16(const Matrix& view)
{
    if (!HasTextureSlot(motionIndex))
        return;
    CTexture* texture = TextureAt(motionIndex);
    const float w = width;
    const float h = size;
    // The first plane lies in local y = 0, the second in local x = 0; both run along z.
    const Vec3f planes[2][4] = {
        {{-h, 0.0f, w}, {-h, 0.0f, -w}, {h, 0.0f, w}, {h, 0.0f, -w}},
        {{0.0f, -h, w}, {0.0f, -h, -w}, {0.0f, h, w}, {0.0f, h, -w}},
    };
    for (int plane = 0; plane < 2; ++plane)
    {
        Vec3f p[4];
        for (int i = 0; i < 4; ++i)
            p[i] = Place(transform, planes[plane][i], position);
        SPrimFace& fa = faces[2 * plane];
        ProjectFace(fa, {p[0], p[1], p[2]}, {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}}, argb, texture, view);
        QueueFace(fa, 1);
        SPrimFace& fb = faces[2 * plane + 1];
        ProjectFace(fb, {p[3], p[2], p[1]}, {{1.0f, 0.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}}, argb, texture, view);
        QueueFace(fb, 1);
    }
}
