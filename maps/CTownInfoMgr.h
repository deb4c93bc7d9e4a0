#pragma once

#include "foundation/lua/CLuaBridge.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// The facilities of each town (shops, inns, warp points) for the minimap and the town
// map window, from the Lua town data:
//
//     TownInfo = {
//         varnholt = {
//             { name = "Tool Dealer", X = 134, Y = 221, TYPE = 1, icon = "shop.bmp" },
//         },
//     }
//
// Map keys are lower case names without an extension; an entry without an icon, or with
// an icon name that is a path, is left out.
class CTownInfoMgr
{
public:
    static constexpr const char* kTownScript = "Lua Files\\TownInfo\\TownInfo";
    static constexpr int kWarpPoint = 8;
    // The most facilities read for one map.
    static constexpr int kMaxEntries = 256;

    struct lcTownInfo
    {
        int type = 0;
        std::string name;
        int x = 0;
        int y = 0;
        // The icon bitmap under the interface's information folder; empty when there is
        // no such facility.
        std::string icon;
    };

    static CTownInfoMgr* CreateInstance();
    static CTownInfoMgr* GetInstance();
    static void DestroyInstance();

    // Loads the town data; false when the file did not load.
    bool Init();

    // The index-th facility of the map (its name used up to the first '.'), or an empty
    // record when there is none, negative and too large indices included.
    lcTownInfo& GetTownInfo(lcTownInfo& out, const char* mapName, int index);

    // The folder of the icons, in the client's code page.
    static const std::string& IconFolder();

private:
    const std::vector<lcTownInfo>& Facilities(const std::string& mapKey);

    CLuaBridge m_lua;
    bool m_loaded = false;
    std::map<std::string, std::vector<lcTownInfo>> m_cache;
};
