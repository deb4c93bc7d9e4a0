#pragma once

// Whole-degree lookups of radians, sine and cosine, read from tables of 361 entries
// (0 to 360 degrees) built with the constant 3.141592. Angles beyond +/-360 are reduced
// by their remainder after division by 360, keeping their sign; negative angles read the
// negated tables.

// Fills the tables. They are also built on first use, so calling this is optional and
// repeating it changes nothing.
void BuildDegreeTables();

float DegToRad(int degrees);
float SinDeg(int degrees);
float CosDeg(int degrees);

float SinF(float radians);
float CosF(float radians);
float SqrtF(float value);
