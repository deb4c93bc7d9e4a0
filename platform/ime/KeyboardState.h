#pragma once

#include <cstdint>

namespace platform
{

// Which keys are held, by virtual-key code, as the window layer last reported them.
// Read on the main thread by the text-editing code (Shift, Control).
class KeyboardState
{
public:
    static bool IsDown(uint32_t virtualKey);
    static void SetDown(uint32_t virtualKey, bool down);
    static void ReleaseAll();
};

} // namespace platform
