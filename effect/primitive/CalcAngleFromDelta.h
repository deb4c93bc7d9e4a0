#pragma once

#include <cstdint>

// The direction of a ground vector (dx, dz) in whole degrees 0..360, measured from +x
// toward +z: the first degree 0..180 whose stored cosine is not above dx / length, taken
// as 360 minus it when dz is negative; 180 when no degree qualifies (also for a zero
// vector). The stored cosines are a little above the true ones, so a direction exactly on
// a whole degree can come out one degree higher.
void CalcAngleFromDelta(float dx, float dz, int16_t* angle);
