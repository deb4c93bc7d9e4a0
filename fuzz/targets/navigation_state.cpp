// The route guide's saved state and route-point blocks, as a replay hands them back.
#include "app/net/PacketReader.h"
#include "data/navigation/CNavigationMgr.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> block(data, data + size);
    CNavigationMgr& navigation = CNavigationMgr::Instance();
    bool showWindow = false;
    navigation.RestoreState(block, &showWindow);
    (void)navigation.SaveState();
    navigation.LoadRoutePoints(PacketReader(block));
    navigation.Clear();
    return 0;
}
