#include "foundation/math/Quaternion.h"

#include "foundation/math/Matrix.h"

#include <algorithm>
#include <cmath>

Quaternion Quaternion::FromEuler(float zAngle, float yAngle, float xAngle)
{
    float cx = std::cos(xAngle * 0.5f), sx = std::sin(xAngle * 0.5f);
    float cy = std::cos(yAngle * 0.5f), sy = std::sin(yAngle * 0.5f);
    float cz = std::cos(zAngle * 0.5f), sz = std::sin(zAngle * 0.5f);
    Quaternion q;
    q.w = cx * cy * cz + sx * sy * sz;
    q.x = sx * cy * cz - cx * sy * sz;
    q.y = cx * sy * cz + sx * cy * sz;
    q.z = cx * cy * sz - sx * sy * cz;
    return q;
}

float Quaternion::Dot(const Quaternion& a, const Quaternion& b)
{
    return a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
}

Quaternion Quaternion::Slerp(float t, const Quaternion& a, const Quaternion& b)
{
    float d = Dot(a, b);
    Quaternion to = b;
    if (d < 0.0f)
    {
        d = -d;
        to = {-b.w, -b.x, -b.y, -b.z};
    }
    float wa = 1.0f - t;
    float wb = t;
    if (1.0f - d > 0.00001f)
    {
        float angle = std::acos(std::min(d, 1.0f));
        float s = std::sin(angle);
        wa = std::sin((1.0f - t) * angle) / s;
        wb = std::sin(t * angle) / s;
    }
    return {a.w * wa + to.w * wb, a.x * wa + to.x * wb, a.y * wa + to.y * wb, a.z * wa + to.z * wb};
}

Quaternion Quaternion::FromMatrix(const Matrix& mat)
{
    const auto& m = mat.m;
    // The four diagonal combinations are 4w^2, 4x^2, 4y^2 and 4z^2 of a unit quaternion;
    // the largest one gives the best-conditioned division, whatever the trace.
    float combos[4] = {
        1.0f + m[0][0] + m[1][1] + m[2][2],
        1.0f + m[0][0] - m[1][1] - m[2][2],
        1.0f - m[0][0] + m[1][1] - m[2][2],
        1.0f - m[0][0] - m[1][1] + m[2][2],
    };
    // The four add up to 4, so the largest is at least 1 and the division below is safe.
    int best = static_cast<int>(std::max_element(combos, combos + 4) - combos);
    float root = std::sqrt(combos[best]) * 0.5f; // the chosen component
    float inv = 0.25f / root;
    Quaternion q;
    switch (best)
    {
    case 0:
        q.w = root;
        q.x = (m[2][1] - m[1][2]) * inv;
        q.y = (m[0][2] - m[2][0]) * inv;
        q.z = (m[1][0] - m[0][1]) * inv;
        break;
    case 1:
        q.x = root;
        q.w = (m[2][1] - m[1][2]) * inv;
        q.y = (m[0][1] + m[1][0]) * inv;
        q.z = (m[0][2] + m[2][0]) * inv;
        break;
    case 2:
        q.y = root;
        q.w = (m[0][2] - m[2][0]) * inv;
        q.x = (m[0][1] + m[1][0]) * inv;
        q.z = (m[1][2] + m[2][1]) * inv;
        break;
    default:
        q.z = root;
        q.w = (m[1][0] - m[0][1]) * inv;
        q.x = (m[0][2] + m[2][0]) * inv;
        q.y = (m[1][2] + m[2][1]) * inv;
        break;
    }
    if (q.w < 0.0f)
        q = {-q.w, -q.x, -q.y, -q.z};
    return q;
}

Quaternion Quaternion::Multiply(const Quaternion& a, const Quaternion& b)
{
    return {
        a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z,
        a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
        a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
        a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
    };
}

void Quaternion::ToMatrix(Matrix& out) const
{
    out.MakeIdentity();
    auto& m = out.m;
    m[0][0] = 1.0f - 2.0f * (y * y + z * z);
    m[0][1] = 2.0f * (x * y - w * z);
    m[0][2] = 2.0f * (x * z + w * y);
    m[1][0] = 2.0f * (x * y + w * z);
    m[1][1] = 1.0f - 2.0f * (x * x + z * z);
    m[1][2] = 2.0f * (y * z - w * x);
    m[2][0] = 2.0f * (x * z - w * y);
    m[2][1] = 2.0f * (y * z + w * x);
    m[2][2] = 1.0f - 2.0f * (x * x + y * y);
}

void Quaternion::ToAxisAngle(Vec3f& axis, float& radians) const
{
    radians = 2.0f * std::acos(std::clamp(w, -1.0f, 1.0f));
    float s = std::sin(radians * 0.5f);
    if (radians == 0.0f || std::fabs(s) < 1e-12f)
    {
        axis = {};
        return;
    }
    axis = Vec3f(x, y, z) * (1.0f / s);
}

Quaternion Quaternion::FromAxisAngle(const Vec3f& axis, float radians)
{
    if (radians == 0.0f)
        return {};
    float s = std::sin(radians * 0.5f);
    return {std::cos(radians * 0.5f), axis.x * s, axis.y * s, axis.z * s};
}
