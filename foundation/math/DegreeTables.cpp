#include "foundation/math/DegreeTables.h"

#include <cmath>

namespace
{

constexpr int kDegreeEntries = 361;

struct DegreeTableSet
{
    float radians[kDegreeEntries];
    float negRadians[kDegreeEntries];
    float sine[kDegreeEntries];
    float negSine[kDegreeEntries];
    float cosine[kDegreeEntries];

    DegreeTableSet()
    {
        for (int i = 0; i < kDegreeEntries; ++i)
        {
            float r = static_cast<float>(i) / 180.0f * 3.141592f;
            radians[i] = r;
            negRadians[i] = -r;
            sine[i] = std::sin(r);
            negSine[i] = -sine[i];
            cosine[i] = std::cos(r);
        }
    }
};

const DegreeTableSet& DegreeTables()
{
    static const DegreeTableSet tables;
    return tables;
}

int Reduce(int degrees)
{
    if (degrees > 360 || degrees < -360)
        degrees %= 360;
    return degrees;
}

} // namespace

void BuildDegreeTables()
{
    DegreeTables();
}

float DegToRad(int degrees)
{
    int d = Reduce(degrees);
    return d >= 0 ? DegreeTables().radians[d] : DegreeTables().negRadians[-d];
}

float SinDeg(int degrees)
{
    int d = Reduce(degrees);
    return d >= 0 ? DegreeTables().sine[d] : DegreeTables().negSine[-d];
}

float CosDeg(int degrees)
{
    int d = Reduce(degrees);
    return DegreeTables().cosine[d >= 0 ? d : -d];
}

float SinF(float radians)
{
    return std::sin(radians);
}

float CosF(float radians)
{
    return std::cos(radians);
}

float SqrtF(float value)
{
    return std::sqrt(value);
}
