#include "foundation/math/DegreeTables.h"

#include <cmath>

namespace
{

constexpr int kEntries = 361;

struct Tables
{
    float radians[kEntries];
    float negRadians[kEntries];
    float sine[kEntries];
    float negSine[kEntries];
    float cosine[kEntries];

    Tables()
    {
        for (int i = 0; i < kEntries; ++i)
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

const Tables& Get()
{
    static const Tables tables;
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
    Get();
}

float DegToRad(int degrees)
{
    int d = Reduce(degrees);
    return d >= 0 ? Get().radians[d] : Get().negRadians[-d];
}

float SinDeg(int degrees)
{
    int d = Reduce(degrees);
    return d >= 0 ? Get().sine[d] : Get().negSine[-d];
}

float CosDeg(int degrees)
{
    int d = Reduce(degrees);
    return Get().cosine[d >= 0 ? d : -d];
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
