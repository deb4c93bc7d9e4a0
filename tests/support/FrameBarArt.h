#pragma once

class DPakFixture;

namespace fixtures
{

// The plain look's title bar and button bar (the left, middle and right pieces of each)
// as framed pictures under the interface folder of a golden test's archive, for windows
// that draw their frame from the skin.
void AddFrameBarArt(DPakFixture& pak);

} // namespace fixtures
