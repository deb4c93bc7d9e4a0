// The route guide's saved state and route-point blocks, as a replay hands them back.
#include "app/net/PacketReader.h"
#include "data/navigation/CNavigationMgr.h"
#include "fuzz/FuzzTargets.h"
#include "tests/support/CNavigationMgrAccess.h"

#include <cstddef>
#include <cstdint>
#include <vector>

VELKARIS_FUZZ_TARGET(navigation_state)
{
    const std::vector<uint8_t> block(data, data + size);
    CNavigationMgr& navigation = CNavigationMgr::Instance();
    bool showWindow = false;
    navigation.RestoreState(block, &showWindow);
    (void)navigation.SaveState();
    navigation.LoadRoutePoints(PacketReader(block));
    TestAccess<CNavigationMgr>::Clear(navigation);
    return 0;
}
