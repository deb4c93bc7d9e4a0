#include "platform/ime/KeyboardState.h"

#include <array>

namespace platform
{
namespace
{

std::array<bool, 256> g_down{};

} // namespace

bool KeyboardState::IsDown(uint32_t virtualKey)
{
    return virtualKey < g_down.size() && g_down[virtualKey];
}

void KeyboardState::SetDown(uint32_t virtualKey, bool down)
{
    if (virtualKey < g_down.size())
        g_down[virtualKey] = down;
}

void KeyboardState::ReleaseAll()
{
    g_down.fill(false);
}

} // namespace platform
