#pragma once

#include <string>

class CEZ2STREffect;
class CEZ2STRParticle;

// The file an STR effect id plays and how it is loaded.
struct StrFileChoice
{
    std::string path;          // in the client's code page
    bool minimalAware = false; // load the "min_" variant while the minimal setting is on
};

// The file of an id: a fixed path by load kind (the minimal setting picks the paired
// file, or nothing for the ids shown only without it), or a built path (141 and 1163
// draw one of three files, 1244..1253 the test files). False when the id has no file.
bool ChooseStrFile(int effectId, bool minEffect, StrFileChoice& out);

// The sound and shake cues and the particle settings of an STR effect id (ids below the
// hat ids); the settings are skipped without a particle.
void ApplyStrSoundSettings(CEZ2STREffect& effect, CEZ2STRParticle* particle);
