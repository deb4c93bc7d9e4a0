#pragma once

#include "foundation/math/RotationKey.h"
#include "foundation/math/Vec3f.h"

// A 4x3 affine matrix in the row-vector convention: three rotation rows m[0..2] and the
// translation row m[3]; the implied fourth column is (0, 0, 0, 1). A point p maps to
// p x R + t, and a x b applies a first, then b.
class Matrix
{
public:
    float m[4][3];

    // The identity, so that a fresh matrix is always usable.
    Matrix();

    static const Matrix& Identity();

    void MakeIdentity() { *this = Identity(); }
    void MakeScale(float sx, float sy, float sz);
    void MakeTranslate(float x, float y, float z);
    void MakeRotateX(float radians);
    void MakeRotateY(float radians);
    void MakeRotateZ(float radians);
    // The axis is used as given; pass a unit vector.
    void MakeRotateAxis(const Vec3f& axis, float radians);
    void MakeRotateAxisAt(const Vec3f& axis, float radians, const Vec3f& translation);
    void MakeRotateQuaternion(const RotationKey& key);

    // Writes the quaternion whose MakeRotateQuaternion matrix is the transpose of this
    // rotation (frame 0). Every rotation gives a finite unit quaternion.
    void GetRotationQuaternion(RotationKey& out) const;

    // this = inverse of m (m may be this matrix). A singular m leaves the identity here
    // and returns false.
    bool MakeInverse(const Matrix& m);
    // Inverse of a matrix whose rows are orthogonal (rotation with scale, no shear).
    bool MakeInverseNoShear(const Matrix& m);

    // The left-handed look-at view matrix.
    void MakeLookAt(const Vec3f& eye, const Vec3f& at, const Vec3f& up);
    void MakeLookAtRoll(const Vec3f& eye, const Vec3f& at, float roll);
    // A view matrix from three axes (its columns) and the eye.
    void MakeView(const Vec3f& side, const Vec3f& up, const Vec3f& forward, const Vec3f& eye);
    void MakeFromRows(const Vec3f& r0, const Vec3f& r1, const Vec3f& r2, const Vec3f& translation);
    // Frames whose third row follows a direction (up kept near +y), or whose second row
    // follows an up vector (forward kept near +z); MakeFrame adds a position and a roll.
    void MakeFromDirection(const Vec3f& direction);
    void MakeFromUpVector(const Vec3f& up);
    void MakeFrame(const Vec3f& position, const Vec3f& direction, float roll);

    // this = a x b; either operand may be this matrix.
    void Multiply(const Matrix& a, const Matrix& b);

    void AppendScale(float sx, float sy, float sz);
    void AppendTranslate(const Vec3f& v);
    void AppendRotateX(float radians);
    void AppendRotateY(float radians);
    void AppendRotateZ(float radians);
    void PrependScale(float sx, float sy, float sz);
    void PrependTranslate(const Vec3f& v);

    // Divides each entry of column j by the length of row j.
    void NormalizeScale();

    Vec3f GetAxisZ() const { return {m[0][2], m[1][2], m[2][2]}; }
    Vec3f GetRow(int row) const { return {m[row][0], m[row][1], m[row][2]}; }
    Vec3f GetTranslation() const { return GetRow(3); }

    Vec3f TransformPoint(const Vec3f& p) const;
    Vec3f TransformVector(const Vec3f& v) const;

    // Every entry within 1e-5 of the identity's.
    bool IsIdentity() const;

private:
    void SetRow(int row, const Vec3f& v);
};
