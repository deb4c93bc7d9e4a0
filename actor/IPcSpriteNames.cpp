#include "actor/IPcSpriteNames.h"

#include "actor/CSessionPcSpriteNames.h"

IPcSpriteNames& IPcSpriteNames::Get()
{
    static CSessionPcSpriteNames session;
    IPcSpriteNames* installed = Installed();
    return installed ? *installed : session;
}

IPcSpriteNames*& IPcSpriteNames::Installed()
{
    static IPcSpriteNames* installed = nullptr;
    return installed;
}
