// The trade window and the item pick lists (31, 73, 74, 94, 99) restored from a replay
// as the window manager restores them: the first byte picks the window, the rest is the
// state the replay's block gives it. The manager's reader must take the chunk whole, no
// window may read past the state it was given, and what a window restored must write out
// and read back whole, the same the second time.
#include "foundation/data/TaggedBlock.h"
#include "fuzz/FuzzTargets.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "windows/equipment/EquipWindows.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace trade_and_pick_list_restore_fuzz
{
namespace
{

constexpr uint16_t kStatesBegin = 20000;
constexpr uint16_t kStatesEnd = 20001;
constexpr uint16_t kStateOfWindow = 20100;
constexpr int kWindows[] = {31, 73, 74, 94, 99};

std::vector<uint8_t> StateChunk(int id, const uint8_t* state, size_t size)
{
    std::vector<uint8_t> chunk;
    AppendTaggedMarker(chunk, kStatesBegin);
    AppendTaggedBlock(chunk, static_cast<uint16_t>(kStateOfWindow + id), state, size);
    AppendTaggedMarker(chunk, kStatesEnd);
    return chunk;
}

std::vector<uint8_t> StateOf(int id)
{
    UIWindow* w = g_windowMgr.GetWindow(id);
    return w ? w->GetReplayState() : std::vector<uint8_t>();
}

} // namespace

VELKARIS_FUZZ_TARGET(trade_and_pick_list_restore)
{
    static bool ready = false;
    if (!ready)
    {
        g_windowMgr.SetScreenSize(1024, 768);
        EquipWindows::RegisterWindowClasses();
        ready = true;
    }
    if (size == 0)
        return 0;
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    const int id = kWindows[data[0] % (sizeof kWindows / sizeof kWindows[0])];
    // The state is a copy of exactly the bytes given, so reading one past them is caught.
    const std::vector<uint8_t> state(data + 1, data + size);
    const std::vector<uint8_t> chunk = StateChunk(id, state.data(), state.size());
    if (g_windowMgr.ReadWindowStateBlocks(chunk) != static_cast<int>(chunk.size()))
        __builtin_trap();

    const std::vector<uint8_t> restored = StateOf(id);
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    const std::vector<uint8_t> again = StateChunk(id, restored.data(), restored.size());
    if (g_windowMgr.ReadWindowStateBlocks(again) != static_cast<int>(again.size()))
        __builtin_trap();
    if (!restored.empty() && StateOf(id) != restored)
        __builtin_trap();
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    return 0;
}

} // namespace trade_and_pick_list_restore_fuzz
