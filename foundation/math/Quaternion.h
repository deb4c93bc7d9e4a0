#pragma once

#include "foundation/math/Vec3f.h"

class Matrix;

// A rotation quaternion, w first. Its matrix form (ToMatrix) is the transpose of the one
// Matrix::MakeRotateQuaternion builds from the same four numbers.
struct Quaternion
{
    float w = 1.0f;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // Product of the rotations about z, y and x by the given angles in radians.
    static Quaternion FromEuler(float zAngle, float yAngle, float xAngle);
    static Quaternion Slerp(float t, const Quaternion& a, const Quaternion& b);
    // Works for every rotation (the branch of the largest diagonal combination is taken),
    // and the result has w >= 0.
    static Quaternion FromMatrix(const Matrix& m);
    static Quaternion FromAxisAngle(const Vec3f& axis, float radians);
    static float Dot(const Quaternion& a, const Quaternion& b);
    // The Hamilton product a x b.
    static Quaternion Multiply(const Quaternion& a, const Quaternion& b);

    void ToMatrix(Matrix& out) const;
    void ToAxisAngle(Vec3f& axis, float& radians) const;
};
