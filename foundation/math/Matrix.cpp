#include "foundation/math/Matrix.h"

#include "foundation/math/Quaternion.h"

#include <cmath>

Matrix::Matrix() : m{{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f}} {}

const Matrix& Matrix::Identity()
{
    // Function-local so that static initialisers elsewhere may already use it.
    static const Matrix identity;
    return identity;
}

void Matrix::SetRow(int row, const Vec3f& v)
{
    m[row][0] = v.x;
    m[row][1] = v.y;
    m[row][2] = v.z;
}

void Matrix::MakeScale(float sx, float sy, float sz)
{
    MakeIdentity();
    m[0][0] = sx;
    m[1][1] = sy;
    m[2][2] = sz;
}

void Matrix::MakeTranslate(float x, float y, float z)
{
    MakeIdentity();
    SetRow(3, {x, y, z});
}

void Matrix::MakeRotateX(float a)
{
    MakeIdentity();
    float c = std::cos(a), s = std::sin(a);
    m[1][1] = c;
    m[1][2] = s;
    m[2][1] = -s;
    m[2][2] = c;
}

void Matrix::MakeRotateY(float a)
{
    MakeIdentity();
    float c = std::cos(a), s = std::sin(a);
    m[0][0] = c;
    m[0][2] = -s;
    m[2][0] = s;
    m[2][2] = c;
}

void Matrix::MakeRotateZ(float a)
{
    MakeIdentity();
    float c = std::cos(a), s = std::sin(a);
    m[0][0] = c;
    m[0][1] = s;
    m[1][0] = -s;
    m[1][1] = c;
}

void Matrix::MakeRotateAxis(const Vec3f& axis, float a)
{
    float s = std::sin(a * 0.5f);
    RotationKey key;
    key.x = axis.x * s;
    key.y = axis.y * s;
    key.z = axis.z * s;
    key.w = std::cos(a * 0.5f);
    MakeRotateQuaternion(key);
}

void Matrix::MakeRotateAxisAt(const Vec3f& axis, float a, const Vec3f& translation)
{
    MakeRotateAxis(axis, a);
    SetRow(3, translation);
}

void Matrix::MakeRotateQuaternion(const RotationKey& k)
{
    MakeIdentity();
    float x = k.x, y = k.y, z = k.z, w = k.w;
    m[0][0] = 1.0f - 2.0f * (y * y + z * z);
    m[0][1] = 2.0f * (x * y + w * z);
    m[0][2] = 2.0f * (x * z - w * y);
    m[1][0] = 2.0f * (x * y - w * z);
    m[1][1] = 1.0f - 2.0f * (x * x + z * z);
    m[1][2] = 2.0f * (y * z + w * x);
    m[2][0] = 2.0f * (x * z + w * y);
    m[2][1] = 2.0f * (y * z - w * x);
    m[2][2] = 1.0f - 2.0f * (x * x + y * y);
}

void Matrix::GetRotationQuaternion(RotationKey& out) const
{
    // Same formulas as the quaternion's own conversion: the trace branch when it is the
    // best conditioned, otherwise the branch of the largest diagonal entry.
    Quaternion q = Quaternion::FromMatrix(*this);
    out.SetIdentity();
    out.x = q.x;
    out.y = q.y;
    out.z = q.z;
    out.w = q.w;
}

bool Matrix::MakeInverse(const Matrix& src)
{
    const auto& a = src.m;
    float c00 = a[1][1] * a[2][2] - a[1][2] * a[2][1];
    float c01 = a[1][2] * a[2][0] - a[1][0] * a[2][2];
    float c02 = a[1][0] * a[2][1] - a[1][1] * a[2][0];
    float det = a[0][0] * c00 + a[0][1] * c01 + a[0][2] * c02;
    float invDet = det != 0.0f ? 1.0f / det : 0.0f;
    if (det == 0.0f || !std::isfinite(invDet))
    {
        MakeIdentity();
        return false;
    }
    Matrix r;
    r.m[0][0] = c00 * invDet;
    r.m[1][0] = c01 * invDet;
    r.m[2][0] = c02 * invDet;
    r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * invDet;
    r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * invDet;
    r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * invDet;
    r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * invDet;
    r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * invDet;
    r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * invDet;
    r.SetRow(3, -r.TransformVector(src.GetTranslation()));
    *this = r;
    return true;
}

bool Matrix::MakeInverseNoShear(const Matrix& src)
{
    Matrix r;
    for (int j = 0; j < 3; ++j)
    {
        float lengthSq = src.GetRow(j).Dot(src.GetRow(j));
        if (!(lengthSq > 0.0f))
        {
            MakeIdentity();
            return false;
        }
        for (int i = 0; i < 3; ++i)
            r.m[i][j] = src.m[j][i] / lengthSq;
    }
    r.SetRow(3, -r.TransformVector(src.GetTranslation()));
    *this = r;
    return true;
}

