#pragma once

class RecordingLoginWindows;
class ScriptedAccountServer;

namespace loginflow
{

// Points the login's configuration at the scripted account server (its sign-in and
// account ports on 127.0.0.1), with the key login or the sign-in token.
void PointAt(const ScriptedAccountServer& accounts, bool keyLogin);

// Plays the player through the login windows: types "tester" / "secret" once the login
// window shows, picks the first server, then starts the character in the given slot.
void PlayThrough(RecordingLoginWindows& windows, int slot);

} // namespace loginflow
