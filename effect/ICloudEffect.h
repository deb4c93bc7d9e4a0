#pragma once

#include "maps/CMapSkyMgr.h"

// A cloud of a map's sky (effect 1146) as the sky sets it up before restarting it: its
// size, pulse, fade and hold times and the spread of its drift. The cull distance and
// the colour go through the effect base.
class ICloudEffect
{
public:
    virtual ~ICloudEffect() = default;
    virtual void SetCloudParams(const CMapSkyMgr::lcCloud& cloud) = 0;
};
