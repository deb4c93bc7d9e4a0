#pragma once

class CParticle;

// The camera-facing spark of the ring effects: a square of half-diagonal size (the
// particle's size) spun by its spin angle (iparam1, whole degrees), stood up to face the
// camera's pitch and turned against the camera's longitude, then moved by the particle's
// offset. The particle is drawn with world placement, which turns it back by the
// longitude, so the square always faces the viewer.

// The particle word that holds a spark's spin angle.
inline constexpr int kSparkSpinWord = 1;

// Writes the spark's four corners from its size, spin angle and offset for a camera at
// that latitude and longitude (degrees): corners at spin + 270, spin, spin + 180 and
// spin + 90 in the ground plane, turned about x by (450 - int(latitude)) mod 360, about
// the vertical axis by 360 - int(longitude), offset added.
void BuildFacingSpark(CParticle& spark, float latitude, float longitude);
