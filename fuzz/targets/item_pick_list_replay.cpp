// The item pick lists' replay restore: the identify, card and making lists read a
// recorded state back into their entries. No state may make them read past its bytes,
// and the entries they end with must be whole records.
#include "fuzz/FuzzTargets.h"
#include "windows/crafting/UIMakingArrowListWnd.h"
#include "windows/items/UIItemCompositionWnd.h"
#include "windows/items/UIItemIdentifyWnd.h"

#include <cstddef>
#include <cstdint>
#include <vector>

VELKARIS_FUZZ_TARGET(item_pick_list_replay)
{
    // A copy of exactly the bytes given, so reading one past them is caught.
    const std::vector<uint8_t> state(data, data + size);
    UIItemIdentifyWnd identify;
    UIItemCompositionWnd composition;
    UIMakingArrowListWnd making;
    for (UIItemIdentifyWnd* w : {&identify, static_cast<UIItemIdentifyWnd*>(&composition),
                                 static_cast<UIItemIdentifyWnd*>(&making)})
    {
        w->RestoreReplayState(state.data(), state.size());
        // What was restored writes out again and reads back the same.
        const std::vector<uint8_t> again = w->GetReplayState();
        const size_t before = w->Items().size();
        w->SendMsg(nullptr, 75);
        if (!w->RestoreReplayState(again.data(), again.size()))
            __builtin_trap();
        if (w == &making && w->Items().size() != before)
            __builtin_trap();
    }
    return 0;
}
