#pragma once

#include "foundation/lua/LuaDataScript.h"
#include "platform/system/TestAccess.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

// The private airship's data: the maps it can be boarded on and fly to (".gat" names),
// the items it takes as payment and the free pass with its amount and duration. Read once
// with the session; the airship window asks here.
class CPrivateAirplaneMgr
{
public:
    static constexpr const char* kDataFile = "System\\PrivateAirplane_Zivrak.lub";

    CPrivateAirplaneMgr();
    virtual ~CPrivateAirplaneMgr() = default;

    // Makes and loads the one instance into g_privateAirplaneMgr; false (and no
    // instance) when one exists already or the data does not load.
    static bool CreateInstance();
    static void DestroyInstance();

    // Runs the data file; false after a box captioned with the class name.
    bool LoadData();

    // The payment item at the position in ascending order (a negative position gives the
    // smallest); 0 past the end, which the window shows as no button.
    int GetNeedItem(int index) const;
    bool IsStartableMap(const std::string& name) const;
    bool IsEndableMap(const std::string& name) const;

    int32_t freepassItemId = 0;
    int32_t freepassAmount = 0;
    int32_t freepassDuration = 0;

private:
    template <class> friend struct ::TestAccess;

    std::vector<LuaDataScript::Function> ScriptFunctions();

    bool m_valid = false;
    std::set<std::string> m_startableMaps;
    std::set<std::string> m_endableMaps;
    std::set<int32_t> m_needItems;
};

extern CPrivateAirplaneMgr* g_privateAirplaneMgr;
