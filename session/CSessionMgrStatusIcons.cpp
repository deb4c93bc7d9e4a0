// Status-icon image names and the player's active-status queries of the session.
#include "foundation/lua/CLuaBridge.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "session/StatusIconTable.h"

#include <algorithm>
#include <cstdio>

namespace
{

bool UsesElementImages(int job)
{
    return (job >= 4046 && job <= 4049) || (job >= 4225 && job <= 4227) || (job >= 4238 && job <= 4244) ||
           job == 4302 || job == 4303 || job == 4316;
}

const char* ElementImage(int group, int status)
{
    if (group == 1 && status == 90)
        return "i_p_FIRE.tga";
    if (group == 2 && status == 91)
        return "i_p_WATER.tga";
    if (group == 2 && status == 92)
        return "i_p_WIND.tga";
    if (group == 3 && status == 93)
        return "i_p_EARTH.tga";
    if (group == 4 && (status == 17 || status == 64))
        return "i_p_SAINT.tga";
    return nullptr;
}

} // namespace

const char* CSessionMgr::GetEFSTImgFileName(int statusId, int group) const
{
    static std::string text;
    const char* fromLua = nullptr;
    if (m_sessionLua && m_sessionLua->IsOpen() &&
        m_sessionLua->CallFunc("GetEFSTImgFileName", "dd>s", statusId, group, &fromLua) && fromLua && *fromLua)
    {
        text = fromLua;
        return text.c_str();
    }
    const char* file = nullptr;
    if (UsesElementImages(GetMountedJob()))
        file = ElementImage(group, statusId);
    if (!file)
        for (const session_icons::StatusIconRow& row : session_icons::kStatusIcons)
            if (row.group == group && row.status == statusId)
            {
                file = row.file;
                break;
            }
    if (!file)
        return nullptr;
    text = platform::AcpLiteral(std::string("effect\\") + file);
    return text.c_str();
}

bool CSessionMgr::HasPlayerStatus(int statusId) const
{
    for (const PlayerStatus& s : m_playerStatusList)
        if (s.statusId == statusId)
            return true;
    return false;
}

std::string* CSessionMgr::FormatAirplaneTimeLeft(std::string* out) const
{
    if (!out)
        return out;
    *out = "00:00:00";
    for (const PlayerStatus& s : m_playerStatusList)
    {
        if (s.statusId != 1140)
            continue;
        // A pass that has run out shows no time left rather than a negative one.
        const int r = std::max(0, static_cast<int>(s.endTime - platform::Clock::Milliseconds()));
        const int hours = r / 3600000;
        const int seconds = r / 1000 - hours * 3600;
        char buf[48];
        std::snprintf(buf, sizeof(buf), "%d:%d:%d", hours, seconds / 60, seconds % 60);
        *out = buf;
        break;
    }
    return out;
}
