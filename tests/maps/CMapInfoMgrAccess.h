#pragma once

#include "foundation/text/AsciiCase.h"
#include "maps/CMapInfoMgr.h"
#include "platform/system/TestAccess.h"

#include <string>

template <> struct TestAccess<CMapInfoMgr>
{
    // The flag recorded beside the display name of a world file name; false when unknown.
    static bool GetDisplayFlag(const CMapInfoMgr& info, const std::string& rswName)
    {
        std::string key(rswName);
        ToLowerAscii(key);
        const auto it = info.m_maps.find(key);
        return it != info.m_maps.end() && it->second.flag;
    }
};
