// The window manager's replay chunks: the input is given to the three readers as the
// settings, window-state and reserved chunks of a replay file. No reader may claim more
// bytes than it was given; what a chunk restored must write out and read back whole.
#include "fuzz/FuzzTargets.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "ui/UIWindowMgr.h"

#include <cstddef>
#include <cstdint>
#include <vector>

VELKARIS_FUZZ_TARGET(replay_blocks)
{
    static bool ready = false;
    if (!ready)
    {
        g_windowMgr.SetScreenSize(1024, 768);
        ready = true;
    }
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    const std::vector<uint8_t> chunk(data, data + size);
    const auto size32 = static_cast<int64_t>(size);
    if (g_windowMgr.ReadSettingsBlocks(chunk) > size32 || g_windowMgr.SkipReservedBlocks(chunk) > size32 ||
        g_windowMgr.ReadWindowStateBlocks(chunk) > size32)
        __builtin_trap();

    // What was restored writes out and reads back whole.
    const int32_t setting = g_windowMgr.m_switches.isDragAll;
    const std::vector<uint8_t> settings = g_windowMgr.WriteSettingsBlocks();
    const std::vector<uint8_t> states = g_windowMgr.WriteWindowStateBlocks();
    if (g_windowMgr.ReadSettingsBlocks(settings) != static_cast<int>(settings.size()) ||
        g_windowMgr.m_switches.isDragAll != setting ||
        g_windowMgr.ReadWindowStateBlocks(states) != static_cast<int>(states.size()))
        __builtin_trap();
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    return 0;
}
