#pragma once

#include "data/worldview/CWorldViewData.h"

template <> struct TestAccess<CWorldViewData>
{
    // The icon of a value from a caller's index 0.
    static int SearchMarkKind(int number)
    {
        int icon = 0;
        CWorldViewData::IconIndex(&icon, number);
        return icon;
    }
    // The settings as the scripts left them, for a test to colour.
    static CWorldViewData::Settings& Settings(CWorldViewData& data) { return data.m_settings; }
};
