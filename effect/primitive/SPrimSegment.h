#pragma once

#include "foundation/math/Vec3f.h"

#include <cstdint>

// One of the four sub-elements of an effect primitive. The routines of many ids also use
// the first one's fields as extra variables of the primitive itself. Every field starts
// at 0: the launchers set what they use, and routines that read a field nobody wrote then
// see 0 rather than whatever the memory held.
//
// Other names the launcher code uses for these fields:
//   state      element `active`; the first segment's state is the run mode (98 a status
//              icon, 99 a streak that also moves without a tick)
//   angle      element `kind`; the camera-facing routines keep the camera yaw in the first
//              segment's and the camera pitch in the second segment's
//   angle2     element `kind2`
//   distance   element `radius`
//   frameCounter element `frame`; the status icon's remaining seconds
//   angleStep  element `angle`; the status icon's status id
//   profile    element `values`
//   pointDone  element `flags` (22 bytes); pointDone[0] is `mode`, the shape variant of the
//              pyramid; named by position also `texFrame` [0], `style` [1], `variant` [2],
//              `slot` [3], `shape` [4], `tint` [10], `tint2` [11], `tint3` [12]
//   param      element `tilt`
//   scale      element `length`
struct SPrimSegment
{
    static constexpr int kProfilePoints = 21;
    static constexpr int kFlagBytes = 22;

    uint8_t state = 0;      // 0 off, 1 on; other values per routine
    int16_t alpha = 0;      // opacity 0..255
    int16_t angle = 0;      // degrees, or a kind
    int16_t angle2 = 0;     // degrees: the span of a ring band
    float distance = 0.0f;  // a distance or a speed
    int32_t frameCounter = 0; // own counter; a negative start delays the segment
    int16_t angleStep = 0;  // an angle step; the start angle of a ring band
    float profile[kProfilePoints] = {}; // one value per ring point (every 9 degrees)
    uint8_t pointDone[kFlagBytes] = {}; // per-point flags, or per-routine bytes
    int16_t param = 0;      // per routine: the tilt of a ring band
    float scale = 0.0f;     // per routine: the radius of a ring band
    Vec3f corners[4];

    // Names by which routines use profile elements and flag bytes.
    float& value(int n) { return profile[n]; }    // value1..value8 are elements 0..7
    float& size() { return profile[8]; }          // the size of the segment's quad
    int8_t mode(int n = 1) const { return static_cast<int8_t>(pointDone[n - 1]); } // mode, mode2..mode22
};
