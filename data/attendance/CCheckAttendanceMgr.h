#pragma once

#include "foundation/lua/LuaDataScript.h"
#include "platform/system/TestAccess.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The daily attendance event: its first and last day (year x 10000 + month x 100 + day)
// and the reward of each attendance day. Read once with the session; the attendance
// window draws its days from here.
class CCheckAttendanceMgr
{
public:
    class lcReward
    {
    public:
        virtual ~lcReward() = default;

        int32_t itemId = 0;
        int32_t count = 0;
    };

    static constexpr const char* kDataFile = "System\\CheckAttendance.lub";

    CCheckAttendanceMgr();
    virtual ~CCheckAttendanceMgr() = default;

    // Makes and loads the one instance into g_checkAttendanceMgr; false (and no
    // instance) when one exists already or the data does not load.
    static bool CreateInstance();
    static void DestroyInstance();

    // Runs the data file; false after a box captioned with the class name.
    bool LoadAttendanceConfig();

    // The day's (item id, count); (0, 0) when the day has none.
    std::pair<int, int> GetReward(int day) const;
    int RewardCount() const { return static_cast<int>(m_rewards.size()); }

    int32_t startDate = 0;
    int32_t endDate = 0;

private:
    template <class> friend struct ::TestAccess;

    std::vector<LuaDataScript::Function> ScriptFunctions();

    bool m_ok = false;
    std::map<int32_t, lcReward> m_rewards;
};

extern CCheckAttendanceMgr* g_checkAttendanceMgr;