void Matrix::MakeView(const Vec3f& side, const Vec3f& up, const Vec3f& forward, const Vec3f& eye)
{
    MakeIdentity();
    const Vec3f* axes[3] = {&side, &up, &forward};
    for (int c = 0; c < 3; ++c)
    {
        m[0][c] = axes[c]->x;
        m[1][c] = axes[c]->y;
        m[2][c] = axes[c]->z;
        m[3][c] = -axes[c]->Dot(eye);
    }
}

void Matrix::MakeLookAt(const Vec3f& eye, const Vec3f& at, const Vec3f& up)
{
    Vec3f f = (at - eye).Normalized();
    Vec3f s = up.Cross(f).Normalized();
    Vec3f u = f.Cross(s).Normalized();
    MakeView(s, u, f, eye);
}

void Matrix::MakeLookAtRoll(const Vec3f& eye, const Vec3f& at, float roll)
{
    MakeLookAt(eye, at, {0.0f, 1.0f, 0.0f});
    AppendRotateZ(roll);
}

void Matrix::MakeFromRows(const Vec3f& r0, const Vec3f& r1, const Vec3f& r2, const Vec3f& translation)
{
    SetRow(0, r0);
    SetRow(1, r1);
    SetRow(2, r2);
    SetRow(3, translation);
}

void Matrix::MakeFromDirection(const Vec3f& direction)
{
    Vec3f f = direction.Normalized();
    Vec3f up = std::fabs(f.y) > 0.999f ? Vec3f(0.0f, 0.0f, 1.0f) : Vec3f(0.0f, 1.0f, 0.0f);
    Vec3f s = up.Cross(f).Normalized();
    Vec3f u = f.Cross(s);
    MakeFromRows(s, u, f, {});
}

void Matrix::MakeFromUpVector(const Vec3f& upVector)
{
    Vec3f u = upVector.Normalized();
    Vec3f forward = std::fabs(u.z) > 0.999f ? Vec3f(1.0f, 0.0f, 0.0f) : Vec3f(0.0f, 0.0f, 1.0f);
    Vec3f s = u.Cross(forward).Normalized();
    Vec3f f = s.Cross(u);
    MakeFromRows(s, u, f, {});
}

void Matrix::MakeFrame(const Vec3f& position, const Vec3f& direction, float roll)
{
    MakeFromDirection(direction);
    SetRow(3, position);
    AppendRotateZ(roll);
}

void Matrix::Multiply(const Matrix& a, const Matrix& b)
{
    Matrix r;
    for (int i = 0; i < 4; ++i)
    {
        for (int j = 0; j < 3; ++j)
        {
            float sum = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
            r.m[i][j] = i == 3 ? sum + b.m[3][j] : sum;
        }
    }
    *this = r;
}

void Matrix::AppendScale(float sx, float sy, float sz)
{
    for (auto& row : m)
    {
        row[0] *= sx;
        row[1] *= sy;
        row[2] *= sz;
    }
}

void Matrix::AppendTranslate(const Vec3f& v)
{
    m[3][0] += v.x;
    m[3][1] += v.y;
    m[3][2] += v.z;
}

void Matrix::AppendRotateX(float radians)
{
    Matrix r;
    r.MakeRotateX(radians);
    Multiply(*this, r);
}

void Matrix::AppendRotateY(float radians)
{
    Matrix r;
    r.MakeRotateY(radians);
    Multiply(*this, r);
}

void Matrix::AppendRotateZ(float radians)
{
    Matrix r;
    r.MakeRotateZ(radians);
    Multiply(*this, r);
}

void Matrix::PrependScale(float sx, float sy, float sz)
{
    const float factors[3] = {sx, sy, sz};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m[i][j] *= factors[i];
}

void Matrix::PrependTranslate(const Vec3f& v)
{
    SetRow(3, TransformPoint(v));
}

void Matrix::NormalizeScale()
{
    float lengths[3];
    for (int j = 0; j < 3; ++j)
        lengths[j] = GetRow(j).Length();
    for (int j = 0; j < 3; ++j)
    {
        if (!(lengths[j] > 0.0f))
            continue;
        for (int i = 0; i < 3; ++i)
            m[i][j] /= lengths[j];
    }
}

Vec3f Matrix::TransformPoint(const Vec3f& p) const
{
    return TransformVector(p) + GetTranslation();
}

Vec3f Matrix::TransformVector(const Vec3f& v) const
{
    return {v.x * m[0][0] + v.y * m[1][0] + v.z * m[2][0], v.x * m[0][1] + v.y * m[1][1] + v.z * m[2][1],
            v.x * m[0][2] + v.y * m[1][2] + v.z * m[2][2]};
}

bool Matrix::IsIdentity() const
{
    const auto& id = Identity().m;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j)
            if (std::fabs(m[i][j] - id[i][j]) > 0.00001f)
                return false;
    return true;
}
