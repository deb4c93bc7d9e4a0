#include "effect/classes/common/FacingSpark.h"

#include "effect/CParticle.h"
#include "effect/classes/common/CRingStrip.h"
#include "foundation/math/DegreeTables.h"

void BuildFacingSpark(CParticle& spark, float latitude, float longitude)
{
    const int spin = spark.iparam1;
    const int pitch = CRingStrip::Wrap(450 - static_cast<int>(latitude));
    const int turn = CRingStrip::Wrap(360 - static_cast<int>(longitude));
    const float cp = CosDeg(pitch);
    const float sp = SinDeg(pitch);
    const float ct = CosDeg(turn);
    const float st = SinDeg(turn);
    const int around[4] = {spin + 270, spin, spin + 180, spin + 90};
    for (int k = 0; k < 4; ++k)
    {
        const int a = CRingStrip::Wrap(around[k]);
        const float x0 = spark.size * CosDeg(a);
        const float y0 = 0.0f;
        const float z0 = spark.size * SinDeg(a);
        // Stood up about x...
        const float y1 = y0 * cp + z0 * sp;
        const float z1 = z0 * cp - y0 * sp;
        // ...then turned about the vertical axis.
        const float x2 = x0 * ct - z1 * st;
        const float z2 = z1 * ct + x0 * st;
        spark.corners[k].x = x2 + spark.offset.x;
        spark.corners[k].y = y1 + spark.offset.y;
        spark.corners[k].z = z2 + spark.offset.z;
    }
}
