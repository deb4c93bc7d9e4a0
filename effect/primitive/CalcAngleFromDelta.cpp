#include "effect/primitive/CalcAngleFromDelta.h"

#include "foundation/math/DegreeTables.h"

void CalcAngleFromDelta(float dx, float dz, int16_t* angle)
{
    const float len = SqrtF(dx * dx + dz * dz);
    const float c = dx / len;
    const float s = dz / len;
    for (int i = 0; i <= 180; ++i)
    {
        // A zero vector gives a c that is not a number, and no comparison holds.
        if (c >= CosDeg(i))
        {
            *angle = static_cast<int16_t>(s >= 0.0f ? i : 360 - i);
            return;
        }
    }
    *angle = 180;
}
